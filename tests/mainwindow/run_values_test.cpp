// A run reads the window's inputs as they were when New plot was pressed: what is typed while it
// runs changes nothing it computes, and no loop of a run writes an input box.
#include <gtest/gtest.h>

#include <cmath>

#include "graph/dlogIncident.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/size_controls.h"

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
