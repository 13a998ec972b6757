#pragma once
// Window-level values of colour and spectra: the wavelengths of a white-light run, their
// spectrum and colour weights and the colour maxima.

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t SpectrumLast = 2001;  // last index of the wavelength tables

struct ColourState {
    std::array<float, SpectrumLast + 1> Wavelengths{};     // um
    std::array<float, SpectrumLast + 1> SpectrumWeight{};  // relative source intensity
    std::array<double, SpectrumLast + 1> RedWeights{}, GreenWeights{}, BlueWeights{};  // 0..1
    double ColourRed = 0, ColourGreen = 0, ColourBlue = 0;  // 0..255, colour of a wavelength
    std::array<float, SpectrumLast + 1> WavelengthColour{};  // display colour (RGB) of each wavelength
    double SunDiscWeightSum = 1;  // 1 + twice the sum of the sun-disc weights

    // Colour maxima and white-light extremes.
    double ColourComponentMax = 0, AutoMaxPar = 0;
    double ColourMax = 0, ColourMaxPerp = 0, ColourMaxPar = 0, ColourMaxUnpol = 0;
    double LeeColourMax = 0;
    double AutoMinPerp = 0, AutoMinPar = 0;
};
