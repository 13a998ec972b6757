// Huygens wavefront integration: the rays of an order (the fixed amplitudes where a ray leaves
// along the axis, the divergence at each ray's own angle, no NaN for a bubble), the window and
// stop of the sums, and the sums against the Debye series of the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    // At 0 degrees every ring of the wavefront is seen edge-on (J0(0) = 1) and each source
    // has the far-field phase x (2 + X), the limit of the directions beside it.
    const double x = 30;
    const HuygensWavefront w = huygensWavefront(traceHuygensRays(x, 1.333, 1, 4));
    std::complex<double> expected;
    for (std::size_t k = 0; k < w.px.size(); ++k)
        expected += w.perp[k] * std::polar(1.0, x * (2 + w.px[k]));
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

// The first `count` maxima (degrees) from the dark side (step > 0: the angle grows), each the
// highest within three points either side and above a twentieth of the highest.
std::vector<double> maxima(const std::vector<double>& v, double start, double step, std::size_t count)
{
    const double top = *std::max_element(v.begin(), v.end());
    std::vector<double> found;
    const auto n = static_cast<std::int64_t>(v.size());
    for (std::int64_t k = 3; k + 3 < n && found.size() < count; ++k) {
        bool highest = v[k] > top / 20;
        for (std::int64_t q = -3; q <= 3 && highest; ++q)
            highest = v[k + q] <= v[k];
        if (highest)
            found.push_back(start + k * step);
    }
    return found;
}

} // namespace

TEST(Huygens, PrimaryRainbowAgainstTheDebyeSeries)
{
    // The order p = 2 of a water drop against the same order of the Debye series: the main
    // maximum and the first two supernumeraries within 0.3 degree (at x = 100 the second
    // supernumerary lies 0.4 degree off), the level over the bow within a factor 2,
    // and the sum converged in the number of rays (the rays must resolve the wavefront's
    // phase: 10000 and 20000 rays agree from x = 1000 on, 1000 and 20000 below).
    const struct {
        double x, from, to, step, tolerance;
        std::int32_t rays, fewer;
    } cases[] = {{100, 134, 161, 0.05, 0.45, 20000, 1000},
                 {300, 136, 153, 0.025, 0.3, 20000, 1000},
                 {1000, 137, 144.5, 0.01, 0.3, 20000, 10000},
                 {2000, 137.5, 142.5, 0.01, 0.3, 20000, 10000}};
    for (const auto& c : cases) {
        const double step = c.step;
        const auto nang = static_cast<std::int32_t>(std::lround(90 / step)) + 1;
        const auto first = static_cast<std::int32_t>(std::lround(c.from / step)) + 1;
        const auto last = static_cast<std::int32_t>(std::lround(c.to / step)) + 1;
        const std::vector<double> huygens = huygensIntensity(c.x, 2, c.rays, nang, first, last);
        const std::vector<double> fewer = huygensIntensity(c.x, 2, c.fewer, nang, first, last);

        DebyeSeriesInput in = FullRangeDebyeInput(c.x, {1.333, 0}, nang,
                                                  static_cast<std::int32_t>(c.x + 4.05 * std::cbrt(c.x) + 20), 2);
        in.jMin = first;
        in.jMax = last;
        const DebyeSeriesResult d = SumDebyeSeries(in);
        std::vector<double> debye;
        for (std::int32_t j = first; j <= last; ++j)
            debye.push_back(std::norm(d.s1[static_cast<std::size_t>(j)]));

        const std::vector<double> peaksD = maxima(debye, c.from, step, 3);
        const std::vector<double> peaksH = maxima(huygens, c.from, step, 3);
        ASSERT_EQ(peaksD.size(), 3u) << c.x;
        ASSERT_EQ(peaksH.size(), 3u) << c.x;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(peaksH[k], peaksD[k], c.tolerance) << "x = " << c.x << ", maximum " << k;

        double sumH = 0, sumD = 0, top = 0, change = 0;
        for (std::size_t k = 0; k < debye.size(); ++k) {
            sumH += huygens[k];
            sumD += debye[k];
            top = std::max(top, huygens[k]);
        }
        for (std::size_t k = 0; k < debye.size(); ++k)
            change = std::max(change, std::abs(huygens[k] - fewer[k]) / top);
        EXPECT_GT(sumH / sumD, 0.5) << c.x;
        EXPECT_LT(sumH / sumD, 2.0) << c.x;
        EXPECT_LT(change, 0.05) << "x = " << c.x << ": " << c.fewer << " against " << c.rays << " rays";
    }
}

TEST(Huygens, TransmittedLightAgainstTheDebyeSeries)
{
    // p = 1 has no rainbow: its level over 10 .. 80 degrees within a factor 2 of the Debye
    // term, and 1000 rays as good as 20000.
    const double x = 100;
    const std::int32_t nang = 181, first = 21, last = 161;  // 0.5 degree steps
    const std::vector<double> huygens = huygensIntensity(x, 1, 20000, nang, first, last);
    const std::vector<double> fewer = huygensIntensity(x, 1, 1000, nang, first, last);
    DebyeSeriesInput in = FullRangeDebyeInput(x, {1.333, 0}, nang, 140, 1);
    in.jMin = first;
    in.jMax = last;
    const DebyeSeriesResult d = SumDebyeSeries(in);
    double sumH = 0, sumD = 0, top = 0, change = 0;
    for (std::int32_t j = first; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j - first);
        sumH += huygens[k];
        sumD += std::norm(d.s1[static_cast<std::size_t>(j)]);
        top = std::max(top, huygens[k]);
    }
    for (std::size_t k = 0; k < huygens.size(); ++k)
        change = std::max(change, std::abs(huygens[k] - fewer[k]) / top);
    EXPECT_GT(sumH / sumD, 0.5);
    EXPECT_LT(sumH / sumD, 2.0);
    EXPECT_LT(change, 0.05);
}
