#pragma once
// The two-angle contour graph (graph type 1, subtype 5): for a grid of clear spheres of
// different index and radius, the power each scatters into two bands of angle (from the
// two-angle dialog) as a point (band 1, band 2) of a square frame; red curves of constant index
// through finely stepped radii, blue curves of constant radius through finely stepped indices.
// Kernel: two_angle_contour.h.

#include <optional>

#include "control/services.h"

class Form1;

namespace control {

// The road. It draws its own frame and curves and ends the run itself. A Stop (or a series
// that ends the run) is taken after the sphere being computed: the graph is cleared.
void contourGraph(Form1& f);

// The road's rule (`contourGraphRefuses`): the dialog's entries that cannot be computed
// (readContourSettings); the box at fault turns red.
std::optional<Refusal> contourGraphRefusal(Form1& f);

} // namespace control
