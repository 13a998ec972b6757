#pragma once
// The methods a graph's road has no routine for. Qt-free: the window's New plot check and the
// engine's run answer with the same words.
#include <optional>
#include <string>
#include <string_view>

#include "settings/kinds.h"

namespace settings {

// "<method> calculations are not available for <what>.", and for the drop-shape method, which
// computes only the outline of a drop and no graph of any type, that.
std::string methodUnavailableText(kinds::Method method, std::string_view what = "this graph type");

// A method the road of the graph has no routine for: the angle maps take a column from the method
// (the maps over two parameters and the graphs against an x quantity a sphere of a scan), so
// Huygens and van de Hulst's glory have no map, the aperture, van de Hulst, the Heiligenschein
// and the inhomogeneous sphere no scan, the methods without a series (the rays and approximations)
// no convergence graph; the drop-shape method draws no graph. Such a run would
// draw columns of zeros or of the calculation before it, and is refused in these words, which
// concern the method.
struct MethodRoutineRefusal {
    std::string text, title, setting;
};
std::optional<MethodRoutineRefusal> methodRoutineRefusal(kinds::Method method, kinds::Graph graph);

// The phase function by any method but the Mie series: the window offers the graph for the Mie
// series alone and New plot refuses it in these words (the graph box marked); a run without a
// window whose request carries a size distribution's samples is refused in the same words.
std::optional<MethodRoutineRefusal> phaseFunctionMethodRefusal(kinds::Method method, kinds::Graph graph);

// The scattering matrix, against angle or against wavelength, by a method that forms intensities without phases (Descartes'
// ray sums, the Heiligenschein's bins), or by the Debye series in a Gaussian beam with its central
// beam (`centralBeamRays`: its rays are added to the beam's sums as intensities, which takes their
// phases away): S33 and S34 need the phase between S1 and S2, which such a run does not have, so the
// panels would show numbers it never computed. New plot refuses it in these words, and so does a
// run without a window.
std::optional<MethodRoutineRefusal> matrixMethodRefusal(kinds::Method method, kinds::Graph graph,
                                                        bool centralBeamRays = false);

// A map against the imaginary index (its columns, or the rows of the map over the real and the
// imaginary index) by a method that takes a real index alone: every column or row but one at 0
// holds a complex index, so the map can never be drawn. It is refused before the run, in
// the words the method's refusal of a complex index uses.
std::optional<MethodRoutineRefusal> realIndexMapRefusal(kinds::Method method, kinds::Graph graph);

// Whether the run reads the sphere's index from its boxes, so that New plot asks about their
// imaginary part before a method that takes a real index alone: not on the maps over two
// parameters, whose cells give every index (the method refuses a cell of a complex index itself).
bool readsTheSphereIndexBoxes(kinds::Graph graph);

} // namespace settings
