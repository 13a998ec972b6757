#include "files/export/column_names.h"

#include <algorithm>
#include <initializer_list>

#include "files/export/blocks.h"

namespace textexport {

std::string scanCaption(int type, int subtype)
{
    auto in = [&](std::initializer_list<int> v) { return std::find(v.begin(), v.end(), subtype) != v.end(); };
    if ((type == 10 && (subtype == 1 || subtype == 2)) || type == 15 || ((type >= 16 && type <= 18) && subtype == 3))
        return "Wavelength (nm)";
    if ((type == 11 && subtype == 1) || (type == 14 && in({1, 2, 7, 10})) || (type >= 16 && type <= 18 && subtype == 1))
        return "Radius (" + kMicro + "m)";
    if ((type == 11 && subtype == 2) || (type == 14 && in({3, 4, 9, 12})) || ((type == 16 || type == 17) && subtype == 2))
        return "Size parameter x";
    if ((type == 11 && subtype == 3) || (type == 14 && in({5, 6, 8, 11})) || (type == 18 && subtype == 2))
        return "Diameter (" + kMicro + "m)";
    if (type == 12)
        return "Refractive index";
    if (type == 13)
        return "n";
    return {};
}


}  // namespace textexport
