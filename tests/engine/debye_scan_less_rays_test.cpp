// The Debye series' ray orders less their rays of geometrical optics on the graphs against an x
// quantity of one drop in a plane wave ("Surface wave subtraction"). Each point is the angle graph's
// subtraction of its own drop read at the fixed angle (a run of the angle road, reached alone); the
// orders' own scan less Young's modified ray sums of the same orders (two runs reached alone) is
// the subtraction, within the two ray kernels' rounding; the last point keeps the orders' own run;
// the power sums the difference over its window; the same bits on any thread count; Stop; what
// the engine takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <string>

#include "angle_request.h"
#include "debye_request.h"
#include "engine/engine.h"
#include "scan_request.h"

namespace debye_scan_less_rays {

using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

// The orders first .. last of drops of index m less their rays, over the size parameter at the
// fixed angle (1 um light: x is 2 pi times the radius).
RunRequest lessRaysScan(Graph graph, std::complex<double> m, double min, double max, double step, double angle,
                        int first, int last)
{
    RunRequest r = debyeOf(scanRequest(graph, m, min, max, step), first, last);
    r.scan.angle = angle;
    r.debye.subtractGeometricOptics = true;
    return r;
}

RunRequest ordersAloneOf(const RunRequest& lessRays)
{
    RunRequest r = lessRays;
    r.debye.subtractGeometricOptics = false;
    return r;
}

// Young's modified ray sums of the orders the subtraction takes away.
RunRequest raysAloneOf(const RunRequest& lessRays)
{
    RunRequest r = lessRays;
    r.method = kinds::Method::YoungMod;
    r.rays.orders = lessRays.debye.orders;
    r.rays.highestOrder = lessRays.debye.highestOrder;
    r.debye = {};
    return r;
}

// Each point is the angle graph's subtraction of its drop at the fixed angle: the grid of 0.5
// degrees holds 142.5, 142 and 60 degrees.
TEST(DebyeScanLessRays, EachPointIsTheAngleGraphsSubtractionOfItsDrop)
{
    struct Case {
        const char* what;
        std::complex<double> m;
        double angle;
        int first, last;
        bool diffraction = false;
    };
    const Case cases[] = {
        {"the primary bow, p = 2", {1.333, 0}, 142.5, 2, 2},
        {"orders 0 to 3, absorbing", {1.5, 0.01}, 60, 0, 3},
        {"orders 1 and 2 with the diffraction term", {1.333, 0}, 142, 1, 2, true},
    };
    for (const Case& c : cases) {
        RunRequest r = lessRaysScan(Graph::IntensitySizeParameter, c.m, 40, 44, 1, c.angle, c.first, c.last);
        r.rays.diffraction = c.diffraction;
        const RunResult scan = completedRun(r);
        ASSERT_EQ(scan.scan.last - scan.scan.first, 4) << c.what;
        for (std::int32_t i = scan.scan.first; i <= scan.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double x = scan.scan.x[k];
            RunRequest angle = debyeOf(angleRequestOf(x, c.m, {0, 180, 0.5}), c.first, c.last);
            angle.debye.subtractGeometricOptics = true;
            angle.rays.diffraction = c.diffraction;
            const RunResult graph = completedRun(angle);
            const auto j = static_cast<std::size_t>(std::lround(c.angle / 0.5)) + 1;
            ASSERT_LT(j, graph.angles.s1.size()) << c.what;
            ASSERT_NEAR(graph.angles.step * (static_cast<double>(j) - 1), c.angle, 1e-12) << c.what;
            // Against the size parameter the amplitudes are per unit of the sphere's cross-section
            // (um^2, at 1 um).
            const double radius = x / (2 * std::numbers::pi), section = std::numbers::pi * radius * radius;
            const double perp = std::norm(graph.angles.s1[j]) / (section * section);
            const double para = std::norm(graph.angles.s2[j]) / (section * section);
            ASSERT_GT(perp + para, 0) << c.what;
            EXPECT_NEAR(scan.scan.perp[k], perp, 1e-9 * perp) << c.what << ", x " << x;
            EXPECT_NEAR(scan.scan.para[k], para, 1e-9 * para) << c.what << ", x " << x;
            // What is left is not the orders' own.
            const RunRequest alone = ordersAloneOf(angle);
            const RunResult orders = completedRun(alone);
            EXPECT_GT(std::abs(orders.angles.s1[j] - graph.angles.s1[j]), 1e-3 * std::abs(orders.angles.s1[j]))
                << c.what << ", x " << x;
        }
    }
}

// The orders' own scan less Young's modified ray sums of the same orders (each run reached alone)
// is the subtraction at every point, against size, radius and wavelength; under the central beam's
// tick each ray comes with its complex conjugate in both.
TEST(DebyeScanLessRays, TheOrdersScanLessTheRaysScanIsTheSubtraction)
{
    // (The two ray kernels agree to rounding on the bows' orders; with the reflection and the
    // transmission they part at about 1e-5 of the orders, as on the angle graphs.)
    struct Case {
        const char* what;
        RunRequest request;
        double within = 1e-12;
    };
    RunRequest radius = lessRaysScan(Graph::IntensityRadius, {1.333, 0}, 10, 12, 0.25, 140, 2, 2);
    // (Against wavelength the request holds the indices at each point's wavelength.)
    RunRequest wavelength = lessRaysScan(Graph::IntensityWavelength, {1.333, 0}, 500, 700, 50, 145, 1, 3);
    wavelength.sphere.radius = 20;
    wavelength.light.wavelengths = {0.5, 0.55, 0.6, 0.65, 0.7};
    wavelength.sphere.index = {{1.338, 0}, {1.335, 0}, {1.333, 0}, {1.332, 0}, {1.331, 0}};
    wavelength.sphere.medium.assign(5, 1);
    RunRequest central = lessRaysScan(Graph::IntensitySizeParameter, {1.333, 0}, 60, 64, 0.5, 138, 2, 3);
    central.rays.conjugate = true;
    const Case cases[] = {
        {"p = 2 v. radius", radius},
        {"p = 1 .. 3 v. wavelength", wavelength},
        {"p = 0 .. 2 v. size, a little absorbing",
         lessRaysScan(Graph::IntensitySizeParameter, {1.5, 1e-6}, 30, 32, 0.25, 60, 0, 2), 1e-5},
        {"p = 2, 3, conjugate rays", central},
    };
    for (const Case& c : cases) {
        const RunResult d = completedRun(c.request);
        const RunResult orders = completedRun(ordersAloneOf(c.request));
        const RunResult rays = completedRun(raysAloneOf(c.request));
        ASSERT_EQ(d.scan.last, orders.scan.last) << c.what;
        ASSERT_EQ(d.scan.last, rays.scan.last) << c.what;
        ASSERT_GT(d.scan.last, d.scan.first) << c.what;
        for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ASSERT_NE(rays.scan.s1[k], std::complex<double>()) << c.what << " point " << i;
            const double size = std::max({std::abs(rays.scan.s1[k]), std::abs(orders.scan.s1[k]),
                                          std::abs(rays.scan.s2[k]), std::abs(orders.scan.s2[k])});
            EXPECT_LE(std::abs(d.scan.s1[k] - (orders.scan.s1[k] - rays.scan.s1[k])), c.within * size)
                << c.what << " point " << i;
            EXPECT_LE(std::abs(d.scan.s2[k] - (orders.scan.s2[k] - rays.scan.s2[k])), c.within * size)
                << c.what << " point " << i;
        }
        // The last point keeps the orders' own run besides the difference, and their efficiencies.
        ASSERT_TRUE(d.debyeOrders) << c.what;
        const auto j = static_cast<std::size_t>(d.angles.firstComputed);
        EXPECT_EQ(d.debyeOrders->angles.s1[j], orders.angles.s1[j]) << c.what;
        EXPECT_EQ(d.debyeOrders->angles.s2[j], orders.angles.s2[j]) << c.what;
        EXPECT_NE(d.angles.s1[j], orders.angles.s1[j]) << c.what;
        EXPECT_EQ(d.efficiencies, orders.efficiencies) << c.what;
        EXPECT_FALSE(orders.debyeOrders) << c.what;
    }
}

// The power sums the difference over its window: each point's power is not the orders'; the last
// point's amplitudes over the window are the angle graph's subtraction of its drop on the same grid,
// and its orders' own run the orders' scan's.
TEST(DebyeScanLessRays, ThePowerSumsTheDifferenceOverItsWindow)
{
    RunRequest r = lessRaysScan(Graph::PowerRadius, {1.333, 0}, 3.6, 3.9, 0.05, 0, 2, 2);
    r.scan.power = {120, 160, 0.25};
    const RunResult d = completedRun(r);
    const RunResult orders = completedRun(ordersAloneOf(r));
    for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ASSERT_GT(d.scan.plotUnpol[k], 0) << i;
        EXPECT_NE(d.scan.plotUnpol[k], orders.scan.plotUnpol[k]) << i;
    }
    RunRequest angle = r;
    angle.graph = Graph::IntensityAngle;
    angle.scan = {};
    angle.angles = {120, 160, 0.25};
    angle.sphere.radius = d.scan.x[static_cast<std::size_t>(d.scan.last)];
    const RunResult graph = completedRun(angle);
    ASSERT_EQ(graph.angles.angleCount, d.angles.angleCount);
    ASSERT_TRUE(d.debyeOrders);
    ASSERT_LT(d.scan.angleFirst + 100, d.scan.angleLast);
    for (std::int32_t j = d.scan.angleFirst; j <= d.scan.angleLast; ++j) {
        const auto k = static_cast<std::size_t>(j);
        ASSERT_EQ(d.debyeOrders->angles.s1[k], orders.angles.s1[k]) << j;
        const double size = std::max(std::abs(graph.angles.s1[k]), std::abs(graph.angles.s2[k]));
        ASSERT_GT(size, 0) << j;
        EXPECT_LE(std::abs(d.angles.s1[k] - graph.angles.s1[k]), 1e-9 * size) << j;
        EXPECT_LE(std::abs(d.angles.s2[k] - graph.angles.s2[k]), 1e-9 * size) << j;
    }
}

TEST(DebyeScanLessRays, TheSameBitsOnAnyThreadCountAndStop)
{
    RunRequest r = lessRaysScan(Graph::IntensityRadius, {1.333, 0}, 10, 14, 0.05, 140, 1, 3);
    r.threads = 1;
    const RunResult one = completedRun(r);
    r.threads = 8;
    const RunResult eight = completedRun(r);
    EXPECT_EQ(one.scan.s1, eight.scan.s1);
    EXPECT_EQ(one.scan.s2, eight.scan.s2);
    EXPECT_EQ(one.scan.unpol, eight.scan.unpol);
    expectStopKeepsTheCompletePoints(r);
}

// The engine takes the subtraction on the intensity, the power and the efficiencies against an x
// quantity (the efficiencies read no amplitude: the orders' own), and the convergence graph, which
// follows one series' terms, which have no rays (debye_convergence_less_rays_test.cpp).
TEST(DebyeScanLessRays, TheEngineTakesTheScansAndTheConvergenceGraph)
{
    const std::pair<Graph, bool> cases[] = {
        {Graph::IntensitySizeParameter, true}, {Graph::IntensityRadius, true}, {Graph::IntensityWavelength, true},
        {Graph::PowerRadius, true},            {Graph::QSize, true},           {Graph::AlbedoRadius, true},
        {Graph::Convergence, true},
    };
    for (const auto& [graph, covered] : cases) {
        RunRequest r = lessRaysScan(graph, {1.333, 0}, 10, 11, 0.5, 138, 2, 2);
        EXPECT_EQ(engine::covers(r), covered) << static_cast<int>(graph);
    }
    // The graphs of efficiencies are the orders' own.
    RunRequest q = lessRaysScan(Graph::QSize, {1.333, 0.001}, 10, 11, 0.5, 138, 2, 2);
    const RunResult less = completedRun(q);
    const RunResult orders = completedRun(ordersAloneOf(q));
    EXPECT_EQ(less.scan.perp, orders.scan.perp);
    EXPECT_EQ(less.scan.para, orders.scan.para);
    EXPECT_EQ(less.efficiencies, orders.efficiencies);
}

} // namespace debye_scan_less_rays
