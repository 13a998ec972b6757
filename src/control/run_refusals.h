#pragma once
// Refusals judged before a run: what Arcolux cannot compute of the current settings,
// known from the inputs alone (a method without a routine on the graph type's road, a
// combination a road does not form). New plot and Overplot ask here after the input checks and
// before they lock the window, so a refused run draws, clears and sizes nothing: the graph, the
// result arrays and Replot stay as they were.
//
// Each road's rule (`angleRoadRefuses`, `xScanRoadRefuses`, ... beside the road in the service
// table) names what it cannot compute of the settings; a road that computes all it is given has
// none.

#include <optional>
#include <utility>

#include <QString>

#include "control/road_of.h"
#include "control/run_memory.h"
#include "control/services.h"
#include "settings/kinds.h"

class Form1;
namespace tk {
class Label;
}

namespace control {

// What the run of the current settings would refuse, or nothing. Reads the method
// (`CalcMethod`), wavelength count and graph type as New plot and Overplot have set them.
std::optional<Refusal> runRefusal(Form1& f);

// A run whose result arrays and work (control/run_memory.h) exceed the memory this process may
// use: the message gives what it would need and the room, names the box of its largest size that
// fits (the steps of a map or Lee diagram, the angular resolution, the points of a scan) with
// that size, and marks it. Nothing while a run goes on or where the system gives no limit.
std::optional<Refusal> memoryRefusal(Form1& f);

// The line of such a refusal that asks for `size` at `value` (a size that fits), with the box it
// names and marks; nothing for a size no box holds.
std::optional<std::pair<QString, tk::Control*>> memorySizeAsk(Form1& f, RunSize size, double value);

// The same judgement with its message: true when the run is refused (the message shown).
// The caller then starts nothing.
bool refusedBeforeRun(Form1& f);

// The caption of the label beside a box, without its colon: how a refusal names the box it marks.
QString boxCaption(const tk::Label& label);

} // namespace control
