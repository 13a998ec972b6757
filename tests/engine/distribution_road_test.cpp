// The angle graphs of a size distribution: the mean intensities against Mie intensities averaged
// over the same drops with mpmath (tests/fixtures/distributions, tools/size_average_reference.py),
// a distribution of one drop against the single drop's run, a distribution of two drops against
// the weighted mean of the two single runs, the same bits on any thread count, Stop and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stop_after.h"

namespace {

using engine::Outcome;
using engine::RunRequest;
using engine::RunResult;
using kinds::Graph;

RunRequest distributionRequest(double lambda, std::complex<double> m, std::int32_t nang,
                               std::vector<distributions::WeightedSample> drops, double divisor,
                               Graph graph = Graph::IntensityAngle)
{
    RunRequest r;
    r.graph = graph;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {lambda};
    r.sphere.radius = drops.front().radius;
    r.sphere.index = {{m.real(), m.imag()}};
    r.sphere.medium = {1};
    r.angles = {0, 180, 90.0 / (nang - 1)};
    r.distribution.samples = std::move(drops);
    r.distribution.divisor = divisor;
    return r;
}

// A fixture: the request of its drops and the mean |S1|^2, |S2|^2 by angle index.
struct AverageCase {
    RunRequest request;
    std::vector<std::int32_t> j;
    std::vector<double> perp, para;
};

AverageCase readAverageCase(const std::string& name)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/distributions/" + name);
    AverageCase c;
    std::string line;
    double lambda = 0, n = 0, k = 0, divisor = 1;
    std::int32_t nang = 0;
    std::vector<distributions::WeightedSample> drops;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream l(line);
        if (line.rfind("case", 0) == 0) {
            std::string tag;
            l >> tag >> lambda >> n >> k >> nang >> divisor;
        } else if (line.rfind("drop", 0) == 0) {
            std::string tag;
            distributions::WeightedSample s;
            l >> tag >> s.radius >> s.weight;
            drops.push_back(s);
        } else {
            std::int32_t j = 0;
            double theta = 0, perp = 0, para = 0;
            l >> j >> theta >> perp >> para;
            c.j.push_back(j);
            c.perp.push_back(perp);
            c.para.push_back(para);
        }
    }
    if (!drops.empty())
        c.request = distributionRequest(lambda, {n, k}, nang, drops, divisor);
    return c;
}

class AveragedIntensities : public testing::TestWithParam<const char*> {};

TEST_P(AveragedIntensities, AgreeWithTheReference)
{
    const AverageCase ref = readAverageCase(GetParam());
    ASSERT_FALSE(ref.j.empty()) << GetParam();
    const RunResult r = engine::run(ref.request);
    ASSERT_EQ(r.outcome, Outcome::Complete) << r.reason;
    const double forward = ref.perp.front();
    for (std::size_t i = 0; i < ref.j.size(); ++i) {
        const auto j = static_cast<std::size_t>(ref.j[i]);
        EXPECT_NEAR(r.angles.perp[j], ref.perp[i], 1e-9 * ref.perp[i] + 1e-13 * forward) << GetParam() << " J=" << j;
        EXPECT_NEAR(r.angles.para[j], ref.para[i], 1e-9 * ref.para[i] + 1e-13 * forward) << GetParam() << " J=" << j;
        EXPECT_NEAR(r.angles.unpol[j], (ref.perp[i] + ref.para[i]) / 2, 1e-9 * (ref.perp[i] + ref.para[i]));
    }
    // The curves shown are the mean intensities over the range.
    ASSERT_EQ(r.curves.size(), 3u);
    EXPECT_EQ(r.curves[2].legend, "Unpolarised");
    EXPECT_EQ(r.curves[0].y.back(), r.angles.perp[ref.j.back()]);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AveragedIntensities,
                         testing::Values("three_drops_m1.33.txt", "four_drops_m1.5+0.1i.txt"));

constexpr double kLambda = 0.6328;
const std::complex<double> kWater(1.33, 0.001);

RunRequest oneDrop(double radius, Graph graph)
{
    RunRequest r = distributionRequest(kLambda, kWater, 91, {{radius, 1}}, 1, graph);
    r.distribution = {};
    r.sphere.radius = radius;
    r.incident = {2, 3};
    return r;
}

void expectClose(const std::vector<double>& got, const std::vector<double>& want, const char* what, Graph g)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    double top = 0;
    for (const double v : want)
        top = std::max(top, std::abs(v));
    for (std::size_t j = 1; j < want.size(); ++j)
        EXPECT_NEAR(got[j], want[j], 1e-13 * std::abs(want[j]) + 1e-15 * top)
            << what << " J=" << j << " graph " << kinds::rowOf(g).text;
}

const Graph kAngleGraphs[] = {Graph::IntensityAngle, Graph::PhaseFunction, Graph::WattsAngle,
                              Graph::CrossSectionAngle, Graph::Cpdf};

// A distribution of one drop of weight 1 is that drop.
TEST(DistributionRoad, OneDropIsTheSingleDrop)
{
    for (const Graph g : kAngleGraphs) {
        const RunRequest single = oneDrop(2, g);
        RunRequest one = single;
        one.distribution = {{{2, 1}}, 1};
        const RunResult a = engine::run(single), b = engine::run(one);
        ASSERT_TRUE(a.complete()) << a.reason;
        ASSERT_TRUE(b.complete()) << b.reason;
        expectClose(b.angles.perp, a.angles.perp, "perp", g);
        expectClose(b.angles.para, a.angles.para, "para", g);
        expectClose(b.angles.unpol, a.angles.unpol, "unpol", g);
        if (g != Graph::IntensityAngle) {
            expectClose(b.angles.curvePerp, a.angles.curvePerp, "curve perp", g);
            expectClose(b.angles.curveUnpol, a.angles.curveUnpol, "curve unpol", g);
        }
        EXPECT_EQ(b.efficiencies, a.efficiencies);
        EXPECT_EQ(b.angles.s1, a.angles.s1);
        EXPECT_EQ(b.series.sizeParameter, a.series.sizeParameter);
        ASSERT_EQ(b.curves.size(), 3u);
        EXPECT_EQ(b.y, a.y);
    }
}

// Two drops, weights 0.3 and 1.7 over a divisor of 2: the mean of the two single runs so weighted;
// the variants' curves are those of the mean intensities.
TEST(DistributionRoad, TwoDropsAreTheWeightedMeanOfTheirRuns)
{
    const RunResult small = engine::run(oneDrop(1.2, Graph::IntensityAngle));
    const RunResult large = engine::run(oneDrop(3.1, Graph::IntensityAngle));
    RunRequest two = oneDrop(1.2, Graph::IntensityAngle);
    two.distribution = {{{1.2, 0.3}, {3.1, 1.7}}, 2};
    const RunResult r = engine::run(two);
    ASSERT_TRUE(r.complete()) << r.reason;
    std::vector<double> perp(small.angles.perp.size()), para(perp.size());
    for (std::size_t j = 1; j < perp.size(); ++j) {
        perp[j] = (0.3 * small.angles.perp[j] + 1.7 * large.angles.perp[j]) / 2;
        para[j] = (0.3 * small.angles.para[j] + 1.7 * large.angles.para[j]) / 2;
    }
    expectClose(r.angles.perp, perp, "perp", Graph::IntensityAngle);
    expectClose(r.angles.para, para, "para", Graph::IntensityAngle);
    // The last drop's own series is the result's.
    EXPECT_EQ(r.efficiencies, large.efficiencies);
    EXPECT_EQ(r.angles.s1, large.angles.s1);

    // The phase function of the mean: its norm is the mean of x^2 Qsca / 4 over the drops, and it
    // integrates to 4 pi.
    two.graph = Graph::PhaseFunction;
    two.angles.step = 0.1;
    const RunResult p = engine::run(two);
    ASSERT_TRUE(p.complete()) << p.reason;
    auto norm = [](const RunResult& d) {
        return d.series.sizeParameter * d.series.sizeParameter * d.efficiencies.qsca / 4;
    };
    EXPECT_NEAR(p.angles.phaseFunctionNorm / ((0.3 * norm(small) + 1.7 * norm(large)) / 2), 1, 2e-3);
    const std::int32_t last = 2 * p.angles.angleCount - 1;
    const double h = (std::numbers::pi / 2) / (p.angles.angleCount - 1);
    double integral = 0;
    for (std::int32_t j = 1; j < last; ++j) {
        const double t0 = (j - 1) * h, t1 = j * h;
        integral += (p.angles.curveUnpol[j] * std::sin(t0) + p.angles.curveUnpol[j + 1] * std::sin(t1)) / 2 * h;
    }
    EXPECT_NEAR(integral / 2, 1, 1e-3);
}

TEST(DistributionRoad, SameBitsOnAnyThreadCountAndProgressBySamples)
{
    std::vector<distributions::WeightedSample> drops;
    for (int i = 0; i < 24; ++i)
        drops.push_back({0.5 + 0.37 * i, 1.0 / (1 + i)});
    RunRequest r = distributionRequest(kLambda, kWater, 181, drops, 3, Graph::WattsAngle);
    r.threads = 1;
    const RunResult one = engine::run(r);
    r.threads = 4;
    const RunResult four = engine::run(r);
    ASSERT_TRUE(one.complete()) << one.reason;
    EXPECT_EQ(one.angles, four.angles);
    EXPECT_EQ(one.curves, four.curves);

    struct Fractions : engine::Progress {
        std::vector<double> seen;
        void fraction(double f) override { seen.push_back(f); }
    } fractions;
    r.threads = 1;
    ASSERT_TRUE(engine::run(r, fractions).complete());
    // One report as each sample ends, then the whole.
    ASSERT_GE(fractions.seen.size(), drops.size());
    EXPECT_DOUBLE_EQ(fractions.seen.front(), 1.0 / 24);
    EXPECT_DOUBLE_EQ(fractions.seen.back(), 1);
}

TEST(DistributionRoad, AStoppedRunKeepsNothingHalfSummed)
{
    RunRequest r = distributionRequest(kLambda, kWater, 181, {{1, 1}, {2, 1}, {3, 1}}, 3);
    r.threads = 1;
    StopAfter stop(1);  // after the first sample
    const RunResult s = engine::run(r, stop);
    EXPECT_EQ(s.outcome, Outcome::Stopped);
    EXPECT_TRUE(s.curves.empty());
    EXPECT_TRUE(s.angles.perp.empty());
}

TEST(DistributionRoad, RefusalsAndWhatIsNotCovered)
{
    RunRequest r = distributionRequest(kLambda, kWater, 91, {{1, 1}, {0, 1}}, 2);
    RunResult out = engine::run(r);
    EXPECT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.setting, "distribution");
    // A drop beyond the series' limit refuses the whole run, before any is summed.
    r.distribution.samples = {{1, 1}, {1e6, 1}};
    out = engine::run(r);
    EXPECT_EQ(out.outcome, Outcome::Refused);
    EXPECT_EQ(out.reason, "Reduce radius or increase wavelength");
    EXPECT_EQ(out.setting, "radius");

    r.distribution.samples = {{1, 1}};
    EXPECT_TRUE(engine::covers(r));
    // (The Debye series' orders are covered too: tests/engine/debye_roads_test.cpp; the ray and
    // approximation methods: tests/engine/ray_distribution_test.cpp.)
    r.method = kinds::Method::CoatedSphere;
    EXPECT_FALSE(engine::covers(r));
    r.method = kinds::Method::Mie;
    // (The graphs against an x quantity that average over sizes: tests/engine/scan_distribution_test.cpp;
    // the power, which is not averaged over them, is answered with the window's refusal.)
    r.graph = Graph::PowerRadius;
    EXPECT_TRUE(engine::covers(r));
    EXPECT_EQ(engine::run(r).setting, "distribution");
    r.graph = Graph::IntensityAngle;
    // Under a Gaussian beam each drop is the beam's (tests/engine/beam_distribution_test.cpp); the
    // Mie series under a top hat is answered with the window's refusal
    // (tests/engine/top_hat_refusal_test.cpp).
    r.light.illumination = kinds::Illumination::Gaussian;
    EXPECT_TRUE(engine::covers(r));
    r.light.illumination = kinds::Illumination::TopHat;
    EXPECT_TRUE(engine::covers(r));
    EXPECT_EQ(engine::run(r).outcome, engine::Outcome::Refused);
}

} // namespace
