/*
 * Turns a scaled colour into display values: saturate deals with overflow, gammaCorrect then
 * applies the curve, and displayColour rounds and packs the result. Overflow comes first; the
 * curve keeps 255 at 255, so a limited triple stays limited.
 */
#include "colour/colour_finish.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"

namespace colour {

int wholeComponent(double value)
{
    // Halves go to the even neighbour, as wholeNumber rounds them: the processor's own rounding,
    // one instruction where a map's drawing finishes millions of components.
    return static_cast<int>(std::clamp(std::nearbyint(value), 0.0, 255.0));
}

// Red takes the lowest byte, then green, then blue: (255, 128, 0) packs to 0x0080FF.
std::uint32_t displayColour(double red, double green, double blue)
{
    return static_cast<std::uint32_t>(wholeComponent(red)) | (static_cast<std::uint32_t>(wholeComponent(green)) << 8) |
           (static_cast<std::uint32_t>(wholeComponent(blue)) << 16);
}

void saturate(Overflow mode, Rgb& c)
{
    switch (mode) {
    case Overflow::Photo:
        for (double* v : {&c.red, &c.green, &c.blue})
            if (*v > 255)
                *v = 255;
        return;
    case Overflow::PeakWhite:
        c = {255, 255, 255};
        return;
    case Overflow::Freeze: {
        // With (510, 255, 0) m is 510 and the result (255, 127.5, 0).
        const double m = c.largest();
        if (m > 0)
            c = {255 * c.red / m, 255 * c.green / m, 255 * c.blue / m};
        return;
    }
    }
}

double gammaCurve(double v)
{
    // Negative values must stay on the straight branch, since std::pow of a negative base with the
    // exponent 0.45 is not a number.
    if (v > 4.59)
        return 255 * (1.099 * std::pow(v / 255, 0.45) - 0.099);
    return 4.5 * v;
}

void gammaCorrect(Gamma mode, Rgb& c)
{
    switch (mode) {
    case Gamma::None:
        return;
    case Gamma::Individual:
        c = {gammaCurve(c.red), gammaCurve(c.green), gammaCurve(c.blue)};
        return;
    case Gamma::Group: {
        const double m = c.largest();
        if (m != 0)
            c = (gammaCurve(m) / m) * c;
        return;
    }
    }
}

void finishColour(const ColourFinish& finish, Rgb& c)
{
    if (c.largest() > 255)
        saturate(finish.overflow, c);
    gammaCorrect(finish.gamma, c);
}

void raiseNegatives(Rgb& c)
{
    for (double* v : {&c.red, &c.green, &c.blue})
        if (*v < 0)
            *v = 0;
}

} // namespace colour
