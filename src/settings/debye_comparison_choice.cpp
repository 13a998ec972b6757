#include "settings/debye_comparison_choice.h"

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
    return method == kinds::Method::Debye && comparison != DebyeComparison::Mie;
}

} // namespace settings
