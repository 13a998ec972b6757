#include <cmath>
#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/start_orders.h"
#include "fixture_table.h"

namespace {

TEST(StartOrders, MagnitudeAndPrecisionEstimates)
{
    struct Case {
        double x, real;
        int whole;
    };
    const Case magnitude[] = {{1, 105.17, 105}, {10, 177.78, 178}, {100, 411.98, 412},
                              {1000, 1761.65, 1762}};
    for (const Case& c : magnitude) {
        const double order = StartOrderForMagnitude(c.x, 200);
        EXPECT_NEAR(order, c.real, 0.01) << c.x;
        EXPECT_EQ(std::nearbyint(order), c.whole) << c.x;
        // at that order |J_n(x)| is about 10^-200 by the envelope
        EXPECT_NEAR(envj(order, c.x), 200, 0.5) << c.x;
    }
    const Case precision[] = {{1, 23.90, 24}, {10, 44.34, 44}, {100, 174.32, 174},
                              {300, 447.54, 448}};
    for (const Case& c : precision) {
        const double order = StartOrderForPrecision(c.x, 4, 15);
        EXPECT_NEAR(order, c.real, 0.01) << c.x;
        EXPECT_EQ(std::nearbyint(order), c.whole) << c.x;
    }
}

// I_0(z) .. I_n(z) against values computed at high precision, each to 1e-12 of the largest.
TEST(BesselI, AgreesWithHighPrecisionValues)
{
    const auto rows = ReadFixtureTable("numeric/bessel_i.txt");
    std::size_t i = 0;
    while (i < rows.size()) {
        const int n = static_cast<int>(rows[i][0]);
        const double re = rows[i][1], im = rows[i][2];
        std::vector<ComplexPair> values;
        ASSERT_EQ(BesselI(n, re, im, values), n);
        ASSERT_EQ(values.size(), static_cast<std::size_t>(n) + 1);
        for (int k = 0; k <= n; ++k, ++i) {
            const std::complex<double> expected(rows[i][4], rows[i][5]);
            const std::complex<double> got(values[k].re, values[k].im);
            EXPECT_LE(std::abs(got - expected), 1e-12 * std::abs(expected) + 1e-300)
                << "z " << re << " " << im << " k " << k;
        }
    }
}

TEST(BesselI, EdgeCases)
{
    std::vector<ComplexPair> values;
    // order 0 asked: orders 0 and 1 are computed
    EXPECT_EQ(BesselI(0, 1, 1, values), 1);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[1].re, 0.365028028827, 1e-12);
    EXPECT_NEAR(values[1].im, 0.614160334923, 1e-12);
    // tiny argument: 1 and zeros
    EXPECT_EQ(BesselI(3, 1e-101, 0, values), 3);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].re, 1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(values[k].re, 0);
    // small argument, fewer orders than asked: the higher ones lie below the magnitude limit
    const int nm = BesselI(200, 1, 0, values);
    EXPECT_EQ(nm, 105);
    EXPECT_EQ(values.size(), 106u);
    // just above the tiny limit the unnormalised values would leave the double range
    EXPECT_EQ(BesselI(4, 1e-40, 0, values), 4);
    EXPECT_DOUBLE_EQ(values[0].re, 1);
    EXPECT_DOUBLE_EQ(values[1].re, 0.5e-40);
    EXPECT_DOUBLE_EQ(values[2].re, 0.125e-80);
}

} // namespace
