// Airy theory of the rainbow: the rainbow rays and constants of water (m = 1.333), and the main
// peak where the Airy argument is the first zero of Ai', a'_1 = -1.018792971647471 (Abramowitz
// and Stegun, Table 10.13).
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/constants.h"
#include "scattering/rays/airy_theory.h"
#include "support/kernel_checks.h"

using namespace rays;

// Checks the Airy rainbow in two stages: airyRainbow gives the constants of the order p, or
// nothing where that order has no bow, and addAiryOrder uses them to add the order's amplitudes to
// a window of angle indices. The result is optional, so it must be tested before it is
// dereferenced. Later tests build on the constants by locating the main peak and by adding two
// orders into one window.
TEST(AiryTheory, RainbowRaysOfWater)
{
    // At the rainbow ray m cos(r) = p cos(i), so the perpendicular reflection coefficient reduces
    // to (1 - p) / (1 + p): -1/3, -2/4 and -3/5 for the orders 2, 3 and 4, whatever the index.
    const struct {
        std::int32_t p;
        double angle;
        std::int32_t q;
        double sign, reflection;
    } cases[] = {{2, 137.92, 0, -1, -1.0 / 3}, {3, 129.11, 1, 1, -0.5}, {4, 41.74, 1, 1, -0.6}};
    for (const auto& c : cases) {
        const auto bow = airyRainbow(1.333, c.p, 10, 0.65);
        ASSERT_TRUE(bow) << c.p;
        EXPECT_NEAR(bow->angle * kDegreesPerRadian, c.angle, 0.005) << c.p;
        EXPECT_EQ(bow->q, c.q) << c.p;
        EXPECT_EQ(bow->sign, c.sign) << c.p;
        EXPECT_NEAR(bow->reflection, c.reflection, 5e-4) << c.p;
    }
    const auto primary = airyRainbow(1.333, 2, 10, 0.65);
    EXPECT_NEAR(primary->incidence * kDegreesPerRadian, 59.41, 0.005);
    EXPECT_NEAR(primary->refraction * kDegreesPerRadian, 40.22, 0.005);
}

TEST(AiryTheory, ConstantsOfTheExample)
{
    // A drop of 10 um at 0.65 um: x = 96.664.
    const auto b = airyRainbow(1.333, 2, 10, 0.65);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->h, 4.8992, 5e-5);
    EXPECT_NEAR(b->length, 1.2829, 5e-5);
    EXPECT_NEAR(b->width, 8.0609, 5e-5);
    EXPECT_NEAR(b->a0, 0.49482, 5e-6);
    EXPECT_NEAR(b->a1, 12.712, 5e-4);
    EXPECT_NEAR(b->amplitude, 102.47, 5e-3);
    EXPECT_NEAR(b->brewsterSlope, 1.7660, 5e-5);
    // The argument is negative on the side of larger angles: -0.01 * x^(2/3) / h^(1/3) = -0.01 *
    // 21.06 / 1.698, about -0.124.
    EXPECT_NEAR(airyArgument(*b, 96.664, b->angle + 0.01), -0.12401, 5e-6);
}

TEST(AiryTheory, OrdersWithoutARainbow)
{
    // The rainbow ray has cos(i)^2 = (m^2 - 1) / (p^2 - 1), which must lie strictly between 0 and
    // 1. For p = 2 the indices 1 and 2 are the excluded limits; 2.5 is too large for p = 2 but
    // gives 5.25 / 8 for p = 3.
    for (double m : {0.75, 1.0, 2.0, 2.5})
        EXPECT_FALSE(airyRainbow(m, 2, 10, 0.65)) << m;
    EXPECT_TRUE(airyRainbow(2.5, 3, 10, 0.65));
    EXPECT_FALSE(airyRainbow(1.333, 1, 10, 0.65));
    EXPECT_FALSE(airyRainbow(1.333, 0, 10, 0.65));
}

TEST(AiryTheory, MainPeakAtTheFirstZeroOfTheDerivative)
{
    const double x = 96.664;
    const std::int32_t nang = 9001;  // 0.01 degrees
    const auto bow = airyRainbow(1.333, 2, 10, 0.65);
    WindowAmplitudes s(nang, 1, 2 * nang - 1);
    addAiryOrder(*bow, x, s);
    std::int32_t peak = 1;
    // Index j stands for (j - 1) * 0.01 degrees, so the loop covers 0 to 180 degrees.
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j)
        if (std::norm(s.S1(j)) > std::norm(s.S1(peak)))
            peak = j;
    // Solves the Airy argument for a'_1: 1.0188 * 1.698 / 21.06 is 0.0821 radians or 4.71 degrees,
    // added to the bow at 137.92.
    const double expected = bow->angle + 1.018792971647471 * std::cbrt(bow->h) / std::pow(x, 2.0 / 3.0);
    EXPECT_NEAR(expected * kDegreesPerRadian, 142.63, 0.01);
    // The peak can only fall on a grid point, so half a step, 0.005 degrees, is allowed plus a
    // small margin.
    EXPECT_NEAR((peak - 1) * 0.01, expected * kDegreesPerRadian, 0.006);
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j)
        ASSERT_EQ(s.S1(j).imag(), 0);
}

TEST(AiryTheory, OrdersAddAndTheHookSeesEveryAngle)
{
    const double x = 200;
    const std::int32_t nang = 91;
    const auto two = airyRainbow(1.333, 2, 20, 0.65);
    const auto three = airyRainbow(1.333, 3, 20, 0.65);
    WindowAmplitudes a(nang, 1, 181), b(nang, 1, 181), both(nang, 1, 181);
    addAiryOrder(*two, x, a);
    addAiryOrder(*three, x, b);
    int angles = 0;
    auto count = [&](std::int32_t) {
        ++angles;
        return true;
    };
    addAiryOrder(*two, x, both, TermHook::Of(count));
    addAiryOrder(*three, x, both, TermHook::Of(count));
    EXPECT_EQ(angles, 2 * 181);
    for (std::int32_t j = 1; j <= 181; ++j) {
        // S1 has no imaginary part to compare, as the peak test shows; S2 is compared in both.
        EXPECT_DOUBLE_EQ(both.S1(j).real(), a.S1(j).real() + b.S1(j).real()) << j;
        EXPECT_DOUBLE_EQ(both.S2(j).real(), a.S2(j).real() + b.S2(j).real()) << j;
        EXPECT_DOUBLE_EQ(both.S2(j).imag(), a.S2(j).imag() + b.S2(j).imag()) << j;
    }
    // One index: only that one is written, and the hook runs once.
    WindowAmplitudes one(nang, 140, 140);
    angles = 0;
    addAiryOrder(*two, x, one, TermHook::Of(count));
    EXPECT_EQ(angles, 1);
    // Exact equality: the size of the window must not change the value at an index.
    EXPECT_EQ(one.S1(140), a.S1(140));
}
