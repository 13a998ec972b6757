/*
 * Checks the conversion of the complex amplitudes S1 and S2 into S11 and the ratios of S12, S33
 * and S34 to S11, first for single points and then for an index range of a series. Hand-worked
 * values, an identity and the all-zero point cover the single-point function. The last test sends
 * the Mie series amplitudes of a tiny sphere through the same function and compares the ratios
 * with formulas in the scattering angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/constants.h"
#include "scattering/mie/mie_series.h"
#include "scattering/models/scattering_matrix.h"

using namespace models;

TEST(ScatteringMatrix, ClosedFormsOfSimpleAmplitudePairs)
{
    struct Case {
        const char* what;
        // S1 = a + ib and S2 = c + id. S11 is half of |S1|^2 + |S2|^2, and the other three are
        // ratios to it: S1 = 2 + i with S2 = 0 gives S11 = 5/2 and S12/S11 = -1.
        double a, b, c, d;
        double s11, s12, s33, s34;
    };
    const Case cases[] = {
        {"S1 = S2", 0.3, -1.2, 0.3, -1.2, 1.53, 0, 1, 0},
        {"S2 = 0", 2, 1, 0, 0, 2.5, -1, 0, 0},
        {"S1 = 1, S2 = i", 1, 0, 0, 1, 1, 0, 0, 1},
        {"S1 = 0", 0, 0, 1, 2, 2.5, 1, 0, 0},
        {"S2 = -S1", 1, 2, -1, -2, 5, 0, -1, 0},
    };
    for (const Case& k : cases) {
        const MatrixElements e = matrixElements(k.a, k.b, k.c, k.d);
        EXPECT_NEAR(e.s11, k.s11, 1e-15) << k.what;
        EXPECT_NEAR(e.s12, k.s12, 1e-15) << k.what;
        EXPECT_NEAR(e.s33, k.s33, 1e-15) << k.what;
        EXPECT_NEAR(e.s34, k.s34, 1e-15) << k.what;
    }
}

TEST(ScatteringMatrix, TheFourElementsObeyTheSphereIdentity)
{
    // For a sphere (S12/S11)^2 + (S33/S11)^2 + (S34/S11)^2 = 1 at every point.
    const MatrixElements e = matrixElements(0.7, -0.4, -1.3, 2.2);
    EXPECT_NEAR(e.s12 * e.s12 + e.s33 * e.s33 + e.s34 * e.s34, 1, 1e-14);
    // S34/S11 = (a d - b c) / S11.
    EXPECT_NEAR(e.s34, (0.7 * 2.2 - (-0.4) * (-1.3)) / e.s11, 1e-15);
}

TEST(ScatteringMatrix, BothAmplitudesZeroGiveZeroRatios)
{
    // A plain division would be 0/0 here, and EXPECT_EQ fails on NaN.
    const MatrixElements e = matrixElements(0, 0, 0, 0);
    EXPECT_EQ(e.s11, 0);
    EXPECT_EQ(e.s12, 0);
    EXPECT_EQ(e.s33, 0);
    EXPECT_EQ(e.s34, 0);
}

TEST(ScatteringMatrix, SeriesFillsItsRangeAndKeepsTheExtremes)
{
    // The 9s lie outside the range 1..3; reading them would raise the largest S11 from 2.5 to 162.
    const std::vector<double> s1re{9, 1, 0, 2, 9}, s1im{9, 0, 0, 1, 9}, s2re{9, 0, 0, 0, 9}, s2im{9, 1, 0, 0, 9};
    std::vector<double> s11(5, -7), s12(5, -7), s33(5, -7), s34(5, -7);
    const MatrixExtremes x = matrixSeries({s1re, s1im, s2re, s2im}, 1, 3, {s11, s12, s33, s34});
    EXPECT_EQ(x.largest, 2.5);
    EXPECT_EQ(x.lowest, 0);
    EXPECT_EQ(s11[0], -7);  // outside the range: untouched
    EXPECT_EQ(s11[4], -7);
    EXPECT_EQ(s34[1], 1);
    EXPECT_EQ(s12[2], 0);   // the point with S11 = 0
    EXPECT_EQ(s12[3], -1);

    // A first index above the last is an empty range, so the extremes come back as 0 and 1e20,
    // with lowest above largest.
    const MatrixExtremes none = matrixSeries({s1re, s1im, s2re, s2im}, 3, 2, {s11, s12, s33, s34});
    EXPECT_EQ(none.largest, 0);
    EXPECT_EQ(none.lowest, 1e20);
}

TEST(ScatteringMatrix, SmallSphereGivesTheRayleighRatios)
{
    // x = 0.01: S1 is nearly constant and S2 nearly S1 cos(theta), so S12/S11 =
    // -sin^2/(1 + cos^2), S33/S11 = 2 cos/(1 + cos^2) and S34/S11 is near 0.
    const std::int32_t nang = 91;
    const MieSeriesResult r = SumMieSeries(FullRangeMieInput(0.01, {1.33, 0.0}, nang));
    const double step = kHalfPi / (nang - 1);
    for (std::int32_t j = 1; j <= 2 * nang - 1; j += 10) {
        // j counts from 1 at 0 degrees in steps of 1 degree, up to 181 at 180 degrees, while the
        // result vectors start at firstIndex.
        const auto k = static_cast<std::size_t>(j - r.firstIndex);
        const MatrixElements e =
            matrixElements(r.s1[k].real(), r.s1[k].imag(), r.s2[k].real(), r.s2[k].imag());
        const double c = std::cos((j - 1) * step), s = std::sin((j - 1) * step);
        EXPECT_NEAR(e.s12, -s * s / (1 + c * c), 1e-4) << "index " << j;
        EXPECT_NEAR(e.s33, 2 * c / (1 + c * c), 1e-4) << "index " << j;
        EXPECT_NEAR(e.s34, 0, 1e-4) << "index " << j;
    }
    const auto at90 = static_cast<std::size_t>(nang - r.firstIndex);
    EXPECT_NEAR(matrixElements(r.s1[at90].real(), r.s1[at90].imag(), r.s2[at90].real(), r.s2[at90].imag()).s12, -1,
                1e-6);
}
