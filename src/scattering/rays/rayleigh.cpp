#include "scattering/rays/rayleigh.h"

#include <cmath>

#include "numeric/vector_state.h"

namespace rays {

double rayleighFactor(double mRe)
{
    const double m2 = mRe * mRe;
    return (m2 - 1) / (m2 + 2);
}

WindowAmplitudes rayleighAmplitudes(double x, double mRe, std::int32_t nang, std::int32_t first, std::int32_t last)
{
    ClearUpperVectorState();
    WindowAmplitudes w(nang, first, last);
    // The dipole coefficient is -(2/3) x^3 K; the amplitude 3/2 of it.
    const double dipole = (-2.0 / 3.0) * x * x * x * rayleighFactor(mRe);
    const double amplitude = 1.5 * dipole;
    const double step = angleStep(w.nang);
    // Index j up to 90 degrees from its own angle; index 2 NANG - j beyond from the angle of j.
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        const bool forward = j <= w.nang;
        const std::int32_t k = forward ? j : 2 * w.nang - j;
        const double c = std::cos((k - 1) * step);
        w.S1(j) = {0, amplitude};
        w.S2(j) = {0, forward ? c * amplitude : -c * amplitude};
    }
    return w;
}

double rayleighEfficiency(double x, double mRe)
{
    const double k = rayleighFactor(mRe);
    return (8.0 / 3.0) * std::pow(x, 4) * k * k;
}

} // namespace rays
