#pragma once
#include <functional>

namespace tk {

// Lets pending window events run, as a long loop does at its fixed points. The queue is
// processed at most once every few tens of milliseconds: a loop that pumps once per
// series term pays only a clock reading for the other calls. True when anything ran (the
// queue or the hook below), so that a caller may skip its own Stop test otherwise.
bool DoEvents();

// Called at every DoEvents, before the throttle decides (tests use it, for example, to
// press Stop at the n-th pump). An empty function removes the hook.
void setDoEventsHook(std::function<void()> hook);

// Drawing that a loop leaves until the screen can show it (the caption of its latest step, which
// the next step's replaces): called just before DoEvents lets the queue run (not at the calls its
// throttle passes over) and before a message box is shown. An empty function removes it.
void setBeforeEvents(std::function<void()> draw);
// Runs that drawing now (message boxes, which show the window behind them).
void beforeEvents();

// Milliseconds between two real passes of the event queue.
constexpr int kDoEventsIntervalMs = 30;

} // namespace tk
