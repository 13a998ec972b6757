// The Debye series' ray orders compared with the whole Mie series and with geometrical optics on
// the angle graphs. Every order of an absorbing sphere summed leaves of the Mie series nothing but
// rounding (an identity of the two series); the difference is the Mie series' run minus the
// orders' run, and the comparison with geometrical optics Young's modified ray sums' run minus the
// orders', each run reached alone; the efficiencies are the reference's; Stop; the request's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "angle_request.h"
#include "debye_request.h"
#include "direct_transform.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "stop_after.h"

namespace {

using engine::DebyeComparison;
using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

RunRequest comparedAngles(double x, std::complex<double> m, double min, double max, double step,
                          Graph graph = Graph::IntensityAngle)
{
    return angleRequestOf(x, m, {min, max, step}, graph);
}

RunResult completedComparison(const RunRequest& r)
{
    RunResult out = engine::run(r);
    EXPECT_TRUE(out.complete()) << out.reason;
    return out;
}

// The Debye request compared with `c`: with geometrical optics the rays are the orders'.
RunRequest compared(RunRequest r, DebyeComparison c, bool diffraction = false)
{
    r.debye.comparison = c;
    if (c == DebyeComparison::GeometricOptics) {
        r.rays.orders = r.debye.orders;
        r.rays.highestOrder = r.debye.highestOrder;
        r.rays.diffraction = diffraction;
    }
    return r;
}

// The reference's own request: the Mie series, or Young's modified ray sums of the orders.
RunRequest comparisonReferenceOf(const RunRequest& comparison)
{
    RunRequest r = comparison;
    r.method = comparison.debye.comparison == DebyeComparison::Mie ? kinds::Method::Mie : kinds::Method::YoungMod;
    r.debye = {};
    return r;
}

TEST(DebyeComparison, EveryOrderSummedLeavesOfTheMieSeriesOnlyRounding)
{
    struct Case {
        double x;
        std::complex<double> m;
    };
    for (const Case c : {Case{20, {1.33, 0.05}}, Case{50, {1.5, 0.02}}}) {
        const RunRequest mieRequest = comparedAngles(c.x, c.m, 0, 180, 0.5);
        const RunResult mie = completedComparison(mieRequest);
        const RunResult rest = completedComparison(compared(debyeOf(mieRequest, 0, 120), DebyeComparison::Mie));
        double largest = 0;
        for (std::int32_t j = mie.angles.firstComputed; j <= mie.angles.lastComputed; ++j)
            largest = std::max({largest, std::abs(mie.angles.s1[j]), std::abs(mie.angles.s2[j])});
        ASSERT_GT(largest, 1);
        ASSERT_EQ(rest.angles.lastComputed, mie.angles.lastComputed);
        for (std::int32_t j = rest.angles.firstComputed; j <= rest.angles.lastComputed; ++j) {
            ASSERT_LT(std::abs(rest.angles.s1[j]), 1e-8 * largest) << "x " << c.x << " j=" << j;
            ASSERT_LT(std::abs(rest.angles.s2[j]), 1e-8 * largest) << "x " << c.x << " j=" << j;
        }
    }
}

TEST(DebyeComparison, TheDifferenceIsTheReferencesRunMinusTheOrdersRun)
{
    struct Case {
        const char* what;
        RunRequest request;
    };
    const RunRequest bow = comparedAngles(100, {1.333, 0}, 130, 145, 0.02);
    const RunRequest wide = comparedAngles(40, {1.333, 0}, 0, 180, 0.25, Graph::Cpdf);
    const Case cases[] = {
        {"Mie, p = 2", compared(debyeOf(bow, 2, 2), DebyeComparison::Mie)},
        {"Mie, p = 0 .. 3, CPDF", compared(debyeOf(wide, 0, 3), DebyeComparison::Mie)},
        {"GO, p = 2", compared(debyeOf(bow, 2, 2), DebyeComparison::GeometricOptics)},
        {"GO, p = 0 .. 3 and diffraction, CPDF",
         compared(debyeOf(wide, 0, 3), DebyeComparison::GeometricOptics, true)},
        {"Mie, absorbing, p = 1", compared(debyeOf(comparedAngles(30, {1.33, 0.01}, 0, 180, 0.5), 1, 1), DebyeComparison::Mie)},
    };
    for (const Case& c : cases) {
        const RunResult d = completedComparison(c.request);
        RunRequest alone = c.request;
        alone.debye.comparison = DebyeComparison::None;
        alone.rays = {};
        const RunResult orders = completedComparison(alone);
        const RunResult reference = completedComparison(comparisonReferenceOf(c.request));
        ASSERT_LT(d.angles.firstComputed, d.angles.lastComputed) << c.what;
        for (std::int32_t j = d.angles.firstComputed; j <= d.angles.lastComputed; ++j) {
            ASSERT_EQ(d.angles.s1[j], reference.angles.s1[j] - orders.angles.s1[j]) << c.what << " j=" << j;
            ASSERT_EQ(d.angles.s2[j], reference.angles.s2[j] - orders.angles.s2[j]) << c.what << " j=" << j;
        }
        // The curves are drawn from the difference, not from either run.
        ASSERT_EQ(d.curves.size(), orders.curves.size()) << c.what;
        EXPECT_NE(d.curves.back().y, orders.curves.back().y) << c.what;
        EXPECT_NE(d.curves.back().y, reference.curves.back().y) << c.what;
        // The efficiencies are the reference's; each run is kept as it was reached alone.
        EXPECT_EQ(d.efficiencies, reference.efficiencies) << c.what;
        EXPECT_EQ(d.series.efficiencies, reference.series.efficiencies) << c.what;
        ASSERT_TRUE(d.debyeOrders && d.debyeReference) << c.what;
        EXPECT_EQ(d.debyeOrders->angles.s1, orders.angles.s1) << c.what;
        EXPECT_EQ(d.debyeReference->angles.s2, reference.angles.s2) << c.what;
        EXPECT_EQ(d.debyeReference->request.method, comparisonReferenceOf(c.request).method) << c.what;
    }
}

// Under the central beam each ray of geometrical optics comes as its complex conjugate: the
// difference from the Debye series' rainbow order is the plane wave's rays conjugated, less the
// orders, at every angle (no reflection, whose correction is not conjugated).
TEST(DebyeComparison, UnderTheCentralBeamGeometricalOpticsIsTheConjugateOfThePlaneWaves)
{
    for (const int p : {2, 3}) {
        RunRequest central = compared(debyeOf(comparedAngles(100, {1.333, 0}, 120, 170, 0.05), p, p),
                                      DebyeComparison::GeometricOptics);
        central.rays.conjugate = true;
        ASSERT_TRUE(engine::covers(central));
        const RunResult d = completedComparison(central);
        RunRequest alone = central;
        alone.debye.comparison = DebyeComparison::None;
        alone.rays = {};
        RunRequest plainRays = comparisonReferenceOf(central);
        plainRays.rays.conjugate = false;
        const RunResult orders = completedComparison(alone), plain = completedComparison(plainRays);
        double largest = 0;
        for (std::int32_t j = d.angles.firstComputed; j <= d.angles.lastComputed; ++j)
            largest = std::max(largest, std::abs(plain.angles.s1[j]));
        ASSERT_GT(largest, 1);
        int conjugated = 0;
        for (std::int32_t j = d.angles.firstComputed; j <= d.angles.lastComputed; ++j) {
            const std::complex<double> s1 = std::conj(plain.angles.s1[j]) - orders.angles.s1[j];
            const std::complex<double> s2 = std::conj(plain.angles.s2[j]) - orders.angles.s2[j];
            ASSERT_LT(std::abs(d.angles.s1[j] - s1), 1e-13 * largest) << "p " << p << " j=" << j;
            ASSERT_LT(std::abs(d.angles.s2[j] - s2), 1e-13 * largest) << "p " << p << " j=" << j;
            conjugated += std::abs(plain.angles.s1[j].imag()) > 1e-6 * largest;
        }
        EXPECT_GT(conjugated, 100) << p;  // the conjugates do change the sums
    }
}

// Counts the fractions a run reports.
class ComparisonFractions : public engine::Progress {
public:
    void fraction(double) override { ++calls; }
    int calls = 0;
};

TEST(DebyeComparison, StopInEitherRunLeavesNoDifference)
{
    const RunRequest alone = debyeOf(comparedAngles(50, {1.333, 0}, 0, 180, 0.25), 0, 2);
    ComparisonFractions count;
    ASSERT_TRUE(engine::run(alone, count).complete());
    for (const DebyeComparison c : {DebyeComparison::Mie, DebyeComparison::GeometricOptics}) {
        StopAfter inTheOrders(count.calls / 2);
        const RunResult early = engine::run(compared(alone, c), inTheOrders);
        EXPECT_EQ(early.outcome, Outcome::Stopped);
        EXPECT_FALSE(early.debyeReference);
        StopAfter inTheReference(count.calls + 1);
        const RunResult late = engine::run(compared(alone, c), inTheReference);
        EXPECT_EQ(late.outcome, Outcome::Stopped);
        ASSERT_TRUE(late.debyeOrders && late.debyeReference);
        EXPECT_TRUE(late.debyeOrders->complete());
        EXPECT_FALSE(late.debyeReference->complete());
    }
}

TEST(DebyeComparison, TheEngineTakesTheAngleGraphsOfOneSphere)
{
    const RunRequest bow = debyeOf(comparedAngles(100, {1.333, 0}, 130, 145, 0.02), 2, 2);
    RunRequest conjugate = compared(bow, DebyeComparison::GeometricOptics);
    conjugate.rays.conjugate = true;
    RunRequest subtracted = compared(bow, DebyeComparison::Mie);
    subtracted.debye.subtractGeometricOptics = true;
    RunRequest beam = compared(bow, DebyeComparison::Mie);
    beam.light.illumination = kinds::Illumination::Gaussian;
    beam.light.beam.w0 = 5;
    RunRequest beamMaps = beam;
    beamMaps.light.beam.map = engine::Light::Beam::Map::Ratios;
    RunRequest raysTermsMap = compared(bow, DebyeComparison::GeometricOptics);
    raysTermsMap.light = beam.light;
    raysTermsMap.light.beam.map = engine::Light::Beam::Map::Terms;
    struct Case {
        const char* what;
        RunRequest request;
        bool covered;
    };
    const Case cases[] = {
        {"with the Mie series", compared(bow, DebyeComparison::Mie), true},
        {"with geometrical optics", compared(bow, DebyeComparison::GeometricOptics), true},
        {"with geometrical optics under the central beam", conjugate, true},
        {"and geometrical optics subtracted", subtracted, false},
        {"in a Gaussian beam", beam, true},
        {"in a Gaussian beam with its convergence maps", beamMaps, true},
        {"with geometrical optics in a Gaussian beam with \"L v M\"", raysTermsMap, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::covers(c.request), c.covered) << c.what;
}

// The rows of the request, written out from the choices.
TEST(DebyeComparison, RequestOfTheHiddenChoices)
{
    settings::Settings s;
    s.window.method = "Debye";
    s.window.rays = "2";
    const engine::RunRequest none = *engine::requestOf(s, {}).request;
    EXPECT_EQ(none.debye.comparison, DebyeComparison::None);

    s.window.mieDebye = true;
    const engine::RunRequest mie = *engine::requestOf(s, {}).request;
    EXPECT_EQ(mie.debye.comparison, DebyeComparison::Mie);
    EXPECT_EQ(mie.rays, engine::RayOptions{});  // the Mie series reads no rays

    s.window.goDebye = true;  // both ticked: geometrical optics, as the window's second pass ends
    s.rayOrders.diffraction = 1;
    s.window.centralBeam = true;
    const engine::RunRequest go = *engine::requestOf(s, {}).request;
    EXPECT_EQ(go.debye.comparison, DebyeComparison::GeometricOptics);
    ASSERT_GT(go.rays.orders.size(), 2u);
    EXPECT_EQ(go.rays.orders[2], 1);
    EXPECT_EQ(std::count(go.rays.orders.begin(), go.rays.orders.end(), 1), 1);
    EXPECT_EQ(go.rays.highestOrder, 2);
    EXPECT_TRUE(go.rays.diffraction);
    EXPECT_EQ(go.rays.variant, engine::DiffractionKind::Disc);
    EXPECT_TRUE(go.rays.conjugate);
    EXPECT_FALSE(go.debye.subtractGeometricOptics);

    s.window.surfaceWaveSubtraction = true;
    EXPECT_TRUE(engine::requestOf(s, {}).request->debye.subtractGeometricOptics);
}

// ---- A value that holds both comparisons (the menus tick one at a time; a value set apart from
// them may hold both): the run compares with geometrical optics, on every graph that compares.

namespace both_ticked {

// A value of the Debye series' orders of `rays` on `graph`, a drop of `radius` um and index
// 1.333 + i `imag` typed in a vacuum, the angles `xmin` .. `xmax` by `step`.
settings::Settings debyeValue(const std::string& graph, const std::string& rays, const std::string& radius,
                              const std::string& imag, const std::string& xmin, const std::string& xmax,
                              const std::string& step)
{
    settings::Settings s;
    settings::WindowValues& w = s.window;
    w.graph = graph;
    w.method = "Debye";
    w.rays = rays;
    w.radius = radius;
    w.lambda = "0.65";
    w.angle = "138";
    w.xmin = xmin;
    w.xmax = xmax;
    w.step = step;
    w.refractReal = "1.333";
    w.refractImag = imag;
    w.refractMedium = "1";
    w.sizeUnit = settings::SizeUnit::Radius;
    w.sphereIndex = settings::SphereIndex::Fixed;
    w.mediumIndex = settings::MediumIndex::Fixed;
    return s;
}

engine::IndexData typedBoxes()
{
    engine::IndexData boxes;
    boxes.sphereTyped = boxes.mediumTyped = true;
    return boxes;
}

RunRequest requestOfValue(const settings::Settings& s)
{
    const engine::RequestOf made = engine::requestOf(s, typedBoxes());
    EXPECT_TRUE(made.request) << s.window.graph << ": " << made.reason;
    return made.request ? *made.request : RunRequest{};
}

// The value with "Mie - Debye" and "GO-Debye" ticked as given.
settings::Settings ticked(settings::Settings s, bool mie, bool go)
{
    s.window.mieDebye = mie;
    s.window.goDebye = go;
    return s;
}

// Every graph the Debye series is compared on: the angle graphs (one wavelength and white light),
// the angle maps, the intensity at the fixed angle and the scattered power against an x quantity,
// the impulse response.
std::vector<settings::Settings> comparedGraphs()
{
    std::vector<settings::Settings> out{
        debyeValue("Intensity v. scattering angle", "2", "20", "0", "130", "145", "0.05"),
        debyeValue("CPDF", "-3", "5", "0.001", "0", "180", "0.5"),
        debyeValue("Map: angle v. radius", "-3", "7", "0", "130", "150", "0.1"),
        debyeValue("Intensity v. radius", "2", "5", "0", "5", "6", "0.02"),
        debyeValue("Scattered power v. radius", "2", "5", "0", "1", "2", "0.05"),
        debyeValue("Impulse response", "2", "5", "0", "130", "150", "0.5"),
        debyeValue("Intensity v. scattering angle", "-3", "5", "0", "130", "150", "0.1"),
    };
    out[2].window.f9min = "10";
    out[2].window.f9max = "30";
    out[2].window.f9step = "4";
    out[4].window.f9min = "120";
    out[4].window.f9max = "160";
    out[4].window.f9step = "0.5";
    direct_transform::putPulse(out[5], "512", "8");
    out[6].window.wavelengths = "RGB";
    return out;
}

} // namespace both_ticked

// Both ticked ask for the request of "GO-Debye" alone, never that of "Mie - Debye", on every graph
// that compares; the engine covers each.
TEST(DebyeComparison, AValueHoldingBothAsksForGeometricalOptics)
{
    using namespace both_ticked;
    for (const settings::Settings& s : comparedGraphs()) {
        const std::string what = s.window.graph + (s.window.wavelengths == "RGB" ? " in RGB" : "");
        const RunRequest both = requestOfValue(ticked(s, true, true));
        const RunRequest go = requestOfValue(ticked(s, false, true));
        const RunRequest mie = requestOfValue(ticked(s, true, false));
        EXPECT_EQ(both, go) << what << "\nboth:\n" << engine::describe(both) << "GO-Debye:\n" << engine::describe(go);
        EXPECT_EQ(both.debye.comparison, DebyeComparison::GeometricOptics) << what;
        EXPECT_FALSE(both == mie) << what;
        EXPECT_TRUE(engine::covers(both)) << what;
    }
}

// The run of both ticked, its requests built with no window: the run of Young's modified ray sums
// of the same orders (chosen as such in a value of its own) less the run of the orders alone (a
// value with neither ticked), the efficiencies the ray sums'; on an angle graph of a clear and of an
// absorbing drop and on a map; the same bits on 1 and 8 threads; Stop leaves no difference.
TEST(DebyeComparison, TheRunOfBothIsGeometricalOpticsLessTheOrders)
{
    using namespace both_ticked;
    std::vector<settings::Settings> values = comparedGraphs();
    values.resize(3);
    for (const settings::Settings& s : values) {
        const std::string what = s.window.graph + " of imaginary index " + s.window.refractImag;
        RunRequest both = requestOfValue(ticked(s, true, true));
        settings::Settings youngMod = s;
        youngMod.window.method = "Young mod";
        const RunResult d = completedComparison(both), orders = completedComparison(requestOfValue(s)),
                        rays = completedComparison(requestOfValue(youngMod));
        if (both.graph == Graph::MapAngleRadius) {
            ASSERT_EQ(d.map.columns, 5) << what;
            for (std::int32_t i = 0; i < d.map.columns; ++i) {
                double largest = 0;
                for (std::int32_t j = d.map.firstComputed; j <= d.map.lastComputed; ++j)
                    largest = std::max(largest, std::abs(rays.map.s1[rays.map.at(i, j)]));
                ASSERT_GT(largest, 0) << what;
                for (std::int32_t j = d.map.firstComputed; j <= d.map.lastComputed; ++j) {
                    const std::size_t k = d.map.at(i, j);
                    ASSERT_LE(std::abs(d.map.s1[k] - (rays.map.s1[k] - orders.map.s1[k])), 1e-13 * largest)
                        << what << " column " << i << " j=" << j;
                    ASSERT_LE(std::abs(d.map.s2[k] - (rays.map.s2[k] - orders.map.s2[k])), 1e-13 * largest)
                        << what << " column " << i << " j=" << j;
                }
                EXPECT_EQ(d.map.efficiencies[static_cast<std::size_t>(i)].qsca,
                          rays.map.efficiencies[static_cast<std::size_t>(i)].qsca)
                    << what << " column " << i;
            }
        } else {
            ASSERT_LT(d.angles.firstComputed, d.angles.lastComputed) << what;
            for (std::int32_t j = d.angles.firstComputed; j <= d.angles.lastComputed; ++j) {
                ASSERT_EQ(d.angles.s1[j], rays.angles.s1[j] - orders.angles.s1[j]) << what << " j=" << j;
                ASSERT_EQ(d.angles.s2[j], rays.angles.s2[j] - orders.angles.s2[j]) << what << " j=" << j;
            }
            EXPECT_EQ(d.efficiencies, rays.efficiencies) << what;
            EXPECT_EQ(d.series.efficiencies, rays.series.efficiencies) << what;
        }
        both.threads = 1;
        const RunResult one = completedComparison(both);
        both.threads = 8;
        const RunResult eight = completedComparison(both);
        EXPECT_EQ(one.angles.s1, eight.angles.s1) << what;
        EXPECT_EQ(one.angles.perp, eight.angles.perp) << what;
        EXPECT_EQ(one.map.s1, eight.map.s1) << what;
        EXPECT_EQ(one.map.perp, eight.map.perp) << what;
        // (On one thread, so that the stop comes before the map's last column is begun.)
        both.threads = 1;
        StopAfter stop(2);
        const RunResult stopped = engine::run(both, stop);
        EXPECT_EQ(stopped.outcome, Outcome::Stopped) << what;
        EXPECT_FALSE(stopped.complete()) << what;
    }
}

} // namespace
