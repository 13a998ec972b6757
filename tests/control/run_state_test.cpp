#include <gtest/gtest.h>

#include <functional>

#include "control/run_state.h"

namespace {

// The run's state as the phases of New plot, Replot and a file's read leave it, built with no
// window: only the lock of a calculation counts as a run going on. Replot, a file being read
// and the run state a finished run keeps leave the handlers free to act.
struct Case {
    const char* what;
    std::function<void(ControlState&)> set;
    bool running;
};

TEST(RunState, OnlyTheLockOfACalculationIsARunGoingOn)
{
    const Case cases[] = {
        {"at start-up", [](ControlState&) {}, false},
        {"while a calculation runs", [](ControlState& s) { s.CalculationRunning = true; }, true},
        {"a run stopping, still locked",
         [](ControlState& s) {
             s.CalculationRunning = true;
             s.RunState = kRunStop;
         },
         true},
        {"idle after a run", [](ControlState& s) { s.RunState = kRunNewPlot; }, false},
        {"a stop asked with no run", [](ControlState& s) { s.RunState = kRunStop; }, false},
        {"while Replot lets events run", [](ControlState& s) { s.ReplotRunning = true; }, false},
        {"while a result file is read", [](ControlState& s) { s.LoadingFile = 1; }, false},
        {"after a stopped run", [](ControlState& s) { s.RunStopped = true; }, false},
    };
    for (const Case& c : cases) {
        ControlState s;
        c.set(s);
        EXPECT_EQ(CalculationIsRunning(s), c.running) << c.what;
    }
}

} // namespace
