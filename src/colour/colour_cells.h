#pragma once
// The cells of colour strips and colour images: where a cell lies, which maximum scales it, and
// how its colour is finished before it is painted. The live columns of a Lee diagram or map and
// the image redrawn later from the stored columns both use these, so that the two agree cell
// for cell.

#include <cstdint>

#include "colour/colour_finish.h"
#include "colour/colour_sums.h"
#include "colour/rgb.h"
#include "colour/sun_disc.h"

namespace colour {

// ---- Geometry.

// A stretch along one axis, in twips.
struct Span {
    double from = 0, to = 0;
};

// Cell i of the cells first .. last laid from lo to hi: cell centres at equal pitch
// (hi - lo) / (last - first), the first and the last cell half as wide, so that they end on lo
// and hi; each cell starts where the one before ended. Angles along a strip or down a column,
// and the columns of an image (steps of the second parameter), are laid out by this one rule.
// A single cell (last <= first) fills lo .. hi.
Span cellSpan(std::int64_t i, std::int64_t first, std::int64_t last, double lo, double hi);

// The pitch of those cells; 0 for a single cell.
double cellPitch(std::int64_t first, std::int64_t last, double lo, double hi);

// ---- Normalisers.

// What sets the brightness scale of the three strips or panels.
struct NormaliserSettings {
    bool image = false;          // a column of a colour image (graph types 19 and above)
    bool oneWavelength = false;  // one wavelength: strips are scaled by the data maximum
    bool frozen = false;         // "Set normalisation": the maxima kept when it was set
    bool unpolarisedByAll = false;  // "Normalise unpolarised": the unpolarised strip by the
                                    // largest polarised component
    bool columnByColumn = true;     // images: "Normalised" (each column its own maxima), else
                                    // "Absolute" (the image maximum)
    ColourMaxima maxima;            // of the run (strips) or of the column (images)
    ColourMaxima frozenMaxima;      // perp, par and unpol of "Set normalisation"
    double dataMax = 0;
    double mapValueMax = 0;
};

struct Normalisers {
    double perp = 0, par = 0, unpol = 0;
};

Normalisers stripNormalisers(const NormaliserSettings& s);

// ---- Finishing a cell.

// The colour c on the display scale: brightness x 255 x c / normaliser, each component held at
// single precision. Black when the normaliser is not above 0 (no light was computed).
Rgb scaledCell(const Rgb& c, double normaliser, double brightness);

// A scaled colour made ready to paint: overflow above 255, then the gamma correction, each
// step held at single precision.
Rgb finishScaled(const Rgb& scaled, const ColourFinish& finish);

// Both steps: the colour a cell is painted in (before the display colour's rounding).
Rgb finishedCell(const Rgb& c, double normaliser, double brightness, const ColourFinish& finish);

// The brightness factor of a number typed in the brightness box: its magnitude.
double brightnessOf(double typed);

// Each component rounded to single precision, as the colour variables of the window hold them.
Rgb asSingle(const Rgb& c);

// ---- Columns of colour images.
//
// An image keeps, per column, the colour of every computed angle before the sun-disc smoothing,
// normalisation and brightness, at single precision. A column is painted from what it keeps,
// both as it is computed and when the image is drawn again, through these functions: the same
// smoothing of the kept values, the same column maxima and the same cell finishing give the
// same cells.

// The kept components (red, green, blue) of one polarisation in one column: row r at
// red[r * stride], ...; row 0 is the first computed angle.
struct StoredColumn {
    const float* red = nullptr;
    const float* green = nullptr;
    const float* blue = nullptr;
    std::int64_t stride = 1;
    std::int64_t rows = 0;

    // Row r, 0 outside the column.
    Rgb at(std::int64_t r) const;
};

struct ImageColumnRules {
    std::int64_t firstCalc = 0;  // angle index of row 0
    bool sun = false;            // smooth over the sun's disc
    SunDisc disc;
    bool difference = false;     // third panel: perpendicular minus parallel (efficiency maps)
};

// The colours of the cell of angle index n: each polarisation smoothed over the disc from the
// kept rows (neighbours mirrored at 0 and 180 degrees) and held at single precision; the third
// panel their mean, or their difference.
struct ImageCell {
    Rgb perp, para, unpol;
};
ImageCell imageCell(const StoredColumn& perp, const StoredColumn& para, const ImageColumnRules& rules,
                    std::int64_t n);

// The largest components of the cells first .. last of a column: perp, par and unpol of their
// three panels, `all` the larger of the first two.
ColourMaxima imageColumnMaxima(const StoredColumn& perp, const StoredColumn& para, const ImageColumnRules& rules,
                               std::int64_t first, std::int64_t last);

} // namespace colour
