#include "scattering/rays/huygens.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "numeric/vector_state.h"

namespace rays {

namespace {

// J0(z) for z >= 0 (absolute error below 1.5e-6 / sqrt(z)): its power series below 8,
// beyond it the asymptotic expansion with three terms of each series.
double besselJ0(double z)
{
    if (z < 8) {
        const double q = -z * z / 4;
        double term = 1, sum = 1;
        for (int k = 1; k < 40 && std::abs(term) > 1e-17 * std::abs(sum); ++k) {
            term *= q / (static_cast<double>(k) * k);
            sum += term;
        }
        return sum;
    }
    const double w = 1 / z, w2 = w * w;
    const double p = 1 - w2 * (9.0 / 128 - w2 * (3675.0 / 32768));
    const double q = -w * (1.0 / 8 - w2 * (75.0 / 1024 - w2 * (59535.0 / 262144)));
    const double phase = z - kPi / 4;
    return std::sqrt(2 / (kPi * z)) * (p * std::cos(phase) - q * std::sin(phase));
}

} // namespace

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
    // Per ray: the order's factor of each polarisation and the optical path beyond that of
    // the axial ray, in radii.
    std::vector<double> factorPerp(count), factorPara(count), along(count);
    const double bR = rainbowImpactParameter(m, p);
    const double axialPath = -x * 2 * p * m;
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
        factorPerp[k] = orderFactor(rPerp);
        factorPara[k] = orderFactor(rPara);
        double perp = a * factorPerp[k];
        double para = a * factorPara[k];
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
        const double path = -x * (1 - ci + 2 * p * m * cr);
        const double phase = path + kHalfPi * (p - 2 * turns + tau / 2 - sigma / 2);
        double phasePerp = phase, phasePara = phase;
        if (perp < 0) {
            perp = -perp;
            phasePerp += kPi;
        }
        if (para < 0) {
            para = -para;
            phasePara += kPi;
        }
        if (j == 0) {
            phasePerp -= x / 2;
            phasePara -= x / 2;
        }
        r.ampPerp[k] = perp;
        r.phasePerp[k] = phasePerp;
        r.ampPara[k] = para;
        r.phasePara[k] = phasePara;
        r.deviation[k] = d;

        const double e = i + p * (kPi - 2 * rr);
        r.exitX[k] = -std::cos(e);
        r.exitY[k] = std::sin(e);
        along[k] = (path - axialPath) / x;
    }

    // The wavefront: each ray goes on from its exit point (back, for a negative distance)
    // until its optical path is that of the axial ray plus a common distance. A ray entering
    // above the axis is turned towards it, so it leaves in the direction -D. The common
    // distance keeps the wavefront clear of the focal lines of the rays that have left the
    // sphere (the caustic of the rainbow ray's neighbours lies close to the sphere), where the
    // wavefront would fold over: a ray whose neighbours converge meets them a distance ahead of
    // its exit point, one whose neighbours diverge came from a point behind it. Each ray bars
    // the common distances beyond its focal line; the distance chosen is the middle of the
    // range that bars the least light (rays weighted by their factors and sqrt b).
    struct Bar {
        double at, weight;
        bool above;  // the distances above `at` are barred (else those below)
    };
    std::vector<Bar> bars;
    double barredBelow = 0;
    for (std::size_t k = 1; k + 1 < count; ++k) {
        const double tx = std::sin(r.deviation[k]), ty = std::cos(r.deviation[k]);
        const double width = (r.exitX[k + 1] - r.exitX[k - 1]) * tx + (r.exitY[k + 1] - r.exitY[k - 1]) * ty;
        const double turn = r.deviation[k + 1] - r.deviation[k - 1];
        if (turn == 0)
            continue;
        const double focus = width / turn;
        const double weight = (std::abs(factorPerp[k]) + std::abs(factorPara[k])) * std::sqrt(static_cast<double>(k));
        // A quarter radius of margin on the near side of the focal line.
        const double margin = focus > 0 ? -0.25 : 0.25;
        bars.push_back({focus - along[k] + margin, weight, focus > 0});
        if (focus <= 0)
            barredBelow += weight;
    }
    std::sort(bars.begin(), bars.end(), [](const Bar& u, const Bar& v) { return u.at < v.at; });
    // Sweep the common distance upwards through the bars: the light barred between two of
    // them is constant.
    double common = 0.5, barred = barredBelow, least = barredBelow;
    if (!bars.empty())
        common = bars.front().at - 0.5;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        barred += bars[k].above ? bars[k].weight : -bars[k].weight;
        const double next = k + 1 < bars.size() ? bars[k + 1].at : bars[k].at + 1;
        if (barred < least * (1 - 1e-12)) {
            least = barred;
            common = (bars[k].at + next) / 2;
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const double a = along[k] + common;
        r.wavefrontX[k] = r.exitX[k] + a * std::cos(r.deviation[k]);
        r.wavefrontY[k] = r.exitY[k] - a * std::sin(r.deviation[k]);
    }

    // The sources of the wavefront. Each point stands for the ring of the wavefront through
    // it about the axis, of radius rho = |Y| and width ds (half the distance to each
    // neighbour): its share of the wavefront, 2 pi rho ds. The ring carries the light that
    // entered through the ring of impact parameters b .. b + db (half a step at the two ends),
    // so its field is e sqrt(b db / (rho ds)) with e the order's factor, and the phase is that
    // of the axial ray on the wavefront. With the far-field factor x^2 / (2 pi) each source is
    // x^2 e sqrt(b db ds rho): the sum over the points converges as the rays get more, and by
    // stationary phase it gives each ray's own amplitude (the divergence at its own angle).
    r.sourcePerp.assign(count, {});
    r.sourcePara.assign(count, {});
    auto distance = [&r](std::size_t a, std::size_t b) {
        return std::hypot(r.wavefrontX[a] - r.wavefrontX[b], r.wavefrontY[a] - r.wavefrontY[b]);
    };
    const std::complex<double> phase = std::polar(1.0, axialPath - x * common + kHalfPi * p);
    for (std::size_t k = 0; k < count; ++k) {
        const double width = ((k > 0 ? distance(k, k - 1) : 0) + (k + 1 < count ? distance(k, k + 1) : 0)) / 2;
        const double db = (k == 0 || k + 1 == count ? 0.5 : 1.0) / n;
        const double b = static_cast<double>(k) / n;
        const double share = x * x * std::sqrt(b * db * width * std::abs(r.wavefrontY[k]));
        r.sourcePerp[k] = phase * (share * factorPerp[k]);
        r.sourcePara[k] = phase * (share * factorPara[k]);
    }
    return r;
}

HuygensWavefront huygensWavefront(const HuygensRays& rays)
{
    HuygensWavefront w;
    w.px = rays.wavefrontX;
    w.py = rays.wavefrontY;
    w.perp = rays.sourcePerp;
    w.para = rays.sourcePara;
    return w;
}

AmplitudePair huygensDirection(const HuygensWavefront& w, double x, std::int32_t nang, std::int32_t j)
{
    ClearUpperVectorState();
    const double theta = (j - 1) * angleStep(nang);
    const double c = std::cos(theta), s = std::sin(theta);
    // The far-field phase x (2 + X cos theta) forward, x (X cos theta - 2) backward; the ring
    // of the wavefront through a point, of radius |Y| about the axis, adds J0(x |Y| sin theta).
    const double offset = j <= nang ? 2 * x : -2 * x;
    const std::size_t n = w.px.size();
    std::complex<double> s1, s2;
    for (std::size_t k = 0; k < n; ++k) {
        const double ring = besselJ0(x * std::abs(w.py[k]) * s);
        const std::complex<double> term = std::polar(ring, offset + x * w.px[k] * c);
        s1 += w.perp[k] * term;
        s2 += w.para[k] * term;
    }
    return {s1, s2};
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
