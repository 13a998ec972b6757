// Huygens wavefront integration: the rays of an order (the fixed amplitudes where a ray leaves
// along the axis, the divergence at each ray's own angle, no NaN for a bubble), the window and
// stop of the sums, and the sums against the Debye series of the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scattering/mie/debye_series.h"

#include "numeric/constants.h"
#include "scattering/rays/huygens.h"

using namespace rays;

namespace {

bool allFinite(const HuygensRays& r)
{
    for (const auto* v : {&r.ampPerp, &r.phasePerp, &r.ampPara, &r.phasePara, &r.exitX, &r.exitY, &r.wavefrontX,
                          &r.wavefrontY, &r.deviation})
        for (double d : *v)
            if (!std::isfinite(d))
                return false;
    return true;
}

} // namespace

TEST(Huygens, RaysLeavingAlongTheAxis)
{
    const double x = 100, m = 1.333;
    const std::int32_t n = 50;
    // p = 1: the axial ray passes straight through.
    const HuygensRays through = traceHuygensRays(x, m, 1, n);
    EXPECT_EQ(through.deviation[0], 0);
    EXPECT_EQ(through.ampPerp[0], 2 * x);
    EXPECT_EQ(through.ampPara[0], 2 * x);
    // p = 0: the grazing ray is undeviated, the axial one has no divergence (factor 1e-6).
    const HuygensRays reflected = traceHuygensRays(x, m, 0, n);
    EXPECT_EQ(reflected.deviation[n], 0);
    EXPECT_EQ(reflected.ampPerp[n], x / 2);
    EXPECT_NEAR(reflected.ampPerp[0], 1e-6 * (m - 1) / (m + 1), 1e-18);
    // A negative parallel factor is turned round: pi more phase.
    EXPECT_NEAR(reflected.ampPara[0], 1e-6 * (m - 1) / (m + 1), 1e-18);
    EXPECT_NEAR(reflected.phasePara[0] - reflected.phasePerp[0], kPi, 1e-9);
    // The axial ray of every order has the factor 1e-6 unless its deviation is 0.
    const HuygensRays primary = traceHuygensRays(x, m, 2, n);
    EXPECT_LT(primary.ampPerp[0], 1e-6);
    // Its wavefront point lies on the axis, on the line of the ray.
    EXPECT_NEAR(primary.wavefrontY[0], 0, 1e-12);
    EXPECT_NEAR((primary.wavefrontX[0] - primary.exitX[0]) * std::sin(primary.deviation[0]), 0, 1e-12);
}

TEST(Huygens, DivergenceAtTheRaysOwnAngle)
{
    // Away from the axis and from the rainbow the amplitude is the geometrical-optics one,
    // x sqrt(sin i cos i / (sin theta |dD/di|)) times the Fresnel factor.
    const double x = 50, m = 1.333;
    const std::int32_t n = 10;
    const HuygensRays r = traceHuygensRays(x, m, 1, n);
    const std::int32_t j = 5;
    const double i = std::asin(0.5), rr = std::asin(0.5 / m);
    const double d = 2 * i - 2 * rr;
    const double dDdi = 2 - 2 * std::cos(i) / (m * std::cos(rr));
    const double rPerp = (std::cos(i) - m * std::cos(rr)) / (std::cos(i) + m * std::cos(rr));
    const double expected = x * std::sqrt(std::sin(i) * std::cos(i) / (std::sin(d) * std::abs(dDdi))) *
                            (1 - rPerp * rPerp);
    EXPECT_NEAR(r.ampPerp[j], expected, 1e-9 * expected);
}

TEST(Huygens, EveryValueFiniteForABubble)
{
    for (std::int32_t p = 0; p <= 4; ++p) {
        const HuygensRays r = traceHuygensRays(80, 0.75, p, 100);
        EXPECT_TRUE(allFinite(r)) << p;
    }
    EXPECT_EQ(rainbowImpactParameter(0.75, 2), 0);
    EXPECT_NEAR(rainbowImpactParameter(1.333, 2), std::sin(59.41 * kPi / 180), 1e-4);
}

TEST(Huygens, WindowAndStop)
{
    const double x = 60;
    const std::int32_t nang = 19;
    const HuygensWavefront w = huygensWavefront(traceHuygensRays(x, 1.333, 2, 40));
    WindowAmplitudes whole(nang, 1, 37);
    EXPECT_TRUE(addHuygensOrder(w, x, whole));
    for (std::int32_t j = 1; j <= 37; ++j)
        EXPECT_EQ(whole.S1(j), huygensDirection(w, x, nang, j).s1) << j;

    // The window 15 .. 25: the forward indices first, then from 180 degrees down.
    WindowAmplitudes part(nang, 15, 25);
    std::vector<std::int32_t> order;
    auto record = [&](std::int32_t j) {
        order.push_back(j);
        return true;
    };
    addHuygensOrder(w, x, part, TermHook::Of(record));
    EXPECT_EQ(order, (std::vector<std::int32_t>{15, 16, 17, 18, 19, 25, 24, 23, 22, 21, 20}));
    EXPECT_EQ(part.S2(22), whole.S2(22));

    // A stop after the third angle leaves the rest at 0.
    WindowAmplitudes stopped(nang, 1, 37);
    int angles = 0;
    auto stopAtThree = [&](std::int32_t) { return ++angles < 3; };
    EXPECT_FALSE(addHuygensOrder(w, x, stopped, TermHook::Of(stopAtThree)));
    EXPECT_EQ(stopped.S1(3), whole.S1(3));
    EXPECT_EQ(stopped.S1(4), std::complex<double>(0, 0));
}

TEST(Huygens, ForwardDirectionSumsTheWholeRings)
{
    // At 0 degrees every ring of the surface is seen edge-on (J0(0) = 1, J1(0) = 0): each
    // point adds its strength times its obliquity (cos of the light to the normal + the
    // normal's axial part) / 2 and the far-field phase x (2 + X), the limit of the directions
    // beside it.
    const double x = 30;
    const HuygensWavefront w = huygensWavefront(traceHuygensRays(x, 1.333, 1, 4));
    std::complex<double> expected;
    for (std::size_t k = 0; k < w.px.size(); ++k)
        expected += w.perp[k] * ((w.facing[k] + w.normalX[k]) / 2) * std::polar(1.0, x * (2 + w.px[k]));
    EXPECT_NEAR(std::abs(huygensDirection(w, x, 10, 1).s1 - expected), 0, 1e-9 * std::abs(expected));
    const std::complex<double> beside = huygensDirection(w, x, 100001, 2).s1;
    EXPECT_NEAR(std::abs(beside - expected), 0, 1e-6 * std::abs(expected));
}

namespace {

// |S1|^2 of the Huygens sum of order p over the indices first .. last of a grid of nang.
std::vector<double> huygensIntensity(double x, std::int32_t p, std::int32_t rays, std::int32_t nang,
                                     std::int32_t first, std::int32_t last)
{
    WindowAmplitudes w(nang, first, last);
    addHuygensOrder(huygensWavefront(traceHuygensRays(x, 1.333, p, rays)), x, w);
    std::vector<double> v;
    for (std::int32_t j = first; j <= last; ++j)
        v.push_back(std::norm(w.S1(j)));
    return v;
}

// The first `count` maxima (degrees) of v (angles start + k step) from the dark side, which is
// that of the smaller angles unless `downwards`, each the highest within three points either
// side and above a twentieth of the highest.
std::vector<double> maxima(const std::vector<double>& v, double start, double step, std::size_t count,
                           bool downwards = false)
{
    const double top = *std::max_element(v.begin(), v.end());
    std::vector<double> found;
    const auto n = static_cast<std::int64_t>(v.size());
    for (std::int64_t q = 3; q + 3 < n && found.size() < count; ++q) {
        const std::int64_t k = downwards ? n - 1 - q : q;
        bool highest = v[k] > top / 20;
        for (std::int64_t d = -3; d <= 3 && highest; ++d)
            highest = v[k + d] <= v[k];
        if (highest)
            found.push_back(start + k * step);
    }
    return found;
}

// |S1|^2 of the Debye series' order p over the same indices.
std::vector<double> debyeIntensity(double x, std::int32_t p, std::int32_t nang, std::int32_t first, std::int32_t last)
{
    DebyeSeriesInput in =
        FullRangeDebyeInput(x, {1.333, 0}, nang, static_cast<std::int32_t>(x + 4.05 * std::cbrt(x) + 20), p);
    in.jMin = first;
    in.jMax = last;
    const DebyeSeriesResult d = SumDebyeSeries(in);
    std::vector<double> v;
    for (std::int32_t j = first; j <= last; ++j)
        v.push_back(std::norm(d.s1[static_cast<std::size_t>(j)]));
    return v;
}

} // namespace

TEST(Huygens, BowsAgainstTheDebyeSeries)
{
    // The orders p = 1, 2, 3 of a water drop against the same orders of the Debye series,
    // around the primary (p = 2) and secondary (p = 3) bows and over 10 .. 80 degrees for the
    // transmitted light: the level within a factor 2; 1000 rays as good as 20000 (within 5 %
    // of the highest value); the main maximum and the supernumeraries from the dark side (the
    // larger angles for p = 3) within the tolerance. The secondary bow's supernumeraries lie
    // beyond 111.6 degrees, the largest deviation of its rays, at x = 100 and reach it at
    // x = 300, where the sum over the rays' light does not follow the series: there the
    // main maximum alone is checked (0.9 degree off at x = 100) and the first supernumerary
    // at x = 300 (0.5 degree off).
    const struct {
        double x;
        std::int32_t p;
        double from, to, step;
        std::vector<double> tolerances;  // per maximum checked, from the dark side
    } cases[] = {{100, 1, 10, 80, 0.5, {}},
                 {300, 1, 10, 80, 0.5, {}},
                 {1000, 1, 10, 80, 0.5, {}},
                 {2000, 1, 10, 80, 0.5, {}},
                 {100, 2, 134, 161, 0.05, {0.3, 0.3, 0.3}},
                 {300, 2, 136, 153, 0.025, {0.3, 0.3, 0.3}},
                 {1000, 2, 137, 144.5, 0.01, {0.3, 0.3, 0.3}},
                 {2000, 2, 137.5, 142.5, 0.02, {0.3, 0.3, 0.3}},
                 {100, 3, 110, 140, 0.05, {1.2}},
                 {300, 3, 112, 140, 0.05, {0.3, 0.6}},
                 {1000, 3, 118, 131, 0.02, {0.3, 0.3, 0.3}},
                 {2000, 3, 122, 130, 0.02, {0.3, 0.3, 0.3}}};
    for (const auto& c : cases) {
        const auto nang = static_cast<std::int32_t>(std::lround(90 / c.step)) + 1;
        const auto first = static_cast<std::int32_t>(std::lround(c.from / c.step)) + 1;
        const auto last = static_cast<std::int32_t>(std::lround(c.to / c.step)) + 1;
        const std::vector<double> huygens = huygensIntensity(c.x, c.p, 20000, nang, first, last);
        const std::vector<double> fewer = huygensIntensity(c.x, c.p, 1000, nang, first, last);
        const std::vector<double> debye = debyeIntensity(c.x, c.p, nang, first, last);
        const std::string name = "x = " + std::to_string(c.x) + ", p = " + std::to_string(c.p);

        const std::size_t peaks = c.tolerances.size();
        if (peaks > 0) {
            const std::vector<double> peaksD = maxima(debye, c.from, c.step, peaks, c.p == 3);
            const std::vector<double> peaksH = maxima(huygens, c.from, c.step, peaks, c.p == 3);
            ASSERT_EQ(peaksD.size(), peaks) << name;
            ASSERT_EQ(peaksH.size(), peaks) << name;
            for (std::size_t k = 0; k < peaks; ++k)
                EXPECT_NEAR(peaksH[k], peaksD[k], c.tolerances[k]) << name << ", maximum " << k;
        }

        double sumH = 0, sumD = 0, top = 0, change = 0;
        for (std::size_t k = 0; k < debye.size(); ++k) {
            sumH += huygens[k];
            sumD += debye[k];
            top = std::max(top, huygens[k]);
        }
        for (std::size_t k = 0; k < debye.size(); ++k)
            change = std::max(change, std::abs(huygens[k] - fewer[k]) / top);
        EXPECT_GT(sumH / sumD, 0.5) << name;
        EXPECT_LT(sumH / sumD, 2.0) << name;
        EXPECT_LT(change, 0.05) << name << ": 1000 against 20000 rays";
    }
}

TEST(Huygens, OrdersAddInStepWithTheDebyeSeries)
{
    // The orders 0, 1 and 2 summed together against the Debye series' orders 0 .. 2 around the
    // primary bow, where the light reflected outside beats with the bow's: the beats fall
    // where the series has them only if every order has its right phase. A half turn in one
    // order swaps the beats' maxima and minima.
    const double x = 1000, step = 0.02, from = 137, to = 145;
    const auto nang = static_cast<std::int32_t>(std::lround(90 / step)) + 1;
    const auto first = static_cast<std::int32_t>(std::lround(from / step)) + 1;
    const auto last = static_cast<std::int32_t>(std::lround(to / step)) + 1;
    WindowAmplitudes w(nang, first, last);
    for (std::int32_t p = 0; p <= 2; ++p)
        addHuygensOrder(huygensWavefront(traceHuygensRays(x, 1.333, p, 1000)), x, w);
    DebyeSeriesInput in =
        FullRangeDebyeInput(x, {1.333, 0}, nang, static_cast<std::int32_t>(x + 4.05 * std::cbrt(x) + 20), -2);
    in.jMin = first;
    in.jMax = last;
    const DebyeSeriesResult d = SumDebyeSeries(in);
    double apart = 0, whole = 0;
    for (std::int32_t j = first; j <= last; ++j) {
        const double h = std::norm(w.S1(j)), s = std::norm(d.s1[static_cast<std::size_t>(j)]);
        apart += std::abs(h - s);
        whole += s;
    }
    EXPECT_LT(apart / whole, 0.1);
}
