// What the graphs against an x quantity make of the Debye series' ray orders compared with the
// Mie series or with geometrical optics (and the maps over two parameters). The comparison is a
// difference of amplitudes: the intensity at the fixed angle and the scattered power are drawn
// from it. The efficiencies, the
// asymmetry parameter and the albedo have no amplitude to subtract, and a difference of them
// (or the reference's own values, drawn as if they were one) would not say what the orders miss:
// those graphs refuse the comparison, in the window and in the engine alike. So does the
// convergence graph, which follows the terms of one series: the reference's pass would leave its
// own terms there under the comparison's name.
#pragma once

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

inline constexpr const char* kScanComparisonReason =
    "The Debye series is compared with the Mie series or with geometrical optics on the intensity and the "
    "scattered power: untick \"Mie - Debye\" and \"GO-Debye\" for this graph";
inline constexpr const char* kScanComparisonTitle = "Input error";

// Whether a graph against an x quantity refuses the comparison. The efficiencies' response in
// time is formed from the efficiencies at each frequency sample, and refuses it as they do.
inline bool scanRefusesDebyeComparison(kinds::GraphFamily family)
{
    return kinds::isEfficiencyFamily(family) || kinds::isSingleQuantity(family) || kinds::scansSeriesTerms(family);
}

// Whether a graph refuses the comparison: a graph against an x quantity as above, and the maps
// over two parameters whose cells hold efficiencies (Qext and Qsca, Qext / x and (1 - g) Qsca): a
// cell, like a point of the graphs of efficiencies, has no amplitude to subtract. The maps at one
// angle hold the intensities of the difference.
inline bool refusesDebyeComparison(kinds::Graph g)
{
    const kinds::GraphRow& row = kinds::rowOf(g);
    if (kinds::isTwoParameterMap(row.family))
        return kinds::particleCellsOf(row.family, row.variant.value_or(kinds::kFirstVariant)) !=
               kinds::ParticleCells::FixedAngle;
    return scanRefusesDebyeComparison(row.family);
}

} // namespace engine
