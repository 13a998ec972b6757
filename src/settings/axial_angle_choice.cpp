/*
 * Decides whether a graph at one fixed angle would ask for a ray or wave sum exactly where its
 * axial contributions focus. The method's row gives the kind of focus, the angle is tested against
 * it, and a match is turned into a message built from the method's name and the end of the range
 * concerned.
 */
#include "settings/axial_angle_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

namespace {

using kinds::AxialFocus;

// The comparison is exact, so 179.9 passes. At 180 a WithRays method is refused only if its rays
// are in use; at 0 only BothEnds is.
bool focusesAt(const FixedAngleMethod& m, AxialFocus focus, double angleDegrees)
{
    if (angleDegrees == 180)
        return focus == AxialFocus::Backward || focus == AxialFocus::BothEnds ||
               (focus == AxialFocus::WithRays && m.withRays);
    return angleDegrees == 0 && focus == AxialFocus::BothEnds;
}

std::string whose(const FixedAngleMethod& m, AxialFocus focus)
{
    if (focus == AxialFocus::WithRays)
        return "The rays of geometrical optics in this " + std::string(kinds::rowOf(m.method).name) +
               " series calculation have";
    if (focus == AxialFocus::BothEnds)
        return "The surface waves have";
    // Reached for Backward alone, because the caller builds the text only after focusesAt has
    // matched.
    return "The ray sums of " + std::string(kinds::rowOf(m.method).name) + " have";
}

} // namespace

std::optional<AxialAngleRefusal> axialAngleRefusal(const FixedAngleMethod& m, double angleDegrees)
{
    const AxialFocus focus = kinds::rowOf(m.method).axialFocus;
    if (!kinds::intensityAtFixedAngle(m.family) || !focusesAt(m, focus, angleDegrees))
        return std::nullopt;
    const std::string along = focus == AxialFocus::BothEnds ? "waves" : "rays";
    const std::string text =
        angleDegrees == 0 ? whose(m, focus) + " no value at exactly 0 degrees: the waves along the axis focus there. "
                                              "Enter an angle just above it in the box Scattering angle, such as 0.1."
                          : whose(m, focus) + " no value at exactly 180 degrees: the " + along +
                                " along the axis focus there. Enter an angle just below it in the box Scattering "
                                "angle, such as 179.9.";
    return AxialAngleRefusal{text, "Input error"};
}

} // namespace settings
