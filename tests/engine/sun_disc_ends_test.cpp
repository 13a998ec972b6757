// The sun's disc at the ends of the range shown: the curve drawn over [a, b], each value smoothed
// over the disc as the graph smooths it (`colour::smoothOverSunDisc`, mirrored at the grid's ends),
// against the curve over a range 5 degrees wider on either side (as far as 0 and 180 degrees go)
// at the same angles. Under a shaped beam, whose grid begins at the least angle shown, the run
// computes the disc's angles beyond both ends; a plane wave's grid holds them already.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beam_drops.h"
#include "colour/sun_disc.h"
#include "engine/engine.h"

namespace sun_disc_ends {

using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Illumination;
using kinds::Method;

// The values shown of the grid's column `v`, each smoothed over the sun's disc as the graph does
// (its neighbours mirrored at index 1 and at the grid's last index), with their angles.
struct Shown {
    std::vector<double> angle, value;
};
Shown smoothedAsShown(const RunResult& r, const std::vector<double>& v)
{
    const engine::AngleGrid& g = r.angles;
    const colour::SunDiscWeights w = colour::sunDiscWeights(g.step, false);
    colour::SunDisc disc;
    disc.steps = w.steps;
    disc.weights = w.weights;
    disc.weightSum = w.weightSum;
    disc.anglePoints = static_cast<std::int64_t>(std::llround(g.anglePoints));
    // A neighbour the run did not compute counts as 0, as the graph reads one its arrays miss.
    const auto at = [&](std::int64_t j) {
        return j >= g.firstComputed && j <= g.lastComputed && j < static_cast<std::int64_t>(v.size())
                   ? v[static_cast<std::size_t>(j)]
                   : 0.0;
    };
    Shown s;
    const engine::Curve& c = r.curves.front();
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        s.angle.push_back(c.x[i]);
        s.value.push_back(colour::smoothOverSunDisc(disc, g.firstPoint + static_cast<std::int64_t>(i), at));
    }
    return s;
}

struct Case {
    const char* what;
    Method method;
    Illumination light;
    double radius, min, max, step;
};

RunRequest requestOf(const Case& c, double min, double max)
{
    RunRequest r = beam_drops::drop(c.method, c.light, Graph::IntensityAngle, c.radius);
    if (c.light == Illumination::PlaneWave)
        r.light.beam = {};
    r.light.sunDisc = true;
    r.angles = {min, max, c.step};
    return r;
}

// Under the sun's disc the curve over [a, b] is, at every angle shown, the curve over a wider range
// at that angle: at the ends too, where the disc reaches 0.25 degrees past the range shown. (The
// angles of a beam's grid are reckoned from its least angle shown: the same angle of the two runs
// may differ in its last bit, which moves an intensity by some 1e-13 of itself.)
TEST(SunDiscEnds, TheCurveOverARangeIsTheCurveOverAWiderRangeAtTheSameAngles)
{
    const Case cases[] = {
        {"Young mod, Gaussian beam, the primary bow", Method::YoungMod, Illumination::Gaussian, 20, 130, 150, 0.05},
        {"Young mod, top hat", Method::YoungMod, Illumination::TopHat, 20, 20, 40, 0.1},
        {"Young mod, Gaussian beam, up to 180 degrees", Method::YoungMod, Illumination::Gaussian, 20, 165, 180, 0.05},
        {"Mie, Gaussian beam", Method::Mie, Illumination::Gaussian, 3, 60, 80, 0.05},
        {"Mie, Gaussian beam, from 0 degrees", Method::Mie, Illumination::Gaussian, 3, 0, 20, 0.1},
        {"the Debye series' order 2, Gaussian beam", Method::Debye, Illumination::Gaussian, 3, 130, 150, 0.05},
        {"Mie, plane wave", Method::Mie, Illumination::PlaneWave, 3, 60, 80, 0.05},
        {"Young mod, plane wave", Method::YoungMod, Illumination::PlaneWave, 20, 130, 150, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult narrow = engine::run(requestOf(c, c.min, c.max));
        const RunResult wide = engine::run(requestOf(c, std::max(0.0, c.min - 5), std::min(180.0, c.max + 5)));
        ASSERT_TRUE(narrow.complete()) << narrow.reason;
        ASSERT_TRUE(wide.complete()) << wide.reason;
        for (const auto column : {&engine::AngleGrid::perp, &engine::AngleGrid::para}) {
            const Shown a = smoothedAsShown(narrow, narrow.angles.*column);
            const Shown b = smoothedAsShown(wide, wide.angles.*column);
            ASSERT_EQ(a.angle.size(), static_cast<std::size_t>(std::llround((c.max - c.min) / c.step)) + 1);
            // The wide curve's point at the narrow curve's first angle.
            const auto offset = static_cast<std::size_t>(std::llround((a.angle.front() - b.angle.front()) / c.step));
            ASSERT_LE(offset + a.angle.size(), b.angle.size());
            const double top = *std::max_element(b.value.begin(), b.value.end());
            ASSERT_GT(top, 0);
            int differ = 0;
            for (std::size_t i = 0; i < a.angle.size(); ++i) {
                ASSERT_NEAR(a.angle[i], b.angle[offset + i], 1e-9) << i;
                const double got = a.value[i], want = b.value[offset + i];
                if (!(std::abs(got - want) <= 1e-11 * std::abs(want) + 1e-14 * top) && ++differ <= 4)
                    ADD_FAILURE() << "at " << a.angle[i] << " degrees: " << got << " against " << want;
            }
            EXPECT_EQ(differ, 0);
        }
    }
}

// The disc's angles beyond the range shown are computed, not the range alone: a beam's grid spans
// the range widened by the disc's steps, as far as 0 and 180 degrees.
TEST(SunDiscEnds, ABeamsGridSpansTheDiscsAnglesBeyondTheRange)
{
    const Case c{"Young mod, Gaussian beam", Method::YoungMod, Illumination::Gaussian, 20, 130, 150, 0.05};
    const RunResult r = engine::run(requestOf(c, 130, 150));
    ASSERT_TRUE(r.complete()) << r.reason;
    EXPECT_EQ(r.angles.firstPoint, 6);  // 5 steps of 0.05 degrees within the disc's radius
    EXPECT_EQ(r.angles.lastPoint, 406);
    EXPECT_EQ(r.angles.firstComputed, 1);
    EXPECT_EQ(r.angles.lastComputed, 411);
    EXPECT_DOUBLE_EQ(r.curves.front().x.front(), 130);
    EXPECT_DOUBLE_EQ(r.curves.front().x.back(), 150);
    // Clipped at 180 degrees, and with a point source the range alone.
    const RunResult top = engine::run(requestOf(c, 170, 179.9));
    EXPECT_EQ(top.angles.firstPoint, 6);
    EXPECT_EQ(top.angles.lastComputed, top.angles.lastPoint + 2);
    RunRequest point = requestOf(c, 130, 150);
    point.light.sunDisc = false;
    const RunResult p = engine::run(point);
    EXPECT_EQ(p.angles.firstPoint, 1);
    EXPECT_EQ(p.angles.lastComputed, p.angles.lastPoint);
    // The point source's values are the sun's at every angle shown, bit for bit: the disc smooths
    // the curves drawn, and the angles are reckoned from the least shown alike.
    for (std::int32_t j = 1; j <= p.angles.lastPoint; ++j)
        ASSERT_EQ(p.angles.perp[j], r.angles.perp[j + 5]) << j;
}

} // namespace sun_disc_ends
