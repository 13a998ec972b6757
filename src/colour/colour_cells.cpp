/*
 * Places cells along an axis, chooses the maximum that scales each panel, and turns a colour sum
 * into a colour ready to paint. A sum goes through scaledCell and then finishScaled, rounded to
 * single precision after each step. For image columns imageCell first smooths and mixes the kept
 * rows; imageColumnMaxima walks the same imageCell, so its maxima match the cells that imageCell
 * returns.
 */
#include "colour/colour_cells.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

// The border after cell i, half a pitch past its centre: cells 1 .. 5 on 0 .. 100 give 12.5 for i
// = 1 and 37.5 for i = 2. It divides by last - first, so callers rule out a single cell first.
double edge(std::int64_t i, std::int64_t first, std::int64_t last, double lo, double hi)
{
    return lo + (static_cast<double>(i - first) + 0.5) * (hi - lo) / static_cast<double>(last - first);
}

} // namespace

Span cellSpan(std::int64_t i, std::int64_t first, std::int64_t last, double lo, double hi)
{
    if (last <= first)
        return {lo, hi};
    return {i <= first ? lo : edge(i - 1, first, last, lo, hi), i >= last ? hi : edge(i, first, last, lo, hi)};
}

double cellPitch(std::int64_t first, std::int64_t last, double lo, double hi)
{
    return last <= first ? 0.0 : (hi - lo) / static_cast<double>(last - first);
}

Normalisers stripNormalisers(const NormaliserSettings& s)
{
    const ColourMaxima& m = s.maxima;
    // An image is decided here first, so the frozen and one-wavelength settings have no effect on
    // it.
    if (s.image) {
        if (!s.columnByColumn)
            return {s.mapValueMax, s.mapValueMax, s.mapValueMax};
        const double polarised = std::max(m.perp, m.par);
        return {polarised, polarised, m.unpol};
    }
    Normalisers n;
    if (s.frozen) {
        n.perp = n.par = std::max(s.frozenMaxima.perp, s.frozenMaxima.par);
        n.unpol = s.oneWavelength ? s.dataMax : s.frozenMaxima.unpol;
        return n;
    }
    if (s.oneWavelength)
        return {s.dataMax, s.dataMax, s.dataMax};
    n.perp = std::max(m.perp, m.par);
    n.par = m.all;
    n.unpol = s.unpolarisedByAll ? m.all : m.unpol;
    return n;
}

Rgb asSingle(const Rgb& c)
{
    return {static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue)};
}

Rgb scaledCell(const Rgb& c, double normaliser, double brightness)
{
    // Written as a negation so that a normaliser that is not a number also gives black.
    if (!(normaliser > 0))
        return {};
    return asSingle({brightness * 255 * c.red / normaliser, brightness * 255 * c.green / normaliser,
                     brightness * 255 * c.blue / normaliser});
}

Rgb finishScaled(const Rgb& scaled, const ColourFinish& finish)
{
    Rgb c = scaled;
    if (c.largest() > 255) {
        saturate(finish.overflow, c);
        c = asSingle(c);
    }
    gammaCorrect(finish.gamma, c);
    return asSingle(c);
}

Rgb finishedCell(const Rgb& c, double normaliser, double brightness, const ColourFinish& finish)
{
    return finishScaled(scaledCell(c, normaliser, brightness), finish);
}

double brightnessOf(double typed) { return std::fabs(typed); }

Rgb StoredColumn::at(std::int64_t r) const
{
    if (r < 0 || r >= rows)
        return {};
    const std::int64_t k = r * stride;
    return {red[k], green[k], blue[k]};
}

ImageCell imageCell(const StoredColumn& perp, const StoredColumn& para, const ImageColumnRules& rules,
                    std::int64_t n)
{
    const auto smoothed = [&](const StoredColumn& c) {
        // Smoothing asks by angle index while rows count from firstCalc; a neighbour outside the
        // kept rows reads as 0.
        const auto kept = [&](std::int64_t index) { return c.at(index - rules.firstCalc); };
        return asSingle(rules.sun ? smoothOverSunDisc(rules.disc, n, kept) : kept(n));
    };
    ImageCell cell;
    cell.perp = smoothed(perp);
    cell.para = smoothed(para);
    cell.unpol = rules.difference
                     ? Rgb{cell.perp.red - cell.para.red, cell.perp.green - cell.para.green, cell.perp.blue - cell.para.blue}
                     : (cell.perp + cell.para) / 2.0;
    return cell;
}

ColourMaxima imageColumnMaxima(const StoredColumn& perp, const StoredColumn& para, const ImageColumnRules& rules,
                               std::int64_t first, std::int64_t last)
{
    ColourMaxima m;
    for (std::int64_t n = first; n <= last; ++n) {
        const ImageCell c = imageCell(perp, para, rules, n);
        m.perp = std::max(m.perp, c.perp.largest());
        m.par = std::max(m.par, c.para.largest());
        // The maxima start at 0, so a difference panel that is negative throughout leaves unpol at
        // 0, which scaledCell turns black.
        m.unpol = std::max(m.unpol, c.unpol.largest());
    }
    m.all = std::max(m.perp, m.par);
    return m;
}

} // namespace colour
