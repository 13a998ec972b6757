// A run reads the window's inputs as they were when New plot was pressed: what is typed while it
// runs changes nothing it computes, nor what Replot and the drawing of its results read after it,
// and no loop of a run writes an input box.
#include <gtest/gtest.h>

#include <cmath>

#include "graph/dlogIncident.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "control/commands.h"

namespace {

class RunValues : public StartedWindow {
protected:
    void TearDown() override
    {
        tk::setDoEventsHook({});
        StartedWindow::TearDown();
    }
};

// White light on the angle graph: a size and a step typed while the wavelengths are computed
// change nothing the run computes: its drop and its angle step.
TEST_F(RunValues, AStepTypedDuringARunLeavesTheRunsRange)
{
    pick(cboWave(*f), "30");
    txtRadius(*f).setText("2");
    bool typed = false;
    tk::setDoEventsHook([&] {
        if (typed || !f->CalculationRunning)
            return;
        typed = true;
        cboStep(*f).setText("0.5");
        txtRadius(*f).setText("20");
    });
    cmdNewPlot(*f).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(typed);
    EXPECT_EQ(f->Radius, 2);
    EXPECT_EQ(f->XStep, 0.1);
    EXPECT_EQ(cboStep(*f).text(), "0.5");  // the typed text stays for the next run
}

// The step typed while the white light was computed stays out of the redraw: Replot lays the
// stored points out by the step they were computed with (180 degrees by 0.1, 1801 points).
TEST_F(RunValues, ReplotAfterARunDrawsWithTheStepOfTheRun)
{
    pick(cboWave(*f), "30");
    txtRadius(*f).setText("2");
    bool typed = false;
    tk::setDoEventsHook([&] {
        if (typed || !f->CalculationRunning)
            return;
        typed = true;
        cboStep(*f).setText("0.5");
    });
    cmdNewPlot(*f).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(typed);
    const std::int32_t last = f->LastPointIndex;
    ASSERT_EQ(last, 1801);
    cmdReplot_Click(*f);
    EXPECT_EQ(f->LastPointIndex, last);
    EXPECT_EQ(cboStep(*f).text(), "0.5");
}

// A Lee diagram draws its panels at the first radius and the angle step of its run, whatever is
// typed in the boxes while it computes.
TEST_F(RunValues, ALeeDiagramDrawsWithTheValuesOfItsRun)
{
    choose("Lee diagram: radius");
    txtRmax(*f).setText("100");
    txtRstep(*f).setText("4");
    const double radius = tk::valueOf(txtRadius(*f));
    const double step = tk::valueOf(cboStep(*f));
    bool typed = false;
    tk::setDoEventsHook([&] {
        if (typed || !f->CalculationRunning)
            return;
        typed = true;
        txtRadius(*f).setText(QString::number(radius * 3));
        cboStep(*f).setText(QString::number(step * 5));
    });
    cmdNewPlot(*f).userClick();
    tk::setDoEventsHook({});
    ASSERT_TRUE(typed);
    EXPECT_FLOAT_EQ(f->MapParamMin, static_cast<float>(radius));
    EXPECT_EQ(f->PlotStep, step);
    EXPECT_EQ(f->AngleCount, static_cast<std::int32_t>(std::lround(90 / step)) + 1);
}

// The power against wavelength looks up the indices at each wavelength of its loop: the wavelength
// box keeps what it showed, and the last point is computed at the end of the range.
TEST_F(RunValues, TheWavelengthScanLeavesTheWavelengthBox)
{
    tk::uiScript().expectDialog("dlogIncident", [&](QWidget&) { f->dialog<dlogIncident>().OKButton.userClick(); });
    choose("Scattered power v. wavelength");
    const QString shown = txtLambda(*f).text();
    txtXmin(*f).setText("500");
    txtXmax(*f).setText("600");
    cboStep(*f).setText("50");
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(txtLambda(*f).text(), shown);
    EXPECT_NEAR(f->Wavelength, 0.6, 1e-12);
    // Water at 0.6 um by its formula, as a wavelength typed in the box has it.
    const double atTheEnd = f->RefractReal;
    txtLambda(*f).setText("0.6");
    EXPECT_EQ(f->RefractReal, atTheEnd);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(std::isfinite(f->PlotUnpol[i]) && f->PlotUnpol[i] > 0) << i;
}

} // namespace
