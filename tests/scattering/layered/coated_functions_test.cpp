/*
 * Checks the numerical groundwork of the coated-sphere series against closed forms, identities and
 * the standard library's spherical Bessel functions. The number of orders and the scaled Bessel
 * table are tested first, then the asymptotic forms for orders far above the argument. The last
 * tests cover the windows, which step two neighbouring orders at a time through the series, and
 * the arguments they are built from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scattering/layered/coated_functions.h"

using namespace layered;

TEST(CoatedTermCount, OrdersOfTheSeriesAndOfTheConvergenceGraph)
{
    // The convergence graph takes about a fifth more orders: 6, 20 and 121 become 7, 24 and 145.
    // Size 0 still gives one order.
    EXPECT_EQ(CoatedTermCount(1, false), 6);
    EXPECT_EQ(CoatedTermCount(10, false), 20);
    EXPECT_EQ(CoatedTermCount(100, false), 121);
    EXPECT_EQ(CoatedTermCount(1, true), 7);
    EXPECT_EQ(CoatedTermCount(10, true), 24);
    EXPECT_EQ(CoatedTermCount(100, true), 145);
    EXPECT_EQ(CoatedTermCount(0, false), 1);
}

TEST(DownwardBessel, StartsAboveBothTheLastOrderAndTheArgument)
{
    // Order 0 of the table of 20 orders: j_0(7.5) to twelve digits, and j_0(13) too although
    // the argument lies above the last order.
    EXPECT_NEAR(value(DownwardBessel(7.5, 20)[0]), 0.125066663570, 5e-13);
    // At 40 the argument lies above order 20. A downward recurrence begun there would start in the
    // oscillating range, where errors in the starting values do not die out.
    for (double z : {7.5, 13.0, 40.0}) {
        const auto t = DownwardBessel(z, 20);
        EXPECT_NEAR(value(t[0]), std::sin(z) / z, 1e-14) << z;
    }
}

TEST(DownwardBessel, EveryOrderIsTheSphericalBesselFunction)
{
    struct Case {
        double z;
        int top;
    };
    for (const Case c : {Case{1e-3, 120}, Case{0.5, 40}, Case{3, 30}, Case{96.7, 130}, Case{1333, 1100}}) {
        const auto t = DownwardBessel(c.z, c.top);
        ASSERT_EQ(t.size(), static_cast<std::size_t>(c.top) + 1);
        double sum = 0;
        for (int k = 0; k <= c.top; ++k) {
            const double want = std::sph_bessel(k, c.z);
            const double got = value(t[k]);
            sum += (2.0 * k + 1) * got * got;
            // The library's own values are good to about 1e-11 at large arguments.
            if (std::fabs(want) > 1e-290) {
                // Relative error means little near a zero of the function, so 1/z, the size of its
                // oscillation, sets the tolerance: about 7.5e-14 at 1333.
                EXPECT_NEAR(got, want, 1e-10 * std::max(std::fabs(want), 1 / c.z)) << c.z << " order " << k;
            }
        }
        // The sum of (2k + 1) j_k^2 over all orders is 1. At 1333 the table ends at order 1100,
        // before the terms decay, so the identity cannot be used.
        if (c.z < c.top) {
            EXPECT_NEAR(sum, 1, 1e-13) << c.z;
        }
    }
    EXPECT_NEAR(value(DownwardBessel(1333, 1100)[1]), std::sin(1333.0) / (1333.0 * 1333) - std::cos(1333.0) / 1333,
                1e-17);
    // Far above a small argument the values leave the double range and keep their scale:
    // j_120(0.001) is about 1e-596.
    const auto t = DownwardBessel(1e-3, 120);
    EXPECT_LT(t[120].e, -1900);
    EXPECT_NE(t[120].m, 0);
}

TEST(AsymptoticForms, KeepTheWronskian)
{
    // Each order exceeds ten times its argument: 4, 14 and 500 for 0.3, and 401, 1205 and 500 for
    // 40.
    for (double z : {0.3, 2.0, 40.0})
        for (double n : {10 * z + 1, 30 * z + 5, 500.0}) {
            const AsymptoticRiccati a = AsymptoticForms(z, n);
            // psi chi' - psi' chi = 1 with the two scales cancelling.
            EXPECT_EQ(a.ePsi, -a.eChi);
            EXPECT_NEAR(a.psi * a.dchi - a.dpsi * a.chi, 1, 1e-14) << z << " " << n;
        }
}

TEST(CoatedWindows, FirstOrderAndTheRecurrences)
{
    const CoatedArguments a = MakeCoatedArguments(2, 3, 1.5, 1.2);
    for (Recursion r : {Recursion::Upward, Recursion::Downward}) {
        CoatedWindows w(a, r, 12);
        EXPECT_EQ(w.order(), 1);
        EXPECT_DOUBLE_EQ(w.jy.prevValue(), std::sin(3.0) / 3);
        EXPECT_DOUBLE_EQ(w.yy.curValue(), -std::cos(3.0) / 9 - std::sin(3.0) / 3);
        EXPECT_NEAR(w.jm1x.prevValue(), std::sin(3.0) / 3, 1e-15);
        for (int n = 1; n < 10; ++n)
            w.advance();
        EXPECT_EQ(w.order(), 10);
        // Upward recurrence of j loses digits once the order passes the argument, here 10 against
        // 3, hence the looser 1e-6. The Neumann functions grow with the order and keep 1e-12
        // either way.
        EXPECT_NEAR(w.jm1x.curValue() / std::sph_bessel(10, a.m1x), 1, r == Recursion::Downward ? 1e-12 : 1e-6);
        EXPECT_NEAR(w.jm2x.prevValue() / std::sph_bessel(9, a.m2x), 1, r == Recursion::Downward ? 1e-12 : 1e-6);
        EXPECT_NEAR(w.ym2y.curValue() / std::sph_neumann(10, a.m2y), 1, 1e-12);
        EXPECT_NEAR(w.yy.prevValue() / std::sph_neumann(9, a.y), 1, 1e-12);
    }
}

TEST(CoatedArguments, ACoreOfNoSizeAndACoreLargerThanTheParticle)
{
    EXPECT_FALSE(MakeCoatedArguments(0, 3, 1.5, 1.2).core);
    EXPECT_FALSE(MakeCoatedArguments(-1, 3, 1.5, 1.2).core);
    EXPECT_TRUE(MakeCoatedArguments(1e-50, 3, 1.5, 1.2).core);
    // The core is cut to the particle before its argument is formed: 1.5 * 3 = 4.5, not 1.5 * 4 =
    // 6.
    const CoatedArguments a = MakeCoatedArguments(4, 3, 1.5, 1.2);
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(a.m1x, 4.5);
}
