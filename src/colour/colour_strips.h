#pragma once
// The colour strips above an angle graph and the columns of colour images: the colour of the
// light at each computed angle for the two polarisations, the finished colour of each cell with
// its place, and the strips painted in sub-steps with the colour interpolated by a cubic
// between the computed angles.

#include <cstdint>
#include <span>
#include <vector>

#include "colour/colour_cells.h"
#include "colour/colour_finish.h"
#include "colour/colour_sums.h"
#include "colour/rgb.h"

namespace colour {

// Where the colours of one polarisation come from.
struct StripSource {
    WaveTable table;  // the stored white-light rows of the polarisation
    // One wavelength: the curve whose values give the brightness (empty: row 1 of the table),
    // in the wavelength's own colour.
    std::span<const double> curve;
};

// How the rows are read (layout, colour weights, sun disc) and the colour of one wavelength.
struct AngleColourRules {
    ColourSumRules rows;
    Rgb wavelengthColour;  // 0 .. 255, for one wavelength
};

// The colour of the light of one polarisation at angle index i.
struct AngleColour {
    Rgb raw;      // before the sun-disc smoothing (what the images keep of each cell)
    Rgb colour;   // smoothed over the sun's disc when the sun is the light source
    // The largest component, the scale of "Saturated colours": for stored colour sums taken
    // before the smoothing, otherwise after it.
    double saturationMax = 0;
};

AngleColour angleColour(const StripSource& source, const AngleColourRules& rules, std::int64_t i);

// The colour before the smoothing alone (AngleColour::raw), what a colour image keeps.
Rgb unsmoothedColour(const StripSource& source, const AngleColourRules& rules, std::int64_t i);

// Everything a strip or image column needs besides its two sources.
struct BowSettings {
    AngleColourRules rules;
    std::int64_t first = 0, last = 0;  // the displayed angle indices
    double lo = 0, hi = 0;             // where the cells of first .. last lie (twips)
    Normalisers normalisers;
    double brightness = 1;
    bool saturated = false;   // "Saturated colours": each cell at full strength of its hue
    bool difference = false;  // third panel: perpendicular minus parallel (efficiency maps)
    ColourFinish finish;
};

// One cell of a strip.
struct BowCell {
    bool shown = false;    // within the displayed indices (otherwise nothing below is set)
    Span span;             // along the strip
    Rgb perp, para, unpol; // finished colours (components 0 .. 255 but not yet whole)
    Rgb light[3];          // the colour sums of perp, para and unpol before the scale
};

// The cell of angle index i in the three strips. (Colour images paint their columns from the
// colours they keep: colour_cells.h.)
BowCell bowCell(const StripSource& perp, const StripSource& para, const BowSettings& s, std::int64_t i);

// ---- Strips painted in sub-steps.

// The sub-steps of a strip whose angles are `step` degrees apart: a tenth of the step, but not
// below 0.01 degrees; as a count per angle step (not always whole: 0.025 gives 2.5).
double subStep(double step);

// The first pass: the scaled colours of the displayed angles (sample k = angle first + k), in
// nine rows (red, green, blue of the perpendicular, parallel and unpolarised strip) of
// brightness x 255 x colour / normaliser, neither limited nor gamma-corrected.
class CubicStrip {
public:
    CubicStrip(const StripSource& perp, const StripSource& para, const BowSettings& s);

    std::int64_t samples() const { return samples_; }
    // Row r (0 .. 8) at sample k.
    double at(int r, std::int64_t k) const { return rows_[static_cast<std::size_t>(k) * 9 + static_cast<std::size_t>(r)]; }

    // The three colours at the fractional sample position p (0 .. samples - 1): the cubic
    // through the four samples around p, moved inwards at the ends so that it never reaches
    // beyond the samples; with fewer than four samples the straight line between the two
    // around p. Not finished.
    struct Colours {
        Rgb perp, para, unpol;
    };
    Colours interpolated(double p) const;

private:
    std::int64_t samples_ = 0;
    std::vector<double> rows_;  // nine per sample
};

// The sub-step cells of a strip of n samples (n - 1 angle steps) laid from lo to hi: cell k
// (k = 0 .. count - 1) is centred on position k / perStep (perStep = sub-steps per angle
// step) and ends half a sub-step after it, the first starting at lo and the last ending at hi.
struct SubStepCells {
    std::int64_t count = 0;  // 0 when the strip has fewer than two samples
    double perStep = 10;
    std::int64_t samples = 0;
    double lo = 0, hi = 0;

    // Fractional sample position of cell k.
    double position(std::int64_t k) const;
    Span span(std::int64_t k) const;
};

SubStepCells subStepCells(std::int64_t samples, double step, double lo, double hi);

} // namespace colour
