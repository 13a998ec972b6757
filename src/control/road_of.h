#pragma once
// Which road of the driver a graph type takes, whether a method computes scattering at all,
// and the words of a method's refusal: asked by the roads, the refusals before a run and the
// beam steps alike, so they sit below all of them.

#include <QString>

#include "settings/kinds.h"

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

} // namespace control
