#pragma once
// The two colours of a curve from the components of its line colour: the colour itself and the
// darker companion at half each component, both rounded to whole components (halves to even)
// and limited to 0 .. 255.

#include "platform/colour.h"

namespace graph {

struct LineColours {
    tk::Colour first = tk::kBlack;
    tk::Colour second = tk::kBlack;
};

LineColours lineColoursOf(double red, double green, double blue);

// The components of a colour value (red + 256 green + 65536 blue).
struct Components {
    double red = 0, green = 0, blue = 0;
};
Components componentsOf(tk::Colour c);

}  // namespace graph
