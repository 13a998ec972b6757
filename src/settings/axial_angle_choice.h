#pragma once
// The ray sums at a fixed angle of exactly 0 or 180 degrees. Qt-free: the window's New plot check
// and the engine's run answer with the same words.
#include <optional>
#include <string>

#include "settings/kinds.h"

namespace settings {

// What a graph against an x quantity computes at its fixed angle, as far as the ends of the angle
// range go.
struct FixedAngleMethod {
    kinds::Method method = kinds::Method::Mie;
    kinds::GraphFamily family = kinds::GraphFamily::Angle;
    // Rays of geometrical optics are in the series: compared with them, less them, or the central
    // beam's rays added under a shaped beam (read where the method's row says so).
    bool withRays = false;
};

// The ray sums focus their axial rays at exactly 180 degrees (the surface waves at 0 degrees as
// well): the sum there is a quotient of two vanishing quantities, values such as 1e9 where the
// angles just below give some hundreds. An angle graph shows its neighbour's value at its end
// points; a graph against an x quantity has no neighbour to take, so such an angle is refused in
// these words, which name the box and an angle just inside the range.
struct AxialAngleRefusal {
    std::string text, title;
};
std::optional<AxialAngleRefusal> axialAngleRefusal(const FixedAngleMethod& m, double angleDegrees);

} // namespace settings
