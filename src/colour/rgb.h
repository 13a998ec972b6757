#pragma once
// A colour in the making: red, green and blue on a scale where 255 is full intensity. The
// computations may overshoot 255 or fall below 0; only a display colour is whole and limited.

#include <algorithm>
#include <cstdint>

namespace colour {

struct Rgb {
    double red = 0, green = 0, blue = 0;

    double largest() const { return std::max(std::max(red, green), blue); }

    Rgb& operator+=(const Rgb& o)
    {
        red += o.red;
        green += o.green;
        blue += o.blue;
        return *this;
    }
    friend Rgb operator+(Rgb a, const Rgb& b) { return a += b; }
    friend Rgb operator*(double k, const Rgb& c) { return {k * c.red, k * c.green, k * c.blue}; }
    friend Rgb operator/(const Rgb& c, double k) { return {c.red / k, c.green / k, c.blue / k}; }
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A component as a display colour takes it: the nearest whole number (halves to the even
// neighbour), limited to 0 .. 255 (so a red above 255 below 392 nm cannot wrap into green).
int wholeComponent(double value);

// The display colour red + 256 green + 65536 blue of three components, each made whole and
// limited as above.
std::uint32_t displayColour(double red, double green, double blue);
inline std::uint32_t displayColour(const Rgb& c) { return displayColour(c.red, c.green, c.blue); }

} // namespace colour
