// The engine's maps over two parameters against independent values: each cell's efficiencies
// against the mpmath references of tests/fixtures/mie/efficiencies.txt (the map of Q, of the reduced
// efficiencies, over the imaginary index, over the real and imaginary index), the map at one angle
// against the mpmath amplitudes of tests/fixtures/mie/mie_x10_m1.33.txt, and every cell against the
// efficiencies of its sphere computed alone (mie::sphereEfficiencies, a kernel of its own). Then the
// thread count, Stop and the term limit.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scattering/mie/efficiencies.h"
#include "stop_after.h"
#include "../scattering/mie/reference_cases.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

// A map whose columns step from `min` to `max` in `steps` intervals with `fixed` held, its cells
// over `cellMin` .. `cellMax` in `cellSteps`, in a medium of index `medium`.
RunRequest cellMapRequest(Graph graph, double min, double max, std::int32_t steps, double fixed, double cellMin,
                          double cellMax, double cellSteps, double medium = 1)
{
    RunRequest r;
    r.graph = graph;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {0.5};
    r.sphere.index = {{1.33, 0}};
    r.sphere.medium = {medium};
    r.map = {min, max, steps, fixed};
    r.cells = {cellMin, cellMax, cellSteps, false, 0};
    return r;
}

double relative(double a, double b) { return b == 0 ? std::abs(a) : std::abs(a - b) / std::abs(b); }

// ---- Against the references.

// Each reference sphere is the first cell (the largest size) of the first column of two.
TEST(CellMapRoad, EfficiencyMapsAgreeWithTheReferences)
{
    const std::vector<ReferenceEfficiencies> cases = ReadEfficiencyReferences();
    ASSERT_EQ(cases.size(), 98u);
    for (const ReferenceEfficiencies& c : cases) {
        const std::string what = "x = " + std::to_string(c.x) + ", m = " + std::to_string(c.m.real()) + " + " +
                                 std::to_string(c.m.imag()) + "i";
        const double tolerance = 4 * RelativeTolerance(c.m);
        // The map's cells take the whole series over one angle, as the window's map always has. Its
        // sums for a sphere far smaller than the wavelength (x = 1e-3) keep fewer digits than the
        // efficiencies' own kernel: up to 1.7e-6 of Qsca (m = 1.0001, whose Qsca is 1e-21),
        // 7e-10 of Qext and g (m = 0.75); elsewhere the bound of the references holds.
        const double cellTolerance = c.x < 0.01 ? 1e-5 : tolerance;
        // Q and the reduced Q over the real index and the size.
        for (const Graph g : {Graph::MapQIndexSize, Graph::MapQ1IndexSize}) {
            const RunResult r =
                engine::run(cellMapRequest(g, c.m.real(), c.m.real() + 0.1, 1, c.m.imag(), c.x / 2, c.x, 1));
            ASSERT_TRUE(r.complete()) << what << ": " << r.reason;
            ASSERT_EQ(r.cellMap.columns, 2);
            ASSERT_EQ(r.cellMap.cells, 2);
            const control::QMapCell& v = r.cellMap.values[r.cellMap.at(0, 0)];
            if (g == Graph::MapQIndexSize) {
                EXPECT_LE(relative(v.first, c.qext), cellTolerance) << what;
                EXPECT_LE(relative(v.second, c.qsca), cellTolerance) << what;
                const engine::Efficiencies& e = r.cellMap.efficiencies[r.cellMap.at(0, 0)];
                EXPECT_LE(relative(e.qback, c.qback), 4 * BackTolerance(c.x, c.m)) << what;
                EXPECT_LE(std::abs(e.g - c.g), cellTolerance) << what;
            } else {
                EXPECT_LE(relative(v.first, c.qext / c.x), cellTolerance) << what;
                // (1 - g) loses the digits of g near 1: the bound is g's, in units of Qsca.
                EXPECT_NEAR(v.second, (1 - c.g) * c.qsca, 2 * cellTolerance * c.qsca) << what;
            }
        }
        if (c.m.imag() <= 0)
            continue;
        // Over the imaginary index and the size: the column is the imaginary index, the real held.
        const RunResult imag =
            engine::run(
            cellMapRequest(Graph::MapQImaginarySize, c.m.imag(), c.m.imag() + 0.1, 1, c.m.real(), c.x / 2, c.x, 1));
        ASSERT_TRUE(imag.complete()) << what << ": " << imag.reason;
        EXPECT_LE(relative(imag.cellMap.values[0].first, c.qext), cellTolerance) << what;
        EXPECT_LE(relative(imag.cellMap.values[0].second, c.qsca), cellTolerance) << what;
        // Over the real and the imaginary index: the size held, the cells the imaginary index
        // falling from the x range's maximum.
        const RunResult both = engine::run(
            cellMapRequest(Graph::MapQRealImaginary, c.m.real(), c.m.real() + 0.1, 1, c.x, c.m.imag() / 2, c.m.imag(), 1));
        ASSERT_TRUE(both.complete()) << what << ": " << both.reason;
        EXPECT_LE(relative(both.cellMap.values[0].first, c.qext), cellTolerance) << what;
        EXPECT_LE(relative(both.cellMap.values[0].second, c.qsca), cellTolerance) << what;
    }
}

// The map of the intensities at one angle: its first cell is the x range's minimum, its values
// |S1|^2 and |S2|^2 at the angle box's angle.
TEST(CellMapRoad, MapAtOneAngleAgreesWithTheReferenceAmplitudes)
{
    const ReferenceCase ref = ReadReferenceCase("mie_x10_m1.33.txt");
    ASSERT_FALSE(ref.angles.empty());
    for (const ReferenceAngle& a : ref.angles) {
        if (a.theta == 0 || a.theta == 180)
            continue;
        RunRequest q = cellMapRequest(Graph::MapIndexSize, ref.m.real(), ref.m.real() + 0.1, 1, 0, ref.x, 2 * ref.x, 1);
        q.cells.angle = a.theta;
        const RunResult r = engine::run(q);
        ASSERT_TRUE(r.complete()) << a.theta << ": " << r.reason;
        const control::QMapCell& v = r.cellMap.values[0];
        EXPECT_LE(relative(v.first, std::norm(a.s1)), 1e-11) << "angle " << a.theta;
        EXPECT_LE(relative(v.second, std::norm(a.s2)), 1e-11) << "angle " << a.theta;
    }
}

// ---- Against the efficiencies of each sphere alone.

// Every cell of maps of many columns and cells, in a medium, against sphereEfficiencies of the
// cell's sphere; the spheres are formed here from the grid's definition (the columns' values in
// equal steps, the sizes falling from the maximum by equal factors; the imaginary index likewise,
// its factor held in single precision as the map has always held it).
TEST(CellMapRoad, EveryCellIsItsSpheresEfficiencies)
{
    struct GridCase {
        Graph graph;
        double min, max;
        std::int32_t steps;
        double fixed, cellMin, cellMax, cellSteps, medium;
    };
    const GridCase cases[] = {
        {Graph::MapQIndexSize, 1.2, 2.0, 8, 0.001, 0.5, 60, 24, 1.0},
        {Graph::MapQImaginarySize, 0.0, 0.2, 5, 1.5, 1, 40, 12, 1.33},
        {Graph::MapQRealImaginary, 1.1, 1.9, 4, 25, 0.0001, 1, 8, 1.0},
    };
    for (const GridCase& c : cases) {
        const std::string what(kinds::rowOf(c.graph).text);
        const RunResult r = engine::run(
            cellMapRequest(c.graph, c.min, c.max, c.steps, c.fixed, c.cellMin, c.cellMax, c.cellSteps, c.medium));
        ASSERT_TRUE(r.complete()) << what << ": " << r.reason;
        const engine::CellMapCells& m = r.cellMap;
        ASSERT_EQ(m.columns, c.steps + 1) << what;
        ASSERT_EQ(m.cells, static_cast<std::int32_t>(c.cellSteps) + 1) << what;
        double factor = std::pow(c.cellMax / c.cellMin, 1 / c.cellSteps);
        if (c.graph == Graph::MapQRealImaginary)
            factor = static_cast<float>(factor);
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const double column = c.min + (c.max - c.min) * i / c.steps;
            for (std::int32_t j = 0; j < m.cells; ++j) {
                const double inner = c.cellMax / std::pow(factor, j);
                std::complex<double> index;
                double x = inner;
                if (c.graph == Graph::MapQIndexSize)
                    index = {column, c.fixed};
                else if (c.graph == Graph::MapQImaginarySize)
                    index = {c.fixed, column};
                else {
                    index = {column, inner};
                    x = c.fixed;
                }
                const mie::SphereEfficiencies e = mie::sphereEfficiencies(x, index / c.medium);
                ASSERT_TRUE(e.withinLimit);
                const engine::Efficiencies& got = m.efficiencies[m.at(i, j)];
                const std::string at = what + " column " + std::to_string(i) + " cell " + std::to_string(j);
                EXPECT_LE(relative(got.qext, e.qext), 1e-9) << at;
                EXPECT_LE(relative(got.qsca, e.qsca), 1e-9) << at;
                EXPECT_LE(std::abs(got.g - e.g), 1e-9) << at;
                EXPECT_EQ(m.values[m.at(i, j)].first, got.qext) << at;
                EXPECT_EQ(m.values[m.at(i, j)].second, got.qsca) << at;
            }
        }
    }
}

// ---- Threads, Stop, the term limit.

// A map of no steps would have columns of no value (0 / 0): it is refused.
TEST(CellMapRoad, NoStepsIsRefused)
{
    const RunResult r = engine::run(cellMapRequest(Graph::MapQIndexSize, 1.3, 1.3, 0, 0, 1, 10, 5));
    ASSERT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.setting, "f9step");
}

TEST(CellMapRoad, SameBitsForAnyThreadCount)
{
    RunRequest q = cellMapRequest(Graph::MapIndexSize, 1.2, 1.8, 12, 0.01, 1, 80, 40);
    q.cells.angle = 137.5;
    q.threads = 1;
    const RunResult one = engine::run(q);
    ASSERT_TRUE(one.complete()) << one.reason;
    for (const int threads : {2, 3, 7}) {
        q.threads = threads;
        const RunResult many = engine::run(q);
        ASSERT_TRUE(many.complete()) << many.reason;
        ASSERT_EQ(many.cellMap.values.size(), one.cellMap.values.size());
        for (std::size_t k = 0; k < one.cellMap.values.size(); ++k) {
            ASSERT_EQ(many.cellMap.values[k].first, one.cellMap.values[k].first) << threads << " threads, cell " << k;
            ASSERT_EQ(many.cellMap.values[k].second, one.cellMap.values[k].second) << threads << " threads, cell " << k;
            ASSERT_EQ(many.cellMap.efficiencies[k], one.cellMap.efficiencies[k]) << threads << " threads, cell " << k;
        }
    }
}

// A stopped map keeps the columns complete before the first one left unfinished, each as the
// whole map has it.
TEST(CellMapRoad, StopKeepsTheCompleteColumns)
{
    RunRequest q = cellMapRequest(Graph::MapQIndexSize, 1.2, 1.8, 40, 0, 1, 300, 30);
    // On one thread the columns run in order: Stop seen after the third is reported begins no
    // fourth.
    q.threads = 1;
    const RunResult whole = engine::run(q);
    ASSERT_TRUE(whole.complete());
    StopAfter stop(3);
    const RunResult r = engine::run(q, stop);
    ASSERT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_EQ(r.cellMap.complete, 3);
    for (std::int32_t i = 0; i < r.cellMap.complete; ++i)
        for (std::int32_t j = 0; j < r.cellMap.cells; ++j)
            ASSERT_EQ(r.cellMap.efficiencies[r.cellMap.at(i, j)], whole.cellMap.efficiencies[whole.cellMap.at(i, j)])
                << "column " << i << " cell " << j;
}

// A Stop asked before the columns begin is answered before the cells are sized: nothing is
// complete and nothing is held.
TEST(CellMapRoad, AStopBeforeTheColumnsSizesNoCells)
{
    StopAfter stop(0);
    const RunResult r = engine::run(cellMapRequest(Graph::MapQIndexSize, 1.2, 1.8, 40, 0, 1, 300, 30), stop);
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_EQ(r.cellMap.complete, 0);
    for (std::size_t size : {r.cellMap.values.size(), r.cellMap.efficiencies.size(), r.cellMap.s1.size()})
        EXPECT_EQ(size, 0u);
}

// A cell whose series would pass the term limit refuses the map, naming the first such cell in
// column order; the columns before it are kept.
TEST(CellMapRoad, ACellPastTheTermLimitIsNamed)
{
    // The sizes fall from 1e6 (past the limit) in factors of 10: cell 0 of every column is refused.
    const RunResult r = engine::run(cellMapRequest(Graph::MapQIndexSize, 1.3, 1.5, 2, 0, 1, 1e6, 6));
    ASSERT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.reason, "Reduce radius or increase wavelength");
    EXPECT_EQ(r.cellMap.refusedColumn, 0);
    EXPECT_EQ(r.cellMap.refusedCell, 0);
    EXPECT_EQ(r.cellMap.complete, 0);
}

} // namespace
