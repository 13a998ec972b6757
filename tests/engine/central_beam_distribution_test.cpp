// A size distribution under the Debye series' central beam (each drop's rays added to its beam's
// sums), on the angle graphs and on the intensity at the fixed angle against an x quantity, against
// values reached another way: a distribution of one drop is that drop's own run; the reflection's
// mean less the beam's alone is the weighted mean of each drop's Fresnel intensity of geometrical
// optics, x^2/4 |r|^2; two drops are the weighted mean of each drop's run; the bits do not depend on
// the thread count; Stop keeps nothing of the angle graphs (the scans': beam_scan_distribution_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "central_beam_drop.h"
#include "numeric/sphere_size.h"
#include "scan_request.h"
#include "stop_after.h"

namespace central_beam_distribution {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

// A clear drop of index 1.33 in a vacuum under the central beam 3 um off the axis, 30 um wide,
// Debye's orders over 0 .. 180 degrees by 1.
RunRequest centralDrop(Graph graph, double radius, std::vector<int> orders)
{
    RunRequest r = debyeBeam(radius, 1.33, std::move(orders));
    r.graph = graph;
    r.light.beam.y0 = -3;
    r.light.beam.central = true;
    r.rays.conjugate = true;
    return r;
}

RunRequest withSamples(RunRequest r, std::vector<distributions::WeightedSample> samples, double divisor)
{
    r.distribution = {std::move(samples), divisor};
    return r;
}

RunResult completed(const RunRequest& r, const std::string& what)
{
    RunResult out = engine::run(r);
    EXPECT_TRUE(out.complete()) << what << ": " << out.reason;
    return out;
}

// A distribution of one drop of weight 2 over a divisor of 2 is that drop under the central beam,
// on each angle graph: its amplitudes over the drop's window bit for bit, its intensities.
TEST(CentralBeamDistribution, OneDropIsThatDropsRun)
{
    for (const std::vector<int>& orders : {std::vector<int>{0}, std::vector<int>{0, 1, 2}})
        for (const Graph g : {Graph::IntensityAngle, Graph::WattsAngle, Graph::Cpdf}) {
            const std::string what = std::to_string(orders.size()) + " orders, " + std::string(kinds::rowOf(g).text);
            const RunRequest single = centralDrop(g, 4, orders);
            const RunRequest one = withSamples(single, {{4, 2}}, 2);
            ASSERT_TRUE(engine::covers(one)) << what;
            const RunResult a = completed(single, what), b = completed(one, what);
            ASSERT_EQ(b.angles.firstComputed, a.angles.firstComputed) << what;
            const std::int32_t last = a.angles.lastComputed;
            ASSERT_GT(last - a.angles.firstComputed, 150) << what;
            for (std::int32_t j = a.angles.firstComputed; j <= last; ++j) {
                const auto k = static_cast<std::size_t>(j);
                ASSERT_EQ(b.angles.s1[k], a.angles.s1[k]) << what << " j=" << j;
                ASSERT_EQ(b.angles.s2[k], a.angles.s2[k]) << what << " j=" << j;
                EXPECT_NEAR(b.angles.perp[k], a.angles.perp[k], 1e-13 * a.angles.perp[k]) << what << " j=" << j;
                EXPECT_NEAR(b.angles.para[k], a.angles.para[k], 1e-13 * a.angles.perp[k]) << what << " j=" << j;
            }
            ASSERT_TRUE(a.beam && b.beam) << what;
            EXPECT_EQ(b.beam->lmax, a.beam->lmax) << what;
        }
}

// The reflection alone of three drops: the mean less the beam's mean alone is, at every angle,
// the weighted mean of x^2/4 times the Fresnel reflectance of each drop's size.
TEST(CentralBeamDistribution, TheReflectionsMeanAddsEachDropsFresnelIntensity)
{
    const std::vector<distributions::WeightedSample> drops = {{3.5, 1}, {4, 2}, {4.5, 0.5}};
    const RunRequest central = withSamples(centralDrop(Graph::IntensityAngle, 4, {0}), drops, 3);
    RunRequest beam = central;
    beam.light.beam.central = false;
    beam.rays.conjugate = false;
    const RunResult both = completed(central, "central"), alone = completed(beam, "beam alone");
    for (std::size_t j = 11; j <= 171; j += 8) {
        const double theta = static_cast<double>(j - 1) * std::numbers::pi / 180;
        const Reflectance r = fresnel(theta, 1.33);
        double perp = 0, para = 0;
        for (const distributions::WeightedSample& d : drops) {
            const double x = sizeParameterFor(d.radius, 0.65, 1.0);
            perp += d.weight * x * x / 4 * r.perp / 3;
            para += d.weight * x * x / 4 * r.para / 3;
        }
        const double i1 = both.angles.perp[j], i2 = both.angles.para[j];
        EXPECT_NEAR(i1 - alone.angles.perp[j], perp, 1e-9 * i1) << j;
        EXPECT_NEAR(i2 - alone.angles.para[j], para, 1e-9 * i2 + 1e-12 * i1) << j;
    }
}

// Two drops of weights 0.3 and 1.7 over a divisor of 2, orders 0 to 2: the weighted mean of each
// drop's own run under the central beam.
TEST(CentralBeamDistribution, TwoDropsAreTheWeightedMeanOfEachDropsRun)
{
    const RunRequest small = centralDrop(Graph::IntensityAngle, 4, {0, 1, 2});
    RunRequest large = small;
    large.sphere.radius = 5;
    const RunResult a = completed(small, "4 um"), b = completed(large, "5 um");
    const RunResult mean = completed(withSamples(small, {{4, 0.3}, {5, 1.7}}, 2), "two drops");
    for (std::int32_t j = a.angles.firstComputed; j <= a.angles.lastComputed; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const double perp = (0.3 * a.angles.perp[k] + 1.7 * b.angles.perp[k]) / 2;
        const double para = (0.3 * a.angles.para[k] + 1.7 * b.angles.para[k]) / 2;
        EXPECT_NEAR(mean.angles.perp[k], perp, 1e-13 * perp) << j;
        EXPECT_NEAR(mean.angles.para[k], para, 1e-13 * perp) << j;
        EXPECT_EQ(mean.angles.s1[k], b.angles.s1[k]) << j;  // the last drop's amplitudes
    }
}

TEST(CentralBeamDistribution, SameBitsOnAnyThreadCountAndStopKeepsNothing)
{
    RunRequest r = withSamples(centralDrop(Graph::WattsAngle, 4, {0, 2}), {}, 2);
    for (int i = 0; i < 5; ++i)
        r.distribution.samples.push_back({3 + 0.5 * i, 1.0 / (1 + i)});
    std::vector<RunResult> runs;
    for (const int threads : {1, 8}) {
        r.threads = threads;
        runs.push_back(completed(r, std::to_string(threads) + " threads"));
    }
    EXPECT_EQ(runs[0].angles, runs[1].angles);
    EXPECT_EQ(runs[0].curves, runs[1].curves);
    r.threads = 1;
    StopAfter stop(1);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.curves.empty());
    EXPECT_TRUE(stopped.angles.perp.empty());
}

// A scan under the central beam: the beam's drop scan of a clear drop (scan_request.h) with the
// central beam's rays.
RunRequest centralScan(Graph graph, double min, double max, double step, std::vector<int> orders)
{
    RunRequest r = gaussianBeamScan(graph, Method::Debye, min, max, step, 140);
    r.sphere.index = {{1.5, 0}};
    r.debye.orders.assign(51, 0);
    for (const int p : orders)
        r.debye.orders[static_cast<std::size_t>(p)] = 1;
    r.debye.highestOrder = orders.back();
    r.light.beam.w0 = 30;
    r.light.beam.central = true;
    r.rays.conjugate = true;
    return r;
}

RunRequest overDrops(RunRequest r, std::vector<distributions::WeightedSample> samples, double divisor,
                     std::vector<double> scale)
{
    r.distribution = {std::move(samples), divisor};
    r.distributionScale = std::move(scale);
    return r;
}

// Against radius, one drop at each point is the single drop's scan, and three drops' reflection
// less the beam's alone is the weighted mean of each drop's Fresnel intensity at the fixed angle.
TEST(CentralBeamDistribution, EachPointOfAScanAddsItsDropsRays)
{
    const RunRequest plain = centralScan(Graph::IntensityRadius, 2, 3, 0.25, {0, 2});
    const RunRequest one = overDrops(plain, {{1, 2}}, 2, {1});
    ASSERT_TRUE(engine::covers(one));
    const RunResult a = completedRun(plain), b = completedRun(one);
    ASSERT_EQ(a.scan.last - a.scan.first, 4);
    for (std::int32_t i = a.scan.first; i <= a.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NEAR(b.scan.plotPerp[k], a.scan.perp[k], 1e-13 * a.scan.perp[k]) << "point " << i;
        EXPECT_NEAR(b.scan.plotPara[k], a.scan.para[k], 1e-13 * a.scan.para[k]) << "point " << i;
    }

    const std::vector<double> scale = {0.8, 1, 1.3};
    const std::vector<distributions::WeightedSample> drops = {{0.8, 1}, {1, 2}, {1.3, 1}};
    const RunRequest reflection = overDrops(centralScan(Graph::IntensityRadius, 2, 3, 0.5, {0}), drops, 4, scale);
    RunRequest beam = reflection;
    beam.light.beam.central = false;
    beam.rays.conjugate = false;
    const RunResult both = completedRun(reflection), alone = completedRun(beam);
    const double m = 1.5 / 1.333;
    const Reflectance r = fresnel(140 * std::numbers::pi / 180, m);
    for (std::int32_t i = both.scan.first; i <= both.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double radius = both.scan.x[k];
        double perp = 0, para = 0;
        for (std::size_t d = 0; d < drops.size(); ++d) {
            const double x = sizeParameterFor(scale[d] * radius, 0.65, 1.333);
            perp += drops[d].weight * x * x / 4 * r.perp / 4;
            para += drops[d].weight * x * x / 4 * r.para / 4;
        }
        EXPECT_NEAR(both.scan.plotPerp[k] - alone.scan.plotPerp[k], perp, 1e-9 * both.scan.plotPerp[k]) << radius;
        EXPECT_NEAR(both.scan.plotPara[k] - alone.scan.plotPara[k], para, 1e-9 * both.scan.plotPerp[k]) << radius;
    }
}

} // namespace central_beam_distribution
