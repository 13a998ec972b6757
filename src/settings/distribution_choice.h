#pragma once
// What a size distribution takes on the graphs against an x quantity, the angle graphs and the Lee
// diagrams, the same at New plot and in a run without a window. Qt-free.
#include <optional>
#include <string>

#include "settings/kinds.h"

namespace settings {

// The Debye series compared with the Mie series or geometrical optics ("Mie - Debye", "GO-Debye")
// over a size distribution on a graph against an x quantity or against scattering angle (one
// wavelength or white light): the comparison is a difference of one drop's amplitudes, and the
// drops' loops averaged the orders' own intensities under the comparison's name. It is refused
// in these words rather than drawn so.
struct DistributionRefusal {
    std::string text, title;
};
std::optional<DistributionRefusal> distributionComparisonRefusal(bool disperse, bool compared,
                                                                 kinds::GraphFamily family);

// A Lee diagram is a column of single drops per step; a size distribution is spread over its
// columns as it is drawn (Replot), not computed. The window says so and computes the single
// drops; a request that carries a distribution's samples is refused in the same words.
DistributionRefusal leeDistributionRefusal();

} // namespace settings
