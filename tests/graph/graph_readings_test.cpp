// Reading the graph back: the status line under the mouse, the maxima as a user reads them (the
// rainbows of a large drop against an independent Mie sum), and overplotted curves told apart by
// their colours and the legend's words.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QStatusBar>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "graph/dlogMaxima.h"
#include "graph/picture_commands.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/main_window_fixture.h"
#include "support/fixture_lines.h"
#include "support/scratch.h"
#include "mainwindow/controls/edit_menu.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/source_controls.h"

namespace {

class GraphReadings : public StartedWindow {
protected:
    // Moves the mouse over the surface at (x, y) twips, as the user does.
    void moveMouse(double x, double y)
    {
        const QPointF at(x / 15, y / 15);
        QMouseEvent move(QEvent::MouseMove, at, f->surface().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&f->surface(), &move);
    }
    QString statusLine() { return f->statusBar()->currentMessage(); }
    // A clear sphere of the real index n (fixed, whatever the wavelength) and the radius (um).
    void clearSphere(const char* n, const char* radius)
    {
        mnuRI_Fixed1(*f).setChecked(true);
        txtRefractReal(*f).setText(n);
        txtRefractImag(*f).setText("0");
        txtRadius(*f).userType(radius);
    }
    // The twips of x on the graph's linear x axis.
    double twipsOf(double x)
    {
        const ShownFrame& a = f->ShownAxes;
        return a.left + (x - a.xMin) / (a.xMax - a.xMin) * (a.right - a.left);
    }
};

// The value after a name in the status line ("... Perpendicular 3.17107E+07 ...").
double valueAfter(const QString& line, const QString& name)
{
    const int at = line.indexOf(name + " ");
    if (at < 0)
        return std::nan("");
    return line.mid(at + name.size() + 1).section(' ', 0, 0).toDouble();
}

} // namespace

TEST_F(GraphReadings, TheStatusLineReadsEachCurveAtTheNearestComputedPoint)
{
    // Start-up: 0 to 180 degrees at 0.1 degrees. Half way between two computed angles the
    // readout takes one of them; over the graph's frame it says nothing.
    const double step = f->XStep;
    const double angle = 33.33;
    moveMouse(twipsOf(angle), (f->PlotTop + f->PlotBottom) / 2);
    const QString line = statusLine();
    ASSERT_TRUE(line.startsWith("Angle ")) << line.toStdString();
    const double shown = line.section(' ', 1, 1).toDouble();
    EXPECT_LE(std::abs(shown - angle), step);
    const int n = static_cast<int>(std::lround(shown / step)) + 1;
    EXPECT_NEAR(valueAfter(line, "Perpendicular"), f->IntensityPerp[n], 1e-5 * f->IntensityPerp[n]);
    EXPECT_NEAR(valueAfter(line, "Parallel"), f->IntensityPara[n], 1e-5 * f->IntensityPara[n]);
    moveMouse(500, 500);
    EXPECT_TRUE(statusLine().isEmpty());
    // Clicks keep what they did: nothing on the angle graph.
    EXPECT_TRUE(script().shown().empty());
}

TEST_F(GraphReadings, TheMaximaOfALargeDropHoldItsRainbowsAsAnIndependentMieSumGivesThem)
{
    // The curves of an independent Mie sum about the two bows (tools/make_rainbow_curves.py).
    std::map<long, std::pair<double, double>> reference;  // angle index -> perpendicular, unpolarised
    ForEachFixtureLine("graph/rainbow_curves.txt", [&](std::istringstream& words, const std::string&) {
        double angle = 0, perp = 0, unpol = 0;
        words >> angle >> perp >> unpol;
        reference[std::lround(angle * 100)] = {perp, unpol};
    });
    ASSERT_EQ(reference.size(), 402u);

    clearSphere("1.3325704", "500");
    txtXmin(*f).userType("120");
    txtXmax(*f).userType("145");
    cboStep(*f).userType("0.01");
    pick(cboPol(*f), "All 3");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->InputsChanged, 0);

    std::map<std::string, std::map<std::string, graph::Maximum>> readings;
    for (const auto& [curve, maxima] : shownMaxima(*f, false))
        for (const graph::Maximum& m : maxima)
            if (!m.reading.empty())
                readings[curve][m.reading] = m;
    for (const char* curve : {"Perpendicular", "Unpolarised"}) {
        SCOPED_TRACE(curve);
        const auto& r = readings[curve];
        for (const char* what : {"Primary rainbow", "1st supernumerary", "Secondary rainbow"})
            ASSERT_TRUE(r.count(what)) << what;
        const bool perp = std::string(curve) == "Perpendicular";
        auto valueAt = [&](double angle) {
            const auto k = reference.find(std::lround(angle * 100));
            EXPECT_NE(k, reference.end()) << angle;
            return k == reference.end() ? std::nan("") : perp ? k->second.first : k->second.second;
        };
        // The largest value of the independent curve between two angles, and its angle.
        auto largest = [&](double from, double to) {
            std::pair<double, double> best{0, 0};
            for (long k = std::lround(from * 100); k <= std::lround(to * 100); ++k)
                if (valueAt(k / 100.0) > best.second)
                    best = {k / 100.0, valueAt(k / 100.0)};
            return best;
        };
        // Each reading is a computed point with the independent sum's value there.
        for (const auto& [what, m] : r) {
            if (reference.count(std::lround(m.x * 100))) {
                EXPECT_NEAR(m.y, valueAt(m.x), 1e-8 * m.y) << what;
            }
        }
        // The primary bow: its brightest point, near 138.2 degrees, within one step.
        const auto primary = largest(137.5, 139.5);
        EXPECT_NEAR(primary.first, 138.2, 0.02);
        EXPECT_LE(std::abs(r.at("Primary rainbow").peakX - primary.first), 0.01);
        // The first supernumerary bow: the brightest point of the next crest.
        const auto first = largest(138.6, 139.3);
        EXPECT_LE(std::abs(r.at("1st supernumerary").peakX - first.first), 0.01);
        // The secondary bow, near 128.7 degrees: a crest at the top of its band, its rippled
        // top read as one.
        const graph::Maximum& secondary = r.at("Secondary rainbow");
        EXPECT_NEAR(secondary.peakX, 128.7, 0.3);
        EXPECT_GE(valueAt(secondary.x), 0.9 * largest(127.5, 129.5).second);
    }
    // Every local maximum is many more: the ripple of the large drop.
    EXPECT_GT(shownMaxima(*f, true).front().second.size(), 10 * readings["Perpendicular"].size());

    // The dialog lists them and copies them as columns.
    script().expectDialog("dlogMaxima", [&](QWidget&) {
        dlogMaxima& d = f->dialog<dlogMaxima>();
        EXPECT_TRUE(d.lstMaxima.items().filter("Primary rainbow").size() >= 2);
        QGuiApplication::clipboard()->clear();
        d.cmdCopy.userClick();
        d.cmdClose.userClick();
    });
    mnuMaxima(*f).userClick();
    // The copy: a header line, then a line per maximum with its reading in the last column.
    const QStringList copied = QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GT(copied.size(), 4);
    EXPECT_EQ(copied[0], "Curve\tAngle\tValue\tPeak Angle\tPeak value\tReading");
    const QStringList primary = copied.filter("\tPrimary rainbow");
    ASSERT_GE(primary.size(), 2);
    const QStringList columns = primary[0].split('\t');
    ASSERT_EQ(columns.size(), 6);
    EXPECT_NEAR(columns[3].toDouble(), 138.2, 0.1);
}

// A drop of 100 um at 0.6 um: its bows are read the same whatever the zoom (0 to 180 degrees, a
// New plot of 130 to 145, the graph narrowed to 136 to 144 by Replot), where the Debye series'
// p = 2 term alone has its crests: that term has no ripple, the ripple being its interference
// with the light reflected outside the drop, and its own crests are the bows. The fine ripple is
// smoothed out, not read as bows.
TEST_F(GraphReadings, TheBowsOfADropAreReadTheSameAtEveryZoomWhereTheRayTermAloneHasThem)
{
    clearSphere("1.3325704", "100");
    txtLambda(*f).userType("0.6");
    cboStep(*f).userType("0.01");
    const char* const bows[] = {"Primary rainbow", "1st supernumerary", "2nd supernumerary"};
    // The angles read for the bows on the perpendicular curve.
    const auto readBows = [&](const std::string& zoom) {
        std::map<std::string, double> at;
        for (const auto& [curve, maxima] : shownMaxima(*f, false))
            if (curve == "Perpendicular")
                for (const graph::Maximum& m : maxima)
                    if (!m.reading.empty())
                        at[m.reading] = m.peakX;
        for (const char* b : bows)
            EXPECT_TRUE(at.count(b)) << b << " at " << zoom;
        return at;
    };
    const auto plot = [&](const char* from, const char* to) {
        txtXmin(*f).userType(from);
        txtXmax(*f).userType(to);
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->InputsChanged, 0);
    };

    // The p = 2 term alone: the crests of the curve as computed (every local maximum).
    chooseMethod("Debye");
    cboRays(*f).userType("2");
    plot("130", "145");
    std::vector<double> rayCrests;
    for (const auto& [curve, maxima] : shownMaxima(*f, true))
        if (curve == "Perpendicular")
            for (const graph::Maximum& m : maxima)
                if (m.peakX > 137 && m.y > 0)
                    rayCrests.push_back(m.peakX);
    ASSERT_GE(rayCrests.size(), 3u);

    chooseMethod("Mie");
    plot("0", "180");
    const auto whole = readBows("0 to 180");
    plot("130", "145");
    const auto zoomed = readBows("130 to 145");
    txtXmin(*f).userType("136");
    txtXmax(*f).userType("144");
    cmdReplot(*f).userClick();
    const auto narrowed = readBows("136 to 144");
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(bows[k]);
        EXPECT_NEAR(whole.at(bows[k]), zoomed.at(bows[k]), 0.02);
        EXPECT_NEAR(narrowed.at(bows[k]), zoomed.at(bows[k]), 0.02);
        // Where the ray term has its crest, within the ripple's own period (180 / x degrees).
        EXPECT_NEAR(zoomed.at(bows[k]), rayCrests[k], 180 / f->SizeParameter) << rayCrests[k];
    }
}

// The scattering matrix: the readout and Copy curves name its elements (S11, S12/S11, S33/S11,
// S34/S11), and the three ratio panels are copied beside S11, each with the values drawn.
TEST_F(GraphReadings, TheScatteringMatrixIsReadAndCopiedByItsElements)
{
    choose("Scattering matrix");
    cboStep(*f).userType("1");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->InputsChanged, 0);
    // The readout over the S11 panel, at 60 degrees.
    moveMouse(twipsOf(60), (f->ShownAxes.top + f->ShownAxes.bottom) / 2);
    const QString line = statusLine();
    EXPECT_FALSE(line.contains("Perpendicular")) << line.toStdString();
    for (const char* element : {"S11", "S12/S11", "S33/S11", "S34/S11"})
        EXPECT_TRUE(line.contains(QString(element) + " ")) << element << " in " << line.toStdString();
    const int n = 61;  // 60 degrees on the 1-degree grid
    EXPECT_NEAR(valueAfter(line, "S12/S11"), f->MuellerS12[n], 1e-4 * std::abs(f->MuellerS12[n]) + 1e-9);

    QGuiApplication::clipboard()->clear();
    mnuCopyCurves(*f).userClick();
    const QStringList rows = QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GT(rows.size(), 100);
    EXPECT_EQ(rows[0], "Angle\tS11\tS12/S11\tS33/S11\tS34/S11");
    const QStringList at60 = rows.filter(QRegularExpression("^60\t"));
    ASSERT_EQ(at60.size(), 1);
    const QStringList v = at60[0].split('\t');
    ASSERT_EQ(v.size(), 5);
    EXPECT_DOUBLE_EQ(v[1].toDouble(), f->MuellerS11[n]);
    EXPECT_DOUBLE_EQ(v[2].toDouble(), f->MuellerS12[n]);
    EXPECT_DOUBLE_EQ(v[3].toDouble(), f->MuellerS33[n]);
    EXPECT_DOUBLE_EQ(v[4].toDouble(), f->MuellerS34[n]);
}

TEST_F(GraphReadings, OverplotsHaveColoursOfTheirOwnAndALegendOfWhatDiffers)
{
    // A clear sphere, which the rainbow's approximation takes too.
    clearSphere("1.333", "100");
    cmdNewPlot(*f).userClick();
    txtRadius(*f).userType("300");
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    EXPECT_EQ(shownLegends(*f), (std::vector<std::string>{"r = 100 \xC2\xB5m", "r = 300 \xC2\xB5m"}));
    // The curves of the overplot are drawn in a colour of their own.
    std::map<int, std::set<std::uint32_t>> colours;
    for (const ShownCurve& c : shownCurvesRead(*f))
        colours[c.drawing].insert(c.colour);
    ASSERT_EQ(colours.size(), 2u);
    for (std::uint32_t c : colours[1])
        EXPECT_FALSE(colours[0].count(c));

    // Another method over both: the legend names the methods and the sizes.
    pick(cboType(*f), "Airy");
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 3u);
    const std::vector<std::string> legends = shownLegends(*f);
    EXPECT_EQ(legends[0], "Mie, r = 100 \xC2\xB5m");
    EXPECT_EQ(legends[2], "Airy, r = 300 \xC2\xB5m");
    // The legend stands on the graph, and the readout names the curves by it.
    const std::vector<QString> drawn = [&] {
        std::vector<QString> t;
        for (const auto& [curve, m] : shownMaxima(*f, false))
            t.push_back(QString::fromStdString(curve));
        return t;
    }();
    EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), "Perpendicular (Airy, r = 300 \xC2\xB5m)") != drawn.end());
    f->surface().save(picturePath("graph_overplot_legend.png"));
}

// Copy curves heads each curve with the legend of its drawing, which says what that drawing's run
// computed, written out here for the two runs. Inputs typed after the first run and a redraw of
// its graph before the second, and inputs typed and a method chosen after the second: the copied
// legends describe the runs, not the boxes.
TEST_F(GraphReadings, TheCopiedLegendsDescribeTheRunsNotTheBoxes)
{
    txtLambda(*f).userType("0.65");
    clearSphere("1.333", "100");
    cmdNewPlot(*f).userClick();

    txtLambda(*f).userType("0.5");
    txtRefractReal(*f).userType("1.5");
    optLinear(*f).userClick();
    cmdReplot(*f).userClick();
    txtRadius(*f).userType("300");
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);

    txtRadius(*f).userType("500");
    txtLambda(*f).userType("0.4");
    pick(cboType(*f), "Airy");

    QGuiApplication::clipboard()->clear();
    mnuCopyCurves(*f).userClick();
    const QStringList rows = QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(rows.isEmpty());
    const QStringList titles = rows[0].split('\t');
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles[0], "Angle");
    const QString legends[] = {" (r = 100 \xC2\xB5m, 0.65 \xC2\xB5m, m = 1.333)",
                               " (r = 300 \xC2\xB5m, 0.5 \xC2\xB5m, m = 1.5)"};
    int ofEach[2] = {0, 0};
    for (qsizetype k = 1; k < titles.size(); ++k) {
        const int which = titles[k].endsWith(legends[0]) ? 0 : titles[k].endsWith(legends[1]) ? 1 : -1;
        EXPECT_GE(which, 0) << titles[k].toStdString();
        if (which >= 0)
            ++ofEach[which];
    }
    EXPECT_GT(ofEach[0], 0) << rows[0].toStdString();
    EXPECT_EQ(ofEach[0], ofEach[1]) << rows[0].toStdString();
}

// Three overplots at other wavelengths: the sample lines of the legend strip above the graph keep
// the colours of the first graph's curves (not the colour of the last wavelength, which no curve
// has), and the status line shows every curve's value within its width.
// Overplots that differ in what the window does not name in a box are legended by what they are:
// the light (the sun's disc or a point source), and over a band the sphere's material (a metal by
// its name, not by its index at the band's last wavelength).
TEST_F(GraphReadings, OverplotsAreLegendedByTheirLightAndMaterial)
{
    // A drop typed anew first: the Sun then waits for the next run instead of drawing the curve on
    // show again over the sun's disc.
    optPoint(*f).userClick();
    cmdNewPlot(*f).userClick();
    txtRadius(*f).userType("12");
    optSun(*f).userClick();
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    const std::vector<std::string> lights = shownLegends(*f);
    EXPECT_NE(lights[0].find("point source"), std::string::npos) << lights[0];
    EXPECT_NE(lights[1].find("Sun"), std::string::npos) << lights[1];

    // A graph against wavelength (in a point source): the index boxes hold the index at the band's
    // last wavelength.
    optPoint(*f).userClick();
    const int graph = cboGraph(*f).items().indexOf("Qback v. wavelength");
    ASSERT_GE(graph, 0);
    cboGraph(*f).userSelect(graph);
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    mnuRI_Au(*f).userClick();
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    const std::vector<std::string> legends = shownLegends(*f);
    EXPECT_NE(legends[1].find("Gold"), std::string::npos) << legends[1];
    EXPECT_EQ(legends[1].find("m = "), std::string::npos) << legends[1];
}

// After a Replot of overplotted drawings each keeps its own colour: the first drawing's colour of
// light is its own wavelength's, not that of the wavelength in the box, which another drawing has.
TEST_F(GraphReadings, AfterReplotEachDrawingKeepsItsOwnColour)
{
    txtLambda(*f).userType("0.4");
    cmdNewPlot(*f).userClick();
    txtLambda(*f).userType("0.6");
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    std::map<int, std::uint32_t> before;
    for (const ShownCurve& c : shownCurvesRead(*f))
        if (c.series == 1)
            before[c.drawing] = c.colour;
    ASSERT_EQ(before.size(), 2u);
    ASSERT_NE(before[0], before[1]);
    optLinear(*f).userClick();
    cmdReplot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    for (const ShownCurve& c : shownCurvesRead(*f))
        if (c.series == 1)
            EXPECT_EQ(c.colour, before[c.drawing]) << "drawing " << c.drawing;
}

TEST_F(GraphReadings, OverplotsKeepTheStripsColoursAndEveryCurvesValueInTheReadout)
{
    clearSphere("1.333", "20");
    cmdNewPlot(*f).userClick();
    // The last at 0.45 um, whose true colour (blue) is not the first graph's (red).
    for (const char* lambda : {"0.55", "0.75", "0.45"}) {
        txtLambda(*f).userType(lambda);
        cmdOverPlot(*f).userClick();
    }
    ASSERT_EQ(f->ShownSources.size(), 4u);
    const std::vector<std::string> legends = shownLegends(*f);

    // The strip's sample lines lie at 3100 twips, between 1000 and 15000 twips.
    std::uint32_t perpendicular = 0;
    for (const ShownCurve& c : shownCurvesRead(*f))
        if (c.drawing == 0 && c.series == 1)
            perpendicular = c.colour;
    const QRgb first = qRgb(perpendicular & 0xFF, (perpendicular >> 8) & 0xFF, (perpendicular >> 16) & 0xFF);
    const QImage image = f->surface().image().convertToFormat(QImage::Format_RGB32);
    int firstPixels = 0;
    for (int row = 3100 / 15 - 1; row <= 3100 / 15 + 1; ++row)
        for (int x = 1000 / 15; x < 15000 / 15; ++x)
            firstPixels += image.pixel(x, row) == first;
    EXPECT_GE(firstPixels, 20);

    // The readout over the middle of the graph names each drawing and gives each curve a value.
    moveMouse(twipsOf(90), (f->PlotTop + f->PlotBottom) / 2);
    const QString line = statusLine();
    for (const std::string& legend : legends)
        EXPECT_TRUE(line.contains(QString::fromStdString(legend))) << legend << " in " << line.toStdString();
    EXPECT_EQ(line.count("Perp. "), 4) << line.toStdString();
    EXPECT_EQ(line.count("Par. "), 4) << line.toStdString();
    EXPECT_LE(QFontMetrics(f->statusBar()->font()).horizontalAdvance(line), f->statusBar()->width());
    f->surface().save(picturePath("graph_overplots_strip.png"));
}
