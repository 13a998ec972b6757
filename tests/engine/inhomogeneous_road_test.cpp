// The engine's inhomogeneous sphere (N layers of equal thickness) on the angle graphs: against
// the mpmath amplitudes of tests/fixtures/layered/inhomogeneous.txt
// (tools/inhomogeneous_reference.py, a field carried outwards layer by layer), against the
// homogeneous sphere where every layer has one index and against the coated sphere where two
// layers make a core and its coating; the same bits as one sum of the kernel over the whole
// window on any thread count; Stop and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/roads.h"
#include "stop_after.h"
#include "../scattering/layered/inhomogeneous_fixtures.h"

namespace inhomogeneous_road {

using engine::ComplexIndex;
using engine::RunRequest;
using engine::RunResult;

// A sphere of radius a (um) cut into layers of equal thickness of the real indices m (the centre
// first), in a vacuum at the wavelength lambda (um).
RunRequest layered(const std::vector<double>& m, double a, double lambda, engine::AngleRange angles = {0, 180, 1})
{
    RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::Inhomogeneous;
    r.light.wavelengths = {lambda};
    r.sphere.radius = a;
    // This index stays 1.5 whatever m holds, because the profile lives in the layers. A caller
    // that turns the request into a Mie run has to put its own index here.
    r.sphere.index = {{1.5, 0}};
    r.sphere.medium = {1};
    r.angles = angles;
    // With four layers and a = 1 the outer radii come out as 0.25, 0.5, 0.75 and 1, so the last
    // one is the sphere's own radius. An empty m leaves the request without layers.
    const auto n = static_cast<double>(m.size());
    for (std::size_t j = 0; j < m.size(); ++j) {
        r.layers.radii.push_back(a * static_cast<double>(j + 1) / n);
        // The inner list runs over the wavelengths, of which there is one here.
        r.layers.index.push_back({{m[j], 0}});
    }
    return r;
}

// The largest modulus of either amplitude, read only between firstComputed and lastComputed. An
// empty window gives 0, which expectSameAmplitudes turns down.
double largest(const RunResult& r)
{
    double top = 0;
    for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j)
        top = std::max({top, std::abs(r.angles.s1[j]), std::abs(r.angles.s2[j])});
    return top;
}

// Differences are held against the largest amplitude of the whole window and not angle by angle,
// since an amplitude can pass close to 0 where a relative error means little. With a tolerance of
// 1e-10 and a largest modulus of 500, each value may be off by 5e-8. A failed ASSERT leaves only
// this helper; the calling test goes on to its efficiencies.
void expectSameAmplitudes(const RunResult& got, const RunResult& want, double tolerance, const std::string& what)
{
    ASSERT_TRUE(got.complete()) << what << ": " << got.reason;
    ASSERT_TRUE(want.complete()) << what << ": " << want.reason;
    const double scale = largest(want);
    // Without this, two results of nothing but zeros would agree, as 0 <= 0 holds.
    ASSERT_GT(scale, 0) << what;
    for (std::int32_t j = want.angles.firstComputed; j <= want.angles.lastComputed; ++j) {
        ASSERT_LE(std::abs(got.angles.s1[j] - want.angles.s1[j]), tolerance * scale) << what << " j=" << j;
        ASSERT_LE(std::abs(got.angles.s2[j] - want.angles.s2[j]), tolerance * scale) << what << " j=" << j;
    }
}

// ---- Independent values

TEST(InhomogeneousRoad, ProfilesAgainstMpmath)
{
    const std::vector<LayerReferenceCase> cases = ReadLayerReference();
    // The count is pinned so that a fixture cut short cannot pass by leaving the loop less to
    // check.
    ASSERT_EQ(cases.size(), 6u);
    for (const LayerReferenceCase& c : cases) {
        const std::string what = c.name + " N=" + std::to_string(c.layers) + " a=" + std::to_string(c.radius);
        ASSERT_EQ(static_cast<int>(c.m.size()), c.layers) << what;
        // The fixture's grid: 19 angles up to 90 degrees, every 5 degrees.
        const RunResult out = engine::run(layered(c.m, c.radius, c.lambda, {0, 180, 5}));
        ASSERT_TRUE(out.complete()) << what << ": " << out.reason;
        ASSERT_FALSE(c.s.empty()) << what;
        // The scale is taken from the first amplitude alone and serves both comparisons; forwards,
        // at 0 degrees, the two amplitudes of a sphere are equal.
        double scale = 0;
        for (const auto& [j, s] : c.s)
            scale = std::max(scale, std::abs(s.first));
        // The fixture's j indexes the engine's arrays directly, so the step of the request has to
        // stay that of the fixture.
        for (const auto& [j, s] : c.s) {
            EXPECT_LE(std::abs(out.angles.s1[j] - s.first), 1e-9 * scale) << what << " j=" << j;
            EXPECT_LE(std::abs(out.angles.s2[j] - s.second), 1e-9 * scale) << what << " j=" << j;
        }
    }
}

// Boundaries between layers of equal index neither reflect nor refract, so the Mie sum for the
// same radius gives independent values. The layer counts are powers of 2, as the engine demands.
TEST(InhomogeneousRoad, LayersOfOneIndexAreTheHomogeneousSphere)
{
    struct Case {
        const char* what;
        int layers;
        double m, a, lambda;
    };
    const Case cases[] = {
        {"two layers, small", 2, 1.5, 0.1, 0.55},
        {"eight layers of water", 8, 1.3333, 3.2, 0.65},
        {"128 layers of glass", 128, 1.55, 5.1, 0.5},
        {"a bubble's index", 16, 0.75, 2, 0.6},
    };
    for (const Case& c : cases) {
        RunRequest r = layered(std::vector<double>(static_cast<std::size_t>(c.layers), c.m), c.a, c.lambda,
                               {0, 180, 0.25});
        // Copying the request keeps radius, wavelength and angles alike, so both runs fill the
        // same window and can be compared index by index.
        RunRequest mie = r;
        mie.method = kinds::Method::Mie;
        mie.layers = {};
        mie.sphere.index = {{c.m, 0}};
        // From here to the end of the loop body the name layered is this result and hides the
        // function, so requests must be built above this line.
        const RunResult layered = engine::run(r), sphere = engine::run(mie);
        expectSameAmplitudes(layered, sphere, 1e-10, c.what);
        const engine::Efficiencies& q = layered.efficiencies;
        EXPECT_NEAR(q.qext, sphere.efficiencies.qext, 1e-10 * sphere.efficiencies.qext) << c.what;
        EXPECT_NEAR(q.qsca, sphere.efficiencies.qsca, 1e-10 * sphere.efficiencies.qsca) << c.what;
        // Exactly 0, with no tolerance: real indices absorb nothing.
        EXPECT_EQ(q.qabs, 0) << c.what;
        // Backwards the terms of the sum alternate in sign and can largely cancel, which raises
        // the relative error; hence the wider tolerance.
        EXPECT_NEAR(q.qback, sphere.efficiencies.qback, 1e-9 * sphere.efficiencies.qback) << c.what;
        // An absolute tolerance, because g lies between -1 and 1 and may be near 0.
        EXPECT_NEAR(q.g, sphere.efficiencies.g, 1e-10) << c.what;
    }
}

TEST(InhomogeneousRoad, TwoLayersAreACoreInItsCoating)
{
    struct Case {
        const char* what;
        double m1, m2, a, lambda;
    };
    const Case cases[] = {
        {"denser core", 1.6, 1.33, 2, 0.65},
        {"lighter core", 1.2, 1.5, 4.3, 0.5},
        {"small", 1.7, 1.4, 0.2, 0.6},
    };
    for (const Case& c : cases) {
        const RunRequest r = layered({c.m1, c.m2}, c.a, c.lambda, {0, 180, 0.5});
        RunRequest coated = r;
        coated.method = kinds::Method::CoatedSphere;
        coated.layers.index = {{{c.m1, 0}}, {{c.m2, 0}}};
        // Equal thickness puts the one inner boundary at half the radius: for a = 2 the core ends
        // at 1 and the coating at 2. Any other core radius would describe a different sphere.
        coated.layers.radii = {c.a / 2, c.a};
        // The coated sphere's amplitudes are not divided by a wave number, nor are these.
        const RunResult layered = engine::run(r), core = engine::run(coated);
        expectSameAmplitudes(layered, core, 1e-9, c.what);
        EXPECT_NEAR(layered.efficiencies.qext, core.efficiencies.qext, 1e-9 * core.efficiencies.qext) << c.what;
        EXPECT_NEAR(layered.efficiencies.qback, core.efficiencies.qback, 1e-8 * core.efficiencies.qback) << c.what;
        EXPECT_NEAR(layered.efficiencies.g, core.efficiencies.g, 1e-9) << c.what;
    }
}

// ---- The same bits as one sum of the kernel, on any thread count; Stop; refusals.

TEST(InhomogeneousRoad, TheSameBitsAsOneSumOverTheWindowOnAnyThreadCount)
{
    // A linear profile taken at the middle of each layer, from 1.598046875 at the centre down to
    // 1.351953125 at the surface.
    std::vector<double> m;
    for (int j = 0; j < 64; ++j)
        m.push_back(1.6 - 0.25 * (j + 0.5) / 64);
    RunRequest r = layered(m, 8, 0.65, {0, 180, 0.1});
    // The amplitudes must equal the kernel's even with the sun's disc switched on; the unpolarised
    // intensity is compared only between the two runs.
    r.light.sunDisc = true;
    r.threads = 1;
    const RunResult one = engine::run(r);
    r.threads = 4;
    const RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    ASSERT_TRUE(four.complete()) << four.reason;
    // The window's own road: the kernel once over the whole window.
    const layered::InhomogeneousResult whole = layered::SumInhomogeneousSphere(engine::inhomogeneousInput(r, one.angles));
    ASSERT_EQ(whole.status, layered::InhomStatus::Complete);
    // Exact equality, since adding the same terms in another order could already change the last
    // bits.
    for (std::int32_t j = one.angles.firstComputed; j <= one.angles.lastComputed; ++j) {
        ASSERT_EQ(one.angles.s1[j], whole.s1[j]) << j;
        ASSERT_EQ(one.angles.s2[j], whole.s2[j]) << j;
        ASSERT_EQ(four.angles.s1[j], whole.s1[j]) << j;
        ASSERT_EQ(four.angles.s2[j], whole.s2[j]) << j;
        ASSERT_EQ(four.angles.unpol[j], one.angles.unpol[j]) << j;
    }
    EXPECT_EQ(one.curves.size(), four.curves.size());
}

TEST(InhomogeneousRoad, StopEndsTheRunWithNothingDrawn)
{
    // The window has 3601 angles, shared by two threads.
    RunRequest r = layered(std::vector<double>(32, 1.4), 10, 0.65, {0, 180, 0.05});
    r.threads = 2;
    StopAfter stop(3);
    const RunResult out = engine::run(r, stop);
    EXPECT_EQ(out.outcome, engine::Outcome::Stopped);
    // A stopped run must not hand over curves from a partly filled window.
    EXPECT_TRUE(out.curves.empty());
}

TEST(InhomogeneousRoad, RefusalsSayWhy)
{
    struct Case {
        const char* what;
        RunRequest request;
        const char* reason;
        const char* setting;
    };
    RunRequest uneven = layered({1.5, 1.4, 1.3, 1.2}, 1, 0.5);
    // The thicknesses become 0.25, 0.35, 0.15 and 0.25. The radii still rise and four is a power
    // of 2, so only the rule of equal thickness is broken.
    uneven.layers.radii[1] = 0.6;
    RunRequest absorbing = layered({1.5, 1.4}, 1, 0.5);
    absorbing.layers.index[0][0].k = 0.01;
    // Each request breaks one rule and keeps the others, so the message shows which check
    // answered.
    const Case cases[] = {
        {"three layers", layered({1.5, 1.4, 1.3}, 1, 0.5), "The number of layers must be a power of 2 from 2 to 8192",
         "inhomogeneous.layers"},
        {"layers of unequal thickness", uneven, "The layers of an inhomogeneous sphere must all have the same thickness",
         "layers"},
        {"an absorbing layer", absorbing, "The layers of an inhomogeneous sphere must have real refractive indices",
         "layers"},
        {"a layer of index 0", layered({1.5, 0}, 1, 0.5),
         "Every layer of the sphere must have a refractive index greater than 0", "inhomogeneous"},
        {"too large", layered({1.5, 1.4}, 90000, 0.5), "Reduce radius, increase wavelength or use fewer layers",
         "radius"},
    };
    for (const Case& c : cases) {
        const RunResult out = engine::run(c.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(out.reason, c.reason) << c.what;
        EXPECT_EQ(out.setting, c.setting) << c.what;
    }
    // The layers' indices at one wavelength; no layers is no inhomogeneous sphere.
    RunRequest none = layered({1.5, 1.4}, 1, 0.5);
    // The method stays Inhomogeneous, so the two answers of covers below differ through the layers
    // alone.
    none.layers = {};
    EXPECT_FALSE(engine::covers(none));
    EXPECT_TRUE(engine::covers(layered({1.5, 1.4}, 1, 0.5)));
}

} // namespace inhomogeneous_road
