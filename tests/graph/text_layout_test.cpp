// What is written beside a graph: legends, printed results and the logo of map panels.

#include <gtest/gtest.h>

#include <cmath>

#include "graph/text_layout.h"
#include "platform/canvas.h"
#include "support/kind_codes.h"

namespace {

using graph::LegendColour;

// Keeps the order of the legend's texts, so comparing the result with a written list checks their
// number, wording and slot order in one step.
std::vector<std::string> textsOf(const graph::LegendLayout& l)
{
    std::vector<std::string> t;
    for (const auto& x : l.texts)
        t.push_back(x.text);
    return t;
}

// Drops the positions of the printed lines; the tests check x and y separately, by index into the
// same order.
std::vector<std::string> textsOf(const graph::PrintedValues& p)
{
    std::vector<std::string> t;
    for (const auto& x : p.lines)
        t.push_back(x.text);
    return t;
}

// Sets only the polarisation and the size. Graph type, subtype, markers and wavelength count keep
// their defaults, so a test that changes one of these afterwards shows the effect of that field.
graph::LegendInputs polarisation(const char* choice, graph::GraphSize size)
{
    graph::LegendInputs in;
    in.polarisation = choice;
    in.size = size;
    return in;
}

}  // namespace

TEST(Legend, BothComponentsInTheirSlotsWithMarkers)
{
    graph::LegendInputs in = polarisation("Both", graph::GraphSize::Large);
    in.markers = true;
    const graph::LegendLayout l = graph::legendLayout(in);
    EXPECT_TRUE(l.clearStrip);
    // ASSERT and not EXPECT: the checks below index into the vector, and a short vector must end
    // the test before they read past its end.
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[0].x0, 1400);
    EXPECT_EQ(l.lines[0].x1, 2100);
    EXPECT_EQ(l.lines[0].y0, 3100);
    EXPECT_EQ(l.lines[0].colour, LegendColour::First);
    EXPECT_EQ(l.lines[1].x0, 6500);
    EXPECT_EQ(l.lines[1].colour, LegendColour::Second);
    EXPECT_EQ(textsOf(l), (std::vector<std::string>{"Perpendicular polarisation", "Parallel polarisation"}));
    EXPECT_EQ(l.texts[1].x, 7300);
    EXPECT_EQ(l.texts[1].y, 3000);
    // A circle for the perpendicular and a cross for the parallel component, 100 above the line.
    ASSERT_EQ(l.markers.size(), 2u);
    EXPECT_TRUE(l.markers[0].circle);
    // The marker sits at the middle of its sample line: (1400 + 2100) / 2 = 1750. The second one
    // is likewise 350 to the right of its line's start, 6500 + 350 = 6850.
    EXPECT_EQ(l.markers[0].x, 1750);
    EXPECT_EQ(l.markers[0].y, 3000);
    EXPECT_FALSE(l.markers[1].circle);
    EXPECT_EQ(l.markers[1].x, 6850);
}

TEST(Legend, ThirdLegendOfTheSmallGraphStaysInTheLegendRow)
{
    graph::LegendInputs in = polarisation("All 3", graph::GraphSize::Small);
    in.markers = true;  // no markers in a three-part legend
    in.width2 = true;
    const graph::LegendLayout l = graph::legendLayout(in);
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_TRUE(l.markers.empty());
    // The wide pen goes to the first sample line, while the third keeps width 1 with the same
    // inputs.
    EXPECT_EQ(l.lines[0].width, 2);
    EXPECT_EQ(l.lines[2].width, 1);
    // Above the legend row lie the command buttons: the third legend keeps to the row.
    EXPECT_EQ(l.lines[2].x0, 6600);
    EXPECT_EQ(l.lines[2].y0, 3100);
    EXPECT_EQ(l.lines[2].colour, LegendColour::Black);
    EXPECT_EQ(l.texts[2].text, "Unpolarised");
    EXPECT_EQ(l.texts[2].y, 3000);
    EXPECT_EQ(l.texts[1].y, 3000);
    // The third sample's start depends on the graph size: 6600 on the small graph, 6800 on the
    // medium one.
    EXPECT_EQ(graph::legendLayout(polarisation("All 3", graph::GraphSize::Medium)).lines[2].x0, 6800);
}

TEST(Legend, EfficienciesByAbsorption)
{
    struct Case {
        int subtype, curveMode;
        std::vector<std::string> texts;
    };
    // Subtypes 1 and 3 are written with Q, 4 and 6 with C. With no absorption, extinction equals
    // scattering, so one combined text replaces three. The row {7, 2} has the curve mode of the
    // three-part rows and still expects nothing, so there the subtype decides.
    const Case cases[] = {
        {1, 2, {"Qext", "Qsca", "Qabs"}},
        {4, 2, {"Cext", "Csca", "Cabs"}},
        {3, 0, {"Qext = Qsca   Qabs = 0"}},
        {6, 1, {"Cext = Csca   Cabs = 0"}},
        {7, 2, {}},   // backscattering and radar: the strip is cleared, no legend
        {12, 0, {}},
    };
    // Both graph types must give the same legends, so the whole table runs once for each.
    for (const int type : {14, 15}) {
        for (const Case& c : cases) {
            graph::LegendInputs in;
            in.graphType = testkinds::family(type);
            in.graphSubtype = c.subtype;
            in.curveMode = c.curveMode;
            const graph::LegendLayout l = graph::legendLayout(in);
            EXPECT_TRUE(l.clearStrip);
            EXPECT_EQ(textsOf(l), c.texts) << type << "/" << c.subtype;
            // Each text has one sample line: three for separate curves, one for the combined text,
            // none where the legend is empty.
            EXPECT_EQ(l.lines.size(), c.texts.size());
        }
    }
}

TEST(Legend, GraphsWithoutLegends)
{
    for (const char* pol : {"Perpendicular", "Parallel", "Unpolarised"}) {
        const graph::LegendLayout l = graph::legendLayout(polarisation(pol, graph::GraphSize::Large));
        EXPECT_TRUE(l.clearStrip);  // cleared, nothing written
        EXPECT_TRUE(l.texts.empty());
    }
    // Differs from the plain "Both" inputs only in its subtype, which is enough to remove the
    // texts.
    graph::LegendInputs matrix = polarisation("Both", graph::GraphSize::Large);
    matrix.graphSubtype = 6;
    EXPECT_TRUE(graph::legendLayout(matrix).texts.empty());
    for (const int type : {16, 17, 19, 22}) {
        graph::LegendInputs in = polarisation("Both", graph::GraphSize::Large);
        in.graphType = testkinds::family(type);
        // A false `any` is a different result from an empty legend: the single-component graphs
        // above have no texts, yet their strip is cleared.
        EXPECT_FALSE(graph::legendLayout(in).any);
    }
    graph::LegendInputs white = polarisation("Both", graph::GraphSize::Large);
    white.wavelengthCount = 3;
    EXPECT_FALSE(graph::legendLayout(white).any);  // colour curves: not even the strip is cleared
}

TEST(PrintedValues, EfficiencyBlockAndPowers)
{
    graph::PrintedValuesInputs in;
    in.dataVisible = true;
    in.graphSubtype = 3;
    // Qabs is not an input: it is printed as qext - qsca, 2.5 - 2.0961234567 = 0.403877. Qradar is
    // 4 pi times qback, 4 x 3.14159265 x 4 = 50.265482.
    in.qsca = 2.0961234567;
    in.qext = 2.5;
    in.qback = 4;
    in.asymmetry = 0.8;
    in.scatteredPower = 1.5e-3;
    in.backscatteredPower = 12;
    in.forwardIntensity = 199660.3384;
    in.backwardIntensity = 0.000123456;
    in.sizeParameter = 1234.5;
    const graph::PrintedValues p = graph::printedValues(in);
    ASSERT_TRUE(p.shown);
    // Order matters, since the position checks below use these indices. In the block, a value of 1
    // or more has two spaces after the equals sign and a value below 1 has one. The two
    // intensities are rounded to two decimals in exponent form, so 199660.3384 becomes 2.00E+05.
    EXPECT_EQ(textsOf(p), (std::vector<std::string>{
                              "Qsca =  2.096123", "Qext =  2.5", "Qabs = 0.403877", "Qback =  4",
                              "Qradar =  50.265482", "g = 0.8", "Scattered power = 0.0015 W",
                              "Backscattered power =  12 W", "  0 deg: 2.00E+05", "  180 deg: 1.23E-04",
                              "X = 1,234.5"}));
    EXPECT_EQ(p.lines[0].x, 12000);
    EXPECT_EQ(*p.lines[0].y, 600);
    EXPECT_EQ(*p.lines[7].y, 2000);
    // The right edge is therefore 15000: 0.4 x 15000 = 6000 and 0.7 x 15000 = 10500.
    EXPECT_EQ(p.lines[9].x, 6000);   // 0.4 of the right edge
    EXPECT_EQ(p.lines[10].x, 10500); // 0.7 of it
    EXPECT_EQ(*p.lines[10].y, 10550);
    // The block is painted over down to the power lines, and the strip under the graph.
    ASSERT_EQ(p.clears.size(), 3u);
    // One 200 step below the last power line at 2000, so that line's height is covered as well.
    EXPECT_EQ(p.clears[0].bottom, 2200);
    EXPECT_EQ(p.clears[2].left, 1000);
    EXPECT_EQ(p.clears[2].top, 10550);
    EXPECT_EQ(p.clears[2].right, 13500);
}

TEST(PrintedValues, StageTimesOfABeamCalculation)
{
    graph::PrintedValuesInputs in;
    in.dataVisible = true;
    in.planeWave = false;
    in.gaussian = true;
    in.expert = true;
    // Each time is a stage's clock reading less the one before it. Bessel gives 100.1234567 - 100
    // = .123457, Riccati 101.5 - 0 = 101.5, and scattering 104.126 - 101.5 = 2.626, printed as
    // 2.63.
    in.timerStart = 100;
    in.timerBessel = 100.1234567;
    in.timerBeamCoeffs = 0;  // a stage that did not run leaves no empty line (and the next
                             // stage counts from the clock's zero)
    in.timerRiccati = 101.5;
    in.timerScattering = 104.126;
    const graph::PrintedValues p = graph::printedValues(in);
    EXPECT_EQ(textsOf(p), (std::vector<std::string>{"Modified Bessel functions:  .123457 ",
                                                    "Riccati-Bessel functions:  101.5 ",
                                                    "Scattering calculations:  2.63 "}));
    EXPECT_EQ(*p.lines[0].y, 0);
    // The first time carries its own y; the second has only an x.
    EXPECT_FALSE(p.lines[1].y.has_value());
    EXPECT_EQ(p.lines[1].x, 20000);
    EXPECT_EQ(p.timeClears.size(), 1u);
    // Not in the expert mode: no times; a plane wave with another method: no block.
    in.expert = false;
    EXPECT_TRUE(graph::printedValues(in).lines.empty());
}

TEST(PrintedValues, WhatIsLeftOut)
{
    graph::PrintedValuesInputs in;
    in.dataVisible = true;
    in.calcMethod = kinds::Method::Airy; // Airy: only the line under the graph
    // The three lines are the two intensities and the size parameter.
    EXPECT_EQ(graph::printedValues(in).lines.size(), 3u);
    in.polar = true;    // its strip is not cleared in a polar plot, but still written
    EXPECT_EQ(graph::printedValues(in).clears.size(), 2u);
    EXPECT_EQ(graph::printedValues(in).lines.size(), 3u);
    // The Airy method and the polar plot are still set from above; hiding the data removes even
    // the three lines they left.
    in.dataVisible = false;
    EXPECT_TRUE(graph::printedValues(in).lines.empty());
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one braced list.
    for (auto change : {+[](graph::PrintedValuesInputs& i) { i.screenWidthPx = 800; },
                        +[](graph::PrintedValuesInputs& i) { i.graphType = kinds::GraphFamily::LeeDiagram; },
                        +[](graph::PrintedValuesInputs& i) { i.disperse = true; }}) {
        // Fresh inputs for each change, so each one must suppress the printout by itself.
        graph::PrintedValuesInputs j;
        j.dataVisible = true;
        change(j);
        EXPECT_FALSE(graph::printedValues(j).shown);
    }
}

TEST(MapLogo, CornersColoursAndFonts)
{
    struct Case {
        graph::LogoCorner corner;
        int screen;
        double x1, y;
    };
    // x1 is the expected x of the second of the three places: 6100 for both left corners, 7750 at
    // bottom right and 7300 at top right.
    const Case cases[] = {
        {graph::LogoCorner::BottomLeft, 1024, 1000 + 5000 + 100, 9300},
        {graph::LogoCorner::TopLeft, 1280, 1000 + 5000 + 100, 3500},
        {graph::LogoCorner::BottomRight, 1024, 1000 + 1.35 * 5000, 9300},
        {graph::LogoCorner::TopRight, 1280, 2 * 5000 - 2700, 3500},
    };
    for (const Case& c : cases) {
        graph::MapLogoInputs in;
        in.corner = c.corner;
        in.screenWidthPx = c.screen;
        const graph::MapLogo m = graph::mapLogo(in);
        ASSERT_EQ(m.places.size(), 3u);
        // Compared with a tolerance of a few rounding steps, because 1.35 has no exact binary
        // form.
        EXPECT_DOUBLE_EQ(m.places[1].x, c.x1);
        EXPECT_EQ(m.places[1].y, c.y);
        EXPECT_EQ(*m.fontSize, 16);
        EXPECT_EQ(m.colour, tk::RGB(200, 200, 200));
    }
    // Seven wavelengths on a medium graph expect the darker grey and font size 10, against 200 and
    // 16 in the cases above.
    graph::MapLogoInputs white;
    white.wavelengthCount = 7;
    white.size = graph::GraphSize::Medium;
    EXPECT_EQ(graph::mapLogo(white).colour, tk::RGB(100, 100, 100));
    EXPECT_EQ(*graph::mapLogo(white).fontSize, 10);
    graph::MapLogoInputs hidden;
    hidden.hideLogo = true;
    hidden.sizeSpecial = true;
    hidden.size = graph::GraphSize::Other;
    const graph::MapLogo h = graph::mapLogo(hidden);
    EXPECT_TRUE(h.places.empty());
    // A hidden logo sets no font of its own, but the font size to finish with is still given.
    EXPECT_FALSE(h.fontSize.has_value());
    EXPECT_EQ(h.endFontSize, 16);
    graph::MapLogoInputs angleGraph;
    angleGraph.graphType = kinds::GraphFamily::ScatteredPower;
    // `applies` says whether the graph type takes a logo at all, apart from whether any places are
    // listed.
    EXPECT_FALSE(graph::mapLogo(angleGraph).applies);
}

// Every legend text, in the bold font the legend is written in, ends before the next sample
// line or text of its row begins, at every graph size.
TEST(Legend, TextsClearTheNextSampleAtEverySize)
{
    tk::Canvas canvas;
    // The widths must be measured in bold, as the legend is drawn; measured in another weight they
    // would not show whether the texts fit.
    canvas.setFontBold(true);
    for (const auto size : {graph::GraphSize::Small, graph::GraphSize::Medium, graph::GraphSize::Large,
                            graph::GraphSize::VeryLarge, graph::GraphSize::Other})
        for (const bool special : {false, true})
            for (const char* polarisation : {"Both", "All 3"}) {
                graph::LegendInputs in;
                in.polarisation = polarisation;
                in.size = size;
                in.sizeSpecial = special;
                const graph::LegendLayout l = graph::legendLayout(in);
                for (const auto& t : l.texts) {
                    const double end = t.x + canvas.textWidth(QString::fromStdString(t.text));
                    // A text lies 100 above its sample line (3000 against 3100), hence the
                    // `line.y0 - 100` below. The 150 allows small offsets within a row and keeps
                    // rows further apart from being compared.
                    auto sameRow = [&](double y) { return std::abs(y - t.y) < 150; };
                    for (const auto& line : l.lines) {
                        // Only samples starting to the right of the text count. This skips the
                        // text's own sample, which starts to its left, as 6500 does for the text
                        // at 7300.
                        if (sameRow(line.y0 - 100) && line.x0 > t.x) {
                            EXPECT_LT(end, line.x0) << t.text << " runs into the sample line at " << line.x0
                                                    << ", size " << static_cast<int>(size) << (special ? " special" : "");
                        }
                    }
                    for (const auto& other : l.texts) {
                        // The address comparison leaves out the text itself. Of the others, only
                        // those further right in the same row can be run into, and merely touching
                        // one already fails.
                        if (&other != &t && sameRow(other.y) && other.x > t.x) {
                            EXPECT_LT(end, other.x) << t.text << " runs into " << other.text;
                        }
                    }
                }
            }
}
