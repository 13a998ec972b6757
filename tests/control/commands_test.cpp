// New plot, Overplot, Stop and Replot driven headless on the real window, with a stand-in for
// the scattering routine of the angle road: a loop over series terms that lets pending
// events run and shows its progress at every term, as the real routines do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "control/commands.h"
#include "mainwindow/held_progress.h"
#include "control/series_costs_here.h"
#include "control/services.h"
#include "files/ui/text_export_window.h"
#include "mainwindow/form1.h"
#include "graph/display_options.h"
#include "mainwindow/own_commands.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "support/angle_graph_window.h"
#include "support/ui_test.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/graph_size_menu.h"

using kinds::GraphFamily;
using kinds::Method;

using control::RoadEnd;
using control::services;

namespace {

struct SeenDuringRun {
    bool newPlotEnabled = true;
    bool typeEnabled = true;
    bool overplotEnabled = true;
    bool radiusEnabled = true;
    bool stopVisible = false;
    bool stopEnabled = false;
    bool progressVisible = false;
    tk::MousePointer pointer = tk::MousePointer::Default;
    std::int16_t runState = 0;
    QString progressAtHalf;
};

class CalculationCommandsTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        control::resetServices();
        // A computer on which the drop of 1000 um at 0.01 degree in violet light takes 34 minutes.
        control::SeriesCosts slow;
        slow.mieTermAngle = slow.debyeTermOrderAngle = 5.4365712e-06;
        slow.beamModelSecond = 1;
        fixSeriesCosts(slow);
        form = angleGraphWindow();
        // The stand-in computes whatever it is given: Lee diagrams, maps and several
        // wavelengths run through it although our angle road refuses them.
        services().angleRoad = [this](Form1& w) { return stubMethod(w); };
        services().angleRoadRefuses = {};
        services().Overplot_Map = [this](Form1& w) { stubMethod(w); };
        services().mapRoadRefuses = {};
        services().Display = [this](Form1&, Array1<double>&, Array1<double>&, Array1<double>&) { ++displays; };
    }

    void TearDown() override
    {
        tk::setDoEventsHook({});
        fixSeriesCosts(std::nullopt);
        control::resetServices();
        form.reset();
        UiTest::TearDown();
    }

    // The stand-in scattering routine.
    RoadEnd stubMethod(Form1& f)
    {
        ++runs;
        terms = 0;
        f.TermCount = 100;
        for (f.LoopIndexN = 1; f.LoopIndexN <= f.TermCount; ++f.LoopIndexN) {
            tk::DoEvents();
            Progress(f);
            ++terms;
            if (f.LoopIndexN == 50) {
                seen.newPlotEnabled = cmdNewPlot(f).enabled();
                seen.typeEnabled = cboType(f).enabled();
                seen.overplotEnabled = cmdOverPlot(f).enabled();
                seen.radiusEnabled = txtRadius(f).enabled();
                seen.stopVisible = cmdStop(f).visible();
                seen.stopEnabled = cmdStop(f).enabled();
                seen.progressVisible = txtProgress(f).visible();
                seen.pointer = tk::mousePointer();
                seen.runState = f.RunState;
                seen.progressAtHalf = txtProgress(f).text();
            }
        }
        if (onRoadEnd)
            return onRoadEnd(f);
        return f.RunState == 4 ? RoadEnd::StopTest : RoadEnd::CommonTail;
    }

    void pressStopAtPump(int n, tk::MsgBoxResult answer)
    {
        pumps = 0;
        tk::setDoEventsHook([this, n, answer] {
            if (++pumps != n)
                return;
            script().expectMessage("Calculation in progress!", "Do you want to stop the calculation?", answer);
            cmdStop(*form).userClick();
        });
    }

    std::unique_ptr<Form1> form;
    SeenDuringRun seen;
    std::function<RoadEnd(Form1&)> onRoadEnd;
    int runs = 0;
    int terms = 0;
    int pumps = 0;
    int displays = 0;
};

} // namespace

TEST_F(CalculationCommandsTest, NewPlotLocksShowsProgressRunsTheRoadAndUnlocks)
{
    Form1& f = *form;
    const int beeps = tk::beepCount();
    cmdNewPlot_Click(f);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(terms, 100);
    EXPECT_FALSE(seen.newPlotEnabled);
    EXPECT_FALSE(seen.typeEnabled);
    EXPECT_FALSE(seen.radiusEnabled);
    EXPECT_TRUE(seen.stopVisible);
    EXPECT_TRUE(seen.stopEnabled);
    EXPECT_TRUE(seen.progressVisible);
    EXPECT_EQ(seen.pointer, tk::MousePointer::Hourglass);
    EXPECT_EQ(seen.runState, 1);
    EXPECT_EQ(seen.progressAtHalf, "50% complete");

    EXPECT_TRUE(cmdNewPlot(f).enabled());
    EXPECT_TRUE(cmdNewPlot(f).isDefault());
    EXPECT_TRUE(cboType(f).enabled());
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_FALSE(txtProgress(f).visible());
    EXPECT_EQ(txtProgress(f).text(), "0% complete");
    EXPECT_EQ(tk::mousePointer(), tk::MousePointer::Default);
    EXPECT_EQ(f.RunState, 1);
    EXPECT_EQ(f.InputsChanged, 0);
    EXPECT_EQ(tk::beepCount(), beeps + 1);
    EXPECT_TRUE(cmdOverPlot(f).visible());
    EXPECT_EQ(f.windowTitle().left(17), "Mie scattering:  ");
}

TEST_F(CalculationCommandsTest, StopAnsweredYesEndsTheLoopAndTheNextNewPlotRunsNormally)
{
    Form1& f = *form;
    pressStopAtPump(10, tk::Yes);
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(terms, 10);
    EXPECT_EQ(f.TempText2, "6");
    EXPECT_EQ(f.RunState, 1);
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_TRUE(cmdNewPlot(f).enabled());

    tk::setDoEventsHook({});
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(terms, 100);
}

TEST_F(CalculationCommandsTest, StopAnsweredNoLeavesTheRunGoing)
{
    Form1& f = *form;
    pressStopAtPump(10, tk::No);
    cmdNewPlot_Click(f);
    EXPECT_EQ(terms, 100);
    EXPECT_EQ(f.TempText2, "7");
    EXPECT_EQ(f.RunState, 1);
}

// A road that returns at once after a stop (the wavelength loop does) skips the common tail.
TEST_F(CalculationCommandsTest, ARoadThatReturnsAfterAStopLeavesNoStaleState)
{
    Form1& f = *form;
    onRoadEnd = [](Form1&) { return RoadEnd::Return; };
    pressStopAtPump(3, tk::Yes);
    cmdNewPlot_Click(f);
    EXPECT_EQ(terms, 3);
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_FALSE(txtProgress(f).visible());
    EXPECT_EQ(f.RunState, 1);

    tk::setDoEventsHook({});
    onRoadEnd = nullptr;
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(terms, 100);
}

// A refusal while idle (the ray-order list sets the stop state with "No rays selected").
TEST_F(CalculationCommandsTest, NewPlotClearsAStopStateLeftWhileIdle)
{
    Form1& f = *form;
    f.RunState = 4;
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(terms, 100);
}

TEST_F(CalculationCommandsTest, RedrawsAndNewPlotsAskedForDuringARunDoNothing)
{
    Form1& f = *form;
    bool lockedAfterReplot = false;
    int runsInside = 0;
    onRoadEnd = [&](Form1& w) {
        cmdReplot_Click(w);
        cmdNewPlot_Click(w);
        runsInside = runs;
        lockedAfterReplot = !cmdNewPlot(w).enabled() && !txtRadius(w).enabled();
        return RoadEnd::CommonTail;
    };
    cmdNewPlot_Click(f);
    EXPECT_TRUE(lockedAfterReplot);
    EXPECT_EQ(runsInside, 1);
    EXPECT_EQ(displays, 0);
    EXPECT_EQ(f.RunState, 1);
}

TEST_F(CalculationCommandsTest, OverplotKeepsTheLimitsOfTheGraphUnderneath)
{
    Form1& f = *form;
    cboYmax(f).setText("5");
    cmdNewPlot_Click(f);
    EXPECT_EQ(f.XMin, 0);
    EXPECT_EQ(f.XMax, 180);
    EXPECT_EQ(f.YMax, 5);

    txtXmin(f).setText("20");
    txtXmax(f).setText("40");
    cboYmax(f).setText("50");
    cmdOverPlot_Click(f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(seen.runState, 2);
    EXPECT_EQ(f.XMin, 0);
    EXPECT_EQ(f.XMax, 180);
    EXPECT_EQ(f.CalcXMax, 180);
    EXPECT_EQ(f.YMax, 5);
    EXPECT_EQ(f.RunState, 1);
    EXPECT_TRUE(cmdNewPlot(f).enabled());
}

TEST_F(CalculationCommandsTest, ReplotRedrawsWithoutComputing)
{
    Form1& f = *form;
    cmdNewPlot_Click(f);
    txtXmin(f).setText("10");
    txtXmax(f).setText("100");
    cmdReplot_Click(f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(displays, 1);
    EXPECT_EQ(f.XMin, 10);
    EXPECT_EQ(f.FirstPointIndex, 11);
    EXPECT_EQ(f.LastPointIndex, 101);
    EXPECT_EQ(f.RunState, 1);
    EXPECT_FALSE(cmdReplot(f).visible());
    EXPECT_TRUE(cmdNewPlot(f).enabled());
}

TEST_F(CalculationCommandsTest, ReplotIsRefusedWhileInputsChanged)
{
    Form1& f = *form;
    cmdNewPlot_Click(f);
    f.InputsChanged = 1;
    cmdReplot_Click(f);
    EXPECT_EQ(displays, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(cmdReplot(f).visible());
    EXPECT_TRUE(cmdNewPlot(f).enabled());
}

TEST_F(CalculationCommandsTest, ReplotAfterAChangedLayoutInputMarksItRed)
{
    Form1& f = *form;
    cmdNewPlot_Click(f);
    cboStep(f).setBackColor(tk::kYellow);
    cmdReplot_Click(f);
    EXPECT_EQ(displays, 0);
    EXPECT_EQ(cboStep(f).backColor(), tk::kRed);
    EXPECT_TRUE(cmdNewPlot(f).enabled());
}

TEST_F(CalculationCommandsTest, ReplotBeyondTheCalculatedRangeCalculatesAgain)
{
    Form1& f = *form;
    txtXmax(f).setText("90");
    cmdNewPlot_Click(f);
    txtXmax(f).setText("120");
    cmdReplot_Click(f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(f.CalcXMax, 120);
}

TEST_F(CalculationCommandsTest, ALongCalculationIsAskedAbout)
{
    Form1& f = *form;
    txtRadius(f).setText("1000");
    cboStep(f).setText("0.01");
    txtLambda(f).setText("0.3");
    txtLambda(f).setBackColor(tk::kWhite);
    script().expectMessage("Long calculation !",
                           "Expected duration is 34 minutes\ron this computer\r\rDo you want to continue ?",
                           tk::No);
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(f.TempText2, "7");
    EXPECT_TRUE(cmdNewPlot(f).enabled());
    EXPECT_EQ(tk::mousePointer(), tk::MousePointer::Default);

    script().expectMessage("Long calculation !", tk::Yes);
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 1);
}

// The text export names the method the results on show were computed by. A run may leave a
// method of its own in the window's method (the Debye series' analysis computes by the Debye
// series whatever the list names; here the stand-in road does so), which a press reads from the
// list again before its checks: refused by them or by a declined question, it computes nothing,
// and the export still names the last run's method.
TEST_F(CalculationCommandsTest, AfterARefusedPressTheExportNamesTheMethodOfTheLastRun)
{
    Form1& f = *form;
    services().angleRoad = [this](Form1& w) {
        const RoadEnd end = stubMethod(w);
        w.CalcMethod = Method::Debye;
        return end;
    };
    const auto goodInputs = [&] {
        txtRadius(f).setText("10");
        cboStep(f).setText("1");
        txtLambda(f).setText("0.65");
        txtLambda(f).setBackColor(tk::kWhite);
    };
    const auto aLongCalculation = [&] {
        txtRadius(f).setText("1000");
        cboStep(f).setText("0.01");
        txtLambda(f).setText("0.3");
        txtLambda(f).setBackColor(tk::kWhite);
    };
    const auto aStepOfZero = [&] { cboStep(f).setText("0"); };
    const struct {
        const char* what;
        std::function<void()> refused;
        const char* title;
        tk::MsgBoxResult answer;
        std::function<void(Form1&)> press;
    } cases[] = {
        {"New plot, a long calculation declined", aLongCalculation, "Long calculation !", tk::No, cmdNewPlot_Click},
        {"New plot, an input refused", aStepOfZero, "Input error", tk::Ok, cmdNewPlot_Click},
        {"Overplot, a long calculation declined", aLongCalculation, "Long calculation !", tk::No, cmdOverPlot_Click},
        {"Overplot, an input refused", aStepOfZero, "Input error", tk::Ok, cmdOverPlot_Click},
    };
    ASSERT_EQ(f.values().method, "Mie");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        goodInputs();
        ASSERT_EQ(cmdNewPlot_Click(f), RunOutcome::Completed);
        ASSERT_EQ(f.CalcMethod, Method::Debye);
        const int ran = runs;
        c.refused();
        script().expectMessage(c.title, c.answer);
        c.press(f);
        EXPECT_EQ(runs, ran);
        EXPECT_EQ(textExportOf(f).calcMethod, Method::Debye);
    }
}

TEST_F(CalculationCommandsTest, AnUnknownMethodIsRefusedBeforeAnythingIsComputed)
{
    Form1& f = *form;
    cboType(f).addItem("mie");
    // Choosing the text names no method: the method selection says so at once.
    script().expectMessage("Error", "Unknown calculation method", tk::Ok);
    cboType(f).setText("mie");
    // New plot checks the method again and refuses with the same message.
    script().expectMessage("Error", "Unknown calculation method", tk::Ok);
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(cboType(f).backColor(), tk::kRed);
}

TEST_F(CalculationCommandsTest, AnIndexBoxRewrittenByTheRunLeavesOverplotLocked)
{
    Form1& f = *form;
    mnuRI_Fixed1(f).setChecked(true);
    txtRefractReal(f).setText("1.50");
    for (const auto& press : std::initializer_list<std::function<void(Form1&)>>{cmdNewPlot_Click, cmdOverPlot_Click}) {
        txtRefractReal(f).setText("1.50");
        cmdNewPlot_Click(f);  // a graph to draw over
        txtRefractReal(f).setText("1.50");
        seen = {};
        press(f);
        EXPECT_EQ(txtRefractReal(f).text(), "1.5");  // the run wrote its index back
        EXPECT_FALSE(seen.overplotEnabled);
        EXPECT_FALSE(seen.newPlotEnabled);
    }
}

TEST_F(CalculationCommandsTest, ACoarserGridGivesBackTheMemoryOfAFinerOne)
{
    Form1& f = *form;
    // Each run sizes the arrays for the step it took.
    cboStep(f).setText("0.0001");
    f.takeRunValues();
    Array_Size(f);
    ASSERT_GE(f.PartialS1.upper2(), 1800001);
    ASSERT_GE(f.IntensityPerp.upper(), 1800001);
    cboStep(f).setText("0.1");
    f.takeRunValues();
    Array_Size(f);
    for (const auto* a : {&f.AmplitudeS1, &f.AmplitudeS2, &f.PartialS1, &f.PartialS2, &f.StoredPairA, &f.StoredPairB,
                          &f.WaveIntensityPerp, &f.WaveIntensityPara})
        EXPECT_LE(a->capacity(), 8u * 18002u);
    for (const auto* a : {&f.XValues, &f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol, &f.PlotPerp, &f.PlotPara,
                          &f.PlotUnpol})
        EXPECT_LE(a->capacity(), 18002u);
}

TEST_F(CalculationCommandsTest, AGraphItsRoadRefusesIsRefusedClearly)
{
    Form1& f = *form;
    f.GraphType = GraphFamily::Radius;
    // A graph the road refuses to form with these settings.
    services().xScanRoadRefuses = [](Form1&) { return std::optional<control::Refusal>(control::Refusal{"Not this graph."}); };
    // A radius range the graph against size accepts.
    txtXmin(f).setText("1");
    txtXmax(f).setText("100");
    script().expectMessage("Option not available", tk::Ok);
    cmdNewPlot_Click(f);
    EXPECT_NE(f.RunState, 4);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_TRUE(cmdNewPlot(f).enabled());
}

TEST_F(CalculationCommandsTest, TheLockFitsTheGraphTypeAfterwards)
{
    Form1& f = *form;
    struct Case {
        std::int16_t graphType;
        std::int16_t wavelengths;
        bool wave, bright, overplot;
    };
    const Case cases[] = {{1, 1, true, false, true}, {1, 3, true, true, false}, {20, 1, true, true, false},
                          {22, 1, false, true, false}};
    for (const auto& c : cases) {
        f.GraphType = testkinds::family(c.graphType);
        f.WavelengthCount = c.wavelengths;
        LockON(f);
        EXPECT_FALSE(cboBright(f).enabled());
        LockON(f);
        LockOFF(f);
        EXPECT_EQ(cboWave(f).enabled(), c.wave) << c.graphType;
        EXPECT_EQ(cboBright(f).enabled(), c.bright) << c.graphType;
        EXPECT_EQ(cmdOverPlot(f).visible(), c.overplot) << c.graphType;
        EXPECT_TRUE(cmdNewPlot(f).enabled());
        EXPECT_TRUE(cmdNewPlot(f).isDefault());
    }
    // The Simulation button stays in the command row whatever the method: moved up it would
    // cover the distribution list.
    const double row = cmdNewPlot(f).top();
    for (int method : {11, 1}) {
        f.CalcMethod = testkinds::method(method);
        LockOFF(f);
        EXPECT_EQ(cmdSimulation(f).top(), row) << method;
    }
}

TEST_F(CalculationCommandsTest, AnAngleNoGridHoldsIsRefusedWithAMessage)
{
    Form1& f = *form;
    txtAngle(f).setText("137.5");
    EXPECT_TRUE(AngleDelta(f));
    EXPECT_EQ(f.AngleCount, 37);
    EXPECT_EQ(f.FixedAngleIndex, 56);
    txtAngle(f).setText("0.001");
    script().expectMessage("Input error", tk::Ok);
    EXPECT_FALSE(AngleDelta(f));
    EXPECT_EQ(txtAngle(f).backColor(), tk::kRed);
    EXPECT_EQ(f.AngleCount, 37);
}

TEST_F(CalculationCommandsTest, ProgressShowsThePercentageAndDrawsTheBar)
{
    Form1& f = *form;
    f.TermCount = 100;
    f.LoopIndexN = 45;
    f.ProgressShown = 0;
    Progress(f);
    EXPECT_EQ(txtProgress(f).text(), "45% complete");
    EXPECT_EQ(f.ProgressShown, 45.0f);
    EXPECT_EQ(f.surface().point(12000 + 30 * 44, 1950), 0xC0FF00);
    EXPECT_NE(f.surface().point(12000 + 30 * 46, 1950), 0xC0FF00);
    f.LoopIndexN = 46;
    Progress(f);
    EXPECT_EQ(txtProgress(f).text(), "45% complete");
}

// Steps whose progress is held and shown at their end leave the counters, the text and the bar
// as Progress at every step leaves them, and draw nothing before.
TEST_F(CalculationCommandsTest, HeldProgressEndsAsProgressAtEveryStep)
{
    Form1& f = *form;
    f.TermCount = 100;
    auto fresh = [&f] {
        f.ProgressShown = 0;
        f.ProgressPercent = 0;
        txtProgress(f).setText("0% complete");
        f.surface().fillBox(12000, 1900, 15000, 2000, tk::kWhite);
    };
    struct Display {
        QString text;
        float shown, percent;
        std::vector<std::int64_t> bar;
    };
    auto display = [&f] {
        Display d{txtProgress(f).text(), f.ProgressShown, f.ProgressPercent, {}};
        for (double x = 12000; x < 15000; x += 15)
            d.bar.push_back(f.surface().point(x, 1950));
        return d;
    };
    // Some steps redraw, some move the percentage by too little to be drawn.
    const std::vector<std::vector<double>> runs = {{12, 13, 40, 41.5, 70, 70.5}, {5, 5.5}, {0.5}};
    for (const std::vector<double>& loop : runs) {
        fresh();
        for (const double n : loop) {
            f.LoopIndexN = n;
            Progress(f);
        }
        const Display every = display();
        fresh();
        const Display before = display();
        HeldProgress held;
        for (const double n : loop) {
            f.LoopIndexN = n;
            held.step(f);
        }
        EXPECT_EQ(txtProgress(f).text(), before.text);
        EXPECT_EQ(display().bar, before.bar);
        held.show(f);
        const Display shown = display();
        EXPECT_EQ(shown.text, every.text) << loop.back();
        EXPECT_EQ(shown.shown, every.shown) << loop.back();
        EXPECT_EQ(shown.percent, every.percent) << loop.back();
        EXPECT_EQ(shown.bar, every.bar) << loop.back();
    }
    EXPECT_EQ(txtProgress(f).text(), "0% complete");
}

TEST_F(CalculationCommandsTest, MapNormaliseOffersReplotWhenItsMarkIsRemoved)
{
    Form1& f = *form;
    mnuMapNormalise(f).setChecked(true);
    mnuMapNormalise_Click(f);
    EXPECT_FALSE(mnuMapNormalise(f).checked());
    EXPECT_TRUE(cmdReplot(f).visible());
    EXPECT_TRUE(cmdReplot(f).enabled());
    const bool volume = mnuConstantVolume(f).checked();
    mnuConstantVolume_Click(f);
    EXPECT_NE(mnuConstantVolume(f).checked(), volume);
    EXPECT_EQ(runs, 0);
}

// A Lee diagram runs the driver once per radius step; a stop in a step keeps what the steps
// before it drew and runs no further step.
TEST_F(CalculationCommandsTest, AStoppedLeeDiagramRunsNoFurtherStep)
{
    Form1& f = *form;
    f.GraphType = GraphFamily::LeeDiagram;
    f.GraphSubtype = 1;
    txtXmin(f).setText("137");
    txtXmax(f).setText("145");
    cboStep(f).setText("0.05");
    txtRadius(f).setText("10");
    txtRmax(f).setText("100");
    txtRstep(f).setText("4");
    std::vector<double> radii;
    onRoadEnd = [&](Form1& w) {
        radii.push_back(w.Radius);
        return w.RunState == 4 ? RoadEnd::Return : RoadEnd::CommonTail;
    };
    pumps = 0;
    tk::setDoEventsHook([this] {
        if (++pumps != 250)
            return;
        script().expectMessage("Calculation in progress!", tk::Yes);
        cmdStop(*form).userClick();
    });
    cmdNewPlot_Click(f);
    ASSERT_EQ(radii.size(), 3u);
    EXPECT_FLOAT_EQ(radii[0], 10);
    EXPECT_NEAR(radii[1], 10 * std::pow(10.0, 0.25), 1e-5);
    EXPECT_EQ(f.StepIndex, 5);
    EXPECT_EQ(f.FirstPointIndex, 2741);
    EXPECT_EQ(f.LastCalcIndex, 2906);
    EXPECT_EQ(f.RunState, 1);
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_TRUE(cmdNewPlot(f).enabled());
}

TEST_F(CalculationCommandsTest, AMapFromZeroStartsJustAboveIt)
{
    Form1& f = *form;
    // A map of the imaginary index from 0 (its cells over sizes from 1 to 100).
    f.GraphType = GraphFamily::MapImaginarySize;
    f.GraphSubtype = 1;
    txtF9_min(f).setText("0");
    txtF9_max(f).setText("2");
    txtF9_step(f).setText("4");
    txtF9_fixed(f).setText("1.33");
    txtXmin(f).setText("1");
    txtXmax(f).setText("100");
    cboStep(f).setText("10");
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(f.MapParamMin, 1e-12f);
    EXPECT_FLOAT_EQ(f.MapParamMax, 2);
}

TEST_F(CalculationCommandsTest, OverplotIsOfferedForOneWavelengthOnly)
{
    Form1& f = *form;
    services().NumberWavelengths = [](Form1& w) { w.WavelengthCount = 3; };
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(cmdOverPlot(f).visible());
    EXPECT_TRUE(cboBright(f).enabled());
}

TEST_F(CalculationCommandsTest, TheWavelengthCountFollowsTheChoiceAndTheRadius)
{
    Form1& f = *form;
    struct Case {
        const char* text;
        double radius;
        std::int16_t count;
    };
    // The adaptive choices: fewer wavelengths for larger drops, within their bounds.
    const Case cases[] = {{"High", 0.5, 1000}, {"High", 10, 600},  {"High", 100, 60},  {"High", 1000, 30},
                          {"Med.", 0.5, 300},  {"Med.", 100, 30},  {"Med.", 1000, 10}, {"Low", 10, 100},
                          {"Low", 100, 10},    {"Low", 1000, 7},   {"RGB", 10, 3},     {"200", 10, 200},
                          {"1e10", 10, 32767}};
    for (const Case& c : cases) {
        cboWave(f).setText(c.text);
        f.Radius = c.radius;
        services().NumberWavelengths(f);
        EXPECT_EQ(f.WavelengthCount, c.count) << c.text << " r=" << c.radius;
    }
}

TEST_F(CalculationCommandsTest, NewPlotKeepsTheAdaptiveWavelengthCount)
{
    Form1& f = *form;
    // The count follows the radius of the calculation so far, as the last run left it.
    txtRadius(f).setText("100");
    f.Radius = 100;
    cboWave(f).setText("Low");
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(f.WavelengthCount, 10);
}

TEST_F(CalculationCommandsTest, ACoatedSphereRunDescribesItsLayers)
{
    Form1& f = *form;
    if (cboType(f).style() == tk::ComboBox::Style::ListOnly && cboType(f).items().indexOf("Coated sphere") < 0)
        cboType(f).addItem("Coated sphere");
    // Choosing the method asks for the layers first.
    script().expectDialog("dlogCoatedSphere", [](QWidget& d) { d.hide(); });
    cboType(f).setText("Coated sphere");
    TypeCalc(f);
    ASSERT_EQ(f.CalcMethod, kinds::Method::CoatedSphere);
    auto& coated = f.dialog<dlogCoatedSphere>();
    for (tk::ComboBox* material : {&coated.cboRIcore, &coated.cboRIshell}) {
        if (material->items().indexOf("Fixed") < 0)
            material->addItem("Fixed");
        material->setText("Fixed");
    }
    coated.txtRIcore.setText("1.5");
    coated.txtRIshell.setText("1.33333333");
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(f.windowTitle(), "Coated sphere");
    EXPECT_EQ(lblSphere(f).caption(), QString::fromUtf8("Core: r1 = 7.5 \xC2\xB5m, n1 = 1.5"));
    EXPECT_EQ(lblRI_Medium(f).caption(), QString::fromUtf8("Coating: r2 = 10 \xC2\xB5m, n2 = 1.333333"));

    // With several wavelengths a layer of fixed index still shows it; a material is named.
    if (coated.cboRIcore.items().indexOf("Water") < 0)
        coated.cboRIcore.addItem("Water");
    coated.cboRIcore.setText("Water");
    cboWave(f).addItem("RGB");
    cboWave(f).setText("RGB");
    cmdNewPlot_Click(f);
    EXPECT_EQ(lblSphere(f).caption(), QString::fromUtf8("Core: r1 = 7.5 \xC2\xB5m, Water"));
    EXPECT_EQ(lblRI_Medium(f).caption(), QString::fromUtf8("Coating: r2 = 10 \xC2\xB5m, n2 = 1.333333"));
}

// What a press of New plot tells a caller that goes on after it (the batch run).
TEST_F(CalculationCommandsTest, NewPlotSaysWhetherItsRunCompletedStoppedOrNeverStarted)
{
    Form1& f = *form;
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Completed);

    pressStopAtPump(10, tk::Yes);
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Stopped);
    tk::setDoEventsHook({});
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Completed);

    // A failure only the run could meet (a refractive index without a value) stops it.
    onRoadEnd = [](Form1& w) {
        w.RunState = 4;
        return RoadEnd::StopTest;
    };
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Stopped);
    onRoadEnd = nullptr;

    // Refused before the run: an input the checks refuse, a declined long calculation, a
    // graph its road refuses, a press while a run is going.
    cboStep(f).setText("0");
    script().expectMessage("Input error", tk::Ok);
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Refused);
    txtLambda(f).setText("0.3");
    txtLambda(f).setBackColor(tk::kWhite);
    txtRadius(f).setText("1000");
    cboStep(f).setText("0.01");
    script().expectMessage("Long calculation !", tk::No);
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Refused);
    cboStep(f).setText("1");
    f.GraphType = GraphFamily::Radius;
    // A graph the road refuses to form with these settings.
    services().xScanRoadRefuses = [](Form1&) { return std::optional<control::Refusal>(control::Refusal{"Not this graph."}); };
    txtXmin(f).setText("1");
    txtXmax(f).setText("100");
    script().expectMessage("Option not available", tk::Ok);
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Refused);
    f.CalculationRunning = true;
    EXPECT_EQ(cmdNewPlot_Click(f), RunOutcome::Refused);
    f.CalculationRunning = false;
    EXPECT_EQ(runs, 4);
}

// Menus and the Information button stay usable during a run. What they lay out of the window
// keeps the run's lock: the inputs and lists greyed, Stop and the progress shown; the window comes
// back at the end of the run with the Information frame as the user left it.
TEST_F(CalculationCommandsTest, AChoiceMadeDuringARunKeepsTheLockAndStop)
{
    Form1& f = *form;
    bool locked = false, stop = false, done = false;
    // Halfway through the series (the run has put away the Information frame of a narrow window
    // before it).
    tk::setDoEventsHook([&] {
        if (done || f.LoopIndexN != 50)
            return;
        done = true;
        mnuLarge_Click(f);
        cmdInfo_Click(f);
        locked = !txtRadius(f).enabled() && !txtXmax(f).enabled() && !cboType(f).enabled() && !cboGraph(f).enabled() &&
                 !cmdNewPlot(f).enabled() && !cmdOverPlot(f).enabled();
        stop = cmdStop(f).visible() && cmdStop(f).enabled() && txtProgress(f).visible();
    });
    cmdNewPlot_Click(f);
    EXPECT_EQ(terms, 100);
    EXPECT_TRUE(done);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(stop);
    EXPECT_TRUE(mnuLarge(f).checked());
    EXPECT_TRUE(Frame6(f).visible());
    EXPECT_EQ(cmdInfo(f).caption(), "Information OFF");
    EXPECT_TRUE(txtRadius(f).enabled());
    EXPECT_TRUE(cboType(f).enabled());
    EXPECT_TRUE(cmdNewPlot(f).enabled());
    EXPECT_FALSE(cmdStop(f).visible());
    EXPECT_FALSE(txtProgress(f).visible());
}

// View > Hide logo takes the logo label from the graph, also after the run that draws it; untick
// it and the label is back.
TEST_F(CalculationCommandsTest, HideLogoTakesTheLogoFromTheGraphDrawn)
{
    Form1& f = *form;
    cmdNewPlot_Click(f);
    EXPECT_TRUE(lblLogo(f).visible());
    mnuHideLogo_Click(f);
    EXPECT_FALSE(lblLogo(f).visible());
    cmdNewPlot_Click(f);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(lblLogo(f).visible());
    mnuHideLogo_Click(f);
    EXPECT_TRUE(lblLogo(f).visible());
}
