/*
 * Prepares one column of a Lee diagram to stand as a picture of its own. The rows, as they are or
 * averaged with neighbouring columns by sizeSmoothedFrame, go through frameMaxima, and a maximum
 * found there can serve as the divisor m of frameRowValues. Caption and file name follow from the
 * column number and the diagram's parameters, and nothing is kept between calls.
 */
#include "simulation/lee_frames.h"

#include <cmath>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "simulation/lee_image.h"

namespace sky {

FrameMaxima frameMaxima(std::span<const LeeRow> rows)
{
    FrameMaxima m;
    for (const LeeRow& r : rows)
        for (int c = 0; c < 3; ++c) {
            if (r.perp[c] > m.perp)
                m.perp = r.perp[c];
            if (r.para[c] > m.par)
                m.par = r.para[c];
            // The mean is formed per component before comparing, so unpol is not the mean of the
            // two maxima: perp (4, 0, 0) with para (0, 2, 0) gives 4, 2 and 2, not 3.
            const double u = (r.perp[c] + r.para[c]) / 2;
            if (u > m.unpol)
                m.unpol = u;
        }
    return m;
}

void frameRowValues(const LeeRow& row, double k, double m, float out[9])
{
    for (int c = 0; c < 3; ++c) {
        const double u = (row.perp[c] + row.para[c]) / 2;
        const bool light = m > 0;
        // Nothing is cut at 255 here: k = 2 with a component equal to m gives 510.
        out[c] = light ? static_cast<float>(255 * k * row.perp[c] / m) : 0.0f;
        out[3 + c] = light ? static_cast<float>(255 * k * row.para[c] / m) : 0.0f;
        out[6 + c] = light ? static_cast<float>(255 * k * u / m) : 0.0f;
    }
}

std::vector<LeeRow> sizeSmoothedFrame(std::span<const std::vector<LeeRow>> columns, std::span<const float> weights,
                                      std::int32_t reach, std::int64_t s)
{
    const auto count = static_cast<std::int64_t>(columns.size());
    if (s < 0 || s >= count)
        return {};
    std::vector<LeeRow> frame(columns[static_cast<std::size_t>(s)].size());
    // Without this test smoothOverSizes, finding a weight sum of 0, would fall back on the
    // column's own value instead of leaving the rows dark.
    if (weights.empty() || !(weights[0] > 0))
        return frame;
    for (std::size_t k = 0; k < frame.size(); ++k) {
        auto mean = [&](bool parallel, int c) {
            return static_cast<float>(
                simulation::smoothOverSizes(weights, reach, s, count - 1, [&](std::int64_t j) -> double {
                    const std::vector<LeeRow>& column = columns[static_cast<std::size_t>(j)];
                    // A shorter neighbour counts as 0 but its weight still enters the sum, so it
                    // darkens the mean.
                    if (k >= column.size())
                        return 0.0;
                    return parallel ? column[k].para[c] : column[k].perp[c];
                }));
        };
        for (int c = 0; c < 3; ++c) {
            frame[k].perp[c] = mean(false, c);
            frame[k].para[c] = mean(true, c);
        }
    }
    return frame;
}

std::string frameCaption(bool radius, float paramMin, float paramMax, float logStepRatio, std::int32_t steps,
                         std::int32_t s)
{
    if (radius)
        return "r = " + signedText(RoundDecimals(double(paramMin) * std::pow(double(logStepRatio), s), 2)) +
               " \u00B5m";
    // The guard avoids dividing by 0 steps; from 1.33 to 1.34 in 10 steps, s = 5 gives 1.335.
    const double n = steps != 0 ? double(paramMin) + s * (double(paramMax) - double(paramMin)) / steps : paramMin;
    return "n = " + signedText(RoundDecimals(n, 4));
}

// Widening to 64 bits first keeps the addition from overflowing for a large s.
std::string frameFileName(std::int32_t s) { return std::to_string(std::int64_t{s} + 5000) + ".bmp"; }

} // namespace sky
