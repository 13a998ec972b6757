#include "scattering/rays/huygens.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "numeric/isa_targets.h"
#include "numeric/sincos.h"
#include "numeric/vector_state.h"

namespace rays {

namespace {

struct BesselPair {
    double j0, j1;
};

// J0(z) and J1(z) for z >= 0 (absolute error below 2e-6 / sqrt(z)): their power series below
// 8 (BesselSeries), beyond it the asymptotic expansions with three terms of each series
// (BesselAsymptotic), which take the cosine and sine of z - pi/4 (cs, sn).
constexpr double kBesselSeriesBelow = 8;

BesselPair BesselSeries(double z)
{
    const double q = -z * z / 4;
    double term0 = 1, sum0 = 1, term1 = z / 2, sum1 = z / 2;
    for (int k = 1; k < 40 && std::abs(term0) + std::abs(term1) > 1e-17 * (std::abs(sum0) + std::abs(sum1)); ++k) {
        term0 *= q / (static_cast<double>(k) * k);
        term1 *= q / (static_cast<double>(k) * (k + 1));
        sum0 += term0;
        sum1 += term1;
    }
    return {sum0, sum1};
}

inline ARCOLUX_ALWAYS_INLINE BesselPair BesselAsymptotic(double z, double cs, double sn)
{
    const double w = 1 / z, w2 = w * w;
    const double p0 = 1 - w2 * (9.0 / 128 - w2 * (3675.0 / 32768));
    const double q0 = -w * (1.0 / 8 - w2 * (75.0 / 1024 - w2 * (59535.0 / 262144)));
    const double p1 = 1 + w2 * (15.0 / 128 - w2 * (4725.0 / 32768));
    const double q1 = w * (3.0 / 8 - w2 * (105.0 / 1024 - w2 * (72765.0 / 262144)));
    // cos and sin of z - pi/4 as given; those of z - 3 pi/4 follow by a quarter turn.
    const double scale = std::sqrt(2 / (kPi * z));
    return {scale * (p0 * cs - q0 * sn), scale * (p1 * sn + q1 * cs)};
}

// The light of a point's ring seen at theta (cos c, sin s): e^(i phase) times the obliquity's
// share of J0 and J1 (huygensDirection).
inline ARCOLUX_ALWAYS_INLINE void RingTerm(double farCos, double farSin, BesselPair ring, double facing,
                                           double normalX, double normalR, double c, double s, double& re,
                                           double& im)
{
    const double tiltRe = (facing + normalX * c) * ring.j0 / 2, tiltIm = normalR * s * ring.j1 / 2;
    re = farCos * tiltRe - farSin * tiltIm;
    im = farCos * tiltIm + farSin * tiltRe;
}

// The focal lines a ray of incidence i (refraction angle r, dr/di = bend) of order p meets on
// its way from the entry to the point a radii beyond its exit point (behind it for a < 0:
// the lines between count negatively), where its distance from the axis is `endY`. A line
// of the meridional plane lies where the ray's neighbours cross it, a line along the axis
// where the ray crosses the axis; each adds a quarter turn to the phase.
//
// Inside the drop the ray runs along p chords of length 2 cos r. Chord k starts at the polar
// angle pi - i - k (pi - 2 r) in the direction -(i - r) - k (pi - 2 r), both turning with i
// (by -1 + 2 k bend and -1 + (2 k + 1) bend), so that the neighbours across the chord are
// apart by (-1 + 2 k bend) cos r - t (-1 + (2 k + 1) bend) at the distance t along it. Beyond
// the exit they are apart by (de/di) cos i + t dD/di.
int focalLinesCrossed(double i, double r, double bend, std::int32_t p, double a, double endY)
{
    int lines = 0;
    const double chord = 2 * std::cos(r);
    double y = std::sin(i);
    for (std::int32_t k = 0; k < p; ++k) {
        const double start = -1 + 2 * k * bend, turn = -1 + (2 * k + 1) * bend;
        if (turn != 0) {
            const double t = start * std::cos(r) / turn;
            lines += t > 0 && t < chord ? 1 : 0;
        }
        const double next = std::sin(kPi - i - (k + 1) * (kPi - 2 * r));
        lines += (y > 0) != (next > 0) && y != 0 && next != 0 ? 1 : 0;
        y = next;
    }
    const double spread = 1 - 2 * p * bend, turn = 2 - 2 * p * bend;
    if (turn != 0) {
        const double t = -spread * std::cos(i) / turn;
        if (a > 0 && t > 0 && t < a)
            ++lines;
        if (a < 0 && t < 0 && t > a)
            --lines;
    }
    if ((y > 0) != (endY > 0) && y != 0 && endY != 0)
        lines += a > 0 ? 1 : -1;
    return lines;
}

// Every point's term at theta (cos c, sin s), its ring's Bessel functions from the asymptotic
// expansions (the points with z = x |Y| sin theta below 8 are formed again by the caller), and
// the cosine and sine of its far-field phase offset + x X cos theta.
template <bool kFused>
inline ARCOLUX_ALWAYS_INLINE void PointTerms(std::size_t n, double offset, double x, double c, double s,
                                             const HuygensWavefront& w, double* __restrict farCos,
                                             double* __restrict farSin, double* __restrict termRe,
                                             double* __restrict termIm)
{
    const double* __restrict px = w.px.data();
    const double* __restrict py = w.py.data();
    const double* __restrict facing = w.facing.data();
    const double* __restrict normalX = w.normalX.data();
    const double* __restrict normalR = w.normalR.data();
    for (std::size_t k = 0; k < n; ++k) {
        double fs = 0, fc = 0, sn = 0, cs = 0;
        SinCos<kFused>(offset + x * px[k] * c, fs, fc);
        const double z = x * std::abs(py[k]) * s;
        SinCos<kFused>(z - kPi / 4, sn, cs);
        RingTerm(fc, fs, BesselAsymptotic(z, cs, sn), facing[k], normalX[k], normalR[k], c, s, termRe[k], termIm[k]);
        farCos[k] = fc;
        farSin[k] = fs;
    }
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

    // The surface of the sum: each ray goes on from its exit point by a common distance a
    // (back, for a negative one). A ray entering above the axis is turned towards it, so it
    // leaves in the direction -D. Where the rays' neighbours cross (a focal line beyond the
    // exit point, or behind it for diverging rays) the light is no longer that of the rays,
    // so the distance keeps clear of them: each ray bars the distances beyond its focal line,
    // and the distance chosen is the middle of the range that bars the least light (rays
    // weighted by their factors and sqrt b). The rays of the secondary bow need it: a
    // surface of equal phase cannot keep clear of their focal lines, which reach the drop's
    // surface near grazing incidence.
    std::vector<double> bend(count), turn(count), spread(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double i = ArcSin(static_cast<double>(k) / n), rr = ArcSin(static_cast<double>(k) / n / m);
        // dr/di; 0 where no light enters (total reflection in a bubble).
        bend[k] = p == 0 ? 0 : std::cos(i) / (m * std::cos(rr));
        if (!std::isfinite(bend[k]))
            bend[k] = 0;
        turn[k] = 2 - 2 * p * bend[k];   // dD/di
        spread[k] = 1 - 2 * p * bend[k]; // de/di, e the exit point's polar angle
    }
    struct Bar {
        double at, weight;
        bool above;  // the distances above `at` are barred (else those below)
    };
    std::vector<Bar> bars;
    double barredBelow = 0;
    for (std::size_t k = 1; k < count; ++k) {
        if (turn[k] == 0)
            continue;
        // The neighbours are apart by de/di cos i + a dD/di at the distance a.
        const double focus = -spread[k] * std::cos(ArcSin(static_cast<double>(k) / n)) / turn[k];
        const double weight = (std::abs(factorPerp[k]) + std::abs(factorPara[k])) * std::sqrt(static_cast<double>(k));
        // A quarter radius of margin on the near side of the focal line.
        const double margin = focus > 0 ? -0.25 : 0.25;
        bars.push_back({focus + margin, weight, focus > 0});
        if (focus <= 0)
            barredBelow += weight;
    }
    std::sort(bars.begin(), bars.end(), [](const Bar& u, const Bar& v) { return u.at < v.at; });
    // Sweep the distance upwards through the bars: the light barred between two of them is
    // constant.
    double distance = 0.5, barred = barredBelow, least = barredBelow;
    if (!bars.empty())
        distance = bars.front().at - 0.5;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        barred += bars[k].above ? bars[k].weight : -bars[k].weight;
        const double next = k + 1 < bars.size() ? bars[k + 1].at : bars[k].at + 1;
        if (barred < least * (1 - 1e-12)) {
            least = barred;
            distance = (bars[k].at + next) / 2;
        }
    }

    // The light on the surface. Each point stands for its ring about the axis, of radius
    // rho = |Y|. The ring carries the light that entered through the ring of impact
    // parameters b .. b + db, spread across the rays over the width w di, w = de/di cos i +
    // a dD/di (moving along the ray by a turns it by dD/di): its field is
    // e sqrt(b (db/di) / (rho |w|)) with e the order's factor, and its phase is that of the
    // ray's optical path, lagging the axial ray's by `lag` radii, with a quarter turn for
    // each focal line the ray has met. The surface itself moves by dW/di = slide u + w n
    // (u the ray's direction, n across it; slide = de/di sin i, from the exit point moving
    // with i).
    r.incidence.assign(count, 0.0);
    r.stretch.assign(count, 0.0);
    r.slide.assign(count, 0.0);
    r.lag.assign(count, 0.0);
    r.focalLines.assign(count, 0);
    // The light reflected outside carries the reflection coefficient itself: the ray's factor
    // -r above goes with the ray phase's half turns, which the sum forms by itself, and with
    // -r the reflected light would be half a turn out of step with the other orders.
    r.factorPerp = factorPerp;
    r.factorPara = factorPara;
    if (p == 0) {
        for (double& e : r.factorPerp)
            e = -e;
        for (double& e : r.factorPara)
            e = -e;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const double b = static_cast<double>(k) / n;
        const double i = ArcSin(b), rr = ArcSin(b / m);
        r.wavefrontX[k] = r.exitX[k] + distance * std::cos(r.deviation[k]);
        r.wavefrontY[k] = r.exitY[k] - distance * std::sin(r.deviation[k]);
        r.incidence[k] = i;
        r.stretch[k] = spread[k] * std::cos(i) + distance * turn[k];
        r.slide[k] = spread[k] * std::sin(i);
        r.lag[k] = distance - along[k];
        r.focalLines[k] = focalLinesCrossed(i, rr, bend[k], p, distance, r.wavefrontY[k]);
    }
    // The axial ray lies on the axis all along; it takes the count of its neighbour.
    if (count > 1)
        r.focalLines[0] = r.focalLines[1];
    r.sizeParameter = x;
    r.phase = std::polar(1.0, axialPath);
    return r;
}

namespace {

// The value at t of the polynomial through the points (u[k], v[k]) of k = first .. first +
// count - 1 (Lagrange's form).
double interpolate(const std::vector<double>& u, const std::vector<double>& v, std::size_t first, std::size_t count,
                   double t)
{
    double sum = 0;
    for (std::size_t a = first; a < first + count; ++a) {
        double w = v[a];
        for (std::size_t c = first; c < first + count; ++c)
            if (c != a)
                w *= (t - u[c]) / (u[a] - u[c]);
        sum += w;
    }
    return sum;
}

// i^lines.
std::complex<double> quarterTurns(int lines)
{
    static const std::complex<double> turns[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return turns[((lines % 4) + 4) % 4];
}

} // namespace

HuygensWavefront huygensWavefront(const HuygensRays& rays)
{
    // The rays define the surface and its light; the sum over it takes equal steps of the
    // angle of incidence, fine enough that the phase of the light and its far-field phase
    // x (X cos theta +- Y sin theta) turn by at most half a radian from one point to the next
    // in any direction, and no fewer points than rays. Between the rays the surface and the
    // factors follow the cubic through the four nearest rays: they are smooth in the angle of
    // incidence even where the impact parameter's steps stretch near grazing incidence.
    HuygensWavefront w;
    const std::size_t rayCount = rays.incidence.size();
    if (rayCount < 2)
        return w;
    const double x = rays.sizeParameter;
    double top = 0;
    for (std::size_t k = 0; k + 1 < rayCount; ++k) {
        const double di = rays.incidence[k + 1] - rays.incidence[k];
        const double moved = std::hypot(rays.wavefrontX[k + 1] - rays.wavefrontX[k],
                                        rays.wavefrontY[k + 1] - rays.wavefrontY[k]);
        if (di > 0)
            top = std::max(top, (moved + std::abs(rays.lag[k + 1] - rays.lag[k])) / di);
    }
    const double steps = std::max(static_cast<double>(rayCount - 1), std::ceil(kHalfPi * x * top / 0.5));
    const auto points = static_cast<std::size_t>(steps);
    const double h = kHalfPi / steps;
    const std::size_t order = std::min<std::size_t>(4, rayCount);
    for (auto* v : {&w.px, &w.py, &w.facing, &w.normalX, &w.normalR})
        v->resize(points + 1);
    w.perp.resize(points + 1);
    w.para.resize(points + 1);
    std::size_t k = 0;  // the ray interval k .. k + 1 holding the point
    for (std::size_t q = 0; q <= points; ++q) {
        const double i = q == points ? kHalfPi : static_cast<double>(q) * h;
        while (k + 2 < rayCount && rays.incidence[k + 1] <= i)
            ++k;
        // The four rays k - 1 .. k + 2, moved inwards at the ends.
        const std::size_t first = std::min(k > 0 ? k - 1 : 0, rayCount - order);
        auto at = [&](const std::vector<double>& v) { return interpolate(rays.incidence, v, first, order, i); };
        const double X = at(rays.wavefrontX), Y = at(rays.wavefrontY);
        const double stretch = at(rays.stretch), slide = at(rays.slide), d = at(rays.deviation);
        w.px[q] = X;
        w.py[q] = Y;
        // The surface's normal on the side the light goes to: (|w| u - sign(w) slide n) /
        // |dW/di| with u = (cos D, -sin D), n = (-sin D, -cos D).
        const double length = std::hypot(stretch, slide);
        const double side = stretch < 0 ? -1 : 1;
        if (length > 0) {
            const double ux = std::cos(d), uy = -std::sin(d);
            w.facing[q] = std::abs(stretch) / length;
            w.normalX[q] = (std::abs(stretch) * ux + side * slide * std::sin(d)) / length;
            const double normalY = (std::abs(stretch) * uy + side * slide * std::cos(d)) / length;
            w.normalR[q] = Y < 0 ? -normalY : normalY;
        }
        // The light through the point's share of the surface, rho |dW/di| di, with the
        // far-field factor x^2 / (2 pi).
        const double share = x * x * h * length * std::sqrt(std::abs(std::sin(i) * std::cos(i) * Y / stretch));
        // The focal lines met by the rays on either side, or, where they differ (the point
        // lies near a focal line or the axis), by the side whose light it shares.
        const std::size_t next = std::min(k + 1, rayCount - 1);
        int lines = rays.focalLines[k];
        if (lines != rays.focalLines[next]) {
            auto same = [&](std::size_t ray) {
                return (stretch > 0) == (rays.stretch[ray] > 0) && (Y > 0) == (rays.wavefrontY[ray] > 0);
            };
            if (!same(k) && (same(next) || i - rays.incidence[k] > rays.incidence[next] - i))
                lines = rays.focalLines[next];
        }
        const std::complex<double> phase = rays.phase * quarterTurns(lines) * std::polar(1.0, -x * at(rays.lag));
        const bool light = std::isfinite(share) && length > 0;
        w.perp[q] = light ? phase * (share * at(rays.factorPerp)) : std::complex<double>();
        w.para[q] = light ? phase * (share * at(rays.factorPara)) : std::complex<double>();
    }
    return w;
}

AmplitudePair huygensDirection(const HuygensWavefront& w, double x, std::int32_t nang, std::int32_t j)
{
    ClearUpperVectorState();
    const double theta = (j - 1) * angleStep(nang);
    const double c = std::cos(theta), s = std::sin(theta);
    // The far-field phase x (2 + X cos theta) forward, x (X cos theta - 2) backward. Each
    // point stands for its ring of radius |Y| about the axis, which radiates with the
    // obliquity (nu.u + nu.k) / 2 (nu the ring's normal, u the light's direction, k the
    // direction seen): around the ring nu.k = nu_X cos theta + nu_R sin theta cos phi, so the
    // ring adds (nu.u + nu_X cos theta) J0(z) / 2 + i nu_R sin theta J1(z) / 2,
    // z = x |Y| sin theta. Without it a surface that is no wavefront would also send its
    // light where it is reflected.
    const double offset = j <= nang ? 2 * x : -2 * x;
    const std::size_t n = w.px.size();
    // Every point's term first, all points at once in the vector units (with numeric/sincos.h),
    // the rings below z = 8 then again from their series; then the sums point by point. Phases
    // beyond the vectorised sine's range take the library's sine and cosine.
    thread_local std::vector<double> scratch;
    scratch.resize(4 * n);
    double* farCos = scratch.data();
    double* farSin = farCos + n;
    double* termRe = farSin + n;
    double* termIm = termRe + n;
    double largest = 0;
    for (std::size_t k = 0; k < n; ++k)
        largest = std::max({largest, std::abs(w.px[k]), std::abs(w.py[k])});
    if (std::abs(offset) + x * largest < kSinCosLargest) {
        OnActiveIsa([&]<bool kFused>() ARCOLUX_ALWAYS_INLINE {
            PointTerms<kFused>(n, offset, x, c, s, w, farCos, farSin, termRe, termIm);
        });
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            const double far = offset + x * w.px[k] * c, z = x * std::abs(w.py[k]) * s;
            farCos[k] = std::cos(far);
            farSin[k] = std::sin(far);
            RingTerm(farCos[k], farSin[k], BesselAsymptotic(z, std::cos(z - kPi / 4), std::sin(z - kPi / 4)),
                     w.facing[k], w.normalX[k], w.normalR[k], c, s, termRe[k], termIm[k]);
        }
    }
    std::complex<double> s1, s2;
    for (std::size_t k = 0; k < n; ++k) {
        const double z = x * std::abs(w.py[k]) * s;
        if (z < kBesselSeriesBelow)
            RingTerm(farCos[k], farSin[k], BesselSeries(z), w.facing[k], w.normalX[k], w.normalR[k], c, s, termRe[k],
                     termIm[k]);
        const std::complex<double> term(termRe[k], termIm[k]);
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
