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

#include <QString>

#include "control/road_of.h"
#include "control/run_memory.h"
#include "control/services.h"
#include "settings/kinds.h"

class Form1;

namespace control {

// What the run of the current settings would refuse, or nothing. Reads the method
// (`CalcMethod`), wavelength count and graph type as New plot and Overplot have set them.
std::optional<Refusal> runRefusal(Form1& f);

// The same judgement with its message: true when the run is refused (the message shown).
// The caller then starts nothing.
bool refusedBeforeRun(Form1& f);

} // namespace control
