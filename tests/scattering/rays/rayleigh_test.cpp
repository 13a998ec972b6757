// Rayleigh scattering: the dipole factor, the shape over the angles and the small-sphere limit
// of our Mie series.
#include <gtest/gtest.h>

#include <cmath>

#include "scattering/mie/mie_series.h"
#include "scattering/rays/rayleigh.h"

using namespace rays;

// Checks the dipole approximation from three sides: fixed numbers, its closed form over the
// scattering angle, and the Mie series of a sphere small enough for both to agree. Amplitudes come
// in a window of angle indices running from 1 at 0 degrees through nang at 90 to 2 * nang - 1 at
// 180.
TEST(Rayleigh, DipoleFactor)
{
    EXPECT_NEAR(rayleighFactor(1.33), 0.20401, 5e-6);
    EXPECT_EQ(rayleighFactor(1), 0);
    const WindowAmplitudes w = rayleighAmplitudes(0.1, 1, 10, 1, 19);
    for (std::int32_t j = 1; j <= 19; ++j)
        EXPECT_EQ(std::abs(w.S1(j)) + std::abs(w.S2(j)), 0);
}

TEST(Rayleigh, ShapeOverTheAngles)
{
    const double x = 0.2, k = rayleighFactor(1.5);
    const std::int32_t nang = 7;
    const WindowAmplitudes w = rayleighAmplitudes(x, 1.5, nang, 1, 13);
    // Seven angles to 90 degrees give steps of 15 degrees, so j = 7 is 90 and j = 13 is 180.
    const double step = (3.14159265358979 / 2) / (nang - 1);
    for (std::int32_t j = 1; j <= 13; ++j) {
        const double c = std::cos((j - 1) * step);
        EXPECT_EQ(w.S1(j).real(), 0);
        EXPECT_DOUBLE_EQ(std::norm(w.S1(j)), std::pow(x, 6) * k * k) << j;
        // The tolerance is absolute, scaled by x^6, because the expected value itself falls to
        // about zero at 90 degrees.
        EXPECT_NEAR(std::norm(w.S2(j)), std::pow(x, 6) * k * k * c * c, 1e-15 * std::pow(x, 6)) << j;
    }
    EXPECT_EQ(w.S1(1).real(), 0);
    EXPECT_DOUBLE_EQ(w.S1(1).imag(), -x * x * x * k);
    EXPECT_NEAR(std::abs(w.S2(nang)), 0, 1e-14 * std::abs(w.S1(nang)));  // 90 degrees (pi to 15 digits)
    EXPECT_EQ(w.S2(13), -w.S2(1));                 // 180 degrees
}

TEST(Rayleigh, AgreesWithTheMieSeriesOfASmallSphere)
{
    const double x = 0.01;
    const std::int32_t nang = 19;
    const MieSeriesResult mie = SumMieSeries(FullRangeMieInput(x, {1.33, 0}, nang));
    const WindowAmplitudes w = rayleighAmplitudes(x, 1.33, nang, 1, 2 * nang - 1);
    for (std::int32_t j = 1; j <= 2 * nang - 1; ++j) {
        EXPECT_NEAR(std::abs(w.S1(j) - mie.s1[j]), 0, 1e-4 * std::abs(mie.s1[j])) << j;
        // At 90 degrees the dipole's S2 vanishes, leaving only the series' tiny higher terms, so a
        // relative comparison means nothing there.
        if (j != nang) {
            EXPECT_NEAR(std::abs(w.S2(j) - mie.s2[j]), 0, 1e-4 * std::abs(mie.s2[j])) << j;
        }
    }
    // The efficiency of the dipole is the series' scattering efficiency of a small sphere.
    const MieSeriesResult tenth = SumMieSeries(FullRangeMieInput(0.1, {1.33, 0}, nang));
    EXPECT_NEAR(rayleighEfficiency(0.1, 1.33), 1.109e-5, 0.001e-5);
    EXPECT_NEAR(rayleighEfficiency(0.1, 1.33), tenth.qsca, 0.01 * tenth.qsca);
}

TEST(Rayleigh, WindowOfOneIndex)
{
    const WindowAmplitudes w = rayleighAmplitudes(0.1, 1.33, 10, 14, 14);
    // One amplitude is stored, yet S2 still takes the absolute index 14, which is 130 degrees
    // here.
    ASSERT_EQ(w.s1.size(), 1u);
    EXPECT_EQ(w.S2(14), rayleighAmplitudes(0.1, 1.33, 10, 1, 19).S2(14));
}
