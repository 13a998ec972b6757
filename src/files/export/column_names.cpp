/*
 * Maps a graph's family and variant to the caption of the quantity it scans; kinds::scannedOf
 * decides what that quantity is, and this code holds just the wording.
 */
#include "files/export/column_names.h"

#include "files/export/blocks.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace textexport {

std::string scanCaption(GraphFamily type, int subtype)
{
    switch (kinds::scannedOf(type, static_cast<std::int16_t>(subtype))) {
    case kinds::Scanned::Wavelength: return "Wavelength (nm)";
    case kinds::Scanned::Radius: return "Radius (" + kMicro + "m)";
    case kinds::Scanned::SizeParameter: return "Size parameter x";
    case kinds::Scanned::Diameter: return "Diameter (" + kMicro + "m)";
    case kinds::Scanned::RefractiveIndex: return "Refractive index";
    case kinds::Scanned::Terms: return "n";
    // Leaves the switch for the empty string below, the sign that nothing is scanned.
    case kinds::Scanned::None: break;
    }
    return {};
}

}  // namespace textexport
