#include "settings/white_light_choice.h"

#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace settings {

std::optional<WhiteLightMethodRefusal> whiteLightMethodRefusal(kinds::Method method, kinds::GraphFamily family,
                                                               bool severalWavelengths)
{
    if (!kinds::computedOnAngleGrid(family) || !(severalWavelengths || kinds::isColourImage(family)))
        return std::nullopt;
    const kinds::MethodRow& row = kinds::rowOf(method);
    if (row.wavelengthLoop || !row.oneWavelength)
        return std::nullopt;
    return WhiteLightMethodRefusal{std::string(row.name) + " calculations are not available for white light or Lee "
                                                           "diagrams.",
                                   "Option not available", "method"};
}

} // namespace settings
