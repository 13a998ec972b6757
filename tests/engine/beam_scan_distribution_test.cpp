// The intensity at the fixed angle against an x quantity of a size distribution in a Gaussian beam,
// against values reached another way: a distribution of one drop is the single drop's beam scan;
// each point's mean is the weighted mean of one-point beam scans at each drop's radius; the bits do
// not depend on the thread count; Stop keeps the complete points; the last drop's run is its own
// one-point scan's; a drop the beam refuses refuses the run; which requests the engine takes.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "window_refusal.h"
#include "engine/request_of.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

// The beam's drop scan (scan_request.h); against wavelength the indices change from point to point.
RunRequest beamScan(Graph graph, Method method, double min, double max, double step, double angle = 140)
{
    RunRequest r = gaussianBeamScan(graph, method, min, max, step, angle);
    if (kinds::scannedOf(graph) == kinds::Scanned::Wavelength) {
        r.light.wavelengths = engine::wavelengthsOfScan(graph, r.scan);
        r.sphere.index.clear();
        r.sphere.medium.clear();
        // The indices change from point to point: each drop takes its point's.
        for (std::size_t k = 0; k < r.light.wavelengths.size(); ++k) {
            r.sphere.index.push_back({1.52 - 0.01 * static_cast<double>(k), 0.001});
            r.sphere.medium.push_back(1.34 - 0.004 * static_cast<double>(k));
        }
    }
    return r;
}

// The same scan over drops `scale` times each point's radius (or, where `scale` is empty, the
// samples as they stand), with their weights over the divisor.
RunRequest overDrops(RunRequest r, std::vector<distributions::WeightedSample> samples, double divisor,
                     std::vector<double> scale)
{
    r.distribution.samples = std::move(samples);
    r.distribution.divisor = divisor;
    r.distributionScale = std::move(scale);
    return r;
}

std::string nameOf(Method method, Graph graph)
{
    return std::string(method == Method::Mie ? "Mie, " : "Debye order 2, ") + std::string(kinds::rowOf(graph).text);
}

struct Case {
    Graph graph;
    double min, max, step;
};

const Case kCases[] = {
    {Graph::IntensityRadius, 2, 3, 0.25},
    {Graph::IntensityDiameter, 4, 5, 0.5},
    {Graph::IntensityWavelength, 500, 700, 50},
    {Graph::IntensityRefractiveIndex, 1.3, 1.4, 0.025},
};

TEST(BeamScanDistribution, OneDropIsTheSingleDropsBeamScan)
{
    for (const Method method : {Method::Mie, Method::Debye})
        for (const Case& c : kCases) {
            const std::string what = nameOf(method, c.graph);
            const RunRequest plain = beamScan(c.graph, method, c.min, c.max, c.step);
            // One drop of factor 1 about the point's radius, weight 2 over a divisor of 2.
            const RunRequest one = overDrops(plain, {{1, 2}}, 2, {1});
            ASSERT_TRUE(engine::covers(one)) << what;
            const RunResult a = completedRun(plain);
            const RunResult b = completedRun(one);
            ASSERT_EQ(a.scan.first, b.scan.first) << what;
            ASSERT_EQ(a.scan.last, b.scan.last) << what;
            for (std::int32_t i = a.scan.first; i <= a.scan.last; ++i) {
                const auto k = static_cast<std::size_t>(i);
                EXPECT_EQ(b.scan.x[k], a.scan.x[k]) << what;
                EXPECT_GT(a.scan.perp[k], 0) << what << " point " << i;
                EXPECT_NEAR(b.scan.plotPerp[k], a.scan.perp[k], 1e-13 * a.scan.perp[k]) << what << " point " << i;
                EXPECT_NEAR(b.scan.plotPara[k], a.scan.para[k], 1e-13 * a.scan.para[k]) << what << " point " << i;
                EXPECT_NEAR(b.scan.perp[k], a.scan.perp[k], 1e-13 * a.scan.perp[k]) << what << " point " << i;
            }
            // The last drop's run is the last point's: its amplitude at the fixed angle, its
            // size, the beam's limits.
            const auto j = static_cast<std::size_t>(a.angles.firstComputed);
            ASSERT_LT(j, b.angles.s1.size()) << what;
            EXPECT_EQ(b.angles.firstComputed, a.angles.firstComputed) << what;
            EXPECT_EQ(b.angles.s1[j], a.angles.s1[j]) << what;
            EXPECT_EQ(b.angles.s2[j], a.angles.s2[j]) << what;
            EXPECT_EQ(b.series.sizeParameter, a.series.sizeParameter) << what;
            ASSERT_TRUE(a.beam && b.beam) << what;
            EXPECT_EQ(*b.beam, *a.beam) << what;
            EXPECT_FALSE(b.series.efficiencies) << what;
        }
}

// Each point's mean is the weighted mean of the beam scans of one point at each drop's radius.
TEST(BeamScanDistribution, EachPointsMeanIsTheWeightedMeanOfOnePointBeamScansAtEachDrop)
{
    const std::vector<double> scale = {0.8, 1, 1.3};
    const std::vector<distributions::WeightedSample> samples = {{0.8, 1}, {1, 2}, {1.3, 1}};
    for (const Method method : {Method::Mie, Method::Debye}) {
        const std::string what = nameOf(method, Graph::IntensityRadius);
        const RunResult d =
            completedRun(overDrops(beamScan(Graph::IntensityRadius, method, 2, 3, 0.5), samples, 4, scale));
        ASSERT_EQ(d.scan.last - d.scan.first, 2) << what;
        for (std::int32_t i = d.scan.first; i <= d.scan.last; ++i) {
            const double radius = d.scan.x[static_cast<std::size_t>(i)];
            double perp = 0, para = 0, lastPerp = 0;
            for (std::size_t k = 0; k < scale.size(); ++k) {
                const double r = scale[k] * radius;
                const RunResult one = completedRun(beamScan(Graph::IntensityRadius, method, r, r, 1));
                ASSERT_EQ(one.scan.first, one.scan.last) << what;
                const auto at = static_cast<std::size_t>(one.scan.first);
                perp += samples[k].weight * one.scan.perp[at];
                para += samples[k].weight * one.scan.para[at];
                lastPerp = one.scan.perp[at];
            }
            const auto k = static_cast<std::size_t>(i);
            EXPECT_NEAR(d.scan.plotPerp[k], perp / 4, 1e-12 * perp) << what << " radius " << radius;
            EXPECT_NEAR(d.scan.plotPara[k], para / 4, 1e-12 * para) << what << " radius " << radius;
            EXPECT_NEAR(d.scan.plotUnpol[k], (perp + para) / 8, 1e-12 * (perp + para)) << what << " radius " << radius;
            // The first set holds the last drop's own value.
            EXPECT_NEAR(d.scan.perp[k], lastPerp, 1e-12 * lastPerp) << what << " radius " << radius;
        }
        // The curves are the means.
        ASSERT_FALSE(d.curves.empty()) << what;
        EXPECT_EQ(d.curves[0].y.back(), d.scan.plotPerp[static_cast<std::size_t>(d.scan.last)]) << what;
    }
}

TEST(BeamScanDistribution, AnyThreadCountGivesTheSameBitsAndStopKeepsTheCompletePoints)
{
    // (The Debye series' orders also under the central beam, each drop's rays added.)
    for (const auto& [method, central] : {std::pair{Method::Mie, false}, {Method::Debye, false}, {Method::Debye, true}}) {
        RunRequest r = overDrops(beamScan(Graph::IntensityWavelength, method, 500, 700, 25), {{1.5, 1}, {2, 3}, {2.5, 1}},
                                 5, {});
        r.light.beam.central = central;
        r.rays.conjugate = central;
        r.threads = 1;
        const RunResult one = completedRun(r);
        r.threads = 8;
        const RunResult eight = completedRun(r);
        EXPECT_EQ(one.scan.plotPerp, eight.scan.plotPerp);
        EXPECT_EQ(one.scan.plotPara, eight.scan.plotPara);
        EXPECT_EQ(one.scan.perp, eight.scan.perp);
        EXPECT_EQ(one.angles.s1, eight.angles.s1);
        r.threads = 1;
        StopAfter stop(4);
        const RunResult stopped = engine::run(r, stop);
        EXPECT_EQ(stopped.outcome, engine::Outcome::Stopped);
        EXPECT_LT(stopped.scan.complete, stopped.scan.last);
        EXPECT_GE(stopped.scan.complete, stopped.scan.first);
        for (std::int32_t i = stopped.scan.first; i <= stopped.scan.complete; ++i)
            EXPECT_EQ(stopped.scan.plotPerp[static_cast<std::size_t>(i)], one.scan.plotPerp[static_cast<std::size_t>(i)]);
    }
}

// A drop past the term limit refuses the run in the beam's words, wherever it is among the drops.
TEST(BeamScanDistribution, ADropTheBeamRefusesRefusesTheRun)
{
    const RunResult r = engine::run(
        overDrops(beamScan(Graph::IntensityRadius, Method::Mie, 2, 3, 0.5), {{1, 1}, {20000, 1}}, 2, {1, 20000}));
    EXPECT_EQ(r.outcome, engine::Outcome::Refused);
    EXPECT_EQ(r.reason, "Reduce radius or increase wavelength");
    EXPECT_EQ(r.title, "Error in MIE_Gaussian sub-routine");
    const RunResult none = engine::run(
        overDrops(beamScan(Graph::IntensityRadius, Method::Mie, 2, 3, 0.5), {{-0.2, 1}, {1, 1}}, 2, {-0.2, 1}));
    EXPECT_EQ(none.outcome, engine::Outcome::Refused);
    EXPECT_EQ(none.setting, "distribution");
}

// The engine takes the Mie series and the Debye series' ray orders in the beam on the intensity at
// the fixed angle, under the central beam too; not the beam's convergence maps, the power, Young
// mod's ray sums off the angle graphs (refused in the window's words) or the top hat.
TEST(BeamScanDistribution, CoversTheBeamsSeriesOnTheIntensityAtTheFixedAngle)
{
    const RunRequest base = overDrops(beamScan(Graph::IntensityRadius, Method::Mie, 2, 3, 0.5), {{1, 1}}, 1, {1});
    EXPECT_TRUE(engine::covers(base));
    RunRequest r = overDrops(beamScan(Graph::IntensitySizeParameter, Method::Debye, 20, 24, 1), {{1, 1}}, 1, {1});
    EXPECT_TRUE(engine::covers(r));
    r.light.beam.central = true;
    EXPECT_TRUE(engine::covers(r));
    r = base;
    r.light.beam.map = engine::Light::Beam::Map::Terms;
    EXPECT_FALSE(engine::covers(r));
    r = base;
    r.graph = Graph::PowerRadius;
    EXPECT_TRUE(engine::covers(r)) << "refused in the window's words (below)";
    r = base;
    r.method = Method::YoungMod;
    setRayOrders(r, {2});
    window_refusal::expectBeamRefused(r, window_refusal::kBeamYoungModAngles, "Young mod's drops against radius");
    r = base;
    r.light.illumination = kinds::Illumination::TopHat;
    EXPECT_FALSE(engine::run(r).complete());
}

// The graphs against an x quantity a distribution's drops are not averaged on (the scattered power,
// which a point sums over a range of one drop's angles; the convergence graph), in a Gaussian beam
// and in a plane wave: the engine answers in the words of the window's New plot, written out here,
// while the same request of one drop is computed.
TEST(BeamScanDistribution, AGraphTheDropsAreNotAveragedOnIsRefusedInTheWindowsWords)
{
    const Case graphs[] = {
        {Graph::PowerRadius, 2, 3, 0.5},
        {Graph::PowerDiameter, 4, 5, 0.5},
        {Graph::PowerWavelength, 500, 600, 50},
        {Graph::Convergence, 0, 0, 0},
    };
    for (const kinds::Illumination light : {kinds::Illumination::Gaussian, kinds::Illumination::PlaneWave})
        for (const Method method : {Method::Mie, Method::Debye})
            for (const Case& g : graphs) {
                RunRequest one = beamScan(g.graph, method, g.min, g.max, g.step, 30);
                one.light.illumination = light;
                one.scan.power = {20, 160, 1};
                const std::string what = nameOf(method, g.graph) +
                                         (light == kinds::Illumination::Gaussian ? ", Gaussian beam" : ", plane wave");
                EXPECT_TRUE(engine::run(one).complete()) << what << ": one drop";
                const RunRequest drops = overDrops(one, {{1.9, 1}, {2.1, 1}}, 2, {});
                ASSERT_TRUE(engine::covers(drops)) << what;
                const RunResult out = engine::run(drops);
                EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
                EXPECT_EQ(out.reason, "This graph type is not available for size distributions.") << what;
                EXPECT_EQ(out.title, "Option not available") << what;
                EXPECT_EQ(out.setting, "distribution") << what;
                EXPECT_TRUE(out.curves.empty()) << what;
            }
}

} // namespace
