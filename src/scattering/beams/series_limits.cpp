/*
 * Turns the size parameter, or xi of the last partial wave, into whole-number summation limits.
 */
#include "scattering/beams/series_limits.h"

#include <cmath>

#include "platform/core/numbers.h"

namespace beams {

std::int32_t MieBeamLmax(double x)
{
    return clampedInt32(x + 4.05 * std::pow(x, 1 / 3.0) + 2);
}

std::int32_t DebyeBeamLmax(double x)
{
    return clampedInt32(x + 2 + 4.3 * std::pow(x, 1 / 3.0));
}

std::int32_t BeamMmax(std::complex<double> xi, bool halved)
{
    std::int32_t mmax = 7;
    // The test also keeps Re xi = 0 out of the division; xi = 16 + 8i gives 7.5 * 4 = 30, halved
    // 15.
    if (xi.real() >= 6.5)
        mmax = clampedInt32((6.5 + 2 * std::fabs(xi.imag()) / xi.real()) * std::sqrt(xi.real()));
    return halved ? clampedInt32(mmax / 2.0) : mmax;
}

} // namespace beams
