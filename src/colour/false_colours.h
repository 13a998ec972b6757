#pragma once
// False colours: a computed quantity of a map or a Lee diagram shown as a colour of a banded
// scale instead of the colour of light.

#include <optional>

#include "colour/rgb.h"
#include "settings/kinds.h"

namespace colour {

enum class FalseColourScale {
    Grey,         // v from 0 (black) to 1 (white)
    Linear,       // v from 0 to 4: black, blue, cyan, yellow, red, white (efficiency maps)
    Logarithmic,  // v a decimal logarithm below the maximum (0): white, red, yellow, green, cyan,
                  // blue, magenta, black, each band a factor of 10^0.4
};

// The scale of a picture: grey for a brightness of 0 or below; linear for the efficiency maps
// (the maps of Q over index and size, over imaginary index and size, and over real and
// imaginary index); logarithmic otherwise.
FalseColourScale falseColourScale(double brightness, kinds::GraphFamily family, int graphSubtype);

struct FalseColour {
    Rgb rgb;                    // each component 0 or more; above 255 counts as 255 when drawn
    double value = 0;           // v as used (the linear scale raises it to 0.000001 first)
    std::optional<double> band; // the logarithmic band position s = 2.5 v
};

// The colour of v. With `greyBackground` the two lowest logarithmic bands fade to the
// background's grey (245) instead of black.
FalseColour falseColour(FalseColourScale scale, double v, bool greyBackground);

} // namespace colour
