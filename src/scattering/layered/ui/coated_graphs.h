#pragma once
// The graphs the coated sphere computes: the one rule the input checks, the layouts and the
// roads ask.

#include <cstdint>

#include "settings/kinds.h"

namespace layered {

// The angle graphs, the convergence graph, the impulse response, the efficiencies and cross
// sections, backscattering and radar efficiencies against size and against wavelength, the
// asymmetry parameter, and the maps of angle against radius and against wavelength. Graphs
// over the sphere's index (which of the two layers'?) and the graphs made of a homogeneous
// sphere's series (the Debye analysis, the Lee diagrams) it does not.
bool coatedSphereComputes(kinds::Graph g);
// The same for the window's graph type and subtype codes; false for codes of no graph.
bool coatedSphereComputes(std::int16_t graphType, std::int16_t graphSubtype);

} // namespace layered
