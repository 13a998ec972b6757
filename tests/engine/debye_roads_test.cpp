// The Debye series' ray orders on the roads of many spheres. The x scans: every order summed is the
// Mie series at each point (an identity of the two series, reached by another road of the engine);
// a single order at each point is the angle graph's value of that order at the fixed angle; the
// same bits on any thread count; Stop; the refusals (the graphs of efficiencies stay the window's).
// Size distributions: one drop is the single drop's run, two drops the weighted mean of theirs,
// every order summed the Mie series' mean; refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "debye_request.h"
#include "engine/debye_comparison.h"
#include "engine/engine.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

// Every ray order of an absorbing sphere (the orders past 120 carry nothing the doubles hold) is
// the whole series: at each point of the intensity graphs, and in the power over a ring of angles.
// The two series' sums part at about 1e-9 of the forward amplitude, some 1e-5 of the intensity at
// backward angles.
TEST(ScanDebye, EveryOrderSummedIsTheMieSeriesAtEachPoint)
{
    struct Case {
        const char* what;
        RunRequest scan;
        double angle;
    };
    const std::complex<double> m(1.33, 0.05);
    Case cases[] = {
        {"intensity v. size parameter at 140 degrees", scanRequest(Graph::IntensitySizeParameter, m, 10, 30, 0.5), 140},
        {"intensity v. radius at 0 degrees", scanRequest(Graph::IntensityRadius, m, 1.5, 3, 0.1), 0},
        {"intensity v. refractive index at 20 degrees", scanRequest(Graph::IntensityRefractiveIndex, m, 1.3, 1.6, 0.02), 20},
        {"power v. radius over 120 .. 160 degrees", scanRequest(Graph::PowerRadius, m, 1.5, 3, 0.25), 0},
    };
    cases[3].scan.scan.power = {120, 160, 0.5};
    for (Case& c : cases) {
        c.scan.scan.angle = c.angle;
        const RunResult mie = completedRun(c.scan);
        const RunResult debye = completedRun(debyeOf(c.scan, 0, 120));
        const bool power = c.scan.graph == Graph::PowerRadius;
        const std::vector<double>& a = power ? mie.scan.plotUnpol : mie.scan.unpol;
        const std::vector<double>& b = power ? debye.scan.plotUnpol : debye.scan.unpol;
        ASSERT_EQ(debye.scan.first, mie.scan.first) << c.what;
        ASSERT_EQ(debye.scan.last, mie.scan.last) << c.what;
        ASSERT_GT(mie.scan.last, 5) << c.what;
        for (std::int32_t i = mie.scan.first; i <= mie.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ASSERT_GT(a[k], 0) << c.what;
            EXPECT_NEAR(b[k] / a[k], 1, 2e-5) << c.what << " point " << i;
            if (!power) {
                EXPECT_NEAR(std::abs(debye.scan.s2[k] / mie.scan.s2[k]), 1, 2e-5) << c.what << " S2 at point " << i;
            }
        }
    }
}

// One order (the primary bow's, p = 2) at each point is the angle graph's value of that order at
// the fixed angle: a sphere of the point's size alone, on the angle road.
TEST(ScanDebye, OneOrderAtEachPointIsTheAngleGraphsThere)
{
    RunRequest scan = debyeOf(scanRequest(Graph::IntensityRadius, {1.333, 0}, 6, 8, 0.2), 2, 2);
    scan.scan.angle = 138;
    const RunResult r = completedRun(scan);
    ASSERT_EQ(r.scan.last, 11);
    for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
        const double radius = r.scan.x[static_cast<std::size_t>(i)];
        RunRequest one = debyeOf(scanRequest(Graph::IntensityAngle, {1.333, 0}, 0, 0, 0), 2, 2);
        one.sphere.radius = radius;
        one.angles = {130, 140, 0.5};
        const RunResult angle = completedRun(one);
        const auto j = static_cast<std::size_t>(std::lround(138 / 0.5)) + 1;
        ASSERT_GT(angle.angles.unpol.size(), j);
        EXPECT_NEAR(r.scan.unpol[static_cast<std::size_t>(i)] / angle.angles.unpol[j], 1, 1e-12) << "radius " << radius;
    }
}

TEST(ScanDebye, PointsAreTheSameBitsOnAnyThreadCount)
{
    RunRequest one = debyeOf(scanRequest(Graph::IntensityDiameter, {1.5, 0.001}, 2, 12, 0.05), 0, 3);
    one.scan.angle = 60;
    one.threads = 1;
    RunRequest four = one;
    four.threads = 4;
    const RunResult a = completedRun(one);
    const RunResult b = completedRun(four);
    EXPECT_EQ(a.scan.unpol, b.scan.unpol);
    EXPECT_EQ(a.scan.s1, b.scan.s1);
    EXPECT_EQ(a.angles.s1, b.angles.s1);
}

TEST(ScanDebye, StopKeepsThePointsCompleteBeforeIt)
{
    RunRequest r = debyeOf(scanRequest(Graph::IntensityRadius, {1.33, 0}, 20, 40, 0.5), 0, 10);
    r.scan.angle = 140;
    expectStopKeepsTheCompletePoints(r);
}

TEST(ScanDebye, RefusalsNameTheirSetting)
{
    RunRequest none = debyeOf(scanRequest(Graph::IntensityRadius, {1.33, 0}, 1, 2, 0.5), 0, 0);
    none.debye.orders.assign(51, 0);
    const RunResult noRays = engine::run(none);
    EXPECT_EQ(noRays.outcome, Outcome::Refused);
    EXPECT_EQ(noRays.reason, "No rays selected");
    EXPECT_EQ(noRays.setting, "rays");

    RunRequest large = debyeOf(scanRequest(Graph::IntensityRadius, {1.33, 0}, 1, 1e6, 5e5), 2, 2);
    const RunResult tooLarge = engine::run(large);
    EXPECT_EQ(tooLarge.outcome, Outcome::Refused);
    EXPECT_EQ(tooLarge.title, "Error");
    EXPECT_EQ(tooLarge.setting, "radius");

    // The efficiencies of the light the orders scatter are the engine's; the comparisons with
    // other methods are the engine's on the intensity at the fixed angle and on the power.
    for (const Graph g : {Graph::QRadius, Graph::AsymmetrySize, Graph::AlbedoWavelength})
        EXPECT_TRUE(engine::covers(debyeOf(scanRequest(g, {1.33, 0}, 1, 2, 0.5), 0, 2))) << kinds::rowOf(g).text;
    RunRequest compared = debyeOf(scanRequest(Graph::PowerRadius, {1.33, 0}, 1, 2, 0.5), 0, 2);
    compared.debye.comparison = engine::DebyeComparison::Mie;
    EXPECT_TRUE(engine::covers(compared));
    // The convergence graph refuses the comparison, in the window's words.
    compared.graph = Graph::Convergence;
    EXPECT_TRUE(engine::covers(compared));
    EXPECT_EQ(engine::run(compared).reason, engine::kScanComparisonReason);
    EXPECT_TRUE(engine::covers(debyeOf(scanRequest(Graph::PowerWavelength, {1.33, 0}, 400, 500, 10), 0, 2)));
}

} // namespace
namespace {

// ---- Size distributions.

// An angle graph of the drops (radius um, weight) over a divisor, by the Debye series' orders.
RunRequest distributionOf(Graph graph, std::complex<double> m, std::vector<distributions::WeightedSample> drops,
                          double divisor, int first, int last)
{
    RunRequest r = debyeOf(scanRequest(graph, m, 0, 0, 0), first, last);
    r.sphere.radius = drops.front().radius;
    r.angles = {0, 180, 0.5};
    r.distribution.samples = std::move(drops);
    r.distribution.divisor = divisor;
    return r;
}

RunRequest singleDrop(RunRequest r, double radius)
{
    r.distribution = {};
    r.sphere.radius = radius;
    return r;
}

TEST(DistributionDebye, OneDropIsTheSingleDropsRun)
{
    for (const Graph g : {Graph::IntensityAngle, Graph::WattsAngle, Graph::CrossSectionAngle, Graph::Cpdf}) {
        const RunRequest r = distributionOf(g, {1.333, 0}, {{3, 1}}, 1, 2, 2);
        const RunResult mean = completedRun(r);
        const RunResult one = completedRun(singleDrop(r, 3));
        const std::string what(kinds::rowOf(g).text);
        ASSERT_EQ(mean.curves.size(), one.curves.size()) << what;
        // (The mean forms the unpolarised intensity from the means of the two polarisations.)
        for (std::size_t c = 0; c < one.curves.size(); ++c) {
            const std::vector<double>&a = mean.curves[c].y, &b = one.curves[c].y;
            ASSERT_EQ(a.size(), b.size()) << what;
            for (std::size_t j = 0; j < a.size(); ++j)
                ASSERT_NEAR(a[j], b[j], 1e-14 * std::abs(b[j])) << what << " " << one.curves[c].legend << " " << j;
        }
        EXPECT_EQ(mean.efficiencies.qext, one.efficiencies.qext) << what;
        EXPECT_TRUE(mean.debyeSeries) << what;
    }
}

// Weights 0.3 and 1.7 over a divisor of 2: the mean of the two single runs so weighted.
TEST(DistributionDebye, TwoDropsAreTheWeightedMeanOfTheirRuns)
{
    const RunRequest r = distributionOf(Graph::IntensityAngle, {1.5, 0.001}, {{2, 0.3}, {2.5, 1.7}}, 2, 0, 3);
    const RunResult mean = completedRun(r);
    const RunResult a = completedRun(singleDrop(r, 2));
    const RunResult b = completedRun(singleDrop(r, 2.5));
    for (std::int32_t j = mean.angles.firstPoint; j <= mean.angles.lastPoint; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const double expected = (0.3 * a.angles.perp[k] + 1.7 * b.angles.perp[k]) / 2;
        EXPECT_NEAR(mean.angles.perp[k], expected, 1e-13 * expected) << "angle index " << j;
    }
}

// Every order of absorbing drops summed is the Mie series' mean over the same drops (the two sums
// part at some 1e-6 of the forward intensity, the Debye series summing more terms).
TEST(DistributionDebye, EveryOrderSummedIsTheMieSeriesMean)
{
    RunRequest r = distributionOf(Graph::IntensityAngle, {1.33, 0.05}, {{1, 1}, {1.2, 2}, {1.4, 1}}, 4, 0, 120);
    const RunResult debye = completedRun(r);
    r.method = kinds::Method::Mie;
    const RunResult mie = completedRun(r);
    for (std::int32_t j = mie.angles.firstPoint; j <= mie.angles.lastPoint; j += 7) {
        const auto k = static_cast<std::size_t>(j);
        EXPECT_NEAR(debye.angles.unpol[k], mie.angles.unpol[k], 1e-5 * mie.angles.unpol[1]) << "angle index " << j;
    }
}

TEST(DistributionDebye, RefusalsNameTheirSetting)
{
    RunRequest none = distributionOf(Graph::IntensityAngle, {1.33, 0}, {{1, 1}, {2, 1}}, 2, 0, 0);
    none.debye.orders.assign(51, 0);
    EXPECT_EQ(engine::run(none).reason, "No rays selected");
    const RunResult large = engine::run(distributionOf(Graph::IntensityAngle, {1.33, 0}, {{1, 1}, {1e6, 1}}, 2, 2, 2));
    EXPECT_EQ(large.outcome, Outcome::Refused);
    EXPECT_EQ(large.setting, "radius");
    RunRequest compared = distributionOf(Graph::IntensityAngle, {1.33, 0}, {{1, 1}}, 1, 0, 2);
    compared.debye.comparison = engine::DebyeComparison::GeometricOptics;
    // A comparison is one drop's difference of amplitudes: over a distribution it is refused.
    EXPECT_TRUE(engine::covers(compared));
    const RunResult refused = engine::run(compared);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.setting, "goDebye");
}

} // namespace

namespace {

// The convergence graph by the Debye series records each partial wave's terms of the last order,
// 4 |a_n^(p)|^2 and 4 |b_n^(p)|^2. A sphere of the medium's index reflects nothing: its order 0 is
// the half of the incident wave the series splits off (a_n = b_n = 1/2), 1 at every term.
TEST(ScanDebye, TheConvergenceGraphOfAnInvisibleSpheresReflectionIsOneAtEveryTerm)
{
    RunRequest r = debyeOf(scanRequest(Graph::Convergence, {1, 0}, 1, 100, 1), 0, 0);
    r.sphere.radius = 2;
    r.scan.angle = 30;
    const RunResult out = completedRun(r);
    const auto terms = static_cast<std::int32_t>(out.convergence.perp.size()) - 1;
    ASSERT_GT(terms, 12);
    for (std::int32_t n = 1; n <= terms; ++n) {
        EXPECT_NEAR(out.convergence.perp[static_cast<std::size_t>(n)], 1, 1e-12) << n;
        EXPECT_NEAR(out.convergence.para[static_cast<std::size_t>(n)], 1, 1e-12) << n;
    }
    ASSERT_EQ(out.curves.size(), 3u);
    EXPECT_EQ(out.curves[2].y.size(), static_cast<std::size_t>(terms));
}

} // namespace
