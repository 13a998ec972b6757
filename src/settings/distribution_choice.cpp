/*
 * Decides when a calculation over a size distribution has to be turned away, and words the message
 * and title shown for it. The functions that take arguments return an empty optional when there is
 * nothing to refuse, while the two without arguments return their refusal outright, so the caller
 * must already have established that it applies. No function keeps state or relies on another
 * having run, so the checks can be made in whatever order suits the caller.
 */
#include "settings/distribution_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"
#include "settings/method_routine_choice.h"
#include "settings/ray_efficiencies.h"

namespace settings {

std::optional<DistributionRefusal> distributionComparisonRefusal(bool disperse, bool compared,
                                                                 kinds::GraphFamily family)
{
    if (!disperse || !compared)
        return std::nullopt;
    // Angle graphs need this branch of their own: isXScan is false for them, so the next test
    // alone would let the comparison through.
    if (kinds::isAngleGraph(family))
        return DistributionRefusal{"The Debye series is compared with the Mie series or with geometrical optics for "
                                   "one drop size: choose a single size, or untick \"Mie - Debye\" and \"GO-Debye\"",
                                   "Input error"};
    // Families that are neither angle graphs nor x scans, such as the maps and the Lee diagrams,
    // leave here without a refusal.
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

DistributionRefusal distributionGraphRefusal()
{
    return DistributionRefusal{"This graph type is not available for size distributions.", "Option not available"};
}

std::optional<DistributionRefusal> distributionBeamMapRefusal(bool disperse, bool beamMap)
{
    if (!disperse || !beamMap)
        return std::nullopt;
    return DistributionRefusal{"The convergence maps of the Gaussian beam are calculated for monodisperse droplets: "
                               "calculate with \"Mono\", or untick \"L v M\" and \"Angle v M\"",
                               "Disperse calculations"};
}

std::optional<DistributionRefusal> distributionMethodRefusal(kinds::Method method)
{
    // rowOf falls back to the nameless first row for a code outside its table, so the empty-name
    // test below also covers an unknown method.
    const kinds::MethodRow& row = kinds::rowOf(method);
    // (No method chosen is no method of the list: the request is refused before it.)
    // (The aperture and van de Hulst's glory are each drop's ray sums, which the engine averages over
    // the drops, for the window's New plot as for a run without a window.)
    if (row.name.empty() || row.scanPoint || isRayOrApproximation(method))
        return std::nullopt;
    return DistributionRefusal{methodUnavailableText(method, "size distributions"), "Option not available"};
}

std::optional<DistributionRefusal> distributionMatrixRefusal(bool disperse, kinds::Graph graph)
{
    // Compares with one graph, the matrix against angle; ScatteringMatrixWavelength is a separate
    // value and passes this test.
    if (!disperse || graph != kinds::Graph::ScatteringMatrix)
        return std::nullopt;
    return DistributionRefusal{"This graph type is available only for monodisperse calculations", "Error"};
}

std::optional<DistributionRefusal> distributionPhaseRefusal(bool disperse, bool phases)
{
    // The graph type plays no part here: the two flags alone decide.
    if (!disperse || !phases)
        return std::nullopt;
    return DistributionRefusal{"Intensity + Phase is calculated for monodisperse droplets: the mean over a size "
                               "distribution adds intensities, which have no phase. Calculate with \"Mono\", or "
                               "untick \"Intensity + Phase\"",
                               "Disperse calculations"};
}

} // namespace settings
