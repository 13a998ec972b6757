#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "beam_reference.h"
#include "numeric/constants.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/series_limits.h"

using beams::BeamShapeCalculator;
using beams::BeamShapeCoeff1;
using beams::BeamShapeCoefficients;
using beams::BeamShapeInput;
using beams::BeamShapeOrder;
using beams::BeamShapeStatus;
using beams::BeamShapeWork;
using beams::GaussianBeam;
using Complex = std::complex<double>;

namespace {

BeamShapeInput Input(GaussianBeam beam, std::int32_t lmax, std::int32_t mmax, bool logarithms)
{
    BeamShapeInput in;
    in.beam = beam;
    in.lmax = lmax;
    in.mmax = mmax;
    in.mmax1 = logarithms ? 0 : 70;
    return in;
}

} // namespace

// On the axis only m = 1 and m = -1 have a term: the J = 0 term, 1, of the first series for
// m = 1 and of the second for m = -1. The series of m = 1 stops at J = 2, and g_TM is F_n,
// which for z0 = 0 is exp(-s^2 (n + 1/2)^2). Both arithmetics, the scaled one with its zero
// bases a = b = 0.
TEST(BeamShape, OnTheAxis)
{
    for (const double z0 : {0.0, 7.0}) {
        for (const bool logarithms : {false, true}) {
            const GaussianBeam beam{kWaveNumber, 0, 0, z0, 3};
            const beams::BeamFactors factors = beams::GaussianBeamFactors(beam, 40);
            std::vector<BeamShapeOrder> orders;
            auto record = [&](const BeamShapeOrder& o) { return orders.push_back(o), true; };
            BeamShapeInput one = Input(beam, 40, 1, logarithms);
            const BeamShapeCoefficients g1 = BeamShapeCoeff1(one, beams::BeamShapeHook::Of(record));
            ASSERT_EQ(orders.size(), 40u);
            for (const BeamShapeOrder& o : orders) {
                EXPECT_EQ(o.jmaxPositive, 2) << o.n;
                EXPECT_EQ(o.jmaxNegative, 2) << o.n;
            }
            EXPECT_EQ(g1.jmaxFirstPass, 2);

            const BeamShapeCoefficients g = BeamShapeCoeff1(Input(beam, 40, 4, logarithms));
            ASSERT_EQ(g.status, BeamShapeStatus::Complete);
            const double s = 1 / (kWaveNumber * 3);
            for (std::int32_t n = 1; n <= 40; ++n) {
                const Complex f = factors.factorN[n];
                if (z0 == 0) {
                    EXPECT_NEAR(f.real(), std::exp(-s * s * (n + 0.5) * (n + 0.5)), 1e-15) << n;
                }
                const double tol = 1e-13 * std::abs(f);
                // S_TM = S_TE = 1 for m = 1; S_TM = 1, S_TE = -1 for m = -1; g_TE = F S_TE / i.
                EXPECT_LE(Gap(g.gtm(n, 1), f), tol) << n;
                EXPECT_LE(Gap(g.gte(n, 1), f * Complex(0, -1)), tol) << n;
                EXPECT_LE(Gap(g.gtmNeg(n, 1), f), tol) << n;
                EXPECT_LE(Gap(g.gteNeg(n, 1), f * Complex(0, 1)), tol) << n;
                for (std::int32_t m = 0; m <= 5; ++m) {
                    if (m != 1) {
                        EXPECT_EQ(g.gtm(n, m), Complex(0, 0)) << n << " " << m;
                        EXPECT_EQ(g.gte(n, m), Complex(0, 0)) << n << " " << m;
                        EXPECT_EQ(g.gtmNeg(n, m), Complex(0, 0)) << n << " " << m;
                        EXPECT_EQ(g.gteNeg(n, m), Complex(0, 0)) << n << " " << m;
                    }
                }
            }
            for (std::int32_t m = 0; m <= 5; ++m)
                EXPECT_EQ(g.gtm(0, m), Complex(0, 0));
        }
    }
}

// Off the axis the two series are e^(-i(m-1)phi0) I_(m-1)(xi_n) and e^(-i(m+1)phi0) I_(m+1)(xi_n),
// against mpmath's I_k: a focus beside the sphere (complex xi), the narrow beam 9 half-widths
// off the axis whose series peak beyond the 99th power (xi near 200), and a beam 32
// half-widths off the axis, whose F_n (e^-2048) and I_k(xi) (e^2048) lie beyond the double
// range on either side of a coefficient that does not. Both arithmetics.
TEST(BeamShape, ClosedFormOffTheAxis)
{
    const BeamReferences refs = ReadBeamReferences();
    ASSERT_EQ(refs.shape.size(), 61u);
    std::map<std::tuple<double, double, double>, std::vector<BeamShapeReference>> byBeam;
    for (const BeamShapeReference& r : refs.shape)
        byBeam[{r.x0, r.y0, r.z0}].push_back(r);
    for (const bool logarithms : {false, true}) {
        for (const auto& [key, rows] : byBeam) {
            const BeamShapeReference& first = rows.front();
            const GaussianBeam beam{first.k, first.x0, first.y0, first.z0, first.w0};
            std::int32_t lmax = 0, mmax = 0;
            for (const BeamShapeReference& r : rows) {
                lmax = std::max(lmax, r.n);
                mmax = std::max(mmax, std::abs(r.m));
            }
            BeamShapeInput in = Input(beam, lmax, mmax, logarithms);
            in.jmax1 = 6000;
            const BeamShapeCalculator calculator(in);
            BeamShapeCoefficients g;
            g.Size(lmax, mmax);
            BeamShapeWork work;
            std::int32_t done = 0;
            for (const BeamShapeReference& r : rows) {
                if (r.n != done) {
                    calculator.Row(r.n, work, g);
                    done = r.n;
                }
                // Relative to the larger of the pair: on the line phi0 = -90 degrees g_TM(n, 0) is 0.
                const double tol = 1e-10 * std::max(std::abs(r.tm), std::abs(r.te));
                EXPECT_LE(Gap(g.tmOf(r.n, r.m), r.tm), tol)
                    << logarithms << " y0 " << r.y0 << " n " << r.n << " m " << r.m << " " << g.tmOf(r.n, r.m) << " " << r.tm;
                EXPECT_LE(Gap(g.teOf(r.n, r.m), r.te), tol)
                    << logarithms << " y0 " << r.y0 << " n " << r.n << " m " << r.m << " " << g.teOf(r.n, r.m) << " " << r.te;
            }
        }
    }
}

// The series of I_k(1) against the tables: xi_1 = 3 s rho0 / w0, so s = 1/3 and rho0 = w0 give
// xi = 1, and with z0 = 0, phi0 = 0: g_TM(1, 1) = F_1 (I_0(1) + I_2(1)),
// g_TE(1, 1) = -i F_1 (I_0(1) - I_2(1)), g_TM(1, 2) = K F_1 (I_1(1) + I_3(1)) with K = -i/1.5.
TEST(BeamShape, SeriesOfModifiedBesselFunctionsAtOne)
{
    const double i0 = 1.2660658778, i1 = 0.5651591040, i2 = 0.1357476698;
    const double i3 = 0.0221684249; // I_3(1)
    const GaussianBeam unit{1, 3, 0, 0, 3}; // s = 1/3, rho0 / w0 = 1: xi_1 = 1
    for (const bool logarithms : {false, true}) {
        BeamShapeInput in = Input(unit, 1, 2, logarithms);
        in.minValue = 0;
        const BeamShapeCoefficients g = BeamShapeCoeff1(in);
        const Complex f = beams::GaussianBeamFactors(unit, 1).factorN[1];
        EXPECT_NEAR(std::abs(g.gtm(1, 1) / f - (i0 + i2)), 0, 1e-10) << logarithms;
        EXPECT_NEAR(std::abs(g.gte(1, 1) / (f * Complex(0, -1)) - (i0 - i2)), 0, 1e-10) << logarithms;
        EXPECT_NEAR(std::abs(g.gtm(1, 2) / (f * Complex(0, -1 / 1.5)) - (i1 + i3)), 0, 1e-10) << logarithms;
        // m = 0: K = i n(n+1)/(n + 1/2), the two series both I_1.
        EXPECT_NEAR(std::abs(g.gtm(1, 0) / (f * Complex(0, 2 / 1.5)) - 2 * i1), 0, 1e-10) << logarithms;
        EXPECT_NEAR(std::abs(g.gte(1, 0)), 0, 1e-15) << logarithms;
    }
}

// The two arithmetics give the same coefficients everywhere, for a focus beside the sphere.
TEST(BeamShape, PlainAndScaledArithmeticAgree)
{
    const GaussianBeam beam{kWaveNumber, 3, -4, 6, 2};
    const BeamShapeCoefficients plain = BeamShapeCoeff1(Input(beam, 80, 14, false));
    const BeamShapeCoefficients scaled = BeamShapeCoeff1(Input(beam, 80, 14, true));
    for (std::int32_t n = 1; n <= 80; ++n)
        for (std::int32_t m = -14; m <= 14; ++m) {
            EXPECT_LE(Gap(plain.tmOf(n, m), scaled.tmOf(n, m)), 1e-12 * std::abs(plain.tmOf(n, m))) << n << " " << m;
            EXPECT_LE(Gap(plain.teOf(n, m), scaled.teOf(n, m)), 1e-12 * std::abs(plain.teOf(n, m))) << n << " " << m;
        }
}

// A beam displaced along x alone lights the sphere symmetrically: g_TM of -m equals that of m and
// g_TE changes sign. The series of -m must not stop on its first, lone term of order m + 1 (the
// terms of the order m - 1 begin two steps later), also where that term is already below the
// threshold: here every order m >= 22 of n = 1.
TEST(BeamShape, NegativeOrdersMirrorThePositiveOnes)
{
    const GaussianBeam beam{kWaveNumber, 1.5, 0, 0, 2};
    const BeamShapeCoefficients g = BeamShapeCoeff1(Input(beam, 20, 30, false));
    for (std::int32_t n = 1; n <= 20; ++n)
        for (std::int32_t m = 1; m <= 30; ++m) {
            EXPECT_LE(Gap(g.gtmNeg(n, m), g.gtm(n, m)), 1e-15 * std::abs(g.gtm(n, m))) << n << " " << m;
            EXPECT_LE(Gap(g.gteNeg(n, m), -g.gte(n, m)), 1e-15 * std::abs(g.gte(n, m))) << n << " " << m;
            EXPECT_NE(g.gtm(n, m), Complex(0, 0)) << n << " " << m;
        }
}

// Far from the sphere's edge a series may need more than 32767 terms (xi = 20010 here): the
// series index is not held in 16 bits. I_0 + I_2 from their expansion for large arguments,
// e^xi / sqrt(2 pi xi) (1 - (4k^2 - 1)/(8 xi) + (4k^2 - 1)(4k^2 - 9)/(2 (8 xi)^2)), against
// g_TM(1000, 1), with F_1000 = exp(-rho0^2/w0^2 - s^2 (n + 1/2)^2) = e^-xi e^-(rho0/w0 - s (n + 1/2))^2.
TEST(BeamShape, SeriesBeyondSixteenBits)
{
    const GaussianBeam beam{1, 1000, 0, 0, 10};
    BeamShapeInput in = Input(beam, 1000, 1, false);
    in.jmax1 = 60000;
    const BeamShapeCalculator calculator(in);
    BeamShapeCoefficients g;
    g.Size(1000, 1);
    BeamShapeWork work;
    const BeamShapeOrder order = calculator.Row(1000, work, g);
    EXPECT_GT(order.jmaxPositive, 32767);
    EXPECT_LT(order.jmaxPositive, 60000);
    const double xi = 2 * 1000.5 * 0.1 * 100;
    const auto scaledI = [xi](double k) {
        const double mu = 4 * k * k, z = 8 * xi;
        return (1 - (mu - 1) / z + (mu - 1) * (mu - 9) / (2 * z * z) - (mu - 1) * (mu - 9) * (mu - 25) / (6 * z * z * z)) /
               std::sqrt(2 * kPi * xi);
    };
    const double expected = (scaledI(0) + scaledI(2)) * std::exp(-(100 - 100.05) * (100 - 100.05));
    EXPECT_NEAR(g.gtm(1000, 1).real() / expected, 1, 1e-9);
    EXPECT_NEAR(g.gtm(1000, 1).imag(), 0, 1e-12);
}

TEST(BeamShape, StopsWhereTheHookSays)
{
    const GaussianBeam beam{kWaveNumber, 3, -4, 6, 2};
    std::vector<std::int32_t> seen;
    auto stopAfterThird = [&](const BeamShapeOrder& o) { return seen.push_back(o.n), o.n < 3; };
    const BeamShapeCoefficients g = BeamShapeCoeff1(Input(beam, 10, 3, false), beams::BeamShapeHook::Of(stopAfterThird));
    EXPECT_EQ(g.status, BeamShapeStatus::Stopped);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_NE(g.gtm(3, 1), Complex(0, 0));
    EXPECT_EQ(g.gtm(4, 1), Complex(0, 0));
}

TEST(BeamShape, NoWidthIsRefused)
{
    for (const double w0 : {0.0, -2.0}) {
        const BeamShapeCoefficients g = BeamShapeCoeff1(Input(GaussianBeam{kWaveNumber, 0, 0, 0, w0}, 10, 3, false));
        EXPECT_EQ(g.status, BeamShapeStatus::Refused);
        EXPECT_EQ(g.gtm(1, 1), Complex(0, 0));
    }
}

TEST(BeamShape, SeriesLimits)
{
    EXPECT_EQ(beams::MieBeamLmax(1000), 1042);
    EXPECT_EQ(beams::MieBeamLmax(96.664389), 117);
    EXPECT_EQ(beams::DebyeBeamLmax(1000), 1045);
    // On the axis xi = 0: 7, halved to 4 (3.5 to the even neighbour) for the Mie sums.
    EXPECT_EQ(beams::BeamMmax({0, 0}, false), 7);
    EXPECT_EQ(beams::BeamMmax({0, 0}, true), 4);
    // The narrow beam 9 half-widths off the axis: xi of order 269 is 200.7, Mmax 92 and 46.
    const beams::BeamFactors f = beams::GaussianBeamFactors(GaussianBeam{kWaveNumber, 0, -22.5, 0, 2.5}, 269);
    EXPECT_NEAR(f.besselArg[269].real(), 200.7, 0.05);
    EXPECT_EQ(beams::BeamMmax(f.besselArg[269], false), 92);
    EXPECT_EQ(beams::BeamMmax(f.besselArg[269], true), 46);
}
