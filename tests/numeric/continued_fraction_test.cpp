#include <algorithm>
#include <cmath>
#include <complex>

#include <gtest/gtest.h>

#include "numeric/continued_fraction.h"
#include "fixture_table.h"

namespace {

// j_n(z) against values computed at high precision. Rounding accumulates over the passes,
// about max(n, |z|) of them, so the relative tolerance grows with that number.
TEST(LentzContinuedFraction, AgreesWithHighPrecisionValues)
{
    for (const auto& row : ReadFixtureTable("numeric/lentz.txt")) {
        const long n = static_cast<long>(row[0]);
        double result[2];
        const LentzOutcome outcome = LentzContinuedFraction(n, row[1], row[2], result);
        const std::complex<double> expected(row[3], row[4]);
        const double error = std::abs(std::complex<double>(result[0], result[1]) - expected);
        const double passes = std::max(static_cast<double>(n), std::hypot(row[1], row[2]));
        EXPECT_TRUE(outcome.converged);
        EXPECT_LE(error, std::max(1e-13, 5e-14 * passes) * std::abs(expected))
            << "n " << n << " z " << row[1] << " " << row[2];
        if (row[2] == 0) {
            EXPECT_EQ(result[1], 0) << "real z gives a real value";
        }
    }
}

TEST(LentzContinuedFraction, PassCountsAndClosedForms)
{
    struct Case {
        long n;
        double re, im;
        long passes;
        double jRe, jIm, tol;
    };
    const std::complex<double> z0(1.5, -0.25);
    const std::complex<double> j0 = std::sin(z0) / z0;
    const Case cases[] = {
        {0, 1.5, -0.25, 0, j0.real(), j0.imag(), 1e-15}, // no pass: sin z / z
        {0, 0, 0, 0, 1, 0, 0},                         // j_0(0) = 1
        {1, 0.001, 0, 5, 3.3333330000000012e-4, 0, 1e-17},
        {10, 4.3, 0.02, 21, 1.0436811742962e-4, 4.4533970774e-6, 1e-16},
        {2, 50, 0.5, 77, 0, 0, -1},
        // passes the 1e150 rescaling once and still gives j_100 itself
        {100, 1, 0.01, 104, 4.0430859216e-190, 6.2955894989e-190, 1e-199},
        {3, 0, 0, 0, 0, 0, 0},                         // j_n(0) = 0 for n >= 1
    };
    for (const Case& c : cases) {
        double result[2] = {-1, -1};
        const LentzOutcome outcome = LentzContinuedFraction(c.n, c.re, c.im, result);
        EXPECT_TRUE(outcome.converged);
        EXPECT_EQ(outcome.passes, c.passes) << "n " << c.n << " z " << c.re << " " << c.im;
        if (c.tol >= 0) {
            EXPECT_NEAR(result[0], c.jRe, c.tol) << "n " << c.n;
            EXPECT_NEAR(result[1], c.jIm, c.tol) << "n " << c.n;
        }
    }
}

TEST(LentzContinuedFraction, PassLimitIsGenerousAndEndsCleanly)
{
    // The limit lies far above the passes that normal arguments need ...
    EXPECT_EQ(LentzPassLimit(2, 50.25), 1502);
    EXPECT_EQ(LentzPassLimit(100, 1), 2000);
    // ... and a call that would not settle stops there and says so. A NaN argument stands for
    // such a call: its chains never compare equal.
    double result[2];
    const LentzOutcome outcome = LentzContinuedFraction(3, std::nan(""), 1, result);
    EXPECT_FALSE(outcome.converged);
    EXPECT_GE(outcome.passes, 1000);
    EXPECT_LE(outcome.passes, 1000000);
}

} // namespace
