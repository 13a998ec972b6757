#include "settings/distribution_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

std::optional<DistributionRefusal> distributionComparisonRefusal(bool disperse, bool compared,
                                                                 kinds::GraphFamily family)
{
    if (!disperse || !compared)
        return std::nullopt;
    if (kinds::isAngleGraph(family))
        return DistributionRefusal{"The Debye series is compared with the Mie series or with geometrical optics for "
                                   "one drop size: choose a single size, or untick \"Mie - Debye\" and \"GO-Debye\"",
                                   "Input error"};
    if (!kinds::isXScan(family))
        return std::nullopt;
    return DistributionRefusal{"The Debye series is compared with the Mie series or with geometrical optics for one "
                               "drop size on the graphs against an x quantity: choose a single size, or untick "
                               "\"Mie - Debye\" and \"GO-Debye\"",
                               "Input error"};
}

DistributionRefusal leeDistributionRefusal()
{
    return DistributionRefusal{"Lee diagrams are calculated for monodisperse droplets: calculate with \"Mono\", "
                               "then select \"Disperse\" and use the \"Replot\" command",
                               "Disperse calculations"};
}

std::optional<DistributionRefusal> distributionBeamMapRefusal(bool disperse, bool beamMap)
{
    if (!disperse || !beamMap)
        return std::nullopt;
    return DistributionRefusal{"The convergence maps of the Gaussian beam are calculated for monodisperse droplets: "
                               "calculate with \"Mono\", or untick \"L v M\" and \"Angle v M\"",
                               "Disperse calculations"};
}

} // namespace settings
