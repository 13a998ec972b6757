#include "simulation/lee_image.h"

#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"

namespace simulation {

LeeSizeSpread leeSizeSpread(float relativeSD, float logStepRatio)
{
    LeeSizeSpread r;
    const double sd = relativeSD;
    const double q = logStepRatio;
    if (!(sd > 0) || !(q > 1) || !std::isfinite(q))
        return r;
    r.steps = 3 * sd / (q - 1);
    const double capped = std::min(r.steps, static_cast<double>(kLeeSizeWeightsLast));
    r.reach = static_cast<std::int32_t>(std::nearbyint(capped));
    return r;
}

std::int32_t leeSizeWeights(float relativeSD, float logStepRatio, std::span<float> weights)
{
    const LeeSizeSpread spread = leeSizeSpread(relativeSD, logStepRatio);
    if (weights.empty())
        return 0;
    if (spread.reach == 0 && !(spread.steps > 0)) {
        weights[0] = 1;
        return 0;
    }
    const double sd = relativeSD;
    const double q = logStepRatio;
    const std::int32_t reach = std::min<std::int32_t>(spread.reach, static_cast<std::int32_t>(weights.size()) - 1);
    for (std::int32_t j = 0; j <= reach; ++j) {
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
    auto lowerEdge = [&](std::int64_t k) {
        const double a = rows.xMin + static_cast<double>(k) * rows.step;
        const double b = a + rows.step;
        return rows.top + height * std::log(std::sqrt(a * b) / rows.xMin) / range;
    };
    const std::int64_t k = n - rows.first;
    colour::Span s;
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
    if (efficiencyMap) {
        if (!(brightness > 0))
            return std::nullopt;
        return 4 * m / mapValueMax / brightness;
    }
    if (!(m > 0))
        return std::nullopt;
    if (brightness > 0)
        return SafeLog10(m / mapValueMax) / brightness;
    return m / mapValueMax;
}

colour::Rgb leeTrueColour(colour::Rgb c, double normaliser, bool saturated, double brightness,
                          const colour::ColourFinish& finish)
{
    colour::raiseNegatives(c);
    const double m = saturated ? c.largest() : normaliser;
    return colour::finishedCell(c, m, brightness, finish);
}

LeeCells::LeeCells(std::int64_t rowCount, std::int64_t columnCount)
    : rows(std::max<std::int64_t>(rowCount, 0)), columns(std::max<std::int64_t>(columnCount, 0)),
      perp_(static_cast<std::size_t>(rows * columns)), para_(perp_.size()), third_(perp_.size())
{
}

void spreadOverSizes(LeeCells& cells, std::span<const float> weights, std::int32_t reach,
                     const std::function<void()>& afterColumn)
{
    const LeeCells before = cells;
    const std::int64_t last = cells.columns - 1;
    for (std::int64_t c = 0; c < cells.columns; ++c) {
        for (std::int64_t k = 0; k < cells.rows; ++k) {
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
        if (afterColumn)
            afterColumn();
    }
}

void formThirdPanel(LeeCells& cells, bool difference)
{
    for (std::int64_t c = 0; c < cells.columns; ++c)
        for (std::int64_t k = 0; k < cells.rows; ++k) {
            const colour::Rgb& p = cells.perp(k, c);
            const colour::Rgb& q = cells.para(k, c);
            cells.third(k, c) =
                difference ? colour::Rgb{p.red - q.red, p.green - q.green, p.blue - q.blue} : (p + q) / 2.0;
        }
}

LeeMaxima leeMaxima(const LeeCells& cells)
{
    LeeMaxima m;
    m.columns.resize(static_cast<std::size_t>(cells.columns));
    for (std::int64_t c = 0; c < cells.columns; ++c) {
        colour::ColourMaxima column;
        for (std::int64_t k = 0; k < cells.rows; ++k) {
            column.perp = std::max(column.perp, cells.perp(k, c).largest());
            column.par = std::max(column.par, cells.para(k, c).largest());
            column.unpol = std::max(column.unpol, cells.third(k, c).largest());
        }
        const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
        m.columns[static_cast<std::size_t>(c)] = {single(column.perp), single(column.par),
                                                  std::max(single(column.perp), single(column.par)),
                                                  single(column.unpol)};
        m.lastColumn = column;
        m.perp = std::max(m.perp, column.perp);
        m.para = std::max(m.para, column.par);
        m.unpol = std::max(m.unpol, column.unpol);
    }
    return m;
}

std::vector<LeeDrawnColumn> leeDrawnColumns(std::int64_t columns, std::int64_t s0, std::int64_t last, double lo,
                                            double hi, double twipsPerPixel, bool merged)
{
    const auto pixelOf = [&](std::int64_t c) {
        const colour::Span x = colour::cellSpan(s0 + c, s0, last, lo, hi);
        return std::floor((x.from + x.to) / 2 / twipsPerPixel);
    };
    std::vector<LeeDrawnColumn> drawn;
    for (std::int64_t c = 0; c < columns; ++c) {
        if (merged && !drawn.empty() && pixelOf(c) == pixelOf(drawn.back().to))
            drawn.back().to = c;
        else
            drawn.push_back({c, c});
    }
    return drawn;
}

} // namespace simulation
