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

// The Gaussian beam's convergence maps ("L v M", "Angle v M") record the sums of one drop, and
// ticking one lays the window out for single drops; a size distribution with a map ticked (as a
// settings file may hold them) is refused in these words, rather than averaged over drops summed at
// the map's one angle or drawn with maps of no drop in particular.
std::optional<DistributionRefusal> distributionBeamMapRefusal(bool disperse, bool beamMap);

} // namespace settings
