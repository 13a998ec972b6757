/*
 * Forms the cells of a three-panel Lee image and derives maxima, display colours and readout
 * values from them. Either impulseCells fills all three panels, or sunDiscCells fills the first
 * two, spreadOverSizes may smooth them across columns, and formThirdPanel then makes the third.
 * Column maxima are taken from finished cells and joined in column order; leeCellColours needs
 * them when colours are normalised by column. The passes share one LeeCells and write only their
 * own block, so a pass must be complete over the whole image before another that reads
 * neighbouring columns begins.
 */
#include "simulation/lee_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "numeric/constants.h"
#include "numeric/elementary.h"

namespace simulation {

LeeSizeSpread leeSizeSpread(float relativeSD, float logStepRatio)
{
    LeeSizeSpread r;
    const double sd = relativeSD;
    const double q = logStepRatio;
    // The negated comparisons also catch NaN, which fails them, so a NaN spread or ratio ends here
    // with both fields 0. An infinite ratio is above 1 and needs its own test.
    if (!(sd > 0) || !(q > 1) || !std::isfinite(q))
        return r;
    r.steps = 3 * sd / (q - 1);
    // Capping before the conversion keeps a ratio just above 1 from giving a number too large for
    // the integer: sd = 0.1 and q = 1.0001 make about 3000 steps but a reach of 100.
    const double capped = std::min(r.steps, static_cast<double>(kLeeSizeWeightsLast));
    r.reach = static_cast<std::int32_t>(std::nearbyint(capped));
    return r;
}

std::int32_t leeSizeWeights(float relativeSD, float logStepRatio, std::span<float> weights)
{
    const LeeSizeSpread spread = leeSizeSpread(relativeSD, logStepRatio);
    if (weights.empty())
        return 0;
    // A reach of 0 has two causes. Without a distribution steps is 0 and the weight is set to 1;
    // with a narrow one, say steps = 0.3, the formula below still runs for j = 0, and its single
    // weight cancels in the weighted mean.
    if (spread.reach == 0 && !(spread.steps > 0)) {
        weights[0] = 1;
        return 0;
    }
    const double sd = relativeSD;
    const double q = logStepRatio;
    // The span's size limits the reach too, so the J returned can be smaller than leeSizeSpread's:
    // room for 11 weights allows at most 10. Callers must smooth with the returned value.
    const std::int32_t reach = std::min<std::int32_t>(spread.reach, static_cast<std::int32_t>(weights.size()) - 1);
    for (std::int32_t j = 0; j <= reach; ++j) {
        // The relative distance of the radius j steps up from the centre: q = 1.1 and j = 2 give
        // 0.21. smoothOverSizes uses the same weight for the column j steps down.
        const double d = std::pow(q, j) - 1;
        weights[static_cast<std::size_t>(j)] =
            static_cast<float>(std::exp(-(d * d) / (2 * sd * sd)) / (sd * std::sqrt(2 * kPi)));
    }
    return reach;
}

colour::Span leeRowSpan(const LeeRows& rows, std::int64_t n)
{
    const bool logarithmic = rows.logarithmic && rows.xMin > 0 && rows.xMax > rows.xMin && rows.last > rows.first;
    if (!logarithmic)
        return colour::cellSpan(n, rows.first, rows.last, rows.top, rows.bottom);
    const double height = rows.bottom - rows.top;
    const double range = std::log(rows.xMax / rows.xMin);
    // The edge lies at the geometric mean of two successive angles, halfway between them on the
    // logarithmic axis. With xMin = 1, xMax = 4 and step = 1, row 0 ends at sqrt(2), a quarter of
    // the way down the panel.
    auto lowerEdge = [&](std::int64_t k) {
        const double a = rows.xMin + static_cast<double>(k) * rows.step;
        const double b = a + rows.step;
        return rows.top + height * std::log(std::sqrt(a * b) / rows.xMin) / range;
    };
    const std::int64_t k = n - rows.first;
    colour::Span s;
    // Row n starts at the edge computed for the end of row n - 1, so neighbouring rows meet
    // without a gap or an overlap.
    s.from = n <= rows.first ? rows.top : lowerEdge(k - 1);
    s.to = n >= rows.last ? rows.bottom : lowerEdge(k);
    return s;
}

std::optional<double> leeFalseColourValue(const colour::Rgb& c, bool efficiencyMap, double mapValueMax,
                                          double brightness)
{
    const double m = c.largest();
    if (!(mapValueMax > 0))
        return std::nullopt;
    // The size of m is not tested on this branch, so a zero or negative difference still gets a
    // value on the linear scale. With m = 0.5, mapValueMax = 1 and K = 2 the result is 1.
    if (efficiencyMap) {
        if (!(brightness > 0))
            return std::nullopt;
        return 4 * m / mapValueMax / brightness;
    }
    if (!(m > 0))
        return std::nullopt;
    // A cell at a hundredth of the maximum has the logarithm -2, which K = 2 turns into -1; a
    // larger K therefore brings faint cells closer to the top of the scale.
    if (brightness > 0)
        return SafeLog10(m / mapValueMax) / brightness;
    return m / mapValueMax;
}

colour::Rgb leeTrueColour(colour::Rgb c, double normaliser, bool saturated, double brightness,
                          const colour::ColourFinish& finish)
{
    // Negatives are raised before the largest component is taken, so a cell with no positive
    // component gives a divisor of 0 in saturated mode and comes out black.
    colour::raiseNegatives(c);
    const double m = saturated ? c.largest() : normaliser;
    return colour::finishedCell(c, m, brightness, finish);
}

// The cells are held in bytes, which make the colours in them (doubles whose bits are all 0 are
// black), so that cells not yet written cost nothing until they are.
LeeCells::LeeCells(std::int64_t rowCount, std::int64_t columnCount, bool black)
    : rows(std::max<std::int64_t>(rowCount, 0)), columns(std::max<std::int64_t>(columnCount, 0)),
      panelSize_(static_cast<std::size_t>(rows * columns))
{
    // panelSize_ comes from the clamped rows and columns, which are initialised first because the
    // class declares them first. Declaring panelSize_ above them would make it read unset values.
    const std::size_t bytes = panelSize_ * sizeof(colour::Rgb);
    for (std::size_t p = 0; p < 3; ++p) {
        storage_[p].reset(black ? new std::byte[bytes]() : new std::byte[bytes]);
        panels_[p] = std::launder(reinterpret_cast<colour::Rgb*>(storage_[p].get()));
    }
}

// Begins with unset cells because the copy below overwrites all of them. The delegated constructor
// gives the new object its own storage and points panels_ into it.
LeeCells::LeeCells(const LeeCells& other) : LeeCells(other.rows, other.columns, false)
{
    for (std::size_t p = 0; p < 3; ++p)
        std::memcpy(storage_[p].get(), other.storage_[p].get(), panelSize_ * sizeof(colour::Rgb));
}

void LeeCells::blacken(std::int64_t from, std::int64_t to)
{
    // The second clamp uses the adjusted `from` as its lower bound, so a reversed or outlying
    // range becomes empty instead of giving a negative length.
    from = std::clamp<std::int64_t>(from, 0, columns);
    to = std::clamp<std::int64_t>(to, from, columns);
    // A column's rows lie together and columns follow one another, so one fill per panel is
    // enough: with 10 rows, columns 2 to 4 are the 30 cells from index 20.
    for (int panel = 0; panel < 3; ++panel)
        std::fill(&cell(panel, 0, from), &cell(panel, 0, from) + (to - from) * rows, colour::Rgb{});
}

std::vector<LeeColumnBlock> leeColumnBlocks(std::int64_t columns)
{
    constexpr std::int64_t kLeeImageBlocks = 64;
    std::vector<LeeColumnBlock> blocks;
    if (columns <= 0)
        return blocks;
    // Rounding the width up keeps the count at 64 or below: 100 columns give a width of 2 and 50
    // blocks, 130 a width of 3 and 44 blocks, the last holding one column.
    const std::int64_t width = (columns + kLeeImageBlocks - 1) / kLeeImageBlocks;
    for (std::int64_t from = 0; from < columns; from += width)
        blocks.push_back({from, std::min(from + width, columns)});
    return blocks;
}

void impulseCells(LeeCells& cells, const LeeTimeRows& rows, std::span<const LeeDrawnColumn> drawn,
                  LeeColumnBlock block, std::span<colour::ColourMaxima> stepMaxima)
{
    const auto value = [](std::span<const float> row, std::int64_t col) {
        return col >= 0 && col < static_cast<std::int64_t>(row.size()) ? row[static_cast<std::size_t>(col)] : 0.0f;
    };
    for (std::int64_t k = 0; k < cells.rows; ++k) {
        const std::span<const float> perp = rows.perp[static_cast<std::size_t>(k)];
        const std::span<const float> para = rows.para[static_cast<std::size_t>(k)];
        for (std::int64_t g = block.from; g < block.to; ++g) {
            const LeeDrawnColumn& d = drawn[static_cast<std::size_t>(g)];
            colour::Rgb& cp = cells.perp(k, g);
            colour::Rgb& cq = cells.para(k, g);
            colour::Rgb& cu = cells.third(k, g);
            for (std::int64_t c = d.from; c <= d.to; ++c) {
                const std::int64_t col = rows.stepColumn[static_cast<std::size_t>(c)];
                const double p = value(perp, col), q = value(para, col), u = (p + q) / 2;
                // The maxima build up over the rows and are not reset here, so the caller must
                // supply cleared entries. Blocks can run side by side only while no step belongs
                // to two drawn columns, as leeDrawnColumns ensures.
                colour::ColourMaxima& m = stepMaxima[static_cast<std::size_t>(c)];
                m.perp = std::max(m.perp, p);
                m.par = std::max(m.par, q);
                m.unpol = std::max(m.unpol, u);
                // The first step assigns instead of comparing, so cells created without a value
                // are not read. Where steps are merged, the third panel keeps the largest mean:
                // steps (4, 0) and (0, 2) give 2, not 3.
                if (c == d.from) {
                    cp = {p, 0, 0};
                    cq = {q, 0, 0};
                    cu = {u, 0, 0};
                } else {
                    cp.red = std::max(cp.red, p);
                    cq.red = std::max(cq.red, q);
                    cu.red = std::max(cu.red, u);
                }
            }
        }
    }
}

void sunDiscCells(LeeCells& cells, const LeeKeptColumns& kept, const colour::ImageColumnRules& rules,
                  std::int64_t firstRow, LeeColumnBlock block)
{
    for (std::int64_t c = block.from; c < block.to; ++c)
        sunDiscColumn(cells, kept.perp[static_cast<std::size_t>(c)], kept.para[static_cast<std::size_t>(c)], rules,
                      firstRow, c);
}

void sunDiscColumn(LeeCells& cells, const colour::StoredColumn& perp, const colour::StoredColumn& para,
                   const colour::ImageColumnRules& rules, std::int64_t firstRow, std::int64_t c)
{
    // Only the first two panels are written; the third stays as it was until formThirdPanel runs.
    for (std::int64_t k = 0; k < cells.rows; ++k) {
        const colour::ImageCell cell = colour::imageCell(perp, para, rules, firstRow + k);
        cells.perp(k, c) = cell.perp;
        cells.para(k, c) = cell.para;
    }
}

void spreadOverSizes(LeeCells& cells, const LeeCells& before, std::span<const float> weights, std::int32_t reach,
                     LeeColumnBlock block)
{
    const std::int64_t last = cells.columns - 1;
    for (std::int64_t c = block.from; c < block.to; ++c) {
        for (std::int64_t k = 0; k < cells.rows; ++k) {
            // The neighbours may lie in another job's block, so they are read from `before`, which
            // must not change while any block is being formed. Reading `cells` would mix in
            // columns already smoothed.
            auto smooth = [&](bool perp, double colour::Rgb::*part) {
                return smoothOverSizes(weights, reach, c, last, [&](std::int64_t j) {
                    return (perp ? before.perp(k, j) : before.para(k, j)).*part;
                });
            };
            cells.perp(k, c) = colour::asSingle(
                {smooth(true, &colour::Rgb::red), smooth(true, &colour::Rgb::green), smooth(true, &colour::Rgb::blue)});
            cells.para(k, c) = colour::asSingle({smooth(false, &colour::Rgb::red), smooth(false, &colour::Rgb::green),
                                                 smooth(false, &colour::Rgb::blue)});
        }
    }
}

void spreadOverSizes(LeeCells& cells, std::span<const float> weights, std::int32_t reach)
{
    // The copy must be taken before the first cell is written, since it is the source for the
    // whole pass.
    const LeeCells before = cells;
    spreadOverSizes(cells, before, weights, reach, {0, cells.columns});
}

void formThirdPanel(LeeCells& cells, bool difference, LeeColumnBlock block)
{
    for (std::int64_t c = block.from; c < block.to; ++c)
        for (std::int64_t k = 0; k < cells.rows; ++k) {
            const colour::Rgb& p = cells.perp(k, c);
            const colour::Rgb& q = cells.para(k, c);
            // A difference keeps its sign in the cell: 0.2 - 0.5 is stored as -0.3, and only
            // leeTrueColour later counts it as 0.
            cells.third(k, c) =
                difference ? colour::Rgb{p.red - q.red, p.green - q.green, p.blue - q.blue} : (p + q) / 2.0;
        }
}

void formThirdPanel(LeeCells& cells, bool difference) { formThirdPanel(cells, difference, {0, cells.columns}); }

colour::ColourMaxima leeColumnMaxima(const LeeCells& cells, std::int64_t c)
{
    colour::ColourMaxima column;
    for (std::int64_t k = 0; k < cells.rows; ++k) {
        column.perp = std::max(column.perp, cells.perp(k, c).largest());
        column.par = std::max(column.par, cells.para(k, c).largest());
        column.unpol = std::max(column.unpol, cells.third(k, c).largest());
    }
    return column;
}

LeeMaxima joinLeeMaxima(std::span<const colour::ColourMaxima> columns)
{
    LeeMaxima m;
    m.columns.reserve(columns.size());
    // Rounds to single precision and back, for the column entries alone; the image's maxima and
    // lastColumn take the unrounded values.
    const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    for (const colour::ColourMaxima& column : columns) {
        m.columns.push_back({single(column.perp), single(column.par), std::max(single(column.perp), single(column.par)),
                             single(column.unpol)});
        // Overwritten on each turn, so it ends as the final column, which is why the span must be
        // in column order.
        m.lastColumn = column;
        m.perp = std::max(m.perp, column.perp);
        m.para = std::max(m.para, column.par);
        m.unpol = std::max(m.unpol, column.unpol);
    }
    return m;
}

LeeMaxima leeMaxima(const LeeCells& cells)
{
    std::vector<colour::ColourMaxima> columns;
    for (std::int64_t c = 0; c < cells.columns; ++c)
        columns.push_back(leeColumnMaxima(cells, c));
    return joinLeeMaxima(columns);
}

void leeCellColours(const LeeCells& cells, const LeeMaxima& maxima, const LeeColourRules& rules,
                    LeeColumnBlock block, std::span<std::uint32_t> colours)
{
    const auto colourOf = [&rules](const colour::Rgb& c, double normaliser) -> std::uint32_t {
        if (!rules.falseColours)
            return colour::displayColour(leeTrueColour(c, normaliser, rules.saturated, rules.brightness, rules.finish));
        const auto v = leeFalseColourValue(c, rules.efficiencyMap, rules.mapValueMax, rules.brightness);
        if (!v)
            return 0;  // black
        return colour::displayColour(colour::falseColour(rules.scale, *v, rules.greyBackground).rgb);
    };
    const std::int64_t rows = cells.rows, columns = cells.columns;
    for (std::int64_t g = block.from; g < block.to; ++g) {
        // True colours alone use these. By column, the first two panels share the larger of their
        // maxima, so their brightness stays comparable: maxima of 4 and 2 divide both by 4. The
        // third panel has its own divisor.
        double normaliser = rules.normaliser, normaliserUnpol = rules.normaliserUnpol;
        if (rules.byColumn) {
            const colour::ColourMaxima& c = maxima.columns[static_cast<std::size_t>(g)];
            normaliser = c.all;
            normaliserUnpol = c.unpol;
        }
        // The panels follow one another in one table: with 10 rows and 5 columns, cell (3, 2) of
        // the second panel is at (5 + 2) x 10 + 3 = 73. The span must hold 3 x columns x rows
        // entries.
        std::uint32_t* perp = colours.data() + g * rows;
        std::uint32_t* para = colours.data() + (columns + g) * rows;
        std::uint32_t* third = colours.data() + (2 * columns + g) * rows;
        for (std::int64_t k = 0; k < rows; ++k) {
            perp[k] = colourOf(cells.perp(k, g), normaliser);
            para[k] = colourOf(cells.para(k, g), normaliser);
            third[k] = colourOf(cells.third(k, g), normaliserUnpol);
        }
    }
}

void leeShownValues(const LeeCells& cells, LeeColumnBlock block, bool valueOnly, std::span<float> red,
                    std::span<float> green, std::span<float> blue)
{
    const std::int64_t rows = cells.rows, columns = cells.columns;
    for (int p = 0; p < 3; ++p)
        for (std::int64_t g = block.from; g < block.to; ++g) {
            const auto at = static_cast<std::size_t>((p * columns + g) * rows);
            for (std::int64_t k = 0; k < rows; ++k) {
                const colour::Rgb& c = p == 0 ? cells.perp(k, g) : p == 1 ? cells.para(k, g) : cells.third(k, g);
                const auto r = static_cast<float>(c.red), gr = static_cast<float>(c.green),
                           b = static_cast<float>(c.blue);
                const auto i = at + static_cast<std::size_t>(k);
                if (valueOnly) {
                    // The largest is chosen among the components already rounded to single
                    // precision, and since the other two spans are not touched here they may be
                    // empty.
                    red[i] = std::max({r, gr, b});
                } else {
                    red[i] = r;
                    green[i] = gr;
                    blue[i] = b;
                }
            }
        }
}

std::vector<LeeDrawnColumn> leeDrawnColumns(std::int64_t columns, std::int64_t s0, std::int64_t last, double lo,
                                            double hi, double twipsPerPixel, bool merged)
{
    // A step's pixel is the one holding the centre of its cell: at 15 twips per pixel, centres at
    // 3, 9 and 16 fall in pixels 0, 0 and 1, giving the drawn columns 0 .. 1 and 2 .. 2 when
    // merged.
    const auto pixelOf = [&](std::int64_t c) {
        const colour::Span x = colour::cellSpan(s0 + c, s0, last, lo, hi);
        return std::floor((x.from + x.to) / 2 / twipsPerPixel);
    };
    std::vector<LeeDrawnColumn> drawn;
    for (std::int64_t c = 0; c < columns; ++c) {
        // Only the latest drawn column can grow, so each step lands in exactly one and the ranges
        // stay in order without gaps.
        if (merged && !drawn.empty() && pixelOf(c) == pixelOf(drawn.back().to))
            drawn.back().to = c;
        else
            drawn.push_back({c, c});
    }
    return drawn;
}

} // namespace simulation
