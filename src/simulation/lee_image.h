#pragma once
// The arithmetic of a Lee diagram's image beyond the cells of colour/colour_cells.h: the
// smoothing of the columns over the spread of a size distribution, and the passes that form
// an image's cells and their colours a block of columns at a time.
//
// A Lee diagram against radius steps the radius by a constant ratio q (LogStepRatio). Drops
// of a normal size distribution of relative spread sd about the radius of column s then
// reach column s + j with the weight
//   w(j) = exp(-(q^j - 1)^2 / (2 sd^2)) / (sd sqrt(2 pi)),   j = 0 .. J,
// J = 3 sd / (q - 1) rounded (three spreads), at most 100, and a column becomes the mean of its
// neighbours s - J .. s + J weighted by w(|j|), over the neighbours that exist.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "colour/colour_cells.h"
#include "colour/false_colours.h"
#include "colour/rgb.h"

namespace simulation {

// The last index of the weights (LeeSizeWeights is 0 .. 100).
inline constexpr std::int32_t kLeeSizeWeightsLast = 100;

struct LeeSizeSpread {
    double steps = 0;        // 3 sd / (q - 1) before any cap: the length of the width bars
    std::int32_t reach = 0;  // J
};

// The spread in steps of the diagram, and J. No spread (J = 0) for sd not above 0 or a ratio
// not above 1 (a diagram of one radius), where the formula has no meaning.
LeeSizeSpread leeSizeSpread(float relativeSD, float logStepRatio);

// w(0) .. w(J) into weights (held at single precision as the window keeps them); the other
// entries are left alone. Returns J. Without a spread w(0) is 1, so that a column keeps its
// own value.
std::int32_t leeSizeWeights(float relativeSD, float logStepRatio, std::span<float> weights);

// The value of column s smoothed over the columns 0 .. lastColumn within J of it:
// (sum of w(|j|) value(s + j)) / (sum of those w(|j|)), j from -J to J. valueAt(column) gives
// the value before this smoothing. A weight sum of 0 leaves the centre's value.
template <class ValueAt>
double smoothOverSizes(std::span<const float> weights, std::int32_t reach, std::int64_t s, std::int64_t lastColumn,
                       ValueAt&& valueAt)
{
    double sum = 0, weightSum = 0;
    for (std::int64_t j = -reach; j <= reach; ++j) {
        const std::int64_t c = s + j;
        if (c < 0 || c > lastColumn)
            continue;
        const auto k = static_cast<std::size_t>(j < 0 ? -j : j);
        const double w = k < weights.size() ? weights[k] : 0.0;
        sum += w * valueAt(c);
        weightSum += w;
    }
    return weightSum > 0 ? sum / weightSum : valueAt(s);
}

// The drawn columns of an image of `columns` steps s0 .. s0 + columns - 1 (cells of
// colour::cellSpan over the steps s0 .. last laid from lo to hi): each step a column of its
// own, or, `merged`, the steps whose cells are centred in one pixel column (of twipsPerPixel)
// one column. Steps from .. to (counted from s0) of each.
struct LeeDrawnColumn {
    std::int64_t from = 0, to = 0;
};
std::vector<LeeDrawnColumn> leeDrawnColumns(std::int64_t columns, std::int64_t s0, std::int64_t last, double lo,
                                            double hi, double twipsPerPixel, bool merged);

// ---- The passes over the cells of an image.
//
// Every pass forms a cell from values that the same pass does not write, so an image's drawn
// columns are formed in blocks, each block by one job of the workers and in any order: each
// cell's value is the same bit for bit, and the maxima, joined after in column order, too.

// The colours of an image's cells in its three panels: cell (k, c), row k of the displayed
// angles and drawn column c, each panel a table of rows x columns (a column's rows together).
// Black cells to begin with; or, not `black`, cells with no value yet, each to be written whole
// before it is read (the passes write their blocks on the workers, which then also take the
// first writing of the memory, tens of megabytes on the impulse response, off the window
// thread).
struct LeeCells {
    LeeCells(std::int64_t rowCount, std::int64_t columnCount, bool black = true);
    LeeCells(const LeeCells& other);
    LeeCells& operator=(const LeeCells&) = delete;
    colour::Rgb& perp(std::int64_t k, std::int64_t c) { return cell(0, k, c); }
    colour::Rgb& para(std::int64_t k, std::int64_t c) { return cell(1, k, c); }
    colour::Rgb& third(std::int64_t k, std::int64_t c) { return cell(2, k, c); }
    const colour::Rgb& perp(std::int64_t k, std::int64_t c) const { return cell(0, k, c); }
    const colour::Rgb& para(std::int64_t k, std::int64_t c) const { return cell(1, k, c); }
    const colour::Rgb& third(std::int64_t k, std::int64_t c) const { return cell(2, k, c); }
    // The cells of the columns of `from` .. `to` - 1 in every panel black.
    void blacken(std::int64_t from, std::int64_t to);
    std::int64_t rows = 0, columns = 0;

private:
    std::size_t index(std::int64_t k, std::int64_t c) const { return static_cast<std::size_t>(c * rows + k); }
    colour::Rgb& cell(int panel, std::int64_t k, std::int64_t c) { return panels_[panel][index(k, c)]; }
    const colour::Rgb& cell(int panel, std::int64_t k, std::int64_t c) const { return panels_[panel][index(k, c)]; }
    std::size_t panelSize_ = 0;
    // Each panel an allocation of its own: memory a panel's size is taken from (and given back
    // to) the heap, where a later image finds it, rather than mapped afresh for every image.
    std::array<std::unique_ptr<std::byte[]>, 3> storage_;
    std::array<colour::Rgb*, 3> panels_{};
};

// Drawn columns from .. to - 1 of an image: what one job forms.
struct LeeColumnBlock {
    std::int64_t from = 0, to = 0;
};
// An image's `columns` drawn columns in blocks of whole columns, in column order: some 64 of
// them (a column each when there are fewer), enough for every core however the columns cost.
std::vector<LeeColumnBlock> leeColumnBlocks(std::int64_t columns);

// What pass 1 of the impulse response reads: row k of the image (a displayed angle) of each
// polarisation, a value a stored time column (a column beyond a row reads 0), and the stored
// column of each step of the image.
struct LeeTimeRows {
    std::vector<std::span<const float>> perp, para;
    std::vector<std::int64_t> stepColumn;
};

// Pass 1 of the impulse response over the drawn columns of `block`, each cell written whole:
// the red component of cell (k, g) the largest value of row k among the steps of drawn column
// g, in the first panel perpendicular, in the second parallel, in the third their mean (green
// and blue 0); stepMaxima[c] the largest of step c over the rows in each of the three (perp,
// par, unpol).
void impulseCells(LeeCells& cells, const LeeTimeRows& rows, std::span<const LeeDrawnColumn> drawn,
                  LeeColumnBlock block, std::span<colour::ColourMaxima> stepMaxima);

// Pass 1 of a Lee diagram or map over `block`: the first two panels from the kept colours of
// each drawn column (perp[c], para[c]), smoothed over the disc by `rules`, row k at angle index
// firstRow + k.
struct LeeKeptColumns {
    std::vector<colour::StoredColumn> perp, para;
};
void sunDiscCells(LeeCells& cells, const LeeKeptColumns& kept, const colour::ImageColumnRules& rules,
                  std::int64_t firstRow, LeeColumnBlock block);
// The same for column c alone, from its kept colours: what a map's column is given as soon as
// the run has taken it in.
void sunDiscColumn(LeeCells& cells, const colour::StoredColumn& perp, const colour::StoredColumn& para,
                   const colour::ImageColumnRules& rules, std::int64_t firstRow, std::int64_t c);

// The first two panels smoothed across the columns over a size distribution (weights w(0) ..
// w(J), J = reach), each cell of `block` from the cells `before` this pass, held at single
// precision. The whole image at once without a block.
void spreadOverSizes(LeeCells& cells, const LeeCells& before, std::span<const float> weights, std::int32_t reach,
                     LeeColumnBlock block);
void spreadOverSizes(LeeCells& cells, std::span<const float> weights, std::int32_t reach);

// The third panel from the first two: their mean, or on the efficiency maps their difference;
// over `block`, or the whole image.
void formThirdPanel(LeeCells& cells, bool difference, LeeColumnBlock block);
void formThirdPanel(LeeCells& cells, bool difference);

// The largest component of each panel in each column, held at single precision as the window
// keeps them (all: the larger of the first two); those of the last column unrounded, and the
// largest of the image.
struct LeeMaxima {
    std::vector<colour::ColourMaxima> columns;
    colour::ColourMaxima lastColumn;
    double perp = 0, para = 0, unpol = 0;
};
// The largest component of each panel in column c, unrounded (perp, par, unpol).
colour::ColourMaxima leeColumnMaxima(const LeeCells& cells, std::int64_t c);
// The image's maxima from its columns' (leeColumnMaxima of each, in column order).
LeeMaxima joinLeeMaxima(std::span<const colour::ColourMaxima> columns);
LeeMaxima leeMaxima(const LeeCells& cells);

// How the cells of an image are painted.
struct LeeColourRules {
    bool falseColours = false;
    bool saturated = false;      // "Saturated colours": true colours by each cell's largest component
    bool byColumn = false;       // "Normalised": true colours by their column's maxima
    bool efficiencyMap = false;
    bool greyBackground = false;
    double brightness = 0;       // K
    double mapValueMax = 0;      // what the false colours are relative to
    double normaliser = 0;       // "Absolute": the first two panels' true colours ...
    double normaliserUnpol = 0;  // ... and the third's
    colour::ColourFinish finish;
    colour::FalseColourScale scale = colour::FalseColourScale::Logarithmic;
};
// The display colour (red + 256 green + 65536 blue) of every cell of `block`: panel p's cell
// (k, g) at colours[(p x columns + g) x rows + k]. True colours through leeTrueColour, false
// colours through leeFalseColourValue (black where it gives nothing).
void leeCellColours(const LeeCells& cells, const LeeMaxima& maxima, const LeeColourRules& rules,
                    LeeColumnBlock block, std::span<std::uint32_t> colours);

// What the readout keeps of each cell of `block`, at the places leeCellColours gives the colours:
// its three components at single precision, or, `valueOnly` (false colours, whose colour shows
// one value), the largest of the three alone, in `red` (`green` and `blue` not written).
void leeShownValues(const LeeCells& cells, LeeColumnBlock block, bool valueOnly, std::span<float> red,
                    std::span<float> green, std::span<float> blue);

// ---- The drawing of the image.

// The rows of an image down a panel from top to bottom: displayed angle indices first .. last.
// Equal rows (the first and the last half as high, cellSpan); with `logarithmic` (a Lee diagram
// with logarithmic angle steps: row k spans the angles xMin + k step .. xMin + (k + 1) step) the
// lower edge of row k sits at top + (bottom - top) ln(sqrt(a b) / xMin) / ln(xMax / xMin), the
// first row starting at the top and the last ending at the bottom. A logarithmic axis that has
// no logarithm (xMin not above 0, xMax not above xMin) is laid out as equal rows.
struct LeeRows {
    std::int64_t first = 0, last = 0;
    double top = 0, bottom = 0;
    bool logarithmic = false;
    double xMin = 0, xMax = 0, step = 0;
};
colour::Span leeRowSpan(const LeeRows& rows, std::int64_t n);

// The value a cell of a false-colour image hands to the colour scale, from the largest of its
// components m: the efficiency maps 4 m / mapValueMax / K on their linear scale; the others
// log10(m / mapValueMax) / K (K above 0) or m / mapValueMax (K = 0). Nothing (black) for m not
// above 0 on the logarithmic scale, and for a mapValueMax (or, on the linear scale, a K) of 0,
// which would divide by zero.
std::optional<double> leeFalseColourValue(const colour::Rgb& c, bool efficiencyMap, double mapValueMax,
                                          double brightness);

// The colour of a cell in true colours before the display rounding: brightness x 255 x c / M,
// M the panel's normaliser or, with "Saturated colours", the cell's largest component; then
// overflow and gamma. Negative components (a difference panel) count as 0; black where M is
// not above 0.
colour::Rgb leeTrueColour(colour::Rgb c, double normaliser, bool saturated, double brightness,
                          const colour::ColourFinish& finish);

} // namespace simulation
