// The maps as the user runs them: every map from its layout's defaults, the columns and cells
// against the Mie series computed directly (and the Rayleigh limit), the angle maps' captions
// and steps, the weights of the map against wavelength, the hooks of the impulse response,
// Stop, the refusals judged before the run, and the same columns on one thread and on four.
// The colour image of each column is recorded where we paint it (PlotBow).
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "control/commands.h"
#include "control/engine_front.h"
#include "control/map_steps.h"
#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "numeric/sphere_size.h"
#include "parallel/jobs.h"
#include "platform/canvas.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/mie/mie_series.h"
#include "settings/kind_traits.h"
#include "support/scratch.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

namespace {

using Complex = std::complex<double>;

// What the window holds when a column is painted.
struct Column {
    std::int32_t step = 0;
    double refractReal = 0, refractImag = 0, refractMedium = 0, relIndexRe = 0, relIndexIm = 0;
    double radius = 0, wavelength = 0, sizeParameter = 0, waveNumberSq = 0;
    double columnMax = 0, mapMax = 0;
    double perpMax = 0, parMax = 0, unpolMax = 0;  // the column's colour maxima
    std::int32_t first = 0, last = 0;
    std::int32_t lastRow = 0;
    std::vector<double> perp, para;  // row 1 from `first` to `last`
};

// Runs the map on this many threads for the scope (ARCOLUX_THREADS).
struct Threads {
    explicit Threads(const char* count) { setenv("ARCOLUX_THREADS", count, 1); }
    ~Threads() { unsetenv("ARCOLUX_THREADS"); }
};

class MapsDriver : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        auto& svc = control::services();
        svc.PlotBow = [this](Form1& w) { record(w); };
        svc.PlotLee = [this](Form1&) { ++redraws; };
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        control::resetServices();
        StartedWindow::TearDown();
    }

    void record(Form1& w)
    {
        Column c;
        c.step = w.StepIndex;
        c.refractReal = w.RefractReal;
        c.refractImag = w.RefractImag;
        c.refractMedium = w.RefractMedium;
        c.relIndexRe = w.RelIndexRe;
        c.relIndexIm = w.RelIndexIm;
        c.radius = w.Radius;
        c.wavelength = w.Wavelength;
        c.sizeParameter = w.SizeParameter;
        c.waveNumberSq = w.MediumWaveNumberSq;
        c.columnMax = w.ColourMax;
        c.perpMax = w.ColourMaxPerp;
        c.parMax = w.ColourMaxPar;
        c.unpolMax = w.ColourMaxUnpol;
        c.mapMax = w.MapValueMax;
        c.lastRow = w.MapLastRow;
        const bool cells = kinds::isTwoParameterMap(w.GraphType);
        c.first = cells ? 1 : w.FirstCalcIndex;
        c.last = cells ? static_cast<std::int32_t>(std::lround(1 + w.MapXStep)) : w.LastCalcIndex;
        for (std::int32_t j = c.first; j <= c.last; ++j) {
            c.perp.push_back(w.WaveIntensityPerp(1, j));
            c.para.push_back(w.WaveIntensityPara(1, j));
        }
        columns.push_back(std::move(c));
    }

    void secondParameter(const char* minimum, const char* maximum, const char* steps)
    {
        txtF9_min(*f).userType(minimum);
        txtF9_max(*f).userType(maximum);
        txtF9_step(*f).userType(steps);
    }
    // New plot of a map that computes to its end.
    void newPlot()
    {
        columns.clear();
        redraws = 0;
        const std::size_t shown = script().shown().size();
        cmdNewPlot(*f).userClick();
        EXPECT_EQ(script().shown().size(), shown) << "no message";
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_EQ(f->RunState, 1);
        EXPECT_EQ(redraws, 1) << "drawn again at the end";
        EXPECT_EQ(cboLee(*f).text(), "Absolute");
    }

    std::vector<Column> columns;
    int redraws = 0;
};

bool near(double a, double b, double relative) { return std::abs(a - b) <= relative * std::abs(b) + 1e-300; }

MieSeriesResult mie(double x, Complex m, std::int32_t nang)
{
    const MieSeriesResult r = SumMieSeries(FullRangeMieInput(x, m, nang));
    EXPECT_TRUE(r.complete);
    return r;
}

// ---- Every map from its layout's defaults.

TEST_F(MapsDriver, EveryMapDrawsFromItsDefaults)
{
    const struct {
        const char* graph;
        std::size_t columns, cells;
    } maps[] = {
        {"Map: angle v. RI of sphere", 5, 0},  {"Map: angle v. RI of medium", 5, 0},
        {"Map: angle v. imaginary RI", 5, 0},  {"Map: angle v. radius", 5, 0},
        {"Map: angle v. wavelength", 5, 0},    {"Map: Q v. RI & size x", 5, 11},
        {"Map: RI v. size x", 5, 11},          {"Map: Q v. Imag RI & size x", 6, 11},
        {"Map: Q v. Real RI & Imag RI", 5, 5}, {"Map: real RI v. imag RI", 5, 5},
    };
    for (const auto& m : maps) {
        choose(m.graph);
        // The maps of the medium's index make the sphere water by the formula, at the
        // temperature last chosen, without asking.
        if (QString(m.graph) == "Map: angle v. RI of medium") {
            EXPECT_TRUE(mnuRI_IAPWS(*f).checked());
        }
        newPlot();
        ASSERT_EQ(columns.size(), m.columns) << m.graph;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].step, static_cast<std::int32_t>(i)) << m.graph;
            if (m.cells != 0) {
                EXPECT_EQ(columns[i].perp.size(), m.cells) << m.graph;
            }
            for (double v : columns[i].perp)
                EXPECT_TRUE(std::isfinite(v) && v >= 0) << m.graph;
        }
        // The top of the colour scale is the largest column maximum.
        double largest = 0;
        for (const Column& c : columns)
            largest = std::max(largest, c.columnMax);
        EXPECT_EQ(f->MapValueMax, largest) << m.graph;
        EXPECT_GT(largest, 0) << m.graph;
        EXPECT_EQ(f->MapLastRow, QString(m.graph) == "Map: RI v. size x" ? 10 : -1) << m.graph;
    }
    EXPECT_TRUE(f->surface().save(picturePath("maps_panels.png")));
}

// ---- The columns painted on the window by the colour images' routines.

// The engine computes every column before the first is taken in: the columns are kept but not
// painted one by one, and the redraw at the end paints the map whole, in all three panels.
TEST_F(MapsDriver, ColumnsArePaintedInTheThreePanels)
{
    Form1& w = *f;
    auto& svc = control::services();
    svc.PlotBow = control::Services{}.PlotBow;
    control::resetServices();
    // The panels' cells painted over their pale background, sampled on a grid.
    const auto paintedIn = [&w](int k) {
        const tk::Canvas& c = w.surface();
        const double left = w.PlotLeft + k * w.MapPanelWidth, right = (k + 1) * w.MapPanelWidth;
        int painted = 0;
        for (double x = left + 30; x < right - 30; x += 150)
            for (double y = w.PlotTop + 30; y < w.PlotBottom - 30; y += 150)
                painted += c.point(x, y) != tk::RGB(255, 255, 224);
        return painted;
    };
    int paintedBeforeRedraw = 0;
    svc.PlotLee = [this, &paintedBeforeRedraw, paintedIn, redraw = svc.PlotLee](Form1& form) {
        ++redraws;
        for (int k = 0; k < 3; ++k)
            paintedBeforeRedraw += paintedIn(k);
        redraw(form);
    };
    for (const char* graph : {"Map: angle v. radius", "Map: Q v. RI & size x"}) {
        choose(graph);
        redraws = 0;
        paintedBeforeRedraw = 0;
        cmdNewPlot(w).userClick();
        EXPECT_EQ(redraws, 1);
        EXPECT_EQ(paintedBeforeRedraw, 0) << graph;
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(paintedIn(k), 100) << graph << " panel " << k;
        EXPECT_TRUE(w.surface().save(picturePath(QString("maps_painted_%1.png").arg(kinds::codeOf(w.GraphType)))));
    }
}

// ---- Angle maps.

TEST_F(MapsDriver, SphereIndexColumnsAreTheMieSeries)
{
    Form1& w = *f;
    choose("Map: angle v. RI of sphere");
    secondParameter("1.3", "1.4", "10");
    txtRefractMedium(w).userType("1.1");
    newPlot();
    ASSERT_EQ(columns.size(), 11u);
    // 178 to 180 degrees at 0.05: the displayed indices widened by the sun's 5 steps.
    EXPECT_EQ(columns[0].first, 3556);
    EXPECT_EQ(columns[0].last, 3601);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        EXPECT_NEAR(c.refractReal, 1.3 + 0.01 * static_cast<double>(i), 1e-12);
        EXPECT_NEAR(c.relIndexRe, c.refractReal / 1.1, 1e-15);
        EXPECT_EQ(c.sizeParameter, sizeParameterFor(10, 0.65, 1.1));
        const MieSeriesResult r = mie(c.sizeParameter, {c.relIndexRe, c.relIndexIm}, 1801);
        for (std::int32_t j = c.first; j <= c.last; ++j) {
            const auto k = static_cast<std::size_t>(j - c.first);
            EXPECT_TRUE(near(c.perp[k], std::norm(r.s1[static_cast<std::size_t>(j)]), 1e-12)) << i << " " << j;
            EXPECT_TRUE(near(c.para[k], std::norm(r.s2[static_cast<std::size_t>(j)]), 1e-12)) << i << " " << j;
        }
    }
    control::MapStepValues last;
    last.relIndexRe = columns[10].relIndexRe;
    EXPECT_EQ(control::angleMapCaption(kinds::GraphFamily::MapAngleIndex, last), "   Ref Index = 1.2727");
}

TEST_F(MapsDriver, RadiusStepsDownwardsOverTheRainbow)
{
    choose("Map: angle v. radius");
    secondParameter("20", "5", "3");
    newPlot();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].radius, 20);
    EXPECT_EQ(columns[3].radius, 5);
    for (const Column& c : columns)
        EXPECT_EQ(c.sizeParameter, sizeParameterFor(c.radius, 0.65, 1));
}

TEST_F(MapsDriver, WavelengthMapWeighsBySunlightOverTheWaveNumber)
{
    Form1& w = *f;
    choose("Map: angle v. wavelength");
    secondParameter("500", "700", "2");
    mnuSpectrumLee(w).setChecked(true);
    newPlot();
    ASSERT_EQ(columns.size(), 3u);
    for (const Column& c : columns) {
        const double weight = control::sunLeeWeight(w.Spectra.SunLeeSpectrum, c.wavelength);
        const double k = mediumWaveNumber(c.refractMedium, c.wavelength);
        EXPECT_EQ(c.waveNumberSq, k * k);
        EXPECT_EQ(c.radius, 10);
        EXPECT_NEAR(c.relIndexRe, c.refractReal / c.refractMedium, 1e-15);
        const MieSeriesResult r = mie(c.sizeParameter, {c.relIndexRe, c.relIndexIm}, w.AngleCount);
        for (std::int32_t j = c.first; j <= c.last; ++j) {
            const double s1 = std::abs(r.s1[static_cast<std::size_t>(j)]);
            EXPECT_TRUE(near(c.perp[static_cast<std::size_t>(j - c.first)], weight / (k * k) * s1 * s1, 1e-12));
        }
    }
    // The last column is drawn at 0.70 um: the table's last entry.
    EXPECT_NEAR(control::sunLeeWeight(w.Spectra.SunLeeSpectrum, 0.7), w.Spectra.SunLeeSpectrum[64], 1e-12);
    // The index boxes show the index at the last wavelength.
    EXPECT_EQ(w.Wavelength, 0.7);
}

// ---- Maps over two parameters.

TEST_F(MapsDriver, SmallSpheresAreInTheRayleighLimit)
{
    Form1& w = *f;
    choose("Map: Q v. RI & size x");
    secondParameter("1.5", "2", "2");
    txtXmin(w).userType("0.01");
    txtXmax(w).userType("100");
    cboStep(w).setText("8");
    newPlot();
    ASSERT_EQ(columns.size(), 3u);
    const Column& c = columns[0];
    ASSERT_EQ(c.perp.size(), 9u);
    // Cell 0 is the largest size, cell 8 the smallest: x = 0.01, m = 1.5.
    const double qsca = c.para[8];
    const double x = 0.01, m2 = 1.5 * 1.5;
    const double rayleigh = 8.0 / 3 * std::pow(x, 4) * std::pow((m2 - 1) / (m2 + 2), 2);
    EXPECT_NEAR(rayleigh, 2.3068e-9, 1e-13);
    EXPECT_TRUE(near(qsca, rayleigh, 1e-3)) << qsca;
    // Every cell is the series at its own size and index.
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (std::int32_t j = 0; j <= 8; ++j) {
            const double xj = 100 / std::pow(w.MapXFactor, j);
            const MieSeriesResult r = mie(xj, {1.5 + 0.25 * static_cast<double>(i), 0}, 2);
            EXPECT_TRUE(near(columns[i].perp[static_cast<std::size_t>(j)], r.qext, 1e-12)) << i << " " << j;
            EXPECT_TRUE(near(columns[i].para[static_cast<std::size_t>(j)], r.qsca, 1e-12)) << i << " " << j;
        }
    EXPECT_NEAR(100 / std::pow(w.MapXFactor, 8), 0.01, 1e-15);
}

TEST_F(MapsDriver, FixedAngleMapsHoldTheIntensitiesAtTheAngle)
{
    Form1& w = *f;
    choose("Map: RI v. size x");
    cboStep(w).setText("4");
    newPlot();
    EXPECT_EQ(w.MapLastRow, 4);
    ASSERT_EQ(columns.size(), 5u);
    // Equal size steps from 1 to 100 at 170 degrees (the grid of AngleDelta).
    const Column& c = columns[4];
    for (std::int32_t j = 0; j <= 4; ++j) {
        const double x = 1 + 99.0 * j / 4;
        const MieSeriesResult r = mie(x, {1.5, 0}, w.AngleCount);
        const auto a = static_cast<std::size_t>(w.FixedAngleIndex);
        EXPECT_TRUE(near(c.perp[static_cast<std::size_t>(j)], std::norm(r.s1[a]), 1e-12)) << j;
        EXPECT_TRUE(near(c.para[static_cast<std::size_t>(j)], std::norm(r.s2[a]), 1e-12)) << j;
    }
    EXPECT_EQ(w.WaveIntensityPerp(1, 5), c.perp[4]);
}

// ---- Stop.

TEST_F(MapsDriver, StopEndsTheMapAtTheNextCell)
{
    Form1& w = *f;
    choose("Map: Q v. RI & size x");
    txtXmax(w).userType("1000");
    cboStep(w).setText("400");
    secondParameter("1.1", "1.5", "20");
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 3)
            cmdStop(w).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    {
        // One thread: the events run between the cells, so the third pass comes in the first
        // column whatever the machine's speed.
        Threads t("1");
        cmdNewPlot(w).userClick();
    }
    EXPECT_LT(columns.size(), 21u);
    // A stopped map is drawn again from the columns computed before the stop, if any (with its
    // colour scale, as a completed map is), and from no other.
    EXPECT_EQ(redraws, columns.empty() ? 0 : 1);
    EXPECT_EQ(w.MapColumnsKept, static_cast<std::int32_t>(columns.size()));
    EXPECT_EQ(w.RunState, 1);
    EXPECT_FALSE(w.CalculationRunning);
    EXPECT_FALSE(cmdStop(w).visible());
    // The columns drawn before the stop are whole.
    for (const Column& c : columns)
        for (double v : c.perp)
            EXPECT_GT(v, 0);
}

// The step caption is drawn when the events run rather than at every step: at every repaint of
// the surface during the steps, its box shows the caption of the step begun last, as drawing it
// at that step showed it. Each caption seen is compared with the same text drawn in the same
// font on a surface of its own.
TEST_F(MapsDriver, AtEveryRepaintTheCaptionIsTheLatestSteps)
{
    choose("Map: angle v. radius");
    secondParameter("10", "1000", "200");
    // Angles fine enough that drawing the columns outlasts several passes of the events: the
    // columns are drawn after their series, and a drawing quicker than a pass is never repainted.
    cboStep(*f).setText("0.01");
    struct Seen {
        std::int32_t step;
        QImage caption;
        QString font;
        double size;
        bool bold;
    };
    std::vector<Seen> seen;
    tk::Canvas& surface = f->surface();
    const QRect box(QPoint(surface.toPixelX(9200), surface.toPixelY(2800)),
                    QPoint(surface.toPixelX(13000), surface.toPixelY(3000)));
    struct PaintWatch : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted();
            return false;
        }
    } watch;
    watch.painted = [&] {
        // During the steps: a column begun and not the last one drawn.
        if (columns.empty() || columns.size() > 200)
            return;
        EXPECT_EQ(f->StepIndex, static_cast<std::int32_t>(columns.size()) - 1);
        seen.push_back({f->StepIndex, surface.image().copy(box), surface.fontName(), surface.fontSize(),
                        surface.fontBold()});
    };
    surface.installEventFilter(&watch);
    {
        Threads t("1");
        newPlot();
    }
    surface.removeEventFilter(&watch);
    ASSERT_EQ(columns.size(), 201u);
    ASSERT_GE(seen.size(), 2u) << "repaints during the steps";
    for (const Seen& c : seen) {
        control::MapStepValues v;
        v.radius = columns[static_cast<std::size_t>(c.step)].radius;
        const QString text = QString::fromStdString(control::stepCaption(c.step, "") +
                                                    control::angleMapCaption(GraphFamily::MapAngleRadius, v));
        tk::Canvas alone;
        alone.resize(surface.size());
        alone.setBackColor(surface.backColor());
        alone.cls();
        alone.setFontName(c.font);
        alone.setFontSize(c.size);
        alone.setFontBold(c.bold);
        alone.setForeColor(tk::kButtonFace);
        alone.fillBox(9200, 2800, 13000, 3000);
        alone.setForeColor(tk::kBlack);
        alone.setCurrentX(9200);
        alone.setCurrentY(2800);
        alone.print(text);
        EXPECT_EQ(c.caption, alone.image().copy(box)) << "step " << c.step << ": " << text.toStdString();
    }
}

TEST_F(MapsDriver, StopDuringTheColumnsOnTheWorkersEndsTheMap)
{
    Form1& w = *f;
    choose("Map: angle v. radius");
    // Enough columns that the workers are still busy when the window thread first lets the
    // events through, however fast the machine: the stop must come while columns remain.
    secondParameter("300", "1000", "400");
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 1)
            cmdStop(w).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    {
        Threads t("4");
        cmdNewPlot(w).userClick();
    }
    EXPECT_LT(columns.size(), 401u);
    for (std::size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(columns[i].step, static_cast<std::int32_t>(i));
    EXPECT_EQ(redraws, columns.empty() ? 0 : 1);
    EXPECT_EQ(w.MapColumnsKept, static_cast<std::int32_t>(columns.size()));
    EXPECT_EQ(w.RunState, 1);
    EXPECT_FALSE(w.CalculationRunning);
}

// A map stopped after its column k keeps exactly the columns before k, those the engine completed,
// however slowly the window takes them in: the same stop gives the same map on any machine. The
// run is held so that the window has taken in column 0 alone when Stop comes: column 1 begins once
// the window takes column 0 in, and columns k and k + 1 wait on the two workers until the Stop. The columns taken in after the Stop are slowed to 0 or 60
// ms each, which is seconds in all. The columns kept are the complete map's, bit for bit.
TEST_F(MapsDriver, AStoppedMapKeepsEveryColumnCompleteAtTheStopHoweverSlowItsTakeIn)
{
    Form1& w = *f;
    choose("Map: angle v. radius");
    txtXmin(w).userType("130");
    txtXmax(w).userType("150");
    cboStep(w).setText("0.1");
    secondParameter("10", "40", "30");
    // (The stopped maps come first: a stopped map gives way to a complete one of its kind on show.)
    constexpr std::int32_t k = 12;
    std::vector<std::vector<Column>> stopped;
    for (const int slowMs : {0, 60}) {
        SCOPED_TRACE("take-in after the Stop slowed to " + std::to_string(slowMs) + " ms a column");
        columns.clear();
        redraws = 0;
        // The hooks below hold the engine's columns alone: the window's own jobs before the run
        // (and the drawing's after it) pass.
        std::atomic<bool> engineRun{false}, firstTaken{false}, reached{false};
        bool pressed = false;
        control::services().PlotBow = [&](Form1& form) {
            record(form);
            if (form.StopAsked) {
                std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
                return;
            }
            // Column 0, taken in while the run goes on: the others are summed meanwhile, up to k.
            firstTaken = true;
            for (int i = 0; !reached && i < 2000; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
        parallel::setWorkerJobHook([&](std::int32_t index, parallel::JobControl& control) {
            if (!engineRun)
                return;
            if (index == 1)
                for (int i = 0; !firstTaken && i < 2000; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (index != k && index != k + 1)
                return;
            // Two workers take the columns in order: once one of them begins column k + 1, the
            // other holding column k, every column before k is done.
            if (index == k + 1)
                reached = true;
            for (int i = 0; !control.stopRequested() && i < 2000; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        tk::setDoEventsHook([&] {
            // (The events run once as the engine's run begins, before any of its jobs.)
            if (control::engineRunning())
                engineRun = true;
            if (reached && !pressed) {
                pressed = true;
                cmdStop(w).userClick();
            }
        });
        script().expectMessage("Calculation in progress!", tk::Yes);
        {
            Threads t("2");
            cmdNewPlot(w).userClick();
        }
        parallel::setWorkerJobHook({});
        tk::setDoEventsHook({});
        control::services().PlotBow = [this](Form1& form) { record(form); };
        ASSERT_TRUE(pressed);
        EXPECT_TRUE(w.RunStopped);
        EXPECT_EQ(columns.size(), static_cast<std::size_t>(k));
        EXPECT_EQ(w.MapColumnsKept, k);
        EXPECT_EQ(redraws, 1) << "the kept columns drawn once";
        stopped.push_back(columns);
    }

    {
        Threads t("1");
        newPlot();
    }
    const std::vector<Column> complete = columns;
    ASSERT_EQ(complete.size(), 31u);
    for (const std::vector<Column>& kept : stopped) {
        ASSERT_LE(kept.size(), complete.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].step, static_cast<std::int32_t>(i));
            EXPECT_EQ(kept[i].radius, complete[i].radius) << i;
            EXPECT_EQ(kept[i].perp, complete[i].perp) << i;
            EXPECT_EQ(kept[i].para, complete[i].para) << i;
        }
    }
}

// The engine's columns are taken in while it makes the others: the last column waits on its
// worker (at most 20 s) until the window has taken one in while the run goes on; every column
// comes once, in step order, and the map is drawn once at the end.
TEST_F(MapsDriver, ColumnsAreTakenInWhileTheEngineMakesTheOthers)
{
    choose("Map: angle v. radius");
    secondParameter("300", "400", "40");
    std::atomic<bool> takenWhileRunning{false};
    control::services().PlotBow = [this, &takenWhileRunning](Form1& w) {
        if (control::engineRunning())
            takenWhileRunning = true;
        record(w);
    };
    parallel::setWorkerJobHook([&takenWhileRunning](std::int32_t index, parallel::JobControl&) {
        for (int i = 0; index == 40 && !takenWhileRunning && i < 2000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    {
        Threads t("4");
        newPlot();
    }
    parallel::setWorkerJobHook({});
    EXPECT_TRUE(takenWhileRunning);
    ASSERT_EQ(columns.size(), 41u);
    for (std::size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(columns[i].step, static_cast<std::int32_t>(i));
}

// ---- One thread or four: the same bits.

TEST_F(MapsDriver, ColumnsAreTheSameBitsOnOneThreadAndOnFour)
{
    Form1& w = *f;
    std::vector<Column> one, four;
    for (const char* graph : {"Map: angle v. radius", "Map: Q v. Imag RI & size x"}) {
        choose(graph);
        {
            Threads t("1");
            newPlot();
            one = columns;
        }
        {
            Threads t("4");
            newPlot();
            four = columns;
        }
        ASSERT_EQ(one.size(), four.size()) << graph;
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(one[i].perp, four[i].perp) << graph << " " << i;
            EXPECT_EQ(one[i].para, four[i].para) << graph << " " << i;
            EXPECT_EQ(one[i].columnMax, four[i].columnMax) << graph << " " << i;
        }
    }
    EXPECT_GT(w.MapValueMax, 0);
}

// ---- The sun's disc over a column.

// The colour maxima of a column of one wavelength with the sun as the light source, worked from
// the drop's Mie series: each computed angle's intensity taken over the disc (chord weights
// sqrt(1 - (k step / 0.25)^2) for the k steps within its radius) from the column's own computed
// angles only, an angle outside them adding nothing.
struct SunMaxima {
    double perp = 0, par = 0, unpol = 0;
};

SunMaxima sunSmoothedMaxima(const Column& c, double step, std::int32_t nang)
{
    const MieSeriesResult r = mie(c.sizeParameter, {c.relIndexRe, c.relIndexIm}, nang);
    const auto reach = static_cast<std::int32_t>(std::floor(0.25 / step));
    std::vector<double> w(static_cast<std::size_t>(reach) + 1, 1.0);
    double sum = 1;
    for (std::int32_t k = 1; k <= reach; ++k) {
        const double t = k * step / 0.25;
        w[static_cast<std::size_t>(k)] = std::sqrt(1 - t * t);
        sum += 2 * w[static_cast<std::size_t>(k)];
    }
    auto at = [&](const std::vector<Complex>& s, std::int32_t j) {
        return j < c.first || j > c.last ? 0.0 : std::norm(s[static_cast<std::size_t>(j)]);
    };
    auto smoothed = [&](const std::vector<Complex>& s, std::int32_t j) {
        double v = at(s, j);
        for (std::int32_t k = 1; k <= reach; ++k)
            v += w[static_cast<std::size_t>(k)] * (at(s, j + k) + at(s, j - k));
        return v / sum;
    };
    SunMaxima m;
    for (std::int32_t j = c.first; j <= c.last; ++j) {
        const double p = smoothed(r.s1, j), q = smoothed(r.s2, j);
        m.perp = std::max(m.perp, p);
        m.par = std::max(m.par, q);
        m.unpol = std::max(m.unpol, (p + q) / 2);
    }
    return m;
}

// A column's colour maxima are its own: the same drop gives the same maxima whichever column
// came before it (or none), on one thread as on eight, and they are those of its own angles
// taken over the sun's disc.
TEST_F(MapsDriver, SunColumnMaximaAreTheColumnsOwn)
{
    Form1& w = *f;
    optSun(w).userClick();
    // Two-column maps that hold the same drop (radius in um, wavelength in nm) after another drop,
    // after a third, and first.
    struct Run {
        const char* from;
        const char* to;
        bool dropFirst;
    };
    const struct {
        const char* graph;
        std::vector<Run> runs;
    } cases[] = {
        {"Map: angle v. radius", {{"8", "12", false}, {"16", "12", false}, {"12", "16", true}}},
        {"Map: angle v. wavelength", {{"500", "600", false}, {"700", "600", false}, {"600", "700", true}}},
    };
    for (const auto& m : cases) {
        choose(m.graph);
        txtXmin(w).userType("130");
        txtXmax(w).userType("145");
        cboStep(w).setText("0.0625");
        std::vector<Column> drops;
        std::vector<std::string> names;
        for (const Run& r : m.runs)
            for (const char* threads : {"1", "8"}) {
                Threads t(threads);
                secondParameter(r.from, r.to, "1");
                newPlot();
                ASSERT_EQ(columns.size(), 2u) << m.graph;
                drops.push_back(r.dropFirst ? columns.front() : columns.back());
                names.push_back(std::string(m.graph) + " " + r.from + " to " + r.to + " on " + threads);
                EXPECT_EQ(w.MapValueMax, std::max(columns.front().columnMax, columns.back().columnMax)) << names.back();
            }
        ASSERT_EQ(w.SunDiscSteps, 4) << m.graph;
        for (std::size_t i = 1; i < drops.size(); ++i) {
            ASSERT_EQ(drops[i].perp, drops[0].perp) << names[i];
            EXPECT_EQ(drops[i].perpMax, drops[0].perpMax) << names[i];
            EXPECT_EQ(drops[i].parMax, drops[0].parMax) << names[i];
            EXPECT_EQ(drops[i].unpolMax, drops[0].unpolMax) << names[i];
            EXPECT_EQ(drops[i].columnMax, drops[0].columnMax) << names[i];
        }
        // Against radius the column holds the drop's intensities as they are, taken over the
        // disc only where its colours are formed.
        if (QString(m.graph) == "Map: angle v. radius") {
            const Column& c = drops[0];
            const SunMaxima expected = sunSmoothedMaxima(c, 0.0625, w.AngleCount);
            EXPECT_TRUE(near(c.perpMax, expected.perp, 1e-12)) << c.perpMax << " " << expected.perp;
            EXPECT_TRUE(near(c.parMax, expected.par, 1e-12)) << c.parMax << " " << expected.par;
            EXPECT_TRUE(near(c.unpolMax, expected.unpol, 1e-12)) << c.unpolMax << " " << expected.unpol;
            EXPECT_EQ(c.columnMax, std::max(c.perpMax, c.parMax));
        }
    }
}

// ---- Methods on the window thread.

TEST_F(MapsDriver, OtherMethodsRunOnTheWindowThread)
{
    Form1& w = *f;
    choose("Map: angle v. RI of sphere");
    chooseMethod("Diffraction");
    newPlot();
    ASSERT_EQ(columns.size(), 5u);
    // Diffraction does not depend on the index: every column is the same.
    for (const Column& c : columns)
        EXPECT_EQ(c.perp, columns[0].perp);
    EXPECT_GT(columns[0].perp.front(), 0);
    (void)w;
}

// ---- Refusals before the run.

TEST_F(MapsDriver, WhatTheMapsCannotComputeIsRefusedBeforeTheRun)
{
    Form1& w = *f;
    auto refused = [&](const QString& prompt) {
        columns.clear();
        script().expectMessage("Option not available", prompt, tk::Ok);
        cmdNewPlot(w).userClick();
        EXPECT_TRUE(columns.empty());
    };
    // A method the angle maps have no routine for (the angle box holds the drop radius, which
    // the ray count of the method accepts).
    choose("Map: angle v. RI of sphere");
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key);
    chooseMethod("Huygens");
    refused("Huygens calculations are not available for this graph type.");
    chooseMethod("Mie");
    newPlot();
}

// ---- The hooks of the impulse response.

TEST_F(MapsDriver, ImpulseHooksRunInTheirOrder)
{
    Form1& w = *f;
    choose("Map: angle v. radius");
    std::vector<std::string> calls;
    auto& h = control::services().impulseMapHooks;
    h.setUp = [&](Form1& m) {
        calls.push_back("set up");
        m.StepIndexFirst = 3;
        m.StepCount3 = 5;
    };
    h.stepWavelength = [](Form1&, std::int32_t k) { return 0.5 + 0.05 * k; };
    h.stepParameter = [&](Form1& m) {
        calls.push_back("step " + std::to_string(m.StepIndex));
        m.Wavelength = h.stepWavelength(m, m.StepIndex);
    };
    h.caption = [](Form1& m) { return QString("   Wavelength = %1").arg(m.Wavelength); };
    h.afterColumn = [&](Form1& m) { calls.push_back("column " + std::to_string(m.StepIndex)); };
    h.columnOnWorker = {};  // the columns' hook on the window thread; its worker form below
    h.afterLoop = [&](Form1&) { calls.push_back("after"); };
    w.GraphType = GraphFamily::ImpulseResponse;
    w.ImpulseState = 1;
    w.TimeIndexFirst = 3;
    w.TimeIndexLast = 5;
    txtF9_min(w).setText("0");
    txtF9_max(w).setText("100");
    {
        Threads t("1");
        cmdNewPlot(w).userClick();
    }
    // On the workers the steps' wavelengths (stepWavelength) and indices are formed in the
    // set-up, off the window thread: the step hook is not asked.
    const std::vector<std::string> expected = {"set up", "column 3", "column 4", "column 5", "after"};
    EXPECT_EQ(calls, expected);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[2].wavelength, 0.75);
    EXPECT_EQ(cboLee(w).text(), "Absolute");

    // With the columns' worker form, that form takes each step (its number and wave number) in
    // afterColumn's place.
    calls.clear();
    h.columnOnWorker = [&](Form1&, std::int32_t step, double waveNumber, const control::WorkerSeries& r) {
        calls.push_back("worker " + std::to_string(step) + (waveNumber > 0 && !r.s1.empty() ? "" : " empty"));
    };
    {
        Threads t("1");
        cmdNewPlot(w).userClick();
    }
    const std::vector<std::string> onWorkers = {"set up", "worker 3", "worker 4", "worker 5", "after"};
    EXPECT_EQ(calls, onWorkers);
}

} // namespace

// What a map's redraw judges by before giving freed memory back: the bytes the allocator's heaps
// hold free. Here, among the maps' tests, because this program runs uninstrumented in ./test,
// where the toolkit's own tests run under the address sanitizer, whose allocator has no heaps of
// the system's to count. Blocks freed below others still held stay in the heap and count as free.
TEST(FreedMemory, TheFreeBytesAreTheHeapsOwn)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator has no heaps of the system's to count";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer's allocator has no heaps of the system's to count";
#endif
#endif
    // The blocks, then blocks above them all (a block may come from a hole that earlier tests
    // left below them): freed, they stay in the heap instead of joining its top.
    std::vector<std::unique_ptr<char[]>> blocks;
    std::uintptr_t highest = 0;
    for (int i = 0; i < 64; ++i) {
        blocks.push_back(std::make_unique<char[]>(64 * 1024));
        highest = std::max(highest, reinterpret_cast<std::uintptr_t>(blocks.back().get()));
    }
    std::vector<std::unique_ptr<char[]>> above;
    do
        above.push_back(std::make_unique<char[]>(64 * 1024));
    while (reinterpret_cast<std::uintptr_t>(above.back().get()) < highest && above.size() < 100000);
    ASSERT_GT(reinterpret_cast<std::uintptr_t>(above.back().get()), highest);
    const double whileHeld = tk::freeBytesInHeaps();
    blocks.clear();
    EXPECT_GE(tk::freeBytesInHeaps(), whileHeld + 2.0 * 1024 * 1024);
}
