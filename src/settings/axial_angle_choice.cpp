#include "settings/axial_angle_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

namespace {

using kinds::Method;

bool raySums(const FixedAngleMethod& m)
{
    switch (m.method) {
    case Method::Descartes:
    case Method::Young:
    case Method::YoungMod:
    case Method::YoungAiry:
    case Method::SurfaceWave:
        return true;
    case Method::Debye:
        return m.debyeWithRays;
    default:
        return false;
    }
}

std::string whose(const FixedAngleMethod& m)
{
    if (m.method == Method::Debye)
        return "The rays of geometrical optics in this Debye series calculation have";
    if (m.method == Method::SurfaceWave)
        return "The surface waves have";
    return "The ray sums of " + std::string(kinds::rowOf(m.method).name) + " have";
}

} // namespace

std::optional<AxialAngleRefusal> axialAngleRefusal(const FixedAngleMethod& m, double angleDegrees)
{
    if (!kinds::intensityAtFixedAngle(m.family) || !raySums(m))
        return std::nullopt;
    // The surface waves' value at 0 degrees is its neighbour's on an angle graph too.
    const bool forward = angleDegrees == 0 && m.method == Method::SurfaceWave;
    if (angleDegrees != 180 && !forward)
        return std::nullopt;
    const std::string along = m.method == Method::SurfaceWave ? "waves" : "rays";
    const std::string text =
        forward ? whose(m) + " no value at exactly 0 degrees: the waves along the axis focus there. Enter an "
                             "angle just above it in the box Scattering angle, such as 0.1."
                : whose(m) + " no value at exactly 180 degrees: the " + along +
                      " along the axis focus there. Enter an angle just below it in the box Scattering angle, "
                      "such as 179.9.";
    return AxialAngleRefusal{text, "Input error"};
}

} // namespace settings
