// The Information frame describes the graph on show, what it was calculated for: a method chosen
// before the next run waits for that run, and a stopped run leaves the frame of the graph that
// stays on show.
#include <gtest/gtest.h>

#include "control/commands.h"
#include "control/method_caption.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"

namespace {

TEST_F(StartedWindow, TheInformationFrameDescribesTheGraphOnShow)
{
    Form1& w = *f;
    const QString mie = w.lblDebyeRays.caption();
    ASSERT_EQ(mie, "Mie (plane wave)");
    const QString sphere = w.lblSphere.caption();

    // Chosen before a run, the Debye series is the next run's: the frame still says Mie.
    chooseMethod("Debye");
    EXPECT_EQ(w.lblDebyeRays.caption(), mie);
    const QString debye = nextMethodCaption(w);
    EXPECT_TRUE(debye.startsWith("Debye series")) << debye.toStdString();

    // A Debye run stopped: the Mie graph stays on show, and so does its description.
    w.cboStep.setText("0.01");
    bool pressed = false;
    tk::setDoEventsHook([&] {
        if (pressed || !w.cmdStop.seen())
            return;
        pressed = true;
        script().expectMessage("Calculation in progress!", tk::Yes);
        w.cmdStop.userClick();
    });
    EXPECT_EQ(cmdNewPlot_Click(w), RunOutcome::Stopped);
    tk::setDoEventsHook({});
    ASSERT_TRUE(pressed);
    EXPECT_EQ(w.lblDebyeRays.caption(), mie);
    EXPECT_EQ(w.lblSphere.caption(), sphere);
    EXPECT_EQ(nextMethodCaption(w), debye);

    // The Debye run that completes describes itself.
    w.cboStep.setText("1");
    EXPECT_EQ(cmdNewPlot_Click(w), RunOutcome::Completed);
    EXPECT_EQ(w.lblDebyeRays.caption(), debye);
    EXPECT_EQ(nextMethodCaption(w), debye);
}

} // namespace
