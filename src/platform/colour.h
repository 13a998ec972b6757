#pragma once
#include <cstdint>
#include <QColor>

namespace tk {

// A colour as the window code holds it: 0x00BBGGRR (red + 256 green + 65536 blue).
// Values with the top bit set name a system colour by its index in the low byte.
using Colour = uint32_t;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kCyan = 0xFFFF00;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kButtonFace = 0x8000000F;   // system colour of button faces

constexpr Colour RGB(int r, int g, int b)
{
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}

// The displayable colour of a value; system colours come from the application's palette.
QColor toQColor(Colour c);

// The 0x00BBGGRR value of a displayable colour (alpha dropped).
Colour fromQColor(const QColor& c);

} // namespace tk
