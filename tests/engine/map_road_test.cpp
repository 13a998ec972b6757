// The angle maps against independent values: each column of a map against the sphere's index, the
// imaginary index or the radius against Mie amplitudes computed with mpmath at 50 digits
// (tests/fixtures/mie, tools/mie_reference.py), and against the angle road's curve for the same
// drop; then Stop, the thread count and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "../scattering/mie/reference_cases.h"
#include "engine/engine.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

// A wavelength of 2 pi um makes the size parameter the radius in um (in a medium of index 1).
constexpr double kMapUnitWaveNumberLambda = 6.28318530717958;

RunRequest mapRequest(Graph graph, double min, double max, std::int32_t steps, double fixed = 0)
{
    RunRequest r;
    r.graph = graph;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {kMapUnitWaveNumberLambda};
    r.sphere.radius = 10;
    r.sphere.index = {{1.33, 0}};
    r.sphere.medium = {1};
    r.angles = {0, 180, 5};
    r.map = {min, max, steps, fixed};
    return r;
}

struct ColumnCase {
    const char* what;
    RunRequest request;
    std::vector<const char*> references;  // column by column
};

TEST(MapRoad, ColumnsAgreeWithTheReference)
{
    const ColumnCase cases[] = {
        {"index of sphere", mapRequest(Graph::MapAngleSphereIndex, 0.75, 1.33, 1),
         {"mie_x10_m0.75.txt", "mie_x10_m1.33.txt"}},
        {"imaginary index", mapRequest(Graph::MapAngleImaginaryIndex, 0, 0.1, 1, 1.5),
         {"", "mie_x10_m1.5+0.1i.txt"}},
        {"radius", mapRequest(Graph::MapAngleRadius, 0.1, 10, 1), {"mie_x0.1_m1.33.txt", "mie_x10_m1.33.txt"}},
    };
    for (const ColumnCase& c : cases) {
        const RunResult r = engine::run(c.request);
        ASSERT_EQ(r.outcome, Outcome::Complete) << c.what << ": " << r.reason;
        const engine::MapColumns& m = r.map;
        ASSERT_EQ(m.columns, static_cast<std::int32_t>(c.references.size())) << c.what;
        EXPECT_EQ(m.complete, m.columns);
        EXPECT_EQ(m.angleCount, 19);
        EXPECT_EQ(m.firstComputed, 1);
        EXPECT_EQ(m.lastComputed, 37);
        for (std::size_t col = 0; col < c.references.size(); ++col) {
            if (*c.references[col] == 0)
                continue;
            const ReferenceCase ref = ReadReferenceCase(c.references[col]);
            ASSERT_FALSE(ref.angles.empty()) << c.references[col];
            const double forward = std::norm(ref.angles.front().s1);
            int compared = 0;
            for (const ReferenceAngle& a : ref.angles) {
                const double j = a.theta / 5 + 1;
                if (j != std::floor(j))
                    continue;
                const std::size_t at = m.at(static_cast<std::int32_t>(col), static_cast<std::int32_t>(j));
                const double perp = std::norm(a.s1), para = std::norm(a.s2);
                EXPECT_NEAR(m.perp[at], perp, 2e-9 * perp + 1e-12 * forward)
                    << c.what << " column " << col << " theta " << a.theta;
                EXPECT_NEAR(m.para[at], para, 2e-9 * para + 1e-12 * forward)
                    << c.what << " column " << col << " theta " << a.theta;
                ++compared;
            }
            EXPECT_GE(compared, 3) << c.references[col];
        }
    }
}

// The stepped quantity of each column, written out: the index of sphere 1.2, 1.3, 1.4 over a fixed
// medium; the medium 1.0, 1.1, 1.2 under the boxes' sphere; the radius 2, 4, 6.
TEST(MapRoad, EachColumnIsTheSphereOfItsStep)
{
    RunRequest r = mapRequest(Graph::MapAngleSphereIndex, 1.2, 1.4, 2);
    r.sphere.medium = {1.25};
    RunResult got = engine::run(r);
    ASSERT_TRUE(got.complete()) << got.reason;
    ASSERT_EQ(got.map.spheres.size(), 3u);
    EXPECT_DOUBLE_EQ(got.map.spheres[1].refractReal, 1.3);
    EXPECT_DOUBLE_EQ(got.map.spheres[1].relIndexRe, 1.3 / 1.25);
    EXPECT_DOUBLE_EQ(got.map.spheres[2].sizeParameter, 10 * 1.25);

    r = mapRequest(Graph::MapAngleMediumIndex, 1.0, 1.2, 2);
    r.sphere.index = {{1.5, 0.01}};
    got = engine::run(r);
    ASSERT_TRUE(got.complete()) << got.reason;
    EXPECT_DOUBLE_EQ(got.map.spheres[2].refractMedium, 1.2);
    EXPECT_DOUBLE_EQ(got.map.spheres[2].relIndexIm, 0.01 / 1.2);
    EXPECT_EQ(got.x.title, "Refractive index of medium");

    r = mapRequest(Graph::MapAngleRadius, 2, 6, 2);
    r.sphere.radius = 0;
    got = engine::run(r);
    ASSERT_TRUE(got.complete()) << got.reason;
    EXPECT_DOUBLE_EQ(got.map.parameter[1], 4);
    EXPECT_DOUBLE_EQ(got.map.spheres[1].radius, 4);
    EXPECT_NEAR(got.map.spheres[1].sizeParameter, 4, 1e-13);
}

// Another road, another way: the angle road's intensity curve of each column's drop.
TEST(MapRoad, AColumnIsTheAngleCurveOfItsDrop)
{
    RunRequest r = mapRequest(Graph::MapAngleRadius, 20, 60, 4);
    r.sphere.index = {{1.33, 1e-4}};
    r.angles = {120, 160, 0.25};
    const RunResult map = engine::run(r);
    ASSERT_TRUE(map.complete()) << map.reason;
    for (std::int32_t c = 0; c < map.map.columns; ++c) {
        RunRequest one = r;
        one.graph = Graph::IntensityAngle;
        one.sphere.radius = 20 + 10.0 * c;
        one.map = {};
        const RunResult curve = engine::run(one);
        ASSERT_TRUE(curve.complete()) << curve.reason;
        ASSERT_EQ(curve.angles.firstComputed, map.map.firstComputed);
        ASSERT_EQ(curve.angles.lastComputed, map.map.lastComputed);
        for (std::int32_t j = map.map.firstComputed; j <= map.map.lastComputed; ++j) {
            const double perp = curve.angles.perp[static_cast<std::size_t>(j)];
            const double para = curve.angles.para[static_cast<std::size_t>(j)];
            EXPECT_NEAR(map.map.perp[map.map.at(c, j)], perp, 1e-12 * perp) << "column " << c << " j " << j;
            EXPECT_NEAR(map.map.para[map.map.at(c, j)], para, 1e-12 * para) << "column " << c << " j " << j;
        }
        EXPECT_NEAR(map.map.efficiencies[static_cast<std::size_t>(c)].qsca, curve.efficiencies.qsca,
                    1e-12 * curve.efficiencies.qsca);
    }
}

// ---- Stop, threads, refusals.

RunRequest largeMapDrops(int threads)
{
    RunRequest r = mapRequest(Graph::MapAngleRadius, 1000, 1010, 9);
    r.light.wavelengths = {0.65};
    r.angles = {130, 145, 0.05};
    r.threads = threads;
    return r;
}

TEST(MapRoad, StopKeepsTheColumnsCompleteBeforeIt)
{
    // On one thread the columns run in order: Stop seen after the third is reported begins no
    // fourth.
    StopAfter stop(3);
    const RunResult r = engine::run(largeMapDrops(1), stop);
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_EQ(r.map.complete, 3);
    const RunResult whole = engine::run(largeMapDrops(1));
    ASSERT_TRUE(whole.complete());
    EXPECT_EQ(whole.map.complete, 10);
    const std::size_t j = r.map.at(2, 2700);
    EXPECT_GT(r.map.perp[j], 0);
    EXPECT_EQ(r.map.perp[j], whole.map.perp[j]);
    EXPECT_EQ(r.map.perp[r.map.at(3, 2700)], 0);
}

// A Stop asked before the columns begin is answered before the map's cells are sized (for a large
// map, hundreds of megabytes the user would wait for): nothing is complete and nothing is held.
TEST(MapRoad, AStopBeforeTheColumnsSizesNoCells)
{
    StopAfter stop(0);
    const RunResult r = engine::run(largeMapDrops(4), stop);
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_EQ(r.map.complete, 0);
    for (std::size_t size : {r.map.s1.size(), r.map.s2.size(), r.map.perp.size(), r.map.para.size()})
        EXPECT_EQ(size, 0u);
}

TEST(MapRoad, ColumnsAreTheSameBitsOnAnyThreadCount)
{
    const RunResult a = engine::run(largeMapDrops(1)), b = engine::run(largeMapDrops(4));
    ASSERT_TRUE(a.complete() && b.complete());
    for (const auto& [u, v] : {std::pair{&a.map.perp, &b.map.perp}, {&a.map.para, &b.map.para}}) {
        ASSERT_EQ(u->size(), v->size());
        EXPECT_EQ(std::memcmp(u->data(), v->data(), u->size() * sizeof(double)), 0);
    }
}

TEST(MapRoad, RefusesWhatItCannotCompute)
{
    // A drop beyond the series' term limit.
    RunRequest r = mapRequest(Graph::MapAngleRadius, 10, 1e9, 2);
    RunResult got = engine::run(r);
    EXPECT_EQ(got.outcome, Outcome::Refused);
    EXPECT_EQ(got.setting, "radius");
    // The wavelength map and other methods stay with the window's road.
    r = mapRequest(Graph::MapAngleWavelength, 400, 700, 2);
    EXPECT_FALSE(engine::covers(r));
    r = mapRequest(Graph::MapAngleRadius, 1, 2, 2);
    r.method = kinds::Method::Debye;
    EXPECT_FALSE(engine::covers(r));
    EXPECT_TRUE(engine::covers(mapRequest(Graph::MapAngleImaginaryIndex, 0, 1, 2, 1.33)));
}

} // namespace
