#include <gtest/gtest.h>

#include <cmath>

#include "scattering/beams/debye_coefficients.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/mie/series_length.h"

using beams::BeamDebyeCoefficients;
using beams::BeamDebyeFunctions;
using beams::RayOrderAn2Bn2;
using Complex = std::complex<double>;

namespace {

std::int32_t DebyeNStop(double x)
{
    return DebyeSeriesLength(x, 0, false).nStop;
}

} // namespace

TEST(BeamDebye, OrdersZeroOneAndThree)
{
    const double x = 30;
    const BeamDebyeFunctions f = BeamDebyeCoefficients(x, {1.33, 0.01}, beams::DebyeBeamLmax(x), DebyeNStop(x), false);
    ASSERT_EQ(f.status, DebyeStatus::Complete);
    std::vector<Complex> a0, b0, a1, b1, a3, b3;
    RayOrderAn2Bn2(f, 0, a0, b0);
    RayOrderAn2Bn2(f, 1, a1, b1);
    RayOrderAn2Bn2(f, 3, a3, b3);
    for (std::int32_t n = 0; n <= f.termCount; ++n) {
        EXPECT_EQ(a0[n], f.r22e[n] - 1.0) << n;
        EXPECT_EQ(b0[n], f.r22m[n] - 1.0) << n;
        EXPECT_EQ(a1[n], f.t21e[n] * f.t12e[n]) << n;
        EXPECT_EQ(b1[n], f.t21m[n] * f.t12m[n]) << n;
        const Complex a = f.t21e[n] * f.t12e[n] * f.r11e[n] * f.r11e[n];
        const Complex b = f.t21m[n] * f.t12m[n] * f.r11m[n] * f.r11m[n];
        EXPECT_LE(std::abs(a3[n] - a), 1e-14 * std::abs(a)) << n;
        EXPECT_LE(std::abs(b3[n] - b), 1e-14 * std::abs(b)) << n;
    }
}

// -1/2 times the sum of An2 over the ray orders is a_n, and likewise Bn2 and b_n: an absorbing
// sphere after some hundred orders, a clear one (where R11 of the low partial waves is well
// below 1) after some thousands, with the clear sphere's slow orders left out of the comparison.
TEST(BeamDebye, SumOverOrdersIsTheMieCoefficient)
{
    struct Case {
        double x;
        Complex m;
        std::int32_t orders;
        std::int32_t lastCompared; // orders above hardly reflect at the surface from inside
        double tolerance;
    };
    const Case cases[] = {{20, {1.33, 0.05}, 300, 0, 1e-12}, {100, {1.5, 0.02}, 400, 0, 1e-12},
                          {10, {1.33, 0}, 4000, 9, 1e-9}};
    for (const Case& c : cases) {
        const std::int32_t top = DebyeNStop(c.x);
        const BeamDebyeFunctions f = BeamDebyeCoefficients(c.x, c.m, beams::DebyeBeamLmax(c.x), top, false);
        const beams::MieCoefficients mie = beams::ChenAnBn(c.x, c.m, top, top);
        std::vector<Complex> sumA(top + 1), sumB(top + 1), an2, bn2;
        for (std::int32_t p = 0; p <= c.orders; ++p) {
            RayOrderAn2Bn2(f, p, an2, bn2);
            for (std::int32_t n = 1; n <= top; ++n) {
                sumA[n] += an2[n];
                sumB[n] += bn2[n];
            }
        }
        // Above n = x the upward recurrence of the functions of x holds j_n(x) to some 1e-10.
        const std::int32_t last = c.lastCompared > 0 ? c.lastCompared : top;
        for (std::int32_t n = 1; n <= last; ++n) {
            const double tolerance = n <= c.x ? c.tolerance : 1e-9;
            EXPECT_LE(std::abs(-0.5 * sumA[n] - mie.an[n]), tolerance) << c.x << " " << c.m << " n=" << n;
            EXPECT_LE(std::abs(-0.5 * sumB[n] - mie.bn[n]), tolerance) << c.x << " " << c.m << " n=" << n;
        }
    }
}

// j_n(m x) from the continued fraction's value (the downward ratios) or from the upward
// recurrence: the same coefficients for a moderately absorbing sphere.
TEST(BeamDebye, FractionAndRecursionAgree)
{
    const double x = 40;
    const BeamDebyeFunctions fraction = BeamDebyeCoefficients(x, {1.33, 0.1}, beams::DebyeBeamLmax(x), DebyeNStop(x), false);
    const BeamDebyeFunctions recursion = BeamDebyeCoefficients(x, {1.33, 0.1}, beams::DebyeBeamLmax(x), DebyeNStop(x), true);
    std::vector<Complex> a, b, ar, br;
    for (const std::int32_t p : {0, 1, 2, 5}) {
        RayOrderAn2Bn2(fraction, p, a, b);
        RayOrderAn2Bn2(recursion, p, ar, br);
        for (std::int32_t n = 0; n <= fraction.termCount; ++n) {
            EXPECT_LE(std::abs(a[n] - ar[n]), 1e-10 * std::abs(a[n]) + 1e-14) << p << " " << n;
            EXPECT_LE(std::abs(b[n] - br[n]), 1e-10 * std::abs(b[n]) + 1e-14) << p << " " << n;
        }
    }
}

// |sin(m x)| near e^350 / 2: the scale exponent is 151, and from 150 on the factor is 10^(E/2).
TEST(BeamDebye, ScaleOfTheFunctionsOfMx)
{
    const BeamDebyeFunctions f = BeamDebyeCoefficients(100, {1.2, 3.5}, 120, 100, false);
    ASSERT_EQ(f.status, DebyeStatus::Complete);
    EXPECT_EQ(f.scaleExponent, 151);
    EXPECT_EQ(f.scaleFactor, std::pow(10.0, 75.5));
    const BeamDebyeFunctions clear = BeamDebyeCoefficients(100, {1.33, 0}, 120, 100, false);
    EXPECT_EQ(clear.scaleExponent, 0);
    EXPECT_EQ(clear.scaleFactor, 1);
}

// The arrays hold every order the sums or the coefficients reach; the orders beyond the Debye
// series length are 0.
TEST(BeamDebye, OrdersBeyondTheSeriesLength)
{
    std::vector<Complex> a, b;
    const BeamDebyeFunctions f = BeamDebyeCoefficients(20, {1.33, 0.05}, 32, 30, false);
    RayOrderAn2Bn2(f, 2, a, b);
    ASSERT_EQ(a.size(), 33u);
    EXPECT_NE(a[30], Complex(0, 0));
    for (std::int32_t n = 31; n <= 32; ++n) {
        EXPECT_EQ(a[n], Complex(0, 0)) << n;
        EXPECT_EQ(b[n], Complex(0, 0)) << n;
    }
    // The convergence graph's 1.2 NStop passes a typed Lmax.
    const BeamDebyeFunctions longer = BeamDebyeCoefficients(20, {1.33, 0.05}, 10, 36, false);
    RayOrderAn2Bn2(longer, 1, a, b);
    ASSERT_EQ(a.size(), 37u);
    EXPECT_NE(a[36], Complex(0, 0));
    EXPECT_TRUE(std::isfinite(std::abs(a[36])));
}

TEST(BeamDebye, StrongAbsorptionIsRefused)
{
    std::vector<Complex> a, b;
    const BeamDebyeFunctions f = BeamDebyeCoefficients(2000, {1.33, 0.36}, 2070, 2055, false);
    EXPECT_EQ(f.status, DebyeStatus::Refused);
    RayOrderAn2Bn2(f, 1, a, b);
    EXPECT_EQ(a[5], Complex(0, 0));
    EXPECT_EQ(BeamDebyeCoefficients(2000, {1.33, 0.35}, 2070, 2055, false).status, DebyeStatus::Complete);
}

TEST(BeamDebye, StopDuringTheFunctionsOfMx)
{
    auto stopAtTenth = [](std::int32_t n) { return n < 10; };
    const BeamDebyeFunctions f =
        BeamDebyeCoefficients(30, {1.33, 0.01}, 40, 36, false, TermHook::Of(stopAtTenth));
    EXPECT_EQ(f.status, DebyeStatus::Abandoned);
    std::vector<Complex> a, b;
    RayOrderAn2Bn2(f, 0, a, b);
    EXPECT_EQ(a[3], Complex(0, 0));
}
