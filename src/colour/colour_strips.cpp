/*
 * Reads stored rows or a curve into one colour per angle and builds strip cells from them in two
 * ways. bowCell takes one angle, mixes the two polarisations and returns finished colours with
 * their place. CubicStrip scales the displayed angles once; position(k) of a sub-step cell then
 * serves as the argument of interpolated, whose colours still need finishing. The normalisers in
 * BowSettings have to be settled before a cell is scaled by them.
 */
#include "colour/colour_strips.h"

#include <algorithm>
#include <cmath>

#include "numeric/interpolation.h"

namespace colour {

namespace {

double curveAt(std::span<const double> curve, std::int64_t j)
{
    return j >= 0 && static_cast<std::size_t>(j) < curve.size() ? curve[static_cast<std::size_t>(j)] : 0.0;
}

Rgb difference(const Rgb& a, const Rgb& b) { return {a.red - b.red, a.green - b.green, a.blue - b.blue}; }

Rgb mean(const Rgb& a, const Rgb& b) { return (a + b) / 2.0; }

} // namespace

Rgb unsmoothedColour(const StripSource& source, const AngleColourRules& rules, std::int64_t i)
{
    if (rules.rows.rows != WaveRows::OneWavelength)
        return colourSum(source.table, rules.rows, i);
    const double v = source.curve.empty() ? source.table.at(1, i) : curveAt(source.curve, i);
    // The wavelength's colour acts as a weight out of 255: v = 2 with (255, 127.5, 0) gives (2, 1,
    // 0).
    return (v * rules.wavelengthColour) / 255.0;
}

AngleColour angleColour(const StripSource& source, const AngleColourRules& rules, std::int64_t i)
{
    const ColourSumRules& rows = rules.rows;
    AngleColour a;
    switch (rows.rows) {
    case WaveRows::OneWavelength: {
        // The brightness of the one wavelength in its own colour; its neighbours on the disc
        // come from the same values as the centre.
        const auto value = [&](std::int64_t j) {
            return source.curve.empty() ? source.table.at(1, j) : curveAt(source.curve, j);
        };
        double v = value(i);
        a.raw = unsmoothedColour(source, rules, i);
        if (rows.sun)
            v = smoothOverSunDisc(rows.disc, i, v, value);
        a.colour = (v * rules.wavelengthColour) / 255.0;
        a.saturationMax = a.colour.largest();
        return a;
    }
    case WaveRows::SingleWavelengths:
        a.raw = unsmoothedColour(source, rules, i);
        a.colour = colourAt(source.table, rows, i);
        a.saturationMax = a.colour.largest();
        return a;
    case WaveRows::ColourSums:
        a.raw = unsmoothedColour(source, rules, i);
        a.colour = colourAt(source.table, rows, i);
        a.saturationMax = a.raw.largest();
        return a;
    }
    return a;
}

BowCell bowCell(const StripSource& perp, const StripSource& para, const BowSettings& s, std::int64_t i)
{
    BowCell c;
    if (i < s.first || i > s.last)
        return c;
    const AngleColour p = angleColour(perp, s.rules, i);
    const AngleColour q = angleColour(para, s.rules, i);
    c.shown = true;
    c.span = cellSpan(i, s.first, s.last, s.lo, s.hi);
    // Mixed from the unscaled sums, so the separate normalisers of the two strips do not enter the
    // third.
    const Rgb u = s.difference ? difference(p.colour, q.colour) : mean(p.colour, q.colour);
    c.light[0] = p.colour;
    c.light[1] = q.colour;
    c.light[2] = u;
    // Saturated cells ignore the shared normalisers; an angle without light has a maximum of 0 and
    // comes out black.
    if (s.saturated) {
        // Every cell at the full strength of its own hue; the brightness still scales the
        // parallel and unpolarised cells.
        c.perp = finishedCell(p.colour, p.saturationMax, 1.0, s.finish);
        c.para = finishedCell(q.colour, q.saturationMax, s.brightness, s.finish);
        c.unpol = finishedCell(u, u.largest(), s.brightness, s.finish);
    } else {
        c.perp = finishedCell(p.colour, s.normalisers.perp, s.brightness, s.finish);
        c.para = finishedCell(q.colour, s.normalisers.par, s.brightness, s.finish);
        c.unpol = finishedCell(u, s.normalisers.unpol, s.brightness, s.finish);
    }
    return c;
}

// ---- Strips painted in sub-steps.

double subStep(double step) { return std::max(step / 10, 0.01); }

// An inverted range gives no samples and empty rows. Only the rules, range, normalisers and
// brightness of s are used: the third strip is the mean whatever s.difference says.
CubicStrip::CubicStrip(const StripSource& perp, const StripSource& para, const BowSettings& s)
    : samples_(s.last >= s.first ? s.last - s.first + 1 : 0)
{
    rows_.resize(static_cast<std::size_t>(samples_) * 9);
    for (std::int64_t k = 0; k < samples_; ++k) {
        const Rgb p = angleColour(perp, s.rules, s.first + k).colour;
        const Rgb q = angleColour(para, s.rules, s.first + k).colour;
        const Rgb cells[3] = {scaledCell(p, s.normalisers.perp, s.brightness),
                              scaledCell(q, s.normalisers.par, s.brightness),
                              scaledCell(mean(p, q), s.normalisers.unpol, s.brightness)};
        // Nine values lie together per sample, the order that at(r, k) relies on.
        double* row = &rows_[static_cast<std::size_t>(k) * 9];
        for (const Rgb& c : cells) {
            *row++ = c.red;
            *row++ = c.green;
            *row++ = c.blue;
        }
    }
}

CubicStrip::Colours CubicStrip::interpolated(double p) const
{
    double v[9] = {};
    if (samples_ == 1) {
        for (int r = 0; r < 9; ++r)
            v[r] = at(r, 0);
    } else if (samples_ >= 2 && samples_ < 4) {
        // Too few samples for a cubic: the straight line between the two around p.
        const std::int64_t b = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(p)), 0, samples_ - 2);
        // At the last sample of three, p = 2 gives b = 1 and t = 1, so no sample past the end is
        // read.
        const double t = p - static_cast<double>(b);
        for (int r = 0; r < 9; ++r)
            v[r] = at(r, b) + t * (at(r, b + 1) - at(r, b));
    } else if (samples_ >= 4) {
        // The four samples b - 1 .. b + 2 around p; in the first and last angle step the stencil
        // moves one sample inwards (t from -1 to 0, and from 1 to 2).
        const std::int64_t b = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(p)), 1, samples_ - 3);
        // With five samples p = 0.3 gives b = 1, t = -0.7, and p = 3.6 gives b = 2, t = 1.6; both
        // stencils stay within 0 .. 4.
        const double t = p - static_cast<double>(b);
        for (int r = 0; r < 9; ++r)
            v[r] = CubicThroughFour(at(r, b - 1), at(r, b), at(r, b + 1), at(r, b + 2), t);
    }
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}};
}

SubStepCells subStepCells(std::int64_t samples, double step, double lo, double hi)
{
    SubStepCells c;
    c.samples = samples;
    c.lo = lo;
    c.hi = hi;
    // A step of 0.05 degrees gives 5 sub-steps, and from 0.1 upwards the count stays at 10.
    double perStep = step >= 0.1 ? 10.0 : step / 0.01;
    // A quotient that misses a whole number by rounding error is snapped to it, because position
    // tests for wholeness exactly.
    if (std::fabs(perStep - std::round(perStep)) < 1e-9)
        perStep = std::round(perStep);
    c.perStep = perStep;
    // The early return keeps count at 0, so a single sample has no cell for which span would
    // divide by samples - 1 = 0.
    if (samples < 2 || !(perStep > 0) || !std::isfinite(perStep))
        return c;
    c.count = static_cast<std::int64_t>(std::floor(static_cast<double>(samples - 1) * perStep + 0.5)) + 1;
    return c;
}

double SubStepCells::position(std::int64_t k) const
{
    // Whole counts per step give the computed angles exactly (fraction 0).
    if (perStep == std::round(perStep)) {
        // Cell 27 at 10 per step lies at 2 + 7 / 10 = 2.7, and cell 30 at exactly 3.
        const auto m = static_cast<std::int64_t>(perStep);
        return static_cast<double>(k / m) + static_cast<double>(k % m) / perStep;
    }
    return static_cast<double>(k) / perStep;
}

Span SubStepCells::span(std::int64_t k) const
{
    // Neighbours share a border because a cell starts at end(k - 1). For two samples, 10 per step
    // and 0 .. 100, cell 1 runs from 5 to 15 and cell 10 from 95 to 100.
    const auto end = [&](std::int64_t j) {
        const double x = lo + (hi - lo) * (position(j) + 0.5 / perStep) / static_cast<double>(samples - 1);
        return std::min(x, hi);
    };
    return {k == 0 ? lo : end(k - 1), k + 1 >= count ? hi : end(k)};
}

} // namespace colour
