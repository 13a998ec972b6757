// The sun's disc: the weights per angle step and the one smoothing rule with its mirrors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "colour/rgb.h"
#include "colour/sun_disc.h"

using namespace colour;

TEST(SunDisc, StepsAcrossTheSunsRadius)
{
    struct Case {
        double step;
        std::int16_t steps;
    };
    const Case cases[] = {{1, 0},      {0.3, 0},   {0.25, 1}, {0.2, 1},           {0.1, 2},     {0.05, 5},
                          {0.01, 25},  {0.001, 250}, {0, 0},  {-0.1, 0}, {std::nan(""), 0}, {1e-9, 32767}};
    for (const Case& c : cases)
        EXPECT_EQ(sunDiscSteps(c.step), c.steps) << c.step;
}

TEST(SunDisc, ChordWeightsAndTheirSum)
{
    struct Case {
        double step;
        std::vector<double> weights;  // w(1) .. w(N), to 4 decimals
        double sum, rectangularSum;
    } cases[] = {
        {0.3, {}, 1, 1},
        {0.2, {0.6}, 2.2, 3},
        {0.1, {0.9165, 0.6}, 4.033, 5},
        {0.05, {0.9798, 0.9165, 0.8, 0.6, 0}, 7.5926, 11},
        {0.01, {}, 39.1525, 51},
    };
    for (const auto& c : cases) {
        const SunDiscWeights w = sunDiscWeights(c.step, false);
        ASSERT_EQ(w.weights.size(), static_cast<std::size_t>(w.steps) + 2) << c.step;
        EXPECT_EQ(w.weights.front(), 0);
        EXPECT_EQ(w.weights.back(), 0);
        for (std::size_t k = 0; k < c.weights.size(); ++k)
            EXPECT_NEAR(w.weights[k + 1], c.weights[k], 5e-5) << c.step << " k=" << k + 1;
        EXPECT_NEAR(w.weightSum, c.sum, 5e-5) << c.step;
        EXPECT_NEAR(sunDiscWeights(c.step, true).weightSum, c.rectangularSum, 1e-12) << c.step;
    }
    // The chord of a disc of radius 0.25 at k steps: the closed form, and 0 exactly at the rim.
    const SunDiscWeights w = sunDiscWeights(0.01, false);
    EXPECT_EQ(w.steps, 25);
    EXPECT_NEAR(w.weights[1], std::sqrt(1 - 0.04 * 0.04), 1e-15);
    EXPECT_NEAR(w.weights[1], 0.9992, 5e-5);
    EXPECT_EQ(w.weights[25], 0);
    EXPECT_EQ(sunDiscWeights(0.05, false).weights[5], 0);
}

TEST(SunDisc, SmoothingMirrorsAtZeroAnd180Degrees)
{
    // Values 1, 2, 4, ... on a grid of 11 points (index 1 = 0 degrees, 11 = 180 degrees).
    std::vector<double> v(12);
    for (int j = 1; j <= 11; ++j)
        v[static_cast<std::size_t>(j)] = std::pow(2.0, j - 1);
    const auto at = [&](std::int64_t j) { return j >= 1 && j <= 11 ? v[static_cast<std::size_t>(j)] : 1e6; };
    const SunDiscWeights w = sunDiscWeights(0.1, false);
    SunDisc d{w.steps, w.weights, w.weightSum, 11, true};
    const double w1 = std::sqrt(0.84), w2 = 0.6, sum = 1 + 2 * (w1 + w2);

    // Inside the grid: the plain rule.
    EXPECT_NEAR(smoothOverSunDisc(d, 5, at), (v[5] + w1 * (v[4] + v[6]) + w2 * (v[3] + v[7])) / sum, 1e-12);
    // At 0 degrees the lower neighbours 1 - k are read at 1 + k.
    EXPECT_NEAR(smoothOverSunDisc(d, 1, at), (v[1] + 2 * w1 * v[2] + 2 * w2 * v[3]) / sum, 1e-12);
    EXPECT_NEAR(smoothOverSunDisc(d, 2, at), (v[2] + w1 * (v[1] + v[3]) + w2 * (v[2] + v[4])) / sum, 1e-12);
    // At 180 degrees the upper neighbours 11 + k are read at 11 - k.
    EXPECT_NEAR(smoothOverSunDisc(d, 11, at), (v[11] + 2 * w1 * v[10] + 2 * w2 * v[9]) / sum, 1e-12);
    // Results that go on past 180 degrees are read there as they are.
    d.mirrorAt180 = false;
    EXPECT_NEAR(smoothOverSunDisc(d, 11, at), (v[11] + w1 * (1e6 + v[10]) + w2 * (1e6 + v[9])) / sum, 1e-9);
    // The centre may be given apart from the neighbours (an averaged value).
    d.mirrorAt180 = true;
    EXPECT_NEAR(smoothOverSunDisc(d, 5, 100.0, at), (100 + w1 * (v[4] + v[6]) + w2 * (v[3] + v[7])) / sum, 1e-12);
    // Without steps the value stays; weights the span lacks count as 0.
    EXPECT_EQ(smoothOverSunDisc(SunDisc{0, {}, 1, 11, true}, 5, at), v[5]);
    EXPECT_EQ(smoothOverSunDisc(SunDisc{2, {}, 1, 11, true}, 5, at), v[5]);
}

TEST(SunDisc, ColoursAreSmoothedComponentByComponent)
{
    const SunDiscWeights w = sunDiscWeights(0.2, false);  // one neighbour each side, weight 0.6
    const SunDisc d{w.steps, w.weights, w.weightSum, 5, true};
    const auto at = [](std::int64_t j) { return Rgb{double(j), 10.0 * j, 0}; };
    const Rgb c = smoothOverSunDisc(d, 3, at);
    EXPECT_NEAR(c.red, (3 + 0.6 * (2 + 4)) / 2.2, 1e-12);
    EXPECT_NEAR(c.green, (30 + 0.6 * (20 + 40)) / 2.2, 1e-12);
    EXPECT_EQ(c.blue, 0);
}
