// The angle maps by the Debye series' ray orders (alone, or compared with the Mie series or with
// geometrical optics) and by the ray and approximation methods: each column against the angle
// road's run of that column's drop (its request written out here), the Descartes bow of each
// column against the closed-form angle of least deviation, the Debye orders 0 .. N of an absorbing
// drop summed against the Mie map's column, a compared column against the reference's map less
// the orders' map; then the thread count, Stop, the refusals and the request of a settings value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "window_refusal.h"
#include "engine/request_of.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

// A wavelength of 2 pi um makes the size parameter the radius in um (in a medium of index 1).
constexpr double kUnitWaveNumberLambda = 6.28318530717958;

void chooseOrders(RunRequest& r, const std::vector<int>& orders)
{
    setRayOrders(r, orders);
    r.debye.orders = r.rays.orders;
    r.debye.highestOrder = r.rays.highestOrder;
}

RunRequest methodMap(Method method, Graph graph, double min, double max, std::int32_t steps, double fixed = 0)
{
    RunRequest r;
    r.graph = graph;
    r.method = method;
    r.light.wavelengths = {kUnitWaveNumberLambda};
    r.sphere.radius = 30;
    r.sphere.index = {{1.333, 0}};
    r.sphere.medium = {1};
    r.angles = {100, 180, 0.5};
    r.map = {min, max, steps, fixed};
    chooseOrders(r, {0, 1, 2});
    return r;
}

// Column i's drop as a single angle graph, written out from the map's range: the stepped quantity
// lo + (hi - lo) i / steps, the others as the map holds them.
RunRequest columnByHand(const RunRequest& map, std::int32_t i)
{
    RunRequest one = map;
    one.graph = Graph::IntensityAngle;
    one.map = {};
    const double p = map.map.min + (map.map.max - map.map.min) * i / map.map.steps;
    switch (map.graph) {
    case Graph::MapAngleRadius: one.sphere.radius = p; break;
    case Graph::MapAngleSphereIndex: one.sphere.index = {{p, map.map.fixed}}; break;
    case Graph::MapAngleImaginaryIndex: one.sphere.index = {{map.map.fixed, p}}; break;
    case Graph::MapAngleMediumIndex: one.sphere.medium = {p}; break;
    default: ADD_FAILURE() << "no column by hand for this map";
    }
    return one;
}

// The Debye series' orders 0 .. 2 compared with the Mie series or with geometrical optics (the rays
// of the same orders).
RunRequest compared(engine::DebyeComparison with, Graph graph, double min, double max, std::int32_t steps,
                    double fixed = 0)
{
    RunRequest r = methodMap(Method::Debye, graph, min, max, steps, fixed);
    r.debye.comparison = with;
    return r;
}

// The Debye series' orders 0 .. 40 of a drop of radius 20 absorbing more from column to column, over
// every angle.
RunRequest allOrdersOfAnAbsorbingDrop(engine::DebyeComparison with)
{
    RunRequest r = compared(with, Graph::MapAngleImaginaryIndex, 0.02, 0.08, 3, 1.33);
    r.sphere.radius = 20;
    r.angles = {0, 180, 1};
    std::vector<int> all;
    for (int p = 0; p <= 40; ++p)
        all.push_back(p);
    chooseOrders(r, all);
    return r;
}

struct MethodMapCase {
    const char* what;
    RunRequest map;
};

std::vector<MethodMapCase> methodMaps()
{
    RunRequest young = methodMap(Method::YoungMod, Graph::MapAngleSphereIndex, 1.30, 1.36, 6);
    young.rays.diffraction = true;
    RunRequest surface = methodMap(Method::SurfaceWave, Graph::MapAngleRadius, 20, 60, 4);
    surface.angles = {150, 180, 0.25};
    RunRequest diffraction = methodMap(Method::Diffraction, Graph::MapAngleRadius, 5, 50, 5);
    diffraction.angles = {0, 30, 0.1};
    return {
        {"the Debye series against radius", methodMap(Method::Debye, Graph::MapAngleRadius, 10, 40, 3)},
        {"Mie - Debye against radius", compared(engine::DebyeComparison::Mie, Graph::MapAngleRadius, 10, 40, 3)},
        {"Mie - Debye against the imaginary index",
         compared(engine::DebyeComparison::Mie, Graph::MapAngleImaginaryIndex, 0, 0.01, 4, 1.333)},
        {"GO-Debye against the sphere's index",
         compared(engine::DebyeComparison::GeometricOptics, Graph::MapAngleSphereIndex, 1.30, 1.36, 6)},
        {"GO-Debye against the medium",
         compared(engine::DebyeComparison::GeometricOptics, Graph::MapAngleMediumIndex, 1, 1.1, 4)},
        {"the Debye series against the imaginary index",
         methodMap(Method::Debye, Graph::MapAngleImaginaryIndex, 0, 0.01, 4, 1.333)},
        {"Descartes against the sphere's index", methodMap(Method::Descartes, Graph::MapAngleSphereIndex, 1.3, 1.4, 5)},
        {"Young against the medium", methodMap(Method::Young, Graph::MapAngleMediumIndex, 1, 1.1, 4)},
        {"Young mod with diffraction", young},
        {"Young + Airy against radius", methodMap(Method::YoungAiry, Graph::MapAngleRadius, 50, 200, 3)},
        {"Airy against radius", methodMap(Method::Airy, Graph::MapAngleRadius, 100, 400, 3)},
        {"Rayleigh against the sphere's index", methodMap(Method::Rayleigh, Graph::MapAngleRadius, 0.01, 0.1, 3)},
        {"diffraction against radius", diffraction},
        {"the surface waves against radius", surface},
    };
}

TEST(MethodMapRoad, EachColumnIsTheAngleRoadsRunOfItsDrop)
{
    for (const MethodMapCase& c : methodMaps()) {
        ASSERT_TRUE(engine::covers(c.map)) << c.what;
        const RunResult r = engine::run(c.map);
        ASSERT_EQ(r.outcome, Outcome::Complete) << c.what << ": " << r.reason;
        const engine::MapColumns& m = r.map;
        ASSERT_EQ(m.columns, c.map.map.steps + 1) << c.what;
        EXPECT_EQ(m.complete, m.columns) << c.what;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const RunResult one = engine::run(columnByHand(c.map, i));
            ASSERT_EQ(one.outcome, Outcome::Complete) << c.what << " column " << i << ": " << one.reason;
            ASSERT_LE(one.angles.firstComputed, m.firstComputed) << c.what;
            ASSERT_GE(one.angles.lastComputed, m.lastComputed) << c.what;
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
                const auto k = static_cast<std::size_t>(j);
                ASSERT_EQ(m.s1[m.at(i, j)], one.angles.s1[k]) << c.what << " column " << i << " j=" << j;
                ASSERT_EQ(m.s2[m.at(i, j)], one.angles.s2[k]) << c.what << " column " << i << " j=" << j;
                ASSERT_EQ(m.perp[m.at(i, j)], std::norm(one.angles.s1[k])) << c.what << " column " << i;
            }
            EXPECT_EQ(m.efficiencies[static_cast<std::size_t>(i)].qext, one.efficiencies.qext) << c.what << " " << i;
        }
        // The last column's own run is the angle road's, for the window's routine to take in.
        ASSERT_TRUE(r.mapLastColumn) << c.what;
        EXPECT_EQ(r.mapLastColumn->angles.s1, engine::run(columnByHand(c.map, m.columns - 1)).angles.s1) << c.what;
        EXPECT_EQ(r.series.sizeParameter, m.spheres.back().sizeParameter) << c.what;
    }
}

// The primary bow of Descartes' rays stands at the angle of least deviation of the order 2:
// cos^2 i = (m^2 - 1) / 3, D = 180 + 2 i - 4 r (sin i = m sin r), where the intensity of the
// geometrical rays diverges: each column's brightest angle is the grid angle nearest D.
TEST(MethodMapRoad, DescartesBowOfEachColumnAtTheAngleOfLeastDeviation)
{
    RunRequest r = methodMap(Method::Descartes, Graph::MapAngleSphereIndex, 1.30, 1.40, 10);
    chooseOrders(r, {2});
    r.angles = {120, 170, 0.05};
    const RunResult out = engine::run(r);
    ASSERT_EQ(out.outcome, Outcome::Complete) << out.reason;
    const engine::MapColumns& m = out.map;
    for (std::int32_t c = 0; c < m.columns; ++c) {
        const double n = 1.30 + 0.10 * c / 10;
        const double i = std::acos(std::sqrt((n * n - 1) / 3));
        const double refracted = std::asin(std::sin(i) / n);
        const double bow = (std::numbers::pi + 2 * i - 4 * refracted) * 180 / std::numbers::pi;
        std::int32_t brightest = m.firstPoint;
        for (std::int32_t j = m.firstPoint; j <= m.lastPoint; ++j)
            if (m.perp[m.at(c, j)] > m.perp[m.at(c, brightest)])
                brightest = j;
        EXPECT_NEAR((brightest - 1) * m.step, bow, m.step) << "index " << n;
    }
}

// The Debye series of an absorbing drop summed over the orders 0 .. 40 is its Mie series: the light
// left inside after 40 internal passes is far below the sums' rounding (a chord takes exp(-2 x k)
// and more of the amplitude). Within 1e-7 of the column's forward amplitude, the accuracy of the
// Debye sums at these absorptions.
TEST(MethodMapRoad, DebyeOrdersOfAnAbsorbingDropSumToTheMieColumn)
{
    const RunRequest debye = allOrdersOfAnAbsorbingDrop(engine::DebyeComparison::None);
    RunRequest mie = debye;
    mie.method = Method::Mie;
    const RunResult d = engine::run(debye), s = engine::run(mie);
    ASSERT_EQ(d.outcome, Outcome::Complete) << d.reason;
    ASSERT_EQ(s.outcome, Outcome::Complete) << s.reason;
    ASSERT_EQ(d.map.rows(), s.map.rows());
    for (std::int32_t c = 0; c < d.map.columns; ++c) {
        const double forward = std::abs(s.map.s1[s.map.at(c, 1)]);
        for (std::int32_t j = d.map.firstComputed; j <= d.map.lastComputed; ++j) {
            const std::size_t k = d.map.at(c, j);
            EXPECT_LT(std::abs(d.map.s1[k] - s.map.s1[k]), 1e-7 * forward) << "column " << c << " j=" << j;
            EXPECT_LT(std::abs(d.map.s2[k] - s.map.s2[k]), 1e-7 * forward) << "column " << c << " j=" << j;
        }
    }
}

TEST(MethodMapRoad, TheSameMapForAnyThreadCount)
{
    for (const MethodMapCase& c : methodMaps()) {
        RunRequest one = c.map, three = c.map;
        one.threads = 1;
        three.threads = 3;
        const RunResult a = engine::run(one), b = engine::run(three);
        EXPECT_EQ(a.map.s1, b.map.s1) << c.what;
        EXPECT_EQ(a.map.s2, b.map.s2) << c.what;
        EXPECT_EQ(a.map.perp, b.map.perp) << c.what;
    }
}

TEST(MethodMapRoad, StopKeepsTheWholeColumnsBeforeIt)
{
    // On one thread the columns run in order: Stop seen after the third is reported begins no
    // fourth (the orders alone, and compared with the Mie series).
    for (const auto with : {engine::DebyeComparison::None, engine::DebyeComparison::Mie}) {
        RunRequest r = compared(with, Graph::MapAngleRadius, 50, 100, 20);
        r.threads = 1;
        StopAfter stop(3);
        const RunResult out = engine::run(r, stop);
        ASSERT_EQ(out.outcome, Outcome::Stopped) << static_cast<int>(with);
        ASSERT_EQ(out.map.complete, 3) << static_cast<int>(with);
        const RunResult whole = engine::run(r);
        for (std::int32_t c = 0; c < out.map.complete; ++c)
            for (std::int32_t j = out.map.firstComputed; j <= out.map.lastComputed; ++j)
                ASSERT_EQ(out.map.s1[out.map.at(c, j)], whole.map.s1[whole.map.at(c, j)]) << c;
    }
}

// A method of a real index refuses the map where a column's index is complex, with the message of
// its angle graph; against the imaginary index, whose columns but one at 0 are all complex, before
// any column is summed. So does the Debye series with no order chosen.
TEST(MethodMapRoad, ARefusingColumnRefusesTheMap)
{
    RunRequest airy = methodMap(Method::Airy, Graph::MapAngleImaginaryIndex, 0, 0.01, 4, 1.333);
    airy.sphere.radius = 100;
    RunResult out = engine::run(airy);
    ASSERT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, "Airy theory takes a real refractive index.");
    EXPECT_EQ(out.setting, "refractImag");
    EXPECT_EQ(out.map.complete, 0);
    EXPECT_TRUE(out.map.parameter.empty());
    RunRequest rayleigh = methodMap(Method::Rayleigh, Graph::MapAngleSphereIndex, 1.3, 1.4, 2, 0.1);
    rayleigh.sphere.radius = 0.05;
    out = engine::run(rayleigh);
    ASSERT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, "The Rayleigh approximation takes a real refractive index.");
    EXPECT_EQ(out.map.complete, 0);
    RunRequest none = methodMap(Method::Debye, Graph::MapAngleRadius, 10, 20, 2);
    none.debye.orders.assign(51, 0);
    out = engine::run(none);
    ASSERT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, "No rays selected");
}

// What the map road does not take: a Gaussian beam; Huygens and van de Hulst's glory, which have no
// map column in the window either, are refused in the window's words. It takes the Debye series
// compared with the Mie series or with geometrical optics.
TEST(MethodMapRoad, CoversTheMethodsThatDrawAngleMapColumns)
{
    for (const auto comparison : {engine::DebyeComparison::Mie, engine::DebyeComparison::GeometricOptics}) {
        RunRequest compared = methodMap(Method::Debye, Graph::MapAngleRadius, 10, 20, 2);
        compared.debye.comparison = comparison;
        EXPECT_TRUE(engine::covers(compared)) << static_cast<int>(comparison);
    }
    for (const auto& [m, name] : {std::pair{Method::Huygens, "Huygens"}, std::pair{Method::VanDeHulst, "van de Hulst"}}) {
        const RunRequest r = methodMap(m, Graph::MapAngleRadius, 10, 20, 2);
        EXPECT_TRUE(engine::covers(r)) << name;
        const RunResult out = engine::run(r);
        EXPECT_EQ(out.outcome, Outcome::Refused) << name;
        EXPECT_EQ(out.reason, std::string(name) + " calculations are not available for this graph type.");
        EXPECT_EQ(out.title, "Option not available") << name;
        EXPECT_EQ(out.setting, "method") << name;
        EXPECT_EQ(out.map.complete, 0) << name;
    }
    RunRequest beam = methodMap(Method::Descartes, Graph::MapAngleRadius, 10, 20, 2);
    beam.light.illumination = kinds::Illumination::Gaussian;
    window_refusal::expectBeamRefused(beam, window_refusal::kBeamMethods, "Descartes' map in a Gaussian beam");
    for (const Method m : {Method::Debye, Method::Rayleigh, Method::Diffraction, Method::Airy, Method::Descartes,
                           Method::Young, Method::YoungMod, Method::YoungAiry, Method::Aperture, Method::SurfaceWave})
        EXPECT_TRUE(engine::covers(methodMap(m, Graph::MapAngleRadius, 10, 20, 2))) << kinds::codeOf(m);
}

// A compared map's column is the reference's map column less the orders' map column, each map run
// on its own: the Mie series' map (its own road, the series over the window), and geometrical
// optics' map of the rays of the same orders. Each column's efficiencies are the reference's.
TEST(MethodMapRoad, AComparedColumnIsTheReferencesColumnLessTheOrders)
{
    struct Case {
        const char* what;
        engine::DebyeComparison with;
        Method reference;
        RunRequest map;
    };
    const Case cases[] = {
        {"Mie - Debye against radius", engine::DebyeComparison::Mie, Method::Mie,
         compared(engine::DebyeComparison::Mie, Graph::MapAngleRadius, 10, 40, 3)},
        {"Mie - Debye against the medium", engine::DebyeComparison::Mie, Method::Mie,
         compared(engine::DebyeComparison::Mie, Graph::MapAngleMediumIndex, 1, 1.2, 4)},
        {"GO-Debye against the sphere's index", engine::DebyeComparison::GeometricOptics, Method::YoungMod,
         compared(engine::DebyeComparison::GeometricOptics, Graph::MapAngleSphereIndex, 1.30, 1.36, 3)},
    };
    for (const Case& c : cases) {
        RunRequest orders = c.map, reference = c.map;
        orders.debye.comparison = engine::DebyeComparison::None;
        reference.method = c.reference;
        reference.debye = {};
        const RunResult d = completedRun(c.map), o = completedRun(orders), ref = completedRun(reference);
        ASSERT_EQ(d.map.columns, c.map.map.steps + 1) << c.what;
        ASSERT_EQ(d.map.rows(), ref.map.rows()) << c.what;
        for (std::int32_t i = 0; i < d.map.columns; ++i) {
            double largest = 0;
            for (std::int32_t j = d.map.firstComputed; j <= d.map.lastComputed; ++j)
                largest = std::max(largest, std::abs(ref.map.s1[ref.map.at(i, j)]));
            for (std::int32_t j = d.map.firstComputed; j <= d.map.lastComputed; ++j) {
                const std::size_t k = d.map.at(i, j);
                EXPECT_LE(std::abs(d.map.s1[k] - (ref.map.s1[k] - o.map.s1[k])), 1e-13 * largest)
                    << c.what << " column " << i << " j=" << j;
                EXPECT_LE(std::abs(d.map.s2[k] - (ref.map.s2[k] - o.map.s2[k])), 1e-13 * largest)
                    << c.what << " column " << i << " j=" << j;
            }
            EXPECT_EQ(d.map.efficiencies[static_cast<std::size_t>(i)].qsca,
                      ref.map.efficiencies[static_cast<std::size_t>(i)].qsca)
                << c.what << " column " << i;
        }
        // The last column's run holds the orders' run and the reference's, for the window's routines.
        ASSERT_TRUE(d.mapLastColumn && d.mapLastColumn->debyeOrders && d.mapLastColumn->debyeReference) << c.what;
        EXPECT_EQ(d.mapLastColumn->debyeReference->request.method, c.reference) << c.what;
    }
}

// Summed over the orders 0 .. 40, the Debye series of an absorbing drop is its Mie series: the
// "Mie - Debye" map is nothing but the sums' rounding, within 1e-7 of each column's forward
// amplitude by the Mie series.
TEST(MethodMapRoad, MieLessAllOrdersOfAnAbsorbingDropLeavesNothing)
{
    const RunRequest r = allOrdersOfAnAbsorbingDrop(engine::DebyeComparison::Mie);
    RunRequest mie = r;
    mie.method = Method::Mie;
    mie.debye = {};
    const RunResult d = completedRun(r), s = completedRun(mie);
    ASSERT_EQ(d.map.rows(), s.map.rows());
    for (std::int32_t c = 0; c < d.map.columns; ++c) {
        const double forward = std::abs(s.map.s1[s.map.at(c, 1)]);
        ASSERT_GT(forward, 1);
        for (std::int32_t j = d.map.firstComputed; j <= d.map.lastComputed; ++j) {
            const std::size_t k = d.map.at(c, j);
            EXPECT_LT(std::abs(d.map.s1[k]), 1e-7 * forward) << "column " << c << " j=" << j;
            EXPECT_LT(std::abs(d.map.s2[k]), 1e-7 * forward) << "column " << c << " j=" << j;
        }
    }
}

// The request of a compared map from a settings value, written out: the comparison ticked, the
// orders of the ray box, the map's range and fixed part, the grid of the angle boxes; both ticked
// compare with geometrical optics.
TEST(MethodMapRoad, AComparedMapsRequestWrittenOut)
{
    struct Row {
        const char* graph;
        bool mieDebye, goDebye;
        engine::DebyeComparison comparison;
        Graph kind;
        double radius;  // the drop's radius the request holds (the angle box's; none against radius)
        engine::MapRange range;
    };
    const Row rows[] = {
        {"Map: angle v. radius", true, false, engine::DebyeComparison::Mie, Graph::MapAngleRadius, 0,
         {10, 30, 8, 0}},
        {"Map: angle v. RI of medium", false, true, engine::DebyeComparison::GeometricOptics,
         Graph::MapAngleMediumIndex, 12, {1, 1.1, 4, 0}},
        {"Map: angle v. imaginary RI", true, true, engine::DebyeComparison::GeometricOptics,
         Graph::MapAngleImaginaryIndex, 12, {0, 0.01, 5, 1.333}},
    };
    for (const Row& row : rows) {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        using V = settings::WindowValues;
        // (The maps read the drop's radius from the angle box, not the radius box.)
        const std::pair<std::string V::*, std::string> typed[] = {
            {&V::graph, row.graph}, {&V::method, "Debye"}, {&V::rays, "-3"}, {&V::radius, "7"},
            {&V::angle, "12"}, {&V::lambda, "0.65"}, {&V::xmin, "130"}, {&V::xmax, "150"}, {&V::step, "0.1"},
            {&V::refractReal, "1.333"}, {&V::refractImag, "0"}, {&V::refractMedium, "1"},
            {&V::f9min, std::to_string(row.range.min)}, {&V::f9max, std::to_string(row.range.max)},
            {&V::f9step, std::to_string(row.range.steps)}, {&V::f9fixed, std::to_string(row.range.fixed)}};
        for (const auto& [field, text] : typed)
            w.*field = text;
        w.mieDebye = row.mieDebye;
        w.goDebye = row.goDebye;
        w.sizeUnit = settings::SizeUnit::Radius;
        w.sphereIndex = settings::SphereIndex::Fixed;
        w.mediumIndex = settings::MediumIndex::Fixed;
        engine::IndexData boxes;
        boxes.sphereTyped = boxes.mediumTyped = true;
        const engine::RequestOf made = engine::requestOf(s, boxes);
        ASSERT_TRUE(made.request) << row.graph << ": " << made.reason;
        const RunRequest& r = *made.request;
        EXPECT_EQ(r.graph, row.kind) << row.graph;
        EXPECT_EQ(r.method, Method::Debye) << row.graph;
        EXPECT_EQ(r.debye.comparison, row.comparison) << row.graph;
        ASSERT_GE(r.debye.orders.size(), 4U) << row.graph;
        for (std::size_t p = 0; p < r.debye.orders.size(); ++p)
            EXPECT_EQ(r.debye.orders[p], p <= 3 ? 1 : 0) << row.graph << " p=" << p;
        EXPECT_EQ(r.map.min, row.range.min) << row.graph;
        EXPECT_EQ(r.map.max, row.range.max) << row.graph;
        EXPECT_EQ(r.map.steps, row.range.steps) << row.graph;
        if (row.kind != Graph::MapAngleRadius && row.kind != Graph::MapAngleMediumIndex)
            EXPECT_EQ(r.map.fixed, row.range.fixed) << row.graph;
        EXPECT_EQ(r.sphere.radius, row.radius) << row.graph;
        EXPECT_EQ(r.light.wavelengths, std::vector<double>{0.65}) << row.graph;
        EXPECT_EQ(r.angles.min, 130) << row.graph;
        EXPECT_EQ(r.angles.max, 150) << row.graph;
        EXPECT_EQ(r.angles.step, 0.1) << row.graph;
        EXPECT_TRUE(engine::covers(r)) << row.graph;
    }
}

// The bar of a Debye map follows its columns' sizes: over radii from 10 to 80 um the later columns
// sum several times the terms of the first, so half the columns whole is well short of half the
// run; the fractions climb to 1.
TEST(MethodMapRoad, TheBarOfADebyeMapFollowsItsColumnsSizes)
{
    struct Recorded : engine::Progress {
        double last = 0;
        std::vector<std::pair<std::int32_t, double>> whole;  // columns whole, the fraction told then
        std::vector<double> told;
        void fraction(double done) override
        {
            last = done;
            told.push_back(done);
        }
        void mapColumnsWhole(const engine::MapColumns&, std::int32_t complete) override
        {
            whole.emplace_back(complete, last);
        }
    };
    RunRequest r = compared(engine::DebyeComparison::None, Graph::MapAngleRadius, 10, 80, 7);
    r.threads = 1;
    Recorded progress;
    const RunResult out = engine::run(r, progress);
    ASSERT_EQ(out.outcome, Outcome::Complete) << out.reason;
    ASSERT_FALSE(progress.told.empty());
    EXPECT_TRUE(std::is_sorted(progress.told.begin(), progress.told.end()));
    EXPECT_EQ(progress.told.back(), 1);
    const auto half = std::find_if(progress.whole.begin(), progress.whole.end(),
                                   [](const auto& w) { return w.first == 4; });
    ASSERT_NE(half, progress.whole.end());
    // Column sizes 10 .. 80 in steps of 10 (a wavelength of 2 pi um): the first four about 104 of 368.
    EXPECT_GT(half->second, 0.2);
    EXPECT_LT(half->second, 0.4);
}

} // namespace
