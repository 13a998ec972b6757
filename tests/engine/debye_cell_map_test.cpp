// The maps over two parameters by the Debye series' ray orders. Every order of an absorbing sphere
// summed is the Mie series (an identity of the two series): each cell against the Mie series' map
// of the same cells. One order's cell at one angle is the angle graph of its drop alone at that
// angle; one order's efficiencies are the forward amplitude of that angle graph (the optical
// theorem) and the light over the sphere the efficiencies' scan of its drop gives. Then the thread
// count, Stop, the refusals and the warning of partial waves that pass the sphere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "cell_map_threads.h"
#include "debye_cells.h"
#include "debye_request.h"
#include "engine/cell_grid.h"
#include "engine/engine.h"
#include "scan_request.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

// Every order of absorbing spheres (past 120 the orders carry nothing the doubles hold) on each
// kind of map: every cell the Mie series' cell, to the digits the two series share (about 1e-9 of
// the forward amplitude, 1e-5 of the intensity far from it).
TEST(DebyeCellMap, EveryOrderSummedIsTheMieSeriesMap)
{
    struct Case {
        const char* what;
        RunRequest map;
        double tolerance;
    };
    const Case cases[] = {
        {"Q over index and size", mieCells(Graph::MapQIndexSize, 1.3, 1.6, 3, 0.05, 10, 30, 6), 2e-6},
        {"reduced Q over index and size", mieCells(Graph::MapQ1IndexSize, 1.3, 1.6, 2, 0.05, 10, 30, 5), 2e-6},
        {"Q over imaginary index and size", mieCells(Graph::MapQImaginarySize, 0.04, 0.08, 3, 1.4, 10, 25, 5), 2e-6},
        {"Q over real and imaginary index", mieCells(Graph::MapQRealImaginary, 1.2, 1.8, 3, 15, 0.04, 0.08, 4), 2e-6},
        {"intensities over index and size at 140 degrees", mieCells(Graph::MapIndexSize, 1.3, 1.5, 2, 0.05, 10, 30, 5, 140),
         2e-5},
        {"intensities over real and imaginary index at 20 degrees",
         mieCells(Graph::MapRealImaginary, 1.3, 1.5, 2, 15, 0.04, 0.08, 4, 20), 2e-5},
    };
    for (const Case& c : cases) {
        const RunResult mie = engine::run(c.map);
        const RunResult debye = engine::run(debyeOf(c.map, 0, 120));
        ASSERT_TRUE(mie.complete() && debye.complete()) << c.what << ": " << mie.reason << debye.reason;
        EXPECT_FALSE(debye.series.pastTheSphere) << c.what;
        const engine::CellMapCells& a = mie.cellMap;
        const engine::CellMapCells& b = debye.cellMap;
        ASSERT_EQ(b.columns, a.columns) << c.what;
        ASSERT_EQ(b.cells, a.cells) << c.what;
        ASSERT_GT(a.columns * a.cells, 8) << c.what;
        for (std::int32_t i = 0; i < a.columns; ++i)
            for (std::int32_t j = 0; j < a.cells; ++j) {
                const control::QMapCell& u = a.values[a.at(i, j)];
                const control::QMapCell& v = b.values[b.at(i, j)];
                ASSERT_GT(u.first, 0) << c.what;
                EXPECT_NEAR(v.first / u.first, 1, c.tolerance) << c.what << " column " << i << " cell " << j;
                EXPECT_NEAR(v.second / u.second, 1, c.tolerance) << c.what << " column " << i << " cell " << j;
            }
    }
}

// The first rainbow's order alone at 138 degrees: each cell is the angle graph of its drop (the
// cell's size and index, the map's medium) at that angle.
TEST(DebyeCellMap, OneOrderAtOneAngleIsEachDropsAngleGraphThere)
{
    const RunResult r = engine::run(debyeOf(mieCells(Graph::MapIndexSize, 1.32, 1.34, 2, 0, 20, 60, 4, 138), 2, 2));
    ASSERT_TRUE(r.complete()) << r.reason;
    const engine::CellMapCells& m = r.cellMap;
    for (std::int32_t i = 0; i < m.columns; ++i)
        for (std::int32_t j = 0; j < m.cells; ++j) {
            const control::QMapCellInput drop = engine::cellSphereOf(r.request, m.parameter[static_cast<std::size_t>(i)], j);
            RunRequest one = debyeOf(scanRequest(Graph::IntensityAngle, {drop.relIndexRe, drop.relIndexIm}, 0, 0, 0), 2, 2);
            one.sphere.radius = drop.sizeParameter / (2 * std::numbers::pi);
            one.angles = {130, 140, 0.5};
            const RunResult angle = completedRun(one);
            ASSERT_NEAR(angle.series.sizeParameter, drop.sizeParameter, 1e-12 * drop.sizeParameter);
            const auto at = static_cast<std::size_t>(std::lround(138 / 0.5)) + 1;
            ASSERT_GT(angle.angles.s1.size(), at);
            const control::QMapCell& v = m.values[m.at(i, j)];
            EXPECT_NEAR(v.first / std::norm(angle.angles.s1[at]), 1, 1e-9) << "column " << i << " cell " << j;
            EXPECT_NEAR(v.second / std::norm(angle.angles.s2[at]), 1, 1e-9) << "column " << i << " cell " << j;
        }
}

// The reflection and the first rainbow's order of clear and absorbing drops: each cell's Qext is
// the optical theorem's of its drop's angle graph, its Qsca the efficiencies' scan of its drop.
TEST(DebyeCellMap, OrdersEfficienciesAreThoseOfEachDropAlone)
{
    const RunResult r = engine::run(debyeOf(mieCells(Graph::MapQIndexSize, 1.33, 1.5, 1, 0.01, 4, 16, 2), 0, 2));
    ASSERT_TRUE(r.complete()) << r.reason;
    const engine::CellMapCells& m = r.cellMap;
    for (std::int32_t i = 0; i < m.columns; ++i)
        for (std::int32_t j = 0; j < m.cells; ++j) {
            const control::QMapCellInput drop = engine::cellSphereOf(r.request, m.parameter[static_cast<std::size_t>(i)], j);
            const std::complex<double> index(drop.relIndexRe, drop.relIndexIm);
            double x = 0;
            const double qext = ordersForwardQext(index, drop.sizeParameter, 0, 2, x);
            const RunResult scan = completedRun(debyeOf(scanRequest(Graph::QSize, index, x, x, 1), 0, 2));
            ASSERT_EQ(scan.scan.first, scan.scan.last);
            const double qsca = scan.scan.para[static_cast<std::size_t>(scan.scan.first)];
            const control::QMapCell& v = m.values[m.at(i, j)];
            EXPECT_NEAR(v.first, qext, 1e-9 * std::abs(qext)) << "column " << i << " cell " << j;
            EXPECT_NEAR(v.second, qsca, 1e-12 * qsca) << "column " << i << " cell " << j;
            EXPECT_EQ(m.efficiencies[m.at(i, j)].qsca, v.second) << "column " << i << " cell " << j;
        }
}

TEST(DebyeCellMap, SameBitsOnAnyThreadCountAndStopKeepsTheCompleteColumns)
{
    for (const Graph g : {Graph::MapQIndexSize, Graph::MapIndexSize})
        expectTheSameCellsOnAnyThreadCountAndStop(debyeOf(mieCells(g, 1.3, 1.5, 6, 0.01, 2, 30, 6, 140), 0, 3));
}

// What the window's Debye routine says at a cell, the map says in its words, naming the cell.
TEST(DebyeCellMap, RefusalsInTheWindowsWords)
{
    struct Case {
        const char* what;
        RunRequest map;
        const char *reason, *title, *setting;
        std::int32_t column, cell;
    };
    RunRequest none = debyeOf(mieCells(Graph::MapQIndexSize, 1.3, 1.5, 2, 0, 2, 10, 2), 0, 2);
    std::fill(none.debye.orders.begin(), none.debye.orders.end(), std::int16_t{0});
    const Case cases[] = {
        {"a cell past the term limit", debyeOf(mieCells(Graph::MapQIndexSize, 1.3, 1.5, 2, 0, 1, 1e6, 6), 0, 2),
         "Reduce radius or increase wavelength", "Error", "xmax", 0, 0},
        {"no order chosen", none, "No rays selected", "Error", "rays", 0, 0},
        // The second column's drops absorb so strongly that the internal orders have no sum.
        {"absorption too strong", debyeOf(mieCells(Graph::MapQImaginarySize, 0, 30, 1, 1.5, 40, 60, 2), 0, 3),
         "Absorption too strong for the Debye series: select the order 0 alone", "Error", "rays", 1, 0},
    };
    for (const Case& c : cases) {
        const RunResult r = engine::run(c.map);
        ASSERT_EQ(r.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(r.reason, c.reason) << c.what;
        EXPECT_EQ(r.title, c.title) << c.what;
        EXPECT_EQ(r.setting, c.setting) << c.what;
        EXPECT_EQ(r.cellMap.refusedColumn, c.column) << c.what;
        EXPECT_EQ(r.cellMap.refusedCell, c.cell) << c.what;
    }
}

// Where a partial wave of the orders passes 1 (an absorbing drop's internal reflection above 1 near
// its edge), the map is drawn as summed and carries the warning of the first such cell in column
// order: that of the angle graph of its drop alone.
TEST(DebyeCellMap, APartialWavePastTheSphereIsToldForTheFirstSuchCell)
{
    for (const Graph g : {Graph::MapQImaginarySize, Graph::MapIndexSize}) {
        const RunRequest q = g == Graph::MapIndexSize
                                 ? debyeOf(mieCells(g, 1.3, 1.5, 2, 0.2, 10, 25, 3, 140), 0, 60)
                                 : debyeOf(mieCells(g, 0.05, 0.2, 3, 1.4, 10, 25, 3), 0, 60);
        const RunResult r = engine::run(q);
        ASSERT_TRUE(r.complete()) << r.reason;
        std::optional<OrderPastTheSphere> first;
        const engine::CellMapCells& m = r.cellMap;
        for (std::int32_t i = 0; i < m.columns && !first; ++i)
            for (std::int32_t j = 0; j < m.cells && !first; ++j) {
                const control::QMapCellInput drop = engine::cellSphereOf(q, m.parameter[static_cast<std::size_t>(i)], j);
                RunRequest one = debyeOf(scanRequest(Graph::IntensityAngle, {drop.relIndexRe, drop.relIndexIm}, 0, 0, 0), 0, 60);
                one.sphere.radius = drop.sizeParameter / (2 * std::numbers::pi);
                one.angles = {0, 10, 5};
                first = completedRun(one).series.pastTheSphere;
            }
        ASSERT_TRUE(first) << "no cell's orders pass the sphere";
        ASSERT_TRUE(r.series.pastTheSphere);
        // (The drop alone is sized through its radius: its x differs from the cell's in the last bits.)
        const OrderPastTheSphere& told = *r.series.pastTheSphere;
        EXPECT_EQ(told.p, first->p);
        EXPECT_EQ(told.n, first->n);
        EXPECT_NEAR(told.reflection, first->reflection, 1e-12 * first->reflection);
        EXPECT_NEAR(told.coefficient, first->coefficient, 1e-10 * first->coefficient);
    }
}

} // namespace
