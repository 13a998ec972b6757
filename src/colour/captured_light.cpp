/*
 * Keeps the perpendicular, parallel and unpolarised colours over a run of angles unfinished, so
 * they can be scaled anew for whatever range is in view. Storage is sized first, then filled
 * sample by sample; finishing takes the maxima within the view and writes to the caller's table,
 * leaving the stored colours unchanged.
 */
#include "colour/captured_light.h"

#include <algorithm>
#include <cmath>

namespace colour {

void CapturedLight::size(std::int64_t n)
{
    samples = std::max<std::int64_t>(n, 0);
    // Row 3 * p + c holds channel c of polarisation p, one float per sample.
    rows.assign(static_cast<std::size_t>(samples) * 9, 0.0f);
}

void CapturedLight::put(std::int64_t k, const Rgb& perp, const Rgb& para, const Rgb& unpol)
{
    if (k < 0 || k >= samples)
        return;
    const Rgb* colours[] = {&perp, &para, &unpol};
    for (int p = 0; p < 3; ++p) {
        const double v[] = {colours[p]->red, colours[p]->green, colours[p]->blue};
        for (int c = 0; c < 3; ++c)
            rows[static_cast<std::size_t>(3 * p + c) * static_cast<std::size_t>(samples) + static_cast<std::size_t>(k)] =
                static_cast<float>(v[c]);
    }
}

// The caller keeps k within 0 .. samples - 1 and the polarisation within 0 .. 2.
Rgb CapturedLight::at(int polarisation, std::int64_t k) const
{
    const auto row = [&](int c) {
        return rows[static_cast<std::size_t>(3 * polarisation + c) * static_cast<std::size_t>(samples) +
                    static_cast<std::size_t>(k)];
    };
    return {row(0), row(1), row(2)};
}

void finishForView(const CapturedLight& c, double from, double to, float* table)
{
    if (c.samples < 1 || !(c.step > 0))
        return;
    // The samples whose angles the pixels show, with the neighbours they are mixed with.
    const double origin = static_cast<double>(c.firstIndex - 1);
    const auto clampSample = [&](double k) { return static_cast<std::int64_t>(std::clamp(k, 0.0, double(c.samples - 1))); };
    // Sample k lies at (firstIndex + k - 1) * step: with firstIndex 1 and step 0.5, a view from
    // 10.2 to 12.2 takes samples 20 to 25.
    const std::int64_t kFrom = clampSample(std::floor(from / c.step - origin));
    const std::int64_t kTo = clampSample(std::ceil(to / c.step - origin));
    const ScaleAngles scale = scaleAngles(c.cones, c.firstIndex + kFrom, c.firstIndex + kTo, c.step, c.reach);
    ColourMaxima m;
    // The unpolarised colour does not enter the maxima.
    for (std::int64_t k = kFrom; k <= kTo; ++k)
        if (scale.counts(c.firstIndex + k))
            raiseColourMaxima(m, c.at(0, k), c.at(1, k));
    NormaliserSettings settings = c.settings;
    settings.maxima = m;
    const Normalisers n = stripNormalisers(settings);
    const double normalisers[] = {n.perp, n.par, n.unpol};
    // Samples outside the view are finished too, so table needs room for 9 * samples floats.
    for (std::int64_t k = 0; k < c.samples; ++k)
        for (int p = 0; p < 3; ++p) {
            const Rgb v = finishedCell(c.at(p, k), normalisers[p], c.brightness, c.finish);
            const double channels[] = {v.red, v.green, v.blue};
            for (int ch = 0; ch < 3; ++ch)
                table[static_cast<std::size_t>(3 * p + ch) * static_cast<std::size_t>(c.samples) +
                      static_cast<std::size_t>(k)] = static_cast<float>(channels[ch]);
        }
}

} // namespace colour
