#pragma once
// Which of a drop's efficiencies a ray or approximation method forms: one rule for the window's
// scans of single drops and of size distributions, the engine's runs of them (and so the batch's
// and Python's), and the ray sums themselves, judged before a run computes anything. Qt-free.
#include <optional>
#include <string>

#include "settings/kinds.h"

namespace settings {

// The ray and approximation methods (Rayleigh, the diffraction, the ray sums, Airy, Huygens, the
// aperture, the surface waves, van de Hulst).
bool isRayOrApproximation(kinds::Method method);

// The ray methods' efficiencies take the drop for clear: Qext by the optical theorem from the
// forward amplitude (or the disc's, or Rayleigh's closed form), all of it scattered, Qabs 0. They
// hold where the light crossing the drop along its diameter, the longest path in it, keeps all
// but kRayClearLoss of its power: exp(-4 x Im m) >= 1 - kRayClearLoss, x the size parameter and m
// the index relative to the medium. Water over the visible (Im m some 1e-9 .. 1e-7) stays clear
// up to drops some millimetres across; a drop that absorbs more is absorbing, and the ray methods
// form none of its efficiencies.
inline constexpr double kRayClearLoss = 0.01;
bool clearToRays(double sizeParameter, double relIndexIm);

// A drop as the rule reads it: its size parameter and the imaginary part of its relative index.
struct RayDrop {
    double sizeParameter = 0;
    double relIndexIm = 0;
};

// Whether the graph reads a drop's efficiencies: against an x quantity Q and C, Qback and Qradar,
// the efficiencies' impulse response, the asymmetry parameter g and the albedo; the maps over two
// parameters of Q (and of Qext / x and (1 - g) Qsca, which reads g).
bool readsDropEfficiencies(kinds::Graph graph);

struct RayEfficiencyRefusal {
    std::string text, title;
};

// Why a ray or approximation method (`method`; `centralBeam`: the surface waves added to Young
// mod's ray sums, whose efficiencies are the sums') gives the graph's quantity for no drop, or
// for `drop` where one is given: none ever forms the backscattering efficiency (nor the radar's)
// or g (nor so the map of (1 - g) Qsca); Airy theory, Huygens, the aperture, van de Hulst and the surface waves alone form no
// efficiencies; the others form Q, C and the albedo of a clear drop alone. Nothing where it forms
// it, or where the method is not a ray method or the graph reads no efficiencies. The setting
// concerned is the method.
std::optional<RayEfficiencyRefusal> rayEfficiencyRefusal(kinds::Method method, bool centralBeam, kinds::Graph graph,
                                                         std::optional<RayDrop> drop = std::nullopt);

// The words of a drop the method forms no efficiencies for.
RayEfficiencyRefusal noEfficienciesFor(kinds::Method method);

} // namespace settings
