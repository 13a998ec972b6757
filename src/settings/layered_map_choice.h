#pragma once
// The angle maps a sphere of layers can draw. Qt-free: the window's New plot check and the
// engine's run answer with the same words.
#include <optional>
#include <string>
#include <string_view>

#include "settings/kinds.h"

namespace settings {

// A coated or inhomogeneous sphere takes its layers' indices from its own dialog, never from a
// map's column: against the sphere's real or imaginary index, or the medium's (which the coated
// sphere takes from the medium menu), every column would be the same sphere under an axis that
// says it steps. Such a map is refused in these words; against radius and wavelength the columns
// differ, and those maps are drawn.
struct LayeredMapRefusal {
    std::string text, title;
};
std::optional<LayeredMapRefusal> layeredMapRefusal(kinds::Method method, kinds::Graph graph);

// A graph the coated sphere has no routine for (a Lee diagram, whose steps its layers would not
// follow; a graph against an x quantity other than size, ...): refused in these words, the graph
// named after a line break (`coatedGraphText`, the graph's name as its list shows it).
std::optional<LayeredMapRefusal> coatedGraphRefusal(kinds::Method method, kinds::Graph graph);
std::string coatedGraphText(std::string_view graph);

// A coated sphere's layer of a material known over a band only (a formula's or a table's range,
// `lower` to `upper` um) at a wavelength outside it: refused in these words, the layer named
// ("core", "coating") with its material.
std::string layerBandText(std::string_view layer, std::string_view material, float lower, float upper);
std::string layerBandTitle(std::string_view layer);

} // namespace settings
