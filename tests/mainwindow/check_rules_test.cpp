#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mainwindow/check_rules.h"

using namespace check_rules;

TEST(CheckRules, BandEdgesCompareInSinglePrecision)
{
    // 380 and 700 nm entered in a band box and divided by 1000 land exactly on the single
    // values of the constants 0.38 and 0.7.
    EXPECT_TRUE(bandWithin(single(380.0 / 1000), single(700.0 / 1000), 0.38f, 0.7f));
    EXPECT_FALSE(bandWithin(single(379.99 / 1000), single(700.0 / 1000), 0.38f, 0.7f));
    EXPECT_FALSE(bandWithin(single(380.0 / 1000), single(700.01 / 1000), 0.38f, 0.7f));
    EXPECT_TRUE(bandWithin(single(350.0 / 1000), single(1000.0 / 1000), 0.35f, 1.0f));
    // A file whose table starts at 0.3 um accepts a typed 0.3.
    EXPECT_TRUE(bandWithin(single(0.3), single(0.3), 0.3f, 0.8f));
    // Beyond the single range the value becomes infinite and so lies outside every band.
    EXPECT_EQ(single(1e300), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(bandWithin(0.5f, single(1e300), 0.2f, 1e7f));
}

TEST(CheckRules, AngleStepMustDivideNinetyDegrees)
{
    for (double ok : {0.01, 0.05, 0.1, 0.25, 0.3, 1.0, 3.0, 90.0})
        EXPECT_TRUE(isSubMultipleOf90(ok)) << ok;
    for (double bad : {0.7, 7.0, 0.35, 4.0, 180.0, 99999999.0, 1e20})
        EXPECT_FALSE(isSubMultipleOf90(bad)) << bad;
}

TEST(CheckRules, LeeDiagramDeviationAgainstTheComingRadiusGrid)
{
    // 5 to 20 um in 400 steps: q = 4^(1/400) = 1.0034717...; the deviation must be at least
    // q - 1 and at most 400 (q - 1) / 9 = 0.15432.
    const LeeRadiusGrid fine = leeRadiusGrid(5, 20, 400);
    EXPECT_FLOAT_EQ(fine.steps, 400.0f);
    EXPECT_NEAR(fine.ratio, std::pow(4.0, 1.0 / 400), 1e-7);
    EXPECT_EQ(leeDeviationVerdict(0.05f, fine), DeviationVerdict::Accepted);
    EXPECT_EQ(leeDeviationVerdict(0.0035f, fine), DeviationVerdict::Accepted);
    EXPECT_EQ(leeDeviationVerdict(0.0034f, fine), DeviationVerdict::TooSmall);
    EXPECT_EQ(leeDeviationVerdict(0.154f, fine), DeviationVerdict::Accepted);
    EXPECT_EQ(leeDeviationVerdict(0.155f, fine), DeviationVerdict::TooLarge);
    EXPECT_EQ(leastDeviationText(fine), " .4");

    // q = 1.051 names 5.2 % as the least deviation.
    LeeRadiusGrid g;
    g.steps = 40;
    g.ratio = 1.051f;
    EXPECT_EQ(leastDeviationText(g), " 5.2");
}

TEST(CheckRules, DataFilePromptNamesTheTablesBandAndTheBandTheRunNeeds)
{
    EXPECT_EQ(dataFileBandPrompt(0.4f, 0.8f, "Glass", 0.38f, 0.7f),
              "Values for refractive index of Glass are valid only for the band 400 - 800 nm (0.4 - 0.8 \u00B5m); "
              "the calculation needs 380 - 700 nm (0.38 - 0.7 \u00B5m).");
    EXPECT_EQ(dataFileBandPrompt(0.2f, 12.5f, "Ice", 0.1f, 0.1f),
              "Values for refractive index of Ice are valid only for the band 200 - 12500 nm (0.2 - 12.5 \u00B5m); "
              "the calculation needs 100 nm (0.1 \u00B5m).");
}
