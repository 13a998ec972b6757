#pragma once
// The memory a run of the window's settings would take, judged before New plot or Overplot
// sizes anything (the refusals of control/run_refusals.h ask it last).

#include <optional>
#include <utility>

#include <QString>

#include "control/run_memory.h"
#include "control/services.h"

class Form1;
namespace tk {
class Control;
}

// A run whose result arrays and work (control/run_memory.h) exceed the memory this process may
// use: the message gives what it would need and the room, names the box of its largest size that
// fits (the steps of a map or Lee diagram, the angular resolution, the points of a scan) with
// that size, and marks it. Nothing while a run goes on or where the system gives no limit.
std::optional<control::Refusal> runMemoryRefusal(Form1& f);

// The line of such a refusal that asks for `size` at `value` (a size that fits), with the box it
// names and marks; nothing for a size no box holds.
std::optional<std::pair<QString, tk::Control*>> memorySizeAsk(Form1& f, control::RunSize size, double value);
