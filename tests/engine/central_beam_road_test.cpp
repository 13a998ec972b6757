// The central beam on the engine. Under a Gaussian beam the Debye series' run adds the rays of its
// orders, as Descartes sums them (intensities, no phases), to the beam's sums: the reflection's
// added intensity is the Fresnel reflectance of a sphere in geometrical optics, x^2/4 |r|^2. Under
// a plane wave the surface waves are added to Young mod's ray sums with their conjugates: the sum
// of two other runs. The request rows of both, written out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "window_refusal.h"
#include "engine/request_of.h"
#include "central_beam_drop.h"
#include "largest_modulus.h"
#include "stop_after.h"

namespace central_beam_road {

using Complex = std::complex<double>;
using kinds::Method;


// The reflection alone under the central beam: the run's intensity less the beam's alone is
// x^2/4 times the Fresnel reflectance at every angle of the x axis (index j at j - 1 degrees),
// with one beam and with the mirrored beam added.
TEST(CentralBeamRoad, TheReflectionAddsTheFresnelIntensityToTheBeamsSums)
{
    for (const bool multiple : {false, true}) {
        SCOPED_TRACE(multiple ? "multiple beams" : "one beam");
        engine::RunRequest beam = debyeBeam(4, 1.33, {0});
        beam.light.beam.y0 = -3;
        beam.light.beam.multiple = multiple;
        engine::RunRequest central = beam;
        central.light.beam.central = true;
        central.rays.conjugate = true;
        ASSERT_TRUE(engine::covers(central));
        const engine::RunResult alone = engine::run(beam), both = engine::run(central);
        ASSERT_TRUE(both.complete()) << both.reason;
        ASSERT_TRUE(alone.complete()) << alone.reason;
        EXPECT_FALSE(both.series.efficiencies);  // a beam's sums form none
        const double x = both.series.sizeParameter;
        for (std::size_t j = 11; j <= 171; j += 8) {
            const double theta = static_cast<double>(j - 1) * std::numbers::pi / 180;
            const Reflectance r = fresnel(theta, 1.33);
            const double i1 = std::norm(both.angles.s1[j]), i2 = std::norm(both.angles.s2[j]);
            EXPECT_NEAR(i1 - std::norm(alone.angles.s1[j]), x * x / 4 * r.perp, 1e-9 * i1) << j;
            EXPECT_NEAR(i2 - std::norm(alone.angles.s2[j]), x * x / 4 * r.para, 1e-9 * i2 + 1e-12 * i1) << j;
        }
    }
}

// The Fraunhofer diffraction of the drop's outline, x^2 (1 + cos t) J1(x sin t) / (2 x sin t), by
// the standard library's Bessel function; x^2 / 2 straight ahead.
double discDiffraction(double x, double theta)
{
    const double u = x * std::sin(theta);
    if (u < 1e-3 * x)
        return x * x / 2;
    return x * x * (1 + std::cos(theta)) * std::cyl_bessel_j(1.0, u) / (2 * u);
}

// Debye's orders 0 and 1 of a drop 4 um across under the central beam (off the axis by 3 um), one
// beam or the mirrored beam's added, over an x axis' range.
struct RangeCase {
    const char* what;
    bool multiple;
    engine::AngleRange range;
};
engine::RunRequest centralOrders(const RangeCase& c)
{
    engine::RunRequest central = debyeBeam(4, 1.33, {0, 1});
    central.light.beam.y0 = -3;
    central.light.beam.multiple = c.multiple;
    central.light.beam.central = true;
    central.rays.conjugate = true;
    central.angles = c.range;
    return central;
}

// The diffraction term under the central beam goes onto the beam's sums with the rays, as Descartes
// adds a ray: the run's intensity less the same run without it is the disc's |S1|^2 and, for S2,
// cos^2 t times it, at the x axis' own angles (from its least angle), with one beam and with the
// mirrored beam. Written over the beam's sums it would leave the rays and the diffraction alone.
TEST(CentralBeamRoad, TheDiffractionTermIsAddedOntoTheBeamsSumsAtTheAxisAngles)
{
    const RangeCase cases[] = {{"one beam, 0 to 180", false, {0, 180, 1}},
                          {"multiple beams, 0 to 180", true, {0, 180, 1}},
                          {"one beam, 20 to 160 by 0.5", false, {20, 160, 0.5}}};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::RunRequest central = centralOrders(c);
        engine::RunRequest diffraction = central;
        diffraction.rays.diffraction = true;
        ASSERT_TRUE(engine::covers(diffraction));
        const engine::RunResult without = engine::run(central), with = engine::run(diffraction);
        ASSERT_TRUE(with.complete()) << with.reason;
        ASSERT_TRUE(without.complete()) << without.reason;
        const double x = with.series.sizeParameter;
        const auto points = static_cast<std::size_t>((c.range.max - c.range.min) / c.range.step + 1);
        int beamHeld = 0;
        for (std::size_t j = 1; j + 1 < points; j += 3) {
            const double theta = (c.range.min + static_cast<double>(j - 1) * c.range.step) * std::numbers::pi / 180;
            const double d1 = std::pow(discDiffraction(x, theta), 2), d2 = d1 * std::pow(std::cos(theta), 2);
            const double i1 = std::norm(with.angles.s1[j]), i2 = std::norm(with.angles.s2[j]);
            EXPECT_NEAR(i1 - std::norm(without.angles.s1[j]), d1, 1e-9 * i1 + 1e-12) << j;
            EXPECT_NEAR(i2 - std::norm(without.angles.s2[j]), d2, 1e-9 * i1 + 1e-12) << j;
            beamHeld += std::norm(without.angles.s1[j]) > 1e-6 * i1;
        }
        EXPECT_GT(beamHeld, 20);  // the beam's sums and rays weigh at the angles compared
    }
}

// Several orders under the central beam: the same bits on one thread and on four; Stop ends the run
// with nothing drawn.
TEST(CentralBeamRoad, TheSameBitsOnAnyThreadCountAndStop)
{
    engine::RunRequest r = debyeBeam(6, 1.33, {0, 1, 2});
    r.light.beam.central = true;
    r.light.beam.multiple = true;
    r.angles = {0, 180, 0.25};
    r.threads = 1;
    const engine::RunResult one = engine::run(r);
    r.threads = 4;
    const engine::RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    EXPECT_EQ(one.angles.s1, four.angles.s1);
    EXPECT_EQ(one.angles.s2, four.angles.s2);
    r.threads = 1;
    StopAfter stop(3);
    const engine::RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, engine::Outcome::Stopped);
    EXPECT_TRUE(stopped.curves.empty());
}

engine::RunRequest surfaceWaves(Method method, bool central)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = method;
    r.light.wavelengths = {0.65};
    r.sphere.radius = 10;
    r.sphere.index = {{1.333, 0}};
    r.sphere.medium = {1.0};
    r.angles = {0, 180, 0.5};
    r.rays.orders.assign(51, 0);
    r.rays.orders[2] = 1;
    r.rays.highestOrder = 2;
    r.rays.surface.p = 2;
    r.rays.surface.qMin = 1;
    r.rays.surface.qMax = 3;
    r.rays.surface.factor = 1;
    r.rays.conjugate = central;
    return r;
}

// Under the central beam the surface waves are added to Young mod's ray sums of the same orders
// with their conjugates: the sum of those two runs at every angle the window computes but the
// ends (which take their neighbours), and the rays' efficiencies.
TEST(CentralBeamRoad, TheSurfaceWavesAreAddedToTheConjugateRaySums)
{
    const engine::RunResult both = engine::run(surfaceWaves(Method::SurfaceWave, true));
    const engine::RunResult rays = engine::run(surfaceWaves(Method::YoungMod, true));
    const engine::RunResult waves = engine::run(surfaceWaves(Method::SurfaceWave, false));
    ASSERT_TRUE(both.complete()) << both.reason;
    ASSERT_TRUE(rays.complete() && waves.complete());
    const double scale = largestModulus(both.angles.s1);
    int withWaves = 0, withRays = 0;
    for (std::size_t j = 2; j <= 360; ++j) {
        EXPECT_LT(std::abs(both.angles.s1[j] - (rays.angles.s1[j] + waves.angles.s1[j])), 1e-13 * scale) << j;
        EXPECT_LT(std::abs(both.angles.s2[j] - (rays.angles.s2[j] + waves.angles.s2[j])), 1e-13 * scale) << j;
        withWaves += std::abs(waves.angles.s1[j]) > 1e-6 * scale;
        withRays += std::abs(rays.angles.s1[j]) > 1e-6 * scale;
    }
    EXPECT_GT(withWaves, 100);
    EXPECT_GT(withRays, 50);  // the rays of two chords leave the sphere beyond about 130 degrees
    ASSERT_TRUE(both.series.efficiencies);
    EXPECT_EQ(both.efficiencies.qext, rays.efficiencies.qext);
    // The conjugates are the central beam's: without them the sums differ.
    const engine::RunResult plain = engine::run(surfaceWaves(Method::YoungMod, false));
    EXPECT_GT(std::abs(plain.angles.s1[301] - rays.angles.s1[301]), 1e-6 * scale);
}

// The surface waves under the central beam over a scan or a size distribution.
engine::RunRequest surfaceScan(Method method, bool central)
{
    engine::RunRequest r = surfaceWaves(method, central);
    r.graph = kinds::Graph::IntensityRadius;
    r.scan = {10, 12, 0.5};
    r.scan.angle = 165;
    return r;
}

// Each point of a scan under the central beam: its waves added to its own conjugate ray sums, the
// sum of those two scans at the fixed angle.
TEST(CentralBeamRoad, EachScanPointAddsItsWavesToItsConjugateRaySums)
{
    engine::RunRequest r = surfaceScan(Method::SurfaceWave, true);
    ASSERT_TRUE(engine::covers(r));
    const engine::RunResult both = engine::run(r);
    const engine::RunResult rays = engine::run(surfaceScan(Method::YoungMod, true));
    const engine::RunResult waves = engine::run(surfaceScan(Method::SurfaceWave, false));
    ASSERT_TRUE(both.complete()) << both.reason;
    ASSERT_TRUE(rays.complete() && waves.complete());
    ASSERT_EQ(both.scan.last - both.scan.first, 4);
    for (std::int32_t i = both.scan.first; i <= both.scan.last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double scale = std::abs(both.scan.s1[k]) + std::abs(both.scan.s2[k]);
        EXPECT_LT(std::abs(both.scan.s1[k] - (rays.scan.s1[k] + waves.scan.s1[k])), 1e-13 * scale) << i;
        EXPECT_LT(std::abs(both.scan.s2[k] - (rays.scan.s2[k] + waves.scan.s2[k])), 1e-13 * scale) << i;
        EXPECT_GT(std::abs(waves.scan.s1[k]), 1e-6 * scale) << i;
        EXPECT_GT(std::abs(rays.scan.s1[k]), 1e-6 * scale) << i;
        EXPECT_NEAR(both.scan.perp[k], std::norm(both.scan.s1[k]), 1e-12 * both.scan.perp[k]) << i;
    }
}

// A size distribution under the central beam: the weighted mean of its drops' own runs, by hand
// (weights 0.3 and 1.7 over a divisor of 2).
TEST(CentralBeamRoad, ADistributionIsTheWeightedMeanOfItsDropsRuns)
{
    engine::RunRequest r = surfaceWaves(Method::SurfaceWave, true);
    r.angles = {150, 180, 0.5};
    r.distribution = {{{10, 0.3}, {12, 1.7}}, 2};
    ASSERT_TRUE(engine::covers(r));
    const engine::RunResult mean = engine::run(r);
    ASSERT_TRUE(mean.complete()) << mean.reason;
    std::vector<engine::RunResult> drops;
    for (const double radius : {10.0, 12.0}) {
        engine::RunRequest one = r;
        one.distribution = {};
        one.sphere.radius = radius;
        drops.push_back(engine::run(one));
        ASSERT_TRUE(drops.back().complete()) << drops.back().reason;
    }
    const auto last = static_cast<std::size_t>(mean.angles.lastComputed);
    ASSERT_GT(mean.angles.perp.size(), last);
    for (std::size_t j = static_cast<std::size_t>(mean.angles.firstComputed); j <= last; ++j) {
        const double perp = (0.3 * drops[0].angles.perp[j] + 1.7 * drops[1].angles.perp[j]) / 2;
        const double para = (0.3 * drops[0].angles.para[j] + 1.7 * drops[1].angles.para[j]) / 2;
        EXPECT_NEAR(mean.angles.perp[j], perp, 1e-12 * perp) << j;
        EXPECT_NEAR(mean.angles.para[j], para, 1e-12 * para + 1e-15 * perp) << j;
    }
}

// The request rows of the central beam, by hand: the menu's tick is the rays' conjugates and the
// beam's central flag; which of them the engine computes, and which it refuses as the window does.
TEST(CentralBeamRequest, RowsByHand)
{
    struct Case {
        const char* what;
        const char* method;
        kinds::Illumination light;
        const char* rays;
        bool central;
        int diffraction;
        bool covered;
        const char* graph = "Intensity v. scattering angle";
        const std::string* refusal = nullptr;  // the window's words, where its New plot refuses
    };
    using kinds::Illumination;
    const Case cases[] = {
        {"Debye's reflection under the central beam", "Debye", Illumination::Gaussian, "0", true, 0, true},
        {"Debye's orders 0 to 2 under the central beam", "Debye", Illumination::Gaussian, "-2", true, 0, true},
        {"Debye's central beam with the diffraction term", "Debye", Illumination::Gaussian, "1", true, 1, true},
        {"Debye's orders under a Gaussian beam, diffraction ticked", "Debye", Illumination::Gaussian, "-2", false, 1,
         true},
        {"surface waves under the central beam", "Surface wave", Illumination::PlaneWave, "2", true, 0, true},
        {"surface waves under the central beam, diffraction", "Surface wave", Illumination::PlaneWave, "2", true, 1,
         true},
        {"surface waves alone", "Surface wave", Illumination::PlaneWave, "2", false, 0, true},
        {"surface waves under the central beam v. radius", "Surface wave", Illumination::PlaneWave, "2", true, 0, true,
         "Intensity v. radius"},
        {"surface waves under a Gaussian beam's central beam", "Surface wave", Illumination::Gaussian, "2", true, 0,
         true, "Intensity v. scattering angle", &window_refusal::kBeamMethods},
    };
    for (const Case& c : cases) {
        settings::Settings s;
        s.window.method = c.method;
        s.window.graph = c.graph;
        s.window.illumination = c.light;
        s.window.rays = c.rays;
        s.window.centralBeam = c.central;
        s.rayOrders.diffraction = c.diffraction;
        s.beam.w0 = "20";
        const engine::RequestOf r = engine::requestOf(s, {});
        ASSERT_TRUE(r.request) << c.what << ": " << r.reason;
        EXPECT_EQ(r.request->rays.conjugate, c.central) << c.what;
        EXPECT_EQ(r.request->light.beam.central, c.central && c.light != Illumination::PlaneWave) << c.what;
        EXPECT_EQ(r.request->rays.diffraction, c.diffraction == 1 && c.central) << c.what;
        EXPECT_EQ(engine::covers(*r.request), c.covered) << c.what;
        if (c.refusal)
            window_refusal::expectBeamRefused(*r.request, *c.refusal, c.what);
    }
}

// After "Diffraction new" the diffraction term under the central beam is the partial waves': the
// run's intensity less the same run without the term is, at each angle of the x axis, the
// intensity of the "Diffraction new" method's own run of the same drop in a plane wave (at the
// same angle of its grid from 0 degrees), and not the disc's.
TEST(CentralBeamRoad, AfterDiffractionNewThePartialWavesTermIsAddedOntoTheBeamsSums)
{
    const RangeCase cases[] = {{"one beam, 0 to 180", false, {0, 180, 1}},
                          {"multiple beams, 20 to 160 by 0.5", true, {20, 160, 0.5}}};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::RunRequest central = centralOrders(c);
        engine::RunRequest diffraction = central;
        diffraction.rays.diffraction = true;
        diffraction.rays.variant = engine::DiffractionKind::PartialWaves;
        ASSERT_TRUE(engine::covers(diffraction));
        engine::RunRequest waves;
        waves.graph = kinds::Graph::IntensityAngle;
        waves.method = Method::Diffraction;
        waves.rays.variant = engine::DiffractionKind::PartialWaves;
        waves.light.wavelengths = {0.65};
        waves.sphere.radius = 4;
        waves.sphere.index = {{1.33, 0}};
        waves.sphere.medium = {1.0};
        waves.angles = {0, 180, c.range.step};
        const engine::RunResult without = engine::run(central), with = engine::run(diffraction),
                                own = engine::run(waves);
        ASSERT_TRUE(with.complete()) << with.reason;
        ASSERT_TRUE(without.complete()) << without.reason;
        ASSERT_TRUE(own.complete()) << own.reason;
        const double x = with.series.sizeParameter;
        const auto points = static_cast<std::size_t>((c.range.max - c.range.min) / c.range.step + 1);
        const auto shift = static_cast<std::size_t>(c.range.min / c.range.step);  // the plane wave's grid from 0
        int apartFromTheDisc = 0;
        for (std::size_t j = 1; j + 1 < points; j += 3) {
            const double theta = (c.range.min + static_cast<double>(j - 1) * c.range.step) * std::numbers::pi / 180;
            const double w1 = std::norm(own.angles.s1[j + shift]), w2 = std::norm(own.angles.s2[j + shift]);
            const double i1 = std::norm(with.angles.s1[j]), i2 = std::norm(with.angles.s2[j]);
            EXPECT_NEAR(i1 - std::norm(without.angles.s1[j]), w1, 1e-9 * i1 + 1e-12) << j;
            EXPECT_NEAR(i2 - std::norm(without.angles.s2[j]), w2, 1e-9 * i2 + 1e-12 * i1) << j;
            apartFromTheDisc += std::abs(w1 - std::pow(discDiffraction(x, theta), 2)) > 1e-3 * w1;
        }
        EXPECT_GT(apartFromTheDisc, 10);  // the partial waves' term, not the disc's
    }
}

// Under the central beam the Debye series' maps record the beam's sums alone ("L v M" and "Angle
// v M", one beam and the mirrored beam's pass): the records of the run without the central beam,
// value for value, while its rays change the amplitudes.
TEST(CentralBeamRoad, TheDebyeSeriesMapsAreTheBeamsOwnUnderTheCentralBeam)
{
    using Map = engine::Light::Beam::Map;
    for (const Map map : {Map::Terms, Map::Ratios})
        for (const bool multiple : {false, true}) {
            SCOPED_TRACE(std::string(map == Map::Terms ? "L v M" : "Angle v M") + (multiple ? ", two beams" : ""));
            engine::RunRequest beam = debyeBeam(3, 1.33, {0, 1, 2});
            beam.light.beam.x0 = 1;
            beam.light.beam.y0 = -2;
            beam.light.beam.w0 = 4;
            beam.light.beam.multiple = multiple;
            beam.light.beam.map = map;
            beam.light.beam.mapAngle = 30;
            beam.angles = {0, 180, map == Map::Terms ? 10.0 : 2.0};
            engine::RunRequest central = beam;
            central.light.beam.central = true;
            central.rays.conjugate = true;
            central.rays.diffraction = true;
            ASSERT_TRUE(engine::covers(central));
            const engine::RunResult alone = engine::run(beam), under = engine::run(central);
            ASSERT_TRUE(alone.complete()) << alone.reason;
            ASSERT_TRUE(under.complete()) << under.reason;
            ASSERT_GT(alone.beamMaps.rows, 1);
            EXPECT_EQ(under.beamMaps.rows, alone.beamMaps.rows);
            EXPECT_EQ(under.beamMaps.columns, alone.beamMaps.columns);
            EXPECT_EQ(under.beamMaps.record, alone.beamMaps.record);
            int changed = 0;
            for (std::int32_t j = under.angles.firstComputed; j <= under.angles.lastComputed; ++j)
                changed += under.angles.s1[j] != alone.angles.s1[j];
            EXPECT_GT(changed, 0);  // the rays were added after the records
        }
}

// The diffraction term's kind is the diffraction chosen last: the settings value's own where the
// method names none, the method's where it does; the Debye series' maps under the central beam
// are the engine's too.
TEST(CentralBeamRequest, TheDiffractionChosenLastRowsByHand)
{
    using kinds::Illumination;
    using engine::DiffractionKind;
    struct Case {
        const char* what;
        const char* method;
        Illumination light;
        bool central;
        std::int16_t chosenLast;
        bool map;
        DiffractionKind kind;
    };
    const Case cases[] = {
        {"Debye's central beam after Diffraction new", "Debye", Illumination::Gaussian, true, 1, false,
         DiffractionKind::PartialWaves},
        {"Debye's central beam after Diffraction", "Debye", Illumination::Gaussian, true, 0, false,
         DiffractionKind::Disc},
        {"Debye's map under the central beam after Diffraction new", "Debye", Illumination::Gaussian, true, 1, true,
         DiffractionKind::PartialWaves},
        {"Diffraction new itself", "Diffraction new", Illumination::PlaneWave, false, 0, false,
         DiffractionKind::PartialWaves},
        {"Diffraction after Diffraction new", "Diffraction", Illumination::PlaneWave, false, 1, false,
         DiffractionKind::Disc},
        {"Young mod after Diffraction new", "Young mod", Illumination::PlaneWave, false, 1, false,
         DiffractionKind::PartialWaves},
        {"surface waves under the central beam after Diffraction new", "Surface wave", Illumination::PlaneWave, true, 1,
         false, DiffractionKind::PartialWaves},
    };
    for (const Case& c : cases) {
        settings::Settings s;
        s.window.method = c.method;
        s.window.illumination = c.light;
        s.window.rays = "1";
        s.window.centralBeam = c.central;
        s.window.diffractionVariant = c.chosenLast;
        s.window.gaussianConvergenceLM = c.map;
        s.rayOrders.diffraction = 1;
        s.beam.w0 = "20";
        const engine::RequestOf r = engine::requestOf(s, {});
        ASSERT_TRUE(r.request) << c.what << ": " << r.reason;
        EXPECT_EQ(r.request->rays.variant, c.kind) << c.what;
        EXPECT_EQ(r.request->light.beam.map != engine::Light::Beam::Map::None, c.map) << c.what;
        EXPECT_TRUE(engine::covers(*r.request)) << c.what;
    }
}

} // namespace central_beam_road
