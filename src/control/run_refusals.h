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

#include "control/services.h"
#include "settings/kinds.h"

class Form1;

namespace control {

// The roads of the driver, as it forks on the graph type.
enum class Road { Angle, XScan, Contour, DebyeAnalysis, Map, Volume };
Road roadOf(kinds::GraphFamily graphType, int graphSubtype);

// Whether a method code computes scattering at all: the drop-shape method only draws the
// drop's outline.
bool methodHasRoutine(kinds::Method method);

// The refusal of a method that a graph type has no routine for: "<method> calculations are
// not available for <what>.", and for the drop-shape method, which computes only the outline
// of the drop and no graph of any type, that.
QString methodUnavailableText(const QString& method, kinds::Method code, const QString& what = "this graph type");

// What the run of the current settings would refuse, or nothing. Reads the method
// (`CalcMethod`), wavelength count and graph type as New plot and Overplot have set them.
std::optional<Refusal> runRefusal(Form1& f);

// The same judgement with its message: true when the run is refused (the message shown).
// The caller then starts nothing.
bool refusedBeforeRun(Form1& f);

} // namespace control
