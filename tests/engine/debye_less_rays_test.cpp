// The Debye series' ray orders less their rays of geometrical optics on the angle graphs in a plane
// wave ("Surface wave subtraction"). The run is the orders' own run (the subtraction left off) less
// the rays of the same orders summed here angle by angle through the ray kernel's single-angle call,
// with the axial rays' end values at 0 and 180 degrees; it is, within the two ray kernels' rounding,
// the comparison with geometrical optics (Young's modified ray sums, another kernel) with the sign
// turned; the same bits on any thread count; Stop; what `covers` takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "angle_request.h"
#include "debye_request.h"
#include "engine/engine.h"
#include "scattering/rays/debye_rays.h"
#include "stop_after.h"

namespace debye_less_rays {

using engine::RunRequest;
using engine::RunResult;

struct Case {
    std::string what;
    double x;
    std::complex<double> m;
    int first, last;  // the ray orders
    engine::AngleRange angles;
};

const Case kCases[] = {
    {"the primary bow", 200, {1.333, 0}, 2, 2, {125, 160, 0.1}},
    {"reflection and transmission, a little absorbing", 300, {1.333, 1e-6}, 0, 1, {10, 120, 0.25}},
    {"the orders 0 .. 3 over 0 .. 180 degrees", 60, {1.5, 0}, 0, 3, {0, 180, 0.5}},
};

RunRequest lessRaysOf(const Case& c)
{
    RunRequest r = debyeOf(angleRequestOf(c.x, c.m, c.angles), c.first, c.last);
    r.debye.subtractGeometricOptics = true;
    return r;
}

RunResult completed(const RunRequest& r, const std::string& what)
{
    RunResult out = engine::run(r);
    EXPECT_TRUE(out.complete()) << what << ": " << out.reason;
    return out;
}

// The rays of the orders first .. last (S1, S2) at every index of the window, one angle at a time.
std::pair<std::vector<std::complex<double>>, std::vector<std::complex<double>>> raysOf(const Case& c,
                                                                                       const engine::AngleGrid& g)
{
    rays::DebyeRaySettings s;
    s.x = c.x;
    s.m = c.m;
    s.nang = g.angleCount;
    std::vector<std::complex<double>> s1(g.s1.size()), s2(g.s2.size());
    for (int p = c.first; p <= c.last; ++p) {
        const rays::RayTable table = rays::debyeRayTable(c.m.real(), p);
        for (std::int32_t j = std::max(g.firstComputed, 1); j <= g.lastComputed; ++j)
            rays::addDebyeRaysAngle(s, p, table, j, s1[static_cast<std::size_t>(j)], s2[static_cast<std::size_t>(j)]);
    }
    // The axial rays have no amplitude at 180 degrees: the end takes its neighbour's.
    const auto end = static_cast<std::size_t>(2 * g.angleCount - 1);
    if (c.angles.max == 180 && static_cast<std::size_t>(g.lastComputed) == end) {
        s1[end] = s1[end - 1];
        s2[end] = s2[end - 1];
    }
    return {s1, s2};
}

TEST(DebyeLessRays, TheOrdersRunLessTheRaysOfTheSameOrders)
{
    for (const Case& c : kCases) {
        const RunRequest less = lessRaysOf(c);
        ASSERT_TRUE(engine::covers(less)) << c.what;
        const RunResult run = completed(less, c.what);
        RunRequest alone = less;
        alone.debye.subtractGeometricOptics = false;
        const RunResult orders = completed(alone, c.what);
        const engine::AngleGrid& g = run.angles;
        ASSERT_EQ(g.firstComputed, orders.angles.firstComputed) << c.what;
        ASSERT_EQ(g.lastComputed, orders.angles.lastComputed) << c.what;
        const auto [rays1, rays2] = raysOf(c, g);
        std::int32_t taken = 0;  // the angles where a ray took something away
        for (std::int32_t j = std::max(g.firstComputed, 1); j <= g.lastComputed; ++j) {
            const auto k = static_cast<std::size_t>(j);
            ASSERT_EQ(g.s1[k], orders.angles.s1[k] - rays1[k]) << c.what << " j=" << j;
            ASSERT_EQ(g.s2[k], orders.angles.s2[k] - rays2[k]) << c.what << " j=" << j;
            taken += rays1[k] != std::complex<double>() ? 1 : 0;
        }
        EXPECT_GT(taken, 50) << c.what;
        // Both runs are kept: the orders' alone and the rays taken away.
        ASSERT_TRUE(run.debyeOrders && run.debyeReference) << c.what;
        EXPECT_EQ(run.debyeOrders->angles.s1, orders.angles.s1) << c.what;
        EXPECT_EQ(run.debyeReference->angles.s2[static_cast<std::size_t>(g.lastComputed)],
                  rays2[static_cast<std::size_t>(g.lastComputed)])
            << c.what;
        // The intensities drawn are those of the difference.
        const std::int32_t j = (g.firstComputed + g.lastComputed) / 2;
        const double perp = std::norm(g.s1[static_cast<std::size_t>(j)]);
        EXPECT_NEAR(g.perp[static_cast<std::size_t>(j)], perp, 1e-14 * perp) << c.what;
    }
}

// Young's modified ray sums are another kernel of the same rays of a clear drop: the comparison with
// geometrical optics (the rays less the orders) is the orders less the rays with the sign turned, to
// the two kernels' rounding against the orders' amplitude (on the bow to the bit; where the
// reflection and the transmission meet, to a few parts in 10^6).
TEST(DebyeLessRays, TheComparisonWithGeometricalOpticsWithTheSignTurned)
{
    const std::pair<Case, double> clear[] = {
        {kCases[0], 1e-12},
        {{"the orders 0 .. 2 of a clear drop", 150, {1.333, 0}, 0, 2, {20, 58, 0.25}}, 1e-5},
    };
    for (const auto& [c, within] : clear) {
        const RunResult less = completed(lessRaysOf(c), c.what);
        RunRequest compared = comparedWithRaysOf(lessRaysOf(c));
        compared.debye.subtractGeometricOptics = false;
        const RunResult go = completed(compared, c.what);
        const engine::AngleGrid &a = less.angles, &b = go.angles;
        for (std::int32_t j = std::max(a.firstComputed, 1); j <= a.lastComputed; ++j) {
            const auto k = static_cast<std::size_t>(j);
            const double scale = std::abs(less.debyeOrders->angles.s1[k]) + std::abs(less.debyeOrders->angles.s2[k]);
            EXPECT_LE(std::abs(a.s1[k] + b.s1[k]), within * scale) << c.what << " j=" << j;
            EXPECT_LE(std::abs(a.s2[k] + b.s2[k]), within * scale) << c.what << " j=" << j;
        }
    }
}

TEST(DebyeLessRays, TheSameBitsOnAnyThreadCountAndStop)
{
    RunRequest r = lessRaysOf(kCases[2]);
    r.threads = 1;
    const RunResult one = completed(r, "one thread");
    r.threads = 4;
    const RunResult four = completed(r, "four threads");
    EXPECT_EQ(one.angles.s1, four.angles.s1);
    EXPECT_EQ(one.angles.s2, four.angles.s2);
    ASSERT_EQ(one.curves.size(), four.curves.size());
    for (std::size_t c = 0; c < one.curves.size(); ++c)
        EXPECT_EQ(one.curves[c].y, four.curves[c].y);
    // A stop in the orders' sums, and one among the rays (the last fractions of the run), keep
    // nothing of a result.
    struct Counted : engine::Progress {
        int calls = 0;
        void fraction(double) override { ++calls; }
    } counted;
    ASSERT_TRUE(engine::run(r, counted).complete());
    for (const int calls : {5, counted.calls - 20}) {
        StopAfter stop(calls);
        const RunResult stopped = engine::run(r, stop);
        EXPECT_EQ(stopped.outcome, engine::Outcome::Stopped) << calls;
        EXPECT_TRUE(stopped.curves.empty()) << calls;
    }
}

} // namespace debye_less_rays
