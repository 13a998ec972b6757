#include "settings/distribution_choice.h"

#include "settings/kind_traits.h"

namespace settings {

std::optional<DistributionRefusal> distributionComparisonRefusal(bool disperse, bool compared,
                                                                 kinds::GraphFamily family)
{
    if (!disperse || !compared || !kinds::isXScan(family))
        return std::nullopt;
    return DistributionRefusal{"The Debye series is compared with the Mie series or with geometrical optics for one "
                               "drop size on the graphs against an x quantity: choose a single size, or untick "
                               "\"Mie - Debye\" and \"GO-Debye\"",
                               "Input error"};
}

} // namespace settings
