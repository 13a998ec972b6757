#include "settings/ray_efficiencies.h"

#include <cmath>

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

namespace {

using kinds::Method;

enum class Forms { NotARayMethod, ClearDrops, OnRaySums, None };

// What each ray or approximation method forms of a drop's efficiencies.
Forms formsOf(Method method)
{
    switch (method) {
    case Method::Rayleigh:
    case Method::Diffraction:
    case Method::Descartes:
    case Method::Young:
    case Method::YoungMod:
    case Method::YoungAiry:
        return Forms::ClearDrops;
    case Method::SurfaceWave:
        return Forms::OnRaySums;
    case Method::Airy:
    case Method::Huygens:
    case Method::Aperture:
    case Method::VanDeHulst:
        return Forms::None;
    default:
        return Forms::NotARayMethod;
    }
}

RayEfficiencyRefusal giveNo(Method method, const std::string& what)
{
    return {std::string(kinds::rowOf(method).name) + " calculations give no " + what +
                ": select Mie or Debye for this graph",
            "Error"};
}

} // namespace

RayEfficiencyRefusal noEfficienciesFor(Method method) { return giveNo(method, "efficiencies for this sphere"); }

bool isRayOrApproximation(Method method) { return formsOf(method) != Forms::NotARayMethod; }

bool clearToRays(double sizeParameter, double relIndexIm)
{
    if (relIndexIm == 0)
        return true;
    return std::exp(-4 * sizeParameter * relIndexIm) >= 1 - kRayClearLoss;
}

bool readsDropEfficiencies(kinds::Graph graph)
{
    if (!kinds::isXScan(kinds::rowOf(graph).family))
        return false;
    return kinds::efficiencyOf(graph) != kinds::Efficiency::None ||
           kinds::dropQuantityOf(kinds::rowOf(graph).family) != kinds::DropQuantity::None;
}

std::optional<RayEfficiencyRefusal> rayEfficiencyRefusal(Method method, bool centralBeam, kinds::Graph graph,
                                                         std::optional<RayDrop> drop)
{
    const Forms forms = formsOf(method);
    if (forms == Forms::NotARayMethod || !readsDropEfficiencies(graph))
        return std::nullopt;
    const kinds::Efficiency efficiency = kinds::efficiencyOf(graph);
    if (efficiency == kinds::Efficiency::Qback || efficiency == kinds::Efficiency::Qradar)
        return giveNo(method, "backscattering efficiency");
    if (kinds::dropQuantityOf(kinds::rowOf(graph).family) == kinds::DropQuantity::Asymmetry)
        return giveNo(method, "asymmetry parameter g");
    const bool formed = forms == Forms::ClearDrops || (forms == Forms::OnRaySums && centralBeam);
    if (!formed || (drop && !clearToRays(drop->sizeParameter, drop->relIndexIm)))
        return noEfficienciesFor(method);
    return std::nullopt;
}

} // namespace settings
