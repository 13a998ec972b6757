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
// long), as the white-light results are kept. Outside the table a value reads as 0, and so does
// one outside the angles `from` .. `to` where the table holds only those (a map's column: what
// lies beyond them is no part of it).
struct WaveTable {
    const double* data = nullptr;
    std::int32_t rows = 0;
    std::int64_t columns = 0;
    std::int64_t from = 0;
    std::int64_t to = INT64_MAX;

    double at(std::int32_t row, std::int64_t j) const
    {
        if (row < 0 || row >= rows || j < 0 || j >= columns || j < from || j > to)
            return 0.0;
        return data[static_cast<std::int64_t>(row) * columns + j];
    }
    // The same table read only at the angles first .. last.
    WaveTable within(std::int64_t first, std::int64_t last) const
    {
        WaveTable t = *this;
        t.from = first;
        t.to = last;
        return t;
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

// The two narrow peaks of a sphere's scattering that would set a white-light colour scale on
// their own and leave every other angle black: the forward peak of diffraction and the central
// lobe of the backward glory, in degrees from 0 and from 180. Fraunhofer diffraction by the
// sphere's outline has the envelope x / (pi theta^3) beyond its central lobe; it outshines the
// light that a perfectly reflecting sphere of the same size scatters at every angle (x^2 / 4)
// below theta = (4 / (pi x))^(1/3) radians. The glory's amplitude goes as J0(x sin(gamma)) at
// gamma from 180 degrees; its central lobe ends at the first zero of J0, gamma = 2.405 / x
// (small x: the whole range, as the peaks are then no longer narrow).
// Inside the forward cone lies the corona: the central lobe of diffraction, the aureole, out to
// the first dark ring at sin(theta) = j1,1 / x (j1,1 = 3.8317..., the first zero of J1), and the
// rings beyond it, pi / x radians apart.
struct PeakCones {
    double forward = 0;   // degrees from 0
    double backward = 0;  // degrees from 180
    double aureole = 0;   // degrees from 0: the central lobe of diffraction
    double rings = 0;     // degrees between the corona's rings
};
// x: the smallest size parameter of the run; 0 or below (unknown): no cones.
PeakCones peakCones(double x);

// The angle indices first .. last (index i at (i - 1) step degrees) that a colour scale takes.
// A graph of the forward half (to 90 degrees at most) whose steps resolve the corona's rings
// (two steps a ring at least) shows the corona: only the aureole is left out, so that the rings
// set the scale. Any other graph shows what lies beyond diffraction (bows, glories): the whole
// forward cone is left out. The glory's central lobe is always left out. `reach` angle steps are
// added to every cut (the sun's disc mixes each angle with that many neighbours on either side).
// All the displayed indices count when none lies outside the cuts.
struct ScaleAngles {
    std::int64_t from = 0, to = -1;  // the indices outside the cuts: from .. to (empty when to < from)
    bool counts(std::int64_t i) const { return to < from || (i >= from && i <= to); }
};
ScaleAngles scaleAngles(const PeakCones& c, std::int64_t first, std::int64_t last, double step,
                        std::int64_t reach = 0);

} // namespace colour
