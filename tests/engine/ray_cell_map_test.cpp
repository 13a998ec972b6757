// The maps over two parameters by the ray and approximation methods, in a plane wave: every cell is
// its drop as the method sums it alone (on the maps of efficiencies the efficiencies of the drop's
// scan point, on the map at one angle the amplitudes of the drop's angle graph there), the closed
// forms where they exist (Rayleigh's Q = 8/3 x^4 K^2 and its amplitudes x^3 K, x^3 K cos(angle);
// the disc's extinction of 2, all of it scattered), the same bits on any thread count, Stop; and the
// efficiencies a method or a drop does not form refused before any cell, in the words of the graphs
// of efficiencies.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "cell_map_threads.h"
#include "debye_cells.h"
#include "engine/cell_grid.h"
#include "engine/engine.h"
#include "scan_request.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

// A map by a ray method of the orders `orders` (and the diffraction term, where `diffraction`): the
// columns `min` .. `max` in `steps` intervals, `fixed` held, the cells `cellMin` .. `cellMax` in
// `cellSteps`, at the wavelength 1 um in a medium of index 1.
RunRequest rayCells(Method method, Graph graph, double min, double max, std::int32_t steps, double fixed,
                    double cellMin, double cellMax, double cellSteps, double angle = 0, std::vector<int> orders = {0, 1, 2})
{
    RunRequest r = mieCells(graph, min, max, steps, fixed, cellMin, cellMax, cellSteps, angle);
    r.method = method;
    setRayOrders(r, orders);
    r.rays.count = 200;  // Huygens' rays
    return r;
}

// The drop of cell j of column i.
control::QMapCellInput dropOf(const RunResult& r, std::int32_t i, std::int32_t j)
{
    return engine::cellSphereOf(r.request, r.cellMap.parameter[static_cast<std::size_t>(i)], j);
}

std::string where(const std::string& what, std::int32_t i, std::int32_t j)
{
    return what + ", column " + std::to_string(i) + ", cell " + std::to_string(j);
}

bool atOneAngle(Graph g)
{
    const kinds::GraphRow& row = kinds::rowOf(g);
    return kinds::particleCellsOf(row.family, row.variant.value_or(kinds::kFirstVariant)) ==
           kinds::ParticleCells::FixedAngle;
}

// The cell's drop run alone by the map's method: on a map of efficiencies the first point of the
// scan "Qext/Qsca/Qabs v. size x" of that drop (Qext, Qsca); at one angle the drop's angle graph on
// the map's grid (|S1|^2, |S2|^2 at the map's angle), its drop sized by its radius.
control::QMapCell dropAlone(const RunResult& map, const control::QMapCellInput& drop)
{
    const RunRequest& r = map.request;
    const std::complex<double> index(drop.refractReal, drop.refractImag);
    if (!atOneAngle(r.graph)) {
        RunRequest q = scanRequest(Graph::QSize, index, drop.sizeParameter, drop.sizeParameter, 1);
        q.method = r.method;
        q.rays = r.rays;
        q.sphere.medium = {r.sphere.medium.front()};
        const RunResult s = completedRun(q);
        EXPECT_EQ(s.scan.first, s.scan.last);
        const auto at = static_cast<std::size_t>(s.scan.first);
        return {s.scan.perp[at], s.scan.para[at]};
    }
    RunRequest q = scanRequest(Graph::IntensityAngle, index, 0, 0, 0);
    q.method = r.method;
    q.rays = r.rays;
    q.sphere.medium = {r.sphere.medium.front()};
    q.sphere.radius = drop.sizeParameter * r.light.wavelengths.front() / (2 * std::numbers::pi * r.sphere.medium.front());
    const double step = 90.0 / (map.cellMap.angleCount - 1);
    q.angles = {0, 180, step};
    const RunResult a = completedRun(q);
    const auto at = static_cast<std::size_t>(map.cellMap.angleIndex);
    EXPECT_LT(at, a.angles.s1.size());
    if (at >= a.angles.s1.size())
        return {};
    return {std::norm(a.angles.s1[at]), std::norm(a.angles.s2[at])};
}

TEST(RayCellMaps, EachCellIsItsDropRunAloneByTheMethod)
{
    struct Case {
        const char* what;
        RunRequest map;
    };
    const Case cases[] = {
        {"Descartes, Q over index and size", rayCells(Method::Descartes, Graph::MapQIndexSize, 1.3, 1.5, 2, 0, 20, 80, 3)},
        {"Young mod, Q over index and size, no diffraction",
         rayCells(Method::YoungMod, Graph::MapQIndexSize, 1.3, 1.5, 2, 0, 20, 80, 3)},
        {"Young, Q over imaginary index and size, clear drops",
         rayCells(Method::Young, Graph::MapQImaginarySize, 0, 0.0001, 2, 1.33, 5, 20, 3)},
        {"Young + Airy, Q over real and imaginary index",
         rayCells(Method::YoungAiry, Graph::MapQRealImaginary, 1.3, 1.5, 2, 20, 0.00001, 0.0001, 2)},
        {"the diffraction, Q over index and size", rayCells(Method::Diffraction, Graph::MapQIndexSize, 1.3, 1.5, 2, 0.00001, 5, 50, 3)},
        {"Rayleigh, Q over index and size", rayCells(Method::Rayleigh, Graph::MapQIndexSize, 1.3, 1.6, 2, 0, 0.01, 0.3, 3)},
        {"Descartes at 138 degrees", rayCells(Method::Descartes, Graph::MapIndexSize, 1.32, 1.34, 2, 0, 50, 100, 3, 138)},
        {"Young mod at 140 degrees, orders 0 .. 3",
         rayCells(Method::YoungMod, Graph::MapIndexSize, 1.32, 1.34, 2, 0, 50, 100, 3, 140, {0, 1, 2, 3})},
        {"Airy at 139 degrees", rayCells(Method::Airy, Graph::MapIndexSize, 1.32, 1.34, 2, 0, 200, 400, 2, 139, {2})},
        {"Huygens at 137.5 degrees", rayCells(Method::Huygens, Graph::MapIndexSize, 1.32, 1.34, 1, 0, 100, 200, 2, 137.5, {2})},
        {"the surface waves at 150 degrees", rayCells(Method::SurfaceWave, Graph::MapIndexSize, 1.32, 1.34, 2, 0, 50, 100, 2, 150)},
        {"Rayleigh at 60 degrees", rayCells(Method::Rayleigh, Graph::MapIndexSize, 1.3, 1.6, 2, 0, 0.01, 0.3, 3, 60)},
        {"the diffraction at 3 degrees over both indices",
         rayCells(Method::Diffraction, Graph::MapRealImaginary, 1.3, 1.5, 2, 20, 0.001, 0.1, 2, 3)},
    };
    for (const Case& c : cases) {
        const RunResult r = engine::run(c.map);
        ASSERT_TRUE(r.complete()) << c.what << ": " << r.reason;
        const engine::CellMapCells& m = r.cellMap;
        ASSERT_GE(m.columns * m.cells, 4) << c.what;
        for (std::int32_t i = 0; i < m.columns; ++i)
            for (std::int32_t j = 0; j < m.cells; ++j) {
                const control::QMapCellInput drop = dropOf(r, i, j);
                const control::QMapCell alone = dropAlone(r, drop);
                const control::QMapCell& v = m.values[m.at(i, j)];
                // (The angle graph sizes its drop through a radius: the last bits of x may differ.)
                EXPECT_NEAR(v.first, alone.first, 1e-9 * std::abs(alone.first)) << where(c.what, i, j);
                EXPECT_NEAR(v.second, alone.second, 1e-9 * std::abs(alone.second)) << where(c.what, i, j);
                if (!atOneAngle(c.map.graph)) {
                    EXPECT_EQ(m.efficiencies[m.at(i, j)].qext, v.first) << where(c.what, i, j);
                    EXPECT_EQ(m.efficiencies[m.at(i, j)].qsca, v.second) << where(c.what, i, j);
                } else {
                    EXPECT_EQ(std::norm(m.s1[m.at(i, j)]), v.first) << where(c.what, i, j);
                }
            }
    }
}

TEST(RayCellMaps, ClosedForms)
{
    // Rayleigh's drops of index m: Q = 8/3 x^4 |K|^2, |S1|^2 = x^6 |K|^2, |S2|^2 = |S1|^2 cos^2(angle),
    // K = (m^2 - 1) / (m^2 + 2).
    const auto kSquared = [](double n) {
        const double m2 = n * n, k = (m2 - 1) / (m2 + 2);
        return k * k;
    };
    {
        const RunResult r = completedRun(rayCells(Method::Rayleigh, Graph::MapQIndexSize, 1.2, 1.8, 3, 0, 0.01, 0.5, 4));
        const engine::CellMapCells& m = r.cellMap;
        ASSERT_EQ(m.columns * m.cells, 20);
        for (std::int32_t i = 0; i < m.columns; ++i)
            for (std::int32_t j = 0; j < m.cells; ++j) {
                const control::QMapCellInput d = dropOf(r, i, j);
                const double q = 8.0 / 3 * std::pow(d.sizeParameter, 4) * kSquared(d.relIndexRe);
                EXPECT_NEAR(m.values[m.at(i, j)].first, q, 1e-12 * q) << where("Rayleigh's Qext", i, j);
                EXPECT_NEAR(m.values[m.at(i, j)].second, q, 1e-12 * q) << where("Rayleigh's Qsca", i, j);
            }
    }
    {
        const double angle = 60;
        const RunResult r =
            completedRun(rayCells(Method::Rayleigh, Graph::MapIndexSize, 1.2, 1.8, 3, 0, 0.01, 0.5, 4, angle));
        const engine::CellMapCells& m = r.cellMap;
        const double c = std::cos(angle * std::numbers::pi / 180);
        for (std::int32_t i = 0; i < m.columns; ++i)
            for (std::int32_t j = 0; j < m.cells; ++j) {
                const control::QMapCellInput d = dropOf(r, i, j);
                const double s1 = std::pow(d.sizeParameter, 6) * kSquared(d.relIndexRe);
                EXPECT_NEAR(m.values[m.at(i, j)].first, s1, 1e-12 * s1) << where("Rayleigh's |S1|^2", i, j);
                EXPECT_NEAR(m.values[m.at(i, j)].second, s1 * c * c, 1e-12 * s1) << where("Rayleigh's |S2|^2", i, j);
            }
    }
    // The disc's extinction of 2, all of it scattered, over every clear drop of each map of Q.
    for (const RunRequest& q : {rayCells(Method::Diffraction, Graph::MapQIndexSize, 1.2, 1.8, 3, 0.00002, 1, 100, 4),
                                rayCells(Method::Diffraction, Graph::MapQImaginarySize, 0, 0.00002, 3, 1.33, 1, 100, 4),
                                rayCells(Method::Diffraction, Graph::MapQRealImaginary, 1.2, 1.8, 3, 50, 1e-6, 1e-5, 4)}) {
        const RunResult r = completedRun(q);
        const engine::CellMapCells& m = r.cellMap;
        ASSERT_EQ(m.columns * m.cells, 20);
        for (std::size_t k = 0; k < m.values.size(); ++k) {
            EXPECT_EQ(m.values[k].first, 2) << kinds::rowOf(q.graph).text << " cell " << k;
            EXPECT_EQ(m.values[k].second, 2) << kinds::rowOf(q.graph).text << " cell " << k;
        }
    }
}

TEST(RayCellMaps, TheSameBitsOnAnyThreadCountAndStopKeepsTheCompleteColumns)
{
    expectTheSameCellsOnAnyThreadCountAndStop(rayCells(Method::YoungMod, Graph::MapIndexSize, 1.3, 1.4, 6, 0, 20, 60, 4, 140));
    expectTheSameCellsOnAnyThreadCountAndStop(rayCells(Method::Descartes, Graph::MapQIndexSize, 1.3, 1.4, 6, 0, 20, 60, 4));
    expectTheSameCellsOnAnyThreadCountAndStop(
        rayCells(Method::Huygens, Graph::MapIndexSize, 1.3, 1.4, 6, 0, 100, 150, 2, 137.5, {2}));
}

// What a method or a drop does not form is refused before any cell, in the words of the graphs of
// efficiencies, naming the method; the maps at one angle take every method with a routine for a
// drop.
TEST(RayCellMaps, EfficienciesTheMethodDoesNotFormAreRefusedBeforeAnyCell)
{
    struct Case {
        const char* what;
        RunRequest map;
        const char* reason;  // nothing: complete
        const char* title = "Error";
        const char* setting = "method";
    };
    RunRequest centralBeam = rayCells(Method::SurfaceWave, Graph::MapQIndexSize, 1.3, 1.4, 2, 0, 20, 60, 2);
    centralBeam.rays.conjugate = true;
    const Case cases[] = {
        {"Airy's Q", rayCells(Method::Airy, Graph::MapQIndexSize, 1.3, 1.4, 2, 0, 20, 60, 2),
         "Airy calculations give no efficiencies for this sphere: select Mie or Debye for this graph"},
        {"Huygens' Q", rayCells(Method::Huygens, Graph::MapQImaginarySize, 0, 0.0001, 2, 1.33, 20, 60, 2),
         "Huygens calculations give no efficiencies for this sphere: select Mie or Debye for this graph"},
        {"the surface waves' Q", rayCells(Method::SurfaceWave, Graph::MapQIndexSize, 1.3, 1.4, 2, 0, 20, 60, 2),
         "Surface wave calculations give no efficiencies for this sphere: select Mie or Debye for this graph"},
        {"Young mod's Qext / x and (1 - g) Qsca", rayCells(Method::YoungMod, Graph::MapQ1IndexSize, 1.3, 1.4, 2, 0, 20, 60, 2),
         "Young mod calculations give no asymmetry parameter g: select Mie or Debye for this graph"},
        {"Rayleigh's Qext / x and (1 - g) Qsca", rayCells(Method::Rayleigh, Graph::MapQ1IndexSize, 1.3, 1.4, 2, 0, 0.1, 0.3, 2),
         "Rayleigh calculations give no asymmetry parameter g: select Mie or Debye for this graph"},
        // The first cell (the sizes fall from the largest): x 60, Im m 0.0001 (exp(-4 x Im m) = 0.976).
        {"Descartes' Q of an absorbing drop", rayCells(Method::Descartes, Graph::MapQImaginarySize, 0.0001, 0.0002, 2, 1.33, 20, 60, 2),
         "Descartes calculations give no efficiencies for this sphere: select Mie or Debye for this graph"},
        {"the diffraction's Q of absorbing drops", rayCells(Method::Diffraction, Graph::MapQRealImaginary, 1.3, 1.4, 2, 50, 0.001, 0.01, 2),
         "Diffraction calculations give no efficiencies for this sphere: select Mie or Debye for this graph"},
        {"the surface waves' Q under the central beam", centralBeam, nullptr},
        {"Airy at one angle", rayCells(Method::Airy, Graph::MapIndexSize, 1.3, 1.4, 2, 0, 200, 400, 2, 139, {2}), nullptr},
        {"Descartes at one angle of absorbing drops",
         rayCells(Method::Descartes, Graph::MapRealImaginary, 1.3, 1.4, 2, 50, 0.001, 0.01, 2, 140), nullptr},
        {"Rayleigh of a complex index", rayCells(Method::Rayleigh, Graph::MapQIndexSize, 1.3, 1.4, 2, 0.001, 0.1, 0.3, 2),
         "The Rayleigh approximation takes a real refractive index.", "Real refractive index", "refractImag"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(engine::covers(c.map)) << c.what;
        const RunResult r = engine::run(c.map);
        if (c.reason == nullptr) {
            EXPECT_TRUE(r.complete()) << c.what << ": " << r.reason;
            continue;
        }
        ASSERT_EQ(r.outcome, Outcome::Refused) << c.what;
        EXPECT_EQ(r.reason, c.reason) << c.what;
        EXPECT_EQ(r.title, c.title) << c.what;
        EXPECT_EQ(r.setting, c.setting) << c.what;
        EXPECT_EQ(r.cellMap.complete, 0) << c.what;
    }
}

} // namespace
