/*
 * Turns a click's height on the graph into an entry of the angle list. The typed range is first
 * cut to the angle grid and stepped through to give the list; the clicked height becomes an angle
 * by linear interpolation, and that angle the nearest entry.
 */
#include "mainwindow/impulse_click.h"

#include <algorithm>
#include <cmath>

#include "control/array_sizing.h"
#include "numeric/elementary.h"

namespace selection {

namespace {

constexpr double kGridFirst = 0;
constexpr double kGridLast = 180;
// The finest step whose 0 .. 180 degree grid still fits the result arrays.
constexpr double kFinestStep = (kGridLast - kGridFirst) / (control::kMaxAnglePoints - 1);

} // namespace

std::optional<ImpulseAngleRange> impulseAngleRange(double xmin, double xmax, double step)
{
    if (!std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(step) || !(step >= kFinestStep))
        return std::nullopt;
    const double first = std::max(xmin, kGridFirst);
    const double last = std::min(xmax, kGridLast);
    // A range of 190 to 200 becomes 190 to 180 here and so holds no angle.
    if (!(first <= last))
        return std::nullopt;
    return ImpulseAngleRange{first, last, step};
}

std::vector<double> impulseAngles(const ImpulseAngleRange& range)
{
    std::vector<double> angles;
    // The range and step bound the count; the limit only guards the loop.
    const auto limit = static_cast<std::size_t>(control::kMaxAnglePoints);
    for (double a = range.first; a <= range.last && angles.size() < limit; a += range.step)
        angles.push_back(RoundDecimals(a, 3));
    return angles;
}

std::vector<double> impulseAngles(double xmin, double xmax, double step)
{
    const auto range = impulseAngleRange(xmin, xmax, step);
    return range ? impulseAngles(*range) : std::vector<double>{};
}

double clickedAngle(double xmin, double xmax, double y, double plotTop, double plotBottom)
{
    // With angles 0 to 180 and a plot from 100 to 1000, y = 550 gives 90.
    return xmin + (xmax - xmin) * (y - plotTop) / (plotBottom - plotTop);
}

int clickedEntry(double angle, double xmin, double step, int entryCount)
{
    if (entryCount <= 0)
        return -1;
    const double i = RoundDecimals((angle - xmin) / step, 0);
    if (!(i > 0)) // NaN too
        return 0;
    // Compared before the cast, since a double too large for an int has no defined result.
    if (i >= entryCount - 1)
        return entryCount - 1;
    return static_cast<int>(i);
}

} // namespace selection
