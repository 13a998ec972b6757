/*
 * Checks the event pump that a long calculation calls between its steps. One test presses a button
 * from inside the pump through a hook, the other leaves a zero-delay Qt timer waiting until the
 * pump is due.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <thread>
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "support/ui_test.h"

class EventPump : public UiTest {};

// A loop that pumps per step and ends when Stop was pressed, as the calculations do.
TEST_F(EventPump, HookPressesStopAtTheNthPump)
{
    QWidget top;
    top.show();
    tk::CommandButton cmdStop(&top, "Stop");
    int runState = 1;
    cmdStop.onClick = [&] {
        if (tk::MsgBox("Do you want to stop the calculation?", tk::YesNo, "Calculation in progress!") == tk::Yes)
            runState = 4;
    };
    int pumps = 0;
    // The press happens inside the fifth DoEvents, and the scripted Yes sets runState to 4 before
    // the loop tests its condition again, so steps ends at 5.
    tk::setDoEventsHook([&] {
        if (++pumps == 5)
            cmdStop.userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);

    int steps = 0;
    for (int n = 1; n <= 1000 && runState != 4; ++n) {
        ++steps;
        tk::DoEvents();
    }
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(runState, 4);
}

TEST_F(EventPump, PendingEventsRunOnceTheIntervalHasPassed)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(tk::kDoEventsIntervalMs + 15));
    tk::DoEvents();
    EXPECT_TRUE(ran);
}
