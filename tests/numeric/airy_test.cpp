#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "numeric/airy.h"
#include "fixture_table.h"

namespace {

const double kZeta5 = 3.8315471619677655; // |x| where 2 |x|^1.5 / 3 = 5

// Ai and Ai' against values computed at high precision, over all five ranges and at their
// boundaries: about 14 significant digits, and 1e-14 of the amplitude where they oscillate.
// For large |x| the rounding of zeta = 2 |x|^1.5 / 3 itself (a few units in its last place,
// carried into e^-zeta or the phase) adds about 1.5e-16 zeta.
TEST(AiryCalc, AgreesWithHighPrecisionValues)
{
    for (const auto& row : ReadFixtureTable("numeric/airy.txt")) {
        const double x = row[0];
        double ai, aip;
        AiryCalc(x, ai, aip);
        // amplitudes of the oscillation for x < 0: |x|^(-1/4) / sqrt(pi) and |x|^(1/4) / sqrt(pi)
        const double aiScale = x < 0 ? std::pow(-x, -0.25) / std::sqrt(M_PI) : 0;
        const double aipScale = x < 0 ? std::pow(-x, 0.25) / std::sqrt(M_PI) : 0;
        const double tol = 2e-14 + 1.5e-16 * (2 * std::pow(std::fabs(x), 1.5) / 3);
        EXPECT_LE(std::fabs(ai - row[1]), tol * std::max(std::fabs(row[1]), aiScale)) << x;
        EXPECT_LE(std::fabs(aip - row[2]), tol * std::max(std::fabs(row[2]), aipScale)) << x;
    }
}

TEST(AiryCalc, PublishedValuesAndRangeBoundaries)
{
    struct Case {
        double x, ai, aip;
    };
    const Case cases[] = {
        {0, 0.355028053888, -0.258819403793},
        {1.2, 0.106125762263, -0.132785378557},
        {2, 0.0349241304233, -0.0530903844337},
        {kZeta5, 0.00134138802223, -0.0027070422062},
        {5, 0.000108344428136, -0.000247413890868},
        {10, 1.10475325529e-10, -3.52063367674e-10},
        {-1, 0.535560883292, -0.0101605671166},
        {-2, 0.227407428202, 0.618259020742},
        {-kZeta5, -0.197100910163, -0.701924477669},
        {-5, 0.350761009024, 0.327192818554},
        {-10, 0.0402412384864, 0.996265044133},
    };
    for (const Case& c : cases) {
        double x = c.x, ai, aip;
        AiryCalc(x, ai, aip);
        EXPECT_EQ(x, c.x);
        // the values are given to 12 significant digits
        EXPECT_NEAR(ai, c.ai, 5e-12 * std::fabs(c.ai)) << c.x;
        EXPECT_NEAR(aip, c.aip, 5e-12 * std::fabs(c.aip)) << c.x;
        double again, againP;
        AiryCalc(x, again, againP);
        EXPECT_EQ(again, ai);
        EXPECT_EQ(againP, aip);
    }
    // The expansions on either side of each boundary agree to about 14 digits.
    const double boundaries[] = {1.2, kZeta5, -kZeta5};
    for (const double b : boundaries) {
        double ai0, aip0, ai1, aip1;
        AiryCalc(b, ai0, aip0);
        AiryCalc(b + (b > 0 ? 1e-13 : -1e-13), ai1, aip1);
        EXPECT_NEAR(ai1, ai0, 1e-13 * std::fabs(ai0) + 1e-13) << b;
        EXPECT_NEAR(aip1, aip0, 1e-13 * std::fabs(aip0) + 1e-13) << b;
    }
    double ai, aip;
    AiryCalc(110, ai, aip);
    EXPECT_EQ(ai, 0);
    EXPECT_EQ(aip, 0);
}

TEST(AiryCalc, DeveloperCheckLeavesTheLastDerivative)
{
    const AiryCheck check = RunAiryCheck();
    EXPECT_EQ(check.argument, 11);
    double ai, aip;
    AiryCalc(10, ai, aip);
    EXPECT_EQ(check.lastDerivative, aip);
}

} // namespace
