#include "settings/debye_comparison_choice.h"

#include "settings/settings.h"

namespace settings {

DebyeComparison debyeComparisonOf(const WindowValues& w)
{
    if (w.goDebye)
        return DebyeComparison::GeometricOptics;
    return w.mieDebye ? DebyeComparison::Mie : DebyeComparison::None;
}

} // namespace settings
