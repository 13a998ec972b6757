#include "colour/colour_sums.h"

#include <algorithm>

namespace colour {

namespace {

double weightAt(std::span<const double> w, std::int32_t k)
{
    return static_cast<std::size_t>(k) < w.size() ? w[static_cast<std::size_t>(k)] : 0.0;
}

void raise(double& m, double v)
{
    if (v > m)
        m = v;
}

} // namespace

Rgb colourSum(const WaveTable& t, const ColourSumRules& rules, std::int64_t j)
{
    switch (rules.rows) {
    case WaveRows::OneWavelength: {
        const double v = t.at(1, j);
        return {v, v, v};
    }
    case WaveRows::SingleWavelengths: {
        Rgb c;
        for (std::int32_t k = 1; k <= rules.wavelengthCount; ++k) {
            const double v = t.at(k, j);
            c.red += weightAt(rules.red, k) * v;
            c.green += weightAt(rules.green, k) * v;
            c.blue += weightAt(rules.blue, k) * v;
        }
        return c;
    }
    case WaveRows::ColourSums:
        return {t.at(1, j), t.at(2, j), t.at(3, j)};
    }
    return {};
}

Rgb colourAt(const WaveTable& t, const ColourSumRules& rules, std::int64_t j)
{
    if (!rules.sun)
        return colourSum(t, rules, j);
    return smoothOverSunDisc(rules.disc, j, [&](std::int64_t i) { return colourSum(t, rules, i); });
}

void raiseColourMaxima(ColourMaxima& m, const Rgb& perp, const Rgb& par)
{
    raise(m.perp, perp.largest());
    raise(m.par, par.largest());
    raise(m.all, m.perp);
    raise(m.all, m.par);
    raise(m.unpol, (perp.red + par.red) / 2);
    raise(m.unpol, (perp.green + par.green) / 2);
    raise(m.unpol, (perp.blue + par.blue) / 2);
}

} // namespace colour
