// The maps over two parameters at one angle ("Map: RI v. size x", "Map: real RI v. imag RI") by the
// Debye series' orders compared with the Mie series or with geometrical optics, and the orders less
// their rays: each cell against two runs of its drop alone, each an angle graph of that drop on the
// map's grid of angles (its size and index, the map's medium), the orders alone and the reference,
// whose difference is formed here: the reference less the orders, bit for bit; the orders less
// their rays against the orders less Young's modified ray sums of the same orders (another ray
// kernel than the subtraction's, so within their rounding). Then the thread count, Stop and what
// `covers` takes.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "cell_map_threads.h"
#include "debye_request.h"
#include "engine/cell_grid.h"
#include "engine/engine.h"
#include "scan_request.h"
#include "stop_after.h"

namespace debye_cell_map_comparison {

using engine::DebyeComparison;
using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

// A map at `angle` degrees whose columns step from `min` to `max` in `steps` intervals with `fixed`
// held, its cells over `cellMin` .. `cellMax` in `cellSteps`, by the Debye series' orders first ..
// last at the wavelength 1 um, compared as `how` says.
enum class How { Mie, Rays, LessRays };
RunRequest comparedCells(Graph graph, double min, double max, std::int32_t steps, double fixed, double cellMin,
                         double cellMax, double cellSteps, double angle, int first, int last, How how)
{
    RunRequest r;
    r.graph = graph;
    r.light.wavelengths = {1};
    r.sphere.index = {{1.33, 0}};
    r.sphere.medium = {1};
    r.map = {min, max, steps, fixed};
    r.cells = {cellMin, cellMax, cellSteps, false, angle};
    r = debyeOf(r, first, last);
    if (how == How::Mie)
        r.debye.comparison = DebyeComparison::Mie;
    else if (how == How::Rays)
        r = comparedWithRaysOf(r);
    else
        r.debye.subtractGeometricOptics = true;
    return r;
}

// The angle graph of a cell's drop on the map's grid (`angleCount` angles to 90 degrees), at the
// map's angle alone, by the map's method with no comparison (`method` Debye: its orders) or by the
// reference: S1 and S2 there.
std::pair<std::complex<double>, std::complex<double>> dropAlone(const RunRequest& map, const engine::CellMapCells& m,
                                                                const control::QMapCellInput& drop, kinds::Method method)
{
    RunRequest one = map;
    one.graph = Graph::IntensityAngle;
    one.method = method;
    one.debye.comparison = DebyeComparison::None;
    one.debye.subtractGeometricOptics = false;
    if (method != kinds::Method::Debye)
        one.debye = {};
    if (method == kinds::Method::YoungMod) {
        one.rays.orders = map.debye.orders;
        one.rays.highestOrder = map.debye.highestOrder;
    }
    one.map = {};
    one.cells = {};
    one.sphere.index = {{drop.relIndexRe, drop.relIndexIm}};
    one.sphere.medium = {1};
    // The wavelength 2 pi um makes the size parameter the radius in um.
    one.light.wavelengths = {6.28318530717958};
    one.sphere.radius = drop.sizeParameter;
    const double step = 90.0 / (m.angleCount - 1);
    one.angles = {map.cells.angle, map.cells.angle, step};
    const RunResult r = completedRun(one);
    EXPECT_NEAR(r.series.sizeParameter, drop.sizeParameter, 1e-14 * drop.sizeParameter);
    EXPECT_EQ(r.angles.angleCount, m.angleCount);
    EXPECT_EQ(r.angles.firstComputed, m.angleIndex);
    const auto at = static_cast<std::size_t>(m.angleIndex);
    if (r.angles.s1.size() <= at)
        return {};
    return {r.angles.s1[at], r.angles.s2[at]};
}

TEST(DebyeCellMapComparison, EachCellIsTheReferenceLessTheOrdersOfItsDropAlone)
{
    struct Case {
        const char* what;
        RunRequest map;
    };
    const Case cases[] = {
        {"Mie - Debye, the first rainbow's order over index and size at 138 degrees",
         comparedCells(Graph::MapIndexSize, 1.32, 1.34, 2, 0, 20, 60, 4, 138, 2, 2, How::Mie)},
        {"Mie - Debye, the orders 0 .. 3 over real and imaginary index at 30 degrees",
         comparedCells(Graph::MapRealImaginary, 1.3, 1.5, 2, 15, 0.001, 0.01, 3, 30, 0, 3, How::Mie)},
        {"GO-Debye, the orders 0 .. 2 over index and size at 150 degrees",
         comparedCells(Graph::MapIndexSize, 1.33, 1.36, 3, 0, 30, 90, 3, 150, 0, 2, How::Rays)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(engine::covers(c.map)) << c.what;
        const RunResult r = engine::run(c.map);
        ASSERT_TRUE(r.complete()) << c.what << ": " << r.reason;
        const engine::CellMapCells& m = r.cellMap;
        ASSERT_GT(m.columns * m.cells, 8) << c.what;
        const kinds::Method reference =
            c.map.debye.comparison == DebyeComparison::Mie ? kinds::Method::Mie : kinds::Method::YoungMod;
        for (std::int32_t i = 0; i < m.columns; ++i)
            for (std::int32_t j = 0; j < m.cells; ++j) {
                const std::string cell = std::string(c.what) + ", column " + std::to_string(i) + " cell " +
                                         std::to_string(j);
                const control::QMapCellInput drop = engine::cellSphereOf(r.request, m.parameter[static_cast<std::size_t>(i)], j);
                const auto orders = dropAlone(c.map, m, drop, kinds::Method::Debye);
                const auto ref = dropAlone(c.map, m, drop, reference);
                const std::complex<double> s1 = ref.first - orders.first, s2 = ref.second - orders.second;
                const std::size_t at = m.at(i, j);
                ASSERT_EQ(m.s1[at], s1) << cell;
                ASSERT_EQ(m.s2[at], s2) << cell;
                EXPECT_EQ(m.values[at].first, std::norm(s1)) << cell;
                EXPECT_EQ(m.values[at].second, std::norm(s2)) << cell;
                // (The difference is no sum of either: neither run alone is the cell.)
                ASSERT_NE(m.s1[at], orders.first) << cell;
                ASSERT_NE(m.s1[at], ref.first) << cell;
            }
    }
}

TEST(DebyeCellMapComparison, EachCellOfTheOrdersLessTheirRaysIsItsDropsOrdersLessTheirRaySums)
{
    const RunRequest map = comparedCells(Graph::MapIndexSize, 1.33, 1.34, 2, 0, 100, 300, 4, 150, 2, 2, How::LessRays);
    EXPECT_TRUE(engine::covers(map));
    const RunResult r = engine::run(map);
    ASSERT_TRUE(r.complete()) << r.reason;
    const engine::CellMapCells& m = r.cellMap;
    for (std::int32_t i = 0; i < m.columns; ++i)
        for (std::int32_t j = 0; j < m.cells; ++j) {
            const std::string cell = "column " + std::to_string(i) + " cell " + std::to_string(j);
            const control::QMapCellInput drop = engine::cellSphereOf(r.request, m.parameter[static_cast<std::size_t>(i)], j);
            const auto orders = dropAlone(map, m, drop, kinds::Method::Debye);
            const auto rays = dropAlone(map, m, drop, kinds::Method::YoungMod);
            const std::complex<double> s1 = orders.first - rays.first, s2 = orders.second - rays.second;
            const double scale = std::abs(orders.first) + std::abs(rays.first);
            const std::size_t at = m.at(i, j);
            EXPECT_LT(std::abs(m.s1[at] - s1), 1e-5 * scale) << cell << ": " << m.s1[at] << " against " << s1;
            EXPECT_LT(std::abs(m.s2[at] - s2), 1e-5 * scale) << cell << ": " << m.s2[at] << " against " << s2;
        }
}

TEST(DebyeCellMapComparison, SameBitsOnAnyThreadCountAndStopKeepsTheCompleteColumns)
{
    for (const How how : {How::Mie, How::Rays, How::LessRays})
        expectTheSameCellsOnAnyThreadCountAndStop(
            comparedCells(Graph::MapIndexSize, 1.3, 1.5, 6, 0, 20, 60, 5, 140, 0, 2, how));
}

// A cell past the series' term limit refuses the map in the words of the maps' other cells, naming
// the cells' range, the cell and the columns before it kept.
TEST(DebyeCellMapComparison, ACellPastTheTermLimitIsRefusedNamingTheCellsRange)
{
    for (const How how : {How::Mie, How::Rays, How::LessRays}) {
        const RunResult r =
            engine::run(comparedCells(Graph::MapIndexSize, 1.3, 1.5, 2, 0, 10, 1e6, 4, 140, 2, 2, how));
        ASSERT_EQ(r.outcome, Outcome::Refused);
        EXPECT_EQ(r.reason, "Reduce radius or increase wavelength");
        EXPECT_EQ(r.setting, "xmax");
        EXPECT_EQ(r.cellMap.refusedColumn, 0);
        EXPECT_GT(r.cellMap.refusedCell, 0);
    }
}

// The maps of efficiencies have no amplitude to subtract: the comparison is refused there (covered,
// and refused before any cell: DebyeEfficiencyCells). In a Gaussian beam the maps at one angle are
// taken (tests/engine/debye_beam_comparison_test.cpp), but not with the beam's convergence maps,
// which would record one series' sums under the other's name.
TEST(DebyeCellMapComparison, CoversTheMapsAtOneAngle)
{
    const RunRequest efficiencies = comparedCells(Graph::MapQIndexSize, 1.3, 1.5, 2, 0, 20, 60, 4, 0, 0, 2, How::Mie);
    EXPECT_TRUE(engine::covers(efficiencies));
    EXPECT_EQ(engine::run(efficiencies).outcome, engine::Outcome::Refused);
    RunRequest beam = comparedCells(Graph::MapIndexSize, 1.3, 1.5, 2, 0, 20, 60, 4, 140, 0, 2, How::Mie);
    beam.light.illumination = kinds::Illumination::Gaussian;
    beam.light.beam.w0 = 10;
    EXPECT_TRUE(engine::covers(beam));
    beam.light.beam.map = engine::Light::Beam::Map::Ratios;
    EXPECT_FALSE(engine::covers(beam));
}

} // namespace debye_cell_map_comparison
