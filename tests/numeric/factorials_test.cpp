/*
 * Checks factorials, double factorials, their natural logarithms and the gamma function against
 * known values. The logarithm of a factorial comes back through two references, as a whole part
 * and a fraction, while that of a double factorial is a single sum. Gamma is also held to its
 * recurrence between neighbouring arguments.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "numeric/factorials.h"

namespace {

TEST(Factorials, FactorialsAndTheirLogarithms)
{
    struct Case {
        int n;
        double factorial;
        std::int32_t whole;
        double fraction;
    };
    // ln 120 is about 4.787, so n = 5 expects whole 4 and fraction 0.787. For 0 and 1 the
    // logarithm is 0 and both parts vanish.
    const Case cases[] = {
        {0, 1, 0, 0},
        {1, 1, 0, 0},
        {5, 120, 4, std::log(120.0) - 4},
        {10, 3628800, 15, 0.1044125730755141},
        {98, 9.426890448883248e153, 354, std::log(9.426890448883248e153) - 354},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Factorial(c.n), c.factorial) << c.n;
        // Starting both outputs at -1 makes a call that leaves one unset fail, even where 0 is
        // expected.
        double fraction = -1;
        std::int32_t whole = -1;
        LogFactorial(c.n, fraction, whole);
        EXPECT_EQ(whole, c.whole) << c.n;
        EXPECT_NEAR(fraction, c.fraction, 1e-12) << c.n;
    }
    double fraction;
    std::int32_t whole;
    LogFactorial(100, fraction, whole);
    EXPECT_EQ(whole, 363);
    EXPECT_NEAR(fraction, 0.7393755555635266, 1e-13);
}

TEST(Factorials, DoubleFactorials)
{
    struct Case {
        int n;
        double value;
    };
    // The product steps down by two: 7 * 5 * 3 * 1 = 105 and 8 * 6 * 4 * 2 = 384.
    const Case cases[] = {{1, 1}, {2, 2}, {7, 105}, {8, 384}, {15, 2027025}};
    for (const Case& c : cases) {
        EXPECT_EQ(Factorial2(c.n), c.value) << c.n;
        double sum = -1;
        LogFactorial2(c.n, sum);
        EXPECT_NEAR(sum, std::log(c.value), 1e-14) << c.n;
    }
    double sum;
    LogFactorial2(7, sum);
    EXPECT_DOUBLE_EQ(sum, 4.653960350157523);
}

TEST(Factorials, GammaFunction)
{
    const double sqrtPi = std::sqrt(3.14159265358979323846);
    struct Case {
        double x, expected, relTol;
    };
    // A relTol of 0 demands equality. At the poles 0, -1 and -3 the function returns the finite
    // marker 1e300 instead of an infinity.
    const Case cases[] = {
        {1.0 / 3, 2.6789385347077475, 1e-15},
        {0.5, 1.772453850905516, 1e-15},
        {-0.5, -3.5449077018110327, 1e-15},
        {-1.5, 2.363271801207352, 1e-15},
        {5, 24, 0},
        {1, 1, 0},
        {2, 1, 0},
        {2.5, 0.75 * sqrtPi, 1e-15},
        {10.3, 716430.6890623764, 1e-13},   // high-precision values
        {-2.7, -0.931082784838964, 1e-13},  // through the reflection formula
        {0, 1e300, 0},
        {-1, 1e300, 0},
        {-3, 1e300, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GammaFunction(c.x), c.expected, c.relTol * std::fabs(c.expected)) << c.x;
    // the values that the default button fills in: exact to the last digit
    EXPECT_EQ(GammaFunction(1.0 / 3), 2.6789385347077475);
    // Regrouping the arithmetic can pass the table's 1e-15 and still fail these exact comparisons.
    EXPECT_EQ(GammaFunction(0.5), 1.772453850905516);
    EXPECT_EQ(GammaFunction(-0.5), -3.5449077018110327);
    EXPECT_EQ(GammaFunction(-1.5), 2.363271801207352);
    EXPECT_EQ(GammaFunction(5), 24);
    // Gamma(x + 1) = x Gamma(x) away from whole numbers
    for (double x = -4.75; x < 20; x += 0.5)
        EXPECT_NEAR(GammaFunction(x + 1), x * GammaFunction(x), 1e-13 * std::fabs(x * GammaFunction(x))) << x;
}

} // namespace
