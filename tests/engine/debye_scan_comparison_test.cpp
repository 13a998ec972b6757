// The Debye series' ray orders compared with the whole Mie series on the intensity against an x
// quantity. Every order of an absorbing sphere summed leaves of the Mie series nothing but
// rounding at every point (an identity of the two series); each point is the angle graph's
// comparison of its own drop at the fixed angle, a run reached alone; the last point's runs of
// the orders and of the Mie series; Stop; what the engine takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

#include "angle_request.h"
#include "debye_request.h"
#include "engine/engine.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::DebyeComparison;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

// A scan over the size parameter at a fixed angle (1 um light, so x is 2 pi times the radius),
// the orders first .. last compared with the Mie series.
RunRequest comparedScan(std::complex<double> m, double min, double max, double step, double angle, int first,
                        int last)
{
    RunRequest r = debyeOf(scanRequest(Graph::IntensitySizeParameter, m, min, max, step), first, last);
    r.scan.angle = angle;
    r.debye.comparison = DebyeComparison::Mie;
    return r;
}

TEST(DebyeScanComparison, EveryOrderSummedLeavesOfTheMieSeriesOnlyRounding)
{
    const RunRequest r = comparedScan({1.33, 0.05}, 20, 24, 0.25, 140, 0, 120);
    RunRequest mieRequest = r;
    mieRequest.method = kinds::Method::Mie;
    mieRequest.debye = {};
    const RunResult mie = completedRun(mieRequest);
    const RunResult rest = completedRun(r);
    ASSERT_EQ(rest.scan.last, mie.scan.last);
    double largest = 0;
    for (std::int32_t i = mie.scan.first; i <= mie.scan.last; ++i)
        largest = std::max({largest, mie.scan.perp[static_cast<std::size_t>(i)],
                            mie.scan.para[static_cast<std::size_t>(i)]});
    ASSERT_GT(largest, 1e-6);
    for (std::int32_t i = rest.scan.first; i <= rest.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_LT(rest.scan.perp[k], 1e-14 * largest) << "point " << i;
        EXPECT_LT(rest.scan.para[k], 1e-14 * largest) << "point " << i;
    }
}

// Each point is the angle graph's comparison of its drop at the fixed angle: the grid of 0.5
// degrees holds 137.5 and 142 degrees.
TEST(DebyeScanComparison, EachPointIsTheAngleGraphsComparisonOfItsDrop)
{
    struct Case {
        const char* what;
        std::complex<double> m;
        double angle;
        int first, last;
    };
    const Case cases[] = {
        {"the primary bow, p = 2", {1.333, 0}, 137.5, 2, 2},
        {"orders 0 to 3, absorbing", {1.5, 0.01}, 142, 0, 3},
    };
    for (const Case& c : cases) {
        const RunResult scan = completedRun(comparedScan(c.m, 10, 12, 0.5, c.angle, c.first, c.last));
        for (std::int32_t i = scan.scan.first; i <= scan.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double x = scan.scan.x[k];
            RunRequest angle = debyeOf(angleRequestOf(x, c.m, {0, 180, 0.5}), c.first, c.last);
            angle.debye.comparison = DebyeComparison::Mie;
            const RunResult graph = completedRun(angle);
            const auto j = static_cast<std::size_t>(std::lround(c.angle / 0.5)) + 1;
            ASSERT_LT(j, graph.angles.s1.size()) << c.what;
            // Against the size parameter the amplitudes are per unit of the sphere's cross-section
            // (um^2, at 1 um).
            const double radius = x / (2 * std::numbers::pi), section = std::numbers::pi * radius * radius;
            const double perp = std::norm(graph.angles.s1[j]) / (section * section);
            const double para = std::norm(graph.angles.s2[j]) / (section * section);
            EXPECT_NEAR(scan.scan.perp[k], perp, 1e-9 * perp) << c.what << ", x " << x;
            EXPECT_NEAR(scan.scan.para[k], para, 1e-9 * para) << c.what << ", x " << x;
        }
    }
}

// The last point keeps the orders' run and the Mie series' run, whose difference is the result's
// amplitudes; the efficiencies are the Mie series'.
TEST(DebyeScanComparison, TheLastPointKeepsBothRuns)
{
    const RunRequest r = comparedScan({1.333, 0}, 10, 11, 0.5, 138, 2, 2);
    const RunResult out = completedRun(r);
    ASSERT_TRUE(out.debyeOrders);
    ASSERT_TRUE(out.debyeReference);
    EXPECT_EQ(out.debyeReference->request.method, kinds::Method::Mie);
    const std::int32_t j = out.angles.firstComputed;
    ASSERT_LE(j, out.angles.lastComputed);
    const auto k = static_cast<std::size_t>(j);
    EXPECT_EQ(out.angles.s1[k], out.debyeReference->angles.s1[k] - out.debyeOrders->angles.s1[k]);
    EXPECT_EQ(out.angles.s2[k], out.debyeReference->angles.s2[k] - out.debyeOrders->angles.s2[k]);
    EXPECT_EQ(out.efficiencies.qsca, out.debyeReference->efficiencies.qsca);
    EXPECT_EQ(out.efficiencies.qext, out.debyeReference->efficiencies.qext);
    // The Mie series' efficiencies of a clear sphere: extinction is scattering.
    EXPECT_NEAR(out.efficiencies.qext, out.efficiencies.qsca, 1e-10);
}

TEST(DebyeScanComparison, StopKeepsTheCompletePoints)
{
    expectStopKeepsTheCompletePoints(comparedScan({1.333, 0}, 10, 40, 0.05, 138, 2, 2));
}

// The engine takes the comparison with the Mie series on the intensity against an x quantity,
// and leaves the other graphs against x and the comparison with geometrical optics on a scan.
TEST(DebyeScanComparison, TheEngineTakesTheIntensityScans)
{
    struct Case {
        Graph graph;
        DebyeComparison comparison;
        bool covered;
    };
    const Case cases[] = {
        {Graph::IntensitySizeParameter, DebyeComparison::Mie, true},
        {Graph::IntensityRadius, DebyeComparison::Mie, true},
        {Graph::IntensityWavelength, DebyeComparison::Mie, true},
        {Graph::IntensityRefractiveIndex, DebyeComparison::Mie, true},
        {Graph::IntensitySizeParameter, DebyeComparison::GeometricOptics, false},
        {Graph::QSize, DebyeComparison::Mie, false},
    };
    for (const Case& c : cases) {
        RunRequest r = comparedScan({1.333, 0}, 10, 11, 0.5, 138, 2, 2);
        r.graph = c.graph;
        r.debye.comparison = c.comparison;
        EXPECT_EQ(engine::covers(r), c.covered) << static_cast<int>(c.graph) << " " << static_cast<int>(c.comparison);
    }
}

} // namespace
