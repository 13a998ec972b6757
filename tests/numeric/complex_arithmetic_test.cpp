/*
 * Checks complex arithmetic on separate real and imaginary doubles, with results returned through
 * output arguments, against hand-worked and closed-form values. The polar and power cases share
 * one convention: angles run from -pi/2 up to 3 pi/2, so the jump lies on the negative imaginary
 * axis. Expected angles and roots depend on that choice, and moving the cut would break both
 * tests. The phase test uses degrees and has its own value at the origin.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "numeric/complex_arithmetic.h"

namespace {

const double kSqrt2 = std::sqrt(2.0);

TEST(ComplexArithmetic, ProductsAndQuotients)
{
    struct Case {
        double a, b, c, d, mulRe, mulIm, divRe, divIm;
    };
    const Case cases[] = {
        {1, 2, 3, 4, -5, 10, 11.0 / 25, 2.0 / 25},
        {-5, 10, 3, 4, -55, 10, 1, 2},
        {0, 1, 0, 1, -1, 0, 1, 0},
        {2.5, 0, 0, -2, 0, -5, 0, 1.25},
    };
    for (const Case& c : cases) {
        double re, im;
        ComplexMultiply(c.a, c.b, c.c, c.d, re, im);
        EXPECT_DOUBLE_EQ(re, c.mulRe);
        EXPECT_DOUBLE_EQ(im, c.mulIm);
        ComplexDivide(c.a, c.b, c.c, c.d, re, im);
        EXPECT_DOUBLE_EQ(re, c.divRe);
        EXPECT_DOUBLE_EQ(im, c.divIm);
    }
    // Operands and results may be the same variables.
    double x = 1, y = 2;
    // Both parts must come from the old x and y: if x were overwritten first, y would become -5 *
    // 4 + 2 * 3 = -14 instead of 10.
    ComplexMultiply(x, y, 3, 4, x, y);
    EXPECT_EQ(x, -5);
    EXPECT_EQ(y, 10);
    double s, d, m;
    ComplexAdd(1, 2, 3, -5, s, d);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(d, -3);
    ComplexSubtract(1, 2, 3, -5, s, d);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(d, 7);
    ComplexAbs(3, -4, m);
    EXPECT_EQ(m, 5);
}

TEST(ComplexArithmetic, ExponentialSineCosine)
{
    double re, im;
    ComplexSin(0, 1, re, im);
    EXPECT_EQ(re, 0);
    EXPECT_NEAR(im, std::sinh(1.0), 1e-15);
    ComplexCos(0, 1, re, im);
    EXPECT_NEAR(re, std::cosh(1.0), 1e-15);
    EXPECT_EQ(im, 0);
    // sin(1 + 2i) and cos(1 + 2i) from their closed forms
    ComplexSin(1, 2, re, im);
    EXPECT_NEAR(re, std::sin(1.0) * std::cosh(2.0), 1e-14);
    EXPECT_NEAR(im, std::cos(1.0) * std::sinh(2.0), 1e-14);
    ComplexCos(1, 2, re, im);
    EXPECT_NEAR(re, std::cos(1.0) * std::cosh(2.0), 1e-14);
    EXPECT_NEAR(im, -std::sin(1.0) * std::sinh(2.0), 1e-14);
    // kPi / 2 is a rounded value, so its cosine is tiny but not zero and the real part needs a
    // tolerance.
    ComplexExp(1, kPi / 2, re, im);
    EXPECT_NEAR(re, 0, 1e-14);
    EXPECT_NEAR(im, std::exp(1.0), 1e-15);
}

TEST(ComplexArithmetic, PolarFormAndItsCut)
{
    struct Case {
        double re, im, r, theta;
    };
    // The origin has no angle of its own and is pinned to -pi/2. (-1, -1) gives 5 pi/4, where
    // std::atan2 would give -3 pi/4.
    const Case cases[] = {
        {0, 0, 0, -kPi / 2},  {-1, 0, 1, kPi},        {0, -2, 2, -kPi / 2},
        {0, 3, 3, kPi / 2},   {1, 1, kSqrt2, kPi / 4}, {-1, -1, kSqrt2, 5 * kPi / 4},
        {1, -1, kSqrt2, -kPi / 4},
    };
    for (const Case& c : cases) {
        double r, theta;
        RectangularPolar(c.re, c.im, r, theta);
        EXPECT_DOUBLE_EQ(r, c.r) << c.re << " " << c.im;
        EXPECT_NEAR(theta, c.theta, 1e-15) << c.re << " " << c.im;
        double re, im;
        PolarRectangular(r, theta, re, im);
        EXPECT_NEAR(re, c.re, 1e-14);
        EXPECT_NEAR(im, c.im, 1e-14);
    }
}

TEST(ComplexArithmetic, PowersFollowTheCutAlongNegativeImaginaryAxis)
{
    struct Case {
        double re, im, p, outRe, outIm, tol;
    };
    // The first two rows straddle the cut: -4i has angle -pi/2, halved to -pi/4, while a point
    // just left of it has nearly 3 pi/2, halved to 3 pi/4, so the root changes sign.
    const Case cases[] = {
        {0, -4, 0.5, kSqrt2, -kSqrt2, 1e-14},
        {-1e-9, -4, 0.5, -kSqrt2, kSqrt2, 1e-9},
        {-4, 0, 0.5, 0, 2, 1e-14},
        {1, 2, 2, -3, 4, 1e-13},
        {1, 1, -1, 0.5, -0.5, 1e-15},
    };
    for (const Case& c : cases) {
        double re, im;
        ComplexPower(c.re, c.im, c.p, re, im);
        EXPECT_NEAR(re, c.outRe, c.tol) << c.re << " " << c.im << " ^ " << c.p;
        EXPECT_NEAR(im, c.outIm, c.tol) << c.re << " " << c.im << " ^ " << c.p;
    }
}

TEST(ComplexArithmetic, ScaledPowerSplitsOffAWholePowerOfE)
{
    struct Case {
        double re, im, p;
        int exponent;
        double mantRe, mantIm, tol;
    };
    // The cube, 1e600, overflows a double, so only its logarithm, about 1381.55, is formed here.
    const double t = 3 * std::log(1e200);
    const Case cases[] = {
        {1e200, 0, 3, 1381, std::exp(t - 1381), 0, 1e-12},
        {0.5, 0, 1, -1, std::exp(1.0) / 2, 0, 1e-15},
        // (3 + 4i)^2 = -7 + 24i = 25 e^(i 2 atan(4/3)); ln 25 = 3.2189
        {3, 4, 2, 3, -7 / std::exp(3.0), 24 / std::exp(3.0), 1e-14},
    };
    for (const Case& c : cases) {
        double re, im;
        std::int32_t exponent;
        ComplexPowerScaled(c.re, c.im, c.p, re, im, exponent);
        EXPECT_EQ(exponent, c.exponent);
        EXPECT_NEAR(re, c.mantRe, c.tol);
        EXPECT_NEAR(im, c.mantIm, c.tol);
        // The exponent is rounded down, not towards zero: ln 0.5 = -0.69 gives -1 and modulus e/2
        // = 1.36, whereas 0 would leave 0.5, below the range.
        double modulus;
        ComplexAbs(re, im, modulus);
        EXPECT_GE(modulus, 1);
        EXPECT_LT(modulus, std::exp(1.0));
    }
}

TEST(ComplexArithmetic, PhaseInDegreesFrom0To360)
{
    struct Case {
        double re, im, phase;
    };
    const Case cases[] = {
        {0, 0, 90}, {0, -1, 270}, {-1, 0, 180}, {1, 0, 0},
        {-1, -1, 225}, {1, -1, 315}, {0, 2, 90},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ComplexPhase(c.re, c.im), c.phase) << c.re << " " << c.im;
    // A tiny negative angle plus 360 rounds to 360 itself, so the upper end can be returned.
    EXPECT_DOUBLE_EQ(ComplexPhase(1, -1e-300), 360);
}

} // namespace
