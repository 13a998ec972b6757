// The engine's graphs against an x quantity against independent values: the efficiencies, the
// backscattering, the asymmetry and the albedo against the mpmath references of
// tests/fixtures/mie/efficiencies.txt and Bohren and Huffman's worked example; the intensity at
// the fixed angle against the angle graph's value at that angle (two roads, one series); the
// cross sections, radar efficiency and albedo against the efficiencies by their definitions; the
// power scattered over 0 to 180 degrees against Qsca pi r^2 I0. Then Stop, the thread count and
// the refusals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scan_request.h"
#include "stop_after.h"
#include "../scattering/mie/reference_cases.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

constexpr double kPi = std::numbers::pi;

// ---- Against the references.

// Each reference sphere is the first point of scans over the size parameter: alone (the last point,
// whose whole series the run keeps) and followed by a sphere of twice its size (a point whose
// efficiencies are summed without the angles).
TEST(ScanRoad, EfficienciesAgreeWithTheReferences)
{
    const std::vector<ReferenceEfficiencies> cases = ReadEfficiencyReferences();
    ASSERT_EQ(cases.size(), 98u);
    const double radiusOfUnitX = 1 / (2 * kPi);  // um, at 1 um in a medium of index 1
    for (const ReferenceEfficiencies& c : cases) {
        for (const bool alone : {true, false}) {
            if (!alone && c.x > 3000)
                continue;
            const double max = alone ? c.x : 2 * c.x;
            auto run = [&](Graph g) {
                const RunResult r = engine::run(scanRequest(g, c.m, c.x, max, c.x));
                EXPECT_EQ(r.outcome, Outcome::Complete) << r.reason;
                EXPECT_EQ(r.scan.last, alone ? 1 : 2);
                return r;
            };
            const std::string what = "x = " + std::to_string(c.x) + " m = " + std::to_string(c.m.real()) + " + " +
                                     std::to_string(c.m.imag()) + (alone ? " alone" : " first of two");
            const double tol = RelativeTolerance(c.m);
            const RunResult q = run(Graph::QSize);
            EXPECT_NEAR(q.scan.perp[1] / c.qext, 1, tol) << what;
            EXPECT_NEAR(q.scan.para[1] / c.qsca, 1, tol) << what;
            EXPECT_NEAR(q.scan.unpol[1], c.qabs, tol * c.qext) << what;
            EXPECT_NEAR(run(Graph::QbackSize).scan.perp[1] / c.qback, 1, BackTolerance(c.x, c.m)) << what;
            EXPECT_NEAR(run(Graph::AsymmetrySize).scan.perp[1], c.g, tol) << what;
            // C = Q pi r^2 (square metres), Qradar = 4 pi Qback, the albedo Qsca / Qext.
            const double r = c.x * radiusOfUnitX * 1e-6;
            const RunResult cross = run(Graph::CSize);
            EXPECT_NEAR(cross.scan.perp[1] / (c.qext * kPi * r * r), 1, tol + 1e-14) << what;
            EXPECT_NEAR(cross.scan.para[1] / (c.qsca * kPi * r * r), 1, tol + 1e-14) << what;
            EXPECT_NEAR(run(Graph::QradarSize).scan.perp[1] / (4 * kPi * c.qback), 1, BackTolerance(c.x, c.m)) << what;
            EXPECT_NEAR(run(Graph::AlbedoSize).scan.perp[1], c.qsca / c.qext, 2 * tol) << what;
        }
    }
}

// Bohren and Huffman's worked example (their appendix A): a sphere of index 1.55 and radius
// 0.525 um in light of 0.6328 um (x = 5.213) has Qext = Qsca = 3.10543, g = 0.63314 and a radar
// backscattering efficiency 2.92534.
TEST(ScanRoad, BohrenAndHuffmansWorkedExample)
{
    auto point = [](Graph g) {
        RunRequest r = scanRequest(g, {1.55, 0}, 0.525, 0.525, 0.1);
        r.light.wavelengths = {0.6328};
        const RunResult out = engine::run(r);
        EXPECT_TRUE(out.complete()) << out.reason;
        return out;
    };
    const RunResult q = point(Graph::QRadius);
    EXPECT_NEAR(q.scan.perp[1], 3.10543, 5e-6);
    EXPECT_NEAR(q.scan.para[1], 3.10543, 5e-6);
    EXPECT_NEAR(point(Graph::QradarRadius).scan.perp[1], 2.92534, 5e-6);
    EXPECT_NEAR(point(Graph::AsymmetryRadius).scan.perp[1], 0.63314, 5e-6);
    EXPECT_NEAR(point(Graph::AlbedoRadius).scan.perp[1], 1, 1e-12);
}

// ---- Between roads and graphs.

// The intensity at the fixed angle against radius, size parameter and wavelength is the angle
// graph's intensity at that angle for the point's sphere and light; against the size parameter
// per unit of cross-section (|S|^2 / (pi r^2)^2).
TEST(ScanRoad, IntensityAtTheFixedAngleIsTheAngleGraphsThere)
{
    const std::complex<double> m(1.33, 0.002);
    const double angle = 140;
    auto angleGraph = [&](double radius, double lambda) {
        RunRequest a = scanRequest(Graph::IntensityAngle, m, 0, 0, 0);
        a.sphere.radius = radius;
        a.light.wavelengths = {lambda};
        a.angles = {130, 150, 10};
        const RunResult r = engine::run(a);
        EXPECT_TRUE(r.complete()) << r.reason;
        const std::int32_t j = static_cast<std::int32_t>(angle / 10) + 1;
        return std::array{r.angles.perp[j], r.angles.para[j]};
    };
    struct Case {
        Graph graph;
        double min, max, step;
    };
    for (const Case& c : {Case{Graph::IntensityRadius, 5, 6, 0.25}, Case{Graph::IntensityDiameter, 10, 12, 0.5},
                          Case{Graph::IntensitySizeParameter, 40, 50, 2.5}}) {
        RunRequest q = scanRequest(c.graph, m, c.min, c.max, c.step);
        q.light.wavelengths = {0.65};
        q.scan.angle = angle;
        const RunResult r = engine::run(q);
        ASSERT_TRUE(r.complete()) << r.reason;
        ASSERT_EQ(r.scan.last, 5);
        ASSERT_EQ(r.curves.size(), 3u);
        for (std::int32_t i = 1; i <= 5; ++i) {
            const double x = c.min + (i - 1) * c.step;
            EXPECT_DOUBLE_EQ(r.curves[0].x[static_cast<std::size_t>(i - 1)], x);
            double radius = x, perSection = 1;
            if (c.graph == Graph::IntensityDiameter)
                radius = x / 2;
            if (c.graph == Graph::IntensitySizeParameter) {
                radius = x * 0.65 / (2 * kPi);
                perSection = std::pow(kPi * radius * radius, 2);
            }
            const auto want = angleGraph(radius, 0.65);
            EXPECT_NEAR(r.scan.perp[i] / (want[0] / perSection), 1, 1e-9) << i;
            EXPECT_NEAR(r.scan.para[i] / (want[1] / perSection), 1, 1e-9) << i;
            EXPECT_NEAR(r.scan.plotPerp[i], (want[0] - want[1]) / (want[0] + want[1]), 1e-9) << i;
        }
    }
    // Against wavelength: the drop of radius 5 um at 500, 600 and 700 nm, the sphere's index at
    // each as the request holds it.
    RunRequest w = scanRequest(Graph::IntensityWavelength, m, 500, 700, 100);
    w.sphere.radius = 5;
    w.light.wavelengths = {0.5, 0.6, 0.7};
    w.sphere.index.assign(3, {m.real(), m.imag()});
    w.sphere.medium.assign(3, 1);
    w.scan.angle = angle;
    const RunResult r = engine::run(w);
    ASSERT_TRUE(r.complete()) << r.reason;
    EXPECT_EQ(r.x.unit, "nm");
    for (std::int32_t i = 1; i <= 3; ++i) {
        const auto want = angleGraph(5, 0.4 + 0.1 * i);
        EXPECT_NEAR(r.scan.perp[i] / want[0], 1, 1e-9) << i;
        EXPECT_DOUBLE_EQ(r.curves[2].x[static_cast<std::size_t>(i - 1)], 400 + 100 * i);
    }
}

// The power scattered into every direction (0 to 180 degrees, rings of 0.1 degrees) out of an
// irradiance I0 is Csca I0 = Qsca pi r^2 I0 (watts, r in metres), at any distance; per cubic
// centimetre of drops with constant volume.
TEST(ScanRoad, PowerOverEveryAngleIsTheScatteringCrossSectionTimesTheIrradiance)
{
    const std::vector<ReferenceEfficiencies> cases = ReadEfficiencyReferences();
    for (const ReferenceEfficiencies& c : cases) {
        if (c.x < 1 || c.x > 30 || c.m.imag() > 0.1)
            continue;
        // The reference's x at 1 um: radius x / (2 pi) um.
        const double radius = c.x / (2 * kPi);
        RunRequest q = scanRequest(Graph::PowerRadius, c.m, radius, radius, 1);
        q.scan.power = {0, 180, 0.1};
        q.incident = {2.5, 40};
        const RunResult r = engine::run(q);
        ASSERT_TRUE(r.complete()) << r.reason;
        const double power = c.qsca * kPi * std::pow(radius * 1e-6, 2) * 40;
        EXPECT_NEAR(r.scan.plotUnpol[1] / power, 1, 1e-3) << c.x << " " << c.m;
        EXPECT_EQ(r.scan.backscatteredPower, r.scan.plotPerp[1]);
        EXPECT_EQ(r.y.unit, "W");
        q.scan.constantVolume = true;
        const double spheres = 1 / (4.0 / 3 * kPi * std::pow(radius * 1e-4, 3));  // in a cubic centimetre
        EXPECT_NEAR(engine::run(q).scan.plotUnpol[1] / (power * spheres), 1, 1e-3) << c.x << " " << c.m;
    }
}

// ---- Stop, threads, refusals.

// Drops of 1 mm: each point a series of its own.
RunRequest largeDrops(int threads)
{
    RunRequest r = scanRequest(Graph::IntensityRadius, {1.33, 0}, 1000, 1000.5, 0.05);
    r.light.wavelengths = {0.65};
    r.scan.angle = 138;
    r.threads = threads;
    return r;
}

TEST(ScanRoad, StopKeepsThePointsCompleteBeforeIt)
{
    // On one thread the points run in order: Stop seen after the third is reported begins no
    // fourth.
    StopAfter stop(3);
    const RunResult r = engine::run(largeDrops(1), stop);
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_EQ(r.scan.complete, 3);
    ASSERT_EQ(r.curves.size(), 3u);
    EXPECT_EQ(r.curves[0].x.size(), 3u);
    EXPECT_GT(r.scan.perp[3], 0);
    EXPECT_EQ(r.scan.perp[4], 0);
    const RunResult whole = engine::run(largeDrops(1));
    ASSERT_TRUE(whole.complete());
    EXPECT_EQ(whole.scan.complete, 11);
    EXPECT_EQ(r.scan.perp[3], whole.scan.perp[3]);
}

TEST(ScanRoad, PointsAreTheSameBitsOnAnyThreadCount)
{
    for (const Graph g : {Graph::IntensityRadius, Graph::QRadius}) {
        RunRequest one = largeDrops(1);
        one.graph = g;
        RunRequest four = one;
        four.threads = 4;
        const RunResult a = engine::run(one), b = engine::run(four);
        ASSERT_TRUE(a.complete() && b.complete());
        for (const auto& [u, v] : {std::pair{&a.scan.perp, &b.scan.perp}, {&a.scan.para, &b.scan.para},
                                   {&a.scan.plotPerp, &b.scan.plotPerp}}) {
            ASSERT_EQ(u->size(), v->size());
            EXPECT_EQ(std::memcmp(u->data(), v->data(), u->size() * sizeof(double)), 0);
        }
    }
}

TEST(ScanRoad, RefusalsNameTheirSetting)
{
    RunRequest tooLarge = scanRequest(Graph::IntensityRadius, {1.33, 0}, 1000, 60000, 1000);
    tooLarge.scan.angle = 10;
    RunRequest noGrid = scanRequest(Graph::IntensityRadius, {1.33, 0}, 1, 2, 1);
    noGrid.scan.angle = 0.001;  // finer than the finest grid, 90 / 18001 degrees
    // The Debye series compared with the Mie series on a graph of efficiencies is refused (no
    // amplitude to subtract); without a ray order it has nothing to sum.
    RunRequest debye = scanRequest(Graph::QRadius, {1.33, 0}, 1, 2, 1);
    debye.method = kinds::Method::Debye;
    debye.debye.comparison = engine::DebyeComparison::Mie;
    RunRequest noOrder = debye;
    noOrder.debye.comparison = engine::DebyeComparison::None;
    RunRequest fewIndices = scanRequest(Graph::QWavelength, {1.33, 0}, 500, 700, 100);
    struct Case {
        const char* what;
        const RunRequest& request;
        const char* setting;
    };
    for (const Case& c : {Case{"a drop past the term limit", tooLarge, "radius"}, Case{"no grid holds the angle", noGrid, "angle"},
                          Case{"the Debye series compared", debye, "mieDebye"},
                          Case{"the Debye series of no order", noOrder, "rays"},
                          Case{"one index for three wavelengths", fewIndices, "lambda"}}) {
        const RunResult r = engine::run(c.request);
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(r.setting, c.setting) << c.what;
        EXPECT_TRUE(r.curves.empty()) << c.what;
        EXPECT_EQ(r.scan.complete, 0) << c.what;
    }
    EXPECT_TRUE(engine::covers(debye));  // the engine takes it, to refuse it in clear words
}

} // namespace
