#pragma once
// The names the text export gives its columns, for whoever writes the same columns elsewhere
// (the copy of the curves on show).

#include <string>

namespace textexport {

// The caption of the scanned parameter of graph types 10 to 18 ("Wavelength (nm)", "Radius
// (um)", ...); empty when the graph has none.
std::string scanCaption(int type, int subtype);

}  // namespace textexport
