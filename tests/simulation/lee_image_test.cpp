// The size-distribution weights and smoothing of a Lee diagram's columns.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "simulation/lee_image.h"

using namespace simulation;

TEST(LeeSizeWeights, WeightsOfTheStepOffsetsFollowTheNormalDensity)
{
    // 10 to 1000 um in 100 steps: q = 100^(1/100); sd 0.1 reaches 3 sd / (q - 1) steps.
    const float q = static_cast<float>(std::pow(100.0, 0.01));
    const float sd = 0.1f;
    std::array<float, 101> w{};
    const std::int32_t reach = leeSizeWeights(sd, q, w);
    const double steps = 3 * static_cast<double>(sd) / (static_cast<double>(q) - 1);
    EXPECT_NEAR(leeSizeSpread(sd, q).steps, steps, 1e-12);
    EXPECT_EQ(reach, static_cast<std::int32_t>(std::nearbyint(steps)));
    EXPECT_EQ(reach, 6);
    const double norm = 1 / (0.1f * std::sqrt(2 * 3.14159265358979));
    EXPECT_FLOAT_EQ(w[0], static_cast<float>(norm));
    const double d = std::pow(static_cast<double>(q), 3) - 1;
    EXPECT_FLOAT_EQ(w[3], static_cast<float>(std::exp(-d * d / (2 * 0.1f * 0.1f)) * norm));
    EXPECT_EQ(w[7], 0);  // beyond J: untouched
}

TEST(LeeSizeWeights, TheReachIsCappedAtOneHundredColumnsAndAbsentWithoutASpread)
{
    std::array<float, 101> w{};
    EXPECT_EQ(leeSizeWeights(0.5f, 1.0001f, w), 100);
    EXPECT_GT(w[100], 0);
    EXPECT_GT(leeSizeSpread(0.5f, 1.0001f).steps, 100);  // the width bars keep the uncapped length

    for (auto [sd, q] : {std::pair{0.0f, 1.1f}, std::pair{-0.1f, 1.1f}, std::pair{0.1f, 1.0f}, std::pair{0.1f, 0.9f}}) {
        std::array<float, 101> v{};
        EXPECT_EQ(leeSizeWeights(sd, q, v), 0) << sd << " " << q;
        EXPECT_EQ(v[0], 1);  // a column keeps its own value
    }
}

TEST(LeeSizeSmoothing, EdgeColumnsAreAveragedOverTheNeighboursThatExist)
{
    const std::array<float, 3> w{4, 2, 1};
    auto value = [](std::int64_t c) { return static_cast<double>(10 * c); };
    // Middle column 5 of 0 .. 9: symmetric, so the mean stays.
    EXPECT_DOUBLE_EQ(smoothOverSizes(w, 2, 5, 9, value), 50);
    // Column 0: itself (4), column 1 (2), column 2 (1).
    EXPECT_DOUBLE_EQ(smoothOverSizes(w, 2, 0, 9, value), (0 * 4 + 10 * 2 + 20 * 1) / 7.0);
    // Last column 9.
    EXPECT_DOUBLE_EQ(smoothOverSizes(w, 2, 9, 9, value), (90 * 4 + 80 * 2 + 70 * 1) / 7.0);
    // No weights at all: the centre's value.
    const std::array<float, 1> zero{0};
    EXPECT_DOUBLE_EQ(smoothOverSizes(zero, 0, 3, 9, value), 30);
}

TEST(LeeImageRows, EqualRowsAndLogarithmicRowsFillThePanel)
{
    LeeRows rows;
    rows.first = 11;
    rows.last = 15;
    rows.top = 1000;
    rows.bottom = 2000;
    // Equal rows: centres 250 twips apart, the first and last half as high.
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).from, 1000);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).to, 1125);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 12).to, 1375);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 15).to, 2000);

    // Logarithmic rows over 1 .. 16 degrees in steps of 3: the edge between rows k and k + 1 at
    // the geometric mean of their angles.
    rows.logarithmic = true;
    rows.xMin = 1;
    rows.xMax = 16;
    rows.step = 3;
    const double edge0 = 1000 + 1000 * std::log(std::sqrt(1.0 * 4.0) / 1) / std::log(16.0);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).from, 1000);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).to, edge0);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 12).from, edge0);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 15).to, 2000);

    // No logarithm below 0 degrees: equal rows. One row fills the panel.
    rows.xMin = 0;
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 12).to, 1375);
    rows.last = rows.first;
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).from, 1000);
    EXPECT_DOUBLE_EQ(leeRowSpan(rows, 11).to, 2000);
}

TEST(LeeImageCells, FalseColourValuesAndTheirEdges)
{
    const colour::Rgb c{1, 5, 2};
    // Efficiency maps: 4 m / max / K.
    EXPECT_DOUBLE_EQ(*leeFalseColourValue(c, true, 4, 2), 4 * 5 / 4.0 / 2);
    // The others: log10(m / max) / K, or m / max with K = 0.
    EXPECT_DOUBLE_EQ(*leeFalseColourValue(c, false, 50, 2), std::log10(0.1) / 2);
    EXPECT_DOUBLE_EQ(*leeFalseColourValue(c, false, 50, 0), 0.1);
    // Black: no light, no maximum, or no brightness on the linear scale.
    EXPECT_FALSE(leeFalseColourValue({0, 0, 0}, false, 50, 2));
    EXPECT_FALSE(leeFalseColourValue({-1, -2, -3}, false, 50, 2));
    EXPECT_FALSE(leeFalseColourValue(c, false, 0, 2));
    EXPECT_FALSE(leeFalseColourValue(c, true, 0, 2));
    EXPECT_FALSE(leeFalseColourValue(c, true, 4, 0));
}

TEST(LeeImageCells, TrueColoursScaleByTheNormaliserOrTheCellAndClampNegatives)
{
    colour::ColourFinish none;
    none.gamma = colour::Gamma::None;
    const colour::Rgb c{10, 20, 40};
    const colour::Rgb a = leeTrueColour(c, 80, false, 1, none);
    EXPECT_FLOAT_EQ(static_cast<float>(a.blue), 255.0f * 40 / 80);
    EXPECT_FLOAT_EQ(static_cast<float>(a.red), 255.0f * 10 / 80);
    // "Saturated colours": the cell's strongest component at 255 K.
    const colour::Rgb s = leeTrueColour(c, 80, true, 0.5, none);
    EXPECT_FLOAT_EQ(static_cast<float>(s.blue), 127.5f);
    // A difference panel's negative component counts as 0; a normaliser of 0 is black.
    const colour::Rgb d = leeTrueColour({-5, 10, 0}, 10, false, 1, none);
    EXPECT_EQ(d.red, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(d.green), 255);
    EXPECT_EQ(leeTrueColour(c, 0, false, 1, none), colour::Rgb{});
    EXPECT_EQ(leeTrueColour({0, 0, 0}, 1, true, 1, none), colour::Rgb{});
}
