// The graphs against an x quantity of a size distribution on the engine, against values reached
// another way: a distribution of one drop is the plain scan; each point's mean efficiencies are the
// weighted mean of plain scans of one point at each drop's radius; each point's mean intensity is
// the distribution road's angle run of that point's drops (a request written by hand); the bits do not depend on the thread count; Stop keeps the
// complete points; drops of radius 0 or below are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "window_refusal.h"
#include "engine/request_of.h"
#include "scan_request.h"
#include "control/angle_grid.h"
#include "scattering/rays/debye_rays.h"
#include "scattering/rays/diffraction.h"
#include "settings/distribution_choice.h"

namespace {

using kinds::Graph;

// A scan of water-like drops (m = 1.33 + 0.001i) at 1 um of `samples` about each point's radius
// (`scale` the factors; empty: the samples as they stand).
engine::RunRequest distributionScan(Graph graph, double min, double max, double step,
                                    std::vector<distributions::WeightedSample> samples, double divisor,
                                    std::vector<double> scale = {})
{
    engine::RunRequest r = scanRequest(graph, {1.33, 0.001}, min, max, step);
    r.distribution.samples = std::move(samples);
    r.distribution.divisor = divisor;
    r.distributionScale = std::move(scale);
    return r;
}

TEST(ScanDistribution, OneDropIsThePlainScan)
{
    struct Case {
        Graph graph;
        double min, max, step, angle;
    };
    const Case cases[] = {
        {Graph::QRadius, 0.5, 3, 0.25, 0},
        {Graph::AsymmetrySize, 2, 20, 2, 0},
        {Graph::IntensityRadius, 1, 2, 0.1, 140},
        {Graph::IntensityWavelength, 400, 700, 25, 142},
    };
    for (const Case& c : cases) {
        engine::RunRequest plain = scanRequest(c.graph, {1.33, 0.001}, c.min, c.max, c.step);
        plain.scan.angle = c.angle;
        // One drop of factor 1 about the point's radius, weight 2 over a divisor of 2.
        engine::RunRequest one = distributionScan(c.graph, c.min, c.max, c.step, {{1, 2}}, 2, {1});
        one.scan.angle = c.angle;
        if (kinds::scannedOf(c.graph) == kinds::Scanned::Wavelength)
            for (engine::RunRequest* r : {&plain, &one}) {
                r->light.wavelengths = engine::wavelengthsOfScan(r->graph, r->scan);
                r->sphere.index.assign(r->light.wavelengths.size(), {1.33, 0.001});
                r->sphere.medium.assign(r->light.wavelengths.size(), 1);
            }
        const engine::RunResult a = completedRun(plain);
        const engine::RunResult b = completedRun(one);
        ASSERT_EQ(a.scan.first, b.scan.first);
        ASSERT_EQ(a.scan.last, b.scan.last);
        for (std::int32_t i = a.scan.first; i <= a.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(b.scan.x[k], a.scan.x[k]);
            EXPECT_NEAR(b.scan.plotPerp[k], a.scan.perp[k], 1e-13 * std::abs(a.scan.perp[k]))
                << kinds::rowOf(c.graph).text << " " << i;
        }
    }
}

TEST(ScanDistribution, MeanEfficienciesAreTheWeightedMeanOfEachDrop)
{
    // Three drops at 0.8, 1 and 1.3 times each point's radius, weights 1, 2, 1 over 4.
    const std::vector<double> scale = {0.8, 1, 1.3};
    const std::vector<distributions::WeightedSample> samples = {{0.8, 1}, {1, 2}, {1.3, 1}};
    const engine::RunResult d =
        completedRun(distributionScan(Graph::QRadius, 0.5, 2.5, 0.5, samples, 4, scale));
    for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
        const double radius = d.scan.x[static_cast<std::size_t>(i)];
        double ext = 0, sca = 0;
        for (std::size_t k = 0; k < scale.size(); ++k) {
            const double r = scale[k] * radius;
            const engine::RunResult one = completedRun(scanRequest(Graph::QRadius, {1.33, 0.001}, r, r, 1));
            const auto at = static_cast<std::size_t>(one.scan.first);
            ext += samples[k].weight * one.scan.perp[at];
            sca += samples[k].weight * one.scan.para[at];
        }
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NEAR(d.scan.plotPerp[k], ext / 4, 1e-14 * ext) << "radius " << radius;
        EXPECT_NEAR(d.scan.plotPara[k], sca / 4, 1e-14 * sca) << "radius " << radius;
        EXPECT_NEAR(d.scan.plotUnpol[k], (ext - sca) / 4, 1e-12 * ext) << "radius " << radius;
    }
    // The curves are the means.
    ASSERT_FALSE(d.curves.empty());
    EXPECT_EQ(d.curves[0].y.back(), d.scan.plotPerp[static_cast<std::size_t>(d.scan.last)]);
}

TEST(ScanDistribution, EachPointIsTheDistributionRoadsRunOfItsDrops)
{
    const std::vector<double> scale = {0.9, 1, 1.1, 1.25};
    std::vector<distributions::WeightedSample> samples;
    for (const double f : scale)
        samples.push_back({f, 1});
    engine::RunRequest scan = distributionScan(Graph::IntensityRadius, 2, 3, 0.25, samples, 4, scale);
    scan.scan.angle = 120;
    const engine::RunResult d = completedRun(scan);
    for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
        const double radius = d.scan.x[static_cast<std::size_t>(i)];
        engine::RunRequest angles = scanRequest(Graph::IntensityAngle, {1.33, 0.001}, 0, 0, 0);
        angles.scan = {};
        angles.sphere.radius = radius;
        angles.angles = {110, 130, 0.5};
        for (const double f : scale)
            angles.distribution.samples.push_back({f * radius, 1});
        angles.distribution.divisor = 4;
        const engine::RunResult a = completedRun(angles);
        // The angle grid's index of 120 degrees.
        const auto j = static_cast<std::size_t>(std::lround(120 / a.angles.step)) + 1;
        ASSERT_LT(j, a.angles.perp.size());
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NEAR(d.scan.plotPerp[k], a.angles.perp[j], 1e-10 * a.angles.perp[j]) << "radius " << radius;
        EXPECT_NEAR(d.scan.plotPara[k], a.angles.para[j], 1e-10 * a.angles.para[j]) << "radius " << radius;
    }
}

TEST(ScanDistribution, AnyThreadCountGivesTheSameBitsAndStopKeepsTheCompletePoints)
{
    engine::RunRequest r = distributionScan(Graph::QWavelength, 400, 700, 10, {{1, 1}, {2, 3}, {4, 1}}, 5);
    r.light.wavelengths = engine::wavelengthsOfScan(r.graph, r.scan);
    r.sphere.index.assign(r.light.wavelengths.size(), {1.33, 0.001});
    r.sphere.medium.assign(r.light.wavelengths.size(), 1);
    r.threads = 1;
    const engine::RunResult one = completedRun(r);
    r.threads = 5;
    const engine::RunResult five = completedRun(r);
    EXPECT_EQ(one.scan.plotPerp, five.scan.plotPerp);
    EXPECT_EQ(one.scan.plotPara, five.scan.plotPara);
    EXPECT_EQ(one.scan.perp, five.scan.perp);
    r.threads = 1;
    StopAfter stop(3);
    const engine::RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, engine::Outcome::Stopped);
    EXPECT_LT(stopped.scan.complete, stopped.scan.last);
    for (std::int32_t i = stopped.scan.first; i <= stopped.scan.complete; ++i)
        EXPECT_EQ(stopped.scan.plotPerp[static_cast<std::size_t>(i)], one.scan.plotPerp[static_cast<std::size_t>(i)]);
}

TEST(ScanDistribution, DropsOfNoSizeAreRefused)
{
    const engine::RunResult r =
        engine::run(distributionScan(Graph::QRadius, 1, 2, 0.5, {{-0.2, 1}, {1, 1}}, 2, {-0.2, 1}));
    EXPECT_EQ(r.outcome, engine::Outcome::Refused);
    EXPECT_EQ(r.setting, "distribution");
}

TEST(ScanDistribution, CoversTheSeriesTheCoatedSphereAndTheRayMethodsInAPlaneWaveOnTheAveragedGraphs)
{
    engine::RunRequest r = distributionScan(Graph::AlbedoRadius, 1, 2, 0.5, {{1, 1}}, 1);
    EXPECT_TRUE(engine::covers(r));
    r.method = kinds::Method::Debye;
    EXPECT_TRUE(engine::covers(r));
    r.method = kinds::Method::Mie;
    // (The power, not averaged over the drops, is answered with the window's refusal:
    // tests/engine/beam_scan_distribution_test.cpp.)
    r.graph = Graph::PowerRadius;
    EXPECT_TRUE(engine::covers(r));
    EXPECT_EQ(engine::run(r).setting, "distribution");
    r.graph = Graph::QRadius;
    r.distributionScale = {1, 2};  // not one factor a sample
    EXPECT_FALSE(engine::covers(r));
    r.distributionScale = {};
    // The ray methods' efficiencies are the engine's too (what a method forms none of it refuses).
    r.method = kinds::Method::Descartes;
    EXPECT_TRUE(engine::covers(r));
    r.graph = Graph::IntensityRadius;
    EXPECT_TRUE(engine::covers(r));
    // Under a Gaussian beam the series' drops are the engine's on the intensity at the fixed angle
    // (beam_scan_distribution_test.cpp); a ray method's the window refuses, and so does the engine.
    r.light.illumination = kinds::Illumination::Gaussian;
    window_refusal::expectBeamRefused(r, window_refusal::kBeamMethods, "Descartes' drops in a Gaussian beam");
    r.method = kinds::Method::Mie;
    EXPECT_TRUE(engine::covers(r));
}

// ---- The Debye series' ray orders, the coated sphere and the ray methods.

// A method's drops, set on a distribution scan of water-like drops at 1 um.
enum class By { DebyeOrders, Coated, YoungMod, Airy };

const char* nameOf(By by)
{
    switch (by) {
    case By::DebyeOrders: return "Debye orders 0 .. 2";
    case By::Coated: return "coated sphere";
    case By::YoungMod: return "Young mod";
    default: return "Airy";
    }
}

engine::RunRequest byMethod(engine::RunRequest r, By by)
{
    switch (by) {
    case By::DebyeOrders: return debyeOf(std::move(r), 0, 2);
    case By::Coated:
        // A core of half the particle's radius in the water-like coating; both radii follow each
        // drop's radius.
        r.method = kinds::Method::CoatedSphere;
        r.layers.radii = {0.5, 1};
        r.layers.index = {{{1.5, 0.01}}, {r.sphere.index.front()}};
        r.layers.variation = layered::RadiusVariation::FixedRatio;
        return r;
    case By::YoungMod: r.method = kinds::Method::YoungMod; break;
    case By::Airy: r.method = kinds::Method::Airy; break;
    }
    // The ray methods take a clear drop.
    setRayOrders(r, {0, 2, 3});
    r.sphere.index = {{1.333, 0}};
    return r;
}

struct MethodCase {
    By by;
    Graph graph;
    double min, max, step, angle;
};

const MethodCase kMethodCases[] = {
    {By::DebyeOrders, Graph::IntensityRadius, 2, 3, 0.25, 140},
    {By::DebyeOrders, Graph::QRadius, 1, 2, 0.25, 0},
    {By::DebyeOrders, Graph::AsymmetrySize, 8, 16, 2, 0},
    {By::Coated, Graph::QRadius, 1, 2, 0.25, 0},
    {By::Coated, Graph::AsymmetryRadius, 1, 2, 0.5, 0},
    {By::YoungMod, Graph::IntensityRadius, 8, 10, 0.5, 139},
    {By::Airy, Graph::IntensityDiameter, 16, 20, 1, 138},
};

void expectColumnNear(double got, double want, const char* what, std::int32_t i)
{
    EXPECT_NEAR(got, want, 1e-12 * std::abs(want) + 1e-300) << what << " point " << i;
}

TEST(ScanDistribution, OneDropOfEachMethodIsItsPlainScan)
{
    for (const MethodCase& c : kMethodCases) {
        engine::RunRequest plain = byMethod(scanRequest(c.graph, {1.33, 0.001}, c.min, c.max, c.step), c.by);
        plain.scan.angle = c.angle;
        engine::RunRequest one = byMethod(distributionScan(c.graph, c.min, c.max, c.step, {{1, 2}}, 2, {1}), c.by);
        one.scan.angle = c.angle;
        ASSERT_TRUE(engine::covers(one)) << nameOf(c.by);
        const engine::RunResult a = completedRun(plain);
        const engine::RunResult b = completedRun(one);
        ASSERT_EQ(a.scan.first, b.scan.first);
        ASSERT_EQ(a.scan.last, b.scan.last);
        const bool single = kinds::isSingleQuantity(kinds::rowOf(c.graph).family);
        for (std::int32_t i = a.scan.first; i <= a.scan.last; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(b.scan.x[k], a.scan.x[k]);
            expectColumnNear(b.scan.plotPerp[k], a.scan.perp[k], nameOf(c.by), i);
            if (single)
                continue;
            expectColumnNear(b.scan.plotPara[k], a.scan.para[k], nameOf(c.by), i);
        }
    }
}

TEST(ScanDistribution, EachMethodsMeanIsTheWeightedMeanOfOnePointScansAtEachDrop)
{
    const std::vector<double> scale = {0.8, 1, 1.3};
    const std::vector<distributions::WeightedSample> samples = {{0.8, 1}, {1, 2}, {1.3, 1}};
    for (const MethodCase& c : kMethodCases) {
        engine::RunRequest scan = byMethod(distributionScan(c.graph, c.min, c.max, c.step, samples, 4, scale), c.by);
        scan.scan.angle = c.angle;
        const engine::RunResult d = completedRun(scan);
        const bool single = kinds::isSingleQuantity(kinds::rowOf(c.graph).family);
        for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
            const double x = d.scan.x[static_cast<std::size_t>(i)];
            double perp = 0, para = 0;
            for (std::size_t k = 0; k < scale.size(); ++k) {
                // The drop's own point on the same axis: k times the point's x value.
                const double at = scale[k] * x;
                engine::RunRequest point = byMethod(scanRequest(c.graph, {1.33, 0.001}, at, at, 1), c.by);
                point.scan.angle = c.angle;
                const engine::RunResult one = completedRun(point);
                const auto j = static_cast<std::size_t>(one.scan.first);
                perp += samples[k].weight * one.scan.perp[j];
                para += samples[k].weight * one.scan.para[j];
            }
            const auto k = static_cast<std::size_t>(i);
            EXPECT_NEAR(d.scan.plotPerp[k], perp / 4, 1e-12 * std::abs(perp)) << nameOf(c.by) << " at " << x;
            if (!single)
                EXPECT_NEAR(d.scan.plotPara[k], para / 4, 1e-12 * std::abs(para)) << nameOf(c.by) << " at " << x;
        }
    }
}

TEST(ScanDistribution, EachMethodGivesTheSameBitsOnAnyThreadCountAndStopKeepsTheCompletePoints)
{
    const std::vector<distributions::WeightedSample> samples = {{0.9, 1}, {1, 3}, {1.2, 1}};
    for (const MethodCase& c : kMethodCases) {
        engine::RunRequest r =
            byMethod(distributionScan(c.graph, c.min, c.max, c.step, samples, 5, {0.9, 1, 1.2}), c.by);
        r.scan.angle = c.angle;
        r.threads = 1;
        const engine::RunResult one = completedRun(r);
        r.threads = 8;
        const engine::RunResult eight = completedRun(r);
        EXPECT_EQ(one.scan.plotPerp, eight.scan.plotPerp) << nameOf(c.by);
        EXPECT_EQ(one.scan.plotPara, eight.scan.plotPara) << nameOf(c.by);
        EXPECT_EQ(one.scan.perp, eight.scan.perp) << nameOf(c.by);
        EXPECT_EQ(one.angles.s1, eight.angles.s1) << nameOf(c.by);
        r.threads = 1;
        StopAfter stop(3);
        const engine::RunResult stopped = engine::run(r, stop);
        EXPECT_EQ(stopped.outcome, engine::Outcome::Stopped) << nameOf(c.by);
        EXPECT_LT(stopped.scan.complete, stopped.scan.last) << nameOf(c.by);
        for (std::int32_t i = stopped.scan.first; i <= stopped.scan.complete; ++i)
            EXPECT_EQ(stopped.scan.plotPerp[static_cast<std::size_t>(i)], one.scan.plotPerp[static_cast<std::size_t>(i)])
                << nameOf(c.by);
    }
}

TEST(ScanDistribution, TheLastDropsAmplitudesAreThoseOfItsPlainScanPoint)
{
    // The last point's last drop, at 1.3 times the last radius.
    for (const By by : {By::DebyeOrders, By::YoungMod}) {
        const Graph graph = Graph::IntensityRadius;
        engine::RunRequest scan = byMethod(distributionScan(graph, 2, 3, 0.5, {{1, 1}, {1.3, 1}}, 2, {1, 1.3}), by);
        scan.scan.angle = 140;
        const engine::RunResult d = completedRun(scan);
        engine::RunRequest point = byMethod(scanRequest(graph, {1.33, 0.001}, 3.9, 3.9, 1), by);
        point.scan.angle = 140;
        const engine::RunResult one = completedRun(point);
        const auto j = static_cast<std::size_t>(one.scan.first);
        ASSERT_FALSE(d.angles.s1.empty()) << nameOf(by);
        const auto fixed = static_cast<std::size_t>(d.angles.lastComputed);
        ASSERT_LT(fixed, d.angles.s1.size()) << nameOf(by);
        EXPECT_NEAR(std::abs(d.angles.s1[fixed] - one.scan.s1[j]), 0, 1e-12 * std::abs(one.scan.s1[j])) << nameOf(by);
        EXPECT_NEAR(std::abs(d.angles.s2[fixed] - one.scan.s2[j]), 0, 1e-12 * std::abs(one.scan.s2[j])) << nameOf(by);
        EXPECT_NEAR(d.series.sizeParameter, 2 * std::numbers::pi * 3.9, 1e-12) << nameOf(by);
    }
}

TEST(ScanDistribution, TheSeriesComparedWithAnotherMethodIsRefusedOverADistribution)
{
    engine::RunRequest r = debyeOf(distributionScan(Graph::IntensityRadius, 2, 3, 0.5, {{1, 1}}, 1, {1}), 0, 2);
    r.debye.comparison = engine::DebyeComparison::Mie;
    EXPECT_TRUE(engine::covers(r));
    const engine::RunResult mie = engine::run(r);
    EXPECT_EQ(mie.outcome, engine::Outcome::Refused);
    EXPECT_EQ(mie.setting, "mieDebye");
    EXPECT_EQ(mie.reason, settings::distributionComparisonRefusal(true, true, kinds::GraphFamily::Radius)->text);
    const engine::RunResult go = engine::run(comparedWithRaysOf(r));
    EXPECT_EQ(go.outcome, engine::Outcome::Refused);
    EXPECT_EQ(go.setting, "goDebye");
    // One drop size is compared as it always was.
    r.distribution = {};
    r.distributionScale = {};
    EXPECT_EQ(completedRun(r).outcome, engine::Outcome::Complete);
}

// ---- A ray or approximation method's efficiencies over the drops (the expert mode's graphs).

// A run on one thread stopped after `after` reports keeps the points before the first unfinished
// one, each mean the whole run's (`whole`).
void expectStopKeepsTheCompleteMeans(engine::RunRequest r, const engine::RunResult& whole, int after, const char* what)
{
    r.threads = 1;
    StopAfter stop(after);
    const engine::RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, engine::Outcome::Stopped) << what;
    EXPECT_LT(stopped.scan.complete, stopped.scan.last) << what;
    for (std::int32_t i = stopped.scan.first; i <= stopped.scan.complete; ++i)
        EXPECT_EQ(stopped.scan.plotPerp[static_cast<std::size_t>(i)], whole.scan.plotPerp[static_cast<std::size_t>(i)])
            << what;
}

// A clear drop's extinction by a ray method, each drop's own: the angle road's run of that drop
// alone over angles from 0 degrees, whose efficiencies come from its forward amplitude there.
double forwardEfficiency(kinds::Method method, double radius)
{
    engine::RunRequest r = scanRequest(Graph::IntensityAngle, {1.333, 0}, 0, 0, 0);
    r.scan = {};
    r.method = method;
    setRayOrders(r, {0, 1, 2});
    r.sphere.radius = radius;
    r.angles = {0, 10, 0.5};
    const engine::RunResult one = completedRun(r);
    EXPECT_TRUE(one.series.efficiencies);
    return one.efficiencies.qext;
}

TEST(ScanDistribution, ARayMethodsMeanEfficienciesAreTheWeightedMeanOfEachDropsOwn)
{
    const std::vector<double> scale = {0.8, 1, 1.3};
    const std::vector<distributions::WeightedSample> samples = {{0.8, 1}, {1, 2}, {1.3, 1}};
    struct Case {
        const char* what;
        kinds::Method method;
        Graph graph;
        double min, max, step, angle;
        // A drop's extinction (all of it scattered) from its radius, another way than the scan.
        double (*qext)(kinds::Method, double);
    };
    const auto rayleigh = [](kinds::Method, double radius) {
        const double x = 2 * std::numbers::pi * radius;
        const double m2 = 1.333 * 1.333, a = (m2 - 1) / (m2 + 2);
        return 8.0 / 3 * x * x * x * x * a * a;
    };
    const Case cases[] = {
        // (The fixed angle does not reach the forward amplitude: the efficiencies are the same.)
        {"Young mod, Q, 140 degrees", kinds::Method::YoungMod, Graph::QRadius, 8, 10, 0.5, 140, forwardEfficiency},
        {"Young mod, Q, 0 degrees", kinds::Method::YoungMod, Graph::QRadius, 8, 10, 0.5, 0, forwardEfficiency},
        {"Descartes, C", kinds::Method::Descartes, Graph::CRadius, 8, 10, 1, 30, forwardEfficiency},
        {"Young, albedo", kinds::Method::Young, Graph::AlbedoRadius, 8, 10, 1, 30, forwardEfficiency},
        // An opaque disc's extinction is twice its outline.
        {"Diffraction, Q", kinds::Method::Diffraction, Graph::QSize, 20, 30, 5, 10,
         [](kinds::Method, double) { return 2.0; }},
        {"Rayleigh, C", kinds::Method::Rayleigh, Graph::CRadius, 0.01, 0.02, 0.005, 10, +rayleigh},
    };
    for (const Case& c : cases) {
        engine::RunRequest scan = distributionScan(c.graph, c.min, c.max, c.step, samples, 4, scale);
        scan.method = c.method;
        scan.sphere.index = {{1.333, 0}};
        setRayOrders(scan, {0, 1, 2});
        scan.scan.angle = c.angle;
        ASSERT_TRUE(engine::covers(scan)) << c.what;
        const engine::RunResult d = completedRun(scan);
        ASSERT_LT(d.scan.first, d.scan.last) << c.what;
        const bool size = kinds::axesOf(c.graph).x == kinds::XTitle::SizeParameter;
        const bool cross = kinds::efficiencyOf(c.graph) == kinds::Efficiency::C;
        const bool albedo = kinds::axesOf(c.graph).y == kinds::YTitle::Albedo;
        for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
            const double x = d.scan.x[static_cast<std::size_t>(i)];
            const double radius = size ? x / (2 * std::numbers::pi) : x;
            double mean = 0;
            for (std::size_t k = 0; k < scale.size(); ++k) {
                const double r = scale[k] * radius;
                const double q = c.qext(c.method, r);
                // (The cross sections in square metres of each drop's own outline.)
                mean += samples[k].weight * (albedo ? 1.0 : cross ? std::numbers::pi * r * r * q * 1e-12 : q);
            }
            mean /= 4;
            const auto k = static_cast<std::size_t>(i);
            EXPECT_NEAR(d.scan.plotPerp[k], mean, 1e-12 * std::abs(mean)) << c.what << " at " << x;
            if (albedo)
                continue;
            EXPECT_NEAR(d.scan.plotPara[k], mean, 1e-12 * std::abs(mean)) << c.what << " at " << x;
            EXPECT_NEAR(d.scan.plotUnpol[k], 0, 1e-12 * std::abs(mean)) << c.what << " at " << x;
        }
        // The same bits on 1 and 8 threads; Stop keeps the complete points.
        scan.threads = 1;
        const engine::RunResult one = completedRun(scan);
        scan.threads = 8;
        EXPECT_EQ(completedRun(scan).scan.plotPerp, one.scan.plotPerp) << c.what;
        expectStopKeepsTheCompleteMeans(scan, one, 2, c.what);
    }
}

// What a ray method forms no efficiencies for is refused, not averaged from nothing: an absorbing
// drop of the ray sums, a method that forms none, the backscattering and the asymmetry.
TEST(ScanDistribution, ARayMethodsEfficienciesItFormsNoneOfAreRefused)
{
    struct Case {
        const char* what;
        kinds::Method method;
        Graph graph;
        std::complex<double> m;
        const char* reason;
    };
    const Case cases[] = {
        {"an absorbing drop", kinds::Method::YoungMod, Graph::QWavelength, {1.333, 0.001},
         "Young mod calculations give no efficiencies for this sphere: select Mie or Debye for this graph"},
        {"Airy theory", kinds::Method::Airy, Graph::CRadius, {1.333, 0},
         "Airy calculations give no efficiencies for this sphere: select Mie or Debye for this graph"},
        {"the backscattering", kinds::Method::YoungMod, Graph::QbackRadius, {1.333, 0},
         "Young mod calculations give no backscattering efficiency: select Mie or Debye for this graph"},
        {"the radar's", kinds::Method::Rayleigh, Graph::QradarSize, {1.333, 0},
         "Rayleigh calculations give no backscattering efficiency: select Mie or Debye for this graph"},
        {"the asymmetry", kinds::Method::Descartes, Graph::AsymmetryWavelength, {1.333, 0},
         "Descartes calculations give no asymmetry parameter g: select Mie or Debye for this graph"},
    };
    for (const Case& c : cases) {
        engine::RunRequest r = distributionScan(c.graph, 4, 6, 1, {{1, 1}, {1.2, 1}}, 2, {1, 1.2});
        r.method = c.method;
        r.sphere.index = {{c.m.real(), c.m.imag()}};
        setRayOrders(r, {0, 2});
        if (kinds::scannedOf(c.graph) == kinds::Scanned::Wavelength) {
            r.scan = {400, 700, 100};
            r.light.wavelengths = engine::wavelengthsOfScan(r.graph, r.scan);
            r.sphere.index.assign(r.light.wavelengths.size(), {c.m.real(), c.m.imag()});
            r.sphere.medium.assign(r.light.wavelengths.size(), 1);
        }
        ASSERT_TRUE(engine::covers(r)) << c.what;
        const engine::RunResult out = engine::run(r);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(out.reason, c.reason) << c.what;
        EXPECT_EQ(out.setting, "method") << c.what;
        EXPECT_TRUE(out.curves.empty()) << c.what;
    }
}

// ---- The Debye series' orders with geometrical optics subtracted, over the drops.

struct SubtractionCase {
    const char* what;
    int first, last;       // the orders
    bool diffraction;      // the ray-order dialog's diffraction term
    bool partialWaves;     // of "Diffraction new", not the disc
    bool conjugate;        // the central beam ticked
    double angle;
};

const SubtractionCase kSubtractionCases[] = {
    {"the primary bow's order", 2, 2, false, false, false, 139},
    {"orders 0 to 3 with the disc's diffraction term", 0, 3, true, false, false, 30},
    {"orders 1 to 2 with the partial waves' term, conjugates", 1, 2, true, true, true, 150},
};

engine::RunRequest subtracted(engine::RunRequest r, const SubtractionCase& c)
{
    r = debyeOf(std::move(r), c.first, c.last);
    r.sphere.index = {{1.333, 0}};
    r.debye.subtractGeometricOptics = true;
    r.rays.diffraction = c.diffraction;
    r.rays.variant = c.partialWaves ? engine::DiffractionKind::PartialWaves : engine::DiffractionKind::Disc;
    r.rays.conjugate = c.conjugate;
    r.scan.angle = c.angle;
    return r;
}

// The rays the subtraction takes away from a drop of size x at the fixed angle, from the ray
// kernels called here: the diffraction term, then each order's rays of the Debye series.
std::pair<std::complex<double>, std::complex<double>> raysAt(const SubtractionCase& c, double x)
{
    const control::AngleGridFit grid = *control::alignAngleGrid(c.angle);
    const std::int32_t j = grid.fixedAngleIndex;
    std::complex<double> s1, s2;
    if (c.diffraction) {
        const rays::WindowAmplitudes d = rays::diffractionAmplitudes(
            x, c.partialWaves ? rays::DiffractionVariant::PartialWaves : rays::DiffractionVariant::Disc,
            grid.angleCount, j, j);
        s1 = d.S1(j);
        s2 = d.S2(j);
    }
    rays::DebyeRaySettings s;
    s.x = x;
    s.m = {1.333, 0};
    s.nang = grid.angleCount;
    s.conjugate = c.conjugate;
    for (int p = c.first; p <= c.last; ++p)
        rays::addDebyeRaysAngle(s, p, rays::debyeRayTable(1.333, p), j, s1, s2);
    return {s1, s2};
}

TEST(ScanDistributionSubtraction, EachDropIsItsOrdersLessGeometricalOpticsAtTheFixedAngle)
{
    const std::vector<double> scale = {0.8, 1, 1.3};
    const std::vector<distributions::WeightedSample> samples = {{0.8, 1}, {1, 2}, {1.3, 1}};
    for (const SubtractionCase& c : kSubtractionCases) {
        const engine::RunRequest scan =
            subtracted(distributionScan(Graph::IntensityRadius, 8, 10, 0.5, samples, 4, scale), c);
        ASSERT_TRUE(engine::covers(scan)) << c.what;
        const engine::RunResult d = completedRun(scan);
        for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
            const double radius = d.scan.x[static_cast<std::size_t>(i)];
            double perp = 0, para = 0;
            for (std::size_t k = 0; k < scale.size(); ++k) {
                // The orders alone: the plain scan's one point at the drop's radius.
                const double at = scale[k] * radius;
                engine::RunRequest point = subtracted(scanRequest(Graph::IntensityRadius, {1.333, 0}, at, at, 1), c);
                point.debye.subtractGeometricOptics = false;
                const engine::RunResult one = completedRun(point);
                const auto j = static_cast<std::size_t>(one.scan.first);
                const auto [g1, g2] = raysAt(c, 2 * std::numbers::pi * at);
                // (The scan's intensity is |S1|^2 in its own units: the plain point's ratio.)
                const double units = one.scan.perp[j] / std::norm(one.scan.s1[j]);
                perp += samples[k].weight * units * std::norm(one.scan.s1[j] - g1);
                para += samples[k].weight * units * std::norm(one.scan.s2[j] - g2);
            }
            const auto k = static_cast<std::size_t>(i);
            EXPECT_NEAR(d.scan.plotPerp[k], perp / 4, 1e-10 * perp) << c.what << " at " << radius;
            EXPECT_NEAR(d.scan.plotPara[k], para / 4, 1e-10 * para) << c.what << " at " << radius;
        }
        // The last drop's amplitudes are the difference, its orders' own kept besides.
        ASSERT_TRUE(d.debyeOrders) << c.what;
        const auto j = static_cast<std::size_t>(d.angles.lastComputed);
        const auto [g1, g2] = raysAt(c, 2 * std::numbers::pi * 1.3 * d.scan.x[static_cast<std::size_t>(d.scan.last)]);
        // (The size parameter here by another rounding: the rays near, not to the bit.)
        EXPECT_NEAR(std::abs(d.angles.s1[j] - (d.debyeOrders->angles.s1[j] - g1)), 0, 1e-9 * std::abs(g1)) << c.what;
        EXPECT_NEAR(std::abs(d.angles.s2[j] - (d.debyeOrders->angles.s2[j] - g2)), 0, 1e-9 * std::abs(g2)) << c.what;
        EXPECT_NE(d.angles.s1[j], d.debyeOrders->angles.s1[j]) << c.what;
    }
}

TEST(ScanDistributionSubtraction, TheSameBitsOnAnyThreadCountAndStopKeepsTheCompletePoints)
{
    const std::vector<distributions::WeightedSample> samples = {{0.9, 1}, {1, 3}, {1.2, 1}};
    for (const SubtractionCase& c : kSubtractionCases) {
        engine::RunRequest r =
            subtracted(distributionScan(Graph::IntensityRadius, 8, 10, 0.5, samples, 5, {0.9, 1, 1.2}), c);
        r.threads = 1;
        const engine::RunResult one = completedRun(r);
        r.threads = 8;
        const engine::RunResult eight = completedRun(r);
        EXPECT_EQ(one.scan.plotPerp, eight.scan.plotPerp) << c.what;
        EXPECT_EQ(one.scan.plotPara, eight.scan.plotPara) << c.what;
        EXPECT_EQ(one.angles.s1, eight.angles.s1) << c.what;
        expectStopKeepsTheCompleteMeans(r, one, 3, c.what);
    }
}

// The efficiencies read no amplitude: with geometrical optics subtracted they are the orders' own.
TEST(ScanDistributionSubtraction, TheEfficienciesAreTheOrdersOwn)
{
    const std::vector<distributions::WeightedSample> samples = {{0.9, 1}, {1.2, 1}};
    engine::RunRequest r =
        subtracted(distributionScan(Graph::QRadius, 1, 2, 0.5, samples, 2, {0.9, 1.2}), kSubtractionCases[1]);
    const engine::RunResult with = completedRun(r);
    r.debye.subtractGeometricOptics = false;
    const engine::RunResult without = completedRun(r);
    EXPECT_EQ(with.scan.plotPerp, without.scan.plotPerp);
    EXPECT_EQ(with.scan.plotPara, without.scan.plotPara);
}

// The request of the subtraction: the orders' rays as the ray-order dialog gives them, written out.
TEST(ScanDistributionSubtraction, RequestOfTheSubtraction)
{
    settings::Settings s;
    s.window.method = "Debye";
    s.window.rays = "-2";
    s.window.graph = "Intensity v. radius";
    s.window.sizes = settings::Sizes::Disperse;
    s.window.surfaceWaveSubtraction = true;
    s.window.centralBeam = true;
    s.window.diffractionVariant = 1;
    s.rayOrders.diffraction = 1;
    const engine::RequestOf built = engine::requestOf(s, {});
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RunRequest& r = *built.request;
    EXPECT_TRUE(r.debye.subtractGeometricOptics);
    EXPECT_EQ(r.debye.comparison, engine::DebyeComparison::None);
    EXPECT_TRUE(r.rays.diffraction);
    EXPECT_EQ(r.rays.variant, engine::DiffractionKind::PartialWaves);
    EXPECT_TRUE(r.rays.conjugate);
    const std::vector<std::int16_t> orders = {1, 1, 1};
    ASSERT_GE(r.rays.orders.size(), 3u);
    EXPECT_EQ(std::vector<std::int16_t>(r.rays.orders.begin(), r.rays.orders.begin() + 3), orders);
    EXPECT_TRUE(engine::covers(r));
}

} // namespace

