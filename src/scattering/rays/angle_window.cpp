/*
 * Defines the angle grid and the part of it that is stored. Index 1 is 0 degrees, NANG is 90 and 2
 * NANG - 1 is 180, and amplitudes are allocated only for the clipped window.
 */
#include "scattering/rays/angle_window.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"

namespace rays {

double angleStep(std::int32_t nang)
{
    // A single angle has no spacing, and the test avoids dividing by zero.
    return nang > 1 ? kHalfPi / (nang - 1) : 0.0;
}

std::vector<double> forwardCosines(std::int32_t nang)
{
    // Entry 0 is unused, so indices match the grid.
    std::vector<double> c(static_cast<std::size_t>(std::max<std::int32_t>(nang, 0)) + 1, 0.0);
    const double step = angleStep(nang);
    for (std::int32_t j = 1; j <= nang; ++j)
        c[static_cast<std::size_t>(j)] = std::cos((j - 1) * step);
    return c;
}

WindowAmplitudes::WindowAmplitudes(std::int32_t nangles, std::int32_t from, std::int32_t to)
    : nang(nangles < 1 ? 1 : nangles)
{
    // Computed in 64 bits because doubling a large NANG could overflow.
    const std::int64_t top = 2 * static_cast<std::int64_t>(nang) - 1;
    first = std::max<std::int32_t>(from, 1);
    last = static_cast<std::int32_t>(std::min<std::int64_t>(to, top));
    // An empty window keeps last below first and allocates nothing.
    if (last < first)
        return;
    const auto n = static_cast<std::size_t>(last - first + 1);
    s1.assign(n, {});
    s2.assign(n, {});
}

WindowAmplitudes WindowAmplitudes::unclipped(std::int32_t from, std::int32_t to)
{
    // A grid whose 2 NANG - 1 indices reach `to`.
    const std::int32_t nang = static_cast<std::int32_t>(std::max<std::int64_t>(1, (std::int64_t{to} + 2) / 2));
    // Reaching 182 takes NANG = 92, whose top index is 183.
    return WindowAmplitudes(nang, from, to);
}

} // namespace rays
