#include "graph/line_colours.h"

#include "colour/rgb.h"

namespace graph {

namespace {

// A component as a colour takes it: whole, and no more than 255 (the colour of a wavelength
// below about 392 nm has a red above 255, which would otherwise wrap into another colour).
int whole(double v) { return colour::wholeComponent(v); }

}  // namespace

LineColours lineColoursOf(double red, double green, double blue)
{
    return {tk::RGB(whole(red), whole(green), whole(blue)),
            tk::RGB(whole(0.5 * red), whole(0.5 * green), whole(0.5 * blue))};
}

Components componentsOf(tk::Colour c)
{
    const double v = static_cast<double>(c);
    Components k;
    k.blue = static_cast<double>(static_cast<long>(v / 65536));
    k.green = static_cast<double>(static_cast<long>((v - 65536 * k.blue) / 256));
    k.red = v - (256 * k.green + 65536 * k.blue);
    return k;
}

}  // namespace graph
