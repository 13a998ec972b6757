#pragma once
// Refusals judged before a run: what this version cannot compute of the current settings,
// known from the inputs alone (a graph type whose road is not in the program, a method without
// its scattering routine, a variant not built yet). New plot and Overplot ask here after the
// input checks and before they lock the window, so a refused run draws, clears and sizes
// nothing: the graph, the result arrays and Replot stay as they were.
//
// How a road or method declares what it refuses:
// - a road of the driver that is not built is an empty entry of the service table;
// - a built road's rule (`angleRoadRefuses`, `xScanRoadRefuses`, ... beside the road) names
//   what it cannot compute of the settings; a road that computes all it is given has none;
// - a scattering method is refused while its routine's entry is empty
//   (methodRoutineAvailable), so plugging in the routine is all it takes to accept it.

#include <optional>

#include "control/services.h"

class Form1;

namespace control {

// The roads of the driver, as it forks on the graph type.
enum class Road { Angle, XScan, Contour, DebyeAnalysis, Map, Volume };
Road roadOf(int graphType, int graphSubtype);

// Whether the scattering routine of a method code is in the program.
bool methodRoutineAvailable(const Services& svc, int method);

// What the run of the current settings would refuse, or nothing. Reads the method
// (`CalcMethod`), wavelength count and graph type as New plot and Overplot have set them.
std::optional<Refusal> runRefusal(Form1& f);

// The same judgement with its message: true when the run is refused (the message shown).
// The caller then starts nothing.
bool refusedBeforeRun(Form1& f);

} // namespace control
