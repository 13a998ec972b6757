// The estimate before a map starts (an angle map, a map over two parameters, the two-angle
// contour), from its run request alone: every column's, cell's or sphere's terms, worked out by
// hand below from the series' length (x + 4 x^0.3333 + 20 for the Mie series, + 2 for the Debye
// series, rounded; x = 2 pi r n_medium / lambda), at the costs of a term and of a term at an
// angle, the angles each series sums, the jobs shared out over the threads, and the window's
// share for every cell it takes in. No clock is read.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "control/duration_estimate.h"
#include "engine/map_series.h"
#include "engine/request.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace {

using engine::RunRequest;
using kinds::Graph;
using kinds::Method;

constexpr double kMieTerm = 1e-6, kMieTermAngle = 1e-8, kDebyeTerm = 2e-6, kDebyeTermOrderAngle = 3e-8,
                 kWindowCell = 1e-9;

RunRequest angleMap(Graph g, Method method, double lambda, double radius, double medium, engine::MapRange range,
                    engine::AngleRange angles)
{
    RunRequest r;
    r.graph = g;
    r.method = method;
    r.light.wavelengths = {lambda};
    r.sphere.radius = radius;
    r.sphere.index = {{1.33, 0}};
    r.sphere.medium = {medium};
    r.angles = angles;
    r.map = range;
    return r;
}

RunRequest cellMap(Graph g, Method method, engine::MapRange columns, engine::CellRange cells)
{
    RunRequest r;
    r.graph = g;
    r.method = method;
    r.light.wavelengths = {0.5};
    r.sphere.index = {{1.33, 0}};
    r.sphere.medium = {1};
    r.map = columns;
    r.cells = cells;
    return r;
}

// A wavelength of 2 pi / 10 um: in a medium of index 1 the size parameter is ten times the radius
// in um.
RunRequest contour(std::int32_t nI, std::int32_t nR, float radiusMin, float radiusStep, std::int32_t j1a,
                   std::int32_t j2b, Method method = Method::Mie)
{
    RunRequest r;
    r.graph = Graph::Contour2Angle;
    r.method = method;
    r.light.wavelengths = {0.62831853071795865};
    r.sphere.medium = {1};
    control::ContourSettings& c = r.contour;
    c.j1a = j1a;
    c.j1b = j1a;
    c.j2a = j1a;
    c.j2b = j2b;
    c.indexMin = 1.33;
    c.indexStep = 0.05;
    c.indexMax = 1.33 + nI * 0.05;
    c.radiusMin = radiusMin;
    c.radiusStep = radiusStep;
    c.radiusMax = radiusMin + static_cast<float>(nR) * radiusStep;
    c.nI = nI;
    c.nR = nR;
    return r;
}

} // namespace

TEST(MapEstimate, EveryMapCountsItsTermsAnglesAndJobs)
{
    control::SeriesCosts costs;
    costs.mieTerm = kMieTerm;
    costs.mieTermAngle = kMieTermAngle;
    costs.debyeTerm = kDebyeTerm;
    costs.debyeTermOrderAngle = kDebyeTermOrderAngle;
    costs.windowWavelengthAngle = kWindowCell;
    const struct {
        const char* what;
        RunRequest request;
        std::int32_t threads;
        double seconds;
    } cases[] = {
        // Radii 1, 4, 7, 10 um at 0.5 um: x 12.57, 50.27, 87.96, 125.66; terms 42, 85, 126, 166
        // (419); 181 angles; a job a column, 2 threads; the window takes in every angle of each.
        {"angle map, Mie against radius",
         angleMap(Graph::MapAngleRadius, Method::Mie, 0.5, 0, 1, {1, 10, 3, 0}, {0, 180, 1}), 2,
         419 * (kMieTerm + kMieTermAngle * 181) / 2 + 4 * 181 * kWindowCell},
        // 11 columns of one drop, x = 2 pi 5 1.2 / 0.5 = 75.40: 112 terms each; 181 angles; 8 threads.
        {"angle map, Mie against the imaginary index",
         angleMap(Graph::MapAngleImaginaryIndex, Method::Mie, 0.5, 5, 1.2, {0, 0.1, 10, 1.33}, {90, 180, 0.5}), 8,
         11 * 112 * (kMieTerm + kMieTermAngle * 181) / 8 + 11 * 181 * kWindowCell},
        // Radii 2, 4, 6 um at 0.65 um: x 19.33, 38.67, 58.00; Debye terms 32, 54, 75; two orders
        // over 201 angles; 4 threads for 3 columns.
        {"angle map, Debye against radius",
         angleMap(Graph::MapAngleRadius, Method::Debye, 0.65, 0, 1, {2, 6, 2, 0}, {130, 150, 0.1}), 4,
         (32 + 54 + 75) * (kDebyeTerm + kDebyeTermOrderAngle * 201 * 2) / 3 + 3 * 201 * kWindowCell},
        // Columns of index 1.2, 1.3, 1.4; sizes falling by equal factors from 40 to 10 in two
        // steps: 40, 20, 10, of 74, 51 and 39 terms (164 a column, 492 in all); one angle; a job a
        // column, 3 jobs over 2 threads; 9 cells.
        {"Q over index and size", cellMap(Graph::MapQIndexSize, Method::Mie, {1.2, 1.4, 2, 0}, {10, 40, 2, false, 0}), 2,
         492 * (kMieTerm + kMieTermAngle) / 2 + 9 * kWindowCell},
        // Two columns of real index, five cells of imaginary index at the fixed size x = 50: 85
        // terms each, 850 in all; 2 jobs, whatever the 8 threads.
        {"Q over real and imaginary index",
         cellMap(Graph::MapQRealImaginary, Method::Mie, {1.2, 1.3, 1, 50}, {0.001, 0.1, 4, false, 0}), 8,
         850 * (kMieTerm + kMieTermAngle) / 2 + 10 * kWindowCell},
        // Sizes rising in equal steps 10, 20, 30 in each of 2 columns, by the Debye series: 21, 33
        // and 44 terms (98 a column, 196 in all), two orders at one angle; the cells one after
        // another on one thread.
        {"intensity at one angle, Debye series",
         cellMap(Graph::MapIndexSize, Method::Debye, {1.2, 1.3, 1, 0}, {10, 30, 2, false, 140}), 8,
         196 * (kDebyeTerm + kDebyeTermOrderAngle * 2) + 6 * kWindowCell},
        // One index (nI 0); the first pass's radii 1.0, 1.1, .. 2.0 um (x 10 .. 20: 39, 40, 41, 42,
        // 44, 45, 46, 47, 48, 50, 51 terms, 493), the second pass's 1 and 2 um (39 and 51 terms):
        // 13 spheres of 583 terms over the angle indices 101 .. 400 (300 angles), a job each.
        {"two-angle contour", contour(0, 1, 1, 1, 101, 400), 4,
         583 * (kMieTerm + kMieTermAngle * 300) / 4 + 13 * kWindowCell},
        // Two indices (nI 1), one radius 1.5 um (x 15, 45 terms): 2 spheres in the first pass and
        // 11 in the second, 13 of 585 terms, over 6 angles; the Mie series whatever the method.
        {"two-angle contour, one radius, the Debye series chosen", contour(1, 0, 1.5, 1, 20, 25, Method::Debye), 16,
         585 * (kMieTerm + kMieTermAngle * 6) / 13 + 13 * kWindowCell},
    };
    for (const auto& c : cases) {
        const std::optional<control::MapSeries> series = engine::mapSeriesOf(c.request);
        ASSERT_TRUE(series) << c.what;
        control::DurationInputs in;
        in.graphType = kinds::rowOf(c.request.graph).family;
        in.calcMethod = c.request.method;
        in.costs = costs;
        in.threads = c.threads;
        in.rayOrderCount = [] { return 2; };
        in.map = series;
        const control::DurationEstimate e = control::estimateDuration(in);
        EXPECT_NEAR(e.seconds, c.seconds, 1e-12 * c.seconds) << c.what;
    }
}

// A graph that is no map has no map series; a map whose steps its road refuses has no spheres.
TEST(MapEstimate, OtherGraphsAndRefusedStepsCountNothing)
{
    RunRequest angle;
    angle.graph = Graph::IntensityAngle;
    EXPECT_FALSE(engine::mapSeriesOf(angle));
    const std::optional<control::MapSeries> noColumns =
        engine::mapSeriesOf(cellMap(Graph::MapQIndexSize, Method::Mie, {1.2, 1.4, 0, 0}, {10, 40, 2, false, 0}));
    ASSERT_TRUE(noColumns);
    EXPECT_EQ(noColumns->terms, 0);
    EXPECT_EQ(noColumns->spheres, 0);
}
