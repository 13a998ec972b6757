#pragma once
// Which road of the driver a graph type takes and whether a method computes scattering at all:
// asked by the roads, the refusals before a run and the beam steps alike, so they sit below all
// of them. (The words of a method's refusal: settings/method_routine_choice.h.)

#include "settings/kinds.h"

namespace control {

// The roads of the driver, as it forks on the graph type.
enum class Road { Angle, XScan, Contour, DebyeAnalysis, Map, Volume };
Road roadOf(kinds::GraphFamily graphType, int graphSubtype);

// Whether a method code computes scattering at all: the drop-shape method only draws the
// drop's outline.
bool methodHasRoutine(kinds::Method method);

} // namespace control
