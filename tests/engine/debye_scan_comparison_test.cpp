// The Debye series' ray orders compared with the whole Mie series or with geometrical optics on
// the intensity and the scattered power against an x quantity. Every order of an absorbing sphere
// summed leaves of the Mie series nothing but rounding at every point (an identity of the two
// series); each point is the angle graph's comparison of its own drop at the fixed angle, and the
// reference's scan less the orders' scan, runs reached alone; the last point's runs of the orders
// and of the reference; Stop; the graphs of efficiencies refuse; what the engine takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

#include "angle_request.h"
#include "debye_request.h"
#include "engine/debye_comparison.h"
#include "engine/engine.h"
#include "engine/request_of.h"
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

// The same compared with geometrical optics: Young's modified ray sums of the same orders.
RunRequest goComparedScan(std::complex<double> m, double min, double max, double step, double angle, int first,
                          int last)
{
    return comparedWithRaysOf(comparedScan(m, min, max, step, angle, first, last));
}

// The scan of the reference alone: the Mie series, or Young's modified ray sums of the orders.
RunRequest referenceScanOf(const RunRequest& compared)
{
    RunRequest r = compared;
    r.method = compared.debye.comparison == DebyeComparison::Mie ? kinds::Method::Mie : kinds::Method::YoungMod;
    r.debye = {};
    return r;
}

// The scan of the orders alone.
RunRequest ordersScanOf(const RunRequest& compared)
{
    RunRequest r = compared;
    r.debye.comparison = DebyeComparison::None;
    r.rays = {};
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

// Each point is the angle graph's comparison of its drop at the fixed angle, with the Mie series
// or with geometrical optics: the grid of 0.5 degrees holds 137.5, 142 and 60 degrees.
TEST(DebyeScanComparison, EachPointIsTheAngleGraphsComparisonOfItsDrop)
{
    struct Case {
        const char* what;
        std::complex<double> m;
        double angle;
        int first, last;
        DebyeComparison comparison = DebyeComparison::Mie;
    };
    const Case cases[] = {
        {"the primary bow, p = 2", {1.333, 0}, 137.5, 2, 2},
        {"orders 0 to 3, absorbing", {1.5, 0.01}, 142, 0, 3},
        {"GO, the primary bow, p = 2", {1.333, 0}, 137.5, 2, 2, DebyeComparison::GeometricOptics},
        {"GO, orders 0 to 3, absorbing", {1.5, 0.01}, 60, 0, 3, DebyeComparison::GeometricOptics},
    };
    for (const Case& c : cases) {
        const bool go = c.comparison == DebyeComparison::GeometricOptics;
        const RunResult scan = completedRun(go ? goComparedScan(c.m, 10, 12, 0.5, c.angle, c.first, c.last)
                                               : comparedScan(c.m, 10, 12, 0.5, c.angle, c.first, c.last));
        for (std::int32_t i = scan.scan.first; i <= scan.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double x = scan.scan.x[k];
            RunRequest angle = debyeOf(angleRequestOf(x, c.m, {0, 180, 0.5}), c.first, c.last);
            angle.debye.comparison = DebyeComparison::Mie;
            if (go)
                angle = comparedWithRaysOf(angle);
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

// The engine takes both comparisons on the intensity and the power against an x quantity, and
// the graphs of efficiencies, g and albedo (which it refuses); the convergence graph stays the
// window's.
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
        {Graph::IntensitySizeParameter, DebyeComparison::GeometricOptics, true},
        {Graph::IntensityWavelength, DebyeComparison::GeometricOptics, true},
        {Graph::PowerRadius, DebyeComparison::Mie, true},
        {Graph::PowerWavelength, DebyeComparison::GeometricOptics, true},
        {Graph::QSize, DebyeComparison::Mie, true},
        {Graph::AlbedoRadius, DebyeComparison::GeometricOptics, true},
        {Graph::Convergence, DebyeComparison::Mie, true},  // (refused, as the efficiencies are)
    };
    for (const Case& c : cases) {
        RunRequest r = comparedScan({1.333, 0}, 10, 11, 0.5, 138, 2, 2);
        r.graph = c.graph;
        r.debye.comparison = c.comparison;
        EXPECT_EQ(engine::covers(r), c.covered) << static_cast<int>(c.graph) << " " << static_cast<int>(c.comparison);
    }
}

// Each point is the reference's own scan less the orders' own scan, the three runs reached alone:
// the Mie series, Young's modified ray sums of the orders (under the central beam each ray its
// complex conjugate, as the angle graphs have it), on the intensity and on the scattered power.
TEST(DebyeScanComparison, EachPointIsTheReferencesScanLessTheOrdersScan)
{
    struct Case {
        const char* what;
        RunRequest request;
    };
    RunRequest central = goComparedScan({1.333, 0}, 10, 12, 0.25, 138, 1, 3);
    central.rays.conjugate = true;
    RunRequest power = goComparedScan({1.333, 0}, 1.6, 1.9, 0.05, 0, 2, 2);
    power.graph = Graph::PowerRadius;
    power.scan.power = {120, 160, 0.25};
    RunRequest miePower = power;
    miePower.debye.comparison = DebyeComparison::Mie;
    const Case cases[] = {
        {"Mie, p = 2", comparedScan({1.333, 0}, 10, 12, 0.25, 138, 2, 2)},
        {"GO, p = 2", goComparedScan({1.333, 0}, 10, 12, 0.25, 138, 2, 2)},
        {"GO, p = 0 .. 3, absorbing", goComparedScan({1.5, 0.01}, 20, 22, 0.25, 60, 0, 3)},
        {"GO under the central beam, p = 1 .. 3", central},
        {"GO, power, p = 2", power},
        {"Mie, power, p = 2", miePower},
    };
    for (const Case& c : cases) {
        const RunResult d = completedRun(c.request);
        const RunResult orders = completedRun(ordersScanOf(c.request));
        const bool onPower = c.request.graph == Graph::PowerRadius;
        if (onPower) {
            // The power sums the difference over the window: it is neither run's power.
            bool differs = false;
            for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
                const auto k = static_cast<std::size_t>(i);
                ASSERT_GT(d.scan.plotUnpol[k], 0) << c.what;
                differs = differs || d.scan.plotUnpol[k] != orders.scan.plotUnpol[k];
            }
            EXPECT_TRUE(differs) << c.what;
            // The last point's difference over the power's window.
            ASSERT_TRUE(d.debyeOrders && d.debyeReference) << c.what;
            ASSERT_LT(d.scan.angleFirst, d.scan.angleLast) << c.what;
            for (std::int32_t j = d.scan.angleFirst; j <= d.scan.angleLast; ++j) {
                const auto k = static_cast<std::size_t>(j);
                ASSERT_EQ(d.angles.s1[k], d.debyeReference->angles.s1[k] - d.debyeOrders->angles.s1[k]) << c.what;
                ASSERT_EQ(d.angles.s2[k], d.debyeReference->angles.s2[k] - d.debyeOrders->angles.s2[k]) << c.what;
                ASSERT_EQ(d.debyeOrders->angles.s1[k], orders.angles.s1[k]) << c.what << " j=" << j;
            }
            continue;
        }
        const RunResult reference = completedRun(referenceScanOf(c.request));
        ASSERT_EQ(d.scan.last, reference.scan.last) << c.what;
        for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ASSERT_NE(reference.scan.s1[k], std::complex<double>()) << c.what << " point " << i;
            ASSERT_NE(d.scan.s1[k], reference.scan.s1[k]) << c.what << " point " << i;
            // (Against the size parameter each amplitude is per unit of cross-section: the
            // difference divided, or each run divided, differ by rounding.)
            const double size = std::max({std::abs(reference.scan.s1[k]), std::abs(orders.scan.s1[k]),
                                          std::abs(reference.scan.s2[k]), std::abs(orders.scan.s2[k])});
            ASSERT_LE(std::abs(d.scan.s1[k] - (reference.scan.s1[k] - orders.scan.s1[k])), 1e-14 * size)
                << c.what << " point " << i;
            ASSERT_LE(std::abs(d.scan.s2[k] - (reference.scan.s2[k] - orders.scan.s2[k])), 1e-14 * size)
                << c.what << " point " << i;
        }
        // The last point keeps both runs; the efficiencies are the reference's.
        ASSERT_TRUE(d.debyeOrders && d.debyeReference) << c.what;
        EXPECT_EQ(d.debyeReference->request.method, referenceScanOf(c.request).method) << c.what;
        EXPECT_EQ(d.efficiencies, reference.efficiencies) << c.what;
        const auto j = static_cast<std::size_t>(d.angles.firstComputed);
        EXPECT_EQ(d.angles.s1[j], d.debyeReference->angles.s1[j] - d.debyeOrders->angles.s1[j]) << c.what;
    }
}

// Every order of an absorbing drop summed leaves of the Mie series' scattered power only rounding.
TEST(DebyeScanComparison, EveryOrderSummedLeavesOfTheMiePowerOnlyRounding)
{
    RunRequest r = comparedScan({1.33, 0.05}, 3.2, 3.5, 0.1, 0, 0, 120);
    r.graph = Graph::PowerRadius;
    r.scan.power = {0, 180, 0.5};
    const RunResult mie = completedRun(referenceScanOf(r));
    const RunResult rest = completedRun(r);
    for (std::int32_t i = rest.scan.first; i <= rest.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ASSERT_GT(mie.scan.plotUnpol[k], 0);
        EXPECT_LT(rest.scan.plotUnpol[k], 1e-14 * mie.scan.plotUnpol[k]) << "point " << i;
    }
}

TEST(DebyeScanComparison, StopKeepsTheCompletePointsOfGeometricalOptics)
{
    expectStopKeepsTheCompletePoints(goComparedScan({1.333, 0}, 10, 40, 0.05, 138, 2, 2));
}

// The graphs of efficiencies, g and albedo have no amplitude to subtract: the comparison refuses
// them in clear words, naming the ticked comparison.
TEST(DebyeScanComparison, TheGraphsOfEfficienciesRefuseTheComparison)
{
    struct Case {
        Graph graph;
        DebyeComparison comparison;
        const char* setting;
    };
    const Case cases[] = {
        {Graph::QSize, DebyeComparison::Mie, "mieDebye"},
        {Graph::CRadius, DebyeComparison::GeometricOptics, "goDebye"},
        {Graph::QbackSize, DebyeComparison::Mie, "mieDebye"},
        {Graph::QradarSize, DebyeComparison::GeometricOptics, "goDebye"},
        {Graph::AsymmetrySize, DebyeComparison::Mie, "mieDebye"},
        {Graph::AlbedoRadius, DebyeComparison::GeometricOptics, "goDebye"},
    };
    for (const Case& c : cases) {
        RunRequest r = c.comparison == DebyeComparison::Mie ? comparedScan({1.333, 0}, 10, 11, 0.5, 0, 2, 2)
                                                            : goComparedScan({1.333, 0}, 10, 11, 0.5, 0, 2, 2);
        r.graph = c.graph;
        const RunResult out = engine::run(r);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.setting;
        EXPECT_EQ(out.reason, engine::kScanComparisonReason);
        EXPECT_EQ(out.setting, c.setting);
        // Without the comparison the orders' own efficiencies are drawn.
        EXPECT_TRUE(completedRun(ordersScanOf(r)).complete());
    }
}

// The hidden menu's choices on the graphs against x, as `requestOf` reads them from a settings
// value: the comparison, the rays Young mod sums (the ray-order box's, the central beam's
// conjugates), and whether the engine takes the run (refusing it on the efficiencies).
TEST(DebyeScanComparison, RequestOfTheHiddenChoicesOnTheScans)
{
    struct Row {
        const char* graph;
        bool mieDebye, goDebye, central;
        DebyeComparison comparison;
        bool refused;
    };
    const Row rows[] = {
        {"Intensity v. radius", true, false, false, DebyeComparison::Mie, false},
        {"Intensity v. wavelength", false, true, false, DebyeComparison::GeometricOptics, false},
        {"Intensity v. size parameter x", false, true, true, DebyeComparison::GeometricOptics, false},
        {"Scattered power v. radius", true, false, false, DebyeComparison::Mie, false},
        {"Scattered power v. wavelength", false, true, false, DebyeComparison::GeometricOptics, false},
        {"Qext/Qsca/Qabs v. size x", true, false, false, DebyeComparison::Mie, true},
        {"Albedo v. radius", false, true, false, DebyeComparison::GeometricOptics, true},
    };
    for (const Row& row : rows) {
        settings::Settings s;
        s.window.graph = row.graph;
        s.window.method = "Debye";
        s.window.rays = "-3";
        s.window.mieDebye = row.mieDebye;
        s.window.goDebye = row.goDebye;
        s.window.centralBeam = row.central;
        s.window.xmin = "400";
        s.window.xmax = "500";
        s.window.step = "10";
        const std::optional<RunRequest> r = engine::requestOf(s, {}).request;
        ASSERT_TRUE(r) << row.graph;
        EXPECT_EQ(r->debye.comparison, row.comparison) << row.graph;
        ASSERT_EQ(r->debye.orders.size() > 3 ? r->debye.orders[3] : 0, 1) << row.graph;
        if (row.goDebye) {
            ASSERT_GT(r->rays.orders.size(), 3u) << row.graph;
            EXPECT_EQ(std::count(r->rays.orders.begin(), r->rays.orders.end(), 1), 4) << row.graph;
            EXPECT_EQ(r->rays.conjugate, row.central) << row.graph;
        }
        EXPECT_TRUE(engine::covers(*r)) << row.graph;
        if (row.refused)
            EXPECT_EQ(engine::run(*r).setting, row.mieDebye ? "mieDebye" : "goDebye") << row.graph;
    }
}

} // namespace
