// The Debye series' orders less their rays of geometrical optics over a size distribution on the
// angle graphs in a plane wave. The oracles are runs of single drops and of other methods, every
// request built from a settings value with no window: the mean is the weighted mean, written out
// here, of each drop's own angle graph with the subtraction; where the distribution's Young mod run
// (the rays of the same orders) is dark, the mean is the distribution's orders' run, and where it
// is not, it differs; the same bits on any thread count; Stop keeps nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stop_after.h"

namespace distribution_less_rays {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;

struct Case {
    std::string what, graph, distribution, deviation, count, radius, rays, xmin, xmax, step;
};

const Case kCases[] = {
    {"the primary bow, normal", "Intensity v. scattering angle", "Normal", "10", "5", "10", "2", "125", "160", "0.1"},
    {"the orders 0 to 3 over 0 to 180 degrees, log-normal", "Intensity v. scattering angle", "Log-normal", "20", "10",
     "3", "-3", "0", "180", "0.5"},
    {"the primary bow on the cumulative distribution, gamma", "CPDF", "Gamma", "2", "5", "1.5", "2", "100", "170",
     "0.25"},
};

settings::Settings valueOf(const Case& c, bool lessRays = true, const std::string& method = "Debye")
{
    settings::Settings s;
    s.window.graph = c.graph;
    s.window.method = method;
    s.window.rays = c.rays;
    s.window.surfaceWaveSubtraction = lessRays;
    s.window.sizes = settings::Sizes::Disperse;
    s.window.distribution = c.distribution;
    s.window.deviation = c.deviation;
    s.window.sizeCount = c.count;
    s.window.radius = c.radius;
    s.window.lambda = "0.65";
    s.window.xmin = c.xmin;
    s.window.xmax = c.xmax;
    s.window.step = c.step;
    return s;
}

RunRequest requestOf(const settings::Settings& s, const std::string& what)
{
    const engine::RequestOf made = engine::requestOf(s, {});
    EXPECT_TRUE(made.request) << what << ": " << made.reason;
    return made.request ? *made.request : RunRequest{};
}

RunResult completed(const RunRequest& r, const std::string& what)
{
    EXPECT_TRUE(engine::covers(r)) << what;
    RunResult out = engine::run(r);
    EXPECT_TRUE(out.complete()) << what << ": " << out.reason;
    return out;
}

// The run of sample i's drop alone with the distribution's choices.
RunResult dropAlone(const RunRequest& r, std::size_t i, const std::string& what)
{
    RunRequest one = r;
    one.distribution = {};
    one.sphere.radius = r.distribution.samples[i].radius;
    return completed(one, what + ", drop " + std::to_string(i));
}

TEST(DistributionLessRays, TheMeanIsTheWeightedMeanOfEachDropsOwnGraphLessItsRays)
{
    for (const Case& c : kCases) {
        const RunRequest r = requestOf(valueOf(c), c.what);
        ASSERT_GE(r.distribution.samples.size(), 5u) << c.what;
        const RunResult mean = completed(r, c.what);
        ASSERT_TRUE(mean.complete()) << c.what;
        const engine::AngleGrid& g = mean.angles;
        const std::size_t n = r.distribution.samples.size();
        std::vector<double> perp(g.perp.size(), 0.0), para(g.para.size(), 0.0);
        RunResult last;
        for (std::size_t i = 0; i < n; ++i) {
            last = dropAlone(r, i, c.what);
            ASSERT_TRUE(last.complete()) << c.what;
            const double w = r.distribution.samples[i].weight;
            for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
                perp[j] += w * std::norm(last.angles.s1[j]);
                para[j] += w * std::norm(last.angles.s2[j]);
            }
        }
        double top = 0;
        for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
            perp[j] /= r.distribution.divisor;
            para[j] /= r.distribution.divisor;
            top = std::max({top, perp[j], para[j]});
        }
        ASSERT_GT(top, 0) << c.what;
        for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
            ASSERT_NEAR(g.perp[j], perp[j], 1e-13 * top) << c.what << " J=" << j;
            ASSERT_NEAR(g.para[j], para[j], 1e-13 * top) << c.what << " J=" << j;
        }
        // The last drop's own runs of its orders and its rays come with the result, as after its
        // angle graph alone.
        ASSERT_TRUE(mean.debyeOrders && mean.debyeReference && mean.debyeSeries) << c.what;
        ASSERT_TRUE(last.debyeOrders && last.debyeReference) << c.what;
        EXPECT_EQ(mean.debyeOrders->angles.s1, last.debyeOrders->angles.s1) << c.what;
        EXPECT_EQ(mean.debyeReference->angles.s2, last.debyeReference->angles.s2) << c.what;
        EXPECT_EQ(mean.angles.s1, last.angles.s1) << c.what;
        EXPECT_EQ(mean.series.sizeParameter, last.series.sizeParameter) << c.what;
    }
}

// Where the distribution's rays (Young mod's run of the same orders, another kernel) are dark, the
// mean less the rays is the distribution's orders' own mean; where they are lit, less the rays
// differs from the orders.
TEST(DistributionLessRays, WhereTheDistributionsRaysAreDarkTheMeanIsTheOrdersMean)
{
    const Case& c = kCases[0];
    const RunResult less = completed(requestOf(valueOf(c), c.what), c.what);
    const RunResult orders = completed(requestOf(valueOf(c, false), c.what), c.what + ", the orders");
    const RunResult rays = completed(requestOf(valueOf(c, false, "Young mod"), c.what), c.what + ", the rays");
    ASSERT_TRUE(less.complete() && orders.complete() && rays.complete());
    const engine::AngleGrid& g = less.angles;
    std::int32_t dark = 0, lit = 0, differs = 0;
    for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
        if (rays.angles.perp[j] == 0 && rays.angles.para[j] == 0) {
            ++dark;
            ASSERT_EQ(g.perp[j], orders.angles.perp[j]) << "J=" << j;
            ASSERT_EQ(g.para[j], orders.angles.para[j]) << "J=" << j;
        } else {
            ++lit;
            differs += std::abs(g.unpol[j] - orders.angles.unpol[j]) > 1e-3 * orders.angles.unpol[j];
        }
    }
    // (The bow of 10 um drops at 0.65 um stands near 138 degrees: dark short of it, lit past it.)
    EXPECT_GT(dark, 50);
    EXPECT_GT(lit, 100);
    EXPECT_GT(differs, lit / 2);
}

TEST(DistributionLessRays, SameBitsOnAnyThreadCountAndStopKeepsNothing)
{
    const Case& c = kCases[1];
    RunRequest r = requestOf(valueOf(c), c.what);
    std::vector<RunResult> runs;
    for (const int threads : {1, 3, 4}) {
        r.threads = threads;
        runs.push_back(completed(r, c.what));
    }
    for (std::size_t k = 1; k < runs.size(); ++k) {
        EXPECT_EQ(runs[0].angles, runs[k].angles) << k;
        EXPECT_EQ(runs[0].curves, runs[k].curves) << k;
    }
    r.threads = 2;
    StopAfter stop(2);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.curves.empty());
    EXPECT_TRUE(stopped.angles.perp.empty());
}

} // namespace distribution_less_rays
