// The Information frame describes the graph on show, what it was calculated for: a method chosen
// before the next run waits for that run, and a stopped run leaves the frame of the graph that
// stays on show.
#include <gtest/gtest.h>

#include "control/commands.h"
#include "mainwindow/method_caption.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblSphere.h"

namespace {

TEST_F(StartedWindow, TheInformationFrameDescribesTheGraphOnShow)
{
    Form1& w = *f;
    const QString mie = lblDebyeRays(w).caption();
    ASSERT_EQ(mie, "Mie (plane wave)");
    const QString sphere = lblSphere(w).caption();

    // Chosen before a run, the Debye series is the next run's: the frame still says Mie.
    chooseMethod("Debye");
    EXPECT_EQ(lblDebyeRays(w).caption(), mie);
    const QString debye = nextMethodCaption(w);
    EXPECT_TRUE(debye.startsWith("Debye series")) << debye.toStdString();

    // A Debye run stopped: the Mie graph stays on show, and so does its description.
    cboStep(w).setText("0.01");
    bool pressed = false;
    tk::setDoEventsHook([&] {
        if (pressed || !cmdStop(w).seen())
            return;
        pressed = true;
        script().expectMessage("Calculation in progress!", tk::Yes);
        cmdStop(w).userClick();
    });
    EXPECT_EQ(cmdNewPlot_Click(w), RunOutcome::Stopped);
    tk::setDoEventsHook({});
    ASSERT_TRUE(pressed);
    EXPECT_EQ(lblDebyeRays(w).caption(), mie);
    EXPECT_EQ(lblSphere(w).caption(), sphere);
    EXPECT_EQ(nextMethodCaption(w), debye);

    // The Debye run that completes describes itself.
    cboStep(w).setText("1");
    EXPECT_EQ(cmdNewPlot_Click(w), RunOutcome::Completed);
    EXPECT_EQ(lblDebyeRays(w).caption(), debye);
    EXPECT_EQ(nextMethodCaption(w), debye);
}

} // namespace
