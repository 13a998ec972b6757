// The axes of a colour-image panel: the step tables, the vertical families (linear downwards,
// decades upwards or downwards), the horizontal axis with its decade rows, Lee axes, step-table
// numbers, end numbers and titles, and ranges that give no axis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graph/map_axes.h"
#include "support/kind_codes.h"

namespace {

using graph::MapAxesLayout;
using graph::MapAxesOptions;

// Panel 1 of the Large size: image 1000 .. 5000 across, 3400 .. 9800 down.
constexpr double kLeft = 1000, kRight = 5000, kTop = 3400, kBottom = 9800;
constexpr double L = kLeft - 15, R = kRight + 15, T = kTop - 15, B = kBottom + 15;

MapAxesLayout layout(int type, int subtype, double pMin, double pMax, double xMin, double xMax,
                     MapAxesOptions o = {})
{
    o.graphType = testkinds::family(type);
    o.graphSubtype = subtype;
    return graph::mapAxesLayout(o, kLeft, kRight, kTop, kBottom, pMin, pMax, xMin, xMax);
}

// The texts beside the frame (the vertical axis's numbers), top to bottom.
std::vector<std::string> leftNumbers(const MapAxesLayout& a)
{
    std::vector<const graph::MapText*> t;
    for (const auto& x : a.texts)
        if (x.x < L && x.y < B)
            t.push_back(&x);
    std::stable_sort(t.begin(), t.end(), [](auto* p, auto* q) { return p->y < q->y; });
    std::vector<std::string> out;
    for (auto* p : t)
        out.push_back(p->text);
    return out;
}

// The texts below the frame that are not the title, left to right.
std::vector<std::string> bottomNumbers(const MapAxesLayout& a)
{
    std::vector<const graph::MapText*> t;
    for (const auto& x : a.texts)
        if (x.y > B && x.y < B + 200)
            t.push_back(&x);
    std::stable_sort(t.begin(), t.end(), [](auto* p, auto* q) { return p->x < q->x; });
    std::vector<std::string> out;
    for (auto* p : t)
        out.push_back(p->text);
    return out;
}

// Ticks on the left edge: their y and length.
struct Tick {
    double at, length;
};
std::vector<Tick> leftTicks(const MapAxesLayout& a)
{
    std::vector<Tick> out;
    for (const auto& l : a.lines)
        if (l.x1 == L && l.y1 == l.y2 && l.x2 < L)
            out.push_back({l.y1, L - l.x2});
    return out;
}
std::vector<Tick> bottomTicks(const MapAxesLayout& a)
{
    std::vector<Tick> out;
    for (const auto& l : a.lines)
        if (l.y1 == B && l.x1 == l.x2 && l.y2 > B)
            out.push_back({l.x1, l.y2 - B});
    return out;
}

const graph::MapText* titleOf(const MapAxesLayout& a)
{
    for (const auto& t : a.texts)
        if (t.y >= B + 300)
            return &t;
    return nullptr;
}

TEST(MapAxes, VerticalStepTable)
{
    struct Case {
        double range, minor, labelled;
    };
    // Exactly 2, 5, 20, 50 and 100 keep the row above; exactly 10 takes its own row.
    const Case cases[] = {{1, 0.05, 0.5},  {2, 0.05, 0.5}, {3, 0.1, 0.5}, {5, 0.1, 0.5}, {8, 0.2, 1},
                          {10, 0.5, 2},    {20, 0.5, 2},   {21, 1, 5},    {50, 1, 5},    {51, 2, 10},
                          {100, 2, 10},    {180, 5, 20}};
    for (const Case& c : cases) {
        const graph::MapSteps s = graph::verticalMapSteps(c.range);
        EXPECT_EQ(s.minor, c.minor) << c.range;
        EXPECT_EQ(s.labelled, c.labelled) << c.range;
    }
}

TEST(MapAxes, HorizontalStepTable)
{
    struct Case {
        double span, minor, labelled;
    };
    const Case cases[] = {{300, 50, 100},     {299, 10, 50},   {120, 10, 20},   {121, 10, 50},
                          {0.8, 0.1, 0.2},    {4, 0.5, 1},     {200000, 10000, 50000},
                          {0.0001, 0.00001, 0.00002}};
    for (const Case& c : cases) {
        const graph::MapSteps s = graph::horizontalMapSteps(c.span);
        EXPECT_DOUBLE_EQ(s.minor, c.minor) << c.span;
        EXPECT_DOUBLE_EQ(s.labelled, c.labelled) << c.span;
    }
}

TEST(MapAxes, FrameIsOnePixelOutsideTheImage)
{
    const MapAxesLayout a = layout(22, 1, 1.1, 1.5, 178, 180);
    EXPECT_EQ(a.left, 985);
    EXPECT_EQ(a.right, 5015);
    EXPECT_EQ(a.top, 3385);
    EXPECT_EQ(a.bottom, 9815);
    ASSERT_GE(a.lines.size(), 4u);
    EXPECT_EQ(a.lines[0].x1, L);
    EXPECT_EQ(a.lines[3].y1, B);
}

TEST(MapAxes, LinearAnglesWalkFromTheMinimumDownwards)
{
    const MapAxesLayout a = layout(24, 1, 5, 20, 0.05, 2);
    EXPECT_EQ(leftNumbers(a), (std::vector<std::string>{" .05", " .55", " 1.05", " 1.55"}));
    const std::vector<Tick> ticks = leftTicks(a);
    // Minor ticks every 0.05 (60 long; the sum of the steps passes 2 just before it), numbers
    // every 0.5 (100 long); xMin at the top edge.
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const Tick& t) { return t.length == 60; }), 39);
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const Tick& t) { return t.length == 100; }), 4);
    EXPECT_DOUBLE_EQ(ticks.front().at, T);
    for (const auto& t : a.texts)
        if (t.y < B) {
            EXPECT_EQ(t.x, L - 200);
            EXPECT_EQ(t.alignX, 1);
            EXPECT_EQ(t.alignY, 0.5);
        }
}

TEST(MapAxes, SpecialSizeLengthensTheLinearTicks)
{
    MapAxesOptions o;
    o.special = true;
    const MapAxesLayout a = layout(22, 1, 1.1, 1.5, 178, 180, o);
    for (const Tick& t : leftTicks(a))
        EXPECT_TRUE(t.length == 100 || t.length == 150) << t.length;
    for (const auto& t : a.texts) {
        if (t.y < B) {
            EXPECT_EQ(t.x, L - 250);
        }
    }
}

TEST(MapAxes, EfficiencyMapsHaveDecadesUpwards)
{
    const MapAxesLayout a = layout(26, 1, 1.1, 1.5, 0.5, 100);
    // Larger values higher up: 100 at the top edge, the numbers 100, 10, 1 from the top.
    EXPECT_EQ(leftNumbers(a), (std::vector<std::string>{" 100", " 10", " 1"}));
    double y1 = 0;
    for (const Tick& t : leftTicks(a))
        if (t.length == 120 && std::abs(t.at - (B - (B - T) * std::log(1 / 0.5) / std::log(200.0))) < 1e-6)
            y1 = t.at;
    EXPECT_GT(y1, 0) << "the decade 1 is labelled";
    // No minor tick between 0.5 and 1: minor ticks come only after a labelled decade.
    for (const Tick& t : leftTicks(a))
        EXPECT_LE(t.at, y1 + 1e-9);
}

TEST(MapAxes, DecadeJustBelowTheRangeIsStillLabelled)
{
    EXPECT_EQ(leftNumbers(layout(28, 1, 1.1, 1.5, 1.0005, 50)), (std::vector<std::string>{" 10", " 1"}));
    // A decade more than 0.1 % above the maximum is not.
    EXPECT_EQ(leftNumbers(layout(28, 1, 1.1, 1.5, 0.2, 0.0998 * 100)), (std::vector<std::string>{" 1"}));
}

TEST(MapAxes, IndexVersusSizeMapFollowsTheScaleChoice)
{
    const MapAxesLayout linear = layout(26, 4, 1.1, 1.5, 1, 100);
    EXPECT_EQ(leftNumbers(linear).front(), " 1");
    EXPECT_EQ(leftNumbers(linear).size(), 10u);  // 1, 11, ... 91
    MapAxesOptions o;
    o.logarithmicX = true;
    // A range of less than a factor 20: the minor values after the labelled decade have their
    // numbers too, downwards; the decade 1 lies outside, so 2 .. 9 get nothing.
    const MapAxesLayout log = layout(26, 4, 1.1, 1.5, 2, 30, o);
    EXPECT_EQ(leftNumbers(log), (std::vector<std::string>{" 10", " 10", " 20"}));
}

TEST(MapAxes, LeeDiagramWithLogarithmicStepsEndsWithTheMaximum)
{
    MapAxesOptions o;
    o.logarithmicSteps = true;
    const MapAxesLayout a = layout(20, 1, 1, 100, 0.5, 50, o);
    EXPECT_EQ(leftNumbers(a), (std::vector<std::string>{" 1", " 10", " 50"}));
    EXPECT_TRUE(a.takesInnerRange);
    EXPECT_FALSE(layout(20, 1, 1, 100, 130, 145).takesInnerRange);
    EXPECT_TRUE(layout(28, 3, 1.1, 1.5, 0.0001, 1).takesInnerRange);
}

TEST(MapAxes, StepTableNumbersSkipTheEnds)
{
    const MapAxesLayout a = layout(22, 1, 0.35, 1.15, 178, 180);
    EXPECT_EQ(bottomNumbers(a), (std::vector<std::string>{" .35", " .4", " .6", " .8", " 1", " 1.15"}));
    // Minor ticks every 0.1 from 0.4 on (0.2 and 0.3 lie outside), 75 long.
    const std::vector<Tick> ticks = bottomTicks(a);
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const Tick& t) { return t.length == 75; }), 8);
    // The end numbers are centred 70 twips left of the frame's corners.
    for (const auto& t : a.texts) {
        if (t.text == " .35") {
            EXPECT_EQ(t.x, L - 70);
        }
    }
}

// A labelled step so near an end that its number would run into the end's number keeps its tick
// only: the impulse response's time axis ends at 554.67 fs, 54.67 past the step 500.
TEST(MapAxes, NumbersNearAnEndGiveWayToTheEndsNumber)
{
    MapAxesOptions o;
    o.impulseDone = true;
    const MapAxesLayout a = layout(19, 1, 0, 554.67, 0, 30, o);
    const std::vector<std::string> numbers = bottomNumbers(a);
    EXPECT_EQ(numbers.back(), " 554.67");
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), " 500"), 0);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), " 400"), 1);
    // A round end: every step keeps its number.
    EXPECT_EQ(bottomNumbers(layout(19, 1, 0, 600, 0, 30, o)),
              (std::vector<std::string>{" 0", " 100", " 200", " 300", " 400", " 500", " 600"}));
}

// Every radius is labelled once: an end that is a decade or a whole number is the end's number
// alone, not drawn again beside it.
TEST(MapAxes, LeeRadiusAxis)
{
    const auto numbers = [](double lo, double hi) { return bottomNumbers(layout(20, 1, lo, hi, 130, 145)); };
    EXPECT_EQ(numbers(2, 8), (std::vector<std::string>{" 2", " 3", " 4", " 5", " 6", " 7", " 8"}));
    EXPECT_EQ(numbers(1, 100), (std::vector<std::string>{" 1", " 10", " 100"}));
    EXPECT_EQ(numbers(10, 1000), (std::vector<std::string>{" 10", " 100", " 1000"}));
    EXPECT_EQ(numbers(5, 200), (std::vector<std::string>{" 5", " 10", " 100", " 200"}));
}

TEST(MapAxes, NarrowSizeRangesTickMultiplesOfARoundStep)
{
    // Radius 5 .. 20: s = 1 (20 spans 15 of them: times 5), ticks at 5, 10, 15, 20 inside.
    const MapAxesLayout a = layout(24, 1, 5, 20, 137, 145);
    const std::vector<Tick> ticks = bottomTicks(a);
    const double span = R - L;
    for (double v : {10.0, 15.0}) {
        const double x = L + span * (v - 5) / 15;
        EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(),
                                [&](const Tick& t) { return std::abs(t.at - x) < 1e-6 && t.length == 80; }))
            << v;
    }
}

TEST(MapAxes, TitlesByGraphType)
{
    struct Case {
        int type, subtype;
        const char* title;
        double below;
    };
    const Case cases[] = {{22, 1, "Refractive index", 500},
                          {23, 1, "Imaginary refractive index", 300},
                          {24, 1, "Radius (\xC2\xB5m)", 300},
                          {25, 1, "Wavelength (nm)", 300},
                          {26, 1, "Refractive index", 500},
                          {27, 1, "Imaginary refractive index", 300},
                          {20, 2, "Refractive index", 300}};
    for (const Case& c : cases) {
        const MapAxesLayout a = layout(c.type, c.subtype, 1, 2, 130, 145);
        const graph::MapText* t = titleOf(a);
        ASSERT_NE(t, nullptr) << c.type;
        EXPECT_EQ(t->text, c.title);
        EXPECT_EQ(t->y, B + c.below);
        EXPECT_EQ(t->x, (L + R) / 2);
        EXPECT_EQ(t->alignX, 0.5);
    }
    EXPECT_EQ(titleOf(layout(19, 1, 10, 20, 130, 145)), nullptr);
    MapAxesOptions done;
    done.impulseDone = true;
    EXPECT_EQ(titleOf(layout(19, 1, 10, 20, 130, 145, done))->text, "Time (fs)");
}

TEST(MapAxes, ConvergenceAxisNumbersEveryTenthOrder)
{
    MapAxesOptions o;
    o.convergence = true;
    o.highestOrder = 25;
    const MapAxesLayout a = layout(13, 1, 0, 25, 1, 100, o);
    const std::vector<std::string> n = bottomNumbers(a);
    EXPECT_EQ(n, (std::vector<std::string>{" 0", " 0", " 10", " 20", " 25"}));
}

TEST(MapAxes, EmptyReversedOrNonPositiveRangesGiveOnlyFrameEndsAndTitle)
{
    // Reversed and empty ranges on both axes, a logarithmic axis from 0, a convergence map
    // without orders: nothing hangs, no tick falls outside the frame's axes.
    const MapAxesLayout reversed = layout(24, 1, 20, 5, 145, 137);
    EXPECT_TRUE(leftTicks(reversed).empty());
    EXPECT_EQ(bottomNumbers(reversed).size(), 2u);
    EXPECT_NE(titleOf(reversed), nullptr);
    EXPECT_TRUE(leftTicks(layout(26, 1, 1.1, 1.5, 0, 100)).empty());
    EXPECT_TRUE(leftTicks(layout(22, 1, 1.1, 1.1, 178, 178)).empty());
    MapAxesOptions o;
    o.convergence = true;
    EXPECT_EQ(bottomTicks(layout(13, 1, 0, 0, 1, 100, o)).size(), 2u);
    for (const auto& l : layout(24, 1, 0, 1e300, 1e-300, 1e300).lines)
        EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1));
}

TEST(MapAxes, NumbersOfSinglePrecisionValuesKeepTheirDigits)
{
    EXPECT_EQ(graph::mapNumberText(static_cast<float>(1.1)), " 1.1");
    EXPECT_EQ(graph::mapNumberText(0.35), " .35");
    EXPECT_EQ(graph::mapNumberText(-2.5), "-2.5");
    EXPECT_EQ(graph::mapNumberText(1e-12), " 1E-12");
}

} // namespace
