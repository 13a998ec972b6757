// The sample radii and weights of every distribution shape, against the published table of
// offsets (checked against the normal quantiles computed with mpmath) and closed forms.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>

#include "distributions/samples.h"
#include "support/fixture_lines.h"

using namespace distributions;

namespace {

double sum(const std::vector<double>& w) { return std::accumulate(w.begin(), w.end(), 0.0); }

void expectNormalised(const SampledDistribution& d, const char* what)
{
    ASSERT_TRUE(d.made) << what << ": " << d.problem;
    EXPECT_NEAR(sum(d.weight), 1.0, 1e-12) << what;
    EXPECT_EQ(d.radius[0], 0.0) << what;
    EXPECT_EQ(d.weight[0], 0.0) << what;
    double largest = 0;
    for (double w : d.weight)
        largest = std::max(largest, w);
    EXPECT_EQ(d.largestWeight, largest) << what;
}

TEST(SampleOffsets, LieWithinATenThousandthOfTheScaledNormalQuantiles)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/distributions/normal_offsets.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream row(line);
        int n = 0;
        row >> n;
        std::vector<double> quantiles(static_cast<std::size_t>(n));
        for (double& q : quantiles)
            row >> q;
        OffsetTable table{};
        ASSERT_TRUE(fillOffsets(n, table)) << n;
        // The table: the non-negative quantiles increasing, then the negative ones, the
        // smallest last.
        std::vector<double> expected;
        for (int k = n / 2; k < n; ++k)
            expected.push_back(quantiles[static_cast<std::size_t>(k)]);
        for (int k = n / 2 - 1; k >= 0; --k)
            expected.push_back(quantiles[static_cast<std::size_t>(k)]);
        ASSERT_EQ(static_cast<int>(expected.size()), n);
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(table[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i - 1)], 1e-4)
                << "N = " << n << ", entry " << i;
        EXPECT_EQ(table[0], 0.0f);
        ++rows;
    }
    EXPECT_EQ(rows, 4);
}

TEST(SampleOffsets, OtherCountsLeaveTheTableAsItWas)
{
    OffsetTable table{};
    ASSERT_TRUE(fillOffsets(5, table));
    const OffsetTable before = table;
    for (int n : {0, 1, 4, 7, 51, 100})
        EXPECT_FALSE(fillOffsets(n, table)) << n;
    EXPECT_EQ(table, before);
    EXPECT_FLOAT_EQ(table[5], -1.463362f);
}

TEST(NormalSamples, FivePointsAtSixtyPerCentStayPositiveAndAtSeventyDoNot)
{
    OffsetTable t{};
    fillOffsets(5, t);
    EXPECT_NEAR(normalSampleRadius(1, 0.6f, t[5]), 0.1220, 5e-5);
    EXPECT_NEAR(normalSampleRadius(1, 0.7f, t[5]), -0.0244, 5e-5);
    EXPECT_NEAR(normalSampleRadius(10, 0.6f, t[1]), 10, 1e-12);
}

TEST(NormalSamples, LogNormalFivePointsInTableOrder)
{
    OffsetTable t{};
    fillOffsets(5, t);
    const double expected[] = {10, 10.5873, 11.4967, 9.4453, 8.6982};
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(logNormalSampleRadius(10, 0.1f, t[static_cast<std::size_t>(i)]), expected[i - 1], 5e-5) << i;
    // No spread: every sample is the median.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(logNormalSampleRadius(10, 0.0f, t[static_cast<std::size_t>(i)]), 10);
}

// The samples stand for the distribution the panel draws and names, f(r) dr, over all radii:
// the weighted means of r .. r^4 against the quadratures of tools/make_distribution_fixtures.py
// (mpmath). r^4 is the weight of the forward light of drops large against the wavelength, the
// tail a short range loses first. Without the step widths the cloud's and haze's sums averaged
// over f(r) d(ln r) (means of r 26 % and 89 % off); the gamma range cut at a density of 0.001
// per micrometre lost 14 % of the forward light at a = 2, b = 2 um.
TEST(SampledShapes, WeightedMeansAreThoseOfTheDrawnDistribution)
{
    int rows = 0;
    ForEachFixtureLine("distributions/moments.txt", [&](std::istringstream& s, const std::string&) {
        std::string shape;
        double a = 0, b = 0;
        double want[5] = {1, 0, 0, 0, 0};
        s >> shape >> a >> b >> want[1] >> want[2] >> want[3] >> want[4];
        ++rows;
        for (int n : {50, 500}) {
            const SampledDistribution d = shape == "gamma"   ? gammaSamples(a, b, n)
                                          : shape == "cloud" ? cumulusCloudSamples(n)
                                                             : hazeSamples(n);
            ASSERT_TRUE(d.made) << shape;
            for (int k = 1; k <= 4; ++k) {
                double got = 0;
                for (int i = 1; i <= n; ++i)
                    got += d.weight[static_cast<std::size_t>(i)] * std::pow(d.radius[static_cast<std::size_t>(i)], k);
                // 50 samples leave the error of their steps (up to 5 % for gamma shapes near 1,
                // whose density rises steeply from 0); 500 little more than what the range loses.
                EXPECT_NEAR(got / want[k], 1, n == 50 ? 0.05 : 0.003)
                    << shape << " a " << a << " b " << b << " N " << n << " mean of r^" << k;
            }
        }
    });
    EXPECT_EQ(rows, 7);
}

// A multimodal distribution names its modes, not its steps: the weighted means of r .. r^4 of
// 500 samples, in linear steps and in logarithmic ones, against the quadratures of the named
// modes over the radius range (tools/make_distribution_fixtures.py, mpmath). Samples weighted by
// the density alone stood for f(r) dr with linear steps and f(r) d(ln r) with logarithmic ones:
// log-normal modes in linear steps came out 2.5 to 11 times too large, normal modes in
// logarithmic steps 40 to 85 % too small.
TEST(SampledShapes, MultimodalMeansAreThoseOfTheNamedModesWhicheverTheSteps)
{
    int rows = 0;
    ForEachFixtureLine("distributions/multimodal_moments.txt", [&](std::istringstream& in, const std::string&) {
        std::string kind;
        MultimodalSettings s;
        in >> kind >> s.minRadius >> s.maxRadius;
        s.activeModes = 0;
        for (Mode& m : s.modes) {
            in >> m.radius >> m.deviation >> m.concentration;
            s.activeModes += m.radius > 0;
        }
        double want[5] = {1, 0, 0, 0, 0};
        in >> want[1] >> want[2] >> want[3] >> want[4];
        s.shape = kind == "lognormal" ? ModeShape::LogNormal : ModeShape::Normal;
        ++rows;
        for (bool logSteps : {false, true}) {
            s.logSteps = logSteps;
            const SampledDistribution d = multimodalSamples(s, 500);
            expectNormalised(d, kind.c_str());
            for (int k = 1; k <= 4; ++k) {
                double got = 0;
                for (int i = 1; i <= 500; ++i)
                    got += d.weight[static_cast<std::size_t>(i)] * std::pow(d.radius[static_cast<std::size_t>(i)], k);
                EXPECT_NEAR(got / want[k], 1, 0.01) << kind << " from " << s.minRadius << " to " << s.maxRadius
                                                    << (logSteps ? ", logarithmic" : ", linear")
                                                    << " steps: mean of r^" << k;
            }
        }
    });
    EXPECT_EQ(rows, 4);
}

TEST(SampledShapes, CumulusCloudOfTenSamples)
{
    const SampledDistribution d = cumulusCloudSamples(10);
    expectNormalised(d, "cumulus");
    EXPECT_NEAR(d.stepRatio, 1.446126, 5e-7);
    EXPECT_NEAR(d.radius[1], 0.6013, 5e-5);
    EXPECT_NEAR(d.radius[10], 16.63, 5e-3);
    // The bars show the density, highest at the sixth sample (3.8 um, near the peak at 4 um)...
    const auto peak = std::max_element(d.height.begin(), d.height.end()) - d.height.begin();
    EXPECT_EQ(peak, 6);
    EXPECT_EQ(d.height[6], 1.0);
    auto f = [](double r) { return std::pow(r, 6) * std::exp(-1.5 * r); };
    EXPECT_NEAR(d.height[3], f(d.radius[3]) / f(d.radius[6]), 1e-12);
    // ... the weights the density times the widths of the steps, which grow as r.
    EXPECT_NEAR(d.weight[3] / d.weight[6], f(d.radius[3]) * d.radius[3] / (f(d.radius[6]) * d.radius[6]), 1e-12);
    EXPECT_LT(d.weight[10], 1e-4);
    EXPECT_EQ(d.rangeMin, 0.5f);
    EXPECT_EQ(d.rangeMax, 20.0f);
}

TEST(SampledShapes, HazeOfTwentySamples)
{
    const SampledDistribution d = hazeSamples(20);
    expectNormalised(d, "haze");
    EXPECT_EQ(d.rangeMax, 10.0f);
    // q = (10 / 0.0001)^(1/20), with the range's ends in single precision.
    EXPECT_NEAR(d.stepRatio, std::pow(10.0, 0.25), 1e-8);
    EXPECT_NEAR(d.radius[1], 0.0001 * std::pow(10.0, 0.125), 1e-11);
    EXPECT_NEAR(d.radius[20], 10 / std::pow(10.0, 0.125), 1e-7);
}

namespace {

// Q(n, x) = exp(-x) sum_{k < n} x^k / k!, the share of the gamma distribution of whole shape n
// (scale 1) above x.
double upperShare(int n, double x)
{
    double term = 1, sum = 0;
    for (int k = 0; k < n; ++k) {
        sum += term;
        term *= x / (k + 1);
    }
    return std::exp(-x) * sum;
}

} // namespace

TEST(SampledShapes, GammaOfShapeTwoAndScaleOne)
{
    EXPECT_NEAR(gammaDensity(9, 2, 1), 0.00111, 5e-6);
    EXPECT_NEAR(gammaDensity(10, 2, 1), 0.000454, 5e-7);
    const SampledDistribution d = gammaSamples(2, 1, 20);
    expectNormalised(d, "gamma");
    const double step = (static_cast<double>(d.rangeMax) - d.rangeMin) / 20;
    for (int i = 1; i <= 20; ++i)
        EXPECT_NEAR(d.radius[static_cast<std::size_t>(i)], d.rangeMin + step * i, 1e-12) << i;
    // Weights follow r exp(-r) before the division.
    const double r2 = d.radius[2], r4 = d.radius[4];
    EXPECT_NEAR(d.weight[2] / d.weight[4], (r2 * std::exp(-r2)) / (r4 * std::exp(-r4)), 1e-12);
}

// The range leaves out 0.05 % of the drops below it and 0.05 % of their forward light (r^4 f(r),
// the gamma distribution of shape a + 4) above it, whatever the scale: the closed form of the
// incomplete gamma function of whole shapes. The range cut where the density fell below 0.001
// per micrometre lost 14 % of the forward light at a = 2, b = 2 um.
TEST(SampledShapes, GammaRangeLosesATenthOfAPerCent)
{
    for (int a : {1, 2, 5, 10, 30})
        for (double b : {0.005, 0.05, 1.0, 2.0, 3.0}) {
            const RadiusRange r = gammaRange(a, b);
            // The range's ends are single precision.
            EXPECT_NEAR(1 - upperShare(a, r.min / b), 5e-4, 2e-6) << a << " " << b;
            EXPECT_NEAR(upperShare(a + 4, r.max / b), 5e-4, 2e-6) << a << " " << b;
            EXPECT_LT(upperShare(a, r.max / b), 5e-4) << a << " " << b;
            expectNormalised(gammaSamples(a, b, 50), "gamma");
        }
}

TEST(SampledShapes, MultimodalStartUpSettings)
{
    MultimodalSettings s;
    s.modes = {Mode{0.1, 100, 1}, Mode{0.7, 60, 0.5}, Mode{3, 30, 0.2}};
    s.activeModes = 2;
    s.shape = ModeShape::LogNormal;
    s.minRadius = 0.01;
    s.maxRadius = 10;
    s.logSteps = true;
    const SampledDistribution d = multimodalSamples(s, 50);
    expectNormalised(d, "multimodal");
    EXPECT_NEAR(d.stepRatio, 1.148154, 5e-7);
    EXPECT_NEAR(d.radius[1], 0.010715, 5e-7);

    // Linear steps: centres of 50 equal bins; the normal modes of the same boxes.
    s.logSteps = false;
    s.shape = ModeShape::Normal;
    const SampledDistribution lin = multimodalSamples(s, 50);
    expectNormalised(lin, "linear");
    EXPECT_NEAR(lin.radius[1], 0.01 + 0.5 * (10 - 0.01) / 50, 1e-7);
    const double r = lin.radius[3];
    const double t1 = (r - 0.1) / (100 * 0.1 / 100), t2 = (r - 0.7) / (60 * 0.7 / 100);
    const double w = std::exp(-t1 * t1 / 2) + 0.5 * std::exp(-t2 * t2 / 2);
    const double r4 = lin.radius[4];
    const double u1 = (r4 - 0.1) / 0.1, u2 = (r4 - 0.7) / 0.42;
    const double w4 = std::exp(-u1 * u1 / 2) + 0.5 * std::exp(-u2 * u2 / 2);
    EXPECT_NEAR(lin.weight[3] / lin.weight[4], w / w4, 1e-12);
}

TEST(SampledShapes, SettingsThatGiveNoSamples)
{
    MultimodalSettings good;
    good.modes = {Mode{0.1, 100, 1}, Mode{0.7, 60, 0.5}, Mode{3, 30, 0.2}};
    good.activeModes = 2;
    good.minRadius = 0.01;
    good.maxRadius = 10;
    struct Case {
        const char* what;
        MultimodalSettings s;
        int n;
    };
    std::vector<Case> cases;
    auto with = [&](const char* what, auto change, int n = 50) {
        MultimodalSettings s = good;
        change(s);
        cases.push_back({what, s, n});
    };
    with("no samples", [](MultimodalSettings&) {}, 0);
    with("mode radius 0", [](MultimodalSettings& s) { s.modes[1].radius = 0; });
    with("mode deviation negative", [](MultimodalSettings& s) { s.modes[0].deviation = -5; });
    with("mode concentration 0", [](MultimodalSettings& s) { s.modes[1].concentration = 0; });
    with("minimum at maximum", [](MultimodalSettings& s) { s.minRadius = 10; });
    with("minimum 0 with logarithmic steps", [](MultimodalSettings& s) { s.minRadius = 0; });
    with("radii below 0 with linear steps", [](MultimodalSettings& s) {
        s.logSteps = false;
        s.minRadius = -5;
    });
    with("gamma modes", [](MultimodalSettings& s) { s.shape = ModeShape::Gamma; });
    with("every mode far outside the range", [](MultimodalSettings& s) {
        s.modes[0] = Mode{1000, 1, 1};
        s.modes[1] = Mode{1000, 1, 1};
    });
    for (const Case& c : cases) {
        const SampledDistribution d = multimodalSamples(c.s, c.n);
        EXPECT_FALSE(d.made) << c.what;
        EXPECT_FALSE(d.problem.empty()) << c.what;
    }
    // A third mode with a value of 0 counts only while it is used.
    MultimodalSettings s = good;
    s.modes[2].radius = 0;
    EXPECT_TRUE(multimodalSamples(s, 50).made);
    EXPECT_FALSE(gammaSamples(0, 1, 10).made);
    EXPECT_FALSE(gammaSamples(2, 0, 10).made);
    EXPECT_FALSE(hazeSamples(0).made);
    EXPECT_FALSE(cumulusCloudSamples(kMaxSamples + 1).made);
}

TEST(SampledShapes, ShapesByTheirListTexts)
{
    EXPECT_EQ(shapeOf("Normal"), Shape::Normal);
    EXPECT_EQ(shapeOf("Log-normal"), Shape::LogNormal);
    EXPECT_EQ(shapeOf("Multimodal"), Shape::Multimodal);
    EXPECT_EQ(shapeOf("Gamma"), Shape::Gamma);
    EXPECT_EQ(shapeOf("Cumulus cloud"), Shape::CumulusCloud);
    EXPECT_EQ(shapeOf("Haze"), Shape::Haze);
    EXPECT_EQ(shapeOf("Special"), Shape::Special);
    EXPECT_EQ(shapeOf("log-normal"), Shape::Unknown);
}

} // namespace
