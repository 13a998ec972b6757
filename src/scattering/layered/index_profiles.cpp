#include "scattering/layered/index_profiles.h"

#include <cmath>

#include "numeric/constants.h"

namespace layered {

namespace {

// A cosine step from p at s towards q at t, for s <= r < t.
double CosineStep(double p, double q, double s, double t, double r)
{
    return (p + q) / 2 + (p - q) / 2 * std::cos(kPi * (r - s) / (t - s));
}

} // namespace

std::optional<double> ProfileIndex(const ProfileSettings& s, double r)
{
    switch (s.profile) {
    case Profile::Linear:
        if (r < s.r1)
            return s.n1;
        if (r < s.r2)
            return s.n1 + (s.n2 - s.n1) * (r - s.r1) / (s.r2 - s.r1);
        return s.n2;
    case Profile::Cosine:
        if (r < s.r1)
            return s.n1;
        if (r < s.r2)
            return CosineStep(s.n1, s.n2, s.r1, s.r2, r);
        return s.n2;
    case Profile::ThreeLayer: {
        const auto& R = s.layerR;
        const auto& N = s.layerN;
        if (r < R[0])
            return N[0];
        for (int k = 1; k < 4; ++k)
            if (r < R[k])
                return CosineStep(N[k - 1], N[k], R[k - 1], R[k], r);
        return N[3];
    }
    case Profile::ModifiedLuneburg: {
        // F = 0 is the plain sphere of index 1.
        const double t = (1 + s.F) - s.F * r * r;
        if (!(t > 0))
            return std::nullopt;
        return std::sqrt(t);
    }
    case Profile::Luneburg: {
        const double t = 2 * s.lunJ - s.lunK * r * r;
        return t < 0 ? 0.000001 : std::sqrt(t);
    }
    case Profile::Exponential: {
        if (r == 0)
            return s.expMax;
        // K = 0 is the constant J (the power is not formed: 0 r^L would be 0 times infinity
        // for a negative L at the centre's neighbours that underflow).
        const double n = s.expK != 0 ? s.expJ + s.expK * std::pow(r, s.expL) : s.expJ;
        return n > s.expMax ? s.expMax : n;
    }
    case Profile::Polynomial: return s.polyJ + s.polyK * r + s.polyL * r * r + s.polyM * r * r * r;
    case Profile::Sinusoidal: return s.sinJ + s.sinK * std::sin(2 * kPi * s.sinL * r + s.sinM * kPi / 180);
    }
    return std::nullopt;
}

} // namespace layered
