/*
 * Decides whether a sphere of layers can be drawn as the chosen graph, and words the refusal if
 * not. Both checks take a method and a graph, read their traits and return either nothing or a
 * text with its title. They share no state and answer separate questions, so an empty result from
 * one says nothing about the other.
 */
#include "settings/layered_map_choice.h"

#include "platform/core/numbers.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

std::optional<LayeredMapRefusal> layeredMapRefusal(kinds::Method method, kinds::Graph graph)
{
    const bool coated = kinds::hasCoreAndMantle(method);
    if (!coated && !kinds::hasRadialProfile(method))
        return std::nullopt;
    // Must come before the axis test: a graph that is no angle map leaves here even if an index
    // lies along its x axis.
    if (!kinds::isAngleMap(kinds::rowOf(graph).family))
        return std::nullopt;
    // XTitle has one value for a real index, whether the sphere's or the medium's, so maps over
    // either are refused alike.
    const kinds::XTitle x = kinds::axesOf(graph).x;
    if (x != kinds::XTitle::RefractiveIndex && x != kinds::XTitle::ImaginaryIndex)
        return std::nullopt;
    const std::string who = coated ? "A coated sphere takes the refractive indices of its core and coating from the "
                                     "Coated sphere dialog and the medium's from the medium menu"
                                   : "An inhomogeneous sphere takes the refractive indices of its layers from the "
                                     "Inhomogeneous sphere dialog";
    const std::string name(kinds::rowOf(method).name);
    return LayeredMapRefusal{who + ", not from the columns of a map: every column of this map would show the same "
                                   "sphere. " +
                                 name + " maps are available against radius (Map: angle v. radius) and against "
                                        "wavelength (Map: angle v. wavelength).",
                             "Option not available"};
}

std::optional<LayeredMapRefusal> coatedGraphRefusal(kinds::Method method, kinds::Graph graph)
{
    // For a method without core and mantle this is empty even if that method cannot compute the
    // graph.
    if (!kinds::hasCoreAndMantle(method) || kinds::computesGraph(method, graph))
        return std::nullopt;
    return LayeredMapRefusal{coatedGraphText(kinds::rowOf(graph).text), "Error"};
}

std::string coatedGraphText(std::string_view graph)
{
    return "Coated sphere calculations are not available for graph type \r" + std::string(graph);
}

std::string layerBandText(std::string_view layer, std::string_view material, float lower, float upper)
{
    // The escapes are the two UTF-8 bytes of the micro sign; the m after them is no hex digit, so
    // it ends the second escape.
    return "The refractive index of the " + std::string(layer) + " (" + std::string(material) +
           ") is known only for the " + plainText(lower) + " - " + plainText(upper) + " \xC2\xB5m band";
}

std::string layerBandTitle(std::string_view layer) { return "Refractive index of the " + std::string(layer); }

} // namespace settings
