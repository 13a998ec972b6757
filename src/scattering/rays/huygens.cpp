#include "scattering/rays/huygens.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "numeric/vector_state.h"

namespace rays {

double rainbowImpactParameter(double m, std::int32_t p)
{
    if (p < 2)
        return 0;
    const double ratio = (m * m - 1) / (static_cast<double>(p) * p - 1);
    if (ratio < 0)
        return 0;  // no rainbow for a sphere less dense than the medium
    return std::sin(ArcCos(std::sqrt(ratio)));
}

HuygensRays traceHuygensRays(double x, double m, std::int32_t p, std::int32_t n)
{
    ClearUpperVectorState();
    HuygensRays r;
    r.order = p;
    const auto count = static_cast<std::size_t>(n) + 1;
    for (auto* v : {&r.ampPerp, &r.phasePerp, &r.ampPara, &r.phasePara, &r.exitX, &r.exitY, &r.wavefrontX,
                    &r.wavefrontY, &r.deviation})
        v->assign(count, 0.0);
    const double bR = rainbowImpactParameter(m, p);
    for (std::int32_t j = 0; j <= n; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const double b = static_cast<double>(j) / n;
        const double i = ArcSin(b);
        const double rr = ArcSin(b / m);
        const double d = 2 * i - 2 * p * rr + (p - 1) * kPi;
        const double ci = std::cos(i), cr = std::cos(rr);

        // Fresnel coefficients and the order's factor per polarisation.
        const double rPerp = (ci - m * cr) / (ci + m * cr);
        const double rPara = (m * ci - cr) / (m * ci + cr);
        auto orderFactor = [p](double refl) {
            return p == 0 ? -refl : (1 - refl * refl) * std::pow(-refl, p - 1);
        };

        // Divergence of the ray at its own scattering angle.
        double g = 0;
        if (i != 0)
            g = (2 * p * std::tan(rr) / std::tan(i) - 2) * 2 * std::sin(ArcCos(std::cos(d)));
        const double a = g == 0 ? 1e-6 : x * std::sqrt(std::abs(std::sin(2 * i) / g));
        double perp = a * orderFactor(rPerp);
        double para = a * orderFactor(rPara);
        if (d == 0) {
            // Rays leaving exactly along the axis: fixed amplitudes in place of the infinite
            // focus of the divergence.
            if (p == 0)
                perp = para = x / 2;
            else if (p == 1)
                perp = para = 2 * x;
            else if (p == 3)
                perp = para = x / 128;
        }

        // Optical phase, with the phase shifts of the focal lines (K, tau) and of the
        // direction's half turn (sigma).
        const double turns = std::floor(d / kTwoPi);
        const double tau = p < 2 || b > bR ? 1 : -1;
        const double sigma = std::floor((d - 1e-9) / kPi) == 0 ? -1 : 1;
        const double phase = -x * (1 - ci + 2 * p * m * cr) + kHalfPi * (p - 2 * turns + tau / 2 - sigma / 2);
        double phasePerp = phase, phasePara = phase;
        if (perp < 0) {
            perp = -perp;
            phasePerp += kPi;
        }
        if (para < 0) {
            para = -para;
            phasePara += kPi;
        }
        r.ampPerp[k] = perp;
        r.phasePerp[k] = phasePerp;
        r.ampPara[k] = para;
        r.phasePara[k] = phasePara;
        r.deviation[k] = d;

        const double e = i + p * (kPi - 2 * rr);
        r.exitX[k] = -std::cos(e);
        r.exitY[k] = std::sin(e);
        if (j == 0) {
            r.wavefrontX[0] = 1.5 * std::cos(d);
            r.wavefrontY[0] = 0;
            r.phasePerp[0] -= x / 2;
            r.phasePara[0] -= x / 2;
        } else {
            // Along the ray by the path difference to the axial ray, in radii.
            const double path = (r.phasePerp[k] - r.phasePerp[0]) / x;
            r.wavefrontX[k] = r.exitX[k] + path * std::cos(d);
            r.wavefrontY[k] = r.exitY[k] + path * std::sin(d);
        }
    }
    return r;
}

HuygensWavefront huygensWavefront(const HuygensRays& rays)
{
    HuygensWavefront w;
    w.px = rays.wavefrontX;
    w.py = rays.wavefrontY;
    const std::size_t n = rays.ampPerp.size();
    w.perp.resize(n);
    w.para.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        w.perp[k] = std::polar(rays.ampPerp[k], rays.phasePerp[k]);
        w.para[k] = std::polar(rays.ampPara[k], rays.phasePara[k]);
    }
    return w;
}

AmplitudePair huygensDirection(const HuygensWavefront& w, double x, std::int32_t nang, std::int32_t j)
{
    ClearUpperVectorState();
    const double theta = (j - 1) * angleStep(nang);
    const double c = std::cos(theta), s = std::sin(theta);
    const bool forward = j <= nang;
    const std::size_t n = w.px.size();
    double s1r = 0, s1i = 0, s2r = 0, s2i = 0;
    auto add = [&](std::size_t k, double psi) {
        const double cp = std::cos(psi), sp = std::sin(psi);
        const std::complex<double> a = w.perp[k], b = w.para[k];
        s1r += a.real() * cp - a.imag() * sp;
        s1i += a.real() * sp + a.imag() * cp;
        s2r += b.real() * cp - b.imag() * sp;
        s2i += b.real() * sp + b.imag() * cp;
    };
    if (forward && theta == 0) {
        for (std::size_t k = 0; k < n; ++k) {
            const double psi = x * std::abs(2 - w.px[k]);
            add(k, psi);
            if (k >= 1)
                add(k, psi);
        }
    } else if (forward) {
        for (std::size_t k = 0; k < n; ++k) {
            const double along = w.px[k] * c, across = w.py[k] * s;
            add(k, x * std::abs(2 + along + across));
            if (k >= 1)
                add(k, x * std::abs(2 + along - across));
        }
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            const double along = w.px[k] * c, across = w.py[k] * s;
            add(k, -x * std::abs(2 - (along + across)));
            if (k >= 1)
                add(k, -x * std::abs(2 - (along - across)));
        }
    }
    return {{s1r, s1i}, {s2r, s2i}};
}

std::vector<std::int32_t> huygensAngles(const WindowAmplitudes& s)
{
    std::vector<std::int32_t> angles;
    if (s.last >= s.first)
        angles.reserve(static_cast<std::size_t>(s.last - s.first + 1));
    for (std::int32_t j = 1; j <= s.nang; ++j)
        if (s.contains(j))
            angles.push_back(j);
    for (std::int32_t k = 1; k <= s.nang - 1; ++k)
        if (s.contains(2 * s.nang - k))
            angles.push_back(2 * s.nang - k);
    return angles;
}

bool addHuygensOrder(const HuygensWavefront& w, double x, WindowAmplitudes& s, TermHook angleDone)
{
    for (std::int32_t j : huygensAngles(s)) {
        const AmplitudePair a = huygensDirection(w, x, s.nang, j);
        s.S1(j) += a.s1;
        s.S2(j) += a.s2;
        if (!angleDone(j))
            return false;
    }
    return true;
}

} // namespace rays
