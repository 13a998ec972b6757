#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "reference_cases.h"

namespace {

// Orders 0 .. last, or the single order `last` when `single`.
DebyeSeriesInput Debye(double x, std::complex<double> m, std::int32_t nang, std::int32_t terms,
                       std::int32_t last, bool single)
{
    return FullRangeDebyeInput(x, m, nang, terms, single ? last : -last);
}

} // namespace

struct SingleOrder {
    const char* file;
    std::int32_t p;
};

class DebyeReference : public testing::TestWithParam<SingleOrder> {};

// One ray order alone against the reflection and transmission coefficients of the surface
// computed at high precision (p = 0 is the external reflection).
TEST_P(DebyeReference, SingleOrderAmplitudes)
{
    const ReferenceCase ref = ReadReferenceCase(GetParam().file);
    ASSERT_FALSE(ref.angles.empty());
    const auto terms = static_cast<std::int32_t>(ref.x + 10 * std::cbrt(ref.x) + 30);
    const DebyeSeriesResult r = SumDebyeSeries(Debye(ref.x, ref.m, ref.nang, terms, GetParam().p, true));
    ASSERT_EQ(r.status, DebyeStatus::Complete);
    double largest = 0;
    for (const ReferenceAngle& a : ref.angles)
        largest = std::max({largest, std::abs(a.s1), std::abs(a.s2)});
    for (const ReferenceAngle& a : ref.angles) {
        EXPECT_LE(std::abs(r.s1[a.j] - a.s1), 1e-9 * std::abs(a.s1) + 1e-12 * largest)
            << GetParam().file << " J=" << a.j << " " << r.s1[a.j] << " " << a.s1;
        EXPECT_LE(std::abs(r.s2[a.j] - a.s2), 1e-9 * std::abs(a.s2) + 1e-12 * largest)
            << GetParam().file << " J=" << a.j << " " << r.s2[a.j] << " " << a.s2;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DebyeReference,
    testing::Values(SingleOrder{"debye_x10_m1.33_p0.txt", 0}, SingleOrder{"debye_x10_m1.33_p1.txt", 1},
                    SingleOrder{"debye_x10_m1.33_p2.txt", 2},
                    SingleOrder{"debye_x10_m1.5+0.1i_p0.txt", 0},
                    SingleOrder{"debye_x10_m1.5+0.1i_p1.txt", 1},
                    SingleOrder{"debye_x10_m1.5+0.1i_p2.txt", 2},
                    SingleOrder{"debye_x100_m1.33_p0.txt", 0}, SingleOrder{"debye_x100_m1.33_p1.txt", 1},
                    SingleOrder{"debye_x100_m1.33_p2.txt", 2}));

// Summed over enough orders the Debye series is the Mie series.
TEST(DebyeSeries, SumOverOrdersIsTheMieSeries)
{
    struct Case {
        double x;
        std::complex<double> m;
        std::int32_t orders;
        double tolerance;
    };
    const Case cases[] = {
        {10, {1.5, 0.1}, 200, 1e-9},
        {10, {1.33, 0.1}, 200, 1e-6},
        {40, {1.33, 0.02}, 300, 1e-9},
    };
    for (const Case& c : cases) {
        const std::int32_t terms = MieSeriesLength(c.x, std::abs(c.m * c.x), false).nStop;
        MieSeriesInput mieInput = FullRangeMieInput(c.x, c.m, 19);
        mieInput.termCount = terms;
        const MieSeriesResult mie = SumMieSeries(mieInput);
        const DebyeSeriesResult debye = SumDebyeSeries(Debye(c.x, c.m, 19, terms, c.orders, false));
        const double scale = std::abs(mie.s1[1]);
        for (int j = 1; j <= 37; ++j) {
            EXPECT_NEAR(std::abs(debye.s1[j] - mie.s1[j]) / scale, 0, c.tolerance) << c.m << " J=" << j;
            EXPECT_NEAR(std::abs(debye.s2[j] - mie.s2[j]) / scale, 0, c.tolerance) << c.m << " J=" << j;
        }
    }
}

TEST(DebyeSeries, PartialWaveRanges)
{
    const DebyeSeriesInput full = Debye(10, {1.33, 0}, 10, 21, 2, true);
    const DebyeSeriesResult all = SumDebyeSeries(full);
    // Two ranges that meet add up to the whole, with an odd and an even start.
    for (const std::int32_t split : {4, 7}) {
        DebyeSeriesInput low = full, high = full;
        low.partialMax = split;
        high.partialMin = split + 1;
        const DebyeSeriesResult a = SumDebyeSeries(low), b = SumDebyeSeries(high);
        for (int j = 1; j <= 19; ++j) {
            EXPECT_NEAR(std::abs(a.s1[j] + b.s1[j] - all.s1[j]), 0, 1e-12) << j;
            EXPECT_NEAR(std::abs(a.s2[j] + b.s2[j] - all.s2[j]), 0, 1e-12) << j;
        }
    }
    // A typed range beyond the arrays is clamped; an empty one adds nothing.
    DebyeSeriesInput wide = full;
    wide.partialMin = -40;
    wide.partialMax = 100000;
    const DebyeSeriesResult clamped = SumDebyeSeries(wide);
    EXPECT_EQ(clamped.partialMin, 0);
    EXPECT_EQ(clamped.partialMax, 21);
    EXPECT_EQ(clamped.s1[12], all.s1[12]);
    DebyeSeriesInput empty = full;
    empty.partialMin = 15;
    empty.partialMax = 12;
    int sums = 0;
    auto count = [&](std::int32_t) { return ++sums, true; };
    DebyeHooks hooks;
    hooks.angleDone = TermHook::Of(count);
    const DebyeSeriesResult none = SumDebyeSeries(empty, hooks);
    EXPECT_EQ(none.s1[12], std::complex<double>(0, 0));
    EXPECT_EQ(sums, 19);
}

// The angular functions kept for display: pi_n of the last angle summed (90 degrees) for every
// order up to the term count, and pi_n, tau_n of the last partial wave at each angle, whether
// one ray order is summed or several share the angular functions. At 90 degrees
// pi_n = P_n'(0) = (-1)^((n-1)/2) n!!/(n-1)!! for odd n and 0 for even n; at 0 degrees
// pi_n = tau_n = n (n + 1) / 2.
TEST(DebyeSeries, AngularFunctionsOfTheLastSums)
{
    for (const std::int32_t orders : {2, -3}) {
        DebyeSeriesInput in = Debye(10, {1.33, 0}, 10, 21, orders < 0 ? -orders : orders, orders > 0);
        in.partialMax = 6;
        const DebyeSeriesResult r = SumDebyeSeries(in);
        ASSERT_EQ(r.angularPi0.size(), 22u);
        double odd = 1; // n!!/(n-1)!! with its sign
        for (std::int32_t n = 1; n <= 21; ++n) {
            if (n % 2 == 1 && n > 1)
                odd *= -static_cast<double>(n) / (n - 1);
            EXPECT_NEAR(r.angularPi0[n], n % 2 == 1 ? odd : 0, 1e-12) << orders << " n=" << n;
        }
        EXPECT_EQ(r.angleCos[1], 1);
        EXPECT_NEAR(r.angularPi[1], 21, 1e-12) << orders;
        EXPECT_NEAR(r.angularTau[1], 21, 1e-12) << orders;
    }
}

TEST(DebyeSeries, AngleWindowAndNinetyDegrees)
{
    DebyeSeriesInput in = Debye(10, {1.33, 0}, 10, 21, 0, true);
    const DebyeSeriesResult all = SumDebyeSeries(in);
    in.jMin = in.jMax = 15; // a mirrored index alone
    int sums = 0;
    auto count = [&](std::int32_t) { return ++sums, true; };
    DebyeHooks hooks;
    hooks.angleDone = TermHook::Of(count);
    const DebyeSeriesResult one = SumDebyeSeries(in, hooks);
    EXPECT_EQ(sums, 1);
    EXPECT_EQ(one.s1[15], all.s1[15]);
    EXPECT_EQ(one.s1[5], std::complex<double>(0, 0));
    EXPECT_EQ(one.s1[1], std::complex<double>(0, 0));
    in.jMin = in.jMax = 10; // 90 degrees is summed once
    sums = 0;
    SumDebyeSeries(in, hooks);
    EXPECT_EQ(sums, 1);
}

TEST(DebyeSeries, StopDuringTheAngleSumsSkipsTheLaterOrders)
{
    DebyeSeriesInput in = Debye(10, {1.5, 0.1}, 10, 21, 3, false);
    std::vector<std::int32_t> orders;
    auto order = [&](std::int32_t p) { return orders.push_back(p), true; };
    auto stopAtFifth = [&](std::int32_t k) { return k < 5; };
    DebyeHooks hooks;
    hooks.orderStart = TermHook::Of(order);
    hooks.angleDone = TermHook::Of(stopAtFifth);
    const DebyeSeriesResult r = SumDebyeSeries(in, hooks);
    EXPECT_EQ(r.status, DebyeStatus::Stopped);
    EXPECT_EQ(r.s1[4], std::complex<double>(0, 0)); // the fifth sum was the mirror of J = 3
    EXPECT_NE(r.s1[3], std::complex<double>(0, 0));
    EXPECT_EQ(orders, (std::vector<std::int32_t>{0, 1, 2, 3}));
}

TEST(DebyeSeries, StopDuringTheFunctionsOfMxAbandonsTheCall)
{
    DebyeSeriesInput in = Debye(10, {1.5, 0.1}, 10, 21, 2, false);
    auto stopAtTenth = [&](std::int32_t n) { return n < 10; };
    DebyeHooks hooks;
    hooks.mxOrder = TermHook::Of(stopAtTenth);
    const DebyeSeriesResult r = SumDebyeSeries(in, hooks);
    EXPECT_EQ(r.status, DebyeStatus::Abandoned);
    EXPECT_EQ(r.s1[1], std::complex<double>(0, 0));
}

TEST(DebyeSeries, ScalingOfTheFunctionsOfMx)
{
    // A clear sphere with m >= 1 takes the real branch; m below 1 the scaled complex one.
    const DebyeSeriesResult clear = SumDebyeSeries(Debye(10, {1.33, 0}, 4, 21, 0, true));
    EXPECT_EQ(clear.scaleExponent, 0);
    EXPECT_EQ(clear.scaleFactor, 1);
    EXPECT_EQ(clear.zeta2nx[7], std::conj(clear.zeta1nx[7]));
    // sin(7.5) = 0.938: both parts below 1 give the exponent -1 and functions ten times too big.
    const DebyeSeriesResult low = SumDebyeSeries(Debye(10, {0.75, 0}, 4, 21, 0, true));
    EXPECT_EQ(low.scaleExponent, -1);
    EXPECT_NEAR(low.psinx[0].real(), 10 * std::sin(7.5), 1e-14);
    // x Im m = 50: |sin(m x)| ~ e^50 / 2 = 2.6e21.
    const DebyeSeriesResult absorbing = SumDebyeSeries(Debye(100, {1.5, 0.5}, 4, 121, 1, true));
    EXPECT_EQ(absorbing.scaleExponent, 21);
}

TEST(DebyeSeries, StrongAbsorptionIsRefused)
{
    const DebyeSeriesResult r = SumDebyeSeries(Debye(2000, {1.33, 0.36}, 4, 2000, 2, false));
    EXPECT_EQ(r.status, DebyeStatus::Refused);
    const DebyeSeriesResult near = SumDebyeSeries(Debye(2000, {1.33, 0.35}, 4, 2000, 2, false));
    EXPECT_EQ(near.status, DebyeStatus::Complete);
    EXPECT_TRUE(std::isfinite(near.s1[1].real()));
}

// For m < 1 at large x, j_n(m x) falls below the double range at the last orders; y_n then
// comes from its upward recurrence instead of a division by zero.
TEST(DebyeSeries, UnderflowOfJnOfMx)
{
    const double x = 6000;
    const std::int32_t terms = DebyeSeriesLength(x, 0.75 * x, false).nStop;
    const DebyeSeriesResult r = SumDebyeSeries(Debye(x, {0.75, 0}, 4, terms, 0, true));
    ASSERT_EQ(r.status, DebyeStatus::Complete);
    EXPECT_EQ(r.jnnx[terms], std::complex<double>(0, 0));
    for (int j = 1; j <= 7; ++j)
        EXPECT_TRUE(std::isfinite(std::abs(r.s1[j])) && std::isfinite(std::abs(r.s2[j]))) << j;
    // The external reflection at orders inside and beyond the range of the functions of m x.
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/mie/debye_x6000_m0.75_surface.txt");
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::int32_t n;
        double er, ei, mr, mi;
        s >> n >> er >> ei >> mr >> mi;
        ASSERT_LE(n, terms);
        EXPECT_NEAR(std::abs(r.r22e[n] - std::complex<double>(er, ei)), 0, 1e-9) << n;
        EXPECT_NEAR(std::abs(r.r22m[n] - std::complex<double>(mr, mi)), 0, 1e-9) << n;
        ++rows;
    }
    EXPECT_EQ(rows, 6);
}

// j_n(m x) and y_n(m x) of an absorbing sphere or of m below 1, against high-precision values
// (the kept values times the scale factor), up to the last partial wave of large spheres.
TEST(DebyeSeries, FunctionsOfComplexMxAgainstReference)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/mie/debye_bessel_of_mx.txt");
    struct Row {
        std::int32_t n;
        std::complex<double> j, y;
    };
    std::vector<std::pair<DebyeSeriesInput, std::vector<Row>>> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        double x, mr, mi, jr, ji, yr, yi;
        std::int32_t n;
        s >> x >> mr >> mi >> n >> jr >> ji >> yr >> yi;
        if (cases.empty() || cases.back().first.x != x || cases.back().first.m != std::complex<double>(mr, mi))
            cases.push_back({Debye(x, {mr, mi}, 2, 0, 0, true), {}});
        cases.back().first.termCount = n; // the rows of a case rise to its last partial wave
        cases.back().second.push_back({n, {jr, ji}, {yr, yi}});
    }
    ASSERT_EQ(cases.size(), 4u);
    for (const auto& [input, rows] : cases) {
        const DebyeSeriesResult r = SumDebyeSeries(input);
        ASSERT_EQ(r.status, DebyeStatus::Complete);
        for (const Row& row : rows) {
            const std::complex<double> j = r.jnnx[row.n] * r.scaleFactor, y = r.ynnx[row.n] * r.scaleFactor;
            EXPECT_LE(std::abs(j - row.j), 2e-12 * std::abs(row.j)) << input.x << " " << input.m << " n=" << row.n << " " << j;
            EXPECT_LE(std::abs(y - row.y), 2e-12 * std::abs(row.y)) << input.x << " " << input.m << " n=" << row.n << " " << y;
        }
    }
}

// The convergence graph runs 1.2 NStop partial waves; at large x the functions of x overflow
// before the end, and those waves add nothing instead of NaN.
TEST(DebyeSeries, LongConvergenceRunStaysFinite)
{
    const double x = 10000;
    const std::int32_t terms = DebyeSeriesLength(x, 1.33 * x, true).termCount;
    DebyeSeriesInput in = Debye(x, {1.33, 0}, 2, terms, 2, false);
    in.convergence = true;
    const DebyeSeriesResult r = SumDebyeSeries(in);
    ASSERT_EQ(r.status, DebyeStatus::Complete);
    EXPECT_EQ(r.convPerp[terms], 0);
    for (int j = 1; j <= 3; ++j)
        EXPECT_TRUE(std::isfinite(std::abs(r.s1[j])) && std::isfinite(std::abs(r.s2[j]))) << j;
}
