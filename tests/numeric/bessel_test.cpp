#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/bessel.h"
#include "fixture_table.h"

namespace {

// Where J and Y oscillate (order below x) errors are measured against their amplitude
// sqrt(2/(pi x)), elsewhere against the value itself.
double Scale(double reference, int order, double x)
{
    const double amplitude = order <= x ? std::sqrt(2 / (M_PI * x)) : 0;
    return std::max(std::fabs(reference), amplitude);
}

// Orders 0 .. n of one call against values computed at high precision, for x from 1e-40 to
// 2500, below and above the switch at 300: nearly full double precision. Above the switch the
// rounding of the phase x - pi/4 (about one unit in the last place of x) sets the limit.
TEST(BesselJYn, AgreesWithHighPrecisionValues)
{
    const auto rows = ReadFixtureTable("numeric/bessel_jyn.txt");
    std::size_t i = 0;
    while (i < rows.size()) {
        const int n = static_cast<int>(rows[i][0]);
        const double x = rows[i][1];
        int nm = -1;
        std::vector<double> bj, dj, by, dy;
        BesselJYn(n, x, nm, bj, dj, by, dy);
        ASSERT_EQ(nm, n) << x;
        ASSERT_EQ(bj.size(), static_cast<std::size_t>(n) + 1);
        const double tol = 5e-15 + 1e-16 * x;
        for (int k = 0; k <= n; ++k, ++i) {
            const std::vector<double>* got[4] = {&bj, &dj, &by, &dy};
            const char* names[4] = {"J", "J'", "Y", "Y'"};
            for (int c = 0; c < 4; ++c) {
                const double reference = rows[i][3 + c];
                EXPECT_LE(std::fabs((*got[c])[k] - reference), tol * Scale(reference, k, x))
                    << names[c] << "_" << k << "(" << x << ")";
            }
        }
    }
}

TEST(BesselJYn, SmallOrdersAndSpecialArguments)
{
    int nm;
    std::vector<double> bj, dj, by, dy;
    BesselJYn(4, 1, nm, bj, dj, by, dy);
    EXPECT_EQ(nm, 4);
    const double j1[5] = {0.7651976865579665, 0.4400505857449335, 0.11490348493190047,
                          0.019563353982668407, 0.002476638964109955};
    for (int k = 0; k <= 4; ++k)
        EXPECT_NEAR(bj[k], j1[k], 2e-16) << k;
    EXPECT_NEAR(by[0], 0.08825696421567684, 2e-16);
    EXPECT_NEAR(by[1], -0.781212821300287, 2e-16);
    EXPECT_EQ(dj[0], -bj[1]);
    EXPECT_EQ(dy[0], -by[1]);

    // fewer orders than asked: above order 105 |J_k(1)| is below about 1e-200
    BesselJYn(200, 1, nm, bj, dj, by, dy);
    EXPECT_EQ(nm, 105);
    ASSERT_EQ(bj.size(), 201u);
    EXPECT_NEAR(bj[105], 2.3e-200, 0.1e-200);
    for (int k = 106; k <= 200; ++k)
        EXPECT_EQ(bj[k], 0) << k;

    // a tiny argument gives the limit values
    BesselJYn(4, 5e-101, nm, bj, dj, by, dy);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(bj[k], k == 0 ? 1 : 0);
        EXPECT_EQ(dj[k], k == 1 ? 0.5 : 0);
        EXPECT_EQ(by[k], -1e300);
        EXPECT_EQ(dy[k], 1e300);
    }

    // order 0 asked: the arrays hold order 1 too, which Y1 and the derivatives need
    const double xs[] = {2.5, 350, 1e-200};
    for (const double x : xs) {
        BesselJYn(0, x, nm, bj, dj, by, dy);
        ASSERT_EQ(bj.size(), 2u) << x;
        ASSERT_EQ(dy.size(), 2u) << x;
        std::vector<double> bj4, dj4, by4, dy4;
        int nm4;
        BesselJYn(4, x, nm4, bj4, dj4, by4, dy4);
        EXPECT_DOUBLE_EQ(bj[0], bj4[0]) << x;
        EXPECT_DOUBLE_EQ(by[0], by4[0]) << x;
        EXPECT_DOUBLE_EQ(dj[0], dj4[0]) << x;
        EXPECT_DOUBLE_EQ(dy[0], dy4[0]) << x;
    }
}

TEST(BesselJYn, MethodsMeetAtTheSwitch)
{
    // 299.9 by recurrence and 300 by Hankel's expansion, both to about 13 digits
    int nm;
    std::vector<double> bj, dj, by, dy;
    BesselJYn(4, 300, nm, bj, dj, by, dy);
    EXPECT_NEAR(bj[0], -0.0332985548763, 1e-13);
    EXPECT_NEAR(bj[1], -0.0318874313775, 1e-13);
    EXPECT_NEAR(bj[2], 0.0330859720005, 1e-13);
    EXPECT_NEAR(by[0], -0.0318318897300, 1e-13);
    EXPECT_NEAR(by[1], 0.0332455481213, 1e-13);
    // just below: the recurrence; the two agree to the change of the functions over 1e-9
    std::vector<double> bjb, djb, byb, dyb;
    BesselJYn(4, 300 - 1e-9, nm, bjb, djb, byb, dyb);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_NEAR(bjb[k], bj[k], 1e-9 * std::fabs(dj[k]) + 1e-13) << k;
        EXPECT_NEAR(byb[k], by[k], 1e-9 * std::fabs(dy[k]) + 1e-13) << k;
    }
}

// J0, J1, Y0, Y1 and I0, I1, K0, K1 against values computed at high precision, across the
// switch of methods at 11.0524 and of the two ways to K0 at 1.5: about 9 significant digits.
TEST(BesselJYnu, AgreesWithHighPrecisionValues)
{
    for (const auto& row : ReadFixtureTable("numeric/bessel_jynu.txt")) {
        const double x = row[0];
        const int kind = static_cast<int>(row[1]);
        double v[4];
        BesselJYnu(x, kind, v[0], v[1], v[2], v[3]);
        for (int c = 0; c < 4; ++c) {
            const double scale = kind > 0 ? Scale(row[2 + c], 0, x) : std::fabs(row[2 + c]);
            EXPECT_LE(std::fabs(v[c] - row[2 + c]), 5e-9 * scale)
                << "x " << x << " kind " << kind << " function " << c;
        }
    }
}

TEST(BesselJYnu, ValuesAndArgumentZero)
{
    struct Case {
        double x;
        int kind;
        double v[4];
    };
    const Case cases[] = {
        {1, 1, {0.76519768656, 0.44005058575, 0.088256964216, -0.78121282130}},
        {1, -1, {1.2660658778, 0.56515910399, 0.42102443824, 0.60190723020}},
        {20, 1, {0.16702466434, 0.066833124176, 0.062640596809, -0.16551161436}},
        {20, -1, {43558282.560, 42454973.385, 5.7412378153e-10, 5.8830579696e-10}},
        // x = 0 is evaluated at 1e-12
        {0, 1, {1, 5e-13, -17.66425866821, -6.366197723676e11}},
        {0, -1, {1, 5e-13, 27.74695263159, 1e12}},
    };
    for (const Case& c : cases) {
        double v[4];
        BesselJYnu(c.x, c.kind, v[0], v[1], v[2], v[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(v[i], c.v[i], 1e-10 * std::fabs(c.v[i])) << c.x << " " << c.kind << " " << i;
    }
    // the two ways to K0 meet at 1.5
    double a[4], b[4];
    BesselJYnu(1.5 - 1e-12, -1, a[0], a[1], a[2], a[3]);
    BesselJYnu(1.5, -1, b[0], b[1], b[2], b[3]);
    EXPECT_NEAR(a[2], b[2], 2e-9 * b[2]);
}

TEST(BesselJ0To4, SinglePrecisionNormalisation)
{
    double bj[5] = {9, 9, 9, 9, 9};
    BesselJ0To4(12, 1, bj);
    const double expected[5] = {0.76519771, 0.44005060, 0.11490349, 0.019563355, 0.0024766390};
    for (int k = 0; k <= 4; ++k)
        EXPECT_NEAR(bj[k], expected[k], 6e-8 * expected[k]) << k; // given to 8 digits
    // the values are those of the functions to single precision
    const double exact[5] = {0.7651976865579666, 0.4400505857449335, 0.1149034849319005,
                             0.01956335398266841, 0.002476638964109955};
    for (int k = 0; k <= 4; ++k)
        EXPECT_NEAR(bj[k], exact[k], 2e-7 * exact[k]) << k;
    double untouched[5] = {9, 9, 9, 9, 9};
    BesselJ0To4(0, 1, untouched);
    BesselJ0To4(12, 0, untouched);
    for (const double v : untouched)
        EXPECT_EQ(v, 9);
}

TEST(BesselJYnu, DeveloperCheck)
{
    const BesselCheck check = RunBesselCheck(1);
    ASSERT_EQ(check.angles.size(), 36u);
    for (const auto& [angle, back] : check.angles) {
        // angles come back in -90 .. 270 degrees, the same angle up to whole turns
        EXPECT_GE(back, -90) << angle;
        EXPECT_LE(back, 270) << angle;
        EXPECT_NEAR(std::remainder(back - angle, 360.0), 0, 1e-9) << angle;
    }
    EXPECT_NEAR(check.ordinary[0], 0.76519768656, 1e-10);
    EXPECT_NEAR(check.modified[3], 0.60190723020, 1e-10);
}

} // namespace
