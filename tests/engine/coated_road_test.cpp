// The engine's coated sphere (a core in one coating, in a medium) on the angle graphs: against
// amplitudes computed with mpmath (tests/fixtures/layered, tools/coated_reference.py and
// tools/coated_absorbing_reference.py), against the homogeneous sphere where the layers make one
// (a core and coating of one index; a coating of the medium's index), the same bits as one sum
// of the kernel over the whole window on any thread count, Stop and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "../scattering/layered/coated_fixtures.h"
#include "engine/engine.h"
#include "engine/roads.h"
#include "scattering/layered/ray_paths.h"
#include "scattering/mie/debye_series.h"
#include "stop_after.h"

namespace coated_road {

using engine::ComplexIndex;
using engine::RunRequest;
using engine::RunResult;

RunRequest coated(double r1, double r2, ComplexIndex core, ComplexIndex coating, double medium, double lambda,
                  engine::AngleRange angles = {0, 180, 1})
{
    RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::CoatedSphere;
    r.light.wavelengths = {lambda};
    r.sphere.radius = r2;
    r.sphere.index = {{1.5, 0}};
    r.sphere.medium = {medium};
    r.angles = angles;
    r.layers.radii = {r1, r2};
    r.layers.index = {{core}, {coating}};
    return r;
}

// The homogeneous sphere of radius r and index m in the same medium, by the Mie series.
RunRequest homogeneous(const RunRequest& like, double r, ComplexIndex m)
{
    RunRequest h = like;
    h.method = kinds::Method::Mie;
    h.layers = {};
    h.sphere.radius = r;
    h.sphere.index = {m};
    return h;
}

// The angle index of a scattering angle on the request's grid.
std::int32_t indexOf(const RunResult& r, double theta)
{
    return static_cast<std::int32_t>(std::lround(theta / r.angles.step)) + 1;
}

double largest(const RunResult& r)
{
    double top = 0;
    for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; ++j)
        top = std::max({top, std::abs(r.angles.s1[j]), std::abs(r.angles.s2[j])});
    return top;
}

// Both runs' amplitudes over the computed window within tol of the larger's largest modulus.
void expectSameAmplitudes(const RunResult& a, const RunResult& b, double tol, const std::string& what)
{
    ASSERT_TRUE(a.complete()) << what << ": " << a.reason;
    ASSERT_TRUE(b.complete()) << what << ": " << b.reason;
    ASSERT_EQ(a.angles.firstComputed, b.angles.firstComputed);
    ASSERT_EQ(a.angles.lastComputed, b.angles.lastComputed);
    const double scale = std::max(largest(a), largest(b));
    ASSERT_GT(scale, 0) << what;
    for (std::int32_t j = a.angles.firstComputed; j <= a.angles.lastComputed; ++j) {
        ASSERT_LE(std::abs(a.angles.s1[j] - b.angles.s1[j]), tol * scale) << what << " j=" << j;
        ASSERT_LE(std::abs(a.angles.s2[j] - b.angles.s2[j]), tol * scale) << what << " j=" << j;
    }
    EXPECT_NEAR(a.efficiencies.qext, b.efficiencies.qext, tol * 10 * b.efficiencies.qext) << what;
    EXPECT_NEAR(a.efficiencies.qsca, b.efficiencies.qsca, tol * 10 * b.efficiencies.qext) << what;
    EXPECT_NEAR(a.efficiencies.g, b.efficiencies.g, tol * 10) << what;
}

// ---- Against mpmath.

TEST(CoatedRoad, TypedSpheresInAMediumAgainstMpmath)
{
    const auto cases = ReadCoatedTypedCases();
    ASSERT_GE(cases.size(), 3u);
    for (const CoatedTypedCase& c : cases) {
        const RunRequest r = coated(std::stod(c.r1), std::stod(c.r2), {std::stod(c.n1), 0}, {std::stod(c.n2), 0},
                                    std::stod(c.medium), std::stod(c.lambda), {0, 180, 0.1});
        const RunResult out = engine::run(r);
        ASSERT_TRUE(out.complete()) << c.name << ": " << out.reason;
        EXPECT_NEAR(out.series.sizeParameter, c.y, 1e-12 * c.y) << c.name;
        EXPECT_NEAR(out.efficiencies.qext, c.qext, 1e-10 * c.qext) << c.name;
        double scale = 0;
        for (const CoatedReferenceAngle& a : c.angles)
            scale = std::max({scale, std::abs(a.s1), std::abs(a.s2)});
        for (const CoatedReferenceAngle& a : c.angles) {
            const std::int32_t j = indexOf(out, a.theta);
            EXPECT_LE(std::abs(out.angles.s1[j] - a.s1), 1e-10 * scale) << c.name << " theta " << a.theta;
            EXPECT_LE(std::abs(out.angles.s2[j] - a.s2), 1e-10 * scale) << c.name << " theta " << a.theta;
            // The curve drawn is the intensity of those amplitudes.
            EXPECT_NEAR(out.angles.perp[j], std::norm(a.s1), 1e-9 * scale * scale) << c.name;
        }
    }
}

TEST(CoatedRoad, AbsorbingLayersAgainstMpmath)
{
    // Size parameters as the references give them: a wavelength of 2 pi um in a vacuum.
    const double lambda = 2 * std::numbers::pi;
    int checked = 0;
    RunResult out;
    std::string name;
    double scale = 0;
    ForEachFixtureLine("layered/coated_absorbing.txt", [&](std::istringstream& s, const std::string& line) {
        std::string tag;
        if (line.rfind("case ", 0) == 0) {
            double x, y, n1, k1, n2, k2;
            s >> tag >> name >> x >> y >> n1 >> k1 >> n2 >> k2;
            out = engine::run(coated(x, y, {n1, k1}, {n2, k2}, 1, lambda, {0, 180, 5}));
            ASSERT_TRUE(out.complete()) << name << ": " << out.reason;
            scale = largest(out);
        } else if (line.rfind("q ", 0) == 0) {
            double qext, qsca, qabs, g;
            s >> tag >> qext >> qsca >> qabs >> g;
            EXPECT_NEAR(out.efficiencies.qext, qext, 1e-9 * qext) << name;
            EXPECT_NEAR(out.efficiencies.qsca, qsca, 1e-9 * qext) << name;
            EXPECT_NEAR(out.efficiencies.qabs, qabs, 1e-9 * qext) << name;
            EXPECT_NEAR(out.efficiencies.g, g, 1e-9) << name;
        } else {
            const CoatedReferenceAngle a = ReadCoatedReferenceAngle(s);
            const std::int32_t j = indexOf(out, a.theta);
            EXPECT_LE(std::abs(out.angles.s1[j] - a.s1), 1e-9 * scale) << name << " theta " << a.theta;
            EXPECT_LE(std::abs(out.angles.s2[j] - a.s2), 1e-9 * scale) << name << " theta " << a.theta;
            ++checked;
        }
    });
    EXPECT_GE(checked, 20);
}

// ---- Identities: layers that make one homogeneous sphere.

struct OneSphere {
    const char* what;
    double r1, r2;
    ComplexIndex m;
    double medium, lambda;
};

TEST(CoatedRoad, ACoreAndCoatingOfOneIndexAreTheHomogeneousSphere)
{
    const OneSphere cases[] = {
        {"small glass", 0.05, 0.12, {1.5, 0}, 1, 0.55},
        {"water drop in air", 3, 5, {1.333, 0}, 1, 0.65},
        {"absorbing in water", 1.2, 2, {1.6, 0.05}, 1.33, 0.5},
        {"large", 20, 30, {1.45, 0.001}, 1, 0.6},
    };
    for (const OneSphere& c : cases) {
        const RunRequest r = coated(c.r1, c.r2, c.m, c.m, c.medium, c.lambda, {0, 180, 0.25});
        expectSameAmplitudes(engine::run(r), engine::run(homogeneous(r, c.r2, c.m)), 1e-10, c.what);
    }
}

TEST(CoatedRoad, ACoatingOfTheMediumsIndexLeavesTheBareCore)
{
    const OneSphere cases[] = {
        {"small in air", 0.08, 0.1, {1.55, 0}, 1, 0.5},
        {"core in water", 2, 3, {1.5, 0}, 1.33, 0.65},
        {"absorbing core in water", 1, 2.5, {1.7, 0.1}, 1.33, 0.45},
    };
    for (const OneSphere& c : cases) {
        const RunRequest r = coated(c.r1, c.r2, c.m, {c.medium, 0}, c.medium, c.lambda, {0, 180, 0.25});
        const RunResult layered = engine::run(r);
        const RunResult core = engine::run(homogeneous(r, c.r1, c.m));
        ASSERT_TRUE(layered.complete()) << c.what << ": " << layered.reason;
        ASSERT_TRUE(core.complete()) << c.what << ": " << core.reason;
        // Efficiencies are per cross-section of the particle: the core's per its own.
        const double area = (c.r1 / c.r2) * (c.r1 / c.r2);
        EXPECT_NEAR(layered.efficiencies.qext, core.efficiencies.qext * area, 1e-10 * core.efficiencies.qext) << c.what;
        EXPECT_NEAR(layered.efficiencies.g, core.efficiencies.g, 1e-9) << c.what;
        const double scale = largest(core);
        for (std::int32_t j = core.angles.firstComputed; j <= core.angles.lastComputed; ++j) {
            ASSERT_LE(std::abs(layered.angles.s1[j] - core.angles.s1[j]), 1e-10 * scale) << c.what << " j=" << j;
            ASSERT_LE(std::abs(layered.angles.s2[j] - core.angles.s2[j]), 1e-10 * scale) << c.what << " j=" << j;
        }
    }
}

// ---- The same bits as one sum of the kernel, on any thread count; Stop; refusals.

TEST(CoatedRoad, TheSameBitsAsOneSumOverTheWindowOnAnyThreadCount)
{
    RunRequest r = coated(7.5, 10, {1.5, 0.01}, {1.3333, 0}, 1.33, 0.65, {0, 180, 0.1});
    r.threads = 1;
    const RunResult one = engine::run(r);
    r.threads = 4;
    const RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    ASSERT_TRUE(four.complete()) << four.reason;
    // The window's own road: the kernel once over the whole window.
    const layered::CoatedSphereResult whole = layered::SumCoatedSphere(engine::coatedInput(r, one.angles));
    for (std::int32_t j = one.angles.firstComputed; j <= one.angles.lastComputed; ++j) {
        ASSERT_EQ(one.angles.s1[j], whole.s1[j]) << j;
        ASSERT_EQ(one.angles.s2[j], whole.s2[j]) << j;
        ASSERT_EQ(four.angles.s1[j], whole.s1[j]) << j;
        ASSERT_EQ(four.angles.s2[j], whole.s2[j]) << j;
        ASSERT_EQ(four.angles.unpol[j], one.angles.unpol[j]) << j;
    }
    EXPECT_EQ(one.efficiencies, four.efficiencies);
    EXPECT_EQ(one.efficiencies.qext, whole.qext);
    EXPECT_EQ(one.efficiencies.g, whole.g);
}

TEST(CoatedRoad, StopEndsTheRunWithNothingDrawn)
{
    RunRequest r = coated(7.5, 10, {1.5, 0}, {1.3333, 0}, 1.33, 0.65, {0, 180, 0.05});
    r.threads = 2;
    StopAfter stop(0);
    const RunResult out = engine::run(r, stop);
    EXPECT_EQ(out.outcome, engine::Outcome::Stopped);
    EXPECT_TRUE(out.curves.empty());
}

TEST(CoatedRoad, RefusalsSayWhy)
{
    struct Case {
        const char* what;
        RunRequest request;
        const char* reason;
        const char* setting;
    };
    const Case cases[] = {
        {"too large", coated(50000, 90000, {1.5, 0}, {1.33, 0}, 1, 0.5), "Reduce radius or increase wavelength",
         "radius"},
        {"a core of index 0", coated(1, 2, {0, 0}, {1.33, 0}, 1, 0.5),
         "The refractive indices of the core and of the coating must be greater than 0", "coated"},
    };
    for (const Case& c : cases) {
        const RunResult out = engine::run(c.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << c.what;
        EXPECT_EQ(out.reason, c.reason) << c.what;
        EXPECT_EQ(out.setting, c.setting) << c.what;
    }
    // Debye terms asked with no series named (no choice of the dialog gives them) are not computed.
    RunRequest paths = coated(1, 2, {1.5, 0}, {1.33, 0}, 1, 0.5);
    paths.layers.debyePaths = true;
    EXPECT_FALSE(engine::covers(paths));
    EXPECT_TRUE(engine::covers(coated(1, 2, {1.5, 0}, {1.33, 0}, 1, 0.5)));
}

// ---- The Debye terms of a ray path

RunRequest path(RunRequest r, double n, double a, double b)
{
    r.layers.debyePaths = true;
    r.layers.series = layered::CoatedSeries::Paths;
    r.layers.paths = {{n, a, b, 1}};
    return r;
}

// The run's amplitudes at every index of its grid of 19 angles up to 90 degrees against the
// homogeneous sphere's Debye term p of size parameter x and relative index m, by the Debye series'
// kernel over as many orders as the coated sphere sums.
void expectDebyeTerm(const RunResult& got, double x, double m, int p, std::int32_t terms, const std::string& what)
{
    ASSERT_TRUE(got.complete()) << what << ": " << got.reason;
    const DebyeSeriesResult want = SumDebyeSeries(FullRangeDebyeInput(x, {m, 0}, 19, terms, p));
    double scale = 0;
    for (std::int32_t j = 1; j <= 37; ++j)
        scale = std::max(scale, std::abs(want.s1[j]));
    ASSERT_GT(scale, 0) << what;
    for (std::int32_t j = 1; j <= 37; ++j) {
        ASSERT_LE(std::abs(got.angles.s1[j] - want.s1[j]), 1e-9 * scale) << what << " j=" << j;
        ASSERT_LE(std::abs(got.angles.s2[j] - want.s2[j]), 1e-9 * scale) << what << " j=" << j;
    }
}

// A core of the coating's index: the path (p - 1, 2p, p) crosses the particle p times, the Debye
// term p of the homogeneous sphere. A coating of the medium's index: the path (q, 2, q + 1) is the
// bare core's term q + 1.
TEST(CoatedRoad, RayPathsThatAreDebyeTermsOfAHomogeneousSphere)
{
    for (int p = 1; p <= 3; ++p) {
        const RunRequest one = coated(0.4, 0.86, {1.4, 0}, {1.4, 0}, 1, 0.6, {0, 180, 5});
        const RunResult whole = engine::run(one);
        const double y = whole.series.sizeParameter, x = y * 0.4 / 0.86;
        const std::int32_t terms = layered::CoatedTermCount(y, false);
        expectDebyeTerm(engine::run(path(one, p - 1, 2.0 * p, p)), y, 1.4, p, terms, "one index, p " + std::to_string(p));
        const int q = p - 1;
        const RunRequest open = coated(0.4, 0.86, {1.4, 0}, {1, 0}, 1, 0.6, {0, 180, 5});
        expectDebyeTerm(engine::run(path(open, q, 2, q + 1)), x, 1.4, q + 1, terms,
                        "open coating, q " + std::to_string(q));
    }
}

TEST(CoatedRoad, RayPathsHaveTheSameBitsAsOneSumOnAnyThreadCount)
{
    RunRequest r = coated(2, 3, {1.6, 0}, {1.33, 0}, 1, 0.55, {0, 180, 0.1});
    r.layers.debyePaths = true;
    for (const auto& [series, what] : {std::pair{layered::CoatedSeries::Label, "a label"},
                                       {layered::CoatedSeries::PQ, "p and q"},
                                       {layered::CoatedSeries::Paths, "N, A, B"}}) {
        r.layers.series = series;
        r.layers.label = "p1r1";
        r.layers.p = 2;
        r.layers.q = 1;
        r.layers.paths = {{1, 2, 2, 2}};
        r.threads = 1;
        const RunResult one = engine::run(r);
        r.threads = 4;
        const RunResult four = engine::run(r);
        ASSERT_TRUE(one.complete()) << what << ": " << one.reason;
        ASSERT_TRUE(four.complete()) << what << ": " << four.reason;
        const layered::CoatedSphereResult whole = layered::SumCoatedSphere(engine::coatedInput(r, one.angles));
        ASSERT_GT(largest(one), 0) << what;
        for (std::int32_t j = one.angles.firstComputed; j <= one.angles.lastComputed; ++j) {
            ASSERT_EQ(one.angles.s1[j], whole.s1[j]) << what << " j=" << j;
            ASSERT_EQ(four.angles.s2[j], whole.s2[j]) << what << " j=" << j;
        }
        EXPECT_EQ(one.efficiencies.qext, whole.qext) << what;
    }
    // Terms asked of an absorbing sphere are refused; terms with no series named are not computed.
    RunRequest absorbing = path(coated(1, 2, {1.5, 0.1}, {1.33, 0}, 1, 0.5), 1, 2, 2);
    const RunResult out = engine::run(absorbing);
    EXPECT_EQ(out.outcome, engine::Outcome::Refused);
    EXPECT_EQ(out.setting, "coated");
    absorbing.layers.series = layered::CoatedSeries::Whole;
    EXPECT_FALSE(engine::covers(absorbing));
}

// A range of the path list. A core of the coating's index leaves one path of each order N the
// Debye term p = N + 1 of the homogeneous sphere, the others through an interface that is none:
// the orders 0 to N summed are the homogeneous sphere's terms 0 to N + 1 summed (the Debye
// series' kernel, orders 0 .. -p).
TEST(CoatedRoad, ARangeOfThePathListIsTheSumOfItsDebyeTerms)
{
    for (int top = 0; top <= 3; ++top) {
        RunRequest r = coated(0.4, 0.86, {1.4, 0}, {1.4, 0}, 1, 0.6, {0, 180, 5});
        r.layers.debyePaths = true;
        r.layers.series = layered::CoatedSeries::Paths;
        r.layers.paths = layered::PathRange("0", std::to_string(top), true);
        const RunResult got = engine::run(r);
        ASSERT_TRUE(got.complete()) << got.reason;
        const double y = got.series.sizeParameter;
        const std::int32_t terms = layered::CoatedTermCount(y, false);
        const DebyeSeriesResult want = SumDebyeSeries(FullRangeDebyeInput(y, {1.4, 0}, 19, terms, -(top + 1)));
        double scale = 0;
        for (std::int32_t j = 1; j <= 37; ++j)
            scale = std::max(scale, std::abs(want.s1[j]));
        ASSERT_GT(scale, 0);
        for (std::int32_t j = 1; j <= 37; ++j) {
            ASSERT_LE(std::abs(got.angles.s1[j] - want.s1[j]), 1e-9 * scale) << "orders 0 to " << top << " j=" << j;
            ASSERT_LE(std::abs(got.angles.s2[j] - want.s2[j]), 1e-9 * scale) << "orders 0 to " << top << " j=" << j;
        }
    }
}

} // namespace coated_road
