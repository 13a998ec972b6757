#include "settings/debye_comparison_choice.h"

#include "settings/kinds_rows.h"
#include "settings/settings.h"

namespace settings {

DebyeComparison debyeComparisonOf(const WindowValues& w)
{
    if (w.goDebye)
        return DebyeComparison::GeometricOptics;
    return w.mieDebye ? DebyeComparison::Mie : DebyeComparison::None;
}

bool angleRunLeavesBackscatterUnformed(kinds::Method method, DebyeComparison comparison)
{
    // (The sphere's series of ray orders is the Debye series.)
    const kinds::MethodRow& row = kinds::rowOf(method);
    return row.sphereSeries && row.rayOrders && comparison != DebyeComparison::Mie;
}

} // namespace settings
