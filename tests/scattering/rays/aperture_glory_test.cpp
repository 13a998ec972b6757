// The aperture phasor sum against the closed form of a slit sampled at N points, and the van de
// Hulst glory against tabulated J0 and J2 (Abramowitz and Stegun, Table 9.1).
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/constants.h"
#include "scattering/rays/aperture.h"
#include "scattering/rays/glory.h"

using namespace rays;

// Checks two kinds of amplitude against independent formulas: the aperture sum, which acts in the
// forward half, and the glory, which acts in the backward half. Each fills a window of 2 * nang -
// 1 indices from 0 to 180 degrees with nang at 90 degrees, and the tests also require zeros in the
// other half. The strip layout is tested before the sum over the strips, and the glory first at
// 180 degrees, then at tabulated arguments.
TEST(Aperture, StripsAndTheirReference)
{
    // The strip k, counted from 0, is centred at (k + 0.5) / n. The reference is n / 2 with halves
    // rounded to the even number: 3 gives 2, but 5 also gives 2, and 7 gives 4.
    const struct {
        std::int32_t n, reference;
        double referenceCentre;
    } cases[] = {{1, 0, 0.5}, {2, 1, 0.75}, {3, 2, 0.5 + 1.0 / 3}, {4, 2, 0.625}, {5, 2, 0.5}, {7, 4, 0.5 + 1.0 / 7}};
    for (const auto& c : cases) {
        const ApertureStrips s = apertureStrips(c.n);
        // One entry more than there are strips; the last has centre and weight 0.
        ASSERT_EQ(s.centre.size(), static_cast<std::size_t>(c.n) + 1);
        EXPECT_EQ(s.reference, c.reference) << c.n;
        EXPECT_DOUBLE_EQ(s.centre[static_cast<std::size_t>(s.reference)], c.referenceCentre) << c.n;
        EXPECT_EQ(s.centre.back(), 0);
        EXPECT_EQ(s.weight.back(), 0);
        EXPECT_EQ(s.weight.front(), 1);
    }
}

TEST(Aperture, SlitPatternSampledAtTheStrips)
{
    const double x = 30;
    const std::int32_t nang = 46;
    for (std::int32_t n : {1, 2, 3, 8, 1000}) {
        const WindowAmplitudes w = apertureAmplitudes(x, n, nang, 1, 2 * nang - 1);
        EXPECT_EQ(w.S1(1), std::complex<double>(x * x / 2, 0)) << n;
        // Starts at 2 because v is 0 at index 1, where the closed form would be 0 / 0.
        for (std::int32_t j = 2; j <= nang; ++j) {
            const double v = x * std::sin((j - 1) * kHalfPi / (nang - 1));
            // For n = 1 the quotient is 1 at every angle; for many strips n * sin(v / n) tends to
            // v, the pattern of a continuous slit.
            const double slit = x * x / 2 * std::abs(std::sin(v) / (n * std::sin(v / n)));
            EXPECT_NEAR(std::abs(w.S1(j)), slit, 1e-9 * x * x) << "N = " << n << ", j = " << j;
            EXPECT_EQ(w.S2(j), w.S1(j));
        }
        for (std::int32_t j = nang + 1; j <= 2 * nang - 1; ++j)
            EXPECT_EQ(std::abs(w.S1(j)), 0);
    }
}

TEST(Glory, FactorAndBackwardDirection)
{
    EXPECT_NEAR(gloryFactor(), 0.10430030187672626, 1e-15);
    const std::int32_t nang = 10;
    const WindowAmplitudes w = gloryAmplitudes(50, -0.3f, 1.0f, nang, 1, 19);
    // At 180 degrees J0 is 1 and J2 is 0, leaving the sum of the coefficients. They stay float,
    // because -0.3f differs from -0.3 by far more than the tolerance allows.
    const double c = gloryFactor() * (-0.3f + 1.0f);
    EXPECT_NEAR(w.S1(19).real(), c, 1e-15);
    EXPECT_NEAR(w.S2(19).real(), c, 1e-15);
    for (std::int32_t j = 1; j <= nang; ++j)
        EXPECT_EQ(std::abs(w.S1(j)) + std::abs(w.S2(j)), 0) << j;
}

TEST(Glory, TabulatedBesselFunctions)
{
    const struct {
        double u, j0, j2;
    } cases[] = {{1, 0.76519768655796655, 0.11490348493190048},
                 {2, 0.22389077914123567, 0.35283402861563772},
                 {5, -0.17759677131433830, 0.046565116277752216}};
    const double x = 20;
    const double c = gloryFactor();
    for (const auto& t : cases) {
        // Chosen so that x * sin(gamma) is the tabulated u.
        const double gamma = std::asin(t.u / x);
        const AmplitudePair a = gloryAmplitude(x, gamma, 1, 0);
        EXPECT_NEAR(a.s1.real(), c * (t.j0 - t.j2), 1e-12) << t.u;
        EXPECT_NEAR(a.s2.real(), c * (t.j0 + t.j2), 1e-12) << t.u;
        // J2 enters with the difference of the coefficients, so two equal halves leave J0 alone.
        const AmplitudePair same = gloryAmplitude(x, gamma, 0.5f, 0.5f);
        EXPECT_NEAR(same.s1.real(), c * t.j0, 1e-12);
        EXPECT_NEAR(same.s2.real(), c * t.j0, 1e-12);
        EXPECT_EQ(a.s1.imag(), 0);
    }
}

TEST(Glory, CoefficientsAreWholeNumbers)
{
    // The whole text must be one number: fractions, exponents and surrounding blanks pass,
    // trailing characters do not, and 1e99 is refused as too large for a float.
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {{"-0.3", -0.3f}, {"1", 1.0f}, {" 2.5 ", 2.5f}, {"1e-2", 0.01f}, {"", std::nullopt},
                 {"abc", std::nullopt}, {"1x", std::nullopt}, {"1 2", std::nullopt}, {"1e99", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(gloryCoefficient(c.text), c.value) << '"' << c.text << '"';
}
