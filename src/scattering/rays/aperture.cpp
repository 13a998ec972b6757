/*
 * Approximates forward diffraction by adding the phasors of equal strips across a slit. The strip
 * table is built once per call, and each computed angle then sums over all of it, so the cost
 * grows as angles times strips.
 */
#include "scattering/rays/aperture.h"

#include <algorithm>
#include <cmath>

#include "numeric/vector_state.h"
#include "platform/core/numbers.h"

namespace rays {

ApertureStrips apertureStrips(std::int32_t n)
{
    ApertureStrips s;
    const auto count = static_cast<std::size_t>(std::max<std::int32_t>(n, 0)) + 1;
    s.centre.assign(count, 0.0);
    s.weight.assign(count, 0.0);
    for (std::int32_t k = 0; k < n; ++k) {
        s.centre[static_cast<std::size_t>(k)] = k * (1.0 / n) + 1.0 / (2.0 * n);
        s.weight[static_cast<std::size_t>(k)] = 1;
    }
    // With n = 4 the centres are 0.125, 0.375, 0.625 and 0.875 and the reference is strip 2, so
    // the offsets run from -0.5 to 0.25 and the imaginary parts do not cancel in general.
    s.reference = clampedInt32(n / 2.0);
    return s;
}

WindowAmplitudes apertureAmplitudes(double x, std::int32_t n, std::int32_t nang, std::int32_t first,
                                    std::int32_t last)
{
    ClearUpperVectorState();
    WindowAmplitudes w(nang, first, last);
    if (n < 1)
        return w;
    const ApertureStrips strips = apertureStrips(n);
    const double uc = strips.centre[static_cast<std::size_t>(strips.reference)];
    const double forward = x * x / 2;
    const double step = angleStep(w.nang);
    const std::int32_t top = std::min(w.last, w.nang);
    for (std::int32_t j = w.first; j <= top; ++j) {
        const double s = std::sin((j - 1) * step);
        double re = 0, im = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            const double phi = 2 * x * (strips.centre[static_cast<std::size_t>(k)] - uc) * s;
            re += strips.weight[static_cast<std::size_t>(k)] * forward * std::cos(phi);
            im += strips.weight[static_cast<std::size_t>(k)] * forward * std::sin(phi);
        }
        // At 0 degrees every phasor is 1, so dividing by n gives x^2/2 whatever the strip count.
        w.S1(j) = w.S2(j) = std::complex<double>(re / n, im / n);
    }
    return w;
}

} // namespace rays
