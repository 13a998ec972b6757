#include <gtest/gtest.h>

#include <cmath>

#include "numeric/constants.h"
#include "scattering/rays/cross_section.h"

using namespace rays;

TEST(CrossSection, PlainSumOverTheGrid)
{
    // S1 = 1, S2 = 0 at every index of a 45-degree grid, k = 1, radius 1: the terms are the sines
    // of 0, 45 and 90 degrees and again of 0 and 45 degrees.
    const CrossSectionSum c = angularCrossSection(3, 45, kTwoPi, 1, [](std::int32_t) { return 1.0; });
    EXPECT_NEAR(c.crossSection, (1 + std::sqrt(2.0)) * 2 * kPi * 45, 1e-9);
    EXPECT_NEAR(c.crossSection, 682.6, 0.05);
    EXPECT_NEAR(c.efficiency, 217.3, 0.05);
    EXPECT_DOUBLE_EQ(c.waveNumber, 1);
    EXPECT_NEAR(c.lastTerm, std::sqrt(0.5), 1e-15);
}

TEST(CrossSection, NothingScatteredAndNoSize)
{
    const CrossSectionSum zero = angularCrossSection(10, 10, 0.65, 2, [](std::int32_t) { return 0.0; });
    EXPECT_EQ(zero.crossSection, 0);
    EXPECT_EQ(zero.efficiency, 0);
    // A radius of 0 has no efficiency; a grid of one angle sums its one point at 0 degrees.
    const CrossSectionSum point = angularCrossSection(1, 5, 0.65, 0, [](std::int32_t) { return 3.0; });
    EXPECT_EQ(point.crossSection, 0);
    EXPECT_EQ(point.efficiency, 0);
}
