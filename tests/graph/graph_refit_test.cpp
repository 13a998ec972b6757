// The graph follows the window: with the start-up size "Very large" and with "Variable" the
// window made narrower and wider draws the graph again inside it, axes and titles whole; and on a
// screen of more device pixels per pixel (display scaling) the graph is drawn at the screen's
// resolution. The grabs are kept beside the test program to be looked at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "graph/display_options.h"
#include "graph/picture_commands.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/environment.h"
#include "platform/keys.h"
#include "platform/surface_picture.h"
#include "support/display_changes.h"
#include "support/scratch.h"
#include "files/ui/file_dialog.h"
#include "graph/axis_layout.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/background_menu.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/txtRadius.h"

namespace {

class GraphRefit : public UiTest {
protected:
    void start(int screenWidth, int screenHeight)
    {
        f = startedWindow(screenWidth, screenHeight);
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        f.reset();
        UiTest::TearDown();
    }
    // A graph at 0.4 um with 0.5 um overplotted and a 0.6 um result file saved in `folder`
    // overplotted from file: three drawings on show.
    void drawThreeWavelengths(const char* folder)
    {
        const QString dir = QString::fromStdString(scratchPath(folder));
        QDir().mkpath(dir);
        txtRadius(*f).userType("100");
        txtLambda(*f).userType("0.6");
        cmdNewPlot(*f).userClick();
        script().expectSaveFile(dir + "/at06.mie");
        mnuSave(*f).userClick();
        txtLambda(*f).userType("0.4");
        cmdNewPlot(*f).userClick();
        txtLambda(*f).userType("0.5");
        cmdOverPlot(*f).userClick();
        script().expectOpenFile(dir + "/at06.mie");
        mnuOverplot(*f).userClick();
    }
    // Resizes the window to `pixels` wide and the screen's height, as the user drags it.
    void resize(int pixels, int height)
    {
        tk::setWindowSize(*f, pixels * 15.0, height * 15.0);
        QCoreApplication::processEvents();
    }
    // What is drawn lies inside the drawing area the window has: the x axis, its numbers and
    // title, and the plot's right edge; beyond the area the drawing is the bare background.
    void expectWholeGraph(const char* step)
    {
        SCOPED_TRACE(step);
        const QRect area = f->surface().rect();
        EXPECT_LE(f->PlotRight / 15, area.width() - 20);
        EXPECT_LE(f->PlotBottom / 15 + 45, area.height());
        const QImage& image = f->surface().image();
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        int beyond = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                beyond += !area.contains(x, y) && image.pixel(x, y) != background;
        EXPECT_EQ(beyond, 0);
    }
    // The share of a curve's kept points (every fifth) at whose place on the axes the surface
    // shows the curve's colour, within two pixels (the curves cross and cover each other in
    // places: about half of each shows on the graph as the runs drew it).
    double shareDrawn(const ShownCurve& c) { return shareDrawn(c, f->ShownAxes); }
    // The same on the axes `a` (the lower panel's); a curve of white light in the colour drawn
    // at each point.
    double shareDrawn(const ShownCurve& c, const ShownFrame& a)
    {
        const graph::PlotRect r{a.left, a.right, a.top, a.bottom};
        const QImage& image = f->surface().image();
        int tried = 0, found = 0;
        for (std::size_t k = 0; k < c.x.size(); k += 5) {
            const QColor want = tk::toQColor(c.colours.empty() ? c.colour : c.colours[k]);
            const double X = (a.logX ? graph::mapLogX(c.x[k], r, a.xMin, a.xMax) : graph::mapLinearX(c.x[k], r, a.xMin, a.xMax)) / 15;
            const double Y = (a.logY ? graph::mapLogY(c.y[k], r, a.yMin, a.yMax) : graph::mapLinearY(c.y[k], r, a.yMin, a.yMax)) / 15;
            if (!(Y > a.top / 15 + 2 && Y < a.bottom / 15 - 2))
                continue;  // cut at the edges
            ++tried;
            bool here = false;
            for (int dy = -2; dy <= 2 && !here; ++dy)
                for (int dx = -2; dx <= 2 && !here; ++dx) {
                    const QPoint p(static_cast<int>(std::lround(X)) + dx, static_cast<int>(std::lround(Y)) + dy);
                    here = image.rect().contains(p) && image.pixelColor(p) == want;
                }
            found += here;
        }
        return tried == 0 ? 0 : static_cast<double>(found) / tried;
    }
    std::unique_ptr<Form1> f;
};

} // namespace

// The curves kept of each drawing, of the main graph or of the lower panel.
static std::set<int> refitDrawingsOf(const std::vector<ShownCurve>& curves)
{
    std::set<int> drawings;
    for (const ShownCurve& c : curves)
        drawings.insert(c.drawing);
    return drawings;
}

// New plot, Overplot at another wavelength and Overplot from file, then the window made narrower
// and wider and another graph size chosen: every curve stays where its axes put it, in its own
// colour, and the legend of what differs stays on the graph.
TEST_F(GraphRefit, AResizeKeepsEveryOverplottedCurveAndTheLegend)
{
    start(1920, 1080);
    drawThreeWavelengths("overplots");
    ASSERT_EQ(f->ShownSources.size(), 3u);
    const std::vector<std::string> legends = shownLegends(*f);
    const std::vector<ShownCurve> before = shownCurvesRead(*f);
    ASSERT_GE(before.size(), 3u);
    for (const ShownCurve& c : before)
        EXPECT_GT(shareDrawn(c), 0.3) << c.name << " of drawing " << c.drawing << " before a resize";

    const auto expectAllCurves = [&](const std::string& step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(curvesOnShow(*f));
        EXPECT_EQ(shownLegends(*f), legends);
        ASSERT_EQ(shownCurvesRead(*f).size(), before.size());
        for (std::size_t k = 0; k < before.size(); ++k) {
            const ShownCurve c = shownCurvesRead(*f)[k];
            EXPECT_EQ(c.drawing, before[k].drawing);
            EXPECT_EQ(c.colour, before[k].colour);
            EXPECT_EQ(c.y, before[k].y);
            EXPECT_GT(shareDrawn(c), 0.3) << c.name << " of drawing " << c.drawing;
        }
        // The legend's line of each drawing, in the drawing's colour, in the plot's top right
        // corner.
        const ShownFrame& a = f->ShownAxes;
        const QImage& image = f->surface().image();
        for (std::size_t d = 0; d < legends.size(); ++d) {
            const auto first = std::find_if(before.begin(), before.end(),
                                            [&](const ShownCurve& c) { return c.drawing == static_cast<int>(d); });
            ASSERT_NE(first, before.end());
            const QColor want = tk::toQColor(first->colour);
            int n = 0;
            for (int y = static_cast<int>(a.top / 15); y < static_cast<int>(a.top / 15) + 80; ++y)
                for (int x = static_cast<int>(a.right / 15) - 400; x < static_cast<int>(a.right / 15); ++x)
                    n += image.pixelColor(x, y) == want;
            EXPECT_GE(n, 20) << "legend line of drawing " << d;
        }
    };
    for (const int width : {1600, 1024, 1920}) {
        resize(width, 1000);
        expectAllCurves(std::to_string(width));
        f->surface().save(picturePath(QString("graph_refit_overplots_%1.png").arg(width)));
    }
    mnuLarge(*f).userClick();
    expectAllCurves("Large");
    f->surface().save(picturePath("graph_refit_overplots_large.png"));
}

// The special size (a white graph without the logo, for a page) draws the graph on show at its
// size as the other sizes do: every drawing's curves and the legend, which Copy curves copies.
TEST_F(GraphRefit, TheSpecialSizeKeepsEveryDrawingAndTheLegend)
{
    start(1024, 768);
    drawThreeWavelengths("special");
    ASSERT_EQ(f->ShownSources.size(), 3u);
    const std::vector<std::string> legends = shownLegends(*f);
    const std::set<int> drawings = refitDrawingsOf(shownCurvesRead(*f));
    const std::size_t curves = shownCurvesRead(*f).size();
    // The white background it takes keeps them on its own too.
    mnuWhite(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 3u) << "a white background";
    // The Special menu on (Shift+K, Shift+W) offers the graph size.
    for (int key : {Qt::Key_K, Qt::Key_W})
        tk::KeyPreview::userKey(f.get(), key, Qt::ShiftModifier);
    ASSERT_TRUE(mnuSizeSpecial(*f).visible() && mnuSizeSpecial(*f).enabled());
    mnuSizeSpecial(*f).userClick();
    if (cmdReplot(*f).visible() && cmdReplot(*f).enabled())
        cmdReplot(*f).userClick();
    EXPECT_TRUE(script().shown().empty()) << script().shown().front().prompt.toStdString();
    f->surface().save(picturePath("graph_refit_special.png"));
    EXPECT_EQ(f->ShownSources.size(), 3u);
    EXPECT_EQ(shownLegends(*f), legends);
    EXPECT_EQ(refitDrawingsOf(shownCurvesRead(*f)), drawings);
    EXPECT_EQ(shownCurvesRead(*f).size(), curves);
    for (const ShownCurve& c : shownCurvesRead(*f))
        EXPECT_GT(shareDrawn(c), 0.3) << c.name << " of drawing " << c.drawing;
    EXPECT_EQ(f->PlotRight, 13150);
}

// A resize draws the graph on show from what it shows, for every display: "Intensity + Phase"
// and "Intensity + Polarisation" keep in their lower panel the curves of every drawing (New plot
// and an Overplot), and white
// light ("RGB", with a file of one wavelength drawn over it) its curves in the colours of the
// light they were drawn in; each where its axes put it, with the legend.
TEST_F(GraphRefit, AResizeKeepsTheLowerPanelAndWhiteLightOfEveryDrawing)
{
    const QString dir = QString::fromStdString(scratchPath("white_light"));
    QDir().mkpath(dir);
    const auto range = [](Form1& w) {
        txtXmin(w).userType("136");
        txtXmax(w).userType("144");
        cboStep(w).userType("0.02");
    };
    struct Case {
        const char* name;
        std::function<void(Form1&)> draw;  // two drawings
        bool lowerPanel;
    };
    const auto twoPanels = [&](std::function<void(Form1&)> choose) {
        return [&range, choose](Form1& w) {
            choose(w);
            range(w);
            txtRadius(w).userType("100");
            cmdNewPlot(w).userClick();
            txtRadius(w).userType("160");
            cmdOverPlot(w).userClick();
        };
    };
    const Case cases[] = {
        {"Intensity + Phase", twoPanels([](Form1& w) { mnuAmpPhase(w).userClick(); }), true},
        {"Intensity + Polarisation", twoPanels([](Form1& w) { mnuIntPol(w).userClick(); }), true},
        {"RGB",
         [&](Form1& w) {
             range(w);
             cboWave(w).setText("RGB");
             txtRadius(w).userType("160");
             cmdNewPlot(w).userClick();
             ASSERT_EQ(w.WavelengthCount, 3);
             script().expectSaveFile(dir + "/white.mie");
             mnuSave(w).userClick();
             txtRadius(w).userType("100");
             cmdNewPlot(w).userClick();
             script().expectOpenFile(dir + "/white.mie");
             mnuOverplot(w).userClick();
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        start(1920, 1080);
        k.draw(*f);
        ASSERT_EQ(f->ShownSources.size(), 2u);
        const std::vector<std::string> legends = shownLegends(*f);
        const auto curvesNow = [&] {
            return k.lowerPanel ? curvesWithValues(f->ShownLowerCurves, f->ShownSources) : shownCurvesRead(*f);
        };
        const std::vector<ShownCurve> before = curvesNow();
        ASSERT_EQ(refitDrawingsOf(before), (std::set<int>{0, 1}));
        const auto expectAll = [&](const std::string& step) {
            SCOPED_TRACE(step);
            ASSERT_TRUE(curvesOnShow(*f));
            EXPECT_EQ(shownLegends(*f), legends);
            const std::vector<ShownCurve> now = curvesNow();
            ASSERT_EQ(now.size(), before.size());
            for (std::size_t i = 0; i < before.size(); ++i) {
                EXPECT_EQ(now[i].drawing, before[i].drawing);
                EXPECT_EQ(now[i].y, before[i].y);
                EXPECT_EQ(now[i].colours, before[i].colours);
                EXPECT_GT(shareDrawn(now[i], k.lowerPanel ? f->ShownLowerAxes : f->ShownAxes), 0.3)
                    << now[i].name << " of drawing " << now[i].drawing;
            }
        };
        expectAll("as drawn");
        for (const int width : {1600, 1024}) {
            resize(width, 1000);
            expectAll(std::to_string(width));
            f->surface().save(picturePath(QString("graph_refit_%1_%2.png").arg(QString(k.name).remove(' ')).arg(width)));
        }
        // A display option that redraws through Replot draws the same graph, every drawing's
        // curves in both panels, white light's in the colours of the light.
        mnuMajorGridY(*f).userClick();
        expectAll("Replot with a grid");
        f->surface().save(picturePath(QString("graph_replot_%1.png").arg(QString(k.name).remove(' '))));
        f.reset();
    }
}

// Replot and the display options that redraw through it draw the graph on show, not the last
// calculation alone: New plot, Overplot and Overplot from file, then a linear scale, a grid, a
// typed limit, one polarisation, a line colour and a narrower x range each keep every drawing's
// curves where the axes put them, with the legend; "Automatic" fits every drawing's curves.
// Settings that the kept curves cannot show (a polarisation not drawn) ask before the others
// leave the graph, and No leaves it as it is.
TEST_F(GraphRefit, ReplotAndTheDisplayOptionsDrawEveryCurveOnShow)
{
    start(1920, 1080);
    txtXmin(*f).userType("136");
    txtXmax(*f).userType("144");
    cboStep(*f).userType("0.02");
    drawThreeWavelengths("replot_overplots");
    ASSERT_EQ(f->ShownSources.size(), 3u);
    const std::vector<std::string> legends = shownLegends(*f);
    const std::vector<ShownCurve> drawn = shownCurvesRead(*f);

    // Every drawing's curves of the series `series` (all: 0) within x0 .. x1, each where the
    // axes put it, with the legend.
    const auto expectEveryDrawing = [&](const std::string& step, int series, double x0, double x1) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(curvesOnShow(*f));
        EXPECT_EQ(shownLegends(*f), legends);
        EXPECT_EQ(refitDrawingsOf(shownCurvesRead(*f)), (std::set<int>{0, 1, 2}));
        std::size_t expected = 0;
        for (const ShownCurve& c : drawn)
            expected += series == 0 || c.series == series;
        EXPECT_EQ(shownCurvesRead(*f).size(), expected);
        for (const ShownCurve& c : shownCurvesRead(*f)) {
            if (series != 0) {
                EXPECT_EQ(c.series, series) << c.name;
            }
            ASSERT_FALSE(c.x.empty());
            EXPECT_GE(c.x.front(), x0 - 1e-9);
            EXPECT_LE(c.x.back(), x1 + 1e-9);
            EXPECT_GT(shareDrawn(c), 0.3) << c.name << " of drawing " << c.drawing;
        }
        f->surface().save(picturePath(QString("graph_replot_overplots_%1.png").arg(QString::fromStdString(step))));
    };
    double highest = 0;
    for (const ShownCurve& c : drawn)
        for (const double y : c.y)
            highest = std::max(highest, y);

    optLinear(*f).userClick();
    cmdReplot(*f).userClick();
    expectEveryDrawing("linear", 0, 136, 144);
    EXPECT_FALSE(f->ShownAxes.logY);
    EXPECT_GE(f->ShownAxes.yMax, highest);
    EXPECT_LE(f->ShownAxes.yMax, 1.6 * highest);

    mnuMajorGridX(*f).userClick();
    expectEveryDrawing("grid", 0, 136, 144);

    const QString typed = QString::number(highest / 2);
    cboYmax(*f).userType(typed);
    cmdReplot(*f).userClick();
    expectEveryDrawing("typed_limit", 0, 136, 144);
    EXPECT_DOUBLE_EQ(f->ShownAxes.yMax, typed.toDouble());
    cboYmax(*f).userType("Automatic");
    cmdReplot(*f).userClick();

    const auto showPolarisation = [&](const QString& which) {
        const int i = cboPol(*f).items().indexOf(which);
        ASSERT_GE(i, 0);
        cboPol(*f).userSelect(i);
    };
    // One polarisation shown leaves the other's curves aside, not gone: Both draws them again,
    // every drawing's, without a question.
    showPolarisation("Parallel");
    expectEveryDrawing("parallel", 2, 136, 144);
    showPolarisation("Both");
    EXPECT_TRUE(script().shown().empty()) << script().shown().front().prompt.toStdString();
    expectEveryDrawing("both_again", 0, 136, 144);
    EXPECT_EQ(shownCurvesRead(*f).size(), drawn.size());
    EXPECT_EQ(f->ShownSources.size(), 3u);
    showPolarisation("Perpendicular");
    expectEveryDrawing("perpendicular", 1, 136, 144);

    mnuRedLine(*f).userClick();
    cmdReplot(*f).userClick();
    expectEveryDrawing("red", 1, 136, 144);
    for (const ShownCurve& c : shownCurvesRead(*f))
        if (c.drawing == 0)
            EXPECT_EQ(c.colour, tk::RGB(255, 0, 0));
        else
            EXPECT_NE(c.colour, tk::RGB(255, 0, 0));

    txtXmin(*f).userType("138");
    txtXmax(*f).userType("142");
    cmdReplot(*f).userClick();
    expectEveryDrawing("narrower", 1, 138, 142);
}

// A file of white light drawn over a graph of white light lies on the graph's axes, whatever
// limits its own run had: drops of 40 and 300 um, their totals over a decade apart; the limits
// of the graph stay, and every curve of both drawings is where the axes put its numbers.
TEST_F(GraphRefit, AWhiteLightFileOverplottedLiesOnTheGraphsAxes)
{
    start(1920, 1080);
    const QString dir = QString::fromStdString(scratchPath("white_over_white"));
    QDir().mkpath(dir);
    txtXmin(*f).userType("136");
    txtXmax(*f).userType("144");
    cboStep(*f).userType("0.02");
    cboWave(*f).setText("RGB");
    txtRadius(*f).userType("40");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->WavelengthCount, 3);
    script().expectSaveFile(dir + "/small.mie");
    mnuSave(*f).userClick();
    const double smallMax = f->ShownAxes.yMax;
    txtRadius(*f).userType("300");
    cmdNewPlot(*f).userClick();
    const ShownFrame axes = f->ShownAxes;
    ASSERT_GT(axes.yMax, smallMax);
    script().expectOpenFile(dir + "/small.mie");
    mnuOverplot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    EXPECT_EQ(f->ShownAxes.yMin, axes.yMin);
    EXPECT_EQ(f->ShownAxes.yMax, axes.yMax);
    EXPECT_EQ(refitDrawingsOf(shownCurvesRead(*f)), (std::set<int>{0, 1}));
    for (const ShownCurve& c : shownCurvesRead(*f))
        EXPECT_GT(shareDrawn(c), 0.3) << c.name << " of drawing " << c.drawing;
    f->surface().save(picturePath("graph_white_over_white.png"));
}

// With one drawing on show Replot draws the last calculation as it always did: a grid drawn
// and taken away again gives the graph's pixels back.
TEST_F(GraphRefit, ReplotOfOneDrawingGivesItsPixelsBack)
{
    start(1920, 1080);
    txtXmin(*f).userType("136");
    txtXmax(*f).userType("144");
    txtRadius(*f).userType("100");
    cmdNewPlot(*f).userClick();
    const QImage before = f->surface().image().copy();
    mnuMajorGridX(*f).userClick();
    EXPECT_NE(f->surface().image(), before);
    mnuMajorGridX(*f).userClick();
    EXPECT_EQ(f->surface().image(), before);
}

TEST_F(GraphRefit, VeryLargeFollowsTheWindowFrom1600To1024To1920)
{
    start(1920, 1080);
    ASSERT_TRUE(mnuVLarge(*f).checked());  // the start-up size of a wide screen
    ASSERT_FALSE(mnuSizeVariable(*f).checked());
    for (const int width : {1600, 1024, 1920}) {
        resize(width, 1000);
        const std::string step = std::to_string(width);
        expectWholeGraph(step.c_str());
        EXPECT_NEAR(f->PlotRight, std::min(0.97 * tk::windowWidth(*f), f->surface().width() * 15.0 - 500), 1);
        f->grab().save(picturePath(QString("graph_refit_%1.png").arg(width)));
    }
    // With an input changed the graph waits for New plot, which takes the size of the window.
    txtRadius(*f).userType("20");
    resize(1300, 900);
    EXPECT_NEAR(f->PlotRight, std::min(0.97 * tk::windowWidth(*f), f->surface().width() * 15.0 - 500), 1);
    cmdNewPlot(*f).userClick();
    expectWholeGraph("1300 after New plot");

    // Variable, chosen after: the graph keeps following, its height too.
    mnuSizeVariable(*f).userClick();
    ASSERT_TRUE(mnuSizeVariable(*f).checked());
    resize(1100, 700);
    expectWholeGraph("Variable 1100 x 700");
    f->grab().save(picturePath("graph_refit_variable.png"));
}

// On a scaled screen (display scaling 125 % and 200 %), run as a program of its own since the
// scale is fixed when the program starts: each run checks its window and keeps its grab.
TEST(GraphScreenScale, TheGraphIsDrawnAtTheScreensResolution)
{
    for (const char* factor : {"1.25", "2"}) {
        SCOPED_TRACE(factor);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", factor);
        env.insert("ARCOLUX_SCALED_SCREEN", factor);
        // The child runs its one test whole, whatever shard of this program ctest runs here.
        env.remove("GTEST_SHARD_INDEX");
        env.remove("GTEST_TOTAL_SHARDS");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=GraphScaledScreen.*"});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

class GraphScaledScreen : public GraphRefit {};

TEST_F(GraphScaledScreen, DrawsAtTheDevicePixelRatio)
{
    const QByteArray factor = qgetenv("ARCOLUX_SCALED_SCREEN");
    if (factor.isEmpty())
        GTEST_SKIP() << "run by GraphScreenScale with a scaled screen";
    const double ratio = factor.toDouble();
    start(1024, 768);
    ASSERT_DOUBLE_EQ(f->surface().devicePixelRatioF(), ratio);
    const QImage window = f->grab().toImage();
    window.save(picturePath(QString("graph_scaled_%1.png").arg(QString::fromLatin1(factor))));
    // A part of the plot with no control on it: on the screen it is the graph drawn at the
    // screen's resolution, the same pixels as the graph drawn afresh at that scale, not the
    // window's pixels blown up.
    // Its corner on whole device pixels at both scales.
    const QRect part(400, 300, 200, 120);
    const QImage screen = f->surface().grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), (QSizeF(part.size()) * ratio).toSize());
    const QImage drawn = f->surface().drawingImage(part, ratio);
    ASSERT_EQ(drawn.size(), screen.size());
    int different = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            different += screen.pixel(x, y) != drawn.pixel(x, y);
    EXPECT_LE(different, screen.width() * screen.height() / 100) << "at " << ratio;
    screen.save(picturePath(QString("graph_scaled_part_%1.png").arg(QString::fromLatin1(factor))));
    drawn.save(picturePath(QString("graph_scaled_drawn_%1.png").arg(QString::fromLatin1(factor))));
    // Blown up, the window's pixels would show each line as whole device pixels of one colour in
    // blocks; drawn at the resolution, a curve has edges finer than a window pixel.
    const QImage blownUp = f->surface()
                               .drawingImage(part, 1)
                               .scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    int fromBlownUp = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            fromBlownUp += screen.pixel(x, y) != blownUp.pixel(x, y);
    EXPECT_GT(fromBlownUp, screen.width() * screen.height() / 50);
}

namespace {

// The colour of each curve on show, by drawing and column.
std::map<std::pair<int, int>, std::uint32_t> coloursOnShow(const Form1& w)
{
    std::map<std::pair<int, int>, std::uint32_t> colours;
    for (const ShownCurve& c : w.ShownCurves)
        colours[{c.drawing, c.series}] = c.colour;
    return colours;
}

} // namespace

// A drawing keeps the colour of its own light: with the last overplot's wavelength in the box, a
// display change that draws the graph on show again (Replot, a resize, either y scale, the
// Special graph size, Parallel then Replot) draws each curve of the first drawing and of its two
// overplots in the colour it was drawn in, not in the box's wavelength's.
TEST_F(GraphRefit, EveryRedrawKeepsEachDrawingInTheColourOfItsOwnLight)
{
    std::vector<DisplayChange> changes = displayChanges();
    changes.insert(changes.begin() + 1, {"resize", [&](Form1&) { resize(1200, 800); }, false, true});
    start(1600, 1000);
    txtRadius(*f).userType("10");
    txtXmin(*f).userType("130");
    txtXmax(*f).userType("150");
    // Red, then green and blue overplotted: the box keeps the blue.
    const char* wavelengths[] = {"0.65", "0.55", "0.45"};
    for (const char* lambda : wavelengths) {
        txtLambda(*f).userType(lambda);
        (lambda == wavelengths[0] ? cmdNewPlot(*f) : cmdOverPlot(*f)).userClick();
    }
    ASSERT_EQ(f->ShownSources.size(), 3u);
    const auto drawn = coloursOnShow(*f);
    ASSERT_EQ(drawn.size(), 6u);
    f->surface().save(picturePath("colour_of_own_light_drawn.png"));
    for (const DisplayChange& change : changes) {
        SCOPED_TRACE(change.name);
        const QImage before = f->surface().image().copy();
        const auto asked = script().shown().size();
        change.make(*f);
        EXPECT_EQ(script().shown().size(), asked) << "drawn again without a question";
        f->surface().save(picturePath(QString("colour_of_own_light_%1.png").arg(QString::fromLatin1(change.name))));
        const auto now = coloursOnShow(*f);
        ASSERT_FALSE(now.empty());
        for (const auto& [key, colour] : now) {
            ASSERT_TRUE(drawn.contains(key)) << "drawing " << key.first << " column " << key.second;
            if (!change.onePolarisation) {
                EXPECT_EQ(colour, drawn.at(key)) << "drawing " << key.first << " column " << key.second;
                continue;
            }
            // One polarisation shown takes its drawing's first colour or its darker companion:
            // one of the colours the drawing was drawn in.
            const std::set<std::uint32_t> own = {drawn.at({key.first, 1}), drawn.at({key.first, 2})};
            EXPECT_TRUE(own.contains(colour)) << "drawing " << key.first << " column " << key.second;
        }
        for (const ShownCurve& c : shownCurvesRead(*f))
            EXPECT_GT(shareDrawn(c), 0.3) << c.name << " of drawing " << c.drawing;
        if (change.looksOtherwise)
            EXPECT_NE(f->surface().image(), before) << "drawn again";
    }
}
