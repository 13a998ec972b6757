/*
 * Turns a computed number into a colour in two steps: falseColourScale picks the scale for a
 * picture, falseColour applies it to one value. The linear and logarithmic scales are built from
 * ramps that meet in the same colour, so no jump shows where one band ends.
 */
#include "colour/false_colours.h"

#include "colour/colour_finish.h"
#include "settings/kinds_rows.h"

namespace colour {

FalseColourScale falseColourScale(double brightness, kinds::GraphFamily family, int graphSubtype)
{
    using kinds::GraphFamily;
    // Tested first, so a brightness of 0 or below gives grey even to an efficiency map.
    if (brightness <= 0)
        return FalseColourScale::Grey;
    if (kinds::mapShowsEfficiencies(family, static_cast<std::int16_t>(graphSubtype)))
        return FalseColourScale::Linear;
    return FalseColourScale::Logarithmic;
}

namespace {

Rgb logarithmicColour(double s, bool greyBackground)
{
    if (s > -1)
        return {255, 255 * (s + 1), 255 * (s + 1)};
    if (s > -2)
        return {255, 255 * (-1 - s), 0};
    if (s > -3)
        return {255 * (s + 3), 255, 0};
    // Blue climbs as a quotient that reaches 255 at the half band: s = -3.25 gives 255 * 0.25 /
    // 0.75 = 85. The next branch inverts the fraction, which keeps its divisor at 0.5 or more.
    if (s > -3.5)
        return {0, 255, 255 * (-3 - s) / (s + 4)};
    if (s > -4)
        return {0, 255 * (s + 4) / (-3 - s), 255};
    if (s > -5)
        return {255 * (-4 - s), 0, 255};
    if (s > -6) {
        if (greyBackground)
            return {255 - 10 * (-5 - s), 245 * (-5 - s), 255 - 10 * (-5 - s)};
        return {255 * (s + 6), 0, 255 * (s + 6)};
    }
    if (greyBackground)
        return {245, 245, 245};
    return {0, 0, 0};
}

Rgb linearColour(double v)
{
    if (v <= 0.5)
        return {0, 0, 510 * v};
    if (v <= 1)
        return {0, 510 * (v - 0.5), 255};
    if (v <= 2)
        return {255 * (v - 1), 255, 255 * (2 - v)};
    if (v <= 3)
        return {255, 255 * (3 - v), 0};
    if (v <= 4)
        return {255, 255 * (v - 3), 255 * (v - 3)};
    return {255, 255, 255};
}

} // namespace

FalseColour falseColour(FalseColourScale scale, double v, bool greyBackground)
{
    FalseColour out;
    out.value = v;
    switch (scale) {
    case FalseColourScale::Grey:
        out.rgb = {255 * v, 255 * v, 255 * v};
        break;
    case FalseColourScale::Linear:
        if (out.value < 0.000001)
            out.value = 0.000001;
        out.rgb = linearColour(out.value);
        break;
    case FalseColourScale::Logarithmic:
        out.band = 2.5 * v;
        out.rgb = logarithmicColour(*out.band, greyBackground);
        break;
    }
    // Matters for grey, where a negative v makes all three components negative; the other two
    // scales yield none.
    raiseNegatives(out.rgb);
    return out;
}

} // namespace colour
