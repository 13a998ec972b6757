#pragma once
// A sphere's size against the wavelength of the light: the size parameter, the radius a size
// parameter stands for, and the wave number in the surrounding medium.

#include <optional>
#include <string_view>

#include "numeric/constants.h"

// x = 2 pi r n / lambda: the circumference over the wavelength in the medium (lambda / n).
// Radius and wavelength in the same unit.
inline double sizeParameterFor(double radius, double wavelength, double mediumIndex)
{
    return radius * kTwoPi / wavelength * mediumIndex;
}

// The radius of size parameter x, in the unit of the wavelength.
inline double radiusForSizeParameter(double x, double wavelength, double mediumIndex)
{
    return x * wavelength / (kTwoPi * mediumIndex);
}

// k = 2 pi n / lambda per metre, the wavelength in micrometres.
inline double mediumWaveNumber(double mediumIndex, double wavelengthUm)
{
    return mediumIndex * kTwoPi / (wavelengthUm * 1e-6);
}

// Micrometres per unit of a length unit word of our data files ("m", "mm", "um",
// "nm"); nothing for any other word (case counts).
inline std::optional<double> micrometresPerUnit(std::string_view unit)
{
    if (unit == "m")
        return 1000000.0;
    if (unit == "mm")
        return 1000.0;
    if (unit == "um")
        return 1.0;
    if (unit == "nm")
        return 0.001;
    return std::nullopt;
}
