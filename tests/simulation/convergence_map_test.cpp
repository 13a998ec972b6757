// The layout of the convergence maps on synthetic records: grey cells, the common maximum, the
// half cells at the edges, the axis and bar steps, the legend's texts and the places of the
// captions. Values are worked out by hand from the geometry (L = 1000, W = 5000, T = 3400,
// B = 9800 unless a case says otherwise).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "simulation/convergence_map.h"

using namespace simulation;

namespace {

MapFrame largeFrame()
{
    MapFrame f;
    f.left = 1000;
    f.pitch = 5000;
    f.top = 3400;
    f.bottom = 9800;
    return f;
}

std::size_t countTexts(const MapPieces& p, const std::string& text)
{
    std::size_t n = 0;
    for (const MapText& t : p.texts)
        n += t.text == text;
    return n;
}

} // namespace

TEST(ConvergenceMapCalls, TheTwoMapsOfTheBeamRoutines)
{
    const ConvergenceMapCall terms = termsMapCall(84, 1042);
    EXPECT_EQ(terms.columnLast, 84);
    EXPECT_EQ(terms.rowMin, 0);
    EXPECT_EQ(terms.rowMax, 1042);
    EXPECT_EQ(terms.rowStep, 1);
    EXPECT_EQ(terms.title1, "Term 1");
    EXPECT_EQ(terms.title2, "Term 2");
    EXPECT_EQ(terms.title3, "Term 3");
    EXPECT_EQ(terms.xTitle, "M");
    EXPECT_EQ(terms.yTitle, "L");
    const ConvergenceMapCall angles = anglesMapCall(4, 10, 170, 0.5);
    EXPECT_EQ(angles.rowMin, 10);
    EXPECT_EQ(angles.rowMax, 170);
    EXPECT_EQ(angles.rowStep, 0.5);
    EXPECT_EQ(angles.yTitle, "");
}

TEST(ConvergenceMapLayout, PanelPitchByGraphSize)
{
    EXPECT_EQ(panelPitch(true, false, false, false, 31000, 1234), 10000);
    EXPECT_EQ(panelPitch(false, true, false, false, 31000, 1234), 5000);
    EXPECT_EQ(panelPitch(false, false, true, false, 31000, 1234), 4000);
    EXPECT_EQ(panelPitch(false, false, false, true, 31000, 1234), 3000);
    EXPECT_EQ(panelPitch(false, false, false, false, 31000, 1234), 1234);  // Variable, Special
}

TEST(ConvergenceMapLayout, CellsOfValueZeroOrLessOrNotANumberAreGrey)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float v : {0.0f, -1.0f, -0.0f, nan})
        EXPECT_FALSE(cellColourArgument(v, 2.0, 5).has_value()) << v;
    // log10(0.02 / 2) / 5 = -2 / 5.
    EXPECT_NEAR(*cellColourArgument(0.02f, 2.0, 5), -0.4, 1e-7);
    EXPECT_EQ(*cellColourArgument(2.0f, 2.0, 5), 0);
    // Below 1e-300 of the maximum: the far end of the scale.
    EXPECT_EQ(*cellColourArgument(1e-30f, 1e290, 1), -300);
    // A brightness of 0 takes the value over the maximum, as the Lee diagrams do.
    EXPECT_DOUBLE_EQ(*cellColourArgument(0.5f, 2.0, 0), 0.25);
}

TEST(ConvergenceMapLayout, TheMaximumIsTheLargestOfTheThreeMapsOverTheCellsDrawn)
{
    // Two rows of three columns per map.
    std::vector<float> a{0, 1, 2, 3, 4, 5}, b{0, 0, 7, 0, 0, 0}, c{-9, 0, 0, 0, 6.5f, 0};
    const std::array<MapValues, 3> maps{MapValues{a.data(), 2, 3}, MapValues{b.data(), 2, 3},
                                        MapValues{c.data(), 2, 3}};
    MapGrid g;
    g.lastRow = 1;
    g.columnLast = 2;
    EXPECT_EQ(mapValueMax(maps, g), 7);
    // Only the cells drawn count: row 0, columns 0 .. 1.
    g.lastRow = 0;
    g.columnLast = 1;
    EXPECT_EQ(mapValueMax(maps, g), 1);

    // All values 0 or less (or not numbers): the maximum stays 0.
    std::vector<float> z{0, -1, std::numeric_limits<float>::quiet_NaN(), -0.5f, 0, 0};
    const std::array<MapValues, 3> grey{MapValues{z.data(), 2, 3}, MapValues{z.data(), 2, 3},
                                        MapValues{z.data(), 2, 3}};
    g.lastRow = 1;
    g.columnLast = 2;
    EXPECT_EQ(mapValueMax(grey, g), 0);

    // Rows and columns beyond the records read as cells never written.
    g.lastRow = 5;
    g.columnLast = 7;
    EXPECT_EQ(mapValueMax(maps, g), 7);
    EXPECT_EQ(maps[0].at(2, 0), 0);
    EXPECT_EQ(maps[0].at(0, 3), 0);
    EXPECT_EQ(maps[0].at(-1, 0), 0);
}

TEST(ConvergenceMapLayout, HalfCellsAtTheEdgesWholeCellsBetween)
{
    const MapFrame f = largeFrame();
    // Columns 0 .. 4: CW = 4000 / 4 = 1000; rows 0 .. 8: CH = 6400 / 8 = 800.
    const MapGrid g = mapGrid(termsMapCall(4, 8), f);
    EXPECT_EQ(g.rowCount, 8);
    EXPECT_EQ(g.lastRow, 8);
    EXPECT_EQ(g.columnWidth, 1000.0f);
    EXPECT_EQ(g.rowHeight, 800);

    struct Case {
        std::int32_t s, n;
        Box box;
    };
    const Case cases[] = {
        {0, 0, {1000, 9800, 1500, 9400}},   // bottom left: half a column, half a row
        {0, 4, {4500, 9800, 5000, 9400}},   // bottom right
        {8, 0, {1000, 3800, 1500, 3400}},   // top left: R is whole, the top row is half
        {3, 2, {2500, 7800, 3500, 7000}},   // centre at (L + 2 CW, B - 3 CH)
        {8, 4, {4500, 3800, 5000, 3400}},
    };
    for (const Case& c : cases) {
        const Box b = cellBox(g, f, c.s, c.n);
        EXPECT_DOUBLE_EQ(b.x1, c.box.x1) << c.s << " " << c.n;
        EXPECT_DOUBLE_EQ(b.x2, c.box.x2) << c.s << " " << c.n;
        EXPECT_DOUBLE_EQ(b.y1, c.box.y1) << c.s << " " << c.n;
        EXPECT_DOUBLE_EQ(b.y2, c.box.y2) << c.s << " " << c.n;
    }
}

TEST(ConvergenceMapLayout, NoHalfCellAtTheTopWhenTheRowCountIsNotWhole)
{
    const MapFrame f = largeFrame();
    // Angles 0 .. 10 in steps of 3: R = 10/3, rows 0 .. 3; the last row is a whole cell.
    const MapGrid g = mapGrid(anglesMapCall(2, 0, 10, 3), f);
    EXPECT_EQ(g.lastRow, 3);
    const double ch = 6400 / (10.0 / 3);
    EXPECT_DOUBLE_EQ(g.rowHeight, ch);
    const Box top = cellBox(g, f, 3, 1);
    EXPECT_DOUBLE_EQ(top.y1, 9800 - 2.5 * ch);
    EXPECT_DOUBLE_EQ(top.y2, 9800 - 3.5 * ch);
}

TEST(ConvergenceMapLayout, OneColumnOrOneRowFillsItsPanel)
{
    const MapFrame f = largeFrame();
    // Mmax 0 and Lmax 0: one cell filling the panel.
    const MapGrid one = mapGrid(termsMapCall(0, 0), f);
    const Box b = cellBox(one, f, 0, 0);
    EXPECT_EQ(b.x1, 1000);
    EXPECT_EQ(b.x2, 5000);
    EXPECT_EQ(b.y1, 9800);
    EXPECT_EQ(b.y2, 3400);
    EXPECT_TRUE(std::isfinite(one.columnWidth));
    EXPECT_TRUE(std::isfinite(one.rowHeight));
    // One angle (XMin = XMax): one row; the columns keep their half cells.
    const MapGrid row = mapGrid(anglesMapCall(2, 30, 30, 10), f);
    const Box r = cellBox(row, f, 0, 2);
    EXPECT_EQ(r.x1, 4000);
    EXPECT_EQ(r.x2, 5000);
    EXPECT_EQ(r.y1, 9800);
    EXPECT_EQ(r.y2, 3400);
}

TEST(ConvergenceMapLayout, AxisStepsByRange)
{
    struct Case {
        double range, minor, major;
    };
    const Case cases[] = {{1042, 20, 100}, {1000.5, 20, 100}, {1000, 10, 50}, {501, 10, 50}, {500, 5, 20},
                          {201, 5, 20},    {200, 2, 10},      {101, 2, 10},   {100, 1, 5},   {0, 1, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(axisSteps(c.range).minor, c.minor) << c.range;
        EXPECT_EQ(axisSteps(c.range).major, c.major) << c.range;
    }
}

TEST(ConvergenceMapLayout, AxisTicksAndNumbers)
{
    const MapFrame f = largeFrame();
    // Rows 0 .. 1042: minor ticks every 20 (53), numbered every 100 (11); columns 0 .. 84:
    // every 1 (85), numbered every 5 (17); on each of the three panels.
    const MapPieces p = mapAxes(termsMapCall(84, 1042), f);
    EXPECT_EQ(p.lines.size(), 3u * (53 + 11 + 85 + 17));
    EXPECT_EQ(p.texts.size(), 3u * (11 + 17));
    // The number 100 of the vertical axis on panel 1 (k = 1): right-aligned 200 twips left of
    // the panel, the measure taken without the blanks.
    bool found = false;
    for (const MapText& t : p.texts)
        if (t.text == " 100 " && t.x == 5000 + 1000 - 200) {
            found = true;
            EXPECT_EQ(t.measured, "100");
            EXPECT_EQ(t.alignX, 1);
            EXPECT_DOUBLE_EQ(t.y, 9800 - 6400 * 100.0 / 1042 - 100);
        }
    EXPECT_TRUE(found);
    // The number 40 of the horizontal axis on panel 2: centred on its tick by the width of its
    // text with the leading blank.
    found = false;
    for (const MapText& t : p.texts)
        if (t.text == " 40 " && t.y == 9800 + 200 && t.x == 1000 + 4000 * 40.0 / 84 + 2 * 5000) {
            found = true;
            EXPECT_EQ(t.measured, " 40");
            EXPECT_EQ(t.alignX, 0.5);
        }
    EXPECT_TRUE(found);
    // A tick of the vertical axis: 80 twips long, left of the panel.
    EXPECT_EQ(p.lines[0].x1, 1000);
    EXPECT_EQ(p.lines[0].x2, 920);
    EXPECT_EQ(p.lines[0].y1, 9800);

    // One column, one row: every tick at the panel's start, nothing divided by zero.
    const MapPieces one = mapAxes(termsMapCall(0, 0), f);
    for (const MapLine& l : one.lines) {
        EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1));
    }
    EXPECT_EQ(countTexts(one, " 0 "), 6u);
}

// An axis shorter than its step of numbers carries a number at every tick: the orders m of a
// beam a few micrometres off the axis run to 4, which would show only "0".
TEST(ConvergenceMapLayout, AShortAxisIsNumberedAtEveryTick)
{
    const MapFrame f = largeFrame();
    const MapPieces p = mapAxes(termsMapCall(4, 30), f);
    for (const char* m : {" 0 ", " 1 ", " 2 ", " 3 ", " 4 "})
        EXPECT_GE(countTexts(p, m), 3u) << m;  // under each of the three panels
    // The rows 0 .. 30 keep their numbers every 5.
    EXPECT_EQ(countTexts(p, " 30 "), 3u);
    EXPECT_EQ(countTexts(p, " 7 "), 0u);
}

TEST(ConvergenceMapLayout, BarLabelsByBrightness)
{
    struct Case {
        double k, step;
    };
    const Case cases[] = {{100, 50}, {1000, 50}, {50, 20}, {30, 10}, {20, 10}, {18, 4}, {8, 4},
                          {6, 2},    {4, 2},     {3, 1},   {1, 1},   {0.1, 1}, {-20, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(barLabelStep(c.k), c.step) << c.k;
}

TEST(ConvergenceMapLayout, BarScaleTicksAndHalfUnitsOnlyBelowTen)
{
    const MapFrame f = largeFrame();
    // K = 5: U = 20; half-unit ticks 41, unit ticks 21, labels every 2 (11).
    const MapPieces five = colourBarScale(f, 5);
    EXPECT_EQ(five.lines.size(), 41u + 21 + 11);
    EXPECT_EQ(five.texts.size(), 11u);
    // u = -20 sits at the left end of panel 3, 0 at its right end; a label is placed 50 twips
    // per character of its text with the sign to the left.
    EXPECT_EQ(five.texts.front().text, "-20 ");
    EXPECT_DOUBLE_EQ(five.texts.front().x, 11000 - 150);
    EXPECT_EQ(five.texts.front().y, 3400 - 650);
    EXPECT_EQ(five.texts.back().text, " 0 ");
    EXPECT_DOUBLE_EQ(five.texts.back().x, 15000 - 100);
    // A half-unit tick: 50 twips above T - 400.
    EXPECT_EQ(five.lines.front().y1, 3400 - 450);
    EXPECT_EQ(five.lines.front().y2, 3400 - 400);

    // K = 10: no half-unit ticks; U = 40, unit ticks 41, labels every 4 (11).
    const MapPieces ten = colourBarScale(f, 10);
    EXPECT_EQ(ten.lines.size(), 41u + 11);
    // K = 100: labels every 50 over -400 .. 0 (9).
    const MapPieces hundred = colourBarScale(f, 100);
    EXPECT_EQ(hundred.texts.size(), 9u);
    EXPECT_EQ(countTexts(hundred, "-50 "), 1u);

    // The Very large size moves the scale up.
    MapFrame vl = f;
    vl.veryLarge = true;
    const MapPieces v = colourBarScale(vl, 5);
    EXPECT_EQ(v.lines.front().y1, 3400 - 750);
    EXPECT_EQ(v.texts.front().y, 3400 - 1050);

    // A brightness of 0: no division by zero, the single value 0 at the right end.
    const MapPieces zero = colourBarScale(f, 0);
    for (const MapLine& l : zero.lines)
        EXPECT_EQ(l.x1, 15000);
    // A brightness typed huge draws no millions of ticks.
    EXPECT_LE(colourBarScale(f, 1e12).lines.size(), 4000u);
}

TEST(ConvergenceMapLayout, ColourBarSpansTheThirdPanel)
{
    const MapFrame f = largeFrame();
    std::vector<float> steps;
    forEachColourBarStep([&](float t) { steps.push_back(t); });
    // About 60 000 single-precision steps from -6 to 0.
    EXPECT_NEAR(static_cast<double>(steps.size()), 60000, 100);
    EXPECT_EQ(steps.front(), -6.0f);
    EXPECT_LE(steps.back(), 0.0f);
    EXPECT_DOUBLE_EQ(colourBarX(f, -6), 11000);
    EXPECT_DOUBLE_EQ(colourBarX(f, 0), 15000);
    EXPECT_NEAR(colourBarArgument(-2.5f), -1, 1e-12);
    EXPECT_EQ(colourBarLine(f, 12000).y1, 3000);
    EXPECT_EQ(colourBarLine(f, 12000).y2, 3200);
    const Box clear = colourBarClearBox();
    EXPECT_EQ(clear.x1, 9200);
    EXPECT_EQ(clear.y2, 3000);
}

TEST(ConvergenceMapLayout, ScaleMaximumTexts)
{
    EXPECT_EQ(scaleMaximumText(0.01234), "Scale maximum = 1.23E-02");
    EXPECT_EQ(scaleMaximumText(12.34567), "Scale maximum = 12.346");
    EXPECT_EQ(scaleMaximumText(1), "Scale maximum = 1.00E+00");
    EXPECT_EQ(scaleMaximumText(0), "Scale maximum = 0.00E+00");
}

TEST(ConvergenceMapLayout, LegendWarnsWhenTheCurrentMaximumIsLarger)
{
    const MapFrame f = largeFrame();
    // No current maximum yet: it takes the scale maximum; nothing but the scale is printed.
    MapLegend g = mapLegend(f, 12.34567, 0, true);
    EXPECT_EQ(g.currentMax, 12.34567);
    EXPECT_FALSE(g.current.has_value());
    EXPECT_EQ(g.scale.text, "Scale maximum = 12.346");
    EXPECT_DOUBLE_EQ(g.scale.x, 15000 - 80.0 * 22);
    EXPECT_EQ(g.scale.y, 3400 - 950);

    // Map normalise with a larger current maximum: red, with the warning in front.
    g = mapLegend(f, 2, 3.14159, true);
    ASSERT_TRUE(g.current.has_value());
    EXPECT_TRUE(g.warning);
    EXPECT_EQ(g.current->text, "WARNING: Current maximum = 3.142");
    EXPECT_EQ(g.current->x, 11000);
    // A smaller one: printed without the warning.
    g = mapLegend(f, 2, 1.5, true);
    ASSERT_TRUE(g.current.has_value());
    EXPECT_FALSE(g.warning);
    EXPECT_EQ(g.current->text, "Current maximum = 1.5");
    // Without map normalise only the scale maximum.
    g = mapLegend(f, 2, 3, false);
    EXPECT_FALSE(g.current.has_value());

    MapFrame vl = f;
    vl.veryLarge = true;
    EXPECT_EQ(mapLegend(vl, 2, 3, false).scale.y, 3400 - 1300);
}

TEST(ConvergenceMapLayout, TitlesCaptionsAndCaptionPictures)
{
    const MapFrame f = largeFrame();
    const std::vector<MapText> t = mapTitles(termsMapCall(4, 8), f);
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0].text, "Term 1");
    EXPECT_EQ(t[0].x, 3000 - 900);
    EXPECT_EQ(t[1].x, 3000 - 600 + 5000);
    EXPECT_EQ(t[2].x, 3000 - 400 + 10000);
    EXPECT_EQ(t[2].y, 3400 - 200);
    EXPECT_EQ(t[4].text, "M");
    EXPECT_EQ(t[4].x, 3000 + 5000);
    EXPECT_EQ(t[4].y, 9800 + 400);
    EXPECT_EQ(t[8].text, "L");
    EXPECT_EQ(t[8].x, 10000 + 1000 - 700);
    EXPECT_EQ(t[8].y, 3400 + 3200);

    const auto pictures = captionPictures(f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pictures[k][0], k * 5000 + 1000 - 700);
        EXPECT_EQ(pictures[k][1], (9800 + 3400) / 2 - 1000);
    }
}
