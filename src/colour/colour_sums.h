#pragma once
// The colour of the light scattered at one angle: the sum over the wavelengths of the grid of
// each wavelength's intensity times its colour weights, for each polarisation, smoothed over the
// sun's disc when the extended sun is the light source; and the running maxima of those sums
// over the angles of a run, which set the brightness scale of colour strips and images.

#include <cstdint>
#include <span>

#include "colour/rgb.h"
#include "colour/sun_disc.h"

namespace colour {

// A table of rows by angle index, stored row after row (rows 0 .. rows - 1, each `columns`
// long), as the white-light results are kept. Outside the table a value reads as 0.
struct WaveTable {
    const double* data = nullptr;
    std::int32_t rows = 0;
    std::int64_t columns = 0;

    double at(std::int32_t row, std::int64_t j) const
    {
        if (row < 0 || row >= rows || j < 0 || j >= columns)
            return 0.0;
        return data[static_cast<std::int64_t>(row) * columns + j];
    }
};

// What the rows of a white-light table hold, fixed when the calculation stored them.
enum class WaveRows {
    OneWavelength,      // row 1: the intensity of the one wavelength
    SingleWavelengths,  // rows 1 .. n: each wavelength's intensity times its spectrum weight
    ColourSums,         // rows 1, 2, 3: the red, green and blue sums, colour weights applied
};

// How the rows of one run are read into colours.
struct ColourSumRules {
    WaveRows rows = WaveRows::OneWavelength;
    std::int32_t wavelengthCount = 1;
    // Colour weights of wavelength k at index k (index 0 unused); read in the single-wavelength
    // layout only.
    std::span<const double> red, green, blue;
    bool sun = false;  // smooth over the disc
    SunDisc disc;
};

// The colour sums of one polarisation at angle index j, before smoothing.
Rgb colourSum(const WaveTable& t, const ColourSumRules& rules, std::int64_t j);

// The same, smoothed over the sun's disc when rules.sun is set (neighbours are the unsmoothed
// sums at the mirrored indices).
Rgb colourAt(const WaveTable& t, const ColourSumRules& rules, std::int64_t j);

// The running maxima of one run; they only grow, from 0.
struct ColourMaxima {
    double perp = 0;   // largest perpendicular component
    double par = 0;    // largest parallel component
    double all = 0;    // larger of the two
    double unpol = 0;  // largest mean of a perpendicular and a parallel component
};

// Raises the maxima by the perpendicular and parallel colours of one angle.
void raiseColourMaxima(ColourMaxima& m, const Rgb& perp, const Rgb& par);

} // namespace colour
