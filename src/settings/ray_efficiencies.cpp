/*
 * Decides whether a ray method or approximation can supply the efficiencies a graph needs, and
 * words the refusal when it cannot. The method's table row says under which conditions it forms
 * them, the graph's row says whether they are read at all, and the drop's absorption can still
 * rule them out. Methods that are not rays pass untouched.
 */
#include "settings/ray_efficiencies.h"

#include <cmath>

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

namespace {

using kinds::Method;

RayEfficiencyRefusal giveNo(Method method, const std::string& what)
{
    return {std::string(kinds::rowOf(method).name) + " calculations give no " + what +
                ": select Mie or Debye for this graph",
            "Error"};
}

// The particle cells of a map over two parameters (none for another graph).
kinds::ParticleCells cellsOf(kinds::Graph graph)
{
    const kinds::GraphRow& row = kinds::rowOf(graph);
    if (!kinds::isTwoParameterMap(row.family))
        return kinds::ParticleCells::None;
    // A map whose row names no variant is read as the first one.
    return kinds::particleCellsOf(row.family, row.variant.value_or(kinds::kFirstVariant));
}

} // namespace

RayEfficiencyRefusal noEfficienciesFor(Method method) { return giveNo(method, "efficiencies for this sphere"); }

bool isRayOrApproximation(Method method)
{
    return kinds::rowOf(method).rayEfficiencies != kinds::RayEfficiencies::NotRays;
}

bool clearToRays(double sizeParameter, double relIndexIm)
{
    if (relIndexIm == 0)
        return true;
    // For a size parameter of 100 and an imaginary index of 0.0001 the exponent is -0.04 and about
    // 0.961 is left, which passes if kRayClearLoss is at least about 0.0392.
    return std::exp(-4 * sizeParameter * relIndexIm) >= 1 - kRayClearLoss;
}

bool readsDropEfficiencies(kinds::Graph graph)
{
    // The maps over two parameters of efficiencies (not those of the intensities at one angle).
    const kinds::ParticleCells cells = cellsOf(graph);
    if (cells == kinds::ParticleCells::Efficiencies || cells == kinds::ParticleCells::Reduced)
        return true;
    if (!kinds::isXScan(kinds::rowOf(graph).family))
        return false;
    return kinds::efficiencyOf(graph) != kinds::Efficiency::None ||
           kinds::dropQuantityOf(kinds::rowOf(graph).family) != kinds::DropQuantity::None;
}

std::optional<RayEfficiencyRefusal> rayEfficiencyRefusal(Method method, bool centralBeam, kinds::Graph graph,
                                                         std::optional<RayDrop> drop)
{
    using kinds::RayEfficiencies;
    const RayEfficiencies forms = kinds::rowOf(method).rayEfficiencies;
    if (forms == RayEfficiencies::NotRays || !readsDropEfficiencies(graph))
        return std::nullopt;
    const kinds::Efficiency efficiency = kinds::efficiencyOf(graph);
    // Backscattering and asymmetry are refused before the beam and the drop are looked at, so
    // neither can make them available.
    if (efficiency == kinds::Efficiency::Qback || efficiency == kinds::Efficiency::Qradar)
        return giveNo(method, "backscattering efficiency");
    if (kinds::dropQuantityOf(kinds::rowOf(graph).family) == kinds::DropQuantity::Asymmetry ||
        cellsOf(graph) == kinds::ParticleCells::Reduced)
        return giveNo(method, "asymmetry parameter g");
    const bool formed =
        forms == RayEfficiencies::ClearDrops || (forms == RayEfficiencies::UnderCentralBeam && centralBeam);
    // Without a drop only the method and its beam are judged; the absorption test needs a call
    // that passes one.
    if (!formed || (drop && !clearToRays(drop->sizeParameter, drop->relIndexIm)))
        return noEfficienciesFor(method);
    return std::nullopt;
}

} // namespace settings
