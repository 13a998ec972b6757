// The Debye series of absorbing spheres: the surface coefficients and the amplitudes of single
// orders against mpmath's Bessel functions (tests/fixtures/mie/debye_absorbing.txt, made by
// tools/debye_absorbing_reference.py), and the orders 0 .. P summed against the Mie series'
// amplitudes and efficiencies over a table of sizes and absorptions.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "scattering/mie/debye_efficiencies.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"

namespace debye_absorbing {

using Complex = std::complex<double>;

std::vector<std::string> fixtureRows(const std::string& kind)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/mie/debye_absorbing.txt");
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(kind + " ", 0) == 0)
            rows.push_back(line.substr(kind.size() + 1));
    return rows;
}

std::int32_t termsOf(double x, Complex m)
{
    return DebyeSeriesLength(x, std::abs(m * x), false).termCount;
}

// The orders 0 .. top at the given cosines.
DebyeSeriesResult ordersAt(double x, Complex m, std::int32_t orders, const std::vector<double>& cosines)
{
    DebyeSeriesInput in = FullRangeDebyeInput(x, m, 2, termsOf(x, m), orders);
    in.cosines = cosines;
    return SumDebyeSeries(in);
}

MieSeriesResult mieAt(double x, Complex m, const std::vector<double>& cosines)
{
    MieSeriesInput in = FullRangeMieInput(x, m, 2);
    in.termCount = termsOf(x, m);
    in.cosines = cosines;
    return SumMieSeries(in);
}

// The largest |R11| of either set over the partial waves 1 .. N: the orders p >= 1 of that wave
// grow or shrink as its power p - 1.
double largestInternalReflection(const DebyeSeriesResult& r)
{
    double largest = 0;
    for (std::size_t n = 1; n < r.r11e.size(); ++n)
        largest = std::max({largest, std::abs(r.r11e[n]), std::abs(r.r11m[n])});
    return largest;
}

} // namespace debye_absorbing

using namespace debye_absorbing;

// R11, R22 and T21 T12 of x = 15, m = 1.33 + 0.3i, among them the partial waves 23 and 24 whose
// internal reflection exceeds 1 in modulus.
TEST(DebyeAbsorbing, SurfaceCoefficientsAgainstMpmath)
{
    const std::vector<std::string> rows = fixtureRows("coefficient");
    ASSERT_EQ(rows.size(), 12u);
    const DebyeSeriesResult r = ordersAt(15, {1.33, 0.3}, 1, {1.0});
    ASSERT_EQ(r.status, DebyeStatus::Complete);
    for (const std::string& row : rows) {
        std::istringstream s(row);
        double x, mr, mi, a, b, c, d, e, f;
        int n;
        std::string set;
        s >> x >> mr >> mi >> n >> set >> a >> b >> c >> d >> e >> f;
        ASSERT_TRUE(s) << row;
        const bool eSet = set == "e";
        const Complex r11 = eSet ? r.r11e[n] : r.r11m[n], r22 = eSet ? r.r22e[n] : r.r22m[n];
        const Complex tt = eSet ? r.t21e[n] * r.t12e[n] : r.t21m[n] * r.t12m[n];
        EXPECT_LE(std::abs(r11 - Complex(a, b)), 1e-10 * std::abs(Complex(a, b))) << row;
        EXPECT_LE(std::abs(r22 - Complex(c, d)), 1e-12 * std::abs(Complex(c, d))) << row;
        EXPECT_LE(std::abs(tt - Complex(e, f)), 1e-10 * std::abs(Complex(e, f))) << row;
    }
}

// The reflection p = 0, the first transmission p = 1 (some 1e-22 of it: the ray crossing the
// sphere keeps exp(-2 x Im m) = 1e-26 of its light) and the whole series of x = 30,
// m = 1.33 + 1i at 0, 90 and 180 degrees.
TEST(DebyeAbsorbing, OrdersZeroAndOneAgainstMpmath)
{
    const std::vector<std::string> rows = fixtureRows("amplitude");
    ASSERT_EQ(rows.size(), 9u);
    for (const std::string& row : rows) {
        std::istringstream s(row);
        double x, mr, mi, theta, a, b, c, d;
        int p;
        s >> x >> mr >> mi >> p >> theta >> a >> b >> c >> d;
        ASSERT_TRUE(s) << row;
        const Complex m(mr, mi), s1(a, b), s2(c, d);
        const std::vector<double> cosine{std::cos(theta * std::numbers::pi / 180)};
        Complex t1, t2;
        if (p >= 0) {
            const DebyeSeriesResult r = ordersAt(x, m, p, cosine);
            ASSERT_EQ(r.status, DebyeStatus::Complete);
            t1 = r.s1[0];
            t2 = r.s2[0];
        } else {
            const MieSeriesResult r = mieAt(x, m, cosine);
            t1 = r.s1[0];
            t2 = r.s2[0];
        }
        const double scale = std::max(std::abs(s1), std::abs(s2));
        EXPECT_LE(std::abs(t1 - s1), 1e-12 * scale) << row << " S1 " << t1;
        EXPECT_LE(std::abs(t2 - s2), 1e-12 * scale) << row << " S2 " << t2;
    }
}

// The orders 0 .. P summed against the Mie series, at 0, 60 and 180 degrees and in Qext, Qsca
// and g, for m = 1.33 + k i. The tolerance is what the orders past P still carry: slow where a
// partial wave reflects inside almost wholly (a small sphere of little absorption, or the
// grazing waves of a large clear one), rounding once the absorption eats the light that enters.
// Where some wave's internal reflection exceeds 1 in modulus (near the edge of a sphere whose
// chord absorbs about as much as its surface reflects) the orders grow without bound: the
// split of that wave into orders has no sum, and the table says so instead of comparing. Beyond
// x Im m = 700 the series refuse.
TEST(DebyeAbsorbing, OrdersSummedAreTheMieSeries)
{
    enum class Kind { Converges, Diverges, Refused };
    struct Case {
        double k, x;
        Kind kind;
        std::int32_t orders;
        double tolerance;
    };
    const Case cases[] = {
        {0.01, 1, Kind::Converges, 1000, 0.05},   {0.01, 15, Kind::Converges, 1000, 5e-9},
        {0.01, 30, Kind::Converges, 200, 2e-11},  {0.01, 100, Kind::Converges, 50, 1e-13},
        {0.01, 1000, Kind::Converges, 50, 1e-13}, {0.1, 1, Kind::Converges, 1000, 2e-3},
        {0.1, 15, Kind::Converges, 1000, 2e-9},   {0.1, 30, Kind::Converges, 50, 1e-11},
        {0.1, 100, Kind::Converges, 50, 1e-13},   {0.1, 1000, Kind::Converges, 50, 1e-13},
        {0.3, 1, Kind::Converges, 1000, 1e-3},    {0.3, 15, Kind::Diverges, 50, 0},
        {0.3, 30, Kind::Converges, 50, 1e-13},    {0.3, 100, Kind::Converges, 50, 1e-13},
        {0.3, 1000, Kind::Converges, 50, 1e-13},  {1, 1, Kind::Diverges, 50, 0},
        {1, 15, Kind::Converges, 50, 1e-13},      {1, 30, Kind::Converges, 50, 1e-13},
        {1, 100, Kind::Converges, 50, 1e-13},     {1, 1000, Kind::Refused, 50, 0},
        {3, 1, Kind::Diverges, 50, 0},            {3, 15, Kind::Converges, 50, 1e-13},
        {3, 30, Kind::Converges, 50, 1e-13},      {3, 100, Kind::Converges, 50, 1e-13},
        {3, 1000, Kind::Refused, 50, 0},
    };
    const std::vector<double> cosines{1, 0.5, -1};
    for (const Case& c : cases) {
        const Complex m(1.33, c.k);
        const std::string which = "k=" + std::to_string(c.k) + " x=" + std::to_string(c.x);
        const DebyeSeriesResult d = ordersAt(c.x, m, -c.orders, cosines);
        if (c.kind == Kind::Refused) {
            EXPECT_EQ(d.status, DebyeStatus::Refused) << which;
            continue;
        }
        ASSERT_EQ(d.status, DebyeStatus::Complete) << which;
        const double reflection = largestInternalReflection(d);
        if (c.kind == Kind::Diverges) {
            EXPECT_GT(reflection, 1) << which;
            continue;
        }
        EXPECT_LE(reflection, 1) << which;
        const MieSeriesResult mie = mieAt(c.x, m, cosines);
        const double scale = std::abs(mie.s1[0]);
        for (std::size_t a = 0; a < cosines.size(); ++a) {
            EXPECT_LE(std::abs(d.s1[a] - mie.s1[a]), c.tolerance * scale) << which << " cos " << cosines[a];
            EXPECT_LE(std::abs(d.s2[a] - mie.s2[a]), c.tolerance * scale) << which << " cos " << cosines[a];
        }
        DebyeSeriesInput in = FullRangeDebyeInput(c.x, m, 2, termsOf(c.x, m), -c.orders);
        const mie::DebyeEfficiencies q = mie::debyeEfficiencies(in);
        ASSERT_TRUE(q.complete) << which;
        // The Mie series' efficiencies over the same partial waves, against the scale of the
        // forward amplitude they come from; Qsca and g by quadrature over 1000 nodes carry its
        // rounding, some 1e-12.
        const double qScale = 4 * scale / (c.x * c.x);
        const double quadrature = std::max(c.tolerance, 1e-11) * qScale;
        EXPECT_NEAR(q.qext, mie.qext, c.tolerance * qScale) << which;
        EXPECT_NEAR(q.qsca, mie.qsca, quadrature) << which;
        EXPECT_NEAR(q.g * q.qsca, mie.g * mie.qsca, quadrature) << which;
    }
}

// The partial wave n = 23 of x = 15, m = 1.33 + 0.3i reflects inside by |R11| = 6.37 (the mpmath
// values of the fixture): in the order p = 10 its coefficient |T21 T12| |R11|^9 / 2 is some 4.5e3,
// where a whole sphere's a_n is at most 1, and that is told; in the order 2 it is 1.7e-3 and
// nothing is; nor is anything in a clear sphere's orders, whose |R11| never passes 1.
TEST(DebyeAbsorbing, AnOrderHoldingMoreThanTheSphereIsFound)
{
    Complex r11, tt;
    for (const std::string& row : fixtureRows("coefficient")) {
        std::istringstream s(row);
        double x, mr, mi, a, b, c, d, e, f;
        int n;
        std::string set;
        s >> x >> mr >> mi >> n >> set >> a >> b >> c >> d >> e >> f;
        if (n == 23 && set == "e") {
            r11 = {a, b};
            tt = {e, f};
        }
    }
    ASSERT_GT(std::abs(r11), 6);
    const DebyeSeriesResult r = ordersAt(15, {1.33, 0.3}, 10, {1.0});
    ASSERT_EQ(r.status, DebyeStatus::Complete);
    const auto o = orderPastTheSphere(r, r.partialMin, r.partialMax, 10);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->n, 23);
    EXPECT_EQ(o->p, 10);
    EXPECT_NEAR(o->reflection, std::abs(r11), 1e-10 * std::abs(r11));
    const double coefficient = std::abs(tt) * std::pow(std::abs(r11), 9) / 2;
    EXPECT_NEAR(o->coefficient, coefficient, 1e-9 * coefficient);
    EXPECT_EQ(orderPastTheSphereText(*o),
              "The ray orders of this drop have no sum: the partial wave n = 23 reflects inside by |R11| = 6.37, more "
              "than 1,\rso its orders grow without bound: in the order p = 10 its coefficient is 4.53E+03, where a "
              "whole sphere's is at most 1.\rThe orders from p = 2 on show this growth, not the light of a ray.");
    EXPECT_FALSE(orderPastTheSphere(r, r.partialMin, r.partialMax, 2));
    const DebyeSeriesResult clear = ordersAt(15, {1.33, 0}, 10, {1.0});
    EXPECT_FALSE(orderPastTheSphere(clear, clear.partialMin, clear.partialMax, 10));
}
