// Axis arithmetic checked against the worked cases of the axis rules: tick steps, tick and label
// values, label texts and their positions in twips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <set>

#include "graph/axis_layout.h"

using namespace graph;

namespace {

// The Large graph's plot rectangle.
const PlotRect kLarge{1000, 15000, 3400, 9800};

// Gathers the tick positions in axis values, in the order of the walk, so that a test can compare
// the whole row with one expected list.
std::vector<double> tickValues(const LinearXAxis& a)
{
    std::vector<double> v;
    for (const auto& t : a.ticks)
        v.push_back(t.x);
    return v;
}

// Takes only the labels between the ends. The texts at the two limits are kept apart in minLabel
// and maxLabel, so an axis from 0 to 180 labelled every 30 gives " 30" to " 150" here, without "
// 0" or " 180".
std::vector<std::string> labelTexts(const LinearXAxis& a)
{
    std::vector<std::string> v;
    for (const auto& l : a.labels)
        v.push_back(l.text);
    return v;
}

}  // namespace

// The rectangle is 14000 twips wide and 6400 high, and y grows downwards. So 90 of 0..180 lies at
// 1000 + 7000 = 8000, and 0.5 of 0..1 at 9800 - 3200 = 6600. On the logarithmic axes it is the
// decades that count: 10 is one of the two decades of 1..100, and 100 is two of the three of
// 1..1000.
TEST(GraphMapping, LinearAndLogarithmicPositionsInTwips)
{
    EXPECT_DOUBLE_EQ(mapLinearX(90, kLarge, 0, 180), 8000);
    EXPECT_DOUBLE_EQ(mapLinearX(0, kLarge, 0, 180), 1000);
    EXPECT_DOUBLE_EQ(mapLinearY(0.5, kLarge, 0, 1), 6600);
    EXPECT_DOUBLE_EQ(mapLinearY(1, kLarge, 0, 1), 3400);
    EXPECT_NEAR(mapLogY(10, kLarge, 1, 100), 6600, 1e-9);
    EXPECT_NEAR(mapLogX(100, kLarge, 1, 1000), 1000 + 14000 * 2.0 / 3, 1e-9);
}

TEST(GraphMapping, DegenerateLimitsGiveNoPosition)
{
    // Zero and negative values on a logarithmic axis have a finite place (SafeLog10), never NaN;
    // limits that span nothing have no place at all.
    EXPECT_TRUE(std::isfinite(mapLogY(0, kLarge, 1e-4, 1)));
    EXPECT_TRUE(std::isfinite(mapLogY(-3, kLarge, 1e-4, 1)));
    // Greater than bottom means below the plot, since y grows downwards: a zero must not land
    // inside the rectangle, where it would look like a measured value.
    EXPECT_GT(mapLogY(0, kLarge, 1e-4, 1), kLarge.bottom);
    // Equal limits leave a span of zero to divide by, on the logarithmic as on the linear axis. A
    // caller has to test the result with isfinite before drawing there.
    EXPECT_FALSE(std::isfinite(mapLogY(5, kLarge, 1, 1)));
    EXPECT_FALSE(std::isfinite(mapLinearY(5, kLarge, 2, 2)));
}

TEST(GraphTickStep, StepTable)
{
    struct Case {
        double xmin, xmax, step, label;
    };
    // In each row but one the label step is twice the tick step. The exception is 5..15, which
    // spans ten like 0..10 but starts on an odd number, and so is labelled every 5 and not every
    // 2. The rows ending at 12 and 12.5 stand on either side of a change of step, from 1 to 2.
    const Case cases[] = {
        {0, 180, 20, 40},     {0, 12, 1, 2},           {0, 12.5, 2, 4},
        {5, 15, 1, 5},        {0, 10, 1, 2},           {0, 0.00001, 0.000001, 0.000002},
        {0, 13000, 1300, 2600}, {0, 7000, 1000, 2000}, {400, 700, 20, 40},
        {0, 0.7, 0.1, 0.2},
    };
    for (const Case& c : cases) {
        const TickSteps t = GridxStep(c.xmin, c.xmax);
        // The relative part of the tolerance suits the large steps. The fixed 1e-15 covers the
        // smallest, where a step of 0.000001 is still checked to one part in 1e9.
        EXPECT_NEAR(t.step, c.step, 1e-15 + 1e-12 * c.step) << c.xmin << ".." << c.xmax;
        EXPECT_NEAR(t.labelStep, c.label, 1e-15 + 1e-12 * c.label) << c.xmin << ".." << c.xmax;
    }
}

// The first call is the one that moves the start to zero. Each of the other three changes one of
// its inputs (the upper limit, the graph family, the lower limit), and that alone is enough to
// keep the start as given.
TEST(GraphLinearX, AxisStartsAtZeroOnlyForWideRangesNearZero)
{
    EXPECT_EQ(linearXAxisStart(0.05, 180, kinds::GraphFamily::Angle), 0);
    EXPECT_EQ(linearXAxisStart(0.05, 0.4, kinds::GraphFamily::Angle), 0.05);
    EXPECT_EQ(linearXAxisStart(0.05, 180, kinds::GraphFamily::Asymmetry), 0.05);
    EXPECT_EQ(linearXAxisStart(0.2, 180, kinds::GraphFamily::Angle), 0.2);
}

// The same range has ticks by 20 and labels by 40 in the GridxStep table, but this axis is marked
// every 10 and labelled every 30. The walk gives no tick at the start, so index 8 is the ninth
// tick, 90, while the tick at 180 is in the list and is flagged atEnd.
TEST(GraphLinearX, ScatteringAngleAxis)
{
    const LinearXAxis a = linearXAxis(0, 180, kLarge, GraphSize::Large);
    EXPECT_FLOAT_EQ(a.tickStep, 10);
    EXPECT_FLOAT_EQ(a.labelStep, 30);
    std::vector<double> expected;
    for (int x = 10; x <= 180; x += 10)
        expected.push_back(x);
    EXPECT_EQ(tickValues(a), expected);
    EXPECT_TRUE(a.ticks.back().atEnd);
    EXPECT_DOUBLE_EQ(a.ticks[8].screenX, 8000);  // 90 degrees in the middle
    EXPECT_EQ(labelTexts(a),
              (std::vector<std::string>{" 30", " 60", " 90", " 120", " 150"}));
    EXPECT_EQ(a.minLabel.text, " 0");
    EXPECT_EQ(a.maxLabel.text, " 180");
    EXPECT_DOUBLE_EQ(a.maxLabel.screenX, 15000);
}

// Ranges far below one (powers in watts, as the two-angle square plots them on both axes):
// every label shows its value, not a run of zeros, and the labels differ from one another.
TEST(GraphLinearX, TinyRangesShowTheirValues)
{
    const PlotRect square{1000, 5000, 5800, 9800};
    for (const double top : {9e-12, 2.5e-9, 4e-7, 3e-6}) {
        SCOPED_TRACE(top);
        const LinearXAxis a = linearXAxis(0, top, square, GraphSize::Large);
        // The upper limit's label joins the inner ones, so its text must differ from theirs too.
        // The pointers refer into `a`, which lives as long as this pass of the loop.
        std::vector<const XLabel*> all{&a.maxLabel};
        for (const XLabel& l : a.labels)
            all.push_back(&l);
        EXPECT_FALSE(a.labels.empty());
        std::set<std::string> texts;
        for (const XLabel* l : all) {
            const double shown = std::strtod(l->text.c_str(), nullptr);
            // The printed number may be off by one hundredth of the range. A label rounded down to
            // " 0" fails this, as its place is further than that from zero.
            EXPECT_NEAR(shown, l->x, 0.01 * top) << l->text;
            texts.insert(l->text);
        }
        EXPECT_EQ(texts.size(), all.size());
        EXPECT_NEAR(std::strtod(a.minLabel.text.c_str(), nullptr), 0, 1e-30) << a.minLabel.text;
    }
}

// The plot is 5000 twips wide here against 14000 on the Large graph, and the labels of the same
// 0..180 stand twice as far apart, at 60 and not 30.
TEST(GraphLinearX, SmallGraphLabelsEverySixtyDegrees)
{
    const PlotRect small{1000, 6000, 3400, 6800};
    const LinearXAxis a = linearXAxis(0, 180, small, GraphSize::Small);
    EXPECT_EQ(labelTexts(a), (std::vector<std::string>{" 60", " 120"}));
}

TEST(GraphLinearX, SpanOfTenStartingOddOrEven)
{
    const LinearXAxis odd = linearXAxis(135, 145, kLarge, GraphSize::Large);
    EXPECT_FLOAT_EQ(odd.tickStep, 1);
    // Labels fall on multiples of 5, and 135 and 145 are the ends with labels of their own, which
    // leaves 140 alone between them.
    EXPECT_EQ(labelTexts(odd), (std::vector<std::string>{" 140"}));
    EXPECT_EQ(odd.minLabel.text, " 135");
    EXPECT_EQ(odd.maxLabel.text, " 145");
    EXPECT_EQ(odd.ticks.size(), 10u);  // 136 .. 145

    const LinearXAxis even = linearXAxis(130, 140, kLarge, GraphSize::Large);
    EXPECT_FLOAT_EQ(even.tickStep, 1);
    EXPECT_FLOAT_EQ(even.labelStep, 2);
    EXPECT_EQ(labelTexts(even), (std::vector<std::string>{" 132", " 134", " 136", " 138"}));
}

// The end labels and the inner labels are formatted differently: the ends read "0.05" and "0.4"
// with a leading zero, the first inner label " .1" with a blank and no zero.
TEST(GraphLinearX, SmallRangeKeepsItsStartAndPrintsItWithDecimals)
{
    const double xmin = linearXAxisStart(0.05, 0.4, kinds::GraphFamily::Angle);
    const LinearXAxis a = linearXAxis(xmin, 0.4, kLarge, GraphSize::Large);
    EXPECT_EQ(a.decimals, 3);
    EXPECT_EQ(a.minLabel.text, "0.05");
    EXPECT_EQ(a.maxLabel.text, "0.4");
    ASSERT_FALSE(a.labels.empty());
    EXPECT_EQ(a.labels.front().text, " .1");
}

TEST(GraphLinearY, StepFromUpperLimit)
{
    struct Case {
        double ymin, ymax, step;
    };
    // The last two rows share the upper limit 0.3. From 0 the step is 0.05, but 0.28..0.3 spans
    // only 0.02, so that step would pass over the whole axis and 0.01 is taken.
    const Case cases[] = {
        {0, 1, 0.1},    {0, 360, 90},  {0, 110, 20},  {0, 60, 10},
        {0, 4.5, 0.5},  {0, 8, 1},     {0, 0.3, 0.05}, {0.28, 0.3, 0.01},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(linearYStep(c.ymin, c.ymax), c.step, 1e-12) << c.ymin << ".." << c.ymax;
}

TEST(GraphLinearY, UnitRangeLabelledWithSixDecimals)
{
    const LinearYAxis a = linearYAxis(0, 1, kLarge);
    std::vector<std::string> texts;
    for (const auto& l : a.labels)
        texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0.2", "0.4", "0.6", "0.8"}));
    // A label's text begins left of the plot's edge at 1000: at 550 for "0.2", and at 650 for the
    // shorter " 1" of the upper limit.
    EXPECT_DOUBLE_EQ(a.labels[0].textX, 1000 - 150 - 300);
    EXPECT_NEAR(a.labels[0].screenY, 9800 - 0.2 * 6400, 1e-9);
    EXPECT_EQ(a.maxLabel.text, " 1");
    EXPECT_DOUBLE_EQ(a.maxLabel.textX, 1000 - 150 - 200);
    EXPECT_EQ(a.minLabel.text, " 0");
    EXPECT_EQ(a.gridLines.size(), 9u);  // 0.1 .. 0.9
}

// Every second grid line carries a label; an upper limit just above a power of ten would leave
// one label between the ends, so every grid line carries one there.
TEST(GraphLinearY, AtLeastTwoLabelsBetweenTheEnds)
{
    struct Case {
        double ymin, ymax;
        std::vector<double> labels;
    };
    // For 300000 the grid lines between the ends are 1e5 and 2e5; labelling every second one would
    // leave 2e5 alone, so both are labelled. For 1.3 the lines go by 0.2, and every second one
    // gives 0.4, 0.8 and 1.2.
    const Case cases[] = {
        {0, 1.3e-11, {5e-12, 1e-11}},
        {0, 0.13, {0.05, 0.1}},
        {0, 1.9e-3, {5e-4, 1e-3, 1.5e-3}},
        {0, 1.3, {0.4, 0.8, 1.2}},    // every second line already gives three
        {0, 300000, {1e5, 2e5}},
    };
    for (const Case& c : cases) {
        const LinearYAxis a = linearYAxis(c.ymin, c.ymax, kLarge);
        std::vector<double> values;
        for (const auto& l : a.labels)
            values.push_back(l.y);
        ASSERT_EQ(values.size(), c.labels.size()) << c.ymax;
        // The tolerance scales with the upper limit, because a fixed one would accept any value on
        // the axis that ends at 1.3e-11.
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.labels[i], 1e-9 * c.ymax) << c.ymax;
    }
}

TEST(GraphLinearY, LongLabelsTurnScientificAtTheLeftMargin)
{
    const LinearYAxis a = linearYAxis(0, 300000, kLarge);
    ASSERT_GE(a.labels.size(), 1u);
    EXPECT_EQ(a.labels[0].text, "1.00E+05");
    EXPECT_DOUBLE_EQ(a.labels[0].textX, 50);
    EXPECT_EQ(a.maxLabel.text, "3.00E+05");
}

TEST(GraphLinearY, UpperLimitAtOrBelowZeroStillEnds)
{
    // No decade exists for an upper limit of 0: the span gives the step, and a span of nothing
    // gives no ticks at all; neither may search without end.
    EXPECT_NEAR(linearYStep(-2, 0), 0.2, 1e-15);
    // Equal limits and an upper limit below the lower one both give a step of 0. Adding that would
    // never move along the axis, so linearYAxis has to return without grid lines.
    EXPECT_EQ(linearYStep(0, 0), 0);
    EXPECT_EQ(linearYStep(0, -1), 0);
    const LinearYAxis a = linearYAxis(-2, 0, kLarge);
    EXPECT_TRUE(a.labels.empty());  // labels run from 0 upwards only
    EXPECT_EQ(a.minLabel.text, "-2");
    const LinearYAxis none = linearYAxis(0, 0, kLarge);
    EXPECT_TRUE(none.gridLines.empty());
}

TEST(GraphLinearY, FixedTicksOfTheLowerPanels)
{
    const LinearYAxis phase = fixedYAxis(FixedTicks::Phase, 0, 360, kLarge, true);
    std::vector<std::string> texts;
    for (const auto& l : phase.labels)
        texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{" 90", " 180", " 270"}));
    EXPECT_DOUBLE_EQ(phase.labels[0].textX, 600);

    const LinearYAxis pol = fixedYAxis(FixedTicks::Polarisation, -1, 1, kLarge, false);
    // The vector is used again, and the phase texts would otherwise stay in front of the
    // polarisation ones.
    texts.clear();
    for (const auto& l : pol.labels)
        texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"-.8", "-.6", "-.4", "-.2", " 0", " .2", " .4",
                                               " .6", " .8"}));
    // The fifth label is zero, halfway up at 9800 - 3200. A step of .2 has no exact binary form,
    // so a sum from -1 can miss zero by a trace, yet the text must read " 0".
    EXPECT_NEAR(pol.labels[4].screenY, 6600, 1e-9);
}

TEST(GraphLogX, MinorGridLinesAndLabelsOverThreeDecades)
{
    const LogXAxis a = logXAxis(1, 1000, kLarge, false, true, false, true);
    std::vector<double> lines, labels;
    // One mark can carry a line, a label or both, so the two lists are collected separately and
    // differ in length: 28 lines but 10 labels.
    for (const auto& m : a.marks) {
        if (m.line)
            lines.push_back(m.x);
        if (m.label)
            labels.push_back(m.x);
    }
    std::vector<double> expectedLines;
    for (double d : {1.0, 10.0, 100.0})
        for (int k = 1; k <= 9; ++k)
            expectedLines.push_back(k * d);
    expectedLines.push_back(1000);
    ASSERT_EQ(lines.size(), expectedLines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i], expectedLines[i], 1e-9 * expectedLines[i]);
    const std::vector<double> expectedLabels{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
    ASSERT_EQ(labels.size(), expectedLabels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_NEAR(labels[i], expectedLabels[i], 1e-9 * expectedLabels[i]);
    EXPECT_TRUE(a.marks.front().blackLine);
    EXPECT_TRUE(a.marks.back().blackLine);
    // Nine marks, 1 to 9, come before it, so index 9 is 10, one of three decades along the axis.
    EXPECT_NEAR(a.marks[9].screenX, 1000 + 14000.0 / 3, 1e-6);  // 10
}

TEST(GraphLogX, LabelTexts)
{
    EXPECT_EQ(logXLabelText(20, 1, 1000), " 20");
    // The limits decide the number of digits: the same value has four decimals on 0.1..1 and six
    // on the narrower 0.1..0.15.
    EXPECT_EQ(logXLabelText(0.12345678, 0.1, 1), " .1235");
    EXPECT_EQ(logXLabelText(0.12345678, 0.1, 0.15), " .123457");
    EXPECT_EQ(logXLabelText(200000, 1, 1e6), "2.00E+05");
}

// A minimum of zero or less has no logarithm, and multiplying it by ten never brings it up to the
// maximum. The marks are then empty, so front() and back() must not be used on them.
TEST(GraphLogX, NonPositiveMinimumDrawsNoWalk)
{
    EXPECT_TRUE(logXAxis(0, 100, kLarge, true, true, false, true).marks.empty());
    EXPECT_TRUE(logXAxis(-1, 100, kLarge, true, true, false, true).marks.empty());
}

namespace {

// A value to nine significant digits, so that an accumulated 2.0000000000000004 counts as 2.
double nineDigits(double v)
{
    // The longest result, such as -1.23456789e-308, has 16 characters and fits with room to spare.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return std::stod(buf);
}

// Rounding first lets the tests compare with plain literals. A set keeps neither order nor
// repeats, so what is compared is which values are labelled.
std::set<double> labelledValues(const LogYAxis& a)
{
    std::set<double> v;
    for (const auto& l : a.labels)
        v.insert(nineDigits(l.value));
    return v;
}

}  // namespace

TEST(GraphLogY, FiveDecadesArePowersOfTenWithExponents)
{
    const LogYAxis a = logYAxis(10, 100000, kLarge, GraphSize::Medium, false, true);
    EXPECT_EQ(a.firstDecade, 1);
    // The decades are named by the exponent at their lower end: 10..100000 holds those from 10^1
    // to 10^4, and the label at 10^5 is the upper end, not a further decade.
    EXPECT_EQ(a.lastDecade, 4);
    EXPECT_EQ(labelledValues(a), (std::set<double>{10, 100, 1000, 10000, 100000}));
    for (const auto& l : a.labels) {
        EXPECT_FALSE(l.plain);
        EXPECT_EQ(l.text, "10");
        EXPECT_TRUE(l.mantissaOne);
    }
    // The top label is searched for by a threshold between 10000 and 100000, since its value may
    // carry a rounding trace and miss an exact comparison.
    const auto top = std::find_if(a.labels.begin(), a.labels.end(),
                                  [](const LogYLabel& l) { return l.value > 50000; });
    ASSERT_NE(top, a.labels.end());
    EXPECT_EQ(top->exponent, " 5");
    EXPECT_NEAR(top->screenY, kLarge.top, 1e-6);
}

// Over two decades there is room for labels at 2 and 5 times each power of ten. The four decades
// of 10..100000, with the same last arguments, get the powers alone.
TEST(GraphLogY, TwoDecadesWithMinorGridLabelTwosAndFives)
{
    const LogYAxis a = logYAxis(1, 100, kLarge, GraphSize::Medium, false, true);
    EXPECT_EQ(labelledValues(a), (std::set<double>{1, 2, 5, 10, 20, 50, 100}));
    for (const auto& l : a.labels)
        EXPECT_TRUE(l.plain);
}

TEST(GraphLogY, SmallValuesWithinLimitsArePlainNumbers)
{
    const LogYAxis a = logYAxis(0.01, 100, kLarge, GraphSize::Medium, false, false);
    std::set<std::string> texts;
    for (const auto& l : a.labels)
        texts.insert(l.text);
    EXPECT_EQ(texts, (std::set<std::string>{" .01", " .1", " 1", " 10", " 100"}));
}

TEST(GraphLogY, FourteenDecadesLabelEverySecondOne)
{
    const LogYAxis a = logYAxis(1e-7, 1e7, kLarge, GraphSize::Medium, true, false);
    EXPECT_EQ(a.thinning, 2);
    // The thinned walk labels the even exponents from -6 to 6. The ends have odd exponents, -7 and
    // 7, and are labelled besides, so they are put in first.
    std::set<double> expected{1e-7, 1e7};
    for (int k = -6; k <= 6; k += 2)
        expected.insert(std::pow(10.0, k));
    EXPECT_EQ(labelledValues(a), expected);
}

TEST(GraphLogY, MantissaAndExponentOfOtherValues)
{
    const LogYLabel l = logYLabel(2e-5, 5000, 1e-6, 1);
    EXPECT_FALSE(l.plain);
    EXPECT_FALSE(l.mantissaOne);
    // The exponent is kept out of the text so that it can be drawn on its own. Here the mantissa 2
    // is written before the 10; for a mantissa of one the text is "10" alone.
    EXPECT_EQ(l.text, " 2 x 10");
    EXPECT_EQ(l.exponent, "-5");
}

TEST(GraphLogY, UpperEndLabelAboveTheTopForAnUnevenMaximum)
{
    const LogYAxis a = logYAxis(1, 999, kLarge, GraphSize::Large, false, false);
    const LogYLabel& end = a.labels.back();
    EXPECT_NEAR(end.value, 1000, 1e-9);
    // The label stands for 1000 although the axis ends at 999, so its place is a little above the
    // plot: a smaller y than top.
    EXPECT_LT(end.screenY, kLarge.top);
}

TEST(GraphTickRow, TicksOnlyWithinTheAxisRange)
{
    // Ticks every 0.5 from 0 on an axis from 1 to 3 drawn between 1000 and 5000 twips.
    TickRow row = tickRow(0, 4, 0.5, 1, 3, 1000, 5000, false);
    // Of the nine values 0, 0.5 .. 4, only 1, 1.5, 2, 2.5 and 3 lie on the axis. One unit is 2000
    // twips, so 1.5 is drawn at 2000.
    ASSERT_EQ(row.screenX.size(), 5u);
    EXPECT_DOUBLE_EQ(row.screenX.front(), 1000);
    EXPECT_DOUBLE_EQ(row.screenX[1], 2000);
    EXPECT_DOUBLE_EQ(row.screenX.back(), 5000);
    EXPECT_EQ(row.firstMultiple, 0);
    // Logarithmic: decades 1, 10, 100 of an axis from 1 to 100 at the ends and the middle.
    row = tickRow(1, 100, 1, 1, 100, 1000, 5000, true);
    // The step stays 1 in axis values on a logarithmic axis, giving a tick at each whole number
    // from 1 to 100; index 9 is the value 10, in the middle.
    EXPECT_EQ(row.screenX.size(), 100u);
    EXPECT_NEAR(row.screenX[9], 3000, 1e-9);
    // A first value that is not a multiple of the step leaves the whole part of the quotient.
    EXPECT_EQ(tickRow(2.5, 10, 2, 0, 10, 0, 1, false).firstMultiple, 1);
    // 4 is a multiple of 2, and the first value itself comes back, not its quotient 2. For 2.5 the
    // quotient is 1.25, whose whole part is 1.
    EXPECT_EQ(tickRow(4, 10, 2, 0, 10, 0, 1, false).firstMultiple, 4);
}
