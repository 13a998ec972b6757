#pragma once
// The names the text export gives its columns, for whoever writes the same columns elsewhere
// (the copy of the curves on show).

#include <string>

#include "settings/kinds.h"

namespace textexport {

// The caption of the scanned parameter of the curves against a parameter other than the angle
// ("Wavelength (nm)", "Radius (um)", ...); empty when the graph has none.
std::string scanCaption(kinds::GraphFamily type, int subtype);

}  // namespace textexport
