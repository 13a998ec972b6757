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

// A graph the drops' loop forms no mean for (the scattered power, which the window's points sum
// over a range of angles of one drop; the convergence graph; the efficiencies' impulse response):
// New plot refuses it in these words, and so does a run without a window whose request carries a
// distribution's samples for a graph against an x quantity.
DistributionRefusal distributionGraphRefusal();

// The Gaussian beam's convergence maps ("L v M", "Angle v M") record the sums of one drop, and
// ticking one lays the window out for single drops; a size distribution with a map ticked (as a
// settings file may hold them) is refused in these words, rather than averaged over drops summed at
// the map's one angle or drawn with maps of no drop in particular.
std::optional<DistributionRefusal> distributionBeamMapRefusal(bool disperse, bool beamMap);

// A method that forms no drop of a size distribution, neither in the window's loop nor as ray sums
// (the Burgeroid, the Heiligenschein, the inhomogeneous sphere): New plot refuses it in these words,
// and so does a run without a window whose request carries a distribution's samples.
std::optional<DistributionRefusal> distributionMethodRefusal(kinds::Method method);

// The scattering matrix over a size distribution: its elements are one drop's, which the drops'
// loop does not average. The window's input check refuses it in these words, and so does a run
// without a window whose request carries a distribution's samples.
std::optional<DistributionRefusal> distributionMatrixRefusal(bool disperse, kinds::Graph graph);

// "Intensity + Phase" over a size distribution: the drops' mean is of intensities, added without
// their phases, so there is no phase of the mean to draw in the lower panel (nor one drop's to stand
// for it). New plot refuses it in these words, and so does a run without a window whose request
// carries a distribution's samples and the phases.
std::optional<DistributionRefusal> distributionPhaseRefusal(bool disperse, bool phases);

} // namespace settings
