/*
 * Decides whether a choice that needs several wavelengths at once can be computed, testing the
 * method, the beam and the graph in three separate checks. Each is a pure function of its
 * arguments: an empty result lets the choice through, and a filled one carries the texts of the
 * refusal. None calls another, so passing one says nothing about the other two.
 */
#include "settings/white_light_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

std::optional<WhiteLightMethodRefusal> whiteLightMethodRefusal(kinds::Method method, kinds::GraphFamily family,
                                                               bool severalWavelengths)
{
    // A colour image counts as white light even when severalWavelengths is false; a family not
    // computed on the angle grid passes even when it is true.
    if (!kinds::computedOnAngleGrid(family) || !(severalWavelengths || kinds::isColourImage(family)))
        return std::nullopt;
    const kinds::MethodRow& row = kinds::rowOf(method);
    // Only a row with oneWavelength set and wavelengthLoop clear is refused; one with neither flag
    // passes here.
    if (row.wavelengthLoop || !row.oneWavelength)
        return std::nullopt;
    return WhiteLightMethodRefusal{std::string(row.name) + " calculations are not available for white light or Lee "
                                                           "diagrams.",
                                   "Option not available", "method"};
}

std::optional<WhiteLightMethodRefusal> whiteLightBeamRefusal(kinds::Illumination light, kinds::GraphFamily family,
                                                             bool severalWavelengths)
{
    if (light == kinds::Illumination::PlaneWave || !kinds::computedOnAngleGrid(family) ||
        !(severalWavelengths || kinds::isColourImage(family)))
        return std::nullopt;
    // Plane waves have already returned, so any light other than Gaussian gets the top-hat
    // wording.
    const bool gaussian = light == kinds::Illumination::Gaussian;
    return WhiteLightMethodRefusal{std::string("White light and the Lee diagrams are computed in a plane wave alone: ") +
                                       "turn the illumination back to a plane wave, or choose one wavelength (\"1\") " +
                                       "for a graph against scattering angle in the " +
                                       (gaussian ? "Gaussian beam" : "top-hat beam"),
                                   gaussian ? "Error: Gaussian beam" : "Error: Top hat beam", "illumination"};
}

std::optional<WhiteLightMethodRefusal> whiteLightGraphRefusal(kinds::Graph graph, bool severalWavelengths)
{
    const kinds::Curves curves = kinds::curvesOf(graph);
    // Unlike the two checks above, a single wavelength always passes here, whatever the graph.
    if (!severalWavelengths || !kinds::isAngleGraph(kinds::rowOf(graph).family) ||
        curves == kinds::Curves::Intensity || curves == kinds::Curves::Contour)
        return std::nullopt;
    return WhiteLightMethodRefusal{"This graph type is available only for single wavelength calculations", "Error",
                                   "wavelengths"};
}

} // namespace settings
