// The Debye series' ray orders compared with the Mie series or with geometrical optics in a Gaussian
// beam, on the angle graphs of one drop and on the maps over two parameters at one angle: each angle
// and each cell against two runs of its drop built here, the beam's run of the orders alone and the
// beam's run of the reference alone (the Mie series, or Young's modified ray sums of the same
// orders under the same beam), whose difference is formed here; the same bits on one thread and on
// four; Stop; what `covers` takes; with the beam's convergence maps ticked, the maps the orders'.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "cell_map_threads.h"
#include "debye_request.h"
#include "engine/cell_grid.h"
#include "engine/engine.h"
#include "scan_request.h"
#include "stop_after.h"

namespace debye_beam_comparison {

using engine::DebyeComparison;
using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

// A drop of radius 4 um, index 1.333 + 0.0005 i in a medium of `medium`, lit at 0.65 um by a beam
// 2 um off the axis and 6 um wide, by the Debye series' orders first .. last compared as `with`
// says, over 120 .. 170 degrees.
RunRequest comparedInBeam(DebyeComparison with, int first, int last, double medium = 1)
{
    RunRequest r;
    r.graph = Graph::IntensityAngle;
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {0.65};
    r.light.beam.y0 = -2;
    r.light.beam.w0 = 6;
    r.light.beam.tilt = 90;
    r.sphere.radius = 4;
    r.sphere.index = {{1.333, 0.0005}};
    r.sphere.medium = {medium};
    r.angles = {120, 170, 0.25};
    r = debyeOf(r, first, last);
    if (with == DebyeComparison::GeometricOptics)
        return comparedWithRaysOf(r);
    r.debye.comparison = with;
    return r;
}

// The request of `compared` by `method` alone: the orders (no comparison), the Mie series or Young's
// modified ray sums of the same orders, under the same beam.
RunRequest aloneBy(const RunRequest& compared, Method method)
{
    RunRequest one = compared;
    one.method = method;
    one.debye.comparison = DebyeComparison::None;
    if (method != Method::Debye)
        one.debye = {};
    if (method == Method::YoungMod) {
        one.rays.orders = compared.debye.orders;
        one.rays.highestOrder = compared.debye.highestOrder;
    }
    return one;
}

Method referenceOf(const RunRequest& r)
{
    return r.debye.comparison == DebyeComparison::Mie ? Method::Mie : Method::YoungMod;
}

using Map = engine::Light::Beam::Map;

// comparedInBeam with the map `map` ticked ("L v M" at 140 degrees recording S1).
RunRequest mapped(RunRequest r, Map map)
{
    r.light.beam.map = map;
    r.light.beam.mapAmplitude = 1;
    r.light.beam.mapAngle = 140;
    return r;
}

// The compared run of `r` and the runs of its drop alone under the same beam (the orders, the
// reference): at each angle the compared run computed, the reference less the orders, over the
// orders' own window; neither run alone at more than `differing` angles.
struct ThreeRuns {
    RunResult compared, orders, reference;
};
void expectTheReferenceLessTheOrders(const RunRequest& r, std::int32_t differing, ThreeRuns& t)
{
    t = {completedRun(r), completedRun(aloneBy(r, Method::Debye)), completedRun(aloneBy(r, referenceOf(r)))};
    const engine::AngleGrid& a = t.compared.angles;
    ASSERT_EQ(a.firstComputed, t.orders.angles.firstComputed);
    ASSERT_EQ(a.lastComputed, t.orders.angles.lastComputed);
    std::int32_t differ = 0;
    for (std::int32_t j = a.firstComputed; j <= a.lastComputed; ++j) {
        const auto k = static_cast<std::size_t>(j);
        ASSERT_EQ(a.s1[k], t.reference.angles.s1[k] - t.orders.angles.s1[k]) << "j=" << j;
        ASSERT_EQ(a.s2[k], t.reference.angles.s2[k] - t.orders.angles.s2[k]) << "j=" << j;
        differ += a.s1[k] != t.reference.angles.s1[k] && a.s1[k] != t.orders.angles.s1[k] ? 1 : 0;
    }
    // (Neither run alone is the graph.)
    EXPECT_GT(differ, differing);
}

// ---- The angle graphs of one drop.

TEST(DebyeBeamComparison, EachAngleIsTheReferenceInTheBeamLessTheOrdersInTheBeam)
{
    struct Case {
        const char* what;
        RunRequest r;
    };
    RunRequest central = comparedInBeam(DebyeComparison::GeometricOptics, 2, 2);
    central.light.beam.central = true;
    central.rays.conjugate = true;
    RunRequest multiple = comparedInBeam(DebyeComparison::Mie, 1, 2);
    multiple.light.beam.multiple = true;
    RunRequest phase = comparedInBeam(DebyeComparison::Mie, 0, 2);
    phase.graph = Graph::PhaseFunction;
    const Case cases[] = {
        {"Mie - Debye, the orders 0 .. 2", comparedInBeam(DebyeComparison::Mie, 0, 2)},
        {"Mie - Debye, the rainbow's order in a medium", comparedInBeam(DebyeComparison::Mie, 2, 2, 1.2)},
        {"GO-Debye, the orders 0 .. 2", comparedInBeam(DebyeComparison::GeometricOptics, 0, 2)},
        {"GO-Debye under the central beam", central},
        {"Mie - Debye in multiple beams", multiple},
        {"Mie - Debye, the phase function", phase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine::covers(c.r)) << engine::describe(c.r);
        ThreeRuns t;
        expectTheReferenceLessTheOrders(c.r, 150, t);
        if (::testing::Test::HasFatalFailure())
            return;
        const RunResult& compared = t.compared;
        const engine::AngleGrid& a = compared.angles;
        ASSERT_GT(a.lastComputed - a.firstComputed, 150);
        // The curves are drawn from the difference: the first curve's points, |S1|^2 over the
        // angles shown (the phase function over its norm, the difference's own).
        ASSERT_FALSE(compared.curves.empty());
        const engine::Curve& perp = compared.curves.front();
        ASSERT_EQ(perp.x.size(), static_cast<std::size_t>(a.lastComputed - a.firstComputed + 1));
        if (c.r.graph == Graph::IntensityAngle)
            for (std::size_t i = 0; i < perp.y.size(); ++i) {
                const auto k = static_cast<std::size_t>(a.firstComputed) + i;
                ASSERT_NEAR(perp.y[i], std::norm(a.s1[k]), 1e-12 * std::norm(a.s1[k])) << "point " << i;
            }
    }
}

// (With the beam's maps ticked, their records too.)
TEST(DebyeBeamComparison, TheAngleGraphsBitsOnOneAndFourThreadsAndStop)
{
    struct Case {
        RunRequest r;
        int stopAfter;
    };
    for (Case c : {Case{comparedInBeam(DebyeComparison::Mie, 0, 3), 2},
                   Case{comparedInBeam(DebyeComparison::GeometricOptics, 0, 3), 2},
                   Case{mapped(comparedInBeam(DebyeComparison::Mie, 0, 3), Map::Ratios), 1},
                   Case{mapped(comparedInBeam(DebyeComparison::Mie, 0, 3), Map::Terms), 1}}) {
        RunRequest& r = c.r;
        r.threads = 1;
        const RunResult one = completedRun(r);
        r.threads = 4;
        const RunResult four = completedRun(r);
        EXPECT_EQ(one.angles.s1, four.angles.s1);
        EXPECT_EQ(one.angles.s2, four.angles.s2);
        EXPECT_EQ(one.curves, four.curves);
        EXPECT_EQ(one.beamMaps, four.beamMaps);
        r.threads = 1;
        StopAfter stop(c.stopAfter);
        const RunResult stopped = engine::run(r, stop);
        EXPECT_EQ(stopped.outcome, Outcome::Stopped);
        EXPECT_TRUE(stopped.curves.empty());
    }
}

// ---- The maps over two parameters at one angle.

// A map of the intensities at 137.5 degrees over the real index 1.30 .. 1.36 (an imaginary index of
// 0.001) and the size parameter 10 .. 30, compared in the beam of comparedInBeam.
RunRequest comparedCells(DebyeComparison with, Graph graph = Graph::MapIndexSize)
{
    RunRequest r = comparedInBeam(with, 1, 2);
    r.graph = graph;
    r.map = {1.3, 1.36, 2, graph == Graph::MapIndexSize ? 0.001 : 20};
    r.cells = {10, 30, 4, false, 137.5};
    if (graph == Graph::MapRealImaginary)
        r.cells = {0.0001, 0.01, 3, false, 137.5};
    return r;
}

// Cell (i, j)'s drop alone by `method` as the beam's angle graph over 0 .. 180 degrees on the map's
// grid of `step` degrees (the beam's grid from its least angle, 0, is the map's): its radius from
// its size parameter at the wavelength in the medium; S1 and S2 at the map's angle index.
std::pair<std::complex<double>, std::complex<double>> cellDrop(const RunRequest& map, const engine::CellMapCells& m,
                                                               std::int32_t i, std::int32_t j, Method method)
{
    const control::QMapCellInput c = engine::cellSphereOf(map, m.parameter[static_cast<std::size_t>(i)], j);
    const double medium = map.sphere.medium.front();
    RunRequest one = aloneBy(map, method);
    one.graph = Graph::IntensityAngle;
    one.map = {};
    one.cells = {};
    one.angles = {0, 180, 90.0 / (m.angleCount - 1)};
    one.sphere.radius = c.sizeParameter * map.light.wavelengths.front() / (8 * std::atan(1.0) * medium);
    one.sphere.index = {{c.relIndexRe * medium, c.relIndexIm * medium}};
    const RunResult r = completedRun(one);
    const auto at = static_cast<std::size_t>(m.angleIndex);
    if (r.angles.s1.size() <= at)
        return {};
    return {r.angles.s1[at], r.angles.s2[at]};
}

TEST(DebyeBeamComparison, EachCellIsTheReferenceInTheBeamLessTheOrdersInTheBeam)
{
    for (const Graph graph : {Graph::MapIndexSize, Graph::MapRealImaginary})
        for (const DebyeComparison with : {DebyeComparison::Mie, DebyeComparison::GeometricOptics}) {
            const RunRequest map = comparedCells(with, graph);
            SCOPED_TRACE(std::string(kinds::rowOf(graph).text) +
                         (with == DebyeComparison::Mie ? ", Mie - Debye" : ", GO-Debye"));
            ASSERT_TRUE(engine::covers(map)) << engine::describe(map);
            const RunResult r = completedRun(map);
            const engine::CellMapCells& m = r.cellMap;
            ASSERT_GE(m.columns * m.cells, 12);
            for (std::int32_t i = 0; i < m.columns; ++i)
                for (std::int32_t j = 0; j < m.cells; ++j) {
                    const std::string cell = "column " + std::to_string(i) + " cell " + std::to_string(j);
                    const auto orders = cellDrop(map, m, i, j, Method::Debye);
                    const auto ref = cellDrop(map, m, i, j, referenceOf(map));
                    const std::complex<double> s1 = ref.first - orders.first, s2 = ref.second - orders.second;
                    const std::size_t at = m.at(i, j);
                    // (The radius and the size parameter pass through each other: within rounding.)
                    const double scale = 1e-9 * (std::abs(ref.first) + std::abs(orders.first));
                    EXPECT_LT(std::abs(m.s1[at] - s1), scale) << cell << ": " << m.s1[at] << " against " << s1;
                    EXPECT_LT(std::abs(m.s2[at] - s2), scale) << cell << ": " << m.s2[at] << " against " << s2;
                    EXPECT_NEAR(m.values[at].first, std::norm(m.s1[at]), 1e-12 * std::norm(m.s1[at])) << cell;
                    // (Neither run alone is the cell.)
                    EXPECT_GT(std::abs(m.s1[at] - orders.first), 1e3 * scale) << cell;
                    EXPECT_GT(std::abs(m.s1[at] - ref.first), 1e3 * scale) << cell;
                }
        }
}

TEST(DebyeBeamComparison, TheCellsBitsOnAnyThreadCountAndStopKeepsTheCompleteColumns)
{
    RunRequest r = comparedCells(DebyeComparison::Mie);
    r.map.steps = 4;
    expectTheSameCellsOnAnyThreadCountAndStop(r);
    RunRequest go = comparedCells(DebyeComparison::GeometricOptics);
    go.map.steps = 4;
    expectTheSameCellsOnAnyThreadCountAndStop(go);
}

// ---- The beam's convergence maps ticked.

// The curves are the comparison's difference as without the maps: each angle the reference's beam
// sums less the orders', both runs of the drop alone with the same map ticked; the maps are the
// records of the orders' run (the series the Debye series sums, whose limits the result's `beam`
// holds), not the reference's; with "Angle v M" every angle is the difference without the maps to
// rounding (the orders are summed a set each where their terms are recorded).
TEST(DebyeBeamComparison, WithTheBeamsMapsTheCurvesAreTheDifferenceAndTheMapsTheOrdersRecords)
{
    struct Case {
        const char* what;
        RunRequest r;
    };
    RunRequest multiple = mapped(comparedInBeam(DebyeComparison::Mie, 1, 2), Map::Ratios);
    multiple.light.beam.multiple = true;
    RunRequest central = mapped(comparedInBeam(DebyeComparison::GeometricOptics, 2, 2), Map::Ratios);
    central.light.beam.central = true;
    central.rays.conjugate = true;
    const Case cases[] = {
        {"Mie - Debye, Angle v M", mapped(comparedInBeam(DebyeComparison::Mie, 0, 2), Map::Ratios)},
        {"Mie - Debye, L v M", mapped(comparedInBeam(DebyeComparison::Mie, 1, 3), Map::Terms)},
        {"GO-Debye, Angle v M", mapped(comparedInBeam(DebyeComparison::GeometricOptics, 0, 2), Map::Ratios)},
        {"Mie - Debye in multiple beams, Angle v M", multiple},
        {"GO-Debye under the central beam, Angle v M", central},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine::covers(c.r)) << engine::describe(c.r);
        const bool terms = c.r.light.beam.map == Map::Terms;
        ThreeRuns t;
        expectTheReferenceLessTheOrders(c.r, terms ? 0 : 150, t);
        if (::testing::Test::HasFatalFailure())
            return;
        const RunResult &compared = t.compared, &orders = t.orders, &reference = t.reference;
        const engine::AngleGrid& a = compared.angles;
        // ("L v M" sums the map's one angle, on the grid from 0 degrees.)
        if (terms)
            ASSERT_EQ(a.firstComputed, 140 / 0.25 + 1);
        else
            ASSERT_GT(a.lastComputed - a.firstComputed, 150);
        ASSERT_GT(orders.beamMaps.rows, 1);
        EXPECT_EQ(compared.beamMaps, orders.beamMaps);
        EXPECT_NE(compared.beamMaps, reference.beamMaps);
        ASSERT_TRUE(compared.beam && orders.beam);
        EXPECT_EQ(compared.beam->lmax, orders.beam->lmax);
        EXPECT_EQ(compared.beam->mmax, orders.beam->mmax);
        EXPECT_EQ(compared.beamMaps.rows, terms ? orders.beam->lmax + 1 : a.lastComputed - a.firstComputed + 2);
        EXPECT_EQ(compared.beamMaps.columns, orders.beam->mmax + 1);
        if (terms)
            continue;
        RunRequest without = c.r;
        without.light.beam.map = Map::None;
        const RunResult plain = completedRun(without);
        ASSERT_EQ(plain.angles.firstComputed, a.firstComputed);
        for (std::int32_t j = a.firstComputed; j <= a.lastComputed; ++j) {
            const auto k = static_cast<std::size_t>(j);
            const double scale = 1e-10 * (std::abs(reference.angles.s1[k]) + std::abs(orders.angles.s1[k]));
            ASSERT_LT(std::abs(a.s1[k] - plain.angles.s1[k]), scale) << "j=" << j;
        }
        ASSERT_EQ(compared.curves.size(), plain.curves.size());
    }
}

// What stays the window's with the beam's maps ticked: "GO-Debye" with "L v M" (the orders' one
// angle is on the grid from 0 degrees, geometrical optics' rays on the graph's axis) and the cells of
// a map over two parameters.
TEST(DebyeBeamComparison, TheBeamsMapsLeftToTheWindowWithAComparison)
{
    for (RunRequest r : {mapped(comparedInBeam(DebyeComparison::GeometricOptics, 1, 2), Map::Terms),
                         mapped(comparedCells(DebyeComparison::Mie), Map::Ratios)})
        EXPECT_FALSE(engine::covers(r)) << engine::describe(r);
}

} // namespace debye_beam_comparison
