// The Debye series' ray orders compared with the Mie series or with geometrical optics in a Gaussian
// beam, against an x quantity: each point against the difference of two runs of its drop built here
// (the beam's run over angles of the orders alone, and of the Mie series or of Young's modified rays
// of the same orders under the same beam) at the fixed angle; the same bits on one and on eight
// threads; Stop keeps the complete points; the engine takes these scans and refuses the comparison
// on the convergence graph in the beam as in a plane wave.
#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <string>

#include "debye_request.h"
#include "engine/debye_comparison.h"
#include "engine/engine.h"
#include "scan_request.h"

namespace {

using engine::DebyeComparison;
using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;
using kinds::Method;
using Complex = std::complex<double>;

constexpr double kAngle = 138;

// The scan by the Debye series' primary bow's order in the beam of gaussianBeamScan, compared with
// `with`.
RunRequest comparedScan(Graph graph, DebyeComparison with, double min, double max, double step)
{
    RunRequest r = gaussianBeamScan(graph, Method::Debye, min, max, step, kAngle);
    if (with == DebyeComparison::GeometricOptics)
        return comparedWithRaysOf(r);
    r.debye.comparison = with;
    return r;
}

// The beam's run over angles of one drop by `method` (the Debye series' orders alone, the Mie
// series, or Young mod's rays of the same orders), its grid beginning at the fixed angle: S1 and S2
// there.
std::array<Complex, 2> angleRunAt(const RunRequest& scan, Method method, double radius, double lambda, Complex n,
                                  double medium)
{
    RunRequest a = scan;
    a.graph = Graph::IntensityAngle;
    a.method = method;
    a.debye.comparison = DebyeComparison::None;
    a.scan = {};
    a.sphere.radius = radius;
    a.light.wavelengths = {lambda};
    a.sphere.index = {{n.real(), n.imag()}};
    a.sphere.medium = {medium};
    a.angles = {kAngle, kAngle + 0.5, 0.5};
    EXPECT_TRUE(engine::covers(a)) << engine::describe(a);
    const RunResult r = engine::run(a);
    EXPECT_TRUE(r.complete()) << r.reason;
    const auto j = static_cast<std::size_t>(r.angles.firstComputed);
    return {r.angles.s1.at(j), r.angles.s2.at(j)};
}

// Each point's intensities and stored amplitudes against the reference's run less the orders' run
// of the point's drop, `drop(i)` its radius, wavelength, index and medium.
template <class Drop>
void expectEachPointTheDifference(const RunRequest& q, const RunResult& r, std::int32_t points, Drop drop)
{
    ASSERT_TRUE(r.complete()) << r.reason;
    ASSERT_EQ(r.scan.last - r.scan.first + 1, points);
    const Method reference = q.debye.comparison == DebyeComparison::Mie ? Method::Mie : Method::YoungMod;
    for (std::int32_t i = r.scan.first; i <= r.scan.last; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const auto [radius, lambda, n, medium] = drop(i);
        const auto orders = angleRunAt(q, Method::Debye, radius, lambda, n, medium);
        const auto other = angleRunAt(q, reference, radius, lambda, n, medium);
        const Complex s1 = other[0] - orders[0], s2 = other[1] - orders[1];
        ASSERT_GT(std::norm(s1), 0);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NEAR(r.scan.perp[k] / std::norm(s1), 1, 1e-9);
        EXPECT_NEAR(r.scan.para[k] / std::norm(s2), 1, 1e-9);
        EXPECT_NEAR(std::abs(r.scan.s1[k] - s1), 0, 1e-9 * std::abs(s1));
        EXPECT_NEAR(std::abs(r.scan.s2[k] - s2), 0, 1e-9 * std::abs(s2));
    }
}

struct DropAt {
    double radius, lambda;
    Complex n;
    double medium;
};

TEST(DebyeBeamScanComparison, EachPointIsTheReferenceInTheBeamLessTheOrdersInTheBeam)
{
    for (const DebyeComparison with : {DebyeComparison::Mie, DebyeComparison::GeometricOptics}) {
        SCOPED_TRACE(with == DebyeComparison::Mie ? "Mie - Debye" : "GO-Debye");
        const RunRequest radius = comparedScan(Graph::IntensityRadius, with, 2, 3, 0.25);
        ASSERT_TRUE(engine::covers(radius));
        expectEachPointTheDifference(radius, engine::run(radius), 5, [](std::int32_t i) {
            return DropAt{2 + (i - 1) * 0.25, 0.65, {1.5, 0.001}, 1.333};
        });
        // Against wavelength, each point's beam its own wavelength in its own medium.
        RunRequest w = comparedScan(Graph::IntensityWavelength, with, 500, 700, 100);
        w.light.wavelengths = {0.5, 0.6, 0.7};
        w.sphere.index = {{1.52, 0.001}, {1.51, 0.001}, {1.5, 0.001}};
        w.sphere.medium = {1.34, 1.333, 1.329};
        expectEachPointTheDifference(w, engine::run(w), 3, [&w](std::int32_t i) {
            const auto k = static_cast<std::size_t>(i - 1);
            return DropAt{2, w.light.wavelengths[k], {w.sphere.index[k].n, w.sphere.index[k].k}, w.sphere.medium[k]};
        });
    }
}

TEST(DebyeBeamScanComparison, TheSameBitsOnOneAndEightThreadsAndStopKeepsTheCompletePoints)
{
    for (const Graph graph : {Graph::IntensitySizeParameter, Graph::PowerRadius}) {
        SCOPED_TRACE(kinds::rowOf(graph).text);
        RunRequest r = graph == Graph::PowerRadius ? comparedScan(graph, DebyeComparison::Mie, 2, 3, 0.25)
                                                   : comparedScan(graph, DebyeComparison::GeometricOptics, 20, 24, 0.5);
        r.scan.power = {120, 160, 1};
        r.threads = 1;
        const RunResult one = completedRun(r);
        r.threads = 8;
        const RunResult eight = completedRun(r);
        for (const auto column : {&engine::ScanColumns::perp, &engine::ScanColumns::para, &engine::ScanColumns::plotPerp,
                                  &engine::ScanColumns::plotUnpol})
            EXPECT_EQ(one.scan.*column, eight.scan.*column);
        EXPECT_EQ(one.scan.s1, eight.scan.s1);
        EXPECT_EQ(one.curves, eight.curves);
        EXPECT_GT(one.scan.last - one.scan.first, 3);
        expectStopKeepsTheCompletePoints(r);
    }
}

// The convergence graph follows the terms of one series: in a beam as in a plane wave the
// comparison is refused there, in the words the window refuses it with, naming its menu.
TEST(DebyeBeamScanComparison, TheConvergenceGraphRefusesTheComparisonInTheBeam)
{
    const RunRequest r = comparedScan(Graph::Convergence, DebyeComparison::Mie, 1, 100, 1);
    EXPECT_TRUE(engine::covers(r));
    const RunResult refused = engine::run(r);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.reason, engine::kScanComparisonReason);
    EXPECT_EQ(refused.setting, "mieDebye");
}

} // namespace
