#include "control/angle_grid.h"

#include <cmath>

#include "platform/core/numbers.h"

namespace control {

namespace {

constexpr double kTolerance = 0.00001;

// No fit when the angle's index lies beyond the 32-bit range: no grid of the arrays holds it.
std::optional<AngleGridFit> fitAt(std::int32_t n, double quotient)
{
    const auto index = toInt32(quotient + 1.0);
    if (!index)
        return std::nullopt;
    return AngleGridFit{n, n + 1, *index};
}

} // namespace

std::optional<AngleGridFit> alignAngleGrid(double angleDegrees)
{
    for (std::int32_t n = 1; n <= kLargestAngleDivision; ++n) {
        const double step = 90.0 / n;
        const double quotient = angleDegrees / step;
        if (quotient - std::floor(quotient) < kTolerance)
            return fitAt(n, quotient);
    }
    for (std::int32_t n = 1; n <= kLargestAngleDivision; ++n) {
        const double step = 90.0 / n;
        const double quotient = angleDegrees / step;
        if (std::abs(quotient - std::nearbyint(quotient)) < kTolerance)
            return fitAt(n, quotient);
    }
    return std::nullopt;
}

} // namespace control
