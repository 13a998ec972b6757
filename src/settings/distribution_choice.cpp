#include "settings/distribution_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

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

std::optional<DistributionRefusal> distributionRayQuantityRefusal(bool disperse, bool rayMethod,
                                                                  const std::string& method, kinds::Graph graph)
{
    if (!disperse || !rayMethod || !kinds::isXScan(kinds::rowOf(graph).family))
        return std::nullopt;
    const kinds::Efficiency efficiency = kinds::efficiencyOf(graph);
    const char* what = kinds::axesOf(graph).y == kinds::YTitle::Asymmetry ? "asymmetry parameter g"
                       : efficiency == kinds::Efficiency::Qback || efficiency == kinds::Efficiency::Qradar
                           ? "backscattering efficiency"
                           : nullptr;
    if (what == nullptr)
        return std::nullopt;
    return DistributionRefusal{method + " calculations give no " + what + ": select Mie or Debye for this graph",
                               "Error"};
}

} // namespace settings
