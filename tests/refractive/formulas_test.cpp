#include <gtest/gtest.h>

#include <cmath>

#include "fixture_reader.h"
#include "refractive/formulas.h"

using namespace refractive;

TEST(Sellmeier, Bk7AgainstHighPrecisionAndCatalogueValues)
{
    for (const auto& c : model_cases("sellmeier_bk7")) {
        const auto n = sellmeier_index(kBk7, std::stod(c.inputs[0]));
        ASSERT_TRUE(n);
        EXPECT_NEAR(*n, c.expected[0], 1e-15) << c.inputs[0];
    }
    // Catalogue: n_d 1.5168 at 0.5876 um, n_F 1.52238 (0.48613), n_C 1.51432 (0.65627).
    EXPECT_NEAR(*sellmeier_index(kBk7, 0.5876), 1.5168, 5e-6);
    EXPECT_NEAR(*sellmeier_index(kBk7, 0.48613), 1.52238, 5e-6);
    EXPECT_NEAR(*sellmeier_index(kBk7, 0.65627), 1.51432, 5e-6);
}

TEST(Sellmeier, NoRealIndexGivesNothing)
{
    // A pole (the wavelength squared equal to C1) and a sum that falls below zero just above
    // a resonance.
    const SellmeierCoefficients pole{1, 0, 0, 0.25, 0, 0};
    EXPECT_FALSE(sellmeier_index(pole, 0.5));
    EXPECT_FALSE(sellmeier_index(pole, 0.49999));  // 1 + B L/(L - C) < 0 just below the pole
    EXPECT_TRUE(sellmeier_index(pole, 0.50001));
    const SellmeierCoefficients negative{-2, 0, 0, 0, 0, 0};  // n^2 = -1
    EXPECT_FALSE(sellmeier_index(negative, 1.0));
}

TEST(Sellmeier, RangeWarning)
{
    const struct {
        int count;
        double lo, hi, w;
        bool ignore, warn;
    } cases[] = {
        {1, 0.4, 0.7, 0.8, false, true},  {1, 0.4, 0.7, 0.3, false, true},
        {1, 0.4, 0.7, 0.7, false, false}, {1, 0.4, 0.7, 0.8, true, false},
        {1, 0, 0, 0.8, false, false},     {1, 0.4, 0, 0.8, false, false},
        {3, 0.4, 0.7, 0.8, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sellmeier_out_of_range(c.count, c.lo, c.hi, c.w, c.ignore), c.warn) << c.count << " " << c.w;
}

TEST(Air, AgainstHighPrecisionValues)
{
    for (const auto& c : model_cases("air"))
        EXPECT_NEAR(air_index(std::stod(c.inputs[1]), std::stof(c.inputs[0])), c.expected[0], 1e-15);
    EXPECT_NEAR(air_index(0.55, 15), 1.00027709, 5e-9);
    EXPECT_NEAR(air_index(0.5, 0), 1.00029354, 5e-9);
}

TEST(Dielectric, SphereIndexFromComplexFunction)
{
    const auto cases = model_cases("dielectric");
    ASSERT_EQ(cases.size(), 4u);
    for (const auto& c : cases) {
        const double e1 = std::stod(c.inputs[0]), e2 = std::stod(c.inputs[1]);
        const ComplexIndex m = dielectric_sphere_index(e1, e2);
        EXPECT_NEAR(m.n, c.expected[0], 2e-15) << e1;
        EXPECT_NEAR(m.k, c.expected[1], 2e-15) << e1;
        // (n + ik)^2 = e1 + i e2
        EXPECT_NEAR(m.n * m.n - m.k * m.k, e1, 1e-13);
        EXPECT_NEAR(2 * m.n * m.k, e2, 1e-13);
    }
    EXPECT_NEAR(dielectric_sphere_index(-10, 1).n, 0.1579, 5e-5);
    EXPECT_NEAR(dielectric_sphere_index(-10, 1).k, 3.1662, 5e-5);
    // A weak absorber keeps every digit of its small k.
    EXPECT_NEAR(dielectric_sphere_index(1.775744, 4.6906e-08).k, 1.7599819977865162e-8, 1e-22);
    // A real negative function: no NaN from the last bit of |e1|.
    const ComplexIndex metal = dielectric_sphere_index(-2.2, 0);
    EXPECT_EQ(metal.n, 0.0);
    EXPECT_NEAR(metal.k, std::sqrt(2.2), 1e-15);
}

TEST(Dielectric, MediumIndex)
{
    EXPECT_EQ(*dielectric_medium_index(2.25), 1.5);
    EXPECT_EQ(*dielectric_medium_index(1), 1.0);
    EXPECT_FALSE(dielectric_medium_index(-1));
}

TEST(UserTable, CubicThroughFourPairsInsideAndOutside)
{
    const float lambda[4] = {1.0f, 1.5f, 2.0f, 2.5f};
    const float index[4] = {1.33f, 1.32f, 1.31f, 1.30f};
    // The four points lie on a line (in 32-bit values nearly): extended to 3 um, 1.29.
    EXPECT_NEAR(*user_table_index(lambda, index, 3.0), 1.29, 1e-6);
    EXPECT_EQ(*user_table_index(lambda, index, 1.5), double(1.32f));
    // The glass table of the dialog at the sodium D line.
    const float glass_l[4] = {0.43584f, 0.47998f, 0.58756f, 0.70652f};
    const float glass_n[4] = {1.5301f, 1.5258f, 1.5192f, 1.515f};
    EXPECT_EQ(*user_table_index(glass_l, glass_n, double(0.58756f)), double(1.5192f));
}

TEST(UserTable, EqualWavelengthsGiveNothing)
{
    const float lambda[4] = {1.0f, 1.5f, 1.5f, 2.5f};
    const float index[4] = {1.33f, 1.32f, 1.31f, 1.30f};
    EXPECT_FALSE(user_table_index(lambda, index, 2.0));
}
