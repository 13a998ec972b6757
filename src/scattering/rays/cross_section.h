#pragma once
// A scattering cross section and efficiency by summing the amplitudes over the whole angle
// grid: the plain sum, with equal weight at every grid point (both ends included), of
// sqrt(|S1|^2 + |S2|^2) sin theta, scaled by 2 pi s / k^2 with s the angle step in degrees as
// the user chose it and k = 2 pi / lambda.

#include <cmath>
#include <cstdint>

#include "numeric/constants.h"
#include "scattering/rays/angle_window.h"

namespace rays {

struct CrossSectionSum {
    double crossSection = 0;  // C
    double waveNumber = 0;    // k
    double geometric = 0;     // pi r^2
    double efficiency = 0;    // C / (pi r^2), 0 for r = 0
    double lastTerm = 0;      // the last term added to the sum
};

// amplitude(j) gives sqrt(|S1|^2 + |S2|^2) at angle index j = 1 .. 2 NANG - 1. The forward
// half j = 1 .. NANG is summed first, then 2 NANG - k for k = 1 .. NANG - 1 with the sine of
// theta_k. A grid of one angle sums its one point.
template <class Amplitude>
CrossSectionSum angularCrossSection(std::int32_t nang, double stepDegrees, double wavelength, double radius,
                                    Amplitude&& amplitude)
{
    CrossSectionSum r;
    const double step = angleStep(nang);
    double sum = 0;
    for (std::int32_t j = 1; j <= nang; ++j) {
        r.lastTerm = amplitude(j) * std::sin((j - 1) * step);
        sum += r.lastTerm;
    }
    for (std::int32_t k = 1; k <= nang - 1; ++k) {
        r.lastTerm = amplitude(2 * nang - k) * std::sin((k - 1) * step);
        sum += r.lastTerm;
    }
    r.waveNumber = kTwoPi / wavelength;
    r.crossSection = sum * kTwoPi * stepDegrees / (r.waveNumber * r.waveNumber);
    r.geometric = kPi * radius * radius;
    r.efficiency = r.geometric > 0 ? r.crossSection / r.geometric : 0;
    return r;
}

} // namespace rays
