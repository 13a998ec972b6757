/*
 * Decides whether a call's angles form the series' own grid, and gives angles and cosines to
 * match. The angles are tested once; the set then carries either nang or a cosine for every angle,
 * and later reads choose by nang alone.
 */
#include "angles.h"

#include <cmath>

#include "numeric/constants.h"

namespace pyarcolux {

double cosineOfDegrees(double theta)
{
    return theta > 90 ? -std::cos((180 - theta) * kRadiansPerDegree) : std::cos(theta * kRadiansPerDegree);
}

AngleSet angleSetOf(std::span<const double> degrees)
{
    AngleSet a;
    a.degrees.assign(degrees.begin(), degrees.end());
    const auto k = static_cast<std::int64_t>(degrees.size());
    bool grid = k >= 3 && k % 2 == 1 && k < 2000000;
    // Written as <= so that a NaN angle fails the test and ends the loop. With k = 181, the angle
    // at i = 45 must lie within 1e-9 of 45 degrees.
    for (std::int64_t i = 0; grid && i < k; ++i)
        grid = std::abs(degrees[static_cast<std::size_t>(i)] - 180.0 * static_cast<double>(i) / static_cast<double>(k - 1)) <= 1e-9;
    if (grid) {
        a.nang = static_cast<std::int32_t>((k + 1) / 2);
        return a;
    }
    a.cosines.reserve(degrees.size());
    for (const double t : degrees)
        a.cosines.push_back(cosineOfDegrees(t));
    return a;
}

double AngleSet::angle(std::int64_t c, AngleUnit unit) const
{
    if (grid()) {
        const double step = unit == AngleUnit::Degrees ? 90.0 / (nang - 1) : kHalfPi / (nang - 1);
        return static_cast<std::int32_t>(c) * step;
    }
    const double d = degrees[static_cast<std::size_t>(c)];
    return unit == AngleUnit::Degrees ? d : d * kRadiansPerDegree;
}

double gridCosine(std::int32_t nang, std::int64_t j)
{
    const double step = kHalfPi / (nang - 1);
    // With nang = 91, j = 181 gives 2 * 91 - 181 - 1 = 0 steps, and so exactly -1.
    return j <= nang ? std::cos(static_cast<std::int32_t>(j - 1) * step)
                     : -std::cos(static_cast<std::int32_t>(2 * nang - j - 1) * step);
}

} // namespace pyarcolux
