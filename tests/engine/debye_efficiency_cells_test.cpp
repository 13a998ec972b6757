// The maps over two parameters of efficiencies by the Debye series' ray orders less their rays, and
// compared with another method. Less their rays a cell holds the efficiencies of the light the
// orders scatter, as the graphs of efficiencies do (the rays form none to take away): each cell's
// Qext is the optical theorem's of its drop's angle graph by the orders, its Qsca and g the
// efficiencies' scans of its drop by the orders less their rays. Compared with the Mie series or
// with geometrical optics a cell has no amplitude to subtract: the maps of efficiencies are refused
// in the words of the graphs of efficiencies, before any cell, and the maps at one angle are not.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "cell_map_threads.h"
#include "debye_cells.h"
#include "debye_request.h"
#include "engine/cell_grid.h"
#include "engine/engine.h"
#include "scan_request.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

// A map by the Debye series' orders 0 .. 2 less their rays: columns `min` .. `max` in `steps`
// intervals, `fixed` held, cells `cellMin` .. `cellMax` in `cellSteps`, at the wavelength 1 um in a
// medium of index 1.
RunRequest lessRaysCells(Graph graph, double min, double max, std::int32_t steps, double fixed, double cellMin,
                         double cellMax, double cellSteps, double angle = 0)
{
    RunRequest r = debyeOf(mieCells(graph, min, max, steps, fixed, cellMin, cellMax, cellSteps, angle), 0, 2);
    r.debye.subtractGeometricOptics = true;
    return r;
}

// The first point of an efficiencies' scan of one drop of size parameter x and index m by the
// orders 0 .. 2 less their rays (`perp` Qext or g, `para` Qsca).
RunResult dropScan(Graph graph, double x, std::complex<double> m)
{
    RunRequest q = debyeOf(scanRequest(graph, m, x, x, 1), 0, 2);
    q.debye.subtractGeometricOptics = true;
    RunResult out = completedRun(q);
    EXPECT_EQ(out.scan.first, out.scan.last);
    return out;
}

TEST(DebyeEfficiencyCells, LessTheirRaysEachCellHoldsTheEfficienciesOfItsDropsOrders)
{
    struct Case {
        const char* what;
        RunRequest map;
    };
    const Case cases[] = {
        {"Q over index and size", lessRaysCells(Graph::MapQIndexSize, 1.33, 1.5, 1, 0.01, 4, 16, 2)},
        {"reduced Q over index and size", lessRaysCells(Graph::MapQ1IndexSize, 1.33, 1.5, 1, 0, 4, 16, 2)},
        {"Q over imaginary index and size", lessRaysCells(Graph::MapQImaginarySize, 0, 0.05, 1, 1.4, 5, 12, 2)},
        {"Q over real and imaginary index", lessRaysCells(Graph::MapQRealImaginary, 1.3, 1.6, 1, 9, 0.001, 0.04, 2)},
    };
    for (const Case& c : cases) {
        const RunResult r = engine::run(c.map);
        ASSERT_TRUE(r.complete()) << c.what << ": " << r.reason;
        const engine::CellMapCells& m = r.cellMap;
        ASSERT_GE(m.columns * m.cells, 6) << c.what;
        const bool reduced = c.map.graph == Graph::MapQ1IndexSize;
        for (std::int32_t i = 0; i < m.columns; ++i)
            for (std::int32_t j = 0; j < m.cells; ++j) {
                const control::QMapCellInput drop = engine::cellSphereOf(r.request, m.parameter[static_cast<std::size_t>(i)], j);
                const std::complex<double> index(drop.relIndexRe, drop.relIndexIm);
                // The optical theorem of the orders' angle graph of the drop (with nothing taken away).
                double xs = 0;
                const double qext = ordersForwardQext(index, drop.sizeParameter, 0, 2, xs);
                ASSERT_NEAR(xs, drop.sizeParameter, 1e-12 * drop.sizeParameter);
                const RunResult q = dropScan(Graph::QSize, drop.sizeParameter, index);
                const RunResult g = dropScan(Graph::AsymmetrySize, drop.sizeParameter, index);
                const auto at = static_cast<std::size_t>(q.scan.first);
                const double qsca = q.scan.para[at];
                const control::QMapCell& v = m.values[m.at(i, j)];
                const std::string where = std::string(c.what) + ", column " + std::to_string(i) + ", cell " + std::to_string(j);
                if (reduced) {
                    EXPECT_NEAR(v.first, qext / drop.sizeParameter, 1e-9 * std::abs(qext / drop.sizeParameter)) << where;
                    const double reducedQsca = (1 - g.scan.perp[static_cast<std::size_t>(g.scan.first)]) * qsca;
                    EXPECT_NEAR(v.second, reducedQsca, 1e-12 * std::abs(reducedQsca)) << where;
                } else {
                    EXPECT_NEAR(v.first, qext, 1e-9 * std::abs(qext)) << where;
                    EXPECT_NEAR(v.second, qsca, 1e-12 * qsca) << where;
                }
                EXPECT_EQ(m.efficiencies[m.at(i, j)].qsca, qsca) << where;
            }
    }
}

TEST(DebyeEfficiencyCells, LessTheirRaysTheSameBitsOnAnyThreadCountAndStopKeepsTheCompleteColumns)
{
    expectTheSameCellsOnAnyThreadCountAndStop(lessRaysCells(Graph::MapQIndexSize, 1.3, 1.5, 6, 0.01, 2, 30, 6));
}

// Compared with the Mie series or with geometrical optics, every map of efficiencies is covered and
// refused before any cell, in the words the graphs of efficiencies use, naming the ticked item; the
// maps at one angle are the reference less the orders.
TEST(DebyeEfficiencyCells, ComparedTheMapsOfEfficienciesAreRefusedInTheWordsOfTheGraphsOfEfficiencies)
{
    struct Case {
        Graph graph;
        bool refusedAlways;
    };
    const Case cases[] = {{Graph::MapQIndexSize, true},      {Graph::MapQ1IndexSize, true},
                          {Graph::MapQImaginarySize, true},  {Graph::MapQRealImaginary, true},
                          {Graph::MapIndexSize, false},      {Graph::MapRealImaginary, false}};
    for (const Case& c : cases)
        for (const engine::DebyeComparison with : {engine::DebyeComparison::Mie, engine::DebyeComparison::GeometricOptics}) {
            const bool indices = c.graph == Graph::MapQRealImaginary || c.graph == Graph::MapRealImaginary;
            RunRequest q = indices ? lessRaysCells(c.graph, 1.3, 1.5, 2, 10, 0.001, 0.01, 2, 30)
                                   : lessRaysCells(c.graph, 1.3, 1.5, 2, 0.001, 5, 10, 2, 30);
            if (c.graph == Graph::MapQImaginarySize)
                q.map = {0, 0.02, 2, 1.4};
            q.debye.subtractGeometricOptics = false;
            q.debye.comparison = with;
            if (with == engine::DebyeComparison::GeometricOptics)
                q = comparedWithRaysOf(q);
            const std::string what = std::string(kinds::rowOf(c.graph).text) +
                                     (with == engine::DebyeComparison::Mie ? ", Mie - Debye" : ", GO-Debye");
            EXPECT_TRUE(engine::covers(q)) << what;
            const RunResult r = engine::run(q);
            if (!c.refusedAlways) {
                EXPECT_TRUE(r.complete()) << what << ": " << r.reason;
                continue;
            }
            ASSERT_EQ(r.outcome, Outcome::Refused) << what;
            EXPECT_EQ(r.reason, "The Debye series is compared with the Mie series or with geometrical optics on the "
                                "intensity and the scattered power: untick \"Mie - Debye\" and \"GO-Debye\" for this graph")
                << what;
            EXPECT_EQ(r.title, "Input error") << what;
            EXPECT_EQ(r.setting, with == engine::DebyeComparison::Mie ? "mieDebye" : "goDebye") << what;
            EXPECT_EQ(r.cellMap.columns, 0) << what;
            EXPECT_TRUE(r.cellMap.values.empty()) << what;
        }
}

} // namespace
