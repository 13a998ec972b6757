// Automatic y limits against the worked values of the limit rules.

#include <gtest/gtest.h>

#include "graph/y_limits.h"

using namespace graph;

namespace {

double upper(double dataMax, bool log = false, bool polar = false)
{
    YLimitOptions o;
    o.logScale = log;
    o.polar = polar;
    return GridYmax(dataMax, -1, 0, o);
}

double lower(double dataMin, double yMax, bool log = true)
{
    YLimitOptions o;
    o.logScale = log;
    return GridYmin(dataMin, -1, yMax, 0, o);
}

}  // namespace

TEST(GraphYLimits, LinearUpperLimit)
{
    struct Case {
        double data, limit;
    };
    const Case cases[] = {
        {8.3, 9},    {4.2, 4.5},  {2.3, 2.4},   {1.23, 1.3},  {55.5, 60},  {100, 110},
        {0.37, 0.4}, {0.13, 0.14}, {0.05, 0.06}, {1, 1.1},     {0.12, 0.13},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(upper(c.data), c.limit, 1e-12 * c.limit) << c.data;
}

TEST(GraphYLimits, RatioTestIsTakenInDoublePrecision)
{
    // 0.3 / 0.25 comes out just above 1.2 in double precision, so the finer decade is taken:
    // 0.25 gives 0.26 (and 0.5 gives 0.51), not the round 0.3 and 0.6.
    EXPECT_NEAR(upper(0.25), 0.26, 1e-15);
    EXPECT_NEAR(upper(0.5), 0.51, 1e-15);
    EXPECT_NEAR(upper(0.2), 0.21, 1e-15);
}

TEST(GraphYLimits, LogarithmicUpperLimitIsTheNextPowerOfTen)
{
    struct Case {
        double data, limit;
    };
    const Case cases[] = {{0.05, 0.1}, {7, 10}, {100, 100}, {99, 100}, {101, 1000}};
    for (const Case& c : cases)
        EXPECT_NEAR(upper(c.data, true), c.limit, 1e-12 * c.limit) << c.data;
    EXPECT_EQ(upper(37.5, true, true), 37.5);  // polar: the data maximum itself
}

TEST(GraphYLimits, LogarithmicLowerLimitIsThePowerOfTenBelow)
{
    EXPECT_NEAR(lower(0.05, 1), 0.01, 1e-17);
    EXPECT_NEAR(lower(3, 10), 1, 1e-15);
    EXPECT_NEAR(lower(100, 1000), 10, 1e-13);
    // A minimum of 0 counts as 1e-10 of the upper limit.
    double dataMin = 0;
    YLimitOptions o;
    o.logScale = true;
    EXPECT_NEAR(GridYmin(dataMin, -1, 100, 0, o), 1e-8, 1e-22);
    EXPECT_NEAR(dataMin, 1e-8, 1e-22);
    // Polar: whole decades down from the upper limit to the data minimum or below.
    o.polar = true;
    dataMin = 0.03;
    EXPECT_NEAR(GridYmin(dataMin, -1, 50, 0, o), 0.005, 1e-17);
}

TEST(GraphYLimits, LinearLowerLimitIsZeroEvenForNegativeData)
{
    EXPECT_EQ(lower(-5, 10, false), 0);
    YLimitOptions o;
    o.automatic = false;
    o.typed = -2;
    double dataMin = -5;
    EXPECT_EQ(GridYmin(dataMin, 0, 10, 0, o), -2);
}

TEST(GraphYLimits, FixedLimitsOverplotAndTypedNumbers)
{
    YLimitOptions keep;
    keep.keepLimits = true;
    keep.automatic = false;
    keep.typed = 5;
    double data = 3;
    EXPECT_EQ(GridYmax(data, 360, 0, keep), 360);

    YLimitOptions typed;
    typed.automatic = false;
    typed.typed = 5;
    EXPECT_EQ(GridYmax(data, 1, 0, typed), 5);

    YLimitOptions over;
    over.overplot = true;
    data = 55.5;
    EXPECT_NEAR(GridYmax(data, 1, 8.3, over), 9, 1e-12);  // scaled to the earlier graph's data
    EXPECT_EQ(data, 8.3);
    double dataMin = 7;
    over.logScale = true;
    EXPECT_NEAR(GridYmin(dataMin, 1, 100, 0.05, over), 0.01, 1e-17);
    EXPECT_EQ(dataMin, 0.05);
}

TEST(GraphYLimits, NoPositiveDataKeepsTheCallersLimits)
{
    for (bool log : {false, true}) {
        YLimitOptions o;
        o.logScale = log;
        double data = 0;
        EXPECT_EQ(GridYmax(data, 7.5, 0, o), 7.5);
        data = -3;
        EXPECT_EQ(GridYmax(data, 7.5, -1, o), 7.5);
        data = -3;
        EXPECT_NEAR(GridYmax(data, 7.5, 0.37, o), log ? 1 : 0.4, 1e-12);  // autoYMax serves
    }
    YLimitOptions o;
    o.logScale = true;
    double dataMin = 0;
    EXPECT_EQ(GridYmin(dataMin, 0.001, 0, 0, o), 0.001);
    dataMin = -4;
    EXPECT_EQ(GridYmin(dataMin, 0.001, -2, 0, o), 0.001);
}
