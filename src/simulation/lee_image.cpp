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

} // namespace simulation
