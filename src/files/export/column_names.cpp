#include "files/export/column_names.h"

#include <algorithm>
#include <initializer_list>

#include "files/export/blocks.h"

using kinds::GraphFamily;

namespace textexport {

std::string scanCaption(GraphFamily type, int subtype)
{
    auto in = [&](std::initializer_list<int> v) { return std::find(v.begin(), v.end(), subtype) != v.end(); };
    if ((type == GraphFamily::Wavelength && (subtype == 1 || subtype == 2)) ||
        type == GraphFamily::EfficiencyWavelength || (kinds::hasWavelengthVariant(type) && subtype == 3))
        return "Wavelength (nm)";
    if ((type == GraphFamily::Radius && subtype == 1) || (type == GraphFamily::EfficiencyRadius && in({1, 2, 7, 10})) ||
        (kinds::hasWavelengthVariant(type) && subtype == 1))
        return "Radius (" + kMicro + "m)";
    if ((type == GraphFamily::Radius && subtype == 2) || (type == GraphFamily::EfficiencyRadius && in({3, 4, 9, 12})) ||
        ((type == GraphFamily::Asymmetry || type == GraphFamily::Albedo) && subtype == 2))
        return "Size parameter x";
    if ((type == GraphFamily::Radius && subtype == 3) || (type == GraphFamily::EfficiencyRadius && in({5, 6, 8, 11})) ||
        (type == GraphFamily::ScatteredPower && subtype == 2))
        return "Diameter (" + kMicro + "m)";
    if (type == GraphFamily::RefractiveIndex)
        return "Refractive index";
    if (type == GraphFamily::Convergence)
        return "n";
    return {};
}

}  // namespace textexport
