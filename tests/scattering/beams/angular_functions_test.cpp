#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "scattering/beams/angular_functions.h"

using beams::AngularFunctions;
using beams::BeamAngularFunctions;

namespace {

// The value of pi_n^m or tau_n^m, mantissa times e^exponent where scaled.
double Pi(const BeamAngularFunctions& a, std::int32_t n, std::int32_t m)
{
    return a.pi(n, m) * std::exp(static_cast<double>(a.piExp(n, m)));
}

double Tau(const BeamAngularFunctions& a, std::int32_t n, std::int32_t m)
{
    return a.tau(n, m) * std::exp(static_cast<double>(a.tauExp(n, m)));
}

// mmax1 for the plain and the scaled form.
constexpr std::int32_t kPlain = 1000, kScaled = 0;

} // namespace

TEST(AngularFunctions, Forward)
{
    for (const std::int32_t mmax1 : {kPlain, kScaled}) {
        const BeamAngularFunctions a = AngularFunctions(0.0, 12, 4, mmax1);
        EXPECT_EQ(a.scaled, mmax1 == kScaled);
        for (std::int32_t n = 1; n <= 12; ++n) {
            const double half = n * (n + 1) / 2.0;
            EXPECT_DOUBLE_EQ(a.legendreP[n], 1) << n;
            EXPECT_DOUBLE_EQ(a.legendreDP[n], half) << n;
            EXPECT_EQ(a.tau(n, 0), 0) << n;
            EXPECT_NEAR(Pi(a, n, 1), half, 1e-13 * half) << mmax1 << " " << n;
            EXPECT_NEAR(Tau(a, n, 1), half, 1e-13 * half) << mmax1 << " " << n;
            for (std::int32_t m = 2; m <= 4; ++m) {
                EXPECT_EQ(Pi(a, n, m), 0) << n << " " << m;
                EXPECT_EQ(Tau(a, n, m), 0) << n << " " << m;
            }
        }
    }
}

// Our pi, 3.2e-15 short of the true angle.
TEST(AngularFunctions, Backward)
{
    for (const std::int32_t mmax1 : {kPlain, kScaled}) {
        const BeamAngularFunctions a = AngularFunctions(kPi, 30, 6, mmax1);
        for (std::int32_t n = 1; n <= 30; ++n) {
            const double half = n * (n + 1) / 2.0;
            const double sign = n % 2 == 0 ? 1 : -1;
            EXPECT_NEAR(a.legendreP[n], sign, 1e-12) << n;
            EXPECT_NEAR(Pi(a, n, 1), -sign * half, 1e-10 * half) << mmax1 << " " << n;
            EXPECT_NEAR(Tau(a, n, 1), sign * half, 1e-10 * half) << mmax1 << " " << n;
            EXPECT_LT(std::fabs(Pi(a, n, 3)), 1e-20) << n;
        }
    }
}

// At 90 degrees pi_n^m vanishes where n + m is odd (to rounding against its column).
TEST(AngularFunctions, NinetyDegrees)
{
    for (const std::int32_t mmax1 : {kPlain, kScaled}) {
        const BeamAngularFunctions a = AngularFunctions(kHalfPi, 40, 10, mmax1);
        for (std::int32_t m = 1; m <= 10; ++m) {
            double largest = 0;
            for (std::int32_t n = m; n <= 41; ++n)
                largest = std::max(largest, std::fabs(Pi(a, n, m)));
            ASSERT_GT(largest, 0);
            for (std::int32_t n = m + 1; n <= 41; n += 2)
                EXPECT_LT(std::fabs(Pi(a, n, m)), 1e-13 * largest) << mmax1 << " " << n << " " << m;
        }
    }
}

// Closed forms without the Condon-Shortley phase, on both sides of the axis.
TEST(AngularFunctions, ClosedForms)
{
    for (const double theta : {0.3, 1.2, 2.5, -0.8, 4.0}) {
        for (const std::int32_t mmax1 : {kPlain, kScaled}) {
            const BeamAngularFunctions a = AngularFunctions(theta, 6, 3, mmax1);
            const double s = std::sin(theta), c = std::cos(theta);
            EXPECT_NEAR(Pi(a, 2, 1), 3 * c, 1e-13) << theta;
            EXPECT_NEAR(Tau(a, 2, 1), 3 * std::cos(2 * theta), 1e-13) << theta;
            EXPECT_NEAR(Pi(a, 2, 2), 3 * s, 1e-13) << theta;
            EXPECT_NEAR(Pi(a, 3, 3), 15 * s * s, 1e-13) << theta;
            EXPECT_NEAR(Pi(a, 3, 1), 1.5 * (5 * c * c - 1), 1e-13) << theta;
            EXPECT_NEAR(a.legendreP[3], 0.5 * (5 * c * c * c - 3 * c), 1e-14) << theta;
            EXPECT_NEAR(a.tau(2, 0), -s * 3 * c, 1e-14) << theta;
        }
    }
}

// The plain and the scaled form give the same values wherever the plain ones exist; where they
// would not ((2m - 1)!! beyond the double range from m = 151, or a column growing with n), the
// plain request comes back scaled.
TEST(AngularFunctions, PlainAndScaledAgree)
{
    for (const double theta : {0.7, 2.9}) {
        const BeamAngularFunctions plain = AngularFunctions(theta, 200, 60, kPlain);
        const BeamAngularFunctions scaled = AngularFunctions(theta, 200, 60, kScaled);
        ASSERT_FALSE(plain.scaled);
        ASSERT_TRUE(scaled.scaled);
        // Against the largest value of the column so far: the functions oscillate in n, and a
        // value near a zero keeps only the absolute accuracy of its neighbours.
        for (std::int32_t m = 1; m <= 60; ++m) {
            double largest = 0;
            for (std::int32_t n = m; n <= 200; ++n) {
                largest = std::max({largest, std::fabs(plain.pi(n, m)), std::fabs(plain.tau(n, m))});
                EXPECT_NEAR(Pi(scaled, n, m), plain.pi(n, m), 1e-12 * largest) << n << " " << m;
                EXPECT_NEAR(Tau(scaled, n, m), plain.tau(n, m), 1e-12 * largest) << n << " " << m;
                if (scaled.pi(n, m) != 0) {
                    EXPECT_GE(std::fabs(scaled.pi(n, m)), 1) << n << " " << m;
                    EXPECT_LT(std::fabs(scaled.pi(n, m)), std::exp(1.0)) << n << " " << m;
                }
            }
        }
    }
    for (const auto& [lmax, mmax] : {std::pair{200, 160}, std::pair{2000, 100}}) {
        const BeamAngularFunctions asked = AngularFunctions(1.0, lmax, mmax, kPlain);
        const BeamAngularFunctions scaled = AngularFunctions(1.0, lmax, mmax, kScaled);
        EXPECT_TRUE(asked.scaled) << lmax;
        for (std::int32_t n = mmax; n <= lmax; n += 7) {
            EXPECT_EQ(asked.pi(n, mmax), scaled.pi(n, mmax)) << n;
            EXPECT_EQ(asked.piExp(n, mmax), scaled.piExp(n, mmax)) << n;
            EXPECT_EQ(asked.tau(n, 0), scaled.tau(n, 0)) << n;
        }
        EXPECT_GT(scaled.piExp(lmax, mmax), 709) << lmax; // beyond what a double holds
    }
}

TEST(AngularFunctions, OrdersBeyondTheSeries)
{
    const BeamAngularFunctions a = AngularFunctions(0.9, 3, 6, kPlain);
    for (std::int32_t m = 4; m <= 7; ++m)
        for (std::int32_t n = 0; n <= 4; ++n) {
            EXPECT_EQ(a.pi(n, m), 0);
            EXPECT_EQ(a.tau(n, m), 0);
        }
    const BeamAngularFunctions none = AngularFunctions(0.9, 5, 0, kPlain);
    EXPECT_NE(none.legendreP[6], 0);
    EXPECT_NE(none.tau(5, 0), 0);
    for (std::int32_t n = 0; n <= 6; ++n)
        EXPECT_EQ(none.pi(n, 1), 0);
}

// Reusing the result keeps no value of the previous angle.
TEST(AngularFunctions, ReusedStorage)
{
    BeamAngularFunctions a;
    AngularFunctions(1.1, 40, 8, kScaled, a);
    AngularFunctions(0.0, 20, 3, kPlain, a);
    const BeamAngularFunctions fresh = AngularFunctions(0.0, 20, 3, kPlain);
    for (std::int32_t m = 0; m <= 4; ++m)
        for (std::int32_t n = 0; n <= 21; ++n) {
            EXPECT_EQ(a.pi(n, m), fresh.pi(n, m));
            EXPECT_EQ(a.tau(n, m), fresh.tau(n, m));
        }
    EXPECT_FALSE(a.scaled);
}

TEST(AngularFunctions, RescaledTerms)
{
    const std::complex<double> t(1.5, -0.25);
    EXPECT_EQ(beams::Rescaled(t, 0), t);
    const std::complex<double> r = beams::Rescaled(t, 30);
    EXPECT_NEAR(r.real(), 1.5 * std::exp(30.0), 1e-14 * r.real());
    EXPECT_NEAR(r.imag(), -0.25 * std::exp(30.0), 1e-14 * -r.imag());
    EXPECT_EQ(beams::Rescaled({0, 2}, -900).real(), 0);
    // e^800 alone would overflow: the part takes it through its logarithm.
    const std::complex<double> big = beams::Rescaled({1e-300, -1e-300}, 800);
    EXPECT_NEAR(big.real(), std::exp(800 - 300 * std::log(10.0)), 1e-12 * big.real());
    EXPECT_LT(big.imag(), 0);
}
