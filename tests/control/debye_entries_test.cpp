// The arithmetic of the Debye-analysis graph: the entries held for the highest order, the
// orders accepted, the range of moduli and the lower limit.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "control/debye_entries.h"

using namespace control;

namespace {

TEST(DebyeEntries, LastEntryIsTheHighestOrderPlusOneRoundedToEven)
{
    EXPECT_EQ(debyeLastEntry(0), 1);
    EXPECT_EQ(debyeLastEntry(500), 501);
    EXPECT_EQ(debyeLastEntry(2.5), 4);  // 3.5 -> 4
    EXPECT_EQ(debyeLastEntry(1.5), 2);  // 2.5 -> 2
}

TEST(DebyeEntries, HighestOrderFromZeroToTheRayOrderLimit)
{
    for (double n : {0.0, 2.5, 500.0, 100000.0})
        EXPECT_FALSE(debyeHighestOrderProblem(n)) << n;
    for (double n : {-1.0, -0.25, 100000.5, 1e300}) {
        const auto problem = debyeHighestOrderProblem(n);
        ASSERT_TRUE(problem) << n;
        EXPECT_EQ(*problem, "The highest Debye order must lie between 0 and 100000");
    }
}

// Entries 0 .. 4 with moduli of S1 5, 1, 0.5, 0.2, 9 and of S2 a tenth of those.
// What the analysis refuses and which input it marks, for values typed as a user would: the
// order from 0 to 100000, x above 0, Im m not negative and x Im m not above 700 (the real part
// of the index, however large, is no refusal), each checked in that order.
TEST(DebyeEntries, AnalysisRefusesEachInputInTheWindowsOrder)
{
    using In = DebyeAnalysisInput;
    const std::string order = "The highest Debye order must lie between 0 and 100000";
    const std::string size = "The size parameter x must be > 0";
    const std::string negative = "The imaginary part of the refractive index must not be negative";
    const std::string absorbing =
        "Absorption too strong for the Debye series: reduce x times the imaginary part of the refractive index below 700";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double n2, x, re, im;
        std::optional<In> input;
        std::string text;
    };
    const Case cases[] = {
        {5, 100, 1.333, 0, std::nullopt, ""},
        {0, 100, 1.333, 1e-3, std::nullopt, ""},
        {100000, 100, 1.333, 0, std::nullopt, ""},
        {-1, 100, 1.333, 0, In::HighestOrder, order},
        {100001, 100, 1.333, 0, In::HighestOrder, order},
        {nan, 100, 1.333, 0, In::HighestOrder, order},
        {-1, 0, 1.333, -1, In::HighestOrder, order},
        {5, 0, 1.333, 0, In::SizeParameter, size},
        {5, -3, 1.333, 0, In::SizeParameter, size},
        {5, nan, 1.333, 0, In::SizeParameter, size},
        {5, 0, 1.333, -1, In::SizeParameter, size},
        {5, 100, 1.333, -1e-9, In::IndexImag, negative},
        {5, 700, 1.333, 1, std::nullopt, ""},
        {5, 700, 1.333, 1.001, In::IndexImag, absorbing},
        {5, 1000, 1000, 0.5, std::nullopt, ""},
        {5, 1000, 0.5, 1000, In::IndexImag, absorbing},
    };
    for (const Case& c : cases) {
        const auto problem = debyeAnalysisProblem(c.n2, c.x, {c.re, c.im});
        const std::string what = "n2 " + std::to_string(c.n2) + ", x " + std::to_string(c.x) + ", m " +
                                 std::to_string(c.re) + " + " + std::to_string(c.im) + " i";
        ASSERT_EQ(problem.has_value(), c.input.has_value()) << what;
        if (!problem)
            continue;
        EXPECT_EQ(problem->input, *c.input) << what;
        EXPECT_EQ(problem->text, c.text) << what;
    }
}

TEST(DebyeEntries, ModuliScannedWhileTheEntryIsNotAboveTheHighestOrder)
{
    const std::vector<double> re1 = {3, 0, 0.5, 0, 9}, im1 = {4, 1, 0, -0.2, 0};
    const std::vector<double> re2 = {0.3, 0, 0.05, 0, 0.9}, im2 = {0.4, 0.1, 0, -0.02, 0};
    const EntryParts s1{re1, im1}, s2{re2, im2};
    struct Case {
        double n2;
        double min, max, last1, last2;
    };
    const Case cases[] = {
        {0, 0.5, 5, 5, 0.5},       // the Mie entry alone
        {2, 0.05, 5, 0.5, 0.05},   // Mie and orders 0, 1: order 2's entry is not scanned
        {2.5, 0.05, 5, 0.5, 0.05}, // a fractional order ends at the whole entry below it
        {4, 0.02, 9, 9, 0.9},
        {10, 0.02, 9, 9, 0.9},     // within the entries held
    };
    for (const Case& c : cases) {
        const ModulusRange r = debyeModulusRange(s1, s2, c.n2);
        EXPECT_DOUBLE_EQ(r.dataMin, c.min) << c.n2;
        EXPECT_DOUBLE_EQ(r.dataMax, c.max) << c.n2;
        EXPECT_DOUBLE_EQ(r.last1, c.last1) << c.n2;
        EXPECT_DOUBLE_EQ(r.last2, c.last2) << c.n2;
    }
    const ModulusRange none = debyeModulusRange({}, {}, 3);
    EXPECT_EQ(none.dataMin, 1e30);
    EXPECT_EQ(none.dataMax, 0);
}

TEST(DebyeEntries, LowerLimitIsTenTimesTheDecadeUnlessThatReachesTheUpperLimit)
{
    EXPECT_DOUBLE_EQ(debyeLowerLimit(0.001, 1.0), 0.01);
    // Every modulus between 0.3 and 0.8: the decade below is 0.1; ten times it would lie above
    // the upper limit and turn the scale inside out.
    EXPECT_DOUBLE_EQ(debyeLowerLimit(0.1, 0.8), 0.1);
    EXPECT_DOUBLE_EQ(debyeLowerLimit(0.1, 1.0), 0.1);
    EXPECT_EQ(debyeLowerLimit(0, 5), 0);  // linear scale
}

} // namespace
