// The phase function under a shaped beam: its grid begins at the least angle shown, yet it is
// normed over the whole sphere, as a plane wave's, so a part of the range shows the same values as
// the whole range, a very wide beam gives the plane wave's, and (1/2) integral p sin theta dtheta
// over 0 .. 180 degrees is 1 (the trapezoid rule over the grid).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "beam_drops.h"
#include "engine/engine.h"

namespace beam_phase_function {

using namespace beam_drops;
using engine::RunResult;

RunRequest overSamples(RunRequest r, double radius)
{
    r.distribution = {{{0.9 * radius, 0.5}, {radius, 1}, {1.1 * radius, 0.5}}, 2};
    return r;
}

RunRequest over(RunRequest r, double min, double max)
{
    r.angles.min = min;
    r.angles.max = max;
    return r;
}

// The unpolarised curve's values at the angles the curve `part` shows, read from `whole`.
void expectSameAt(const engine::Curve& part, const engine::Curve& whole, double tolerance, const std::string& what)
{
    int compared = 0;
    for (std::size_t i = 0; i < part.x.size(); ++i) {
        const auto at = std::find_if(whole.x.begin(), whole.x.end(),
                                     [&](double x) { return std::abs(x - part.x[i]) < 1e-9; });
        ASSERT_NE(at, whole.x.end()) << what << " " << part.x[i];
        const double want = whole.y[static_cast<std::size_t>(at - whole.x.begin())];
        EXPECT_NEAR(part.y[i], want, tolerance * std::abs(want)) << what << " at " << part.x[i];
        ++compared;
    }
    EXPECT_GT(compared, 70) << what;
}

// Each beam case for one drop and, by the Mie series (the window offers a size distribution's
// phase function for that series alone), for three drops about its size.
struct Case {
    BeamCase beam;
    bool samples;
    std::string what;
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const BeamCase& c : kCases)
        for (const bool samples : {false, true})
            if (!samples || c.method == Method::Mie)
                all.push_back({c, samples, std::string(c.what) + (samples ? ", three drops" : "")});
    return all;
}

RunRequest requestOf(const Case& c)
{
    const RunRequest one = over(drop(c.beam.method, c.beam.light, Graph::PhaseFunction, c.beam.radius), 0, 180);
    return c.samples ? overSamples(one, c.beam.radius) : one;
}

// Three drops by another method than the Mie series: refused in the words of the window's check.
TEST(BeamPhaseFunction, ThreeDropsByAnotherMethodAreRefusedInTheWindowsWords)
{
    int refused = 0;
    for (const BeamCase& c : kCases) {
        if (c.method == Method::Mie)
            continue;
        const RunResult r = engine::run(requestOf({c, true, c.what}));
        EXPECT_EQ(r.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(r.reason, "This graph type is available only for Mie calculations") << c.what;
        ++refused;
    }
    EXPECT_GT(refused, 0);
}

// 20 .. 60 degrees shows the values of 0 .. 180 degrees at those angles, with the same norm.
TEST(BeamPhaseFunction, APartOfTheRangeShowsTheWholeRangesValues)
{
    for (const Case& c : cases()) {
        const RunResult whole = engine::run(requestOf(c)), part = engine::run(over(requestOf(c), 20, 60));
        ASSERT_TRUE(whole.complete()) << c.what << ": " << whole.reason;
        ASSERT_TRUE(part.complete()) << c.what << ": " << part.reason;
        ASSERT_EQ(part.curves.size(), 3u) << c.what;
        EXPECT_EQ(part.curves[2].x.front(), 20) << c.what;
        EXPECT_EQ(part.curves[2].x.back(), 60) << c.what;
        EXPECT_EQ(part.angles.phaseFunctionNorm, whole.angles.phaseFunctionNorm) << c.what;
        expectSameAt(part.curves[2], whole.curves[2], 1e-9, c.what);
    }
}

// Over the whole sphere (1/2) integral p sin theta dtheta = 1: the trapezoid rule over the grid
// of 0.25 degrees (the program's sum differs from it by about one part in the point count).
TEST(BeamPhaseFunction, ItsIntegralOverTheSphereIsOne)
{
    for (const Case& c : cases()) {
        RunRequest r = over(requestOf(c), 0, 180);
        r.angles.step = 0.25;
        const RunResult p = engine::run(r);
        ASSERT_TRUE(p.complete()) << c.what << ": " << p.reason;
        const engine::Curve& u = p.curves[2];
        ASSERT_EQ(u.x.size(), 721u) << c.what;
        double integral = 0;
        for (std::size_t i = 1; i < u.x.size(); ++i) {
            const double a = u.x[i - 1] * std::numbers::pi / 180, b = u.x[i] * std::numbers::pi / 180;
            integral += (b - a) / 2 * (u.y[i - 1] * std::sin(a) + u.y[i] * std::sin(b));
        }
        EXPECT_NEAR(integral / 2, 1, 3e-3) << c.what;
    }
}

// A Gaussian beam 10^5 wavelengths wide: the phase function over 20 .. 60 degrees is the plane
// wave's there, as the plane wave's run over the whole sphere gives it.
TEST(BeamPhaseFunction, AVeryWideBeamGivesThePlaneWavesPhaseFunction)
{
    for (const Case& c : cases()) {
        if (c.beam.method == Method::YoungMod)
            continue;  // the plane wave's ray sums are normed over the range they compute
        const auto [wide, plane] = wideAndPlane(over(requestOf(c), 20, 60), 65000);
        const RunResult w = engine::run(wide), p = engine::run(over(plane, 0, 180));
        ASSERT_TRUE(w.complete()) << c.what << ": " << w.reason;
        ASSERT_TRUE(p.complete()) << c.what << ": " << p.reason;
        expectSameAt(w.curves[2], p.curves[2], 1e-6, c.what);
    }
}

} // namespace beam_phase_function

namespace beam_weighted_curves {

using namespace beam_drops;
using beam_phase_function::expectSameAt;
using beam_phase_function::over;
using engine::RunResult;

// The differential cross-section weighs each angle by its own sin theta: under a beam, whose grid
// begins at the least angle shown, 20 .. 60 degrees shows the values 0 .. 180 degrees has there.
TEST(BeamWeightedCurves, TheCrossSectionOverAPartIsTheWholeRangesThere)
{
    for (const BeamCase& c : kCases) {
        const RunRequest whole = over(drop(c.method, c.light, Graph::CrossSectionAngle, c.radius), 0, 180);
        const RunResult w = engine::run(whole), part = engine::run(over(whole, 20, 60));
        ASSERT_TRUE(w.complete()) << c.what << ": " << w.reason;
        ASSERT_TRUE(part.complete()) << c.what << ": " << part.reason;
        expectSameAt(part.curves[2], w.curves[2], 1e-9, c.what);
    }
}

// The cumulative distribution over 20 .. 60 degrees under a beam 10^5 wavelengths wide is the plane
// wave's over the same range (whose grid begins at 0 degrees): the same sines weigh the same angles.
TEST(BeamWeightedCurves, AVeryWideBeamGivesThePlaneWavesCumulativeDistribution)
{
    for (const BeamCase& c : kCases) {
        if (c.light != Illumination::Gaussian)
            continue;
        const auto [wide, plane] = wideAndPlane(over(drop(c.method, c.light, Graph::Cpdf, c.radius), 20, 60), 65000);
        const RunResult w = engine::run(wide), p = engine::run(plane);
        ASSERT_TRUE(w.complete()) << c.what << ": " << w.reason;
        ASSERT_TRUE(p.complete()) << c.what << ": " << p.reason;
        expectSameAt(w.curves[2], p.curves[2], 1e-6, c.what);
    }
}

} // namespace beam_weighted_curves
