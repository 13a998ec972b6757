#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "control/angle_grid.h"

using control::alignAngleGrid;

struct GridCase {
    double angle;
    std::int32_t divisions;
    std::int32_t fixedAngleIndex;
};

TEST(AngleGrid, CoarsestGridHoldingTheAngle)
{
    const GridCase cases[] = {
        {0, 1, 1},        {90, 1, 2},        {45, 2, 2},       {30, 3, 2},      {138, 15, 24},
        {137.5, 36, 56},  {180, 1, 3},       {7, 90, 8},       {0.5, 180, 2},   {22.3, 900, 224},
        // Quotients just above a whole number count as whole, those just below go on to a
        // finer grid that still holds the angle.
        {3.000001, 30, 2}, {0.35, 5400, 22}, {42.3, 300, 142}, {2.05, 12600, 288},
        // The index passes 32767 near 180 degrees.
        {179.995, 18000, 36000},
    };
    for (const auto& c : cases) {
        const auto fit = alignAngleGrid(c.angle);
        ASSERT_TRUE(fit) << c.angle;
        EXPECT_EQ(fit->divisions, c.divisions) << c.angle;
        EXPECT_EQ(fit->angleCount, c.divisions + 1) << c.angle;
        EXPECT_EQ(fit->fixedAngleIndex, c.fixedAngleIndex) << c.angle;
    }
}

TEST(AngleGrid, AnAngleNoGridHoldsGivesNoFit)
{
    EXPECT_FALSE(alignAngleGrid(0.001));
    // Whole quotients whose index no 32-bit array reaches, and no number at all.
    for (double angle : {1e12, 1e300, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(alignAngleGrid(angle)) << angle;
}

// Every angle typed with two decimals lies exactly on the grid found, checked in whole
// numbers: the angle k/100 degrees lies on the grid of step 90/N when N*k is a multiple of 9000.
TEST(AngleGrid, EveryTwoDecimalAngleLiesExactlyOnItsGrid)
{
    for (std::int64_t k = 0; k <= 18000; ++k) {
        const auto fit = alignAngleGrid(static_cast<double>(k) / 100.0);
        ASSERT_TRUE(fit) << k;
        const std::int64_t n = fit->divisions;
        ASSERT_EQ(n * k % 9000, 0) << k;
        EXPECT_EQ(fit->fixedAngleIndex, n * k / 9000 + 1) << k;
    }
}

TEST(AngleGrid, AnAngleThatFitsOnlyBelowAWholeQuotientIsStillOnItsGrid)
{
    // 0.29 / (90/9000) comes out as 28.999999999999996.
    const auto fit = alignAngleGrid(0.29);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->divisions, 9000);
    EXPECT_EQ(fit->fixedAngleIndex, 30);
}
