/*
 * Changed inputs rule a redraw out whatever the family; otherwise the family decides.
 */
#include "settings/polarisation_redraw.h"

#include "settings/kind_traits.h"

namespace settings {

bool polarisationRedraws(bool inputsChanged, kinds::GraphFamily shown)
{
    return !inputsChanged && (kinds::isCurveFamily(shown) || kinds::isImpulseResponse(shown));
}

} // namespace settings
