/*
 * Checks that relative_index divides both n and k by the medium's index, keeping the sign of k,
 * and that index_box_text picks between plain and scientific notation by size.
 */
#include <gtest/gtest.h>

#include "refractive/relative_index.h"

using namespace refractive;

TEST(RelativeIndex, DividesByTheMedium)
{
    const struct {
        double n, k, medium, re, im;
    } cases[] = {
        {1.33, 0, 1, 1.33, 0},
        {1.5, 0, 1.33, 1.5 / 1.33, 0},
        {1.5, 0.01, 1.33, 1.5 / 1.33, 0.01 / 1.33},
        {0.1579, 3.1662, 1, 0.1579, 3.1662},
        {1.5, -0.2, 2, 0.75, -0.1},
    };
    for (const auto& c : cases) {
        const RelativeIndex m = relative_index(c.n, c.k, c.medium);
        EXPECT_NEAR(m.re, c.re, 1e-15) << c.n << " " << c.k;
        EXPECT_NEAR(m.im, c.im, 1e-15) << c.n << " " << c.k;
    }
}

TEST(RelativeIndex, BoxText)
{
    // Plain notation runs from 0.0001 to 10000, both ends included, with at most seven decimals
    // and no trailing zeros: 0.00012345678 gives 0.0001235. Zero and negatives fall outside that
    // range, so they come out in scientific form.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.33257035205626, "1.3325704"}, {1, "1"},          {10000, "10000"},       {0.0001, "0.0001"},
        {20000, "2.00E+04"},             {0.00005, "5.00E-05"}, {1.2e-9, "1.20E-09"}, {-0.5, "-5.00E-01"},
        {0.00012345678, "0.0001235"},    {0, "0.00E+00"},   {1.00000005, "1.0000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(index_box_text(c.value), c.text) << c.value;
}
