// The convergence graph of a sphere in a Gaussian beam on the engine: a beam a hundred thousand
// wavelengths wide against the plane wave's terms (the Mie series' partial sums at the fixed angle,
// the Debye series' ray-order terms), the request of a settings value written out by hand, and what
// the engine takes and leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "debye_request.h"
#include "engine/engine.h"
#include "engine/request_of.h"

namespace beam_convergence {

engine::RunRequest convergence(kinds::Illumination light, double radius, engine::ComplexIndex index, double angle)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::Convergence;
    r.method = kinds::Method::Mie;
    r.light.illumination = light;
    r.light.wavelengths = {0.65};
    r.sphere.radius = radius;
    r.sphere.index = {index};
    r.sphere.medium = {1.0};
    r.scan = {1, 100, 1};
    r.scan.angle = angle;
    if (light == kinds::Illumination::Gaussian) {
        r.light.beam.y0 = 0;
        r.light.beam.w0 = 65000;  // 10^5 wavelengths
        r.light.beam.tilt = 90;
    }
    return r;
}

// The terms of the beam against the plane wave's, n = 1 .. as far as both reach, within 1e-7 of
// the largest (each partial wave's beam factor exp(-s^2 (n + 1/2)^2) differs from 1 by less than
// 1e-8 here, s = 1/(k w0)); at least `least` terms compared.
void expectThePlaneWavesTerms(const engine::RunRequest& beam, const std::string& what, std::size_t least)
{
    engine::RunRequest plane = beam;
    plane.light.illumination = kinds::Illumination::PlaneWave;
    plane.light.beam = {};
    const engine::RunResult b = engine::run(beam), p = engine::run(plane);
    ASSERT_TRUE(b.complete()) << what << ": " << b.reason;
    ASSERT_TRUE(p.complete()) << what << ": " << p.reason;
    const std::vector<double>& bp = b.convergence.perp;
    const std::size_t terms = std::min({bp.size(), p.convergence.perp.size(), b.convergence.para.size()});
    ASSERT_GE(terms, least) << what;
    double largest = 0;
    for (std::size_t n = 1; n < terms; ++n)
        largest = std::max({largest, p.convergence.perp[n], p.convergence.para[n]});
    ASSERT_GT(largest, 0) << what;
    for (std::size_t n = 1; n < terms; ++n) {
        EXPECT_NEAR(bp[n], p.convergence.perp[n], 1e-7 * largest) << what << " n=" << n;
        EXPECT_NEAR(b.convergence.para[n], p.convergence.para[n], 1e-7 * largest) << what << " n=" << n;
    }
    // The curves run over the terms as the plane wave's.
    ASSERT_EQ(b.curves.size(), p.curves.size()) << what;
    EXPECT_EQ(b.curves.front().x.front(), 1) << what;
    EXPECT_EQ(b.scan.first, 1) << what;
    EXPECT_EQ(b.scan.last, static_cast<std::int32_t>(bp.size()) - 1) << what;
}

TEST(BeamConvergence, AVeryWideBeamGivesThePlaneWavesTerms)
{
    using kinds::Illumination;
    expectThePlaneWavesTerms(convergence(Illumination::Gaussian, 3, {1.333, 0}, 30), "Mie, a drop at 30 degrees", 40);
    expectThePlaneWavesTerms(convergence(Illumination::Gaussian, 1.5, {1.5, 0.02}, 145), "Mie, absorbing at 145",
                             20);
    expectThePlaneWavesTerms(debyeOf(convergence(Illumination::Gaussian, 3, {1.333, 0}, 30), 2, 2),
                             "Debye's order 2", 40);
    expectThePlaneWavesTerms(debyeOf(convergence(Illumination::Gaussian, 2, {1.5, 0.001}, 145), 0, 3),
                             "Debye's orders 0 to 3: the last order's terms", 30);
}

// The Mie series' last term is the intensity the angle graph shows at that angle.
TEST(BeamConvergence, TheLastTermIsTheAngleGraphsIntensity)
{
    engine::RunRequest terms = convergence(kinds::Illumination::Gaussian, 2, {1.33, 0}, 40);
    terms.light.beam.y0 = -2.5;
    terms.light.beam.w0 = 3;
    engine::RunRequest angles = terms;
    angles.graph = kinds::Graph::IntensityAngle;
    angles.angles = {0, 180, 1};
    const engine::RunResult t = engine::run(terms), a = engine::run(angles);
    ASSERT_TRUE(t.complete()) << t.reason;
    ASSERT_TRUE(a.complete()) << a.reason;
    const double last = t.convergence.perp.back(), shown = a.angles.perp[41];
    EXPECT_NEAR(last, shown, 1e-12 * shown);
    EXPECT_NEAR(t.convergence.para.back(), a.angles.para[41], 1e-12 * a.angles.para[41]);
    EXPECT_EQ(t.beam->lmax + 1, static_cast<std::int32_t>(t.convergence.perp.size()));
}

// The graph's settings written out by hand: the beam's fields, the fixed angle, the light; the
// engine takes the Mie series and the Debye series' ray orders in a Gaussian beam, not the top hat
// nor the Debye series' central beam.
TEST(BeamConvergence, TheRequestOfTheGraphInABeam)
{
    settings::Settings s;
    s.window.graph = "Convergence";
    s.window.method = "Mie";
    s.window.illumination = kinds::Illumination::Gaussian;
    s.beam = {"0.5", "-3", "1", "7.5", "35", 1};
    s.window.radius = "2.5";
    s.window.lambda = "0.5";
    s.window.angle = "60";
    engine::IndexData data;
    data.sphereTyped = true;
    data.mediumTyped = true;
    const engine::RequestOf built = engine::requestOf(s, data);
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RunRequest& r = *built.request;
    EXPECT_EQ(r.graph, kinds::Graph::Convergence);
    EXPECT_EQ(r.light.illumination, kinds::Illumination::Gaussian);
    EXPECT_EQ(r.light.beam.x0, 0.5);
    EXPECT_EQ(r.light.beam.y0, -3);
    EXPECT_EQ(r.light.beam.z0, 1);
    EXPECT_EQ(r.light.beam.w0, 7.5);
    EXPECT_EQ(r.light.beam.tilt, 35);
    EXPECT_TRUE(r.light.beam.lock);
    EXPECT_EQ(r.scan.angle, 60);
    EXPECT_EQ(r.sphere.radius, 2.5);
    EXPECT_EQ(r.light.wavelengths, std::vector<double>{0.5});
    EXPECT_TRUE(engine::covers(r));

    engine::RunRequest debye = debyeOf(r, 1, 2);
    EXPECT_TRUE(engine::covers(debye));
    debye.light.beam.central = true;
    EXPECT_FALSE(engine::covers(debye));
    engine::RunRequest topHat = r;
    topHat.light.illumination = kinds::Illumination::TopHat;
    EXPECT_TRUE(engine::covers(topHat));  // answered with the window's refusal of the light
    EXPECT_EQ(engine::run(topHat).setting, "illumination");
    engine::RunRequest scan = r;
    scan.graph = kinds::Graph::IntensityRadius;
    EXPECT_FALSE(engine::covers(scan));
}

// The beam's refusals reach the graph: a half-width of 0.
TEST(BeamConvergence, ABeamOfNoWidthIsRefused)
{
    engine::RunRequest r = convergence(kinds::Illumination::Gaussian, 2, {1.33, 0}, 40);
    r.light.beam.w0 = 0;
    const engine::RunResult out = engine::run(r);
    EXPECT_EQ(out.outcome, engine::Outcome::Refused);
    EXPECT_EQ(out.setting, "beam");
}

// The convergence maps of the Mie sums: a request of the angle graph with a map.
engine::RunRequest mapOf(engine::Light::Beam::Map map, double x0, double y0)
{
    engine::RunRequest r = convergence(kinds::Illumination::Gaussian, 2, {1.33, 0.001}, 0);
    r.graph = kinds::Graph::IntensityAngle;
    r.angles = {0, 180, map == engine::Light::Beam::Map::Terms ? 10.0 : 0.5};
    r.light.beam = {};
    r.light.beam.x0 = x0;
    r.light.beam.y0 = y0;
    r.light.beam.w0 = 3;
    r.light.beam.tilt = 90;
    r.light.beam.map = map;
    r.light.beam.mapAngle = 40;
    return r;
}

// A beam centred on the sphere has no orders but m = 1 (its beam-shape coefficients of |m| != 1
// vanish on the axis): every other column of both maps holds nothing; off the axis they do.
TEST(BeamMaps, ABeamOnTheAxisHasTheOrderOneAlone)
{
    using Map = engine::Light::Beam::Map;
    for (const Map map : {Map::Terms, Map::Ratios}) {
        const std::string what = map == Map::Terms ? "L v M" : "Angle v M";
        const engine::RunResult onAxis = engine::run(mapOf(map, 0, 0)), offAxis = engine::run(mapOf(map, 1, -2));
        ASSERT_TRUE(onAxis.complete()) << what << ": " << onAxis.reason;
        ASSERT_TRUE(offAxis.complete()) << what << ": " << offAxis.reason;
        for (const engine::RunResult* r : {&onAxis, &offAxis}) {
            const engine::RunResult::BeamMaps& m = r->beamMaps;
            ASSERT_GT(m.rows, 10) << what;
            ASSERT_GT(m.columns, 2) << what;
            double one = 0, other = 0;
            for (int k = 0; k < 3; ++k)
                for (std::int32_t n = 0; n < m.rows; ++n)
                    for (std::int32_t c = 0; c < m.columns; ++c) {
                        const double v = m.record[k][static_cast<std::size_t>(n * m.columns + c)];
                        (k > 0 && c == 1 ? one : other) = std::max(k > 0 && c == 1 ? one : other, std::abs(v));
                    }
            EXPECT_GT(one, 0) << what;
            if (r == &onAxis)
                EXPECT_LE(other, 1e-12 * one) << what << ": on the axis";
            else
                EXPECT_GT(other, 1e-3 * one) << what << ": off the axis";
        }
        // "L v M" sums its one angle alone: 40 degrees on the grid of 10 from 0 (index 5).
        if (map == Map::Terms) {
            EXPECT_EQ(onAxis.angles.firstComputed, 5);
            EXPECT_EQ(onAxis.angles.lastComputed, 5);
            EXPECT_EQ(onAxis.beamMaps.rows, onAxis.beam->lmax + 1);
        }
    }
}

TEST(BeamMaps, TheSameBitsOnAnyThreadCount)
{
    engine::RunRequest r = mapOf(engine::Light::Beam::Map::Ratios, 1, -2);
    r.threads = 1;
    const engine::RunResult one = engine::run(r);
    r.threads = 3;
    const engine::RunResult three = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    EXPECT_TRUE(one.beamMaps == three.beamMaps);
    EXPECT_TRUE(one.angles.s1 == three.angles.s1);
}

// What the window refuses before a run, the engine refuses: an angle off 0 .. 180, an amplitude
// "L v M" does not record; the Debye series' maps and a map on another graph are the window's.
TEST(BeamMaps, Refusals)
{
    using Map = engine::Light::Beam::Map;
    engine::RunRequest angle = mapOf(Map::Terms, 0, 0);
    angle.light.beam.mapAngle = 190;
    EXPECT_EQ(engine::run(angle).setting, "angle");
    engine::RunRequest none = mapOf(Map::Terms, 0, 0);
    none.light.beam.mapAmplitude = 0;
    const engine::RunResult refused = engine::run(none);
    EXPECT_EQ(refused.outcome, engine::Outcome::Refused);
    EXPECT_EQ(refused.setting, "polarisation");
    EXPECT_FALSE(engine::covers(debyeOf(mapOf(Map::Ratios, 0, 0), 1, 1)));
    engine::RunRequest terms = convergence(kinds::Illumination::Gaussian, 2, {1.33, 0}, 40);
    terms.light.beam.map = Map::Terms;
    EXPECT_FALSE(engine::covers(terms));
}

// The maps' settings written out by hand: the hidden menu's ticks, the polarisation box, the angle.
TEST(BeamMaps, TheRequestOfEachMap)
{
    using Map = engine::Light::Beam::Map;
    struct Case {
        const char* what;
        bool terms, ratios;
        const char* method;
        const char* polarisation;
        Map map;
        std::int16_t amplitude;
        double angle;
    };
    const Case cases[] = {
        {"no map", false, false, "Mie", "Parallel", Map::None, 1, 0},
        {"L v M, Perpendicular", true, false, "Mie", "Perpendicular", Map::Terms, 1, 35},
        {"L v M, Both", true, false, "Mie", "Both", Map::Terms, 1, 35},
        {"L v M, Parallel", true, false, "Mie", "Parallel", Map::Terms, 2, 35},
        {"L v M, Unpolarised: none", true, false, "Mie", "Unpolarised", Map::Terms, 0, 35},
        {"L v M by Debye: S1", true, false, "Debye", "Unpolarised", Map::Terms, 1, 35},
        {"Angle v M, Parallel", false, true, "Mie", "Parallel", Map::Ratios, 2, 0},
        {"Angle v M, All 3", false, true, "Mie", "All 3", Map::Ratios, 2, 0},
        {"both ticked: Angle v M", true, true, "Mie", "Both", Map::Ratios, 1, 0},
    };
    for (const Case& c : cases) {
        settings::Settings s;
        s.window.graph = "Intensity v. scattering angle";
        s.window.method = c.method;
        s.window.illumination = kinds::Illumination::Gaussian;
        s.window.gaussianConvergenceLM = c.terms;
        s.window.gaussianConvergenceAngle = c.ratios;
        s.window.polarisation = c.polarisation;
        s.window.angle = "35";
        const engine::RequestOf built = engine::requestOf(s, {});
        ASSERT_TRUE(built.request) << c.what << ": " << built.reason;
        const engine::Light::Beam& b = built.request->light.beam;
        EXPECT_EQ(b.map, c.map) << c.what;
        EXPECT_EQ(b.mapAmplitude, c.amplitude) << c.what;
        EXPECT_EQ(b.mapAngle, c.angle) << c.what;
    }
}

} // namespace beam_convergence
