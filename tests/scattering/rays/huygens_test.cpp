// Huygens wavefront integration: the rays of an order (the fixed amplitudes where a ray leaves
// along the axis, the divergence at each ray's own angle, no NaN for a bubble) and the window
// and stop of the sums.
#include <gtest/gtest.h>

#include <cmath>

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
    // Its wavefront point lies 1.5 radii out along its direction.
    EXPECT_DOUBLE_EQ(primary.wavefrontX[0], 1.5 * std::cos(primary.deviation[0]));
    EXPECT_EQ(primary.wavefrontY[0], 0);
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

TEST(Huygens, ForwardDirectionUsesTheDistanceToTheAxisPoint)
{
    // At 0 degrees every point and its mirror image are at |2 - X|.
    const double x = 30;
    const HuygensWavefront w = huygensWavefront(traceHuygensRays(x, 1.333, 1, 4));
    std::complex<double> expected;
    for (std::size_t k = 0; k < w.px.size(); ++k)
        expected += w.perp[k] * std::polar(k >= 1 ? 2.0 : 1.0, x * std::abs(2 - w.px[k]));
    EXPECT_NEAR(std::abs(huygensDirection(w, x, 10, 1).s1 - expected), 0, 1e-9 * std::abs(expected));
}
