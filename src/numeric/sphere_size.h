#pragma once
// A sphere's size against the wavelength of the light: the size parameter, the radius a size
// parameter stands for, and the wave number in the surrounding medium.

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
