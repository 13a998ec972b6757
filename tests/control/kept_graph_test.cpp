// What a user keeps when a run does not complete: after Stop the part of a map computed
// before it stays drawn and an angle graph keeps the graph on show; a series too long for
// the inputs is refused before anything is cleared; and arrays that hold no completed result
// are not saved.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <functional>
#include <utility>
#include <vector>

#include "control/engine_front.h"
#include "control/maps_driver.h"
#include "graph/picture_commands.h"
#include "graph/shown_curves_window.h"
#include "platform/core/clock.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/events.h"
#include "support/display_changes.h"
#include "support/scratch.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/optDisp.h"
#include "distributions/panel_layout.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "simulation/ui/plot_lee.h"

namespace {

// Runs the maps on one thread for the scope, so that the events run between the columns
// whatever the machine's speed.
struct OneThread {
    OneThread() { setenv("ARCOLUX_THREADS", "1", 1); }
    ~OneThread() { unsetenv("ARCOLUX_THREADS"); }
};

class KeptGraph : public StartedWindow {
protected:
    void TearDown() override
    {
        tk::setDoEventsHook({});
        StartedWindow::TearDown();
    }

    // The plot area of the angle graph as drawn now.
    QImage plotArea()
    {
        const tk::Canvas& c = f->surface();
        const int l = static_cast<int>(f->PlotLeft / 15), t = static_cast<int>(f->PlotTop / 15);
        const int r = static_cast<int>(f->PlotRight / 15), b = static_cast<int>(f->PlotBottom / 15);
        return c.image().copy(l, t, r - l, b - t);
    }

    // Presses Stop (answered Yes) at the n-th time the run lets events through.
    void stopAt(int n)
    {
        pumps = 0;
        tk::setDoEventsHook([this, n] {
            if (++pumps == n && cmdStop(*f).seen())
                cmdStop(*f).userClick();
        });
        script().expectMessage("Calculation in progress!", tk::Yes);
    }

    // Intensity against the scattering angle of a 10 um drop by Mie theory, complete: whether it completed.
    bool drewAngleGraphOfADrop()
    {
        choose("Intensity v. scattering angle");
        chooseMethod("Mie");
        txtRadius(*f).userType("10");
        cmdNewPlot(*f).userClick();
        return !f->RunStopped;
    }

    // The pixels of `image` in `colour`.
    static int pixelsOf(const QImage& image, std::uint32_t colour)
    {
        const QRgb want = tk::toQColor(colour).rgb();
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixel(x, y) == want;
        return pixels;
    }

    // Clicks New plot, pressing Stop (answered Yes) while the engine computes the series (the
    // first events it lets through).
    void newPlotStoppedInTheEngine()
    {
        tk::setDoEventsHook([this] {
            if (control::engineRunning() && cmdStop(*f).seen() && f->RunState != kRunStop)
                cmdStop(*f).userClick();
        });
        script().expectMessage("Calculation in progress!", tk::Yes);
        cmdNewPlot(*f).userClick();
        tk::setDoEventsHook({});
    }

    // Clicks `command`, on one thread, pressing Stop (answered Yes) the first time the run lets
    // events through with `due` holding; whether Stop was pressed.
    bool stoppedWhen(tk::CommandButton& command, const std::function<bool()>& due)
    {
        bool asked = false;
        tk::setDoEventsHook([&] {
            if (!asked && f->CalculationRunning && cmdStop(*f).seen() && due()) {
                asked = true;
                cmdStop(*f).userClick();
            }
        });
        script().expectMessage("Calculation in progress!", tk::Yes);
        {
            OneThread one;
            command.userClick();
        }
        tk::setDoEventsHook({});
        return asked;
    }

    // A scan against radius at 0.65 um, complete: its plot area.
    QImage completeScanAtRed()
    {
        choose("Intensity v. radius");
        txtLambda(*f).userType("0.65");
        txtXmin(*f).userType("1");
        txtXmax(*f).userType("20");
        cboStep(*f).setText("0.01");
        cmdNewPlot(*f).userClick();
        EXPECT_FALSE(f->RunStopped);
        return plotArea();
    }
    // Its overplot at 0.45 um, stopped early: whether it was stopped.
    bool overplotInBlueStopped()
    {
        txtLambda(*f).userType("0.45");
        EXPECT_TRUE(cmdOverPlot(*f).visible() && cmdOverPlot(*f).enabled());
        return stoppedWhen(cmdOverPlot(*f), [&] { return f->XScanFraction > 0.01f; });
    }

    // Every display change draws the graph on show again with its curves in `colours` (one
    // polarisation alone in one of them), kept in the graph on show and on the plot.
    // The pictures are saved as `pictures`_<change>.png. `onThePlot`: the curves' pixels are
    // looked for on the plot too.
    void expectEveryRedrawIn(const std::vector<std::uint32_t>& colours, const QString& pictures, bool onThePlot = true)
    {
        const auto coloursOnShow = [&] {
            std::vector<std::uint32_t> c;
            for (const ShownCurve& k : f->ShownCurves)
                c.push_back(k.colour);
            return c;
        };
        for (const DisplayChange& change : displayChanges()) {
            SCOPED_TRACE(change.name);
            const QImage before = f->surface().image().copy();
            const auto asked = script().shown().size();
            change.make(*f);
            EXPECT_EQ(script().shown().size(), asked) << "drawn again without a question";
            EXPECT_TRUE(f->surface().save(picturePath(QString("%1_%2.png").arg(pictures, QString::fromLatin1(change.name)))));
            const std::vector<std::uint32_t> now = coloursOnShow();
            ASSERT_FALSE(now.empty());
            if (!change.onePolarisation)
                EXPECT_EQ(now, colours);
            for (const std::uint32_t c : now)
                EXPECT_NE(std::find(colours.begin(), colours.end(), c), colours.end()) << std::hex << c;
            // Drawn on the plot in those colours.
            const QImage plot = plotArea();
            for (const std::uint32_t c : onThePlot ? now : std::vector<std::uint32_t>{})
                EXPECT_GT(pixelsOf(plot, c), 50) << std::hex << c;
            if (change.looksOtherwise)
                EXPECT_NE(f->surface().image(), before) << "drawn again";
        }
    }

    int pumps = 0;
};

// Pixels of the first map panel painted in a colour of the map: neither the panel's pale
// background nor the window's grey.
int paintedCells(Form1& w)
{
    tk::Canvas& c = w.surface();
    const auto windowBackground = c.point(30, 30);  // the corner, where nothing is drawn
    int painted = 0;
    const double left = w.PlotLeft, right = w.MapPanelWidth;
    for (double y = w.PlotTop + 150; y < w.PlotBottom - 150; y += 150)
        for (double x = left + 150; x < right - 150; x += 150) {
            const auto p = c.point(x, y);
            if (p != tk::RGB(255, 255, 224) && p != windowBackground &&
                p != tk::RGB(192, 192, 192))
                ++painted;
        }
    return painted;
}

TEST_F(KeptGraph, AStoppedMapKeepsTheColumnsComputedBeforeTheStop)
{
    choose("Map: angle v. radius");
    txtF9_min(*f).userType("5");
    txtF9_max(*f).userType("300");
    txtF9_step(*f).userType("60");
    cboStep(*f).setText("0.5");
    // Stop while the tenth column is drawn, with fifty left. The steps' values are all set up
    // before the first column is drawn (the step index runs past the last step), then each
    // column is drawn at its step.
    std::int32_t stoppedAt = -1;
    bool drawing = false;
    tk::setDoEventsHook([&] {
        if (!f->CalculationRunning)
            return;
        drawing = drawing || f->StepIndex > 60;
        if (drawing && stoppedAt < 0 && f->StepIndex >= 10 && f->StepIndex <= 60 && cmdStop(*f).seen()) {
            stoppedAt = f->StepIndex;
            cmdStop(*f).userClick();
        }
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    const QImage found = f->surface().image().copy();
    {
        OneThread one;
        cmdNewPlot(*f).userClick();
    }
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_TRUE(f->RunStopped);
    // The user's Stop keeps the partial map: the drawing found before New plot, which a run
    // refused from inside puts back, does not come back here.
    EXPECT_NE(f->surface().image(), found);
    EXPECT_GE(stoppedAt, 10);
    EXPECT_LT(stoppedAt, 60) << "stopped while columns were left";
    EXPECT_GT(paintedCells(*f), 0) << "the columns painted before the stop are kept";
    EXPECT_TRUE(f->surface().save(picturePath("stopped_map.png")));
}

// What a run leaves beside the graph while it runs, in twips of the window's surface: the
// progress bar, and the lines of the wavelength, sample or step being computed.
struct Leftovers {
    int progressBar = 0;  // pixels in the colour of the progress bar
    int runLines = 0;     // black pixels where the run writes its lines
};

Leftovers leftoversOf(Form1& w, double captionRight)
{
    const tk::Canvas& c = w.surface();
    Leftovers found;
    auto count = [&](double l, double t, double r, double b, auto is) {
        int n = 0;
        for (double y = t; y < b; y += 15)
            for (double x = l; x < r; x += 15)
                n += is(c.point(x, y));
        return n;
    };
    const auto bar = [](std::int64_t p) { return p == 0xC0FF00; };
    // The lines are written in black, smoothed at their edges.
    const auto ink = [](std::int64_t p) {
        return p >= 0 && (p & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && ((p >> 16) & 0xFF) < 128;
    };
    found.progressBar = count(12000, 1900, 15000, 2000, bar);
    found.runLines = count(9200, 923, 11700, 1375, ink) + count(9200, 2800, captionRight, 3000, ink);
    return found;
}

// Stop during the wavelengths of white light: the window shows no progress afterwards, as after
// a completed run (the bar at its stopped percentage and the line of the wavelength were left).
TEST_F(KeptGraph, AStoppedWhiteLightRunLeavesNoProgressOnScreen)
{
    cboWave(*f).setText("30");
    // A drop large enough that the run lasts over several passes of the events.
    txtRadius(*f).userType("400");
    // Stop once the run shows its progress and the line of a wavelength.
    Leftovers during;
    tk::setDoEventsHook([&] {
        if (!f->CalculationRunning || !cmdStop(*f).seen() || f->StopAsked)
            return;
        during = leftoversOf(*f, 12000);
        if (during.progressBar > 0 && during.runLines > 0)
            cmdStop(*f).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    {
        OneThread one;
        cmdNewPlot(*f).userClick();
    }
    ASSERT_TRUE(f->RunStopped);
    EXPECT_GT(during.progressBar, 0) << "the run showed its progress";
    EXPECT_GT(during.runLines, 0);
    const Leftovers after = leftoversOf(*f, 12000);
    EXPECT_EQ(after.progressBar, 0);
    EXPECT_EQ(after.runLines, 0);
    EXPECT_FALSE(txtProgress(*f).visible());
    EXPECT_FALSE(cmdStop(*f).visible());
    EXPECT_TRUE(f->grab().save(picturePath("stopped_white_light.png")));
}

// A map the user stopped ends as a completed map does for the columns computed: no step line
// or progress left, the columns drawn again on the scale of what was computed, and the colour
// scale above the third panel that says what the colours mean. The columns not computed stay
// blank.
TEST_F(KeptGraph, AStoppedMapShowsItsColourScaleAndNoProgress)
{
    choose("Map: angle v. radius");
    txtF9_min(*f).userType("5");
    txtF9_max(*f).userType("400");
    txtF9_step(*f).userType("20");
    cboStep(*f).setText("1");
    Leftovers during;
    tk::setDoEventsHook([&] {
        if (f->CalculationRunning && f->MapColumnsKept >= 6 && cmdStop(*f).seen() && !f->StopAsked) {
            // The surface as a repaint now shows it (the step line is drawn when the events run).
            tk::beforeEvents();
            during = leftoversOf(*f, 9900);
            // The bar follows the fraction the run last reported, which may lag the columns
            // taken in by a poll when the run goes on while the window thread waits.
            if (during.progressBar > 0 && during.runLines > 0)
                cmdStop(*f).userClick();
        }
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    {
        OneThread one;
        cmdNewPlot(*f).userClick();
    }
    ASSERT_TRUE(f->RunStopped);
    EXPECT_GT(during.runLines, 0) << "the run wrote its step line";
    EXPECT_GT(during.progressBar, 0);
    const Leftovers after = leftoversOf(*f, 9900);
    EXPECT_EQ(after.progressBar, 0);
    EXPECT_EQ(after.runLines, 0);

    // The colour scale over the third panel: the many colours of its bar.
    const tk::Canvas& c = f->surface();
    const double L = f->PlotLeft, T = f->PlotTop, W = f->MapPanelWidth;
    QSet<std::int64_t> barColours;
    for (double x = 2 * W + L + 30; x < 3 * W - 30; x += 15)
        barColours.insert(c.point(x, T - 500));
    EXPECT_GT(barColours.size(), 20) << "no colour scale";

    // The columns computed are drawn, the others are blank.
    const std::int32_t kept = f->MapColumnsKept;
    EXPECT_GE(kept, 6);
    EXPECT_LT(kept, 21);
    const double pitch = f->MapColumnWidth;
    // Column k is centred at L + k * pitch, the last one only half as wide.
    auto columnPainted = [&](std::int32_t k) {
        const double x = L + k * pitch - (k == 20 ? pitch / 4 : 0);
        int painted = 0;
        for (double y = T + 100; y < f->PlotBottom - 100; y += 150) {
            const auto p = c.point(x, y);
            painted += p != tk::RGB(255, 255, 224) && p != tk::RGB(192, 192, 192) && p != c.point(30, 30);
        }
        return painted;
    };
    EXPECT_GT(columnPainted(1), 0);
    EXPECT_EQ(columnPainted(20), 0) << "a column never computed is drawn";
    EXPECT_TRUE(f->surface().save(picturePath("stopped_map_scale.png")));
    EXPECT_TRUE(f->grab().save(picturePath("stopped_map_window.png")));
}

// The three panels of a map with the colour scale above them (or without, from the panels'
// top), as drawn now or in `image`.
QImage mapPanels(Form1& w, const QImage& image = {}, bool withScale = true)
{
    const int l = static_cast<int>(w.PlotLeft / 15), t = static_cast<int>((w.PlotTop - (withScale ? 1300 : 0)) / 15);
    const int r = static_cast<int>(3 * w.MapPanelWidth / 15), b = static_cast<int>(w.PlotBottom / 15);
    return (image.isNull() ? w.surface().image() : image).copy(l, t, r - l, b - t).convertToFormat(QImage::Format_RGB32);
}

std::vector<float> rowsOf(const Array2<float>& a) { return {a.data(), a.data() + a.size()}; }

// What the readout shows over a few cells of each panel of the map on show (none empty).
std::vector<QString> mapReadings(Form1& w)
{
    std::vector<QString> readings;
    for (int panel = 0; panel < 3; ++panel)
        for (const double at : {0.2, 0.5, 0.8}) {
            // Panel k spans PlotLeft + k x width .. (k + 1) x width.
            const double x = w.PlotLeft + panel * w.MapPanelWidth + at * (w.MapPanelWidth - w.PlotLeft);
            const double y = w.PlotTop + (1 - at) * (w.PlotBottom - w.PlotTop);
            readings.push_back(graphReading(w, x, y));
            EXPECT_FALSE(readings.back().isEmpty()) << "a reading at " << x << ", " << y;
        }
    return readings;
}

// One of the two entries of a list chosen: the one not shown now, or the one shown at first.
struct OtherEntry {
    tk::ComboBox& box;
    QString shown;
    int other;
    OtherEntry(tk::ComboBox& b, const QString& a, const QString& c)
        : box(b), shown(b.text()), other(b.items().indexOf(shown == a ? c : a))
    {
    }
    void choose(bool otherOne) { box.userSelect(otherOne ? other : box.items().indexOf(shown)); }
};

// The boxes of a map: its second parameter, its angle (or inner) range and step.
struct MapBoxes {
    const char *min, *max, *steps, *xmin, *xmax, *step;
};

void typeMapBoxes(Form1& w, const MapBoxes& b)
{
    txtF9_min(w).userType(b.min);
    txtF9_max(w).userType(b.max);
    txtF9_step(w).userType(b.steps);
    txtXmin(w).userType(b.xmin);
    txtXmax(w).userType(b.xmax);
    cboStep(w).setText(b.step);
}

// A complete map on show stays the map on show when the next map is stopped: its drawing comes
// back whole, its rows (what Replot and the exports read) and the Information panel are its own
// again, and a new colour scale redraws it from them cell for cell as it was drawn at that scale
// before the stopped run, on its own axes though the boxes were changed for the stopped run.
// Nothing of the stopped run's columns is left on screen. Stopped while the columns are drawn on
// the window thread (the Debye series), and while the engine sums them (the Mie series), on maps
// of angles and over two parameters.
TEST_F(KeptGraph, AStoppedMapGivesWayToTheCompleteMapOnShow)
{
    const MapBoxes small{"5", "100", "20", "0", "180", "1"};
    const struct {
        const char* graph;
        const char* method;
        bool whileDrawn;  // stopped once two columns are drawn, else while the engine runs
        MapBoxes complete, stopped;
    } cases[] = {
        {"Map: angle v. radius", "Debye", true, small, {"5", "100", "20", "0", "180", "0.1"}},
        {"Map: angle v. radius", "Mie", false, small, {"5", "100", "20", "0", "180", "0.1"}},
        // Another second parameter and angle range for the stopped run.
        {"Map: angle v. radius", "Mie", false, small, {"50", "400", "200", "100", "170", "0.05"}},
        {"Map: Q v. RI & size x", "Mie", false, {"1.3", "1.6", "10", "0.1", "30", "12"},
         {"1.1", "2", "300", "1", "200", "300"}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(&c - cases);
        SCOPED_TRACE(n);
        choose(c.graph);
        chooseMethod("Mie");
        typeMapBoxes(*f, c.complete);
        cmdNewPlot(*f).userClick();
        ASSERT_FALSE(f->RunStopped);
        ASSERT_LT(f->MapColumnsKept, 0) << "a complete map";
        // The oracle: the complete map as its own run drew it, at two colour scales.
        OtherEntry scale(cboBright(*f), "2", "3");
        scale.choose(true);
        const QImage completeAtOther = mapPanels(*f);
        scale.choose(false);
        const QImage complete = mapPanels(*f);
        ASSERT_NE(complete, completeAtOther) << "the colour scale redraws the map";
        const std::vector<float> perp = rowsOf(f->LeeComp1Perp), para = rowsOf(f->LeeComp1Para);
        const float paramMin = f->MapParamMin, paramMax = f->MapParamMax;
        const QString method = lblDebyeRays(*f).caption(), sphere = lblSphere(*f).caption();
        const QString title = f->windowTitle();
        const std::vector<QString> readings = mapReadings(*f);
        EXPECT_TRUE(f->surface().save(picturePath(QString("complete_map_%1.png").arg(n))));

        // A longer map, stopped by the user as it computes.
        chooseMethod(c.method);
        typeMapBoxes(*f, c.stopped);
        bool asked = false;
        QString during;
        tk::setDoEventsHook([&] {
            const bool due = c.whileDrawn ? f->MapColumnsKept >= 2 : control::engineRunning();
            if (!asked && f->CalculationRunning && due && cmdStop(*f).seen()) {
                asked = true;
                during = lblDebyeRays(*f).caption();
                cmdStop(*f).userClick();
            }
        });
        // While the question waits, the complete map is on show, not the run's columns.
        QImage whileAsked;
        script().expectMessage("Calculation in progress!", tk::Yes, [&] { whileAsked = f->surface().image().copy(); });
        {
            OneThread one;
            cmdNewPlot(*f).userClick();
        }
        tk::setDoEventsHook({});
        ASSERT_TRUE(asked);
        ASSERT_TRUE(f->RunStopped);
        EXPECT_FALSE(f->CalculationRunning);
        // (The image is cut as the complete map's; the run's step line stands above the panels.)
        EXPECT_TRUE(mapPanels(*f, whileAsked, false) == mapPanels(*f, {}, false))
            << "the complete map is shown while the user is asked";
        EXPECT_TRUE(whileAsked.save(picturePath(QString("complete_map_while_asked_%1.png").arg(n))));
        EXPECT_TRUE(mapPanels(*f) == complete) << "the complete map is on show again";
        EXPECT_EQ(rowsOf(f->LeeComp1Perp), perp);
        EXPECT_EQ(rowsOf(f->LeeComp1Para), para);
        // The stopped run described itself as it ran; the complete map is described again.
        if (QString(c.method) != "Mie")
            EXPECT_NE(during, method);
        EXPECT_EQ(lblDebyeRays(*f).caption(), method) << "the panel describes the complete map";
        EXPECT_EQ(lblSphere(*f).caption(), sphere);
        EXPECT_EQ(f->windowTitle(), title);
        EXPECT_TRUE(f->ResultsComplete) << "the complete map may be saved";
        EXPECT_EQ(mapReadings(*f), readings) << "the readout reads the complete map's cells";
        EXPECT_TRUE(f->surface().save(picturePath(QString("stopped_on_complete_map_%1.png").arg(n))));

        // A display option redraws the complete map on its own axes, not the stopped run's.
        scale.choose(true);
        EXPECT_EQ(f->MapParamMin, paramMin) << "the redraw reads the complete map's second parameter";
        EXPECT_EQ(f->MapParamMax, paramMax);
        EXPECT_TRUE(mapPanels(*f) == completeAtOther) << "the new colour scale draws the complete map";
        EXPECT_TRUE(f->surface().save(picturePath(QString("stopped_on_complete_map_rescaled_%1.png").arg(n))));
        scale.choose(false);
    }
}

// The arrays a graph of curves is drawn from, as numbers.
std::vector<double> curvesOf(Form1& w)
{
    std::vector<double> v;
    for (const Array1<double>* a : {&w.IntensityPerp, &w.IntensityPara, &w.IntensityUnpol})
        v.insert(v.end(), a->data(), a->data() + a->size());
    for (const Array2<double>* a : {&w.WaveIntensityPerp, &w.WaveIntensityPara})
        v.insert(v.end(), a->data(), a->data() + a->size());
    for (double x : {w.CalcXMin, w.CalcXMax, w.Radius})
        v.push_back(x);
    v.push_back(w.LastPointIndex);
    return v;
}

// Stop on a scan over the size and on white light brings back the complete graph of its kind:
// its curves (what Replot, a display option and the exports read) and the Information panel and
// title that describe it; another polarisation chosen after the stop redraws the complete graph
// exactly as it drew it before the stopped run, over its own range, though the boxes hold the
// stopped run's, and starts no run.
TEST_F(KeptGraph, AStoppedScanOrWhiteLightGivesWayToTheCompleteGraph)
{
    const struct {
        const char* name;
        std::function<void()> complete, stopped;  // the choices of each run
        std::function<bool()> due;                // when the stop is pressed
        std::function<OtherEntry()> option;       // the display option
    } cases[] = {
        {"scan",
         [&] {
             choose("Intensity v. radius");
             txtXmin(*f).userType("1");
             txtXmax(*f).userType("20");
             cboStep(*f).setText("0.1");
         },
         [&] {
             txtXmin(*f).userType("1000");
             txtXmax(*f).userType("1002");
             cboStep(*f).setText("0.01");
         },
         [&] { return control::engineRunning() && f->XScanFraction > 0.01f; },
         [&] { return OtherEntry(cboPol(*f), "Parallel", "Perpendicular"); }},
        {"white light",
         [&] {
             choose("Intensity v. scattering angle");
             cboWave(*f).setText("30");
             txtRadius(*f).userType("10");
         },
         [&] { txtRadius(*f).userType("400"); },
         [&] { return leftoversOf(*f, 12000).runLines > 0; },
         [&] { return OtherEntry(cboPol(*f), "Parallel", "Perpendicular"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.complete();
        cmdNewPlot(*f).userClick();
        ASSERT_FALSE(f->RunStopped);
        OtherEntry option = c.option();
        ASSERT_GE(option.other, 0);
        option.choose(true);
        const QImage completeAtOther = plotArea();
        option.choose(false);
        const QImage complete = plotArea();
        ASSERT_NE(complete, completeAtOther) << "the option redraws the graph";
        const std::vector<double> curves = curvesOf(*f);
        const QString sphere = lblSphere(*f).caption(), title = f->windowTitle();

        c.stopped();
        ASSERT_TRUE(stoppedWhen(cmdNewPlot(*f), c.due));
        ASSERT_TRUE(f->RunStopped);
        EXPECT_TRUE(plotArea() == complete) << "the complete graph is on show";
        EXPECT_EQ(curvesOf(*f), curves) << "the complete graph's curves are back";
        EXPECT_EQ(lblSphere(*f).caption(), sphere);
        EXPECT_EQ(f->windowTitle(), title);
        EXPECT_TRUE(f->ResultsComplete) << "the complete graph may be saved";
        bool ran = false;
        tk::setDoEventsHook([&] { ran = ran || f->CalculationRunning; });
        option.choose(true);
        tk::setDoEventsHook({});
        EXPECT_FALSE(ran) << "the option starts no run";
        EXPECT_TRUE(plotArea() == completeAtOther) << "the option redraws the complete graph";
        EXPECT_TRUE(f->grab().save(picturePath(QString("stopped_curves_%1.png").arg(&c - cases))));
        option.choose(false);
    }
}

TEST_F(KeptGraph, AStoppedAngleGraphKeepsTheGraphOnShow)
{
    const QImage before = plotArea();
    ASSERT_FALSE(before.isNull());
    chooseMethod("Debye");
    txtRadius(*f).userType("300");
    newPlotStoppedInTheEngine();
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_TRUE(plotArea() == before) << "the graph before the stopped run is still shown";
}

TEST_F(KeptGraph, ASeriesTooLongForTheInputsIsRefusedBeforeTheGraphIsCleared)
{
    const QImage before = plotArea();
    const std::vector<double> intensities(&f->IntensityPerp[0], &f->IntensityPerp[0] + 182);
    txtRadius(*f).userType("20000");
    cboStep(*f).setText("0.01");
    bool runningWhenRefused = true;
    script().expectMessage("Input error", tk::Ok);
    tk::setDoEventsHook([&] { runningWhenRefused = runningWhenRefused && f->CalculationRunning; });
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(script().shown().empty());
    EXPECT_TRUE(script().shown().back().prompt.startsWith("Reduce radius or increase wavelength\r"));
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_TRUE(plotArea() == before) << "the graph is kept";
    EXPECT_EQ(std::vector<double>(&f->IntensityPerp[0], &f->IntensityPerp[0] + 182), intensities)
        << "and its results";
    // They are still a completed result: the user may save them.
    script().expectSaveFile(QString::fromStdString(scratchPath("kept.txt")));
    mnuSaveText(*f).userClick();
}

// What a save after a stopped New plot writes is the graph on show's, as before the run; where no
// complete graph was on show, nothing is saved.
TEST_F(KeptGraph, ResultsOfAStoppedRunAreNotSaved)
{
    const auto savedText = [&](const char* name) {
        const std::string path = scratchPath(name);
        script().expectSaveFile(QString::fromStdString(path));
        // The file's date line is the save's: one clock for both saves, so a second turning
        // between them changes nothing.
        const FixedDateClock date("01-01-2000 00:00:00");
        const ScopedClock clock(date);
        mnuSaveText(*f).userClick();
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = savedText("before_stop.txt");
    ASSERT_FALSE(before.empty());
    chooseMethod("Debye");
    txtRadius(*f).userType("300");
    stopAt(3);
    cmdNewPlot(*f).userClick();
    ASSERT_TRUE(f->RunStopped);
    EXPECT_EQ(savedText("after_stop.txt"), before) << "the graph on show is saved, not the stopped run's results";
    // A second stop, over a graph of another kind: nothing complete is left to save.
    choose("Intensity v. radius");
    stopAt(3);
    cmdNewPlot(*f).userClick();
    ASSERT_TRUE(f->RunStopped);
    for (tk::MenuItem* save : {&mnuSave(*f), &mnuSaveText(*f)}) {
        script().expectMessage("File error", "There are no results to save", tk::Ok);
        save->userClick();  // no file name is asked for
    }
    // A completed run can be saved again.
    txtRadius(*f).userType("10");
    cmdNewPlot(*f).userClick();
    script().expectSaveFile(QString::fromStdString(scratchPath("completed.txt")));
    mnuSaveText(*f).userClick();
}

// A complete Lee diagram on show stays on show when the next one is stopped while the engine
// computes its columns: its drawing and its kept colours (what Replot and the exports read) come
// back whole.
TEST_F(KeptGraph, AStoppedLeeDiagramGivesWayToTheCompleteDiagramOnShow)
{
    choose("Lee diagram: radius");
    cboWave(*f).userType("RGB");
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(f->RunStopped);
    const QImage complete = mapPanels(*f);
    const std::vector<float> perp = rowsOf(f->LeeComp1Perp), para = rowsOf(f->LeeComp3Para);

    // More steps at a finer angle step, stopped as the engine computes them.
    txtRmax(*f).userType("60");
    txtRstep(*f).userType("40");
    bool asked = false;
    tk::setDoEventsHook([&] {
        if (!asked && f->CalculationRunning && control::engineRunning() && cmdStop(*f).seen()) {
            asked = true;
            cmdStop(*f).userClick();
        }
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    {
        OneThread one;
        cmdNewPlot(*f).userClick();
    }
    tk::setDoEventsHook({});
    ASSERT_TRUE(asked);
    ASSERT_TRUE(f->RunStopped);
    EXPECT_TRUE(mapPanels(*f) == complete) << "the complete diagram is on show again";
    EXPECT_EQ(rowsOf(f->LeeComp1Perp), perp);
    EXPECT_EQ(rowsOf(f->LeeComp3Para), para);
    EXPECT_TRUE(f->surface().save(picturePath("stopped_on_complete_lee.png")));
}

} // namespace

namespace {

std::string bytesOfFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The curves on show as numbers and names: what the readout, Copy curves and the table saved read.
std::vector<std::string> shownCurvesOf(Form1& w)
{
    std::vector<std::string> v;
    for (const ShownCurve& c : shownCurvesToCopy(w)) {
        v.push_back(c.name + " " + std::to_string(c.drawing) + " " + std::to_string(c.colour));
        for (std::size_t k = 0; k < c.x.size(); ++k)
            v.push_back(std::to_string(c.x[k]) + " " + std::to_string(c.y[k]));
    }
    for (const std::string& legend : shownLegends(w))
        v.push_back(legend);
    return v;
}

} // namespace

// Stop during an overplot leaves the graph on show as it was: every earlier drawing and its
// legend, the Information panel, a Save that writes what it wrote before, and a display option
// after the stop that redraws those drawings as it did before the stopped overplot.
TEST_F(KeptGraph, AStoppedOverplotLeavesTheDrawingsOnShow)
{
    FixedClock fixed;
    ScopedClock clock(fixed);
    const std::string dir = scratchPath("stopped_overplot");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    choose("Intensity v. scattering angle");
    txtRadius(*f).userType("10");
    cmdNewPlot(*f).userClick();
    txtRadius(*f).userType("12");
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    OtherEntry option(cboPol(*f), "Parallel", "Perpendicular");
    ASSERT_GE(option.other, 0);
    option.choose(true);
    const QImage twoAtOther = plotArea();
    option.choose(false);
    const QImage two = plotArea();
    ASSERT_NE(two, twoAtOther) << "the option redraws the drawings";
    const std::vector<std::string> curves = shownCurvesOf(*f);
    ASSERT_EQ(shownLegends(*f).size(), 2u);
    const QString sphere = lblSphere(*f).caption(), method = lblDebyeRays(*f).caption(), title = f->windowTitle();
    // What Save wrote of the two drawings: the result file and the table of the curves on show.
    auto save = [&](const std::string& name) {
        script().expectMessage("Save results", tk::Yes);
        script().expectSaveFile(QString::fromStdString(dir + "/" + name + ".mie"));
        mnuSave(*f).userClick();
        return bytesOfFile(dir + "/" + name + ".mie") + "\n--\n" + bytesOfFile(dir + "/" + name + ".txt");
    };
    // A third drawing, of a drop large enough to be stopped while the engine sums it. (A result
    // file gives the boxes as they stand: they are typed before the save to compare with.)
    txtRadius(*f).userType("1500");
    const std::string saved = save("complete");
    ASSERT_NE(saved.find("r = 12"), std::string::npos);
    bool asked = false;
    tk::setDoEventsHook([&] {
        if (!asked && control::engineRunning() && cmdStop(*f).seen()) {
            asked = true;
            cmdStop(*f).userClick();
        }
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    {
        OneThread one;
        cmdOverPlot(*f).userClick();
    }
    tk::setDoEventsHook({});
    ASSERT_TRUE(asked);
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_TRUE(plotArea() == two) << "the two drawings are on show, with their legend";
    EXPECT_TRUE(f->surface().save(picturePath("stopped_overplot.png")));
    EXPECT_EQ(shownCurvesOf(*f), curves) << "the curves read back are the two drawings'";
    EXPECT_EQ(lblSphere(*f).caption(), sphere);
    EXPECT_EQ(lblDebyeRays(*f).caption(), method);
    EXPECT_EQ(f->windowTitle(), title);
    EXPECT_TRUE(f->ResultsComplete) << "the drawings on show may be saved";
    EXPECT_EQ(save("after_stop"), saved) << "Save writes what it wrote before the stopped overplot";
    bool ran = false;
    tk::setDoEventsHook([&] { ran = ran || f->CalculationRunning; });
    option.choose(true);
    tk::setDoEventsHook({});
    EXPECT_FALSE(ran) << "the option starts no run";
    EXPECT_TRUE(plotArea() == twoAtOther) << "the option redraws the two drawings";
    EXPECT_TRUE(f->surface().save(picturePath("stopped_overplot_other_option.png")));
    option.choose(false);
    EXPECT_TRUE(plotArea() == two);
    std::filesystem::remove_all(dir);
}

namespace {

// Whether a pixel of the plot area lies in its top right corner, where the legend stands.
bool inLegend(const QImage& area, int x, int y) { return x > area.width() * 4 / 5 && y < area.height() / 6; }

// The first and last columns of the plot area where `after` differs from `before` outside the
// legend; {-1, -1} where nothing differs.
std::pair<int, int> changedColumns(const QImage& before, const QImage& after)
{
    std::pair<int, int> span{-1, -1};
    for (int x = 0; x < std::min(before.width(), after.width()); ++x)
        for (int y = 0; y < std::min(before.height(), after.height()); ++y)
            if (before.pixel(x, y) != after.pixel(x, y) && !inLegend(after, x, y)) {
                if (span.first < 0)
                    span.first = x;
                span.second = x;
                break;
            }
    return span;
}

// Whether a curve of the graph passes within two pixels of row y in column x: a red drawing, not
// the pale background or the cyan grid.
bool curveNear(const QImage& image, int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy) {
        if (y + dy < 0 || y + dy >= image.height())
            continue;
        const QColor c = image.pixelColor(x, y + dy);
        if (c.red() > 100 && c.green() < 100 && c.blue() < 100)
            return true;
    }
    return false;
}

} // namespace

// A New plot over 20 to 60 degrees stopped over a complete graph of 0 to 180 degrees: the graph on
// show keeps its axes, and an Overplot of the same drop after it is computed over them and drawn
// on them, over the curves of the graph on show (not stretched from the stopped run's range).
TEST_F(KeptGraph, AnOverplotAfterAStoppedNewPlotLiesOnTheAxesOfTheGraphOnShow)
{
    choose("Intensity v. scattering angle");
    chooseMethod("Mie");
    txtRadius(*f).userType("10");
    txtXmin(*f).userType("0");
    txtXmax(*f).userType("180");
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(f->RunStopped);
    const QImage complete = plotArea();
    EXPECT_TRUE(f->surface().save(picturePath("complete_0_180.png")));

    txtXmin(*f).userType("20");
    txtXmax(*f).userType("60");
    ASSERT_TRUE(stoppedWhen(cmdNewPlot(*f), [] { return true; }));
    ASSERT_TRUE(f->RunStopped);
    ASSERT_TRUE(plotArea() == complete) << "the complete graph is on show";
    EXPECT_EQ(f->XMin, 0) << "the graph on show keeps its range";
    EXPECT_EQ(f->XMax, 180);
    ASSERT_TRUE(cmdOverPlot(*f).visible() && cmdOverPlot(*f).enabled());
    cmdOverPlot(*f).userClick();
    ASSERT_FALSE(f->RunStopped);
    const QImage overplotted = plotArea();
    EXPECT_TRUE(f->surface().save(picturePath("overplot_after_a_stopped_new_plot.png")));

    // Computed and drawn over the axes of the graph on show, from 0 to 180 degrees, though the
    // boxes hold 20 to 60.
    EXPECT_EQ(f->CalcXMin, 0);
    EXPECT_EQ(f->CalcXMax, 180);
    const std::pair<int, int> drawn = changedColumns(complete, overplotted);
    EXPECT_LE(drawn.first, 3);
    EXPECT_GE(drawn.second, overplotted.width() - 4);
    // The same drop drawn again: where the overplot changed the picture, a curve of the graph on
    // show passes.
    int away = 0, changed = 0;
    for (int x = drawn.first; x >= 0 && x <= drawn.second; ++x)
        for (int y = 0; y < overplotted.height(); ++y)
            if (complete.pixel(x, y) != overplotted.pixel(x, y) && !inLegend(overplotted, x, y)) {
                ++changed;
                away += !curveNear(complete, x, y);
            }
    EXPECT_GT(changed, 100);
    EXPECT_LT(away, changed / 50) << "the overplot lies over the graph's own curves";
}

// A complete map offers no Overplot (a map is not drawn over), neither after its run nor when the
// map is chosen again, so no overplot can replace it half-made.
TEST_F(KeptGraph, AMapOffersNoOverplot)
{
    choose("Map: angle v. radius");
    chooseMethod("Mie");
    typeMapBoxes(*f, {"5", "100", "20", "0", "180", "1"});
    cmdNewPlot(*f).userClick();
    ASSERT_LT(f->MapColumnsKept, 0) << "a complete map";
    EXPECT_FALSE(cmdOverPlot(*f).visible() && cmdOverPlot(*f).enabled());
    choose("Map: angle v. radius");
    EXPECT_FALSE(cmdOverPlot(*f).visible() && cmdOverPlot(*f).enabled());
}

// Stop during an overplot of a scan over the size leaves the graph on show as it was: its drawing
// and legend, the curves read back, and a display option after the stop redraws it as before.
TEST_F(KeptGraph, AStoppedOverplotOfAScanLeavesTheGraphOnShow)
{
    choose("Intensity v. radius");
    txtXmin(*f).userType("1");
    txtXmax(*f).userType("20");
    cboStep(*f).setText("0.01");
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(f->RunStopped);
    OtherEntry option(cboPol(*f), "Parallel", "Perpendicular");
    ASSERT_GE(option.other, 0);
    option.choose(true);
    const QImage atOther = plotArea();
    option.choose(false);
    const QImage complete = plotArea();
    ASSERT_NE(complete, atOther);
    const std::vector<double> curves = curvesOf(*f);
    const std::vector<std::string> shown = shownCurvesOf(*f);

    txtRefractReal(*f).userType("1.5");
    ASSERT_TRUE(cmdOverPlot(*f).visible() && cmdOverPlot(*f).enabled());
    ASSERT_TRUE(stoppedWhen(cmdOverPlot(*f), [&] { return f->XScanFraction > 0.01f; }));
    EXPECT_FALSE(f->CalculationRunning);
    EXPECT_TRUE(f->surface().save(picturePath("stopped_scan_overplot.png")));
    EXPECT_TRUE(plotArea() == complete) << "the graph on show as it was";
    EXPECT_EQ(curvesOf(*f), curves) << "its curves are back";
    EXPECT_EQ(shownCurvesOf(*f), shown);
    option.choose(true);
    EXPECT_TRUE(f->surface().save(picturePath("stopped_scan_overplot_other_option.png")));
    EXPECT_TRUE(plotArea() == atOther) << "the option redraws the graph on show";
    option.choose(false);
}

namespace {

// The colours of the curves on show, as kept with them.
std::vector<std::uint32_t> shownColoursOf(const Form1& w)
{
    std::vector<std::uint32_t> colours;
    for (const ShownCurve& c : w.ShownCurves)
        colours.push_back(c.colour);
    return colours;
}

// A drawing's colour is its own run's: after an overplot of a scan in another wavelength is
// stopped, the graph on show keeps the colour of its own wavelength, and so does every redraw
// after it (a display option and back), though the wavelength box now holds the other one.
TEST_F(KeptGraph, AStoppedOverplotInAnotherWavelengthLeavesTheGraphInItsOwnColour)
{
    const QImage complete = completeScanAtRed();
    const std::vector<std::uint32_t> colours = shownColoursOf(*f);
    ASSERT_FALSE(colours.empty());
    ASSERT_TRUE(overplotInBlueStopped());
    EXPECT_TRUE(f->surface().save(picturePath("stopped_scan_overplot_other_wavelength.png")));
    EXPECT_TRUE(plotArea() == complete) << "the graph on show in its own colour";
    EXPECT_EQ(shownColoursOf(*f), colours);
    OtherEntry option(cboPol(*f), "Parallel", "Perpendicular");
    ASSERT_GE(option.other, 0);
    option.choose(true);
    option.choose(false);
    EXPECT_TRUE(f->surface().save(picturePath("stopped_scan_overplot_other_wavelength_redrawn.png")));
    EXPECT_TRUE(plotArea() == complete) << "a redraw keeps the drawing's own colour";
    EXPECT_EQ(shownColoursOf(*f), colours);
}

// A map of many more steps than the pixels of its panels, stopped with no complete map of its
// kind to come back: the columns computed are drawn once, at the panels' pixel columns (no more
// image columns formed than the pixels of a panel, however many steps were kept), so the window
// is the user's again at once. The picture is the one every step drawn gives, to the eye, and the
// next display option draws every step.
TEST_F(KeptGraph, AStoppedMapOfManyStepsIsDrawnOnceAtPixelColumns)
{
    choose("Map: angle v. radius");
    typeMapBoxes(*f, {"1", "20", "6000", "130", "150", "0.5"});
    std::int64_t formedBefore = -1;
    tk::setDoEventsHook([&] {
        if (formedBefore < 0 && f->CalculationRunning && f->MapColumnsKept >= 2500 && cmdStop(*f).seen()) {
            formedBefore = leeColumnsFormed();
            cmdStop(*f).userClick();
        }
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    {
        // The map keeps its first 2500 columns, all taken in by the Stop: how many more it keeps
        // hangs on the machine's speed (whether the engine is still summing them or the window
        // draws the last of them, and what the window takes in within its moment after the
        // Stop), and so would the pictures compared below.
        const control::StoppedMapColumns keeps(2500);
        OneThread one;
        cmdNewPlot(*f).userClick();
    }
    tk::setDoEventsHook({});
    ASSERT_GE(formedBefore, 0) << "stopped";
    ASSERT_TRUE(f->RunStopped);
    const std::int32_t kept = f->MapColumnsKept;
    ASSERT_EQ(kept, 2500);
    const std::int64_t formed = leeColumnsFormed() - formedBefore;
    const auto panelPixels = static_cast<std::int64_t>(f->MapPanelWidth / 15) + 1;
    EXPECT_GT(formed, 0) << "the kept columns are drawn";
    EXPECT_LE(formed, panelPixels) << "the kept columns are drawn one step a pixel column";
    const QImage atPixels = mapPanels(*f, {}, false);
    EXPECT_TRUE(atPixels.save(picturePath("stopped_map_at_pixel_columns.png")));

    // The kept part is painted, the steps never computed are blank (the panel's background).
    const tk::Canvas& c = f->surface();
    const double L = f->PlotLeft, W = f->MapPanelWidth, T = f->PlotTop, B = f->PlotBottom;
    auto painted = [&](double x) {
        int n = 0;
        for (double y = T + 100; y < B - 100; y += 150)
            n += c.point(x, y) != c.point(30, 30) && c.point(x, y) != tk::RGB(255, 255, 224);
        return n;
    };
    // (The first panel lies from L to W.)
    EXPECT_GT(painted(L + (W - L) * kept / 6000.0 / 2), 0);
    if (kept < 5400)
        EXPECT_EQ(painted(L + (W - L) * (kept / 6000.0 + 1) / 2), 0) << "a step never computed is drawn";

    // Every step drawn (a display option and back) gives the same picture to the eye: its ripple
    // changes from one step to the next, so a pixel column shows one of its steps, but blocks of
    // the panels' pixels agree in their mean colour. (The colour scale may move a little: the
    // image's brightest cell is looked for among the steps drawn.)
    OtherEntry scale(cboBright(*f), "2", "3");
    scale.choose(true);
    scale.choose(false);
    EXPECT_GT(leeColumnsFormed() - formedBefore, kept) << "the redraw draws every step";
    const QImage everyStep = mapPanels(*f, {}, false);
    EXPECT_TRUE(everyStep.save(picturePath("stopped_map_every_step.png")));
    ASSERT_EQ(atPixels.size(), everyStep.size());
    // Each pixel row's mean colour over the kept part of the first panel.
    const int keptPixels = static_cast<int>((W - L) / 15 * kept / 6000.0) - 2;
    int close = 0;
    for (int y = 0; y < atPixels.height(); ++y) {
        double d[3] = {0, 0, 0};
        for (int x = 0; x < keptPixels; ++x) {
            const QRgb a = atPixels.pixel(x, y), b = everyStep.pixel(x, y);
            d[0] += qRed(a) - qRed(b), d[1] += qGreen(a) - qGreen(b), d[2] += qBlue(a) - qBlue(b);
        }
        close += std::max({std::abs(d[0]), std::abs(d[1]), std::abs(d[2])}) / keptPixels <= 16;
    }
    EXPECT_GT(static_cast<double>(close) / atPixels.height(), 0.95);
}

} // namespace

// The graph kept after a stopped overplot in another wavelength is drawn again by every display
// change (Replot, either y scale, the Special graph size, Parallel then Replot) in the colour of
// its own run's wavelength, though the box holds the stopped run's: its curves kept in the graph
// on show keep their colours (one polarisation alone takes one of them) and are drawn in them.
TEST_F(KeptGraph, EveryRedrawOfTheGraphKeptKeepsTheColourOfItsOwnLight)
{
    completeScanAtRed();
    const std::vector<std::uint32_t> colours = shownColoursOf(*f);
    ASSERT_FALSE(colours.empty());
    ASSERT_TRUE(overplotInBlueStopped());
    ASSERT_EQ(shownColoursOf(*f), colours);
    expectEveryRedrawIn(colours, "kept_scan_own_light");
}

// A New plot of an angle graph in another wavelength stopped before it completes leaves the graph
// on show, and every display change keeps it in the colours it was drawn in.
TEST_F(KeptGraph, EveryRedrawAfterAStoppedNewPlotKeepsTheColourOfTheGraphOnShow)
{
    txtRadius(*f).userType("300");
    txtXmin(*f).userType("130");
    txtXmax(*f).userType("150");
    txtLambda(*f).userType("0.65");
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(f->RunStopped);
    const std::vector<std::uint32_t> colours = shownColoursOf(*f);
    ASSERT_FALSE(colours.empty());
    txtLambda(*f).userType("0.45");
    chooseMethod("Debye");
    newPlotStoppedInTheEngine();
    ASSERT_FALSE(f->CalculationRunning);
    ASSERT_EQ(shownColoursOf(*f), colours);
    expectEveryRedrawIn(colours, "stopped_new_plot_own_light");
}

// After a New plot of a large drop by the Debye series is stopped, each display change draws the
// graph on show exactly as it drew it before the stopped run: its curves over its own limits, not
// axes fitted to the stopped run's arrays.
TEST_F(KeptGraph, EveryRedrawAfterAStoppedNewPlotDrawsTheGraphOnShow)
{
    ASSERT_TRUE(drewAngleGraphOfADrop());
    // What the changes that leave the window as they found it (Replot, the other y scale and
    // back) draw on the complete graph.
    const std::vector<DisplayChange> changes = displayChanges();
    std::vector<QImage> drawn;
    for (const DisplayChange& change : changes) {
        if (std::string_view(change.name) == "special")
            break;
        change.make(*f);
        drawn.push_back(plotArea());
    }
    const QImage complete = plotArea();
    const double yMin = f->YMin, yMax = f->YMax;

    chooseMethod("Debye");
    txtRadius(*f).userType("300");
    newPlotStoppedInTheEngine();
    ASSERT_TRUE(f->RunStopped);
    ASSERT_TRUE(plotArea() == complete) << "the complete graph is on show";
    EXPECT_EQ(f->YMin, yMin) << "the graph on show keeps its limits";
    EXPECT_EQ(f->YMax, yMax);
    const auto asked = script().shown().size();
    QImage last;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].name);
        changes[i].make(*f);
        EXPECT_TRUE(f->surface().save(
            picturePath(QString("stopped_new_plot_redrawn_%1.png").arg(QString::fromLatin1(changes[i].name)))));
        last = plotArea();
        if (i < drawn.size())
            EXPECT_TRUE(last == drawn[i]) << "drawn as before the stopped New plot";
    }
    EXPECT_EQ(script().shown().size(), asked) << "drawn again without a question";
    // The last change (graph size Special, one polarisation) drew what a complete run of the graph
    // on show draws with the display as it now stands.
    ASSERT_TRUE(drewAngleGraphOfADrop());
    EXPECT_TRUE(plotArea() == last) << "the stopped run's arrays were not drawn";
}

namespace {

// The picture of the size distribution, in the window's top right corner.
QImage distributionPicture(Form1& w)
{
    const tk::Canvas& c = w.surface();
    const double dx = distributions::panelShift(c.scaleWidth());
    const int l = static_cast<int>((distributions::kPanelLeft + dx) / 15);
    const int r = static_cast<int>((distributions::kPanelRight + dx) / 15);
    return c.image().copy(l, 0, r - l, static_cast<int>(distributions::kPanelBottom / 15));
}

} // namespace

// The picture of the size distribution goes back with the graph: after an Overplot of a wider
// distribution is stopped, the graph on show keeps its curves and the picture shows the
// distribution they were computed from, not the stopped run's (which the boxes still hold).
TEST_F(KeptGraph, AStoppedOverplotOfADistributionGivesTheGraphItsOwnPicture)
{
    optDisp(*f).userClick();
    ASSERT_TRUE(optDisp(*f).value());
    txtRadius(*f).userType("10");
    cboSD(*f).userType("10");
    cboN(*f).userType("20");
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(f->RunStopped);
    const QImage graph = plotArea();
    const QImage picture = distributionPicture(*f);
    EXPECT_TRUE(f->surface().save(picturePath("distribution_drawn.png")));

    cboSD(*f).userType("40");
    ASSERT_NE(distributionPicture(*f), picture) << "the picture follows the boxes";
    ASSERT_TRUE(cmdOverPlot(*f).visible() && cmdOverPlot(*f).enabled());
    ASSERT_TRUE(stoppedWhen(cmdOverPlot(*f), [] { return true; }));
    EXPECT_TRUE(f->surface().save(picturePath("distribution_overplot_stopped.png")));
    EXPECT_TRUE(plotArea() == graph) << "the graph on show is kept";
    EXPECT_TRUE(distributionPicture(*f) == picture) << "the picture of the graph on show's distribution";
}

// With a drawing on show and a wavelength typed since (the inputs changed), the Special graph size
// (which turns the window white) leaves the graph on show drawn until New plot, which draws the
// new wavelength's graph at the new size on white.
TEST_F(KeptGraph, TheSpecialSizeDrawsTheGraphOnShowWithATypedWavelength)
{
    ASSERT_TRUE(drewAngleGraphOfADrop());
    const std::vector<std::uint32_t> colours = shownColoursOf(*f);
    ASSERT_FALSE(colours.empty());
    txtLambda(*f).userType("0.45");
    ASSERT_EQ(f->InputsChanged, 1);
    const DisplayChange special = displayChanges()[3];
    ASSERT_EQ(std::string_view(special.name), "special");
    special.make(*f);
    EXPECT_TRUE(f->surface().save(picturePath("special_size_typed_wavelength.png")));
    EXPECT_EQ(shownColoursOf(*f), colours);
    const QImage plot = plotArea();
    for (const std::uint32_t c : colours)
        EXPECT_GT(pixelsOf(plot, c), 50) << std::hex << c;
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(f->RunStopped);
    EXPECT_TRUE(f->surface().save(picturePath("special_size_new_plot.png")));
    EXPECT_EQ(f->surface().image().pixel(5, f->surface().image().height() - 5), qRgb(255, 255, 255))
        << "drawn on white";
}
