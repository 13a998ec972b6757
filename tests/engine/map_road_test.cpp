// The angle maps against independent values: each column of a map against the sphere's index, the
// imaginary index, the radius or the wavelength against Mie amplitudes computed with mpmath at 50 digits
// (tests/fixtures/mie, tools/mie_reference.py), and against the angle road's curve for the same
// drop; then Stop, the thread count and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstring>
#include <utility>
#include <vector>

#include "../scattering/mie/reference_cases.h"
#include "control/progress_kernel.h"
#include "engine/costed_parts.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "engine/roads.h"
#include "scattering/mie/mie_series.h"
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

// The map against wavelength over `map` (nm) with the same index at every column.
RunRequest overWavelength(const engine::MapRange& map, engine::ComplexIndex index, double medium)
{
    RunRequest r = mapRequest(Graph::MapAngleWavelength, map.min, map.max, map.steps);
    r.light.wavelengths = engine::wavelengthsOfMap(map);
    r.sphere.index.assign(r.light.wavelengths.size(), index);
    r.sphere.medium.assign(r.light.wavelengths.size(), medium);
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
        // At pi um a drop of 10 um has x = 20, at 2 pi um x = 10.
        {"wavelength",
         overWavelength({1000 * kMapUnitWaveNumberLambda / 2, 1000 * kMapUnitWaveNumberLambda, 1}, {1.33, 0}, 1),
         {"", "mie_x10_m1.33.txt"}},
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

// ---- The map against wavelength.

// A data file's table with rows at the columns' wavelengths 400, 500, 600 and 700 nm (32-bit, as a
// file is read): each column takes its row's index, exactly.
struct TabulatedSphere {
    static constexpr float lambda[5] = {0, 0.4f, 0.5f, 0.6f, 0.7f};
    static constexpr float n[5] = {0, 1.343f, 1.337f, 1.332f, 1.329f};
    static constexpr float k[5] = {0, 2e-3f, 1e-3f, 5e-4f, 0};

    static settings::Settings settings()
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = "Map: angle v. wavelength";
        w.method = "Mie";
        w.lambda = "0.55";
        w.xmin = "100";
        w.xmax = "160";
        w.step = "0.5";
        w.angle = "4";
        w.sphereIndex = settings::SphereIndex::File;
        w.mediumIndex = settings::MediumIndex::Fixed;
        w.refractMedium = "1.2";
        w.f9min = "400";
        w.f9max = "700";
        w.f9step = "3";
        return s;
    }
    static engine::IndexData data()
    {
        engine::IndexData d;
        d.sphereFile = refractive::DataFileSource{{lambda, n, k}, 4};
        d.previousMedium = 1.2;
        return d;
    }
};

// The request of the map against wavelength, written out: the columns' wavelengths, the row of
// the table at each, the typed medium, the drop's radius from the angle box.
TEST(MapRoad, AWavelengthMapsRequestHoldsEachColumnsIndex)
{
    const engine::RequestOf made = engine::requestOf(TabulatedSphere::settings(), TabulatedSphere::data());
    ASSERT_TRUE(made.request) << made.reason;
    const RunRequest& r = *made.request;
    EXPECT_EQ(r.light.wavelengths, (std::vector<double>{0.4, 0.5, 0.6, 0.7}));
    const std::vector<engine::ComplexIndex> index = {
        {double(1.343f), double(2e-3f)}, {double(1.337f), double(1e-3f)}, {double(1.332f), double(5e-4f)}, {double(1.329f), 0}};
    ASSERT_EQ(r.sphere.index.size(), index.size());
    for (std::size_t i = 0; i < index.size(); ++i) {
        EXPECT_EQ(r.sphere.index[i].n, index[i].n) << i;
        EXPECT_EQ(r.sphere.index[i].k, index[i].k) << i;
    }
    EXPECT_EQ(r.sphere.medium, (std::vector<double>(4, 1.2)));
    EXPECT_EQ(r.sphere.radius, 4);
    EXPECT_EQ(r.map, (engine::MapRange{400, 700, 3, 0}));
    EXPECT_TRUE(engine::covers(r));

    // A column at no wavelength is refused, naming the map's first box.
    settings::Settings s = TabulatedSphere::settings();
    s.window.f9min = "0";
    const engine::RequestOf refused = engine::requestOf(s, TabulatedSphere::data());
    EXPECT_FALSE(refused.request);
    EXPECT_EQ(refused.setting, "f9min");
}

// Another road: each column is the angle road's curve of the drop at the column's wavelength with
// the index of the table's row there.
TEST(MapRoad, AWavelengthColumnIsTheAngleCurveAtItsWavelength)
{
    const engine::RequestOf made = engine::requestOf(TabulatedSphere::settings(), TabulatedSphere::data());
    ASSERT_TRUE(made.request) << made.reason;
    const RunResult map = engine::run(*made.request);
    ASSERT_TRUE(map.complete()) << map.reason;
    ASSERT_EQ(map.map.columns, 4);
    const double lambda[] = {0.4, 0.5, 0.6, 0.7};
    for (std::int32_t c = 0; c < 4; ++c) {
        RunRequest one;
        one.graph = Graph::IntensityAngle;
        one.method = kinds::Method::Mie;
        one.light.wavelengths = {lambda[c]};
        one.sphere.radius = 4;
        one.sphere.index = {{TabulatedSphere::n[c + 1], TabulatedSphere::k[c + 1]}};
        one.sphere.medium = {1.2};
        one.angles = {100, 160, 0.5};
        const RunResult curve = engine::run(one);
        ASSERT_TRUE(curve.complete()) << curve.reason;
        ASSERT_EQ(curve.angles.firstComputed, map.map.firstComputed);
        for (std::int32_t j = map.map.firstComputed; j <= map.map.lastComputed; ++j) {
            const double perp = curve.angles.perp[static_cast<std::size_t>(j)];
            const double para = curve.angles.para[static_cast<std::size_t>(j)];
            EXPECT_NEAR(map.map.perp[map.map.at(c, j)], perp, 1e-12 * perp) << "column " << c << " j " << j;
            EXPECT_NEAR(map.map.para[map.map.at(c, j)], para, 1e-12 * para) << "column " << c << " j " << j;
        }
    }
    // Wavelengths that are not the columns' are refused.
    RunRequest wrong = *made.request;
    wrong.light.wavelengths[2] = 0.61;
    const RunResult refused = engine::run(wrong);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.setting, "wavelengths");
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

// A front end copies the columns the run hands on as whole while the run goes on (the window takes
// them in then): what it copied is, bit for bit, what the run returns, and every column comes
// once, in order, up to the last.
class ColumnCopies : public engine::Progress {
public:
    void mapColumnsWhole(const engine::MapColumns& m, std::int32_t complete) override
    {
        counts.push_back(complete);
        for (auto c = static_cast<std::int32_t>(s1.size()); c < complete; ++c) {
            s1.emplace_back(m.s1.begin() + static_cast<std::ptrdiff_t>(m.at(c, m.firstComputed)),
                            m.s1.begin() + static_cast<std::ptrdiff_t>(m.at(c, m.lastComputed) + 1));
            qext.push_back(m.efficiencies[static_cast<std::size_t>(c)].qext);
        }
    }
    std::vector<std::int32_t> counts;
    std::vector<std::vector<std::complex<double>>> s1;
    std::vector<double> qext;
};

TEST(MapRoad, ColumnsHandedOnAsWholeAreTheColumnsItReturns)
{
    for (int threads : {1, 4}) {
        ColumnCopies copies;
        const RunResult r = engine::run(largeMapDrops(threads), copies);
        ASSERT_TRUE(r.complete()) << threads;
        const engine::MapColumns& m = r.map;
        ASSERT_FALSE(copies.counts.empty()) << threads;
        EXPECT_TRUE(std::is_sorted(copies.counts.begin(), copies.counts.end()) &&
                    std::adjacent_find(copies.counts.begin(), copies.counts.end()) == copies.counts.end())
            << threads;
        EXPECT_EQ(copies.counts.back(), m.columns) << threads;
        ASSERT_EQ(copies.s1.size(), static_cast<std::size_t>(m.columns)) << threads;
        for (std::int32_t c = 0; c < m.columns; ++c) {
            const auto k = static_cast<std::size_t>(c);
            EXPECT_EQ(std::memcmp(copies.s1[k].data(), &m.s1[m.at(c, m.firstComputed)],
                                  copies.s1[k].size() * sizeof(std::complex<double>)),
                      0)
                << threads << " threads, column " << c;
            EXPECT_EQ(copies.qext[k], m.efficiencies[k].qext) << threads << " threads, column " << c;
        }
    }
}

TEST(MapRoad, RefusesWhatItCannotCompute)
{
    // A drop beyond the series' term limit.
    RunRequest r = mapRequest(Graph::MapAngleRadius, 10, 1e9, 2);
    RunResult got = engine::run(r);
    EXPECT_EQ(got.outcome, Outcome::Refused);
    EXPECT_EQ(got.setting, "radius");
    // The map against wavelength without an index at each column's wavelength; a method that draws
    // no angle-map column is refused in the window's words.
    r = mapRequest(Graph::MapAngleWavelength, 400, 700, 2);
    EXPECT_FALSE(engine::covers(r));
    r = mapRequest(Graph::MapAngleRadius, 1, 2, 2);
    r.method = kinds::Method::Huygens;
    EXPECT_TRUE(engine::covers(r));
    got = engine::run(r);
    EXPECT_EQ(got.outcome, Outcome::Refused);
    EXPECT_EQ(got.reason, "Huygens calculations are not available for this graph type.");
    EXPECT_EQ(got.setting, "method");
    EXPECT_TRUE(engine::covers(mapRequest(Graph::MapAngleImaginaryIndex, 0, 1, 2, 1.33)));
}

// The time left of a map told from its columns done by their cost. A column's series takes a
// time in proportion to its terms, about x + 4.05 x^(1/3) + 2 for size parameter x, so along
// a range of radii the last columns take several times as long as the first. The table: the
// columns' costs, each column's time at a microsecond a term, the columns done in order; the
// truth is the time of the columns not done. A pace per column counted (the first columns'
// pace spread over the rest) promises the end of 100-500 um several times too soon.
TEST(MapRoad, TheTimeLeftFollowsTheColumnsTermsNotTheirCount)
{
    const struct {
        double rMin, rMax;  // um, at 0.55 um
        int columns;
        double doneShare;   // of the columns, done in column order
    } cases[] = {
        {100, 500, 1000, 0.18},  // the large drops' map
        {1, 20, 500, 0.05},
        {100, 500, 1000, 0.9},
        {50, 50, 300, 0.4},      // columns of equal cost: any reading gives the truth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rMin);
        std::vector<std::int64_t> terms;
        for (int i = 0; i < c.columns; ++i) {
            const double r = c.rMin + (c.rMax - c.rMin) * i / (c.columns - 1);
            const double x = 2 * 3.14159265358979 * r / 0.55;
            terms.push_back(static_cast<std::int64_t>(std::ceil(x + 4.05 * std::cbrt(x) + 2)));
        }
        const int done = static_cast<int>(c.doneShare * c.columns);
        double elapsed = 0, truth = 0;
        for (int i = 0; i < c.columns; ++i)
            (i < done ? elapsed : truth) += 1e-6 * static_cast<double>(terms[static_cast<std::size_t>(i)]);
        engine::CostedParts parts(terms);
        for (int i = 0; i < done; ++i)
            parts.done(static_cast<std::size_t>(i));
        const double left = control::partsSecondsLeft(parts.fraction(), elapsed);
        EXPECT_NEAR(left / truth, 1.0, 1e-9);
    }
    // Nothing done yet: no estimate.
    EXPECT_LT(control::partsSecondsLeft(0, 3), 0);
}

// A progress that says stop from its `questions`-th question on, or once it has been told
// `fractions` fractions, noting the terms the series had added at their angles by then: what a
// run adds after it is work the user waits for after Stop.
class StopAtQuestion : public engine::Progress {
public:
    StopAtQuestion(int questions, int fractions) : questions_(questions), fractions_(fractions) {}
    void fraction(double) override { --fractions_; }
    bool stopRequested() const override
    {
        const bool stop = --questions_ <= 0 || fractions_.load() <= 0;
        if (stop && !stopped_.exchange(true))
            atStop_.store(mieAngleTermsSummed());
        return stop;
    }
    std::int64_t summedAfterStop() const { return mieAngleTermsSummed() - atStop_.load(); }

private:
    mutable std::atomic<int> questions_;
    std::atomic<int> fractions_;
    mutable std::atomic<bool> stopped_{false};
    mutable std::atomic<std::int64_t> atStop_{0};
};

// After Stop on a map of 90,001 angles a column a worker adds no term at any angle once it has
// seen the stop, and the runs under way reach every angle a few terms at a time: on one thread
// (Stop seen at a term of the second column) nothing is added after it, on four threads (Stop
// seen as the second column is reported) at most two runs of eight terms a worker. The columns
// complete from the first are kept.
TEST(MapRoad, StopAddsNoTermsAfterItAtAWideGridsAngles)
{
    const struct {
        int threads, questions, fractions;
    } cases[] = {{1, 300, 1 << 30}, {4, 1 << 30, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threads);
        RunRequest r = mapRequest(Graph::MapAngleRadius, 150, 160, 15);
        r.angles = {0, 90, 0.001};
        r.threads = c.threads;
        StopAtQuestion stop(c.questions, c.fractions);
        const RunResult got = engine::run(r, stop);
        const std::int64_t after = stop.summedAfterStop();
        ASSERT_EQ(got.outcome, Outcome::Stopped);
        const std::int64_t angles = got.map.rows();
        EXPECT_GT(angles, 90000);
        if (c.threads == 1) {
            EXPECT_EQ(after, 0);
            EXPECT_EQ(got.map.complete, 1);
        } else {
            EXPECT_LE(after, c.threads * 16 * angles);
        }
        for (std::int32_t k = 0; k < got.map.complete; ++k)
            EXPECT_GT(got.map.perp[got.map.at(k, 2)], 0) << k;
    }
}

} // namespace
