#pragma once
// Window-level values of colour and spectra: the wavelengths of a white-light run, their
// spectrum and colour weights, the samples of a spectrum file and the colour maxima.

#include <array>
#include <cstddef>
#include <cstdint>

#include "colour/captured_light.h"
#include "mainwindow/state/arrays.h"

inline constexpr std::size_t SpectrumLast = 2001;  // last index of the wavelength tables

struct ColourState {
    std::array<float, SpectrumLast + 1> Wavelengths{};     // um
    std::array<float, SpectrumLast + 1> SpectrumWeight{};  // relative source intensity
    std::array<double, SpectrumLast + 1> RedWeights{}, GreenWeights{}, BlueWeights{};  // 0..1
    double ColourRed = 0, ColourGreen = 0, ColourBlue = 0;  // 0..255, colour of a wavelength
    std::array<float, SpectrumLast + 1> WavelengthColour{};  // display colour (RGB) of each wavelength
    double SunDiscWeightSum = 1;  // 1 + twice the sum of the sun-disc weights
    float BlackBodyTemperature = 0;  // K, of the last spectral set-up with a black body

    // What the rows of WaveIntensityPerp and WaveIntensityPara hold, set by the road that
    // stores them: 1 each wavelength in its own row (rows 1 .. WavelengthCount, "Show
    // components"), 0 the red, green and blue sums in rows 1 .. 3. Ignored for one wavelength.
    std::int16_t WaveRowsPerWavelength = 0;

    // Colour maxima and white-light extremes.
    double ColourComponentMax = 0, AutoMaxPar = 0;
    double ColourMax = 0, ColourMaxPerp = 0, ColourMaxPar = 0, ColourMaxUnpol = 0;
    // The maxima as they were when "Set normalisation" was switched on.
    double FrozenColourMaxPerp = 0, FrozenColourMaxPar = 0, FrozenColourMaxUnpol = 0;
    double LeeColourMax = 0;
    double ColourNormMax = 0;  // the normaliser of the strip, panel or restored image in hand
    double ColourNormMaxUnpol = 0;  // the normaliser of an image's third panel

    // The colours of the last cell of each strip or panel painted (0 .. 255, not yet whole).
    float PixelRedPerp = 0, PixelGreenPerp = 0, PixelBluePerp = 0;
    float PixelRedPara = 0, PixelGreenPara = 0, PixelBluePara = 0;
    float PixelRedUnpol = 0, PixelGreenUnpol = 0, PixelBlueUnpol = 0;
    float MapColumnWidth = 0;  // twips between the centres of two columns of a colour image

    // The colours captured for the simulation window (rows 0 .. 8: red, green and blue of the
    // perpendicular, parallel and unpolarised strip), sample k at the angle SimColourXMin +
    // k SimColourStep, the last at SimColourXMax (degrees). Empty until a capture.
    Array2<float> SimColourTable;
    double SimColourXMin = 0, SimColourXMax = 0, SimColourStep = 0;
    // The light behind those colours, for a painting that scales them by the angles it shows.
    colour::CapturedLight SimLight;
    double AutoMinPerp = 0, AutoMinPar = 0;

    // The samples of the last spectrum file read whole (indices 1 .. SpectrumFilePoints; nm
    // and relative power). SpectrumFileLoaded (main window) says that there are some.
    Array1<double> SpectrumFileWavelengths, SpectrumFileValues;
    std::int16_t SpectrumFilePoints = 0;
    std::int16_t SpectrumFileNonUniform = 0;         // of the file read last
    float SpectrumFileMinimum = 0, SpectrumFileMaximum = 0;  // nm, as that file states them
};
