// The impulse response on the running program: the pulse dialog as "Impulse response" opens it
// (its lists, the pulse and the band, the captions and the refusals of bad settings), the
// angle-time map of New plot (its time origin, the spectra gone, the map's N kept), the
// impulse-response window opened from the map (the time range and its checks), F11 and the
// arrival-time curves. Pictures go beside the test program (impulse_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <functional>
#include <utility>
#include <vector>

#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSet>

#include "../engine/fitted_glass.h"
#include "control/commands.h"
#include "mainwindow/method_caption.h"
#include "control/engine_front.h"
#include "control/services.h"
#include "engine/debye_comparison.h"
#include "engine/impulse.h"
#include "graph/picture_commands.h"
#include "graph/shown_curves.h"
#include "parallel/job_control.h"
#include "parallel/ui/run_jobs.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/check_rules.h"
#include "mainwindow/selection.h"
#include "mainwindow/selection_services.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "support/scoped_threads.h"
#include "support/scratch.h"
#include "timedomain/impulse_pulse.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/background_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/logo_position_menu.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::Method;

namespace {

// The whole composed window or dialog, every child widget with it, for a person to look at.
void grab(QWidget& window, const char* name)
{
    window.grab().save(picturePath(QString("impulse_") + name + ".png"));
}

class ImpulseWindow : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        // The map is drawn again at the end of its run; the test needs only its arrays.
        control::services().PlotLee = [this](Form1&) { ++redraws; };
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        control::resetServices();
        selection::resetServices();
        StartedWindow::TearDown();
    }
    dlogImpulse& dialog() { return f->dialog<dlogImpulse>(); }
    // "Impulse response" from the list; `inside` plays the user in the dialog before OK.
    void chooseImpulse(std::function<void(dlogImpulse&)> inside = {})
    {
        script().expectDialog("dlogImpulse", [inside](QWidget& d) {
            auto& dialog = static_cast<dlogImpulse&>(d);
            if (inside)
                inside(dialog);
            dialog.OKButton.userClick();
        });
        choose("Impulse response");
    }
    // "Impulse response" with the map's angle range and step typed in the main window.
    void chooseImpulseMap(const char* xmin, const char* xmax, const char* step)
    {
        chooseImpulse();
        txtXmin(*f).userType(xmin);
        txtXmax(*f).userType(xmax);
        cboStep(*f).userType(step);
    }
    // "Qext/Qsca/Qabs impulse response" (the expert mode offers it) with the pulse dialog's OK.
    void chooseEfficienciesResponse()
    {
        for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key);
        script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
        choose("Qext/Qsca/Qabs impulse response");
    }
    // New plot, with Stop pressed (and confirmed) while the steps run.
    void newPlotStoppedInItsSteps()
    {
        int pumps = 0;
        tk::setDoEventsHook([&] {
            if (++pumps == 3)
                cmdStop(*f).userClick();
        });
        script().expectMessage("Calculation in progress!", tk::Yes);
        cmdNewPlot(*f).userClick();
        tk::setDoEventsHook({});
    }
    // New plot of the map over 160 to 180 degrees in steps of 0.5, complete: its time rows.
    std::vector<float> completeMap()
    {
        chooseImpulseMap("160", "180", "0.5");
        cmdNewPlot(*f).userClick();
        EXPECT_EQ(f->ImpulseState, 2);
        return {f->LeeComp1Perp.data(), f->LeeComp1Perp.data() + f->LeeComp1Perp.size()};
    }
    // A click in the middle of the map's first panel opens the response of its angle, read from
    // the time rows given (the map's, as they were when it was complete).
    void clickOpensTheResponseOf(const std::vector<float>& rows)
    {
        Form1& w = *f;
        ImpulsePlot& p = w.dialog<ImpulsePlot>();
        bool shown = false;
        script().expectDialog("ImpulsePlot", [&](QWidget&) {
            shown = true;
            const std::int32_t row = w.StepIndex;
            const auto first = static_cast<std::int32_t>(std::lround(std::floor(tk::valueOf(p.txtXmin)) /
                                                                     w.MapSampleIntervalFs));
            const auto width = static_cast<std::size_t>(w.LeeComp1Perp.upper2()) + 1;
            ASSERT_LT(static_cast<std::size_t>(row) * width + static_cast<std::size_t>(first), rows.size());
            EXPECT_EQ(w.IntensityPerp[0], rows[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(first)]);
            p.cmdClose.userClick();
        });
        f->surface().onMouseDown(1, 0, 8000, (w.PlotTop + w.PlotBottom) / 2);
        EXPECT_TRUE(shown);
    }
    int redraws = 0;
};

TEST_F(ImpulseWindow, FirstOpeningDrawsTheDefaultPulse)
{
    Form1& w = *f;
    chooseImpulse([&](dlogImpulse& d) {
        EXPECT_EQ(d.cboPulseShape.text(), "Gaussian");
        EXPECT_EQ(d.cboPulseDuration.text(), "10");
        EXPECT_EQ(d.cboFFT.text(), "1024");
        EXPECT_EQ(d.cbodB.text(), "-30");
        EXPECT_EQ(d.cboN.text(), "1");
        EXPECT_TRUE(d.optLog.value());
        EXPECT_EQ(d.cboFFT.listCount(), 11);
        EXPECT_EQ(d.cbodB.listCount(), 19);
        EXPECT_EQ(d.cboN.listCount(), 8);
        // Drawn before it was shown: the bars reach the top of the spectrum box at the carrier
        // bin, in its middle (x = 6024).
        bool red = false;
        for (double x = 5900; x < 6150; x += 15)
            red = red || d.surface().point(x, 1030) == static_cast<std::int64_t>(tk::kRed);
        EXPECT_TRUE(red);
        d.surface().save(picturePath("impulse_dialog.png"));
    });
    EXPECT_EQ(w.ImpulseState, 1);
    EXPECT_NEAR(w.SampleIntervalFs, 0.5416667, 1e-6);
    EXPECT_EQ(txtF9_max(w).text(), "554.67");
    EXPECT_EQ(txtF9_min(w).text(), "0");
    EXPECT_EQ(w.TimeIndexFirst, 202);
    EXPECT_EQ(w.TimeIndexLast, 310);
    EXPECT_DOUBLE_EQ(w.PulseCarrierBin, 256);
    EXPECT_NEAR(w.LambdaMin * 1000, 536.8, 0.05);
    EXPECT_NEAR(w.LambdaMax * 1000, 823.8, 0.05);
    // The pulse's rows describe the graph the next run draws: they wait for that run.
    EXPECT_EQ(lblWatts(w).caption(), "");
    showWaitingCaptions(w);  // as the next run puts them up
    EXPECT_EQ(lblWatts(w).caption(), "Gaussian pulse T =  10 fs   Limit = -30 dB");
    EXPECT_EQ(lblDistance(w).caption(), "Number of samples:  1024  1");
    EXPECT_EQ(cboGraph(w).backColor(), tk::kWhite);
    EXPECT_TRUE(mnuKeepParameters(w).checked());
    EXPECT_EQ(Frame9(w).caption(), "Time axis");
}

TEST_F(ImpulseWindow, SettingsThatGiveNoPulseAreRefused)
{
    Form1& w = *f;
    chooseImpulse([&](dlogImpulse& d) {
        // Rectangular takes the cut-off -12 dB.
        d.cboPulseShape.userSelect(3);
        EXPECT_EQ(d.cbodB.text(), "-12");
        EXPECT_EQ(w.ImpulseState, 1);
        d.cboPulseShape.userSelect(2);
        d.cbodB.userSelect(5);             // -18
        d.cboPulseDuration.userSelect(0);  // 2 fs
        EXPECT_EQ(w.ImpulseState, 1);
        const std::int32_t first = w.TimeIndexFirst, last = w.TimeIndexLast;
        // -80 dB: the spectrum of a 2 fs pulse stands above it down to bin 0 (about -20 dB).
        script().expectMessage("Pulse shape", "Cut-off of -80dB is too low for this pulse shape", tk::Ok);
        d.cbodB.userSelect(18);
        EXPECT_EQ(w.ImpulseState, 0);
        EXPECT_EQ(w.TimeIndexFirst, first);
        EXPECT_EQ(w.TimeIndexLast, last);
        d.cbodB.userSelect(5);
        d.cboPulseDuration.userSelect(2);  // 10 fs
        d.cbodB.userSelect(8);             // -30
        EXPECT_EQ(w.ImpulseState, 1);
        // A duration of 0 or letters computes nothing; a sampling factor of 0 is refused once.
        const QImage before = d.surface().image();
        d.cboPulseDuration.setText("0");
        d.cboPulseDuration.setText("abc");
        EXPECT_EQ(d.surface().image(), before);
        d.cboPulseDuration.setText("10");
        script().expectMessage("Pulse shape",
                               "The wavelength, the sampling factor and the pulse duration must be positive numbers.",
                               tk::Ok);
        d.cboN.setText("0");
        EXPECT_EQ(w.ImpulseState, 0);
        d.cboN.setText("1");
        EXPECT_EQ(w.ImpulseState, 1);
        // Below a quarter femtosecond the time axis has no ticks (and nothing hangs); the
        // spectrum of so short a pulse reaches bin 0.
        script().expectMessage("Pulse shape", "Cut-off of -30dB is too low for this pulse shape", tk::Ok);
        d.cboPulseDuration.setText("0.2");
        d.cboPulseDuration.setText("10");
        // A pulse longer than the window is drawn as far as its samples go.
        d.cboFFT.userSelect(0);
        d.cboPulseDuration.userSelect(5);
        d.surface().save(picturePath("impulse_dialog_long.png"));
        d.cboPulseDuration.userSelect(2);
        d.cboFFT.userSelect(3);
    });
    // The OK recomputes the settings as they stand.
    EXPECT_EQ(w.ImpulseState, 1);
    EXPECT_EQ(w.TimeIndexFirst, 202);
}

// New plot: the response of a 10 um drop; its forward row peaks when the diffracted pulse
// arrives, at the crossing time of the diameter.
TEST_F(ImpulseWindow, NewPlotStoresTheResponsesInTime)
{
    Form1& w = *f;
    chooseImpulseMap("0", "10", "0.1");
    const std::size_t shown = script().shown().size();
    cmdNewPlot(w).userClick();
    ASSERT_EQ(script().shown().size(), shown) << "no message";
    EXPECT_EQ(w.RunState, 1);
    EXPECT_EQ(redraws, 1);
    ASSERT_EQ(w.ImpulseState, 2);
    EXPECT_EQ(w.MapFFTPoints, 1024);
    EXPECT_FLOAT_EQ(w.MapSampleIntervalFs, w.SampleIntervalFs);
    const std::int32_t rows = w.LastCalcIndex - w.FirstCalcIndex + 1;
    // No spectrum is left: the arrays of the imaginary parts hold nothing but zeros, if anything.
    for (const Array2<float>* a : {&w.LeeComp2Perp, &w.LeeComp2Para, &w.SpectrumImagPerp, &w.SpectrumImagPara})
        for (std::int32_t r = 0; r < rows; ++r)
            for (std::int32_t t = 0; t <= 1024; ++t) {
                if (a->contains(r, t)) {
                    ASSERT_EQ((*a)(r, t), 0.0f);
                }
            }
    for (std::int32_t r = 0; r < rows; ++r)
        ASSERT_EQ(w.LeeComp1Perp(r, 1024), w.LeeComp1Perp(r, 0));
    auto peakOf = [&](std::int32_t row) {
        std::int32_t best = 0;
        for (std::int32_t t = 0; t < 1024; ++t)
            if (w.LeeComp1Perp(row, t) > w.LeeComp1Perp(row, best))
                best = t;
        return best;
    };
    const std::int32_t forward = 1 - w.FirstCalcIndex;  // angle index 1 is 0 degrees
    const double crossing = 2 * 10 / 0.3;
    EXPECT_NEAR(peakOf(forward) * w.SampleIntervalFs, crossing, 1.5 * w.SampleIntervalFs);
    // "Time reference = 0": the pulse centre at t = 0.
    dialog().chkTimeRef.setValue(1);
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    EXPECT_LE(std::abs(peakOf(forward) < 512 ? peakOf(forward) : peakOf(forward) - 1024), 1);
    // A change of the pulse afterwards does not change how the stored map is read.
    dialog().cboFFT.setListIndex(4);
    EXPECT_EQ(w.FFTPoints, 2048);
    EXPECT_EQ(w.MapFFTPoints, 1024);
}

// The same map on one thread and on four, and a stopped run that keeps no map of its own.
TEST_F(ImpulseWindow, ThreadsGiveTheSameMapAndStopKeepsNoneOfItsOwn)
{
    Form1& w = *f;
    chooseImpulseMap("170", "180", "0.5");
    // Stop pressed while the steps of the first run go: the run ends without a map.
    newPlotStoppedInItsSteps();
    EXPECT_EQ(w.ImpulseState, 1);
    Form_KeyDown(w, 122, 0);  // F11 without a map: nothing
    auto mapNow = [&] {
        std::vector<float> map;
        for (std::int32_t r = 0; r <= w.LastCalcIndex - w.FirstCalcIndex; ++r)
            for (std::int32_t t = 0; t <= 1024; ++t) {
                map.push_back(w.LeeComp1Perp(r, t));
                map.push_back(w.LeeComp1Para(r, t));
            }
        return map;
    };
    auto run = [&](const char* threads) {
        setenv("ARCOLUX_THREADS", threads, 1);
        cmdNewPlot(w).userClick();
        unsetenv("ARCOLUX_THREADS");
        EXPECT_EQ(w.ImpulseState, 2);
        return mapNow();
    };
    const std::vector<float> one = run("1");
    EXPECT_EQ(run("4"), one);
    // Stopped after a complete map: the run ends without a map of its own, and the complete
    // map is the one in memory again.
    newPlotStoppedInItsSteps();
    EXPECT_EQ(w.ImpulseState, 2);
    EXPECT_EQ(mapNow(), one);
}

// The workers write the spectrum of each step's column as soon as its series is summed: the map
// is the one that the window thread writes column after column from the drawn amplitudes (the
// hook without its worker part), bit for bit, on one thread and on four.
TEST_F(ImpulseWindow, ColumnsWrittenOnTheWorkersAreThoseOfTheWindowThread)
{
    Form1& w = *f;
    chooseImpulseMap("100", "180", "0.2");
    auto map = [&](const char* threads) {
        const ScopedThreads use(threads);
        cmdNewPlot(w).userClick();
        EXPECT_EQ(w.ImpulseState, 2);
        std::vector<float> values;
        for (std::int32_t r = 0; r <= w.LastCalcIndex - w.FirstCalcIndex; ++r)
            for (std::int32_t t = 0; t <= w.FFTPoints; ++t) {
                values.push_back(w.LeeComp1Perp(r, t));
                values.push_back(w.LeeComp1Para(r, t));
            }
        return values;
    };
    const std::vector<float> onWorkers = map("4");
    const std::vector<float> onOne = map("1");
    control::services().impulseMapHooks.columnOnWorker = {};
    const std::vector<float> onWindowThread = map("4");
    ASSERT_EQ(onWorkers.size(), onWindowThread.size());
    EXPECT_TRUE(onWorkers == onWindowThread);
    EXPECT_TRUE(onOne == onWindowThread);
    EXPECT_TRUE(std::any_of(onWorkers.begin(), onWorkers.end(), [](float v) { return v != 0; }));
}

// The run's set-up (its large arrays zeroed, every step's wavelength, indices and series input)
// runs on the workers while the window looks at its events: from the first look Stop is there,
// the index boxes show the indices at the wavelength of their box (no step's), and a Stop then
// ends the run before another column. (On a busy machine the workers may have a column ready
// before the window thread first looks at its events, so the columns are counted from the Stop.)
TEST_F(ImpulseWindow, TheSetUpRunsOffTheWindowThreadAndStopEndsIt)
{
    Form1& w = *f;
    const ScopedThreads threads("4");
    chooseImpulseMap("0", "180", "0.5");
    dialog().cboFFT.setText("16384");
    const QString real = txtRefractReal(w).text(), imag = txtRefractImag(w).text();
    int columns = 0;
    auto& svc = control::services();
    const auto plotBow = svc.PlotBow;
    svc.PlotBow = [&](Form1& g) {
        ++columns;
        plotBow(g);
    };
    int looks = 0;
    int columnsAtStop = -1;
    std::vector<QString> boxesSeen;
    tk::setDoEventsHook([&] {
        if (!cmdStop(w).seen() || looks++ > 0)
            return;
        boxesSeen = {txtRefractReal(w).text(), txtRefractImag(w).text()};
        script().expectMessage("Calculation in progress!", tk::Yes);
        columnsAtStop = columns;
        cmdStop(w).userClick();
    });
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_GE(looks, 1);
    EXPECT_EQ(boxesSeen, (std::vector<QString>{real, imag}));
    EXPECT_EQ(columns, columnsAtStop);
    EXPECT_NE(w.ImpulseState, 2);
    EXPECT_FALSE(cmdStop(w).visible());
    EXPECT_EQ(txtRefractReal(w).text(), real);
    EXPECT_EQ(txtRefractImag(w).text(), imag);
}

// A run stopped in its steps leaves the index boxes at the wavelength of their box.
TEST_F(ImpulseWindow, AStoppedRunLeavesTheIndicesOfTheWavelengthBox)
{
    Form1& w = *f;
    chooseImpulseMap("170", "180", "0.5");
    const QString real = txtRefractReal(w).text(), imag = txtRefractImag(w).text();
    for (const char* threads : {"1", "4"}) {
        const ScopedThreads use(threads);
        bool pressed = false;
        tk::setDoEventsHook([&] {
            if (w.StepIndex > w.StepIndexFirst + 20 && !pressed) {
                pressed = true;
                script().expectMessage("Calculation in progress!", tk::Yes);
                cmdStop(w).userClick();
            }
        });
        cmdNewPlot(w).userClick();
        tk::setDoEventsHook({});
        EXPECT_TRUE(pressed) << threads;
        EXPECT_TRUE(w.RunStopped) << threads;
        EXPECT_NE(w.ImpulseState, 2) << threads;
        EXPECT_EQ(txtLambda(w).text(), "0.65") << threads;
        EXPECT_EQ(txtRefractReal(w).text(), real) << threads;
        EXPECT_EQ(txtRefractImag(w).text(), imag) << threads;
    }
}

// Stop on a run on the workers: while "Do you want to stop the calculation?" waits, every worker
// holds (at its job's next term, or before its next job) and no job begins; No lets the run go on
// to its map; Yes ends it with no job begun after the question, and the map on show stays the
// last complete one, drawn and read back as it was.
TEST_F(ImpulseWindow, TheQuestionHoldsTheWorkersAndYesKeepsTheLastCompleteMap)
{
    Form1& w = *f;
    control::resetServices();  // the map drawn for real
    const ScopedThreads use("4");
    chooseImpulseMap("160", "180", "0.25");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    const CellValues<std::uint32_t> completeCells = w.ShownMap.colours;
    ASSERT_FALSE(completeCells.empty());

    std::atomic<int> begun{0};
    // The jobs from the 13th on wait until the question is up, so that it always finds jobs
    // still to run, whatever the pace of the workers against the window thread's pumps.
    std::mutex gateMutex;
    std::condition_variable gate;
    bool asked = false;
    parallel::setWorkerJobHook([&](std::int32_t i, parallel::JobControl&) {
        ++begun;
        if (i >= 12) {
            std::unique_lock lock(gateMutex);
            gate.wait(lock, [&] { return asked; });
        }
    });
    // Inside the question: lets the waiting jobs go on, waits until the workers hold (a run that
    // does not hold them fails here, after a while, instead of hanging), then takes the count of
    // jobs begun.
    const auto whileAsked = [&](int& begunAsked, bool& allHeld) {
        return [&] {
            {
                const std::lock_guard lock(gateMutex);
                asked = true;
            }
            gate.notify_all();
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            while (parallel::workersWaiting() < 1 && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            allHeld = parallel::workersWaiting() >= 1;
            begunAsked = begun.load();
        };
    };
    const auto runAnswering = [&](tk::MsgBoxResult answer, int& begunAsked, bool& allHeld) {
        bool pressed = false;
        tk::setDoEventsHook([&] {
            if (pressed || begun.load() < 12)
                return;
            pressed = true;
            script().expectMessage("Calculation in progress!", answer, whileAsked(begunAsked, allHeld));
            cmdStop(w).userClick();
        });
        cmdNewPlot(w).userClick();
        tk::setDoEventsHook({});
        EXPECT_TRUE(pressed);
    };

    // No: the run goes on and makes its map.
    int begunAsked = -1;
    bool allHeld = false;
    runAnswering(tk::No, begunAsked, allHeld);
    EXPECT_TRUE(allHeld);
    EXPECT_GT(begun.load(), begunAsked);
    EXPECT_FALSE(w.RunStopped);
    EXPECT_EQ(w.ImpulseState, 2);
    const QImage again = w.surface().image().copy();

    // Yes: the run ends, with no more jobs begun after the question than the four workers may
    // have taken as it came, and the map of the run before stays, drawn and read back.
    begun = 0;
    {
        const std::lock_guard lock(gateMutex);
        asked = false;
    }
    runAnswering(tk::Yes, begunAsked, allHeld);
    parallel::setWorkerJobHook({});
    EXPECT_TRUE(allHeld);
    EXPECT_LE(begun.load(), begunAsked + 3);
    EXPECT_TRUE(w.RunStopped);
    EXPECT_TRUE(w.surface().image() == again);
    EXPECT_EQ(w.ShownMap.colours, completeCells);
    EXPECT_TRUE(w.ShownMap.shown && w.ShownMapOnDrawing == w.surface().displayList().generation());
    w.surface().save(picturePath("impulse_after_stop.png"));
}

// Whether a box shows its whole text: the text's width within the box's contents (QLineEdit
// keeps two pixels free on either side).
bool showsWholeText(const tk::TextBox& box)
{
    auto* e = static_cast<QLineEdit*>(box.widget());
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    return e->fontMetrics().horizontalAdvance(e->text()) <= contents.width() - 4;
}

// The longest pulse window (N = 131,072) shows whole in the time boxes of the main window and
// of the response window: the boxes hold a time rounded down to 0.1 fs, not one cut at its left.
TEST_F(ImpulseWindow, TheTimeBoxesShowTheWholeTime)
{
    Form1& w = *f;
    chooseImpulse([](dlogImpulse& d) { d.cboFFT.setText("131072"); });
    ASSERT_GT(w.TimeWindowFs, 10000);
    EXPECT_LE(tk::valueOf(txtF9_max(w)), w.TimeWindowFs);
    EXPECT_GT(tk::valueOf(txtF9_max(w)), w.TimeWindowFs - 0.1);
    EXPECT_TRUE(showsWholeText(txtF9_max(w))) << txtF9_max(w).text().toStdString();
    ImpulsePlot& plot = w.dialog<ImpulsePlot>();
    plot.Form_Load();
    EXPECT_TRUE(showsWholeText(plot.txtXmax)) << plot.txtXmax.text().toStdString();
    grab(w, "time_boxes");
}

TEST_F(ImpulseWindow, ClickOpensTheResponseOfTheAngle)
{
    Form1& w = *f;
    chooseImpulseMap("1", "3", "0.1");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    ImpulsePlot& p = w.dialog<ImpulsePlot>();
    EXPECT_EQ(p.cboPol.text(), "Both");
    EXPECT_TRUE(p.OptLog.value());
    EXPECT_EQ(p.cboYmax.text(), "Automatic");
    EXPECT_EQ(p.cboYmax.listCount(), 32);
    script().expectDialog("ImpulsePlot", [&](QWidget&) {
        // The list starts at 1 degree, the map two sun-disc steps earlier.
        EXPECT_EQ(p.cboTheta.list(0), "1");
        EXPECT_EQ(w.StepIndex, p.cboTheta.listIndex() + w.FirstPointIndex - w.FirstCalcIndex);
        const std::int32_t row = w.StepIndex;
        const std::int32_t first = static_cast<std::int32_t>(std::lround(std::floor(tk::valueOf(p.txtXmin)) /
                                                                          w.MapSampleIntervalFs));
        EXPECT_EQ(w.IntensityPerp[0], w.LeeComp1Perp(row, first));
        // A maximum beyond the window: the window's length less 0.01 as a single.
        p.txtXmax.userType("1000");
        p.cmdReplot.userClick();
        EXPECT_EQ(p.txtXmax.text(), "554.656687011719");
        // Linear axis: the lists, then a maximum of 0.3.
        p.optLinear.userClick();
        EXPECT_EQ(p.cboYmax.items(), QStringList{"Automatic"});
        EXPECT_EQ(p.cboYmin.items(), (QStringList{"Automatic", "0"}));
        EXPECT_EQ(p.cboYmin.text(), "0");
        p.cboYmax.setText("0.3");
        EXPECT_DOUBLE_EQ(w.YMax, 0.3);
        p.cboYmax.setText("-1");
        EXPECT_EQ(p.cboYmax.text(), "Automatic");
        // Minimum above maximum; a corrected maximum no longer above the minimum.
        script().expectMessage("Input error", "Minimum value must be less than maximum value", tk::Ok);
        p.txtXmin.userType("100");
        p.txtXmax.userType("50");
        p.cmdReplot.userClick();
        EXPECT_EQ(p.txtXmin.backColor(), tk::kWhite);
        script().expectMessage("Input error", "Minimum value must be less than maximum value", tk::Ok);
        p.txtXmin.userType("554");
        p.txtXmax.userType("600");
        p.cmdReplot.userClick();
        // A range longer than the window is cut to its samples.
        p.txtXmin.userType("-400");
        p.txtXmax.userType("554");
        p.cmdReplot.userClick();
        EXPECT_EQ(w.XMin, -400);
        p.OptLog.userClick();
        p.txtXmin.userType("0");
        p.txtXmax.userType("200");
        p.cmdReplot.userClick();
        double x = 6000;
        InversePlot(w, x, 1000);
        p.surface().save(picturePath("impulse_window.png"));
        p.cmdClose.userClick();
    });
    f->surface().onMouseDown(1, 0, 8000, (w.PlotTop + w.PlotBottom) / 2);
}

// The efficiencies' response: the scan over the pulse's band ends on the impulse-response window.
TEST_F(ImpulseWindow, EfficienciesResponseIsShownOnItsWindow)
{
    Form1& w = *f;
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode offers the graph
        tk::KeyPreview::userKey(f.get(), key);
    script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
    choose("Qext/Qsca/Qabs impulse response");
    bool drawn = false;
    script().expectDialog("ImpulsePlot", [&](QWidget& d) {
        drawn = w.ImpulseXMode == 1;
        static_cast<ImpulsePlot&>(d).surface().save(picturePath("impulse_efficiencies.png"));
        grab(d, "efficiencies_fresh");
        d.hide();
    });
    cmdNewPlot(w).userClick();
    EXPECT_TRUE(drawn);
}

// The same after the impulse map, which ticks "Keep parameters" and leaves its angle range in
// the hidden wavelength boxes: the response computes over the pulse's band with each water
// model and with a fixed index, and the checks judge that band, not the boxes. A band that a
// model does not cover is refused with the pulse's wavelength marked in the impulse dialog.
TEST_F(ImpulseWindow, EfficienciesResponseAfterTheImpulseMap)
{
    Form1& w = *f;
    chooseImpulseMap("0", "180", "1");
    chooseEfficienciesResponse();
    ASSERT_TRUE(mnuKeepParameters(w).checked());
    const float lower = w.LambdaMin, upper = w.LambdaMax;
    ASSERT_GT(lower, 0.3f);
    ASSERT_LT(upper, 1.5f);
    // The model as the checks read it (the menu's own dialogs are not the matter here).
    const std::initializer_list<tk::MenuItem*> models = {&mnuRI_IAPWS(w), &mnuRI_Segelstein(w), &mnuRI_Fixed1(w),
                                                         &mnuRI_Au(w)};
    auto choose = [&](tk::MenuItem* model) {
        for (tk::MenuItem* m : models)
            m->setChecked(m == model);
    };
    for (tk::MenuItem* model : {&mnuRI_IAPWS(w), &mnuRI_Segelstein(w), &mnuRI_Fixed1(w)}) {
        SCOPED_TRACE(model->caption().toStdString());
        choose(model);
        bool drawn = false;
        script().expectDialog("ImpulsePlot", [&](QWidget& d) {
            drawn = w.ImpulseXMode == 1;
            if (model == &mnuRI_IAPWS(w))
                grab(d, "efficiencies_after_map");
            d.hide();
        });
        const std::size_t shown = script().shown().size();
        cmdNewPlot(w).userClick();
        EXPECT_EQ(script().shown().size(), shown) << "no message";
        EXPECT_TRUE(drawn);
        EXPECT_EQ(w.LambdaMin, lower);
        EXPECT_EQ(w.LambdaMax, upper);
        for (const tk::TextBox* box : {&txtXmin(w), &txtXmax(w)})
            EXPECT_EQ(box->backColor(), tk::kWhite);
    }

    // Gold is known from 188 to 1934 nm; a pulse at 1.8 um reaches beyond.
    dlogImpulse& d = dialog();
    d.txtWavelength.setText("1.8");
    ASSERT_GT(w.LambdaMax, 1.934f);
    choose(&mnuRI_Au(w));
    w.SphereMaterial = "Gold";
    script().expectMessage("Refractive index of Gold", tk::Ok);
    cmdNewPlot(w).userClick();
    EXPECT_EQ(d.txtWavelength.backColor(), tk::kRed);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(txtXmin(w).backColor(), tk::kWhite);
    d.txtWavelength.userType("0.65");
    EXPECT_EQ(d.txtWavelength.backColor(), tk::kWhite);
    d.hide();
}

// The response in time is a display of stored results too: ticking "Major grid lines X-axis"
// draws it again on the main window over its time range (300 - 500 fs, then the default range),
// without a new calculation (which would open the response window again).
TEST_F(ImpulseWindow, EfficienciesResponseRedrawnOverItsTimeRange)
{
    Form1& w = *f;
    chooseEfficienciesResponse();
    const QString fullMax = txtF9_max(w).text();
    for (const auto& [from, to] : {std::pair{"300", "500"}, std::pair{"0", ""}}) {
        SCOPED_TRACE(from);
        txtF9_min(w).userType(from);
        txtF9_max(w).userType(*to ? QString(to) : fullMax);
        script().expectDialog("ImpulsePlot", [](QWidget& d) { d.hide(); });
        cmdNewPlot(w).userClick();
        const std::size_t shown = script().shown().size();
        const QImage before = w.surface().image().copy();
        mnuMajorGridX(w).userClick();
        EXPECT_EQ(script().shown().size(), shown) << "no box, no new calculation";
        EXPECT_EQ(w.XMin, tk::valueOf(txtF9_min(w)));
        EXPECT_EQ(w.XMax, tk::valueOf(txtF9_max(w)));
        // Samples (t + N/2 dt) / dt of the transform: those of the range.
        const double half = w.FFTPoints / 2 * static_cast<double>(w.SampleIntervalFs);
        EXPECT_NEAR(w.DisplayFirstIndex, std::ceil((w.XMin + half) / w.SampleIntervalFs - 1e-9), 1e-9);
        EXPECT_NEAR(w.DisplayLastIndex, std::floor((w.XMax + half) / w.SampleIntervalFs + 1e-9), 1e-9);
        // The curves across the whole frame (the response repeats with the transform's length):
        // the extinction's curve in most columns of the plot.
        const QImage after = w.surface().image();
        int columns = 0;
        for (int x = static_cast<int>(w.PlotLeft / 15) + 2; x < static_cast<int>(w.PlotRight / 15) - 2; ++x) {
            bool curve = false;
            for (int y = static_cast<int>(w.PlotTop / 15) + 2; y < static_cast<int>(w.PlotBottom / 15) - 2 && !curve; ++y) {
                const QColor c = after.pixelColor(x, y);
                curve = c.green() > c.red() + 60 && c.green() > c.blue() + 60;
            }
            columns += curve;
        }
        EXPECT_GT(columns, (w.PlotRight - w.PlotLeft) / 15 * 0.8);
        EXPECT_NE(after, before);
        grab(w, *to ? "efficiencies_300_500" : "efficiencies_full_range");
    }
}

// The efficiencies' response is drawn on its own window: the main window drops the graph before
// it, and the logo with it, rather than showing the logo label over a map that has its printed
// logos (which read "ArcArcolux" where they meet).
TEST_F(ImpulseWindow, EfficienciesResponseLeavesNoEarlierGraphNorLogoBehind)
{
    control::resetServices();  // the map is drawn, its logos too
    Form1& w = *f;
    choose("Map: angle v. radius");
    txtF9_step(w).setText("2");
    cboStep(w).setText("1");
    mnuLogoPositionTL(w).userClick();
    cmdNewPlot(w).userClick();
    const auto plotPixels = [&w] {
        QSet<std::int64_t> colours;
        for (double y = w.PlotTop + 30; y < w.PlotBottom - 30; y += 60)
            for (double x = w.PlotLeft + 30; x < w.PlotRight - 30; x += 60)
                colours.insert(w.surface().point(x, y));
        return colours;
    };
    ASSERT_GT(plotPixels().size(), 3);  // the map is there
    chooseEfficienciesResponse();
    script().expectDialog("ImpulsePlot", [](QWidget& d) { d.hide(); });
    cmdNewPlot(w).userClick();
    f->grab().save(picturePath("impulse_efficiencies_main.png"));
    EXPECT_EQ(plotPixels().size(), 1);
    EXPECT_FALSE(lblLogo(w).visible());
}


TEST_F(ImpulseWindow, F11ConvolvesTheStoredMapWithThePulse)
{
    Form1& w = *f;
    chooseImpulse([](dlogImpulse& d) { d.cboPulseShape.userSelect(3); });
    int replots = 0;
    selection::services().cmdReplot_Click = [&](Form1&) { ++replots; };
    // Without a map nothing happens.
    w.ImpulseState = 1;
    Form_KeyDown(w, 122, 0);
    EXPECT_EQ(replots, 0);
    // A map of one row holding a unit sample at time 0.
    w.ImpulseState = 2;
    w.MapFFTPoints = 1024;
    w.MapSampleIntervalFs = w.SampleIntervalFs;
    w.FirstCalcIndex = 5;
    w.LastCalcIndex = 6;
    w.LeeComp1Perp.redim(2, 1024);
    w.LeeComp1Para.redim(2, 1024);
    w.LeeComp1Perp(0, 0) = 1;
    Form_KeyDown(w, 122, 0);
    EXPECT_EQ(replots, 1);
    // Rectangular 10 fs: 18 samples each side, the carrier for t < 5 fs (samples 0 to 9).
    for (std::int32_t j = 0; j < 1024; ++j) {
        const std::int32_t lag = j <= 512 ? j : 1024 - j;
        const bool inside = lag <= 9;
        EXPECT_EQ(w.LeeComp1Perp(0, j) != 0.0f, inside) << j;
        EXPECT_EQ(w.LeeComp1Perp(1, j), 0.0f);
        EXPECT_EQ(w.LeeComp1Para(0, j), 0.0f);
    }
    EXPECT_FLOAT_EQ(w.LeeComp1Perp(0, 0), 1.0f);
    // Element N, the repeat of sample 0, follows it.
    EXPECT_EQ(w.LeeComp1Perp(0, 1024), w.LeeComp1Perp(0, 0));
    EXPECT_EQ(w.LeeComp1Perp(1, 1024), 0.0f);
}

// The time-plot dialog comes with the map when "Time plot" is ticked: on the drawing of a newly
// computed map. A user who closed it (Cancel or the close box) does not get it back from every
// Replot; a new map, or ticking "Time plot" again, brings it back.
TEST_F(ImpulseWindow, TimePlotDialogComesWithANewMapAndStaysClosedOverReplots)
{
    Form1& w = *f;
    dialog().chkTimeDelay.setValue(1);
    chooseImpulseMap("0", "10", "0.5");
    dlogTimePlot& d = w.dialog<dlogTimePlot>();
    ASSERT_FALSE(d.isVisible());
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    EXPECT_TRUE(d.isVisible()) << "the first drawing of the map shows it";
    // Replot as the user reaches it: a narrower angle range within the computed one.
    auto replot = [&] {
        txtXmax(w).userType(QString::number(tk::valueOf(txtXmax(w)) - 0.5));
        ASSERT_TRUE(cmdReplot(w).visible() && cmdReplot(w).enabled());
        cmdReplot(w).userClick();
    };
    replot();
    EXPECT_TRUE(d.isVisible()) << "left open, it stays open";

    using Close = std::function<void(dlogTimePlot&)>;
    const std::vector<std::pair<const char*, Close>> closes = {
        {"Cancel", [](dlogTimePlot& t) { t.CancelButton.userClick(); }},
        {"close box", [](dlogTimePlot& t) { t.close(); }},
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        close(d);
        ASSERT_FALSE(d.isVisible());
        const int before = redraws;
        replot();
        replot();
        EXPECT_EQ(redraws, before + 2) << "both Replots drew the map";
        EXPECT_FALSE(d.isVisible()) << "closed by the user, it stays closed";
        // Its drawing buttons hide it while they draw and show it again: not a close.
        cmdNewPlot(w).userClick();
        EXPECT_TRUE(d.isVisible()) << "a new map brings it back";
        d.cmdGO.userClick();
        EXPECT_TRUE(d.isVisible());
        replot();
        EXPECT_TRUE(d.isVisible());
    }
    // Ticking "Time plot" again (in the pulse dialog, which is shown modally) asks for it.
    d.CancelButton.userClick();
    dialog().chkTimeDelay.setValue(0);
    replot();
    EXPECT_FALSE(d.isVisible());
    dialog().chkTimeDelay.setValue(1);
    replot();
    EXPECT_TRUE(d.isVisible());
    // Without the tick no map shows it.
    d.CancelButton.userClick();
    dialog().chkTimeDelay.setValue(0);
    cmdNewPlot(w).userClick();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ImpulseWindow, ArrivalTimesOfAModifiedLuneburgSphere)
{
    Form1& w = *f;
    chooseImpulse();
    w.CalcMethod = Method::Inhomogeneous;
    dlogInhomSphere& inhom = w.dialog<dlogInhomSphere>();
    inhom.OptModLuneburg.setValue(true);
    inhom.txtF.setText("1");
    w.Radius = 10;
    w.XMin = 0;
    w.XMax = 180;
    txtF9_min(w).setText("0");
    txtF9_max(w).setText("554.67");
    dlogTimePlot& d = w.dialog<dlogTimePlot>();
    EXPECT_EQ(d.txtRaysGO.text(), "2");
    EXPECT_EQ(d.chkValues.value(), 1);
    d.txtRaysGO.setText("1");
    // Printed values are not drawn with the exclusive-or pen: without them the picture comes back.
    d.chkValues.setValue(0);
    const QImage before = w.surface().image();
    TimePlot(w);
    EXPECT_NEAR(w.ArrivalAngle[500], 30, 1e-9);
    EXPECT_NEAR(w.ArrivalTime[500], 90.159030767, 1e-6);
    EXPECT_EQ(w.ArrivalTime[1000], -999);
    EXPECT_NE(w.surface().image(), before);
    w.surface().save(picturePath("impulse_time_plot.png"));
    TimePlot(w);
    EXPECT_EQ(w.surface().image(), before) << "drawn twice, the curve is gone";
    // A typed tick spacing keeps 100 samples; the surface wave goes and comes the same way.
    d.cboStep.setText("0.05");
    TimePlot(w);
    EXPECT_EQ(w.VolumePoints, 100);
    TimePlot(w);
    d.txtRaysGO.setText("0");
    TimePlot(w);
    TimePlotSW(w);
    TimePlotSW(w);
    TimePlot(w);
    EXPECT_EQ(w.surface().image(), before);
}

// The methods the angle checks of the impulse response are tried with: Mie, and the Luneburg
// sphere (the inhomogeneous sphere with its own dialog).
struct ImpulseMethod {
    const char* name;
    bool luneburg;
};
const ImpulseMethod kImpulseMethods[] = {{"Mie", false}, {"Luneburg", true}};

class ImpulseAngles : public ImpulseWindow {
protected:
    // A new window, as Arcolux starts, for the next walk.
    void freshWindow()
    {
        f.reset();
        StartedWindow::SetUp();
        control::services().PlotLee = [this](Form1&) { ++redraws; };
        redraws = 0;
    }
    void openExpertMode()
    {
        for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key);
    }
    void useMethod(const ImpulseMethod& m)
    {
        if (!m.luneburg)
            return;
        openExpertMode();
        script().expectDialog("dlogInhomSphere", [](QWidget& d) {
            auto& inhom = static_cast<dlogInhomSphere&>(d);
            inhom.optLuneburg.userClick();
            inhom.OKButton.userClick();
        });
        chooseMethod("Inhomogeneous sphere");
        ASSERT_EQ(f->CalcMethod, kinds::Method::Inhomogeneous);
    }
    void chooseWithPulse(const char* graph)
    {
        script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
        choose(graph);
    }
};

// The efficiencies' impulse response fills the hidden range boxes with its pulse band (nm).
// Choosing a graph over scattering angle next gives the boxes the angle scale's own defaults,
// as a fresh choice of that graph shows them; the band never reaches an angle run.
TEST_F(ImpulseAngles, PulseBandLeavesTheAngleBoxesWhenAnAngleScaleComesBack)
{
    for (const ImpulseMethod& m : kImpulseMethods) {
        for (const char* angleGraph : {"Impulse response", "Intensity v. scattering angle"}) {
            SCOPED_TRACE(std::string(m.name) + ", " + angleGraph);
            freshWindow();
            Form1& w = *f;
            useMethod(m);
            openExpertMode();
            chooseWithPulse("Impulse response");
            chooseWithPulse("Qext/Qsca/Qabs impulse response");
            EXPECT_EQ(txtXmin(w).text(), "536.77");
            EXPECT_EQ(txtXmax(w).text(), "823.76");
            if (QString(angleGraph) == "Impulse response")
                chooseWithPulse(angleGraph);
            else
                choose(angleGraph);
            EXPECT_EQ(Frame2(w).caption(), "Angle scale");
            EXPECT_EQ(txtXmin(w).text(), "0");
            EXPECT_EQ(txtXmax(w).text(), "180");
            EXPECT_EQ(tk::valueOf(cboStep(w)), 0.1);
            if (QString(angleGraph) == "Impulse response")
                grab(w, m.luneburg ? "after_pulse_band_luneburg" : "after_pulse_band");
        }
    }
}

// What the user typed in the boxes after the band was written is the user's: it stays (here in
// the wavelength boxes of a graph between, which "Keep parameters" leaves holding the band).
TEST_F(ImpulseAngles, TypedRangeAfterThePulseBandIsKept)
{
    Form1& w = *f;
    openExpertMode();
    chooseWithPulse("Impulse response");
    chooseWithPulse("Qext/Qsca/Qabs impulse response");
    choose("Intensity v. wavelength");
    ASSERT_EQ(txtXmax(w).text(), "823.76");
    txtXmin(w).userType("10");
    chooseWithPulse("Impulse response");
    EXPECT_EQ(txtXmin(w).text(), "10");
}

// The impulse map's colour scale is its own: another graph type gets back the brightness the box
// held before, unless the user changed it meanwhile.
TEST_F(ImpulseAngles, ColourScaleOfTheImpulseMapStaysWithIt)
{
    Form1& w = *f;
    ASSERT_EQ(cboBright(w).text(), "1");
    chooseWithPulse("Impulse response");
    EXPECT_EQ(cboBright(w).text(), "3");
    choose("Intensity v. scattering angle");
    EXPECT_EQ(cboBright(w).text(), "1");
    chooseWithPulse("Impulse response");
    cboBright(w).setText("5");
    choose("Intensity v. scattering angle");
    EXPECT_EQ(cboBright(w).text(), "5");
}

// The impulse response computes the angles of the grid over 0 .. 180 degrees: a range beyond it,
// or a step the grid cannot hold, is refused before the run, as the angle graph and the angle
// maps refuse it, whatever the method.
TEST_F(ImpulseAngles, AnglesBeyondTheGridAreRefusedBeforeTheRun)
{
    const struct {
        const char* xmin;
        const char* xmax;
        const char* step;
        const char* message;
    } cases[] = {
        {"200", "1000", "1", "Minimum angle > 180 degrees\rMinimum angle: enter an angle from 0 to 180 degrees."},
        {"536.77", "823.76", "1", "Minimum angle > 180 degrees\rMinimum angle: enter an angle from 0 to 180 degrees."},
        {"0", "181", "1", "Maximum angle > 180 degrees\rMaximum angle: enter an angle from 0 to 180 degrees."},
        {"0", "10", "0.7",
         "Must be a sub-multiple of 90 degrees\rAngular resolution: enter a step above 0 and up to 90 degrees that "
         "divides 90 (such as 1, 0.5 or 0.1)."},
    };
    for (const ImpulseMethod& m : kImpulseMethods) {
        freshWindow();
        Form1& w = *f;
        useMethod(m);
        chooseImpulse();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(m.name) + ": " + c.xmin + " .. " + c.xmax + " step " + c.step);
            txtXmin(w).userType(c.xmin);
            txtXmax(w).userType(c.xmax);
            cboStep(w).userType(c.step);
            script().expectMessage("Input error", c.message, tk::Ok);
            cmdNewPlot(w).userClick();
            EXPECT_TRUE(script().pending().isEmpty()) << "refused with its message";
            EXPECT_EQ(w.ImpulseState, 1) << "nothing computed";
            EXPECT_EQ(redraws, 0) << "nothing drawn";
        }
    }
}

// The arrays of a run hold what it computes and shows: the time rows of the angles of the range
// for the two polarisations, nothing of the colour images, and no spectra once the rows are in
// time; a stopped run holds nothing of itself.
TEST_F(ImpulseWindow, RunHoldsTheTimeRowsOfItsAnglesOnly)
{
    Form1& w = *f;
    chooseImpulseMap("170", "180", "0.5");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    const std::int64_t rows = w.LastCalcIndex - w.FirstCalcIndex + 2;  // the range and one spare
    const std::int64_t samples = w.FFTPoints + 1;
    EXPECT_EQ(rows, 22);
    for (const Array2<float>* a : {&w.LeeComp1Perp, &w.LeeComp1Para}) {
        EXPECT_EQ(a->upper1() + 1, rows);
        EXPECT_EQ(a->upper2() + 1, samples);
        EXPECT_EQ(static_cast<std::int64_t>(a->capacity()), rows * samples);
    }
    for (const Array2<float>* a : {&w.LeeComp2Perp, &w.LeeComp2Para, &w.LeeComp3Perp, &w.LeeComp3Para, &w.LeeOut1Perp,
                                   &w.LeeOut1Para, &w.LeeOut2Perp, &w.LeeOut2Para, &w.LeeOut3Perp, &w.LeeOut3Para})
        EXPECT_LE(a->capacity(), 4u);
    for (const Array2<float>* a : {&w.SpectrumImagPerp, &w.SpectrumImagPara})
        EXPECT_EQ(a->capacity(), 0u);

    // Stopped in its steps: neither the spectra nor the half-made rows stay; the rows of the
    // complete map are back, and only they.
    const std::vector<float> perp(w.LeeComp1Perp.data(), w.LeeComp1Perp.data() + w.LeeComp1Perp.size());
    const std::vector<float> para(w.LeeComp1Para.data(), w.LeeComp1Para.data() + w.LeeComp1Para.size());
    newPlotStoppedInItsSteps();
    ASSERT_EQ(w.ImpulseState, 2);
    EXPECT_EQ(std::vector<float>(w.LeeComp1Perp.data(), w.LeeComp1Perp.data() + w.LeeComp1Perp.size()), perp);
    EXPECT_EQ(std::vector<float>(w.LeeComp1Para.data(), w.LeeComp1Para.data() + w.LeeComp1Para.size()), para);
    for (const Array2<float>* a : {&w.LeeComp1Perp, &w.LeeComp1Para})
        EXPECT_EQ(static_cast<std::int64_t>(a->capacity()), rows * samples);
    for (const Array2<float>* a : {&w.SpectrumImagPerp, &w.SpectrumImagPara})
        EXPECT_LE(a->capacity(), 4u);

    // Where the machine cannot give the run its arrays beside the map's, the map's rows go as the
    // run starts: a stopped run then holds nothing.
    control::services().impulseMapHooks.mapFitsBesideRun = [](Form1&) { return false; };
    newPlotStoppedInItsSteps();
    EXPECT_EQ(w.ImpulseState, 1);
    for (const Array2<float>* a : {&w.LeeComp1Perp, &w.LeeComp1Para, &w.SpectrumImagPerp, &w.SpectrumImagPara})
        EXPECT_LE(a->capacity(), 4u);
}

// A run whose figure passes what the machine can give is refused before the window is locked,
// with the figure: nothing is computed, sized or drawn, and the map on show stays.
TEST_F(ImpulseWindow, RunBeyondTheMemoryOfTheMachineIsRefusedWithItsFigure)
{
    Form1& w = *f;
    chooseImpulseMap("170", "180", "0.5");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    const float kept = w.LeeComp1Perp(3, 100);
    const int drawn = redraws;
    // 0 .. 180 degrees at 0.1 degree (1,801 angles) with N = 131072: two time rows of 131,073
    // singles per angle, 1.9 GB; the engine computes it, and as the window takes its rows in both
    // are held for a while: one and a half times them, 2.8 GB, and little more.
    dialog().cboFFT.setText("131072");
    txtXmin(w).userType("0");
    txtXmax(w).userType("180");
    cboStep(w).userType("0.1");
    tk::setAvailableMemoryBytes(1e9);
    script().expectMessage("Impulse response", tk::Ok);
    cmdNewPlot(w).userClick();
    tk::setAvailableMemoryBytes(std::nullopt);
    ASSERT_TRUE(script().pending().isEmpty());
    const QString prompt = script().shown().back().prompt;
    EXPECT_TRUE(prompt.startsWith("The impulse response of 1,801 angles with a 131,072-point FFT needs about ")) << prompt.toStdString();
    const qsizetype at = prompt.indexOf("needs about ");
    const double needed = prompt.mid(at + 12, 3).toDouble();
    EXPECT_GE(needed, 2.8);
    EXPECT_LE(needed, 3.0);
    EXPECT_TRUE(prompt.contains(" GB of memory; this computer can give it about ")) << prompt.toStdString();
    EXPECT_EQ(w.LeeComp1Perp.upper2(), 1024) << "the map on show stays";
    EXPECT_EQ(w.LeeComp1Perp(3, 100), kept);
    EXPECT_EQ(w.MapFFTPoints, 1024);
    EXPECT_EQ(redraws, drawn);
    EXPECT_FALSE(w.CalculationRunning);
}

// The bar of the progress goes on while the rows go back to time: it is short of its end when
// the last step is drawn, and the transforms carry it there.
TEST_F(ImpulseWindow, ProgressGoesOnWhileTheRowsGoBackToTime)
{
    Form1& w = *f;
    chooseImpulseMap("0", "180", "0.5");
    std::vector<float> seen;  // the bar at each pass of the event pump
    float atLastStep = -1;
    tk::setDoEventsHook([&] {
        seen.push_back(w.ProgressPercent);
        if (atLastStep < 0 && w.StepIndex == w.StepCount3 && w.ImpulseState == 1)
            atLastStep = w.ProgressPercent;
    });
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_EQ(w.ImpulseState, 2);
    ASSERT_GE(atLastStep, 0) << "the last step was drawn";
    EXPECT_LT(atLastStep, 100);
    EXPECT_GE(w.ProgressPercent, 99) << "the last row brings the bar to its end";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the bar never goes back";
}

} // namespace

// The whole walk with our own map drawing: New plot of a 10 um drop over 0 to 30
// degrees draws the angle-time map as a false-colour image, without a message.
class ImpulseMapDrawn : public ImpulseWindow {
protected:
    void SetUp() override { StartedWindow::SetUp(); }
};

TEST_F(ImpulseMapDrawn, NewPlotDrawsTheAngleTimeMap)
{
    Form1& w = *f;
    chooseImpulse();
    txtXmin(w).userType("0");
    txtXmax(w).userType("30");
    cboStep(w).userType("0.1");
    const QImage before = w.surface().image().copy();
    const std::size_t shown = script().shown().size();
    cmdNewPlot(w).userClick();
    ASSERT_EQ(script().shown().size(), shown) << "no message";
    EXPECT_EQ(w.RunState, 1);
    ASSERT_EQ(w.ImpulseState, 2);
    const QImage map = w.surface().image().copy();
    map.save(picturePath("impulse_map.png"));
    // Many colours: the false-colour cells of the map, not a blank or a single fill.
    QSet<QRgb> colours;
    int changed = 0;
    for (int x = 0; x < map.width(); x += 2)
        for (int y = 0; y < map.height(); y += 2) {
            colours.insert(map.pixel(x, y));
            changed += map.pixel(x, y) != before.pixel(x, y);
        }
    EXPECT_GT(colours.size(), 50);
    EXPECT_GT(changed, map.width() * map.height() / 40);
}

// A run stopped by the user puts back the last complete map with what it is drawn from: its
// time rows come back, and a redraw (another background, and the first again) draws the same map
// as before the run, read back the same.
TEST_F(ImpulseMapDrawn, AStoppedRunLeavesTheLastCompleteMapToRedraw)
{
    Form1& w = *f;
    const ScopedThreads one("1");
    const std::vector<float> rows = completeMap();
    ASSERT_EQ(w.ImpulseState, 2);
    mnuGrey(w).userClick();
    const QImage grey = w.surface().image().copy();
    const CellValues<std::uint32_t> cells = w.ShownMap.colours;
    mnuDefault(w).userClick();
    const QImage plain = w.surface().image().copy();
    ASSERT_FALSE(grey == plain);

    newPlotStoppedInItsSteps();
    ASSERT_TRUE(w.RunStopped);
    EXPECT_EQ(w.ImpulseState, 2);
    EXPECT_EQ(std::vector<float>(w.LeeComp1Perp.data(), w.LeeComp1Perp.data() + w.LeeComp1Perp.size()), rows);
    EXPECT_TRUE(w.surface().image() == plain) << "the map on show is the last complete one";
    mnuGrey(w).userClick();
    w.surface().save(picturePath("impulse_after_stop_redrawn.png"));
    EXPECT_TRUE(w.surface().image() == grey) << "redrawn from its rows";
    EXPECT_EQ(w.ShownMap.colours, cells);
    mnuDefault(w).userClick();
    EXPECT_TRUE(w.surface().image() == plain);

    // A click on the map shows the response of its angle, read from the map's rows.
    clickOpensTheResponseOf(rows);
}

// The beam's convergence maps ticked and unticked while the response is on show (their switches
// are menu items of the expert mode): the response keeps its time rows, and Replot draws them.
TEST_F(ImpulseMapDrawn, UntickingAConvergenceMapKeepsTheResponseOnShow)
{
    Form1& w = *f;
    const std::vector<float> rows = completeMap();
    ASSERT_EQ(w.ImpulseState, 2);
    for (tk::MenuItem* item : {&mnuMieGConv(w), &mnuMieGConv2(w)}) {
        item->click();
        ASSERT_TRUE(item->checked());
        item->click();
        ASSERT_FALSE(item->checked());
        EXPECT_EQ(std::vector<float>(w.LeeComp1Perp.data(), w.LeeComp1Perp.data() + w.LeeComp1Perp.size()), rows)
            << item->caption().toStdString();
        EXPECT_EQ(w.LeeComp1Para.size(), rows.size());
    }
    cmdReplot(w).click();
    EXPECT_EQ(w.ImpulseState, 2);
    clickOpensTheResponseOf(rows);
}

// The arrival-time curves of the drop (a homogeneous sphere) over the drawn map: p = 1 and
// p = 2 each change many pixels of the map, in every panel, and drawing again gives the map
// back. Then F11: the map of the field, with its line above the panels.
TEST_F(ImpulseMapDrawn, ArrivalCurvesShowOverTheMapAndF11DrawsTheField)
{
    Form1& w = *f;
    chooseImpulse();
    txtXmin(w).userType("0");
    txtXmax(w).userType("180");
    cboStep(w).userType("1");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    dlogTimePlot& d = w.dialog<dlogTimePlot>();
    d.chkValues.setValue(0);
    const QImage map = w.surface().image().copy();
    for (const char* p : {"1", "2"}) {
        SCOPED_TRACE(p);
        d.txtRaysGO.setText(p);
        TimePlot(w);
        const QImage drawn = w.surface().image().copy();
        int changed = 0;
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                changed += drawn.pixel(x, y) != map.pixel(x, y);
        EXPECT_GT(changed, 3 * 300) << "a curve three pixels wide in each of the three panels";
        grab(w, p[0] == '1' ? "time_plot_p1" : "time_plot_p2");
        w.surface().save(picturePath(QString("impulse_time_plot_surface_p") + p + ".png"));

        TimePlot(w);
        EXPECT_EQ(w.surface().image(), map);
    }
    Form_KeyDown(w, 122, 0);
    EXPECT_TRUE(w.MapConvolved);
    grab(w, "f11_field");
    cmdNewPlot(w).userClick();
    EXPECT_FALSE(w.MapConvolved);
}


// The map's colours are relative to its brightest cell, whose value is printed above the scale;
// at a large colour scale the decade labels of the scale stand apart instead of overprinting.
TEST_F(ImpulseMapDrawn, ScaleShowsItsMaximumAndLabelsThatStandApart)
{
    Form1& w = *f;
    chooseImpulse();
    txtXmin(w).userType("0");
    txtXmax(w).userType("30");
    cboStep(w).userType("0.5");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    const double T = w.PlotTop, W = w.MapPanelWidth, L = w.PlotLeft;
    auto dark = [](const QImage& image, double x1, double y1, double x2, double y2) {
        std::vector<int> columns;
        for (int x = static_cast<int>(x1 / 15); x < static_cast<int>(x2 / 15); ++x) {
            int n = 0;
            for (int y = static_cast<int>(y1 / 15); y < static_cast<int>(y2 / 15); ++y)
                n += qGray(image.pixel(x, y)) < 100;
            columns.push_back(n);
        }
        return columns;
    };
    // At its own colour scale the map shows the arrivals after the forward peak, not the peak
    // alone on black: most of the first panel is lit.
    EXPECT_EQ(cboBright(w).text(), "3");
    const QImage shown = w.surface().image();
    int lit = 0, cells = 0;
    for (int x = static_cast<int>(L / 15) + 2; x < static_cast<int>(W / 15) - 2; ++x)
        for (int y = static_cast<int>(T / 15) + 2; y < static_cast<int>(w.PlotBottom / 15) - 2; ++y, ++cells)
            lit += qGray(shown.pixel(x, y)) > 20;
    EXPECT_GT(lit, cells / 4);
    // "Scale maximum = " and its value, right-aligned over the third panel above its scale.
    const std::vector<int> legend = dark(w.surface().image(), 2 * W + L, T - 1250, 3 * W, T - 1000);
    EXPECT_GT(std::count_if(legend.begin(), legend.end(), [](int n) { return n > 0; }), 60);
    w.surface().save(picturePath("impulse_map_scale_1.png"));

    // Colour scale 100: 280 decades over the bar. The labels ("10" and its exponent) form
    // separate groups of dark columns, none wider than one label.
    cboBright(w).setText("100");
    cmdReplot_Click(w);
    const QImage image = w.surface().image();
    image.save(picturePath("impulse_map_scale_100.png"));
    const std::vector<int> labels = dark(image, 2 * W + L - 200, T - 940, 3 * W + 200, T - 690);
    int groups = 0, run = 0, widest = 0;
    for (int n : labels) {
        if (n > 0) {
            groups += run == 0;
            widest = std::max(widest, ++run);
        } else {
            run = 0;
        }
    }
    EXPECT_GE(groups, 3);
    EXPECT_LE(widest, 30) << "labels overprint";
}

// After the last step the map is drawn from its time rows (seconds at the largest N): the
// progress box says so and moves with the drawing, the rows read and then the columns drawn, up
// to "Drawing: 100%"; Stop there ends the drawing as it ends the steps.
TEST_F(ImpulseMapDrawn, TheProgressBoxFollowsTheDrawingOfTheMap)
{
    Form1& w = *f;
    chooseImpulseMap("0", "180", "0.2");
    std::vector<std::string> texts;  // the progress box at the passes of the event pump, as it changes
    tk::setDoEventsHook([&] {
        const std::string t = txtProgress(w).text().toStdString();
        if (texts.empty() || texts.back() != t)
            texts.push_back(t);
    });
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_EQ(w.ImpulseState, 2);
    const auto drawing = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("Drawing: "); });
    ASSERT_NE(drawing, texts.end()) << "the drawing showed no progress";
    std::vector<int> percents;
    for (auto t = drawing; t != texts.end(); ++t) {
        ASSERT_TRUE(t->starts_with("Drawing: ") && t->ends_with("%")) << *t;
        percents.push_back(std::stoi(t->substr(9)));
    }
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_LT(percents.front(), 50) << "the rows are read in the first half";
    EXPECT_GE(percents.size(), 20u) << "the drawing moves in small steps";
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(txtProgress(w).text(), "0% complete") << "the run's end puts the box back";

    // Reading the time rows (the blocks of pass 1, one after the other on one thread) moves the
    // box too, within the first half.
    {
        const ScopedThreads one("1");
        texts.clear();
        tk::setDoEventsHook([&] { texts.push_back(txtProgress(w).text().toStdString()); });
        cmdNewPlot(w).userClick();
        tk::setDoEventsHook({});
        const auto inFirstHalf = std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
            if (!t.starts_with("Drawing: "))
                return false;
            const int p = std::stoi(t.substr(9));
            return p > 0 && p < 50;
        });
        std::set<std::string> seen(texts.begin(), texts.end());
        std::string all;
        for (const auto& t : seen)
            all += t + "; ";
        EXPECT_GE(inFirstHalf, 5) << "reading the rows showed no progress: " << all;
    }

    // Stop during the drawing of the columns: the question, then no further column.
    bool asked = false;
    std::string last;
    tk::setDoEventsHook([&] {
        last = txtProgress(w).text().toStdString();
        if (!asked && last == "Drawing: 60%") {
            asked = true;
            cmdStop(w).userClick();
        }
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(asked);
    EXPECT_EQ(last, "Drawing: 60%") << "the drawing went on after Stop";
}

// What the window holds after a run is what the map, its redraws, F11 and a click on an angle
// read: of its drawn cells, the readout keeps the value each colour shows, not three components.
TEST_F(ImpulseMapDrawn, TheReadoutKeepsOneValueACellAndTheMapRedrawsTheSame)
{
    Form1& w = *f;
    const ScopedThreads one("1");
    chooseImpulseMap("0", "60", "0.5");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);
    const ShownImage& m = w.ShownMap;
    ASSERT_TRUE(m.shown && m.falseColours);
    EXPECT_EQ(m.red.size(), m.colours.size());
    EXPECT_EQ(m.green.capacity(), 0u);
    EXPECT_EQ(m.blue.capacity(), 0u);
    // The readout of a cell of the first panel: the largest sample of its row among those of its
    // pixel column (the steps from its time to the next column's), read from the time rows.
    const std::size_t column = m.columnFrom.size() / 3, row = m.rowFrom.size() / 2;
    const std::int32_t r = w.FirstPointIndex - w.FirstCalcIndex + static_cast<std::int32_t>(row);
    const auto step = [&](std::size_t c) { return std::lround(m.columnValue[c] / w.SampleIntervalFs); };
    float largest = -1;
    for (long s = step(column); s < step(column + 1); ++s)
        largest = std::max(largest, w.LeeComp1Perp(r, static_cast<std::int32_t>((s % w.FFTPoints + w.FFTPoints) % w.FFTPoints)));
    ASSERT_GT(largest, 0.0f);
    const double x = (m.columnFrom[column] + m.columnTo[column]) / 2, y = (m.rowFrom[row] + m.rowTo[row]) / 2;
    const QString reading = graphReading(w, x, y);
    EXPECT_TRUE(reading.endsWith(QString::fromStdString("Perpendicular: value " + graph::readable(largest))))
        << reading.toStdString() << " " << graph::readable(largest);

    // The map's pictures: on the screen, drawn again by Replot, at twice and three times the size,
    // after F11, and the response of an angle opened by a click.
    const QImage shown = w.surface().image().copy();
    shown.save(picturePath("impulse_kept_map.png"));
    cmdReplot_Click(w);
    EXPECT_TRUE(w.surface().image() == shown) << "Replot draws the same map";
    w.surface().drawingImage(w.surface().rect(), 2).save(picturePath("impulse_kept_map_2x.png"));
    w.surface().drawingImage(w.surface().rect(), 3).save(picturePath("impulse_kept_map_3x.png"));
    ImpulsePlot& p = w.dialog<ImpulsePlot>();
    bool opened = false;
    script().expectDialog("ImpulsePlot", [&](QWidget&) {
        opened = true;
        p.surface().save(picturePath("impulse_kept_angle.png"));
        p.cmdClose.userClick();
    });
    f->surface().onMouseDown(1, 0, 8000, (w.PlotTop + w.PlotBottom) / 2);
    EXPECT_TRUE(opened);
    Form_KeyDown(w, 122, 0);
    ASSERT_TRUE(w.MapConvolved);
    w.surface().save(picturePath("impulse_kept_f11.png"));
}

// A longer pulse chosen after a complete map, its run stopped in its steps: the map of the
// complete run stays the graph on show, and every view of it reads the complete run. A new colour
// scale draws the complete map (as it was drawn at that scale before), a click opens the response
// of the complete run's angle over its own time window, and the Information panel names the
// complete run's samples, not those of the pulse of the stopped run.
TEST_F(ImpulseMapDrawn, AfterStopEveryViewReadsTheCompleteRun)
{
    Form1& w = *f;
    const ScopedThreads one("1");
    const std::vector<float> rows = completeMap();
    ASSERT_EQ(w.ImpulseState, 2);
    ASSERT_EQ(cboBright(w).text(), "3");
    const std::int32_t samples = w.MapFFTPoints;
    const QImage atThree = w.surface().image().copy();
    cboBright(w).setText("2");
    const QImage atTwo = w.surface().image().copy();
    ASSERT_FALSE(atTwo == atThree) << "the colour scale redraws the map";
    cboBright(w).setText("3");
    ASSERT_TRUE(w.surface().image() == atThree);
    const QString samplesRow = lblDistance(w).caption();
    ASSERT_TRUE(samplesRow.simplified().startsWith("Number of samples: " + QString::number(samples))) << samplesRow.toStdString();

    // Sixteen times the samples at twice the sampling factor, then New plot stopped in its steps.
    const float spacing = w.SampleIntervalFs;
    f->dialog<dlogImpulse>().cboFFT.setText(QString::number(16 * samples));
    f->dialog<dlogImpulse>().cboN.setText("2");
    ASSERT_EQ(w.FFTPoints, 16 * samples);
    ASSERT_FLOAT_EQ(w.SampleIntervalFs, spacing / 2);
    newPlotStoppedInItsSteps();
    ASSERT_TRUE(w.RunStopped);
    EXPECT_TRUE(w.surface().image() == atThree) << "the complete map stays on show";
    EXPECT_EQ(lblDistance(w).caption(), samplesRow) << "the panel names the complete run's samples";
    EXPECT_EQ(w.MapFFTPoints, samples);

    cboBright(w).setText("2");
    w.surface().save(picturePath("impulse_stopped_scale_2.png"));
    EXPECT_TRUE(w.surface().image() == atTwo) << "the new colour scale draws the complete map";
    EXPECT_EQ(lblDistance(w).caption(), samplesRow);

    // The response of an angle: the complete map's row over the complete run's time window.
    ASSERT_EQ(w.LeeComp1Perp.upper2(), samples);
    clickOpensTheResponseOf(rows);
    EXPECT_LE(tk::valueOf(w.dialog<ImpulsePlot>().txtXmax), w.MapTimeWindowFs + 1) << "the time of the complete run";
}

// While "Do you want to stop the calculation?" waits, the window shows the last complete map, not
// the half-made picture of the run; No gives the run its picture back and it ends with its map,
// Yes leaves the complete map. Stopped while the map is drawn, the complete map is shown whole,
// not empty panels. (The runs are of the same inputs: their complete maps are the same picture.)
TEST_F(ImpulseMapDrawn, StopShowsTheCompleteMapWhileAskedAndAfter)
{
    Form1& w = *f;
    const ScopedThreads one("1");
    completeMap();
    ASSERT_EQ(w.ImpulseState, 2);
    const QImage complete = w.surface().image().copy();

    for (const tk::MsgBoxResult answer : {tk::No, tk::Yes}) {
        SCOPED_TRACE(answer == tk::Yes ? "Yes" : "No");
        QImage whileAsked, beforeAsked;
        int pumps = 0;
        tk::setDoEventsHook([&] {
            if (++pumps != 6)
                return;
            beforeAsked = w.surface().image().copy();
            script().expectMessage("Calculation in progress!", answer,
                                   [&] { whileAsked = w.surface().image().copy(); });
            cmdStop(w).userClick();
            if (answer == tk::No)
                EXPECT_TRUE(w.surface().image() == beforeAsked) << "No gives the run its picture back";
        });
        cmdNewPlot(w).userClick();
        tk::setDoEventsHook({});
        ASSERT_FALSE(whileAsked.isNull());
        EXPECT_FALSE(beforeAsked == complete) << "the run draws a picture of its own";
        EXPECT_TRUE(whileAsked == complete) << "the complete map while asked";
        EXPECT_EQ(w.RunStopped, answer == tk::Yes);
        EXPECT_TRUE(w.surface().image() == complete);
    }

    // Stopped while the map is drawn.
    bool asked = false;
    tk::setDoEventsHook([&] {
        if (!asked && txtProgress(w).text() == "Drawing: 60%") {
            asked = true;
            script().expectMessage("Calculation in progress!", tk::Yes);
            cmdStop(w).userClick();
        }
    });
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(asked);
    w.surface().save(picturePath("impulse_stopped_in_drawing.png"));
    EXPECT_TRUE(w.surface().image() == complete) << "the complete map, not empty panels";
    ASSERT_EQ(w.ImpulseState, 2);
    mnuGrey(w).userClick();
    mnuDefault(w).userClick();
    EXPECT_TRUE(w.surface().image() == complete) << "and drawn again from its rows";
}

// The impulse response's map offers no Overplot (a map is not drawn over), neither after its run
// nor when the graph is chosen again after another: no overplot can replace the map on show.
TEST_F(ImpulseMapDrawn, TheMapOffersNoOverplot)
{
    Form1& w = *f;
    completeMap();
    ASSERT_EQ(w.ImpulseState, 2);
    EXPECT_FALSE(cmdOverPlot(w).visible());
    choose("Intensity v. scattering angle");
    chooseImpulse();
    EXPECT_FALSE(cmdOverPlot(w).visible());
}

namespace {

// The window's time rows, their N, spacing, shift and angles against the engine's run of the
// request, bit for bit; the row past the angles, which no angle's transform writes, empty.
void expectTheEnginesMap(Form1& w, const engine::RunRequest& request)
{
    const engine::RunResult r = engine::run(request);
    ASSERT_TRUE(r.complete()) << r.reason;
    const engine::ImpulseMap& map = r.impulse;
    ASSERT_EQ(map.n, w.MapFFTPoints);
    EXPECT_EQ(map.sampleIntervalFs, w.MapSampleIntervalFs);
    EXPECT_EQ(w.StepIndexFirst, map.shift);
    ASSERT_EQ(map.firstAngle, w.FirstCalcIndex);
    ASSERT_EQ(map.lastAngle, w.LastCalcIndex);
    const auto width = static_cast<std::size_t>(map.n) + 1;
    std::size_t differ = 0, first = width * static_cast<std::size_t>(map.rows());
    for (std::int32_t a = 0; a < map.rows(); ++a)
        for (std::int32_t t = 0; t <= map.n; ++t) {
            const std::size_t i = static_cast<std::size_t>(a) * width + static_cast<std::size_t>(t);
            if (map.perp[i] != w.LeeComp1Perp(a, t) || map.para[i] != w.LeeComp1Para(a, t)) {
                ++differ;
                first = std::min(first, i);
            }
        }
    EXPECT_EQ(differ, 0u) << "first at row " << first / width << ", sample " << first % width;
    for (std::int32_t t = 0; t <= map.n; ++t)
        if (w.LeeComp1Perp.contains(map.rows(), t))
            ASSERT_EQ(w.LeeComp1Perp(map.rows(), t), 0.0f);
}

} // namespace

// The engine's impulse response against the window's: the impulse response chosen and run in the
// real window, the request of its run against the request of the same choices typed into a
// settings value with no window, and the window's time rows against the engine's result of that
// request, bit for bit.
TEST_F(ImpulseWindow, TheEngineGivesTheWindowsMapForTheSameChoices)
{
    Form1& w = *f;
    const std::string typedLambda = "0.65";
    chooseImpulse([](dlogImpulse& d) {
        d.cboFFT.setText("512");
        d.cboPulseDuration.setText("20");
        d.cboN.setText("2");
    });
    txtRadius(w).userType("3");
    txtXmin(w).userType("150");
    txtXmax(w).userType("180");
    cboStep(w).userType("0.5");
    cmdNewPlot(w).userClick();
    ASSERT_EQ(w.ImpulseState, 2);

    settings::Settings typed;
    typed.window.graph = "Impulse response";
    typed.window.radius = "3";
    typed.window.lambda = typedLambda;
    typed.window.xmin = "150";
    typed.window.xmax = "180";
    typed.window.step = "0.5";
    typed.impulse.wavelength = typedLambda;
    typed.impulse.fftPoints = "512";
    typed.impulse.pulseDuration = "20";
    typed.impulse.sampling = "2";
    const engine::RequestOf built = engine::requestOf(typed, {});
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RequestOf ofRun = control::runRequestOf(w);
    ASSERT_TRUE(ofRun.request) << ofRun.reason;
    EXPECT_EQ(*ofRun.request, *built.request) << "window:\n"
                                              << engine::describe(*ofRun.request) << "built:\n"
                                              << engine::describe(*built.request);

    expectTheEnginesMap(w, *built.request);
}

namespace {

// Choices of the pulse dialog and the main window, each typed into a settings value too.
struct ImpulseChoice {
    const char* fft;
    const char* duration;
    const char* sampling;
    const char* shape;
    const char* cutOff;
    bool timeReferenceZero;
    const char* radius;
    const char* xmin;
    const char* xmax;
    const char* step;
    bool divideBySize;
};

constexpr ImpulseChoice kImpulseChoices[] = {
    {"512", "20", "2", "Gaussian", "-30", false, "3", "150", "180", "0.5", false},
    {"1024", "5", "1", "Hamming", "-20", true, "1.5", "0", "40", "1", false},
    {"2048", "8", "3", "Raised cosine", "-40", false, "0.8", "90", "120", "0.25", true},
    {"256", "15", "1", "Rectangular", "-10", true, "4", "170", "180", "2", false},
};

// The pulse of a choice in the dialog. (The highest cut-off while the shape changes, each shape
// refusing one too low for it, and the choice's after it: the rectangular pulse sets its own.)
void fillPulse(dlogImpulse& d, const ImpulseChoice& c)
{
    d.cboFFT.setText(c.fft);
    d.cboPulseDuration.setText(c.duration);
    d.cboN.setText(c.sampling);
    d.cbodB.setText("-3");
    d.cboPulseShape.setText(c.shape);
    d.cbodB.setText(c.cutOff);
    d.chkTimeRef.setValue(c.timeReferenceZero ? 1 : 0);
}

// The same choice typed into a settings value: the graph, the drop, the pulse about 0.65 um.
settings::Settings typedPulse(const char* graph, const ImpulseChoice& c)
{
    settings::Settings typed;
    typed.window.graph = graph;
    typed.window.radius = c.radius;
    typed.window.lambda = "0.65";
    typed.impulse.wavelength = "0.65";
    typed.impulse.fftPoints = c.fft;
    typed.impulse.pulseDuration = c.duration;
    typed.impulse.sampling = c.sampling;
    typed.impulse.pulseShape = c.shape;
    typed.impulse.cutOff = c.cutOff;
    typed.impulse.timeReference = c.timeReferenceZero ? 1 : 0;
    return typed;
}

} // namespace

// New plot of the impulse response hands the engine the request that `requestOf` makes of the same
// choices typed into a settings value with no window (pulse shape, duration, sampling, N, cut-off,
// time reference, radius, angles, division by x), and the window holds the engine's time rows of
// that request, bit for bit, with its shift and sample spacing, as its own steps do.
TEST_F(ImpulseWindow, NewPlotHandsTheEngineTheRequestOfTheSameChoices)
{
    Form1& w = *f;
    std::vector<engine::RunRequest> handed;
    control::setEngineRequestHook([&](const engine::RunRequest& r) { handed.push_back(r); });
    bool first = true;
    for (const ImpulseChoice& c : kImpulseChoices) {
        SCOPED_TRACE(std::string(c.shape) + " N " + c.fft);
        auto fill = [&c](dlogImpulse& d) { fillPulse(d, c); };
        if (first)
            chooseImpulse(fill);
        else
            fill(dialog());
        first = false;
        txtRadius(w).userType(c.radius);
        txtXmin(w).userType(c.xmin);
        txtXmax(w).userType(c.xmax);
        cboStep(w).userType(c.step);
        mnuSize(w).setChecked(c.divideBySize);
        handed.clear();
        cmdNewPlot(w).userClick();
        ASSERT_EQ(w.ImpulseState, 2);
        ASSERT_EQ(handed.size(), 1u) << "one run on the engine";

        settings::Settings typed = typedPulse("Impulse response", c);
        typed.window.xmin = c.xmin;
        typed.window.xmax = c.xmax;
        typed.window.step = c.step;
        typed.window.size = c.divideBySize;
        const engine::RequestOf built = engine::requestOf(typed, {});
        ASSERT_TRUE(built.request) << built.reason;
        ASSERT_EQ(handed.front(), *built.request) << "window:\n"
                                                  << engine::describe(handed.front()) << "built:\n"
                                                  << engine::describe(*built.request);

        expectTheEnginesMap(w, *built.request);

        // The window's own steps (the driver keeps them where no hook takes the engine's map) give
        // the same rows, bit for bit.
        auto& hooks = control::services().impulseMapHooks;
        const auto take = hooks.takeEngineMap;
        hooks.takeEngineMap = {};
        handed.clear();
        cmdNewPlot(w).userClick();
        hooks.takeEngineMap = take;
        ASSERT_EQ(w.ImpulseState, 2);
        EXPECT_TRUE(handed.empty()) << "the window's own road";
        expectTheEnginesMap(w, *built.request);
    }
    control::setEngineRequestHook({});
}

namespace {

// Choices of the pulse dialog and of the drop for the efficiencies' response (no angles), each
// typed into a settings value too; `index` a typed index whose imaginary index is 0.01, in a
// vacuum, else the graph's water.
struct EfficiencyChoice {
    ImpulseChoice pulse;
    const char* index;
    // (A ray or approximation method's drops are water, clear to its rays.)
    const char* method = "Mie";
};

constexpr EfficiencyChoice kEfficiencyChoices[] = {
    {{"1024", "10", "1", "Gaussian", "-30", false, "10", "", "", "", false}, nullptr},
    {{"2048", "20", "2", "Raised cosine", "-40", false, "3", "", "", "", false}, nullptr},
    {{"1024", "10", "1", "Gaussian", "-30", false, "20", "", "", "", false}, nullptr, "Young mod"},
    {{"512", "20", "2", "Raised cosine", "-40", false, "2", "", "", "", false}, nullptr, "Diffraction"},
    {{"512", "5", "3", "Hamming", "-20", false, "1.5", "", "", "", false}, "1.5"},
    {{"4096", "15", "1", "Rectangular", "-10", false, "25", "", "", "", false}, "1.33"},
};

// What the window keeps of the efficiencies' response: the spectra by sample and the responses.
struct EfficiencyArrays {
    std::vector<float> extRe, extIm, scaRe, scaIm;
    std::vector<double> extinction, scattering, absorption;
    std::int32_t half = 0;
    bool operator==(const EfficiencyArrays&) const = default;
};

EfficiencyArrays efficiencyArraysOf(const Form1& w, std::int32_t first, std::int32_t last)
{
    EfficiencyArrays a;
    for (std::int32_t x = first; x <= last; ++x) {
        a.extRe.push_back(w.LeeComp1Perp(x, 0));
        a.extIm.push_back(w.LeeComp2Perp(x, 0));
        a.scaRe.push_back(w.LeeComp1Para(x, 0));
        a.scaIm.push_back(w.LeeComp2Para(x, 0));
    }
    for (std::int32_t t = 0; t <= w.FFTPoints; ++t) {
        if (t < w.FFTPoints) {
            a.extinction.push_back(w.IntensityPerp[t]);
            a.scattering.push_back(w.IntensityPara[t]);
        }
        a.absorption.push_back(w.IntensityUnpol[t]);
    }
    a.half = w.FFTHalfLength;
    return a;
}

EfficiencyArrays efficiencyArraysOf(const engine::EfficiencyImpulse& e)
{
    EfficiencyArrays a;
    const auto from = static_cast<std::ptrdiff_t>(e.bandFirst), to = static_cast<std::ptrdiff_t>(e.bandLast) + 1;
    a.extRe.assign(e.extinctionRe.begin() + from, e.extinctionRe.begin() + to);
    a.extIm.assign(e.extinctionIm.begin() + from, e.extinctionIm.begin() + to);
    a.scaRe.assign(e.scatteringRe.begin() + from, e.scatteringRe.begin() + to);
    a.scaIm.assign(e.scatteringIm.begin() + from, e.scatteringIm.begin() + to);
    a.extinction = e.extinction;
    a.scattering = e.scattering;
    a.absorption = e.absorption;
    a.half = e.halfLength;
    return a;
}

// The choice typed into a settings value with no window and its request by `requestOf`, held
// against the request the window handed (whose range boxes hold the time range here, which the run
// does not read); nothing where they differ.
std::optional<engine::RequestOf> expectTheRequestOf(const EfficiencyChoice& c, const engine::RunRequest& handed,
                                                    const std::function<void(settings::WindowValues&)>& more = {})
{
    settings::Settings typed = typedPulse("Qext/Qsca/Qabs impulse response", c.pulse);
    typed.window.angle = "0";
    typed.window.method = c.method;
    if (more)
        more(typed.window);
    if (c.index) {
        typed.window.sphereIndex = settings::SphereIndex::Fixed;
        typed.window.refractReal = c.index;
        typed.window.refractImag = "0.01";
        typed.window.refractMedium = "1";
    }
    engine::IndexData d;
    d.previousMedium = 1;
    d.sphereTyped = d.mediumTyped = c.index != nullptr;
    engine::RequestOf built = engine::requestOf(typed, d);
    if (!built.request) {
        ADD_FAILURE() << built.reason;
        return std::nullopt;
    }
    const engine::RunRequest& r = *built.request;
    engine::RunRequest fromWindow = handed;
    fromWindow.scan.min = r.scan.min;
    fromWindow.scan.max = r.scan.max;
    fromWindow.scan.step = r.scan.step;
    if (!(fromWindow == r)) {
        ADD_FAILURE() << "window:\n" << engine::describe(handed) << "built:\n" << engine::describe(r);
        return std::nullopt;
    }
    return built;
}

// The choice's pulse typed into the pulse dialog that choosing the graph next opens, and OK.
void answerThePulseDialog(const ImpulseChoice& c)
{
    tk::uiScript().expectDialog("dlogImpulse", [&c](QWidget& d) {
        fillPulse(static_cast<dlogImpulse&>(d), c);
        static_cast<dlogImpulse&>(d).OKButton.userClick();
    });
}

// The choice's drop typed in the main window: its radius, and its index where it has one.
void typeTheDrop(Form1& w, const EfficiencyChoice& c)
{
    txtRadius(w).userType(c.pulse.radius);
    if (c.index) {
        mnuRI_Fixed1(w).userClick();
        txtRefractReal(w).userType(c.index);
        txtRefractImag(w).userType("0.01");
        txtRefractMedium(w).userType("1");
    }
}

// New plot, the response's window closed as it shows; with `ownRoad`, on the window's own road (a
// look-up of its own standing in the models' place).
void newPlotOfTheResponse(Form1& w, bool ownRoad = false)
{
    auto& lookUp = control::services().RefRel;
    const auto models = lookUp;
    if (ownRoad)
        lookUp = [models](Form1& v, double lambda) { return models(v, lambda); };
    tk::uiScript().expectDialog("ImpulsePlot", [](QWidget& d) { d.hide(); });
    cmdNewPlot(w).userClick();
    lookUp = models;
}

} // namespace

// New plot of the efficiencies' response hands the engine the request `requestOf` makes of the
// same choices typed into a settings value with no window (the pulse dialog's values, the radius,
// the sphere's index), and the window keeps the engine's spectra and responses of that request,
// bit for bit; the window's own road (a look-up of its own standing in the models' place) gives the
// same bits.
TEST_F(ImpulseWindow, EfficienciesResponseHandsTheEngineTheRequestOfTheSameChoices)
{
    Form1& w = *f;
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key);
    std::vector<engine::RunRequest> handed;
    control::setEngineRequestHook([&](const engine::RunRequest& r) { handed.push_back(r); });
    bool first = true;
    for (const EfficiencyChoice& c : kEfficiencyChoices) {
        SCOPED_TRACE(std::string(c.pulse.shape) + " N " + c.pulse.fft);
        if (first) {
            answerThePulseDialog(c.pulse);
            choose("Qext/Qsca/Qabs impulse response");
        } else {
            fillPulse(dialog(), c.pulse);
        }
        first = false;
        chooseMethod(c.method);
        typeTheDrop(w, c);
        handed.clear();
        newPlotOfTheResponse(w);
        ASSERT_TRUE(script().pending().isEmpty());
        ASSERT_EQ(handed.size(), 1u) << "one run on the engine";

        const std::optional<engine::RequestOf> built = expectTheRequestOf(c, handed.front());
        ASSERT_TRUE(built);
        const engine::RunRequest& r = *built->request;

        const engine::RunResult run = engine::run(r);
        ASSERT_TRUE(run.complete()) << run.reason;
        const engine::EfficiencyImpulse& e = run.efficiencyImpulse;
        ASSERT_EQ(w.FirstPointIndex, e.bandFirst);
        ASSERT_EQ(w.LastPointIndex, e.bandLast);
        const EfficiencyArrays engines = efficiencyArraysOf(e);
        EXPECT_TRUE(efficiencyArraysOf(w, e.bandFirst, e.bandLast) == engines) << "the window keeps the engine's";
        const double kept = w.Qext;

        // The window's own road: the same bits.
        handed.clear();
        newPlotOfTheResponse(w, true);
        EXPECT_TRUE(handed.empty()) << "the window's own road";
        const EfficiencyArrays own = efficiencyArraysOf(w, e.bandFirst, e.bandLast);
        EXPECT_TRUE(own.extRe == engines.extRe && own.extIm == engines.extIm) << "extinction's spectrum";
        EXPECT_TRUE(own.scaRe == engines.scaRe && own.scaIm == engines.scaIm) << "scattering's spectrum";
        EXPECT_TRUE(own == engines) << "the responses";
        EXPECT_EQ(w.Qext, kept) << "the last sample's series left as the window's own road leaves it";
        if (c.index)
            mnuRI_Fixed1(w).userClick();
    }
    control::setEngineRequestHook({});
}

// The efficiencies' response of a glass by its Sellmeier formula fitted from 0.3 to 2.5 um, the
// pulse about 2.4 um: the band's samples past 2.5 um are beyond the glass's range. New plot hands
// the engine the request `requestOf` makes of the same choices typed into a settings value with no
// window, says the range's warning once for each such sample, in sample order, all before the run
// and none after it, and keeps the engine's spectra and responses of that request, bit for bit.
TEST_F(ImpulseWindow, EfficienciesResponseWithIndexWarningsInTheBandIsTheEnginesWarningsSaidOnceBeforeIt)
{
    Form1& w = *f;
    const QString title = "Refractive index calculations";
    const QString beyond = "Wavelength is beyond the specified limits for\rthe Sellmeier equation for Schott BK7";
    const EfficiencyChoice c{{"1024", "20", "1", "Gaussian", "-30", false, "1", "", "", "", false}, nullptr};
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key);
    // The pulse about 2.4 um, which the dialog puts in the wavelength box.
    script().expectDialog("dlogImpulse", [&c](QWidget& d) {
        auto& pulse = static_cast<dlogImpulse&>(d);
        fillPulse(pulse, c.pulse);
        pulse.txtWavelength.userType("2.4");
        pulse.OKButton.userClick();
    });
    choose("Qext/Qsca/Qabs impulse response");
    chooseFittedGlassInAVacuum(w);
    txtRadius(w).userType(c.pulse.radius);
    ASSERT_TRUE(script().pending().isEmpty());
    ASSERT_EQ(txtLambda(w).text(), "2.4");

    // The same choices with no window: the glass's warnings at the band's samples past its range.
    settings::Settings typed = typedPulse("Qext/Qsca/Qabs impulse response", c.pulse);
    typed.window.angle = "0";
    typed.window.lambda = typed.impulse.wavelength = "2.4";
    typed.window.sphereIndex = settings::SphereIndex::Sellmeier;
    typed.sellmeier.lambdaMin = "0.3";
    typed.sellmeier.lambdaMax = "2.5";
    typed.window.refractMedium = "1";
    engine::IndexData d;
    d.sphereMaterial = "Schott BK7";
    d.previousMedium = 1;
    d.mediumTyped = true;
    const engine::RequestOf built = engine::requestOf(typed, d);
    ASSERT_TRUE(built.request) << built.reason;
    const engine::RunRequest& r = *built.request;
    std::vector<std::int32_t> past;
    for (std::size_t k = 0; k < r.light.wavelengths.size(); ++k)
        if (r.light.wavelengths[k] > 2.5)
            past.push_back(static_cast<std::int32_t>(k));
    ASSERT_GT(past.size(), 1u);
    ASSERT_LT(past.size(), r.light.wavelengths.size());
    std::vector<std::int32_t> warnedAt;
    for (const engine::IndexWarning& warning : r.indexWarnings) {
        EXPECT_EQ(QString::fromStdString(warning.prompt), beyond);
        warnedAt.push_back(warning.at);
    }
    EXPECT_EQ(warnedAt, past) << "the request's warnings are not those of the samples past the range";

    std::vector<engine::RunRequest> handed;
    std::size_t saidBeforeTheRun = 0;
    control::setEngineRequestHook([&](const engine::RunRequest& q) {
        handed.push_back(q);
        saidBeforeTheRun = script().shown().size();
    });
    script().clear();
    for (std::size_t i = 0; i < past.size(); ++i)
        script().expectMessage(title, beyond, tk::Ok);
    newPlotOfTheResponse(w);
    control::setEngineRequestHook({});
    EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("\n").toStdString();
    EXPECT_EQ(script().shown().size(), past.size()) << "boxes said";
    EXPECT_EQ(saidBeforeTheRun, past.size()) << "the warnings were not all said before the run";
    ASSERT_EQ(handed.size(), 1u) << "one run on the engine";
    // (The range boxes hold the band's range here, which the run does not read.)
    engine::RunRequest fromWindow = handed.front();
    fromWindow.scan = r.scan;
    EXPECT_TRUE(fromWindow == r) << "window:\n" << engine::describe(handed.front()) << "built:\n" << engine::describe(r);

    const engine::RunResult run = engine::run(r);
    ASSERT_TRUE(run.complete()) << run.reason;
    const engine::EfficiencyImpulse& e = run.efficiencyImpulse;
    ASSERT_EQ(w.FirstPointIndex, e.bandFirst);
    ASSERT_EQ(w.LastPointIndex, e.bandLast);
    EXPECT_TRUE(efficiencyArraysOf(w, e.bandFirst, e.bandLast) == efficiencyArraysOf(e)) << "the window keeps the engine's";
}

// A ray method's response of a drop that absorbs at the band's samples (more than its rays take into
// account) is refused before the run in the rule's words: nothing is handed to the engine and the
// response on show stays.
TEST_F(ImpulseWindow, ARayMethodsResponseOfADropThatAbsorbsIsRefusedBeforeItRuns)
{
    Form1& w = *f;
    chooseEfficienciesResponse();
    chooseMethod("Young mod");
    txtRadius(w).userType("20");
    mnuRI_Fixed1(w).userClick();
    txtRefractReal(w).userType("1.33");
    txtRefractImag(w).userType("0");
    txtRefractMedium(w).userType("1");
    script().expectDialog("ImpulsePlot", [](QWidget& d) { d.hide(); });
    cmdNewPlot(w).userClick();
    ASSERT_TRUE(script().pending().isEmpty());
    const EfficiencyArrays shown = efficiencyArraysOf(w, w.FirstPointIndex, w.LastPointIndex);
    ASSERT_FALSE(shown.extinction.empty());
    txtRefractImag(w).userType("0.01");
    std::vector<engine::RunRequest> handed;
    control::setEngineRequestHook([&](const engine::RunRequest& r) { handed.push_back(r); });
    script().expectMessage(
        "Error", "Young mod calculations give no efficiencies for this sphere: select Mie or Debye for this graph", tk::Ok);
    cmdNewPlot(w).userClick();
    control::setEngineRequestHook({});
    EXPECT_TRUE(script().pending().isEmpty()) << "no such message";
    EXPECT_TRUE(handed.empty()) << "a run on the engine";
    EXPECT_TRUE(efficiencyArraysOf(w, w.FirstPointIndex, w.LastPointIndex) == shown) << "the response on show changed";
}

// The efficiencies' response by the Debye series' ray orders (alone, or less their rays, whose
// efficiencies are the orders' own): New plot hands the engine the request `requestOf` makes of the
// same choices typed into a settings value with no window, the window keeps the engine's spectra and
// responses of that request bit for bit and shows them, and its own road (a look-up of its own
// standing in the models' place) gives the same bits and leaves the last sample's efficiencies alike.
// Compared with the Mie series or with geometrical optics the response would be the other method's
// own under the comparison's name: New plot refuses it in the words of the graphs of efficiencies,
// hands the engine nothing and shows no response.
TEST_F(ImpulseWindow, DebyeEfficienciesResponseIsTheEnginesAndTheWindowsOwnRoadsAndRefusesAComparison)
{
    Form1& w = *f;
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key);
    std::vector<engine::RunRequest> handed;
    control::setEngineRequestHook([&](const engine::RunRequest& r) { handed.push_back(r); });
    const struct {
        const EfficiencyChoice& choice;
        const char* rays;
        bool lessRays;
    } cases[] = {{kEfficiencyChoices[0], "2", true}, {kEfficiencyChoices[4], "-2", false}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice.pulse.shape) + " rays " + c.rays + (c.lessRays ? " less their rays" : ""));
        if (first) {
            answerThePulseDialog(c.choice.pulse);
            choose("Qext/Qsca/Qabs impulse response");
            chooseMethod("Debye");
        } else {
            fillPulse(dialog(), c.choice.pulse);
        }
        first = false;
        cboRays(w).userType(c.rays);
        mnuSWsub(w).setChecked(c.lessRays);
        typeTheDrop(w, c.choice);
        handed.clear();
        newPlotOfTheResponse(w);
        ASSERT_TRUE(script().pending().isEmpty());
        ASSERT_EQ(handed.size(), 1u) << "one run on the engine";

        const std::optional<engine::RequestOf> built =
            expectTheRequestOf(c.choice, handed.front(), [&c](settings::WindowValues& v) {
                v.method = "Debye";
                v.rays = c.rays;
                v.surfaceWaveSubtraction = c.lessRays;
            });
        ASSERT_TRUE(built);
        const engine::RunResult run = engine::run(*built->request);
        ASSERT_TRUE(run.complete()) << run.reason;
        const engine::EfficiencyImpulse& e = run.efficiencyImpulse;
        ASSERT_EQ(w.FirstPointIndex, e.bandFirst);
        ASSERT_EQ(w.LastPointIndex, e.bandLast);
        const EfficiencyArrays engines = efficiencyArraysOf(e);
        EXPECT_TRUE(efficiencyArraysOf(w, e.bandFirst, e.bandLast) == engines) << "the window keeps the engine's";
        const std::vector<double> kept{w.Qext, w.Qsca, w.Qback, w.Asymmetry};
        EXPECT_EQ(w.Qext, run.efficiencies.qext) << "the last sample's orders' efficiencies";

        handed.clear();
        newPlotOfTheResponse(w, true);
        EXPECT_TRUE(handed.empty()) << "the window's own road";
        EXPECT_TRUE(efficiencyArraysOf(w, e.bandFirst, e.bandLast) == engines) << "the window's own road";
        EXPECT_EQ((std::vector<double>{w.Qext, w.Qsca, w.Qback, w.Asymmetry}), kept) << "the window's own road";
    }
    mnuSWsub(w).setChecked(false);

    for (tk::MenuItem* comparison : {&mnuMieDebye(w), &mnuGODebye(w)}) {
        SCOPED_TRACE(comparison->caption().toStdString());
        comparison->userClick();
        ASSERT_TRUE(comparison->checked());
        handed.clear();
        const std::size_t shown = script().shown().size();
        script().expectMessage("Input error", QString(engine::kScanComparisonReason), tk::Ok);
        cmdNewPlot(w).userClick();
        EXPECT_TRUE(script().pending().isEmpty()) << "the refusal was shown";
        EXPECT_EQ(script().shown().size(), shown + 1) << "no response shown";
        EXPECT_TRUE(handed.empty());
        comparison->userClick();
    }
    control::setEngineRequestHook({});
}

// Stop while the efficiencies' response computes, a New plot (stopped while the engine computes it)
// or an Overplot, keeps the complete response before it: no response of part of the band is
// formed or shown.
TEST_F(ImpulseWindow, StoppedEfficienciesResponseKeepsTheCompleteOne)
{
    Form1& w = *f;
    const struct {
        const char* name;
        tk::CommandButton& command;
        bool whileTheEngineRuns;
    } cases[] = {{"New plot", cmdNewPlot(w), true}, {"Overplot", cmdOverPlot(w), false}};
    chooseEfficienciesResponse();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script().expectDialog("ImpulsePlot", [](QWidget& d) { d.hide(); });
        cmdNewPlot(w).userClick();
        ASSERT_TRUE(script().pending().isEmpty());
        const EfficiencyArrays complete = efficiencyArraysOf(w, w.FirstPointIndex, w.LastPointIndex);

        txtRadius(w).userType("40");
        ASSERT_TRUE(c.command.visible() && c.command.enabled());
        tk::setDoEventsHook([&w, &c] {
            const bool due = c.whileTheEngineRuns ? control::engineRunning() : w.CalculationRunning;
            if (due && cmdStop(w).seen() && w.RunState != kRunStop)
                cmdStop(w).userClick();
        });
        script().expectMessage("Calculation in progress!", tk::Yes);
        const std::size_t shown = script().shown().size();
        c.command.userClick();
        tk::setDoEventsHook({});
        EXPECT_TRUE(script().pending().isEmpty()) << "Stop was asked";
        EXPECT_EQ(script().shown().size(), shown + 1) << "no impulse-response window";
        EXPECT_FALSE(w.CalculationRunning);
        const EfficiencyArrays after = efficiencyArraysOf(w, w.FirstPointIndex, w.LastPointIndex);
        EXPECT_TRUE(after.extinction == complete.extinction && after.scattering == complete.scattering &&
                    after.absorption == complete.absorption)
            << "the complete response stays";
        txtRadius(w).userType("10");
    }
}

namespace {

// The pixels of curves in the impulse-response window's graph box (its frame left out) in which
// `after` differs from `before`: those an overplot drew its curves in (its grid lines, cyan, and
// the box's black and white left out).
std::vector<QPoint> curvesDrawnOver(const Form1& w, const QImage& before, const QImage& after)
{
    std::vector<QPoint> drawn;
    const int left = static_cast<int>(w.ImpulseLeft / 15) + 2, right = static_cast<int>(w.ImpulseRight / 15) - 2;
    const int top = static_cast<int>(w.ImpulseTop / 15) + 2, bottom = static_cast<int>(w.ImpulseBottom / 15) - 2;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const QRgb c = after.pixel(x, y) | 0xFF000000u;
            if (before.pixel(x, y) != after.pixel(x, y) && c != qRgb(0, 255, 255) && c != qRgb(0, 0, 0) &&
                c != qRgb(255, 255, 255))
                drawn.emplace_back(x, y);
        }
    return drawn;
}

} // namespace

// Another pulse and drop chosen, their New plot stopped as it begins (the response underneath stays
// on show, on its time axis), then Overplot: the run of the choices as they now stand, handed to the
// engine as `requestOf` builds it of those choices with no window; the window keeps the engine's
// spectra and responses, bit for bit, and the window's own road computes the same. The overplot lies
// on the time axis on show, and its curves are those a New plot of the same choices draws on that
// axis: every pixel it draws in the graph's box is one of the New plot's curves (none where no
// sample was computed, none off the samples' times).
TEST_F(ImpulseWindow, EfficienciesResponseOverplottedOnOtherAxesIsTheRunOfItsChoices)
{
    Form1& w = *f;
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key);
    // Underneath: N 1024 about 0.65 um; over it: N 512, a longer pulse sampled twice as finely (a time
    // window a quarter as long), on another drop of a typed index.
    const EfficiencyChoice under = kEfficiencyChoices[0];
    const EfficiencyChoice over{{"512", "20", "2", "Raised cosine", "-40", false, "3", "", "", "", false}, "1.5"};
    script().expectDialog("dlogImpulse", [&under](QWidget& d) {
        fillPulse(static_cast<dlogImpulse&>(d), under.pulse);
        static_cast<dlogImpulse&>(d).OKButton.userClick();
    });
    choose("Qext/Qsca/Qabs impulse response");
    txtRadius(w).userType(under.pulse.radius);
    ImpulsePlot& plot = w.dialog<ImpulsePlot>();  // (made as the graph's time range stands)
    // Limits of its own on the intensity axis, which every drawing below takes alike.
    plot.cboYmax.setText("1E+8");
    plot.cboYmin.setText("1E+2");
    const auto pictureOfThePlot = [this, &plot](QImage& into) {
        script().expectDialog("ImpulsePlot", [&plot, &into](QWidget& d) {
            into = plot.surface().image().copy();
            d.hide();
        });
    };
    QImage underneath;
    pictureOfThePlot(underneath);
    cmdNewPlot(w).userClick();
    ASSERT_TRUE(script().pending().isEmpty());
    const double axisMin = w.XMin, axisMax = w.XMax;
    const QString boxMin = plot.txtXmin.text(), boxMax = plot.txtXmax.text();
    const EfficiencyArrays complete = efficiencyArraysOf(w, w.FirstPointIndex, w.LastPointIndex);

    fillPulse(dialog(), over.pulse);
    txtRadius(w).userType(over.pulse.radius);
    mnuRI_Fixed1(w).userClick();
    txtRefractReal(w).userType(over.index);
    txtRefractImag(w).userType("0.01");
    txtRefractMedium(w).userType("1");
    bool stopped = false;
    tk::setDoEventsHook([&] {
        if (!std::exchange(stopped, true))
            cmdStop(w).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    cmdNewPlot(w).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(script().pending().isEmpty());
    for (std::size_t t = 0; t < complete.extinction.size(); ++t)
        ASSERT_EQ(w.IntensityPerp[static_cast<std::int32_t>(t)], complete.extinction[t]) << "the response on show";
    ASSERT_TRUE(cmdOverPlot(w).visible() && cmdOverPlot(w).enabled());

    std::vector<engine::RunRequest> handed;
    control::setEngineRequestHook([&](const engine::RunRequest& r) { handed.push_back(r); });
    QImage overplotted;
    pictureOfThePlot(overplotted);
    cmdOverPlot(w).userClick();
    control::setEngineRequestHook({});
    ASSERT_TRUE(script().pending().isEmpty());
    ASSERT_EQ(handed.size(), 1u) << "the overplot runs on the engine";

    const std::optional<engine::RequestOf> built = expectTheRequestOf(over, handed.front());
    ASSERT_TRUE(built);
    const engine::RunRequest& r = *built->request;
    const engine::RunResult run = engine::run(r);
    ASSERT_TRUE(run.complete()) << run.reason;
    const engine::EfficiencyImpulse& e = run.efficiencyImpulse;
    ASSERT_EQ(w.FFTPoints, 512);
    ASSERT_EQ(w.FirstPointIndex, e.bandFirst);
    ASSERT_EQ(w.LastPointIndex, e.bandLast);
    const EfficiencyArrays engines = efficiencyArraysOf(e);
    EXPECT_TRUE(efficiencyArraysOf(w, e.bandFirst, e.bandLast) == engines) << "the window keeps the engine's";
    // On the time axis on show.
    EXPECT_EQ(w.XMin, axisMin);
    EXPECT_EQ(w.XMax, axisMax);
    EXPECT_EQ(plot.txtXmin.text(), boxMin);
    EXPECT_EQ(plot.txtXmax.text(), boxMax);

    // The window's own road (a look-up of its own standing in the models' place): the same bits.
    auto& lookUp = control::services().RefRel;
    const auto models = lookUp;
    lookUp = [models](Form1& v, double lambda) { return models(v, lambda); };
    handed.clear();
    control::setEngineRequestHook([&](const engine::RunRequest& q) { handed.push_back(q); });
    script().expectDialog("ImpulsePlot", [](QWidget& d) { d.hide(); });
    cmdOverPlot(w).userClick();
    control::setEngineRequestHook({});
    lookUp = models;
    EXPECT_TRUE(handed.empty()) << "the window's own road";
    EXPECT_TRUE(efficiencyArraysOf(w, e.bandFirst, e.bandLast) == engines) << "the window's own road";

    // New plot of the same choices, on the same time axis: its curves hold every pixel the overplot
    // drew over the response underneath.
    QImage fresh;
    pictureOfThePlot(fresh);
    cmdNewPlot(w).userClick();
    ASSERT_TRUE(script().pending().isEmpty());
    EXPECT_TRUE(efficiencyArraysOf(w, e.bandFirst, e.bandLast) == engines) << "New plot";
    ASSERT_EQ(w.XMin, axisMin);
    ASSERT_EQ(w.XMax, axisMax);
    ASSERT_FALSE(underneath.isNull() || overplotted.isNull() || fresh.isNull());
    const QImage empty = [&] {
        QImage white = fresh.copy();
        white.fill(Qt::white);
        return white;
    }();
    const std::vector<QPoint> drawn = curvesDrawnOver(w, underneath, overplotted);
    const std::vector<QPoint> curves = curvesDrawnOver(w, empty, fresh);
    const std::set<std::pair<int, int>> onCurves = [&] {
        std::set<std::pair<int, int>> s;
        for (const QPoint& p : curves)
            s.emplace(p.x(), p.y());
        return s;
    }();
    EXPECT_GT(drawn.size(), 100u) << "the overplot drew its curves";
    std::size_t off = 0;
    int rightmost = 0;
    for (const QPoint& p : drawn) {
        off += onCurves.count({p.x(), p.y()}) == 0;
        rightmost = std::max(rightmost, p.x());
    }
    EXPECT_EQ(off, 0u) << "pixels drawn off the New plot's curves";
    // The samples of N 512 cover a quarter of the axis of N 1024: nothing drawn beyond them.
    const double lastTime = axisMin + (w.FFTPoints - 1) * static_cast<double>(w.SampleIntervalFs);
    ASSERT_LT(lastTime, axisMax);
    const double span = w.ImpulseRight - w.ImpulseLeft;
    EXPECT_LE(rightmost, (w.ImpulseLeft + span * (lastTime - axisMin) / (axisMax - axisMin)) / 15 + 2);
    overplotted.save(picturePath("impulse_efficiencies_overplot.png"));
}

// With the memory the machine can give fixed, the refusal names the angular resolution whose run
// fits (the box marked): that step runs, the next finer one the box takes is refused.
TEST_F(ImpulseWindow, TheAngleStepQuotedFitsAndOneFinerIsRefused)
{
    Form1& w = *f;
    chooseImpulse([](dlogImpulse& d) { d.cboFFT.setText("16384"); });
    txtXmin(w).userType("0");
    txtXmax(w).userType("180");
    cboStep(w).userType("0.1");
    tk::setAvailableMemoryBytes(120e6);
    script().expectMessage("Impulse response", tk::Ok);
    cmdNewPlot(w).userClick();
    ASSERT_TRUE(script().pending().isEmpty());
    const QStringList lines = script().shown().back().prompt.split(QChar(13));
    ASSERT_GE(lines.size(), 2);
    const qsizetype at = lines[1].indexOf("enter a step of at least ");
    ASSERT_GE(at, 0) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" degrees (a step that divides 90).")) << lines[1].toStdString();
    EXPECT_EQ(cboStep(w).backColor(), tk::kRed);
    const QString step = lines[1].mid(at + 25).section(' ', 0, 0);
    const double k = std::round(90 / step.toDouble());
    ASSERT_GT(k, 1);
    ASSERT_LT(k, 900) << "0.1 degrees does not fit";
    EXPECT_NEAR(90 / k, step.toDouble(), 1e-9 * k) << "a step that divides 90";
    script().clear();

    // The next finer step the box takes as typed (of a few decimals).
    double finer = k + 1;
    while (!check_rules::isSubMultipleOf90(QString::number(90 / finer, 'g', 6).toDouble()) ||
           QString::number(90 / finer, 'g', 6).toDouble() != 90 / finer)
        finer += 1;
    cboStep(w).userType(QString::number(90 / finer, 'g', 6));
    script().expectMessage("Impulse response", tk::Ok);
    cmdNewPlot(w).userClick();
    EXPECT_TRUE(script().pending().isEmpty()) << "one finer is refused";
    script().clear();

    cboStep(w).userType(step);
    cmdNewPlot(w).userClick();
    tk::setAvailableMemoryBytes(std::nullopt);
    EXPECT_TRUE(script().shown().empty()) << script().shown().front().prompt.toStdString();
    EXPECT_EQ(w.ImpulseState, 2) << "the step quoted runs";
}
