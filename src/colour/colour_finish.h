#pragma once
// Finishing a computed colour before it is painted: what happens to a component above 255
// (overflow), the optional gamma correction of the display, and the raising of negative
// components. Every renderer of computed colours finishes its cells the same way:
//   if (c.largest() > 255) saturate(overflow, c);  if (gamma != None) gammaCorrect(gamma, c);
// which finishColour does in one call.

#include "colour/rgb.h"

namespace colour {

// The three answers to a component above 255, as the "Saturation" menu offers them.
enum class Overflow {
    Photo,      // each component above 255 becomes 255, the others stay (negative ones too)
    PeakWhite,  // the point becomes white
    Freeze,     // all three scaled so that the largest is 255: the hue stays
};

// Gamma correction with the transfer curve of the display standard for television (BT.709).
enum class Gamma {
    None,
    Individual,  // each component through the curve
    Group,       // one gain for all three, from the largest: the hue stays
};

struct ColourFinish {
    Overflow overflow = Overflow::Photo;
    Gamma gamma = Gamma::Individual;
};

// Overflow of a triple whose largest component is above 255 (the callers test that first; a
// Freeze of a triple whose largest is not above 0 leaves it as it is).
void saturate(Overflow mode, Rgb& c);

// The transfer curve on the 0 .. 255 scale: 255 (1.099 (v / 255)^0.45 - 0.099) above 4.59
// (0.018 of full scale), 4.5 v at and below it (negative values too). f(255) = 255.
double gammaCurve(double v);

// Gamma correction in place. Group mode leaves a triple whose largest component is 0 alone.
void gammaCorrect(Gamma mode, Rgb& c);

// Overflow when a component is above 255, then the gamma correction unless it is None.
void finishColour(const ColourFinish& finish, Rgb& c);

// Negative components become 0.
void raiseNegatives(Rgb& c);

} // namespace colour
