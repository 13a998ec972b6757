// The convergence graph of the Debye series' orders less their rays of geometrical optics. Its
// curves are the last order's terms, 4 |a_n^(p)|^2 and 4 |b_n^(p)|^2 per partial wave, which hold no
// angle: the rays, summed over angles, take nothing from them. Against an mpmath reference of those
// coefficients (tests/fixtures/convergence, tools/debye_terms_reference.py), the same bits as the
// orders' own convergence graph, on any thread count; Stop keeps no curve. The requests come from a
// settings value built with no window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stop_after.h"
#include "term_columns.h"

namespace debye_convergence_less_rays {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;


// The reference's drop: x = 2 pi 1 um / (pi / 10 um) = 20, m = 1.333 in a vacuum, the order 2,
// its graph at 140 degrees.
RunRequest convergenceOf(bool lessRays)
{
    settings::Settings s;
    settings::WindowValues& w = s.window;
    w.graph = "Convergence";
    w.method = "Debye";
    w.rays = "2";
    w.surfaceWaveSubtraction = lessRays;
    w.sphereIndex = settings::SphereIndex::Fixed;
    w.refractReal = "1.333";
    w.refractImag = "0";
    w.refractMedium = "1";
    w.radius = "1";
    w.lambda = "0.3141592653589793";
    w.xmin = "1";
    w.xmax = "100";
    w.step = "1";
    w.angle = "140";
    const engine::RequestOf made = engine::requestOf(s, {});
    EXPECT_TRUE(made.request) << made.reason;
    return made.request ? *made.request : RunRequest{};
}

TEST(DebyeConvergenceLessRays, TheTermsAreTheOrdersCoefficientsAndTheOrdersOwnGraphs)
{
    const RunRequest less = convergenceOf(true);
    ASSERT_TRUE(less.debye.subtractGeometricOptics);
    ASSERT_TRUE(engine::covers(less));
    const RunResult out = engine::run(less);
    ASSERT_TRUE(out.complete()) << out.reason;
    std::string head;  // x, m and p: those of the request
    const TermColumns ref = readTermColumns("debye_terms_x20_m1.333_p2.txt", head);
    EXPECT_EQ(head, "20 1.333 0 2");
    ASSERT_EQ(ref.perp.size(), 41u);
    ASSERT_GE(out.convergence.perp.size(), ref.perp.size());
    ASSERT_EQ(out.curves.size(), 3u);
    for (std::size_t n = 1; n < ref.perp.size(); ++n) {
        EXPECT_NEAR(out.convergence.perp[n], ref.perp[n], 1e-9 * ref.perp[n]) << "n=" << n;
        EXPECT_NEAR(out.convergence.para[n], ref.para[n], 1e-9 * ref.para[n]) << "n=" << n;
        EXPECT_EQ(out.curves[0].y[n - 1], out.convergence.perp[n]) << "n=" << n;
        EXPECT_EQ(out.curves[1].y[n - 1], out.convergence.para[n]) << "n=" << n;
    }
    // The orders' own graph, the subtraction left off, is the same bits.
    const RunResult orders = engine::run(convergenceOf(false));
    ASSERT_TRUE(orders.complete()) << orders.reason;
    EXPECT_EQ(out.convergence.perp, orders.convergence.perp);
    EXPECT_EQ(out.convergence.para, orders.convergence.para);
    EXPECT_EQ(out.curves, orders.curves);
    EXPECT_EQ(out.scan.perp, orders.scan.perp);
    // The window's Debye steps take the orders' own run, and take the rays away as they always have.
    ASSERT_TRUE(out.debyeOrders);
    EXPECT_EQ(out.debyeOrders->convergence.perp, orders.convergence.perp);
}

TEST(DebyeConvergenceLessRays, SameBitsOnAnyThreadCountAndStopKeepsNoCurve)
{
    RunRequest r = convergenceOf(true);
    r.threads = 1;
    const RunResult one = engine::run(r);
    r.threads = 4;
    const RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    EXPECT_EQ(one.convergence.perp, four.convergence.perp);
    EXPECT_EQ(one.curves, four.curves);
    // (Stop pressed before the series begins: a partial series is no result.)
    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.curves.empty() || stopped.curves.front().x.empty());
}

} // namespace debye_convergence_less_rays
