/*
 * Computes diffraction amplitudes at one angle, by a closed Bessel formula or a partial-wave sum,
 * and fills a window by doing so for each index. Both variants share one branch near 0 and 180
 * degrees, which has to come first because each of them divides by the sine of the angle.
 */
#include "scattering/rays/diffraction.h"

#include <cmath>

#include "numeric/bessel.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/vector_state.h"
#include "platform/core/numbers.h"

namespace rays {

std::int32_t diffractionTermCount(double x)
{
    // For x = 100 this is 100 + 18.56 + 2 = 120.56, so 121 terms.
    return clampedInt32(x + 4 * std::pow(x, 0.3333) + 2);
}

AmplitudePair diffractionAmplitude(double x, double theta, DiffractionVariant variant)
{
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    if (s < 0.001) {
        // Exactly forward or backward: the backward value is a hundredth of the forward one.
        const double forward = x * x / 2;
        // Over 0 to pi a sine this small leaves only angles close to either end, so a bound of 3
        // radians is enough to tell forward from backward.
        const double v = theta <= 3 ? forward : 0.01 * forward;
        return {{v, 0}, {v, 0}};
    }
    if (variant == DiffractionVariant::Disc) {
        double j0, j1, y0, y1;
        BesselJYnu(x * s, 1, j0, j1, y0, y1);
        const double a = (x / 4) * (2 * j1 / s);
        const double s1 = (1 + c) * a;
        return {{s1, 0}, {c * s1, 0}};
    }
    const std::int32_t terms = diffractionTermCount(x);
    double re = 0, im = 0;
    for (std::int32_t n = 1; n <= terms; ++n) {
        const double w = 0.5 * std::sqrt((n + 0.5) / (kTwoPi * s));
        const double phi = (n + 0.5) * theta - kPi / 4;
        double er, ei;
        ComplexExp(0, -phi, er, ei);
        re += w * er;
        im += w * ei;
    }
    return {{re, im}, {re, im}};
}

WindowAmplitudes diffractionAmplitudes(double x, DiffractionVariant variant, std::int32_t nang, std::int32_t first,
                                       std::int32_t last)
{
    ClearUpperVectorState();
    WindowAmplitudes w(nang, first, last);
    const double step = angleStep(w.nang);
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        const AmplitudePair a = diffractionAmplitude(x, (j - 1) * step, variant);
        w.S1(j) = a.s1;
        w.S2(j) = a.s2;
    }
    return w;
}

} // namespace rays
