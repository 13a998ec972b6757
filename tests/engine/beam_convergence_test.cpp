// The convergence graph of a sphere in a Gaussian beam on the engine: a beam a hundred thousand
// wavelengths wide against the plane wave's terms (the Mie series' partial sums at the fixed angle,
// the Debye series' ray-order terms), the request of a settings value written out by hand, and what
// the engine takes and leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "debye_request.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "stop_after.h"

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
// engine takes the Mie series and the Debye series' ray orders in a Gaussian beam (under the
// central beam too), not the top hat.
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
    EXPECT_TRUE(engine::covers(debye));
    engine::RunRequest topHat = r;
    topHat.light.illumination = kinds::Illumination::TopHat;
    EXPECT_TRUE(engine::covers(topHat));  // answered with the window's refusal of the light
    EXPECT_EQ(engine::run(topHat).setting, "illumination");
    // The intensity at the fixed angle against radius in the beam is the engine's too; the
    // efficiencies, which the beam's sums do not form, are answered with the refusal of the light.
    engine::RunRequest scan = r;
    scan.graph = kinds::Graph::IntensityRadius;
    EXPECT_TRUE(engine::covers(scan));
    scan.graph = kinds::Graph::QRadius;
    EXPECT_TRUE(engine::covers(scan));
    EXPECT_EQ(engine::run(scan).setting, "illumination");
}

// Under the Debye series' central beam the rays are added to the amplitudes at the point's angle and
// have no terms: the graph is the beam's orders' own terms, as without it (the last term's amplitude
// with the rays added besides); the same bits on 1 and 8 threads; Stop keeps no terms.
TEST(BeamConvergence, UnderTheCentralBeamTheTermsAreTheBeamsOrdersOwn)
{
    engine::RunRequest r = debyeOf(convergence(kinds::Illumination::Gaussian, 4, {1.333, 0}, 140), 1, 2);
    r.light.beam.w0 = 5;
    r.rays.diffraction = true;
    const engine::RunResult alone = engine::run(r);
    ASSERT_TRUE(alone.complete()) << alone.reason;
    r.light.beam.central = true;
    r.threads = 1;
    const engine::RunResult central = engine::run(r);
    ASSERT_TRUE(central.complete()) << central.reason;
    ASSERT_FALSE(central.convergence.perp.empty());
    EXPECT_EQ(central.convergence.perp, alone.convergence.perp);
    EXPECT_EQ(central.convergence.para, alone.convergence.para);
    // The rays are there, at the fixed angle.
    const auto j = static_cast<std::size_t>(central.angles.lastComputed);
    EXPECT_NE(central.angles.s1.at(j), alone.angles.s1.at(j));
    r.threads = 8;
    const engine::RunResult eight = engine::run(r);
    EXPECT_EQ(eight.convergence.perp, central.convergence.perp);
    EXPECT_EQ(eight.angles.s1, central.angles.s1);
    StopAfter stop(1);
    const engine::RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, engine::Outcome::Stopped);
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
// vanish on the axis): every other column of both maps holds nothing; off the axis they do. On the
// axis the a_n terms of m = 1 are the whole amplitude so far (the terms of m = 0 vanish): their
// share in "Angle v M" is 1 at every angle. By the Debye series its ray order 1 alone.
void expectTheOrderOneAlone(bool debye)
{
    using Map = engine::Light::Beam::Map;
    const auto of = [debye](Map map, double x0, double y0) {
        return debye ? debyeOf(mapOf(map, x0, y0), 1, 1) : mapOf(map, x0, y0);
    };
    for (const Map map : {Map::Terms, Map::Ratios}) {
        const std::string what = std::string(debye ? "Debye, " : "Mie, ") + (map == Map::Terms ? "L v M" : "Angle v M");
        const engine::RunResult onAxis = engine::run(of(map, 0, 0)), offAxis = engine::run(of(map, 1, -2));
        ASSERT_TRUE(onAxis.complete()) << what << ": " << onAxis.reason;
        ASSERT_TRUE(offAxis.complete()) << what << ": " << offAxis.reason;
        for (const engine::RunResult* r : {&onAxis, &offAxis}) {
            const engine::RunResult::BeamMaps& m = r->beamMaps;
            ASSERT_GT(m.rows, 10) << what;
            ASSERT_GT(m.columns, 2) << what;
            double one = 0, other = 0;
            int whole = 0;
            for (int k = 0; k < 3; ++k)
                for (std::int32_t n = 0; n < m.rows; ++n)
                    for (std::int32_t c = 0; c < m.columns; ++c) {
                        const double v = std::abs(m.record[k][static_cast<std::size_t>(n * m.columns + c)]);
                        double& into = k > 0 && c == 1 ? one : other;
                        into = std::max(into, v);
                        if (r == &onAxis && map == Map::Ratios && k == 1 && c == 1 && v > 0) {
                            EXPECT_NEAR(v, 1, 1e-9) << what << ", row " << n;
                            ++whole;
                        }
                    }
            EXPECT_GT(one, 0) << what;
            if (r == &onAxis)
                EXPECT_LE(other, 1e-12 * one) << what << ": on the axis";
            else
                EXPECT_GT(other, 1e-3 * one) << what << ": off the axis";
            // "Angle v M": a row per angle summed and two more, by the Debye series one more.
            if (map == Map::Ratios) {
                EXPECT_EQ(m.rows, r->angles.lastComputed - r->angles.firstComputed + (debye ? 2 : 3)) << what;
                if (r == &onAxis)
                    EXPECT_GT(whole, 300) << what;
            }
        }
        // "L v M" sums its one angle alone: 40 degrees on the grid of 10 from 0 (index 5).
        if (map == Map::Terms) {
            EXPECT_EQ(onAxis.angles.firstComputed, 5) << what;
            EXPECT_EQ(onAxis.angles.lastComputed, 5) << what;
            EXPECT_EQ(onAxis.beamMaps.rows, onAxis.beam->lmax + 1) << what;
        }
    }
}

TEST(BeamMaps, ABeamOnTheAxisHasTheOrderOneAlone)
{
    expectTheOrderOneAlone(false);
}

// The maps and the amplitudes of a run on one thread and on three: the same bits.
void expectTheSameBitsOnAnyThreadCount(engine::RunRequest r, const std::string& what)
{
    r.threads = 1;
    const engine::RunResult one = engine::run(r);
    r.threads = 3;
    const engine::RunResult three = engine::run(r);
    ASSERT_TRUE(one.complete()) << what << ": " << one.reason;
    EXPECT_GT(one.beamMaps.rows, 0) << what;
    EXPECT_TRUE(one.beamMaps == three.beamMaps) << what;
    EXPECT_TRUE(one.angles.s1 == three.angles.s1) << what;
}

TEST(BeamMaps, TheSameBitsOnAnyThreadCount)
{
    expectTheSameBitsOnAnyThreadCount(mapOf(engine::Light::Beam::Map::Ratios, 1, -2), "Mie");
}

// What the window refuses before a run, the engine refuses: an angle off 0 .. 180, an amplitude
// "L v M" does not record; the Debye series' maps under the central beam and a map on another
// graph are the window's.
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
    engine::RunRequest debye = debyeOf(mapOf(Map::Ratios, 0, 0), 1, 1);
    EXPECT_TRUE(engine::covers(debye));
    debye.light.beam.central = true;  // (the maps are the beam's sums under the central beam too)
    EXPECT_TRUE(engine::covers(debye));
    engine::RunRequest debyeAngle = debyeOf(mapOf(Map::Terms, 0, 0), 1, 1);
    debyeAngle.light.beam.mapAngle = -5;
    EXPECT_EQ(engine::run(debyeAngle).setting, "angle");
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
        {"L v M by Debye, Parallel: S1", true, false, "Debye", "Parallel", Map::Terms, 1, 35},
        {"Angle v M by Debye, Parallel", false, true, "Debye", "Parallel", Map::Ratios, 2, 0},
        {"Angle v M by Debye, Both", false, true, "Debye", "Both", Map::Ratios, 1, 0},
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
        EXPECT_TRUE(engine::covers(*built.request)) << c.what;
    }
}

// The records of a map as value (pass k, row n, column m).
double recordAt(const engine::RunResult::BeamMaps& maps, int k, std::int32_t n, std::int32_t m)
{
    return maps.record[static_cast<std::size_t>(k)][static_cast<std::size_t>(n * maps.columns + m)];
}

// A Debye ray order's "L v M" terms are the Mie series' with the order's coefficients in place of
// a_n and b_n: the beam's factor and the angle's are the same, so at each term n the Debye map over
// the Mie map is one number in every column m, |An2| / (2 |a_n|) in the pass of the a_n terms and
// |Bn2| / (2 |b_n|) in those of m = 0 and of the b_n terms (S1's terms of m = 0 hold b_n). Of
// several orders the map keeps the last order's terms.
TEST(DebyeBeamMaps, AnOrdersTermsAreTheMieTermsTimesOneRatioPerTerm)
{
    using Map = engine::Light::Beam::Map;
    const engine::RunRequest mie = mapOf(Map::Terms, 1, -2);
    const engine::RunResult m = engine::run(mie);
    ASSERT_TRUE(m.complete()) << m.reason;
    for (const auto& [first, last] : {std::pair{2, 2}, {0, 3}}) {
        const engine::RunResult d = engine::run(debyeOf(mie, first, last));
        ASSERT_TRUE(d.complete()) << d.reason;
        ASSERT_EQ(d.beamMaps.rows, d.beam->lmax + 1);
        EXPECT_EQ(d.angles.firstComputed, 5);  // 40 degrees on the grid of 10 from 0
        EXPECT_EQ(d.angles.lastComputed, 5);
        const std::int32_t rows = std::min(m.beamMaps.rows, d.beamMaps.rows);
        const std::int32_t columns = std::min(m.beamMaps.columns, d.beamMaps.columns);
        double largest = 0;
        for (const auto& v : m.beamMaps.record)
            largest = std::max(largest, *std::max_element(v.begin(), v.end()));
        int compared = 0;
        for (std::int32_t n = 1; n < rows; ++n) {
            for (const auto& passes : {std::vector<int>{1}, std::vector<int>{0, 2}}) {
                double ratio = 0;
                for (const int k : passes)
                    for (std::int32_t c = 0; c < columns; ++c) {
                        const double mv = recordAt(m.beamMaps, k, n, c), dv = recordAt(d.beamMaps, k, n, c);
                        if (mv < 1e-6 * largest)
                            continue;
                        if (ratio == 0)
                            ratio = dv / mv;
                        else
                            ASSERT_NEAR(dv / mv, ratio, 1e-9 * ratio)
                                << "orders " << first << " .. " << last << ", pass " << k + 1 << " (" << n << ", "
                                << c << ")";
                        ++compared;
                    }
            }
        }
        EXPECT_GT(compared, 100);
        if (first != last) {  // the last order's own terms
            const engine::RunResult alone = engine::run(debyeOf(mie, last, last));
            EXPECT_TRUE(alone.beamMaps == d.beamMaps) << "orders " << first << " .. " << last;
        }
    }
}

TEST(DebyeBeamMaps, ABeamOnTheAxisHasTheOrderOneAlone)
{
    expectTheOrderOneAlone(true);
}

// Multiple beams: the maps are those of the second beam's pass, the beam mirrored through the axis,
// whose terms are those of that beam alone; the same bits on any thread count.
TEST(DebyeBeamMaps, MultipleBeamsMapTheMirroredBeamsPass)
{
    using Map = engine::Light::Beam::Map;
    engine::RunRequest both = debyeOf(mapOf(Map::Terms, 1, -2), 0, 2);
    both.light.beam.multiple = true;
    const engine::RunResult two = engine::run(both), one = engine::run(debyeOf(mapOf(Map::Terms, -1, 2), 0, 2));
    ASSERT_TRUE(two.complete()) << two.reason;
    ASSERT_TRUE(one.complete()) << one.reason;
    EXPECT_TRUE(two.beamMaps == one.beamMaps);
    expectTheSameBitsOnAnyThreadCount(both, "Debye, L v M, multiple beams");
    engine::RunRequest ratios = debyeOf(mapOf(Map::Ratios, 1, -2), 0, 2);
    ratios.light.beam.multiple = true;
    expectTheSameBitsOnAnyThreadCount(ratios, "Debye, Angle v M, multiple beams");

    // On the axis the mirrored beam is the beam itself: its pass adds the same sums once more onto
    // the first pass's whole amplitude, so the b_n terms of m = 1 are half the share they have of
    // the one beam's amplitude.
    engine::RunRequest single = debyeOf(mapOf(Map::Ratios, 0, 0), 1, 1);
    engine::RunRequest twice = single;
    twice.light.beam.multiple = true;
    const engine::RunResult s1 = engine::run(single), s2 = engine::run(twice);
    ASSERT_TRUE(s1.complete()) << s1.reason;
    ASSERT_TRUE(s2.complete()) << s2.reason;
    ASSERT_EQ(s1.beamMaps.rows, s2.beamMaps.rows);
    int compared = 0;
    for (std::int32_t n = 0; n < s1.beamMaps.rows; ++n) {
        const double a = recordAt(s1.beamMaps, 2, n, 1), b = recordAt(s2.beamMaps, 2, n, 1);
        if (a > 1e-6) {
            EXPECT_NEAR(b, a / 2, 1e-9 * a) << "row " << n;
            ++compared;
        }
    }
    EXPECT_GT(compared, 300);
}

} // namespace beam_convergence
