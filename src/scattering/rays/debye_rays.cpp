#include "scattering/rays/debye_rays.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/vector_state.h"

namespace rays {

namespace {

// The fixed amplitude of order p at the outer end of a half (0 or 180 degrees), or a negative
// value where the computed one stays; `parallel` for the parallel polarisation.
double endAmplitude(double x, double m, std::int32_t p, bool forward, bool parallel)
{
    if (forward) {
        if (p == 0)
            return x / 2;
        if (p == 1)
            return 2 * x;
        if (p == 3)
            return x / 128;
        if (p >= 5 && p % 2 == 1 && !parallel)
            return 2 * x * std::pow((m - 1) / (m + 1), p - 1);
        return -1;
    }
    if (p == 0)
        return std::sqrt(x / 2);
    if (p == 2)
        return std::sqrt(2 * x);
    return -1;
}

// A fixed modulus with the sign of the factor (a clear sphere's), or with its phase.
std::complex<double> endValue(double modulus, std::complex<double> factor, bool clear)
{
    if (clear)
        return std::copysign(modulus, factor.real());
    const double a = std::abs(factor);
    return a == 0 ? std::complex<double>(modulus) : modulus * (factor / a);
}

} // namespace

RayTable debyeRayTable(double m, std::int32_t p)
{
    RayTable t = rayTable(m, p);
    foldDeviations(t);
    return t;
}

void addDebyeRaysAngle(const DebyeRaySettings& s, std::int32_t p, const RayTable& t, std::int32_t j,
                       std::complex<double>& s1, std::complex<double>& s2)
{
    const bool forward = j <= s.nang;
    const bool outerEnd = j == 1 || (!forward && j == 2 * s.nang - 1);
    const double theta = (j - 1) * angleStep(s.nang);
    const double mRe = s.m.real();
    const bool clear = s.m.imag() == 0;
    const std::int32_t last = t.lastSegment();
    for (std::int32_t k = 0; k <= last; ++k) {
        const auto n = static_cast<std::size_t>(k);
        const double dk = t.deviation[n], dk1 = t.deviation[n + 1];
        // A branch holds a ray at an angle between its end angles; the backward half leaves
        // out the lower end.
        double a, e;
        if (dk < dk1) {
            if (theta > dk1 || (forward ? theta < dk : theta <= dk))
                continue;
            a = t.sinI[n + 1];
            e = t.sinI[n];
        } else {
            if (theta > dk || (forward ? theta < dk1 : theta <= dk1))
                continue;
            a = t.sinI[n];
            e = t.sinI[n + 1];
        }
        double b, i, r, compared = 0;
        GOAngleCalc(1, p, mRe, theta, a, e, b, i, r, 0, compared);
        // The whole complex Fresnel factor, as the Young-mod sum takes it: its sign (the parallel
        // factor's turns at the Brewster angle, for the reflected ray and each inner reflection)
        // and, in an absorbing sphere, its phase are the ray's as much as its modulus is.
        const RayFactors eps = rayFactors(s.m, p, std::cos(i), std::cos(r));
        const double g = divergenceAmplitude(s.x, p, i, r, theta);
        std::complex<double> perp = eps.perp * g, para = eps.para * g;
        if (outerEnd) {
            // Fixed moduli keep the factor's sign, or its phase in an absorbing sphere.
            const double ePerp = endAmplitude(s.x, mRe, p, forward, false);
            const double ePara = endAmplitude(s.x, mRe, p, forward, true);
            if (ePerp >= 0)
                perp = endValue(ePerp, eps.perp, clear);
            if (ePara >= 0)
                para = endValue(ePara, eps.para, clear);
        }
        const double decay = absorptionFactor(s.x, s.m.imag(), p, r);
        // The reflected ray's phase counts its incidence as the Young-mod sum does: below the
        // axis, i = (theta - pi)/2.
        const double phi = p == 0 ? youngPhase(s.x, mRe, 0, -b, -i, -r, t.rainbowSin, true)
                                  : youngPhase(s.x, mRe, p, b, i, r, t.rainbowSin, true);
        s1 += rayTerm(perp * decay, phi, s.conjugate);
        s2 += rayTerm(para * decay, phi, s.conjugate);
    }
}

bool addDebyeRayAngles(const DebyeRaySettings& s, std::int32_t p, const RayTable& t, WindowAmplitudes& w,
                       std::int32_t from, std::int32_t to, TermHook angleDone)
{
    ClearUpperVectorState();
    for (std::int32_t j = std::max(from, w.first); j <= std::min(to, w.last); ++j) {
        addDebyeRaysAngle(s, p, t, j, w.S1(j), w.S2(j));
        if (!angleDone(j))
            return false;
    }
    return true;
}

} // namespace rays
