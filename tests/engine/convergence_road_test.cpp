// The convergence graph on the engine: |S1|^2 and |S2|^2 at the fixed angle after each term against
// the partial sums of an mpmath reference (tests/fixtures/convergence, tools/convergence_reference.py);
// the last term's against the series' own intensity at that angle; Stop and a refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "arcolux_paths.h"
#include "engine/engine.h"
#include "window_refusal.h"
#include "scan_request.h"
#include "stop_after.h"
#include "term_columns.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;

struct ConvergenceReference {
    double x = 0, mRe = 0, mIm = 0;
    int nang = 0, j = 0;
    std::vector<double> perp{0}, para{0};  // by term n (0 unused)
};

ConvergenceReference readConvergenceReference()
{
    std::string head;
    const TermColumns t = readTermColumns("mie_x10_m1.5+0.01i_30deg.txt", head);
    ConvergenceReference r;
    std::istringstream(head) >> r.x >> r.mRe >> r.mIm >> r.nang >> r.j;
    r.perp = t.perp;
    r.para = t.para;
    return r;
}

// The sphere of the reference at 1 um in a medium of index 1, at 30 degrees.
RunRequest convergenceOf(const ConvergenceReference& c)
{
    RunRequest r = scanRequest(kinds::Graph::Convergence, {c.mRe, c.mIm}, 0, 100, 1);
    r.sphere.radius = c.x / (2 * std::numbers::pi);
    r.scan.angle = 30;
    return r;
}

TEST(ConvergenceRoad, TermsAgreeWithThePartialSumsOfTheReference)
{
    const ConvergenceReference c = readConvergenceReference();
    ASSERT_EQ(c.perp.size(), 41u);
    const RunResult r = engine::run(convergenceOf(c));
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    EXPECT_EQ(r.scan.angleCount, c.nang);
    EXPECT_EQ(r.scan.fixedAngleIndex, c.j);
    EXPECT_NEAR(r.series.sizeParameter, c.x, 1e-14 * c.x);
    // The series sums past the reference's terms (1.2 times what it needs), which add nothing.
    ASSERT_GE(r.convergence.perp.size(), c.perp.size());
    for (std::size_t n = 1; n < c.perp.size(); ++n) {
        EXPECT_NEAR(r.convergence.perp[n], c.perp[n], 1e-12 * c.perp[n]) << "term " << n;
        EXPECT_NEAR(r.convergence.para[n], c.para[n], 1e-12 * c.para[n]) << "term " << n;
    }
    // The columns hold the terms as the window's arrays do, and the curves over the terms:
    // perpendicular, parallel and their mean.
    EXPECT_EQ(r.scan.last, static_cast<std::int32_t>(r.convergence.perp.size()) - 1);
    EXPECT_EQ(r.scan.complete, r.scan.last);
    EXPECT_EQ(r.scan.perp[7], r.convergence.perp[7]);
    EXPECT_EQ(r.scan.unpol[3], (r.convergence.perp[3] + r.convergence.para[3]) / 2);
    ASSERT_EQ(r.curves.size(), 3u);
    EXPECT_EQ(r.curves[0].x.size(), r.convergence.perp.size() - 1);
    EXPECT_EQ(r.curves[0].x.front(), 1);
    EXPECT_EQ(r.curves[1].y[9], r.convergence.para[10]);
    EXPECT_EQ(r.curves[2].y[4], (r.convergence.perp[5] + r.convergence.para[5]) / 2);
    // The last term's is the intensity of the whole series at that angle.
    const std::size_t last = r.convergence.perp.size() - 1;
    const auto j = static_cast<std::size_t>(c.j);
    EXPECT_NEAR(r.convergence.perp[last], std::norm(r.angles.s1[j]), 1e-13 * r.convergence.perp[last]);
    EXPECT_NEAR(r.convergence.para[last], std::norm(r.angles.s2[j]), 1e-13 * r.convergence.para[last]);
}

TEST(ConvergenceRoad, StopAndTheTermLimit)
{
    RunRequest r = convergenceOf(readConvergenceReference());
    r.sphere.radius = 2000;
    // (Stop pressed before the series begins: a partial series is no result.)
    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.curves.empty() || stopped.curves.front().x.empty());
    r.sphere.radius = 1e6;
    const RunResult large = engine::run(r);
    EXPECT_EQ(large.outcome, Outcome::Refused);
    EXPECT_EQ(large.title, "Error in BHMIE sub-routine");
    // The Debye series' terms are the engine's; its comparison with the Mie series is refused there
    // (the graph follows the terms of one series).
    r.method = kinds::Method::Debye;
    r.debye.orders.assign(51, 1);
    r.debye.highestOrder = 50;
    EXPECT_TRUE(engine::covers(r));
    r.debye.comparison = engine::DebyeComparison::Mie;
    EXPECT_TRUE(engine::covers(r));
    const engine::RunResult compared = engine::run(r);
    EXPECT_EQ(compared.outcome, Outcome::Refused);
    EXPECT_EQ(compared.setting, "mieDebye");
}

// The coated sphere's convergence graph. A coating of the core's index makes the homogeneous sphere:
// its terms are the reference's partial sums, and the last term's is the series' intensity at the
// angle. Of a range of ray paths the graph follows the first, as the window's has always done.
RunRequest coatedOf(const ConvergenceReference& c, engine::ComplexIndex core, engine::ComplexIndex coating)
{
    RunRequest r = convergenceOf(c);
    r.method = kinds::Method::CoatedSphere;
    r.layers.radii = {0.6 * r.sphere.radius, r.sphere.radius};
    r.layers.index = {{core}, {coating}};
    r.sphere.index = {coating};
    return r;
}

TEST(ConvergenceRoad, ACoatingOfTheCoresIndexConvergesAsTheHomogeneousSphere)
{
    const ConvergenceReference c = readConvergenceReference();
    const engine::ComplexIndex m{c.mRe, c.mIm};
    const RunRequest request = coatedOf(c, m, m);
    ASSERT_TRUE(engine::covers(request));
    const RunResult r = engine::run(request);
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    // (The coated sphere's series stops sooner than the reference's terms; the sums are converged
    // by then.)
    ASSERT_GT(r.convergence.perp.size(), 30u);
    const std::size_t last = r.convergence.perp.size() - 1;
    for (std::size_t n = 1; n < c.perp.size(); ++n) {
        const std::size_t k = std::min(n, last);
        EXPECT_NEAR(r.convergence.perp[k], c.perp[n], 1e-10 * c.perp[n]) << "term " << n;
        EXPECT_NEAR(r.convergence.para[k], c.para[n], 1e-10 * c.para[n]) << "term " << n;
    }
    const auto j = static_cast<std::size_t>(c.j);
    EXPECT_NEAR(r.convergence.perp[last], std::norm(r.angles.s1[j]), 1e-13 * r.convergence.perp[last]);
    EXPECT_NEAR(r.convergence.para[last], std::norm(r.angles.s2[j]), 1e-13 * r.convergence.para[last]);
    EXPECT_EQ(r.scan.last, static_cast<std::int32_t>(last));
    EXPECT_EQ(r.scan.para[last], r.convergence.para[last]);
    ASSERT_EQ(r.curves.size(), 3u);
    EXPECT_EQ(r.curves[0].y[4], r.convergence.perp[5]);

    // A range of ray paths: the first path's terms.
    RunRequest paths = coatedOf(c, {1.5, 0}, {1.33, 0});
    paths.layers.debyePaths = true;
    paths.layers.series = layered::CoatedSeries::Paths;
    paths.layers.paths = {{1, 0, 0, 1}, {2, 0, 1, 1}, {3, 1, 0, 1}};
    const RunResult range = engine::run(paths);
    ASSERT_EQ(range.outcome, Outcome::Complete) << range.reason;
    paths.layers.paths.resize(1);
    const RunResult first = engine::run(paths);
    EXPECT_EQ(range.convergence.perp, first.convergence.perp);
    EXPECT_GT(first.convergence.perp.back(), 0);
    paths.layers.paths = {{2, 0, 1, 1}};
    EXPECT_NE(engine::run(paths).convergence.perp, first.convergence.perp);
}

TEST(ConvergenceRoad, TheCoatedSpheresStopAndRefusals)
{
    const ConvergenceReference c = readConvergenceReference();
    RunRequest r = coatedOf(c, {1.5, 0}, {1.33, 0});
    StopAfter stop(0);
    const RunResult stopped = engine::run(r, stop);
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.curves.empty());
    r.layers.radii = {6e5, 1e6};
    r.sphere.radius = 1e6;
    const RunResult large = engine::run(r);
    EXPECT_EQ(large.outcome, Outcome::Refused);
    EXPECT_EQ(large.reason, "Reduce radius or increase wavelength");
    // Debye paths of an absorbing sphere are refused with the window's message.
    r = coatedOf(c, {1.5, 0.01}, {1.33, 0});
    r.layers.debyePaths = true;
    r.layers.series = layered::CoatedSeries::Paths;
    r.layers.paths = {{1, 0, 0, 1}};
    EXPECT_EQ(engine::run(r).setting, "coated");
    // The Gaussian beam takes no sums of the coated sphere: refused as the window does.
    r = coatedOf(c, {1.5, 0}, {1.33, 0});
    r.light.illumination = kinds::Illumination::Gaussian;
    window_refusal::expectBeamRefused(r, window_refusal::kBeamMethods, "the coated sphere in a Gaussian beam");
}

} // namespace
