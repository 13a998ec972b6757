#include "control/angle_grid.h"

#include <cmath>

namespace control {

namespace {

constexpr double kTolerance = 0.00001;

AngleGridFit fitAt(std::int32_t n, double quotient)
{
    return AngleGridFit{n, n + 1, static_cast<std::int32_t>(std::nearbyint(quotient + 1.0))};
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
