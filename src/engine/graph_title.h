#pragma once
// The title of a run's graph, as the window's title bar names it, from the request alone: the
// Python module's result and the batch's records name the graph by it as the window does.

#include <string>

#include "engine/request.h"

namespace engine {

// The words the window's title bar gives the graph of a run of `request`, without the names of
// the sphere's and the medium's materials (which the request does not hold; the window adds them
// after the words, as it does not for an index typed in its boxes): "Mie scattering", "Rayleigh
// scattering", "Debye series (p = 1)", "Mie - Debye series (p =  0,  1,  2)", "Young mod. (Gaussian
// beam) (p = 1)+ Diffraction", "Coated sphere". The Debye analysis and the Lee diagrams are the
// Mie series' words.
std::string graphTitleOf(const RunRequest& request);

} // namespace engine
