/*
 * Pins the elementary helpers to tabulated values, with independent tests that call them directly.
 * Results whose last bit matters are compared with EXPECT_EQ. The others get the four units in the
 * last place of EXPECT_DOUBLE_EQ, or a stated tolerance.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "numeric/constants.h"
#include "numeric/elementary.h"

namespace {

TEST(Elementary, InverseSineAndCosineClampAndUseTheProgramsPi)
{
    struct Case {
        double x, asin, acos;
    };
    const Case cases[] = {
        {1.5, 1.570796326794895, 0},
        {1, 1.570796326794895, 0},
        {-1, -1.570796326794895, 3.14159265358979},
        {-2, -1.570796326794895, 3.14159265358979},
        {0, 0, 1.570796326794895},
        {0.5, 0.5235987755982989, std::acos(0.5)},
        {-0.5, -0.5235987755982989, 2.094395102393192},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ArcSin(c.x), c.asin) << c.x;
        EXPECT_DOUBLE_EQ(ArcCos(c.x), c.acos) << c.x;
    }
    // The bounds must equal kPi bit for bit. The table's 3.14159265358979 lies about seven units
    // in the last place below std::acos(-1), so the library's own value would fail there too.
    EXPECT_EQ(ArcCos(-1), kPi);
    EXPECT_EQ(ArcSin(1.5), kPi / 2);
    for (double a = 0; a <= kPi; a += 0.05)
        EXPECT_NEAR(ArcCos(std::cos(a)), a, 2e-8) << a; // sqrt(1 - x^2) limits accuracy near 0 and pi
    for (double a = 0.1; a <= kPi - 0.1; a += 0.05)
        EXPECT_NEAR(ArcCos(std::cos(a)), a, 1e-14) << a;
}

TEST(Elementary, LargerAndSmallerReturnTheSecondOnTies)
{
    EXPECT_EQ(AMAX(-1, -2), -1);
    EXPECT_EQ(AMIN(-1.5, 2), -1.5);
    // the second argument on equal values: distinguishable only by sign of zero
    EXPECT_TRUE(std::signbit(AMAX(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(AMIN(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(AMAX(-0.0, 0.0)));
    const std::int32_t terms = 39;
    EXPECT_EQ(AMAX(terms, 38.6), 39.0);
    EXPECT_EQ(AMAX(terms, 39.0), 39.0);
}

TEST(Elementary, RoundDecimalsSendsHalvesUp)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    // Ties go towards positive infinity, so -2.5 gives -2 and -0.5 gives 0. A negative n rounds
    // left of the decimal point: 1234.5678 with n = -2 gives 1200.
    const Case cases[] = {{1.23456, 3, 1.235}, {0.5, 0, 1}, {-0.5, 0, 0}, {2.5, 0, 3},
                          {-2.5, 0, -2},       {-2.6, 0, -3}, {1234.5678, -2, 1200},
                          {0.125, 2, 0.13}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundDecimals(c.x, c.n), c.expected) << c.x << " " << c.n;
    EXPECT_DOUBLE_EQ(RoundDecimals(static_cast<float>(0.1f), 3), 0.1);
}

TEST(Elementary, NumberTextForGraphLabels)
{
    struct Case {
        double x;
        int n;
        const char* text;
    };
    // 0.0001 still takes exponent form, while 0.00012 is already decimal. The leading space is
    // part of the text: 0.001 at two places gives " 0", but an exact 0 gives "0".
    const Case cases[] = {
        {0, 4, "0"},          {0.00005, 4, "5.00E-05"}, {0.0001, 4, "1.00E-04"},
        {0.00012, 4, "0.0001"}, {0.25, 2, "0.25"},     {2.54, 1, " 2.5"},
        {0.001, 2, " 0"},     {0.123456789, 6, "0.123457"}, {-2.54, 1, "-2.5"},
        {-0.25, 2, "-0.25"},  {0.0000123, 2, "1.23E-05"}, {-2.55, 1, "-2.6"},
        {1234.5678, 2, " 1234.57"}, {3, 6, " 3"},       {2.0 / 3, 6, "0.666667"},
        {-1e6, 0, "-1000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.x, c.n), c.text) << c.x << " " << c.n;
}

TEST(Elementary, SafeLog10)
{
    struct Case {
        double x, expected;
    };
    // Zero, negative and tiny inputs all give the floor of -300. The 2.9999999999999996 for 1000
    // is what a quotient of natural logarithms yields; std::log10 would return 3.
    const Case cases[] = {{1, 0},       {0, -300},  {-5, -300},
                          {1e-301, -300}, {1e-300, -299.99999999999994},
                          {1000, 2.9999999999999996}, {0.01, -2}, {10, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(SafeLog10(c.x), c.expected) << c.x;
    // a caller that takes the whole part of the logarithm of 1000 gets 2
    EXPECT_EQ(std::floor(SafeLog10(1000)), 2);
}

} // namespace
