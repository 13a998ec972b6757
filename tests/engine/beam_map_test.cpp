// The angle maps in a Gaussian beam (the Mie series and the Debye series' ray orders), against
// values reached another way: each column is the beam's angle graph of that column's drop (its
// request written out here, its grid from 0 degrees as a map's); a beam far wider than the drops
// on the axis gives the plane wave's map; the bits do not depend on the thread count; Stop keeps
// the complete columns; a column the beam refuses refuses the map; which maps the engine takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "engine/beam_parts.h"
#include "engine/beam_warnings.h"
#include "engine/engine.h"
#include "numeric/constants.h"
#include "settings/kinds_rows.h"
#include "window_refusal.h"
#include "scan_request.h"
#include "stop_after.h"

namespace beam_map {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;

// A map of clear drops of index 1.333 in a vacuum in a beam 3 um off the axis, 8 um wide.
RunRequest beamMap(Method method, Graph graph, double min, double max, std::int32_t steps, double fixed = 0)
{
    RunRequest r;
    r.graph = graph;
    r.method = method;
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {0.65};
    r.light.beam.y0 = -3;
    r.light.beam.w0 = 8;
    r.light.beam.tilt = 90;
    r.sphere.radius = 3;
    r.sphere.index = {{1.333, 0}};
    r.sphere.medium = {1};
    r.angles = {120, 170, 0.5};
    r.map = {min, max, steps, fixed};
    if (method == Method::Debye) {
        r.debye.orders.assign(51, 0);
        r.debye.orders[1] = r.debye.orders[2] = 1;
        r.debye.highestOrder = 2;
    }
    return r;
}

// Column i's drop as the beam's angle graph over 0 .. 180 degrees (the map's grid from 0), the
// stepped quantity lo + (hi - lo) i / steps.
RunRequest columnByHand(const RunRequest& map, std::int32_t i)
{
    RunRequest one = map;
    one.graph = Graph::IntensityAngle;
    one.map = {};
    one.angles = {0, 180, map.angles.step};
    const double p = map.map.min + (map.map.max - map.map.min) * i / map.map.steps;
    switch (map.graph) {
    case Graph::MapAngleRadius: one.sphere.radius = p; break;
    case Graph::MapAngleSphereIndex: one.sphere.index = {{p, map.map.fixed}}; break;
    case Graph::MapAngleMediumIndex: one.sphere.medium = {p}; break;
    default: ADD_FAILURE() << "no column by hand for this map";
    }
    return one;
}

struct Case {
    const char* what;
    Method method;
    Graph graph;
    double min, max;
    std::int32_t steps;
    double fixed;
    // The Debye series' central beam: each column's rays (and the drop's diffraction term) added to
    // its beam's sums, on the map's grid from 0 degrees as an angle graph from 0 degrees lays them.
    bool central = false, diffraction = false;
};

const Case kCases[] = {
    {"Mie against radius", Method::Mie, Graph::MapAngleRadius, 2, 4, 4, 0},
    {"Mie against the sphere's index", Method::Mie, Graph::MapAngleSphereIndex, 1.3, 1.4, 2, 0.001},
    {"Debye orders 1 and 2 against radius", Method::Debye, Graph::MapAngleRadius, 2.5, 3.5, 2, 0},
    {"Debye orders 1 and 2 against the medium", Method::Debye, Graph::MapAngleMediumIndex, 1, 1.1, 2, 0},
    {"Debye orders 1 and 2 under the central beam against radius", Method::Debye, Graph::MapAngleRadius, 2.5, 3.5, 2,
     0, true},
    {"Debye orders 1 and 2 under the central beam, with the diffraction term, against the sphere's index",
     Method::Debye, Graph::MapAngleSphereIndex, 1.3, 1.4, 2, 0, true, true},
};

// The case's map: under the central beam the Debye series' orders' rays, each with its conjugate.
RunRequest beamMap(const Case& c)
{
    RunRequest r = beamMap(c.method, c.graph, c.min, c.max, c.steps, c.fixed);
    if (c.central) {
        r.light.beam.central = true;
        r.rays.conjugate = true;
        r.rays.diffraction = c.diffraction;
    }
    return r;
}

TEST(BeamMap, EachColumnIsTheBeamsAngleGraphOfItsDrop)
{
    for (const Case& c : kCases) {
        const RunRequest r = beamMap(c);
        ASSERT_TRUE(engine::covers(r)) << c.what;
        const RunResult map = engine::run(r);
        ASSERT_TRUE(map.complete()) << c.what << ": " << map.reason;
        const engine::MapColumns& m = map.map;
        ASSERT_EQ(m.columns, c.steps + 1) << c.what;
        ASSERT_GT(m.lastComputed - m.firstComputed, 90) << c.what;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const RunResult one = engine::run(columnByHand(r, i));
            ASSERT_TRUE(one.complete()) << c.what << " column " << i << ": " << one.reason;
            double largest = 0;
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
                const auto k = static_cast<std::size_t>(j);
                ASSERT_EQ(m.s1[m.at(i, j)], one.angles.s1[k]) << c.what << " column " << i << " j=" << j;
                ASSERT_EQ(m.s2[m.at(i, j)], one.angles.s2[k]) << c.what << " column " << i << " j=" << j;
                largest = std::max(largest, m.perp[m.at(i, j)]);
            }
            EXPECT_GT(largest, 0) << c.what << " column " << i;
        }
        // The last column's run is the result's, with the beam's facts.
        ASSERT_TRUE(map.mapLastColumn && map.mapLastColumn->beam) << c.what;
    }
}

// The run of `r` with its beam 0.2 m wide on the axis, and its run in a plane wave.
std::pair<RunResult, RunResult> wideBeamAndPlaneWave(RunRequest r)
{
    r.light.beam.y0 = 0;
    r.light.beam.w0 = 2e5;
    RunRequest plane = r;
    plane.light.illumination = kinds::Illumination::PlaneWave;
    plane.light.beam = {};
    return {engine::run(r), engine::run(plane)};
}

// A beam 0.2 m wide on the axis over drops of a few micrometres: the plane wave's map within 1e-6
// (the angles well away from the incident beam's own far field about 0 degrees).
TEST(BeamMap, AVeryWideBeamIsThePlaneWavesMap)
{
    for (const Case& c : kCases) {
        if (c.central)
            continue;  // (the plane wave's map has no central beam)
        const auto [w, p] = wideBeamAndPlaneWave(beamMap(c.method, c.graph, c.min, c.max, c.steps, c.fixed));
        ASSERT_TRUE(w.complete()) << c.what << ": " << w.reason;
        ASSERT_TRUE(p.complete()) << c.what << ": " << p.reason;
        const engine::MapColumns &a = w.map, &b = p.map;
        ASSERT_EQ(a.columns, b.columns) << c.what;
        ASSERT_EQ(a.firstComputed, b.firstComputed) << c.what;
        ASSERT_EQ(a.lastComputed, b.lastComputed) << c.what;
        for (std::int32_t i = 0; i < a.columns; ++i)
            for (std::int32_t j = a.firstComputed; j <= a.lastComputed; ++j) {
                // (Each polarisation within 1e-6 of the two together: either may pass near 0.)
                const double scale = 1e-6 * (b.perp[b.at(i, j)] + b.para[b.at(i, j)]);
                ASSERT_NEAR(a.perp[a.at(i, j)], b.perp[b.at(i, j)], scale) << c.what << " column " << i << " j=" << j;
                ASSERT_NEAR(a.para[a.at(i, j)], b.para[b.at(i, j)], scale)
                    << c.what << " column " << i << " j=" << j;
            }
    }
}

TEST(BeamMap, SameBitsOnAnyThreadCountAndStopKeepsTheCompleteColumns)
{
    for (const int central : {0, 1, 2}) {
        const Method method = central == 0 ? Method::Mie : Method::Debye;
        RunRequest r = beamMap(method, Graph::MapAngleRadius, 2, 4, 8);
        r.light.beam.central = central == 2;  // (each column's rays added on the workers)
        r.threads = 1;
        const RunResult one = engine::run(r);
        r.threads = 8;
        const RunResult eight = engine::run(r);
        ASSERT_TRUE(one.complete()) << one.reason;
        EXPECT_EQ(one.map.s1, eight.map.s1);
        EXPECT_EQ(one.map.perp, eight.map.perp);
        EXPECT_EQ(one.map.para, eight.map.para);
        r.threads = 1;
        StopAfter stop(3);
        const RunResult stopped = engine::run(r, stop);
        EXPECT_EQ(stopped.outcome, Outcome::Stopped);
        const engine::MapColumns& m = stopped.map;
        EXPECT_LT(m.complete, m.columns);
        EXPECT_GE(m.complete, 1);
        for (std::int32_t i = 0; i < m.complete; ++i)
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j)
                ASSERT_EQ(m.perp[m.at(i, j)], one.map.perp[one.map.at(i, j)]) << "column " << i << " j=" << j;
    }
}

// Each column's beam-shape coefficients are kept from its checks for its sums within a bound on
// the memory they hold: the map is the same whether every column, some or none keeps them (drops
// of different sizes, whose coefficients differ, off the axis).
// By the Debye series' orders the functions of each column's partial waves are kept with them, and
// with multiple beams the coefficients of both passes.
TEST(BeamMap, TheCoefficientsKeptFromTheChecksGiveTheSameMap)
{
    for (const Method method : {Method::Mie, Method::Debye})
        for (const bool multiple : {false, true}) {
            if (method == Method::Mie && multiple)
                continue;
            const std::string what = std::string(kinds::rowOf(method).name) + (multiple ? " in multiple beams" : "");
            RunRequest r = beamMap(method, Graph::MapAngleRadius, 2, 5, 6);
            r.light.beam.multiple = multiple;
            r.threads = 3;
            engine::setKeptBeamShapeBytes(0);
            const RunResult twice = engine::run(r);
            ASSERT_TRUE(twice.complete()) << what << ": " << twice.reason;
            // (A bound of a few columns' coefficients: the first checked keep theirs, the others not.)
            for (const std::size_t bound : {std::size_t{40000}, engine::kDefaultKeptBeamShapeBytes}) {
                engine::setKeptBeamShapeBytes(bound);
                const RunResult kept = engine::run(r);
                ASSERT_TRUE(kept.complete()) << what << ": " << kept.reason;
                EXPECT_EQ(kept.map.s1, twice.map.s1) << what << ", bound " << bound;
                EXPECT_EQ(kept.map.s2, twice.map.s2) << what << ", bound " << bound;
                EXPECT_EQ(kept.map.perp, twice.map.perp) << what << ", bound " << bound;
            }
            engine::setKeptBeamShapeBytes(engine::kDefaultKeptBeamShapeBytes);
        }
}

// Which maps in a beam the engine takes; a column past the term limit refuses the map in the beam's
// words.
TEST(BeamMap, WhatIsComputedAndTheRefusals)
{
    RunRequest r = beamMap(Method::Mie, Graph::MapAngleRadius, 2, 4, 2);
    EXPECT_TRUE(engine::covers(r));
    RunRequest debye = beamMap(Method::Debye, Graph::MapAngleRadius, 2, 4, 2);
    EXPECT_TRUE(engine::covers(debye));
    debye.light.beam.central = true;
    EXPECT_TRUE(engine::covers(debye)) << "the central beam's rays on the map's grid";
    // "L v M" sums one angle of one drop: refused on a map; "Angle v M" records the last column's.
    RunRequest maps = r;
    maps.light.beam.map = engine::Light::Beam::Map::Terms;
    EXPECT_TRUE(engine::covers(maps));
    const RunResult terms = engine::run(maps);
    EXPECT_EQ(terms.outcome, Outcome::Refused);
    EXPECT_EQ(terms.reason, "The convergence map \"L v M\" sums one angle of one drop: for an angle map untick it, "
                            "or tick \"Angle v M\"");
    EXPECT_EQ(terms.setting, "map");
    maps.light.beam.map = engine::Light::Beam::Map::Ratios;
    EXPECT_TRUE(engine::covers(maps));
    RunRequest young = r;
    young.method = Method::YoungMod;
    setRayOrders(young, {2});
    window_refusal::expectBeamRefused(young, window_refusal::kBeamYoungModAngles, "Young mod's angle map");

    RunRequest big = beamMap(Method::Mie, Graph::MapAngleRadius, 2, 1e6, 1);
    const RunResult out = engine::run(big);
    EXPECT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, "Reduce radius or increase wavelength");
    EXPECT_EQ(out.title, "Error in MIE_Gaussian sub-routine");
    EXPECT_EQ(out.setting, "radius");
}

// "Angle v M" ticked: each column is still its drop's angle graph (its sums recorded), and the
// records the map keeps are those of its last column's drop alone, row for row.
TEST(BeamMap, AngleVMRecordsTheLastColumnsDrop)
{
    for (const Method method : {Method::Mie, Method::Debye}) {
        RunRequest r = beamMap(method, Graph::MapAngleRadius, 2.5, 3.5, 2);
        r.angles = {0, 180, 1};
        r.light.beam.map = engine::Light::Beam::Map::Ratios;
        const RunResult map = engine::run(r);
        ASSERT_TRUE(map.complete()) << map.reason;
        const engine::MapColumns& m = map.map;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            const RunResult one = engine::run(columnByHand(r, i));
            ASSERT_TRUE(one.complete()) << one.reason;
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j)
                ASSERT_EQ(m.s1[m.at(i, j)], one.angles.s1[static_cast<std::size_t>(j)]) << "column " << i << " j=" << j;
            if (i + 1 < m.columns)
                continue;
            ASSERT_TRUE(map.mapLastColumn);
            const engine::RunResult::BeamMaps& kept = map.mapLastColumn->beamMaps;
            ASSERT_GT(kept.rows, 100);
            EXPECT_EQ(kept.rows, one.beamMaps.rows);
            EXPECT_EQ(kept.columns, one.beamMaps.columns);
            EXPECT_EQ(kept.record, one.beamMaps.record);
        }
    }
}

// Counts the columns a run hands on as whole.
class ColumnsHandedOn : public engine::Progress {
public:
    void mapColumnsWhole(const engine::MapColumns&, std::int32_t complete) override { whole = complete; }
    std::int32_t whole = 0;
};

// Each column's own beam (as the window's steps read it at that column: an edited half-width, the
// limits typed in the series-limits dialog) is the beam of that column's drop alone; the request's
// beam in every column is the map without them.
TEST(BeamMap, EachColumnTakesItsOwnBeam)
{
    for (const Method method : {Method::Mie, Method::Debye}) {
        const RunRequest plain = beamMap(method, Graph::MapAngleRadius, 2.5, 3.5, 2);
        RunRequest r = plain;
        r.map.beams.assign(3, r.light.beam);
        const RunResult same = engine::run(r), without = engine::run(plain);
        ASSERT_TRUE(same.complete()) << same.reason;
        EXPECT_EQ(same.map.s1, without.map.s1);
        EXPECT_EQ(same.map.s2, without.map.s2);
        r.map.beams[1].w0 = 5;
        r.map.beams[1].x0 = 1;
        r.map.beams[2].limits = engine::Light::BeamDialogs::Limits{30, 6, 70, 1000};
        const RunResult map = engine::run(r);
        ASSERT_TRUE(map.complete()) << map.reason;
        const engine::MapColumns& m = map.map;
        for (std::int32_t i = 0; i < m.columns; ++i) {
            RunRequest own = columnByHand(r, i);
            own.map = {};
            static_cast<engine::Light::BeamDialogs&>(own.light.beam) = r.map.beams[static_cast<std::size_t>(i)];
            const RunResult one = engine::run(own);
            ASSERT_TRUE(one.complete()) << "column " << i << ": " << one.reason;
            for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
                ASSERT_EQ(m.s1[m.at(i, j)], one.angles.s1[static_cast<std::size_t>(j)]) << "column " << i << " j=" << j;
                ASSERT_EQ(m.s2[m.at(i, j)], one.angles.s2[static_cast<std::size_t>(j)]) << "column " << i << " j=" << j;
            }
        }
        ASSERT_TRUE(map.mapLastColumn && map.mapLastColumn->beam);
        EXPECT_EQ(map.mapLastColumn->beam->lmax, 30);
        EXPECT_EQ(map.mapLastColumn->beam->mmax, 6);
        const std::int32_t mid = (m.firstComputed + m.lastComputed) / 2;
        EXPECT_NE(m.s1[m.at(1, mid)], without.map.s1[without.map.at(1, mid)]) << "the column's own beam unused";
    }
}

// A column the beam refuses, however late (the last drop past the term limit, or too absorbing for
// the Debye series' functions, or its own beam of no width), refuses the map before any column is
// summed: no column is handed on, none is kept.
TEST(BeamMap, ARefusedColumnRefusesTheMapBeforeAnyIsSummed)
{
    struct Refusal {
        const char* what;
        RunRequest r;
        const char* reason;
        const char* setting;
    };
    RunRequest past = beamMap(Method::Mie, Graph::MapAngleRadius, 2, 1e6, 1);
    RunRequest absorbing = beamMap(Method::Debye, Graph::MapAngleImaginaryIndex, 0, 40, 2, 1.333);
    RunRequest narrow = beamMap(Method::Mie, Graph::MapAngleRadius, 2, 4, 2);
    narrow.map.beams.assign(3, narrow.light.beam);
    narrow.map.beams[2].w0 = 0;
    RunRequest miscounted = beamMap(Method::Debye, Graph::MapAngleRadius, 2, 4, 2);
    miscounted.map.beams.assign(2, miscounted.light.beam);
    const Refusal cases[] = {
        {"the last drop past the term limit", past, "Reduce radius or increase wavelength", "radius"},
        {"the last drop too absorbing for the Debye series", absorbing,
         "Absorption too strong for the Debye series: select the order 0 alone", "rays"},
        {"the last column's beam of no width", narrow, "The beam half-width w0 must be greater than 0", "beam"},
        {"a beam short of the columns", miscounted, "The beams are not those of the map's columns", "beam"},
    };
    for (const Refusal& c : cases) {
        for (const int threads : {1, 8}) {
            RunRequest r = c.r;
            r.threads = threads;
            ColumnsHandedOn handed;
            const RunResult out = engine::run(r, handed);
            EXPECT_EQ(out.outcome, Outcome::Refused) << c.what;
            EXPECT_EQ(out.reason, c.reason) << c.what;
            EXPECT_EQ(out.setting, c.setting) << c.what;
            EXPECT_EQ(handed.whole, 0) << c.what << ", " << threads << " threads: a column handed on";
            EXPECT_EQ(out.map.complete, 0) << c.what;
            EXPECT_TRUE(out.map.perp.empty()) << c.what << ": cells kept";
        }
    }
}

} // namespace beam_map

namespace beam_map {

// ---- The maps over two parameters in a Gaussian beam.

// A map of the intensities at 137.5 degrees over the real index 1.3 .. 1.5 (an imaginary index of 0.001)
// and the size parameter 2 .. 12, in a medium of index `medium`, in the beam 3 um off the axis, 8
// um wide; by the Debye series its orders 1 and 2.
RunRequest beamCellMap(Graph graph, double medium = 1, Method method = Method::Mie)
{
    RunRequest r = beamMap(method, graph, 1.3, 1.5, 2, graph == Graph::MapIndexSize ? 0.001 : 6);
    r.sphere.medium = {medium};
    r.cells = {2, 12, 5, false, 137.5};
    if (graph == Graph::MapRealImaginary)
        r.cells = {0.0001, 0.01, 4, false, 137.5};
    return r;
}

// Cell (i, j)'s sphere as the map's grid defines it, written out here: the columns' real index in
// equal steps; against size the sizes in equal steps up from the least, the imaginary part fixed;
// against the imaginary index its values falling from the greatest by equal factors held in single
// precision, the size fixed. Its size parameter and its index relative to the medium.
struct CellSphere {
    double x;
    std::complex<double> m;
};
CellSphere cellByHand(const RunRequest& r, std::int32_t i, std::int32_t j)
{
    const double column = r.map.min + (r.map.max - r.map.min) * i / r.map.steps;
    const double medium = r.sphere.medium.front();
    if (r.graph == Graph::MapIndexSize)
        return {r.cells.min + (r.cells.max - r.cells.min) * j / r.cells.steps, std::complex<double>(column, r.map.fixed) / medium};
    const float factor = static_cast<float>(std::pow(r.cells.max / r.cells.min, 1 / r.cells.steps));
    const double imaginary = r.cells.max / std::pow(static_cast<double>(factor), j);
    return {r.map.fixed, std::complex<double>(column, imaginary) / medium};
}

// Cell (i, j)'s drop alone as the beam's angle graph over 0 .. 180 degrees on the map's grid (`step`
// degrees), written out here: its radius from its size parameter at the wavelength in the medium,
// its index.
RunRequest cellDropByHand(const RunRequest& r, std::int32_t i, std::int32_t j, double step)
{
    const CellSphere c = cellByHand(r, i, j);
    const double medium = r.sphere.medium.front();
    RunRequest one = r;
    one.graph = Graph::IntensityAngle;
    one.map = {};
    one.cells = {};
    one.angles = {0, 180, step};
    one.sphere.radius = c.x * r.light.wavelengths.front() / (2 * kPi * medium);
    one.sphere.index = {{(c.m * medium).real(), (c.m * medium).imag()}};
    return one;
}

// Each cell of `r`'s map is the beam's angle graph of its own drop, read at the map's angle on that
// graph's grid from 0 degrees: |S1|^2 and |S2|^2 within rounding (the radius and the size parameter
// pass through each other).
void expectEachCellItsDropsAngleGraph(const RunRequest& r, const std::string& what)
{
    ASSERT_TRUE(engine::covers(r)) << what;
    const RunResult map = engine::run(r);
    ASSERT_TRUE(map.complete()) << what << ": " << map.reason;
    const engine::CellMapCells& m = map.cellMap;
    ASSERT_EQ(m.columns, r.map.steps + 1) << what;
    ASSERT_EQ(m.cells, static_cast<std::int32_t>(r.cells.steps) + 1) << what;
    const double step = 90.0 / (m.angleCount - 1);
    ASSERT_NEAR((m.angleIndex - 1) * step, r.cells.angle, 1e-9) << what;
    for (std::int32_t i = 0; i < m.columns; ++i)
        for (std::int32_t j = 0; j < m.cells; ++j) {
            const RunResult drop = engine::run(cellDropByHand(r, i, j, step));
            ASSERT_TRUE(drop.complete()) << what << ": " << drop.reason;
            const auto at = static_cast<std::size_t>(m.angleIndex);
            const std::string cell = what + " column " + std::to_string(i) + " cell " + std::to_string(j);
            const control::QMapCell& v = m.values[m.at(i, j)];
            EXPECT_NEAR(v.first, std::norm(drop.angles.s1[at]), 1e-9 * std::norm(drop.angles.s1[at])) << cell;
            EXPECT_NEAR(v.second, std::norm(drop.angles.s2[at]), 1e-9 * std::norm(drop.angles.s2[at])) << cell;
            EXPECT_GT(v.first, 0) << cell;
        }
}

// The map `r` by the Debye series' orders `orders` (each p listed), under the central beam (its
// rays each with its conjugate, the diffraction term where asked) or with multiple beams.
RunRequest debyeOrdersOf(RunRequest r, std::initializer_list<std::int32_t> orders, bool central = false,
                         bool diffraction = false, bool multiple = false)
{
    r.method = Method::Debye;
    r.debye.orders.assign(51, 0);
    r.debye.highestOrder = 0;
    for (const std::int32_t p : orders) {
        r.debye.orders[static_cast<std::size_t>(p)] = 1;
        r.debye.highestOrder = std::max(r.debye.highestOrder, p);
    }
    r.light.beam.central = central;
    r.rays.conjugate = central;
    r.rays.diffraction = diffraction;
    r.light.beam.multiple = multiple;
    return r;
}

TEST(BeamCellMap, EachCellIsTheBeamsAngleGraphOfItsDrop)
{
    for (const Graph graph : {Graph::MapIndexSize, Graph::MapRealImaginary})
        for (const double medium : {1.0, 1.2})
            expectEachCellItsDropsAngleGraph(beamCellMap(graph, medium), std::string(kinds::rowOf(graph).text) +
                                                                             " in a medium of " + std::to_string(medium));
}

// A beam 0.2 m wide on the axis over drops of a few wavelengths: the plane wave's map within 1e-6,
// cell for cell.
TEST(BeamCellMap, AVeryWideBeamIsThePlaneWavesMap)
{
    for (const Graph graph : {Graph::MapIndexSize, Graph::MapRealImaginary}) {
        const auto [w, p] = wideBeamAndPlaneWave(beamCellMap(graph, 1.2));
        ASSERT_TRUE(w.complete()) << w.reason;
        ASSERT_TRUE(p.complete()) << p.reason;
        ASSERT_EQ(w.cellMap.values.size(), p.cellMap.values.size());
        for (std::size_t k = 0; k < p.cellMap.values.size(); ++k) {
            const control::QMapCell &a = w.cellMap.values[k], &b = p.cellMap.values[k];
            const double scale = 1e-6 * (b.first + b.second);
            EXPECT_NEAR(a.first, b.first, scale) << kinds::rowOf(graph).text << " cell " << k;
            EXPECT_NEAR(a.second, b.second, scale) << kinds::rowOf(graph).text << " cell " << k;
        }
    }
}

// By the Mie series, and by the Debye series' orders under the central beam.
TEST(BeamCellMap, SameBitsOnAnyThreadCount)
{
    for (RunRequest r : {beamCellMap(Graph::MapIndexSize), debyeOrdersOf(beamCellMap(Graph::MapIndexSize), {1, 2}, true)}) {
        const std::string what(kinds::rowOf(r.method).name);
        r.threads = 1;
        const RunResult one = engine::run(r);
        ASSERT_TRUE(one.complete()) << what << ": " << one.reason;
        for (const int threads : {2, 5, 8}) {
            r.threads = threads;
            const RunResult many = engine::run(r);
            ASSERT_TRUE(many.complete()) << what << ": " << many.reason;
            EXPECT_EQ(many.cellMap.s1, one.cellMap.s1) << what << ", " << threads << " threads";
            EXPECT_EQ(many.cellMap.s2, one.cellMap.s2) << what << ", " << threads << " threads";
        }
    }
}

// The beam's warnings of a map over two parameters are said once, those of its largest drop (the
// radius of the largest size parameter at the wavelength in the medium): a beam 1 um wide spreads
// within pi w0^2 / lambda of its waist, 3.14 um at 1 um in a vacuum; the drops reach x = 40 (6.4 um)
// on the map against size, 2 (0.32 um) on the map against the imaginary index. Each map says what
// the angle graph of its largest drop alone says, written out here.
TEST(BeamCellMap, TheWarningsAreThoseOfTheLargestDropSaidOnce)
{
    struct Case {
        Graph graph;
        double largestRadius;
    };
    for (const Case c : {Case{Graph::MapIndexSize, 40 / (2 * kPi)}, Case{Graph::MapRealImaginary, 2 / (2 * kPi)}}) {
        RunRequest r = beamCellMap(c.graph);
        r.light.wavelengths = {1};
        r.light.beam.x0 = r.light.beam.y0 = 0;
        r.light.beam.w0 = 1;
        if (c.graph == Graph::MapIndexSize)
            r.cells = {4, 40, 6, false, 137.5};
        else
            r.map.fixed = 2;
        RunRequest drop = r;
        drop.graph = Graph::IntensityAngle;
        drop.map = {};
        drop.cells = {};
        drop.angles = {0, 180, 1};
        drop.sphere.radius = c.largestRadius;
        const std::vector<std::string> expected = engine::beamWarnings(drop);
        ASSERT_EQ(expected.size(), c.graph == Graph::MapIndexSize ? 2u : 1u) << kinds::rowOf(c.graph).text;
        EXPECT_EQ(engine::beamWarnings(r), expected) << kinds::rowOf(c.graph).text;
    }
}

// The maps of efficiencies: the beam's sums form none, so they are refused in the window's words,
// as the graphs of efficiencies are; a cell past the term limit refuses the map in the beam's.
TEST(BeamCellMap, TheMapsOfEfficienciesAndACellPastTheTermLimitAreRefused)
{
    for (const Graph graph : {Graph::MapQIndexSize, Graph::MapQ1IndexSize, Graph::MapQImaginarySize,
                              Graph::MapQRealImaginary})
        window_refusal::expectRefused(beamCellMap(graph),
                                      "The graphs of efficiencies, cross sections, asymmetry and albedo are computed "
                                      "for a plane wave alone: turn the illumination back to a plane wave",
                                      "illumination", std::string(kinds::rowOf(graph).text), "Error: Gaussian beam");
    RunRequest big = beamCellMap(Graph::MapIndexSize);
    big.cells.max = 2e5;
    const RunResult out = engine::run(big);
    EXPECT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, "Reduce radius or increase wavelength");
    EXPECT_EQ(out.title, "Error in MIE_Gaussian sub-routine");
}

// ---- The maps over two parameters in a Gaussian beam by the Debye series' ray orders.

// Each cell is the beam's angle graph of its drop by the same orders (the same beam, the rays of
// the central beam and the mirrored beam where asked), read at the map's angle.
TEST(BeamCellMap, EachDebyeCellIsTheBeamsAngleGraphOfItsDrop)
{
    struct DebyeCase {
        const char* what;
        Graph graph;
        double medium;
        std::initializer_list<std::int32_t> orders;
        bool central, diffraction, multiple;
    };
    const DebyeCase cases[] = {
        {"the reflection and the rainbow over index and size", Graph::MapIndexSize, 1, {0, 2}, false, false, false},
        {"orders 1 and 2 over the real and imaginary index in a medium", Graph::MapRealImaginary, 1.2, {1, 2}, false,
         false, false},
        {"the rainbow under the central beam over index and size", Graph::MapIndexSize, 1, {2}, true, false, false},
        {"orders 0 to 2 under the central beam with the diffraction term, over the real and imaginary index",
         Graph::MapRealImaginary, 1, {0, 1, 2}, true, true, false},
        {"orders 1 and 2 in multiple beams over index and size in a medium", Graph::MapIndexSize, 1.2, {1, 2}, false,
         false, true},
    };
    for (const DebyeCase& c : cases)
        expectEachCellItsDropsAngleGraph(
            debyeOrdersOf(beamCellMap(c.graph, c.medium), c.orders, c.central, c.diffraction, c.multiple), c.what);
}

// The Debye series over all its orders is the Mie series. In drops of x = 15 .. 30 with an
// imaginary index of 0.1 .. 0.13 in a vacuum every partial wave's orders fall off fast enough
// that the orders 0 .. 80 are the whole series; the series' limits are typed, so that both sum the
// same partial waves and azimuthal orders of the same beam-shape coefficients (their own choices
// differ: the Mie series halves its azimuthal orders). Within 5e-6 of each cell: the plane wave's
// Debye series over these orders meets the Mie series at these cells within about 1e-6 (its
// functions' rounding, no more orders closing it), and the beam adds nothing to that.
TEST(BeamCellMap, EveryDebyeOrderSummedIsTheMieSeriesMap)
{
    for (const Graph graph : {Graph::MapIndexSize, Graph::MapRealImaginary}) {
        RunRequest mie = beamCellMap(graph);
        if (graph == Graph::MapIndexSize) {
            mie.map.fixed = 0.1;
            mie.cells = {15, 30, 5, false, 137.5};
        } else {
            mie.map.fixed = 20;
            mie.cells = {0.1, 0.13, 3, false, 137.5};
        }
        mie.light.beam.limits = engine::Light::BeamDialogs::Limits{60, 12, 70, 1000};
        RunRequest debye = mie;
        debye.method = Method::Debye;
        debye.debye.orders.assign(81, 1);
        debye.debye.highestOrder = 80;
        const RunResult a = engine::run(mie), b = engine::run(debye);
        ASSERT_TRUE(a.complete()) << a.reason;
        ASSERT_TRUE(b.complete()) << b.reason;
        ASSERT_EQ(a.cellMap.values.size(), b.cellMap.values.size());
        for (std::size_t k = 0; k < a.cellMap.values.size(); ++k) {
            const control::QMapCell &m = a.cellMap.values[k], &d = b.cellMap.values[k];
            EXPECT_NEAR(d.first, m.first, 5e-6 * m.first) << kinds::rowOf(graph).text << " cell " << k;
            EXPECT_NEAR(d.second, m.second, 5e-6 * m.second) << kinds::rowOf(graph).text << " cell " << k;
        }
    }
}

// A progress that asks the run to stop once it has been asked `polls` times whether to stop (never
// where `polls` is negative), counting the questions: on one thread the sums ask at every term, so
// a stop lands at the same term of the same cell whatever the machine's speed.
class StopAtPoll : public engine::Progress {
public:
    explicit StopAtPoll(long polls) : left_(polls) {}
    void fraction(double) override {}
    bool stopRequested() const override
    {
        ++asked_;
        return left_ >= 0 && asked_ > left_;
    }
    long asked() const { return asked_; }

private:
    long left_;
    mutable long asked_ = 0;
};

// Stop before the columns keeps nothing; Stop within a cell of the middle column on one thread the
// column before it, the bits of the whole map's.
TEST(BeamCellMap, TheDebyeOrdersStopKeepsNothingOrTheCompleteColumns)
{
    RunRequest r = debyeOrdersOf(beamCellMap(Graph::MapIndexSize), {1, 2}, true);
    r.threads = 1;
    StopAtPoll counted(-1);
    const RunResult one = engine::run(r, counted);
    ASSERT_TRUE(one.complete()) << one.reason;
    StopAfter before(0);
    const RunResult none = engine::run(r, before);
    EXPECT_EQ(none.outcome, Outcome::Stopped);
    EXPECT_EQ(none.cellMap.complete, 0);
    // Half the questions of the whole map: within the middle one of its three columns, whose cells
    // grow in size.
    StopAtPoll half(counted.asked() / 2);
    const RunResult stopped = engine::run(r, half);
    ASSERT_EQ(stopped.outcome, Outcome::Stopped);
    ASSERT_EQ(stopped.cellMap.complete, 1);
    for (std::int32_t j = 0; j < stopped.cellMap.cells; ++j) {
        ASSERT_EQ(stopped.cellMap.s1[stopped.cellMap.at(0, j)], one.cellMap.s1[one.cellMap.at(0, j)]);
        ASSERT_EQ(stopped.cellMap.s2[stopped.cellMap.at(0, j)], one.cellMap.s2[one.cellMap.at(0, j)]);
    }
}

// What the beam's Debye series refuses at a cell refuses the map in the words of the angle graph of
// that cell's drop: a cell past the term limit before any cell is summed, naming the first such
// cell in column order; no ray order chosen.
TEST(BeamCellMap, TheDebyeOrdersRefusalsAreThoseOfTheCellsDrop)
{
    RunRequest big = debyeOrdersOf(beamCellMap(Graph::MapIndexSize), {2});
    // Sizes 2, 90001 and 180000: |m x| = 234000 at the last of the first column (m = 1.3).
    big.cells = {2, 1.8e5, 2, false, 137.5};
    const RunResult out = engine::run(big);
    ASSERT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, "Reduce radius or increase wavelength");
    EXPECT_EQ(out.title, "Error");
    EXPECT_EQ(out.cellMap.refusedColumn, 0);
    EXPECT_EQ(out.cellMap.refusedCell, 2);
    EXPECT_EQ(out.cellMap.complete, 0);
    const RunResult bigDrop = engine::run(cellDropByHand(big, 0, 2, 2.5));
    EXPECT_EQ(bigDrop.reason, out.reason);
    EXPECT_EQ(bigDrop.title, out.title);

    RunRequest none = debyeOrdersOf(beamCellMap(Graph::MapIndexSize), {});
    const RunResult noRays = engine::run(none);
    ASSERT_EQ(noRays.outcome, Outcome::Refused);
    EXPECT_EQ(noRays.reason, "No rays selected");
    EXPECT_EQ(noRays.setting, "rays");
}

// ---- The beam's convergence maps ticked on the maps over two parameters.

using BeamMapKind = engine::Light::Beam::Map;

// The map `r` with the beam's convergence map `kind` ticked: "L v M" at the map's angle (the one
// angle box gives both), recording the terms of S1.
RunRequest withConvergenceMap(RunRequest r, BeamMapKind kind)
{
    r.light.beam.map = kind;
    r.light.beam.mapAngle = r.cells.angle;
    r.light.beam.mapAmplitude = 1;
    return r;
}

double recordAt(const RunResult::BeamMaps& m, int k, std::int32_t row, std::int32_t column)
{
    return m.record[static_cast<std::size_t>(k)][static_cast<std::size_t>(row) * m.columns + column];
}

// Each cell is still its drop's angle graph in the beam (with the same map ticked), read at the
// map's angle; the records the map keeps are those of its last cell's drop alone at that angle
// (its row of "Angle v M"), within rounding (the radius and the size parameter pass through each
// other). By the Mie series and by the Debye series' orders, under the central beam too.
TEST(BeamCellMap, TheConvergenceMapsKeepTheLastCellsDropsRecords)
{
    struct MapCase {
        const char* what;
        RunRequest map;
    };
    const MapCase cases[] = {
        {"Mie, L v M over index and size", withConvergenceMap(beamCellMap(Graph::MapIndexSize), BeamMapKind::Terms)},
        {"Mie, Angle v M over both indices in a medium",
         withConvergenceMap(beamCellMap(Graph::MapRealImaginary, 1.2), BeamMapKind::Ratios)},
        {"Debye orders 1 and 2, Angle v M over index and size",
         withConvergenceMap(debyeOrdersOf(beamCellMap(Graph::MapIndexSize), {1, 2}), BeamMapKind::Ratios)},
        {"Debye's rainbow under the central beam, L v M over index and size",
         withConvergenceMap(debyeOrdersOf(beamCellMap(Graph::MapIndexSize), {2}, true), BeamMapKind::Terms)},
        {"Debye orders 0 to 2 under the central beam, Angle v M over both indices",
         withConvergenceMap(debyeOrdersOf(beamCellMap(Graph::MapRealImaginary), {0, 1, 2}, true), BeamMapKind::Ratios)},
    };
    for (const MapCase& c : cases) {
        expectEachCellItsDropsAngleGraph(c.map, c.what);
        const RunResult map = engine::run(c.map);
        ASSERT_TRUE(map.complete()) << c.what << ": " << map.reason;
        const engine::CellMapCells& m = map.cellMap;
        const double step = 90.0 / (m.angleCount - 1);
        const RunResult drop = engine::run(cellDropByHand(c.map, m.columns - 1, m.cells - 1, step));
        ASSERT_TRUE(drop.complete()) << c.what << ": " << drop.reason;
        const RunResult::BeamMaps &kept = map.beamMaps, &alone = drop.beamMaps;
        ASSERT_TRUE(map.beam && drop.beam) << c.what;
        EXPECT_EQ(map.beam->lmax, drop.beam->lmax) << c.what;
        EXPECT_EQ(map.beam->mmax, drop.beam->mmax) << c.what;
        ASSERT_EQ(kept.columns, alone.columns) << c.what;
        ASSERT_EQ(kept.columns, map.beam->mmax + 1) << c.what;
        // "L v M": a row per partial wave; "Angle v M": the map's angle and the empty rows after
        // it, the drop's row of that angle its row angleIndex - firstComputed.
        const bool terms = c.map.light.beam.map == BeamMapKind::Terms;
        const std::int32_t rows = terms ? kept.rows : 1;
        const std::int32_t dropRow = terms ? 0 : m.angleIndex - drop.angles.firstComputed;
        if (terms)
            ASSERT_EQ(kept.rows, alone.rows) << c.what;
        else
            ASSERT_EQ(kept.rows, c.map.method == Method::Mie ? 3 : 2) << c.what;
        double largest = 0, written = 0;
        for (int k = 0; k < 3; ++k)
            for (std::int32_t n = 0; n < rows; ++n)
                for (std::int32_t col = 0; col < kept.columns; ++col)
                    largest = std::max(largest, std::abs(recordAt(alone, k, dropRow + n, col)));
        ASSERT_GT(largest, 0) << c.what;
        for (int k = 0; k < 3; ++k)
            for (std::int32_t n = 0; n < kept.rows; ++n)
                for (std::int32_t col = 0; col < kept.columns; ++col) {
                    const double v = recordAt(kept, k, n, col);
                    written = std::max(written, std::abs(v));
                    if (n >= rows) {
                        EXPECT_EQ(v, 0) << c.what << ": a row past the map's angle written";
                        continue;
                    }
                    EXPECT_NEAR(v, recordAt(alone, k, dropRow + n, col), 1e-9 * largest)
                        << c.what << " record " << k << " row " << n << " m " << col;
                }
        EXPECT_GT(written, 0) << c.what;
    }
}

// "L v M" of the last cell against the beam's partial sums, formed here from runs of that cell's
// drop alone on an angle graph with the series' limits typed: summed to the partial wave n with the
// azimuthal order 0 alone, S1 at the map's angle less the same sum to n - 1 is the term (n, 0),
// whose modulus the record of m = 0 holds.
TEST(BeamCellMap, LvMHoldsTheDifferencesOfTheBeamsPartialSums)
{
    const RunRequest r = withConvergenceMap(beamCellMap(Graph::MapIndexSize), BeamMapKind::Terms);
    const RunResult map = engine::run(r);
    ASSERT_TRUE(map.complete()) << map.reason;
    const engine::CellMapCells& m = map.cellMap;
    const double step = 90.0 / (m.angleCount - 1);
    RunRequest drop = cellDropByHand(r, m.columns - 1, m.cells - 1, step);
    drop.light.beam.map = BeamMapKind::None;
    ASSERT_TRUE(map.beam);
    const std::int32_t lmax = map.beam->lmax;
    ASSERT_GT(lmax, 10);
    std::vector<std::complex<double>> partial{0};
    for (std::int32_t n = 1; n <= lmax; ++n) {
        drop.light.beam.limits = engine::Light::BeamDialogs::Limits{n, 0, 70, 1000};
        const RunResult upTo = engine::run(drop);
        ASSERT_TRUE(upTo.complete()) << "n=" << n << ": " << upTo.reason;
        partial.push_back(upTo.angles.s1[static_cast<std::size_t>(m.angleIndex)]);
    }
    double largest = 0;
    for (std::int32_t n = 1; n <= lmax; ++n)
        largest = std::max(largest, std::abs(partial[static_cast<std::size_t>(n)] - partial[static_cast<std::size_t>(n) - 1]));
    ASSERT_GT(largest, 0);
    EXPECT_EQ(recordAt(map.beamMaps, 0, 0, 0), 0);
    for (std::int32_t n = 1; n <= lmax; ++n) {
        const double term = std::abs(partial[static_cast<std::size_t>(n)] - partial[static_cast<std::size_t>(n) - 1]);
        EXPECT_NEAR(recordAt(map.beamMaps, 0, n, 0), term, 1e-9 * largest) << "n=" << n;
    }
}

// The map's cells and records are the same bits on one thread and on eight; Stop before the
// columns keeps no cell and no record, Stop within the middle column on one thread the first column
// and no record (the last cell's were never made).
TEST(BeamCellMap, TheConvergenceMapsSameBitsOnAnyThreadCountAndStop)
{
    for (RunRequest r : {withConvergenceMap(beamCellMap(Graph::MapIndexSize), BeamMapKind::Ratios),
                         withConvergenceMap(debyeOrdersOf(beamCellMap(Graph::MapIndexSize), {1, 2}, true),
                                            BeamMapKind::Terms)}) {
        const std::string what(kinds::rowOf(r.method).name);
        r.threads = 1;
        StopAtPoll counted(-1);
        const RunResult one = engine::run(r, counted);
        ASSERT_TRUE(one.complete()) << what << ": " << one.reason;
        ASSERT_GT(one.beamMaps.rows, 0) << what;
        r.threads = 8;
        const RunResult eight = engine::run(r);
        ASSERT_TRUE(eight.complete()) << what << ": " << eight.reason;
        EXPECT_EQ(eight.cellMap.s1, one.cellMap.s1) << what;
        EXPECT_EQ(eight.cellMap.s2, one.cellMap.s2) << what;
        EXPECT_TRUE(eight.beamMaps == one.beamMaps) << what;
        StopAfter before(0);
        const RunResult none = engine::run(r, before);
        EXPECT_EQ(none.outcome, Outcome::Stopped) << what;
        EXPECT_EQ(none.cellMap.complete, 0) << what;
        EXPECT_EQ(none.beamMaps.rows, 0) << what;
        r.threads = 1;
        StopAtPoll half(counted.asked() / 2);
        const RunResult stopped = engine::run(r, half);
        ASSERT_EQ(stopped.outcome, Outcome::Stopped) << what;
        EXPECT_EQ(stopped.cellMap.complete, 1) << what;
        EXPECT_EQ(stopped.beamMaps.rows, 0) << what;
        EXPECT_FALSE(stopped.beam) << what;
    }
}

} // namespace beam_map
