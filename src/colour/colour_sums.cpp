/*
 * Adds a table's rows into a red, green and blue sum per angle, smooths it over the sun's disc on
 * request, and tracks the largest components seen. peakCones gives the widths of the bright peaks
 * in degrees, and scaleAngles turns them into a range of indices, so that a caller can test an
 * angle with counts before it raises the maxima.
 */
#include "colour/colour_sums.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colour {

namespace {

double weightAt(std::span<const double> w, std::int32_t k)
{
    // A negative k becomes a huge unsigned number and reads as 0, like one past the end.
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
    // perp and par must be raised first, as all takes its value from them.
    raise(m.all, m.perp);
    raise(m.all, m.par);
    // The mean is taken component by component: (4, 0, 0) and (0, 2, 0) raise unpol to 2, not 3.
    raise(m.unpol, (perp.red + par.red) / 2);
    raise(m.unpol, (perp.green + par.green) / 2);
    raise(m.unpol, (perp.blue + par.blue) / 2);
}

PeakCones peakCones(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return {};
    constexpr double kPi = std::numbers::pi;
    constexpr double kFirstZeroJ0 = 2.404825557695773;
    constexpr double kFirstZeroJ1 = 3.831705970207512;
    const double toDegrees = 180 / kPi;
    PeakCones c;
    // For x = 1000 this is about 6.2 degrees; the cap at kPi matters for tiny x only.
    c.forward = std::min(std::cbrt(4 / (kPi * x)), kPi) * toDegrees;
    c.backward = kFirstZeroJ0 / x >= 1 ? 90.0 : std::asin(kFirstZeroJ0 / x) * toDegrees;
    c.aureole = std::min(kFirstZeroJ1 / x >= 1 ? 90.0 : std::asin(kFirstZeroJ1 / x) * toDegrees, c.forward);
    c.rings = kPi / x * toDegrees;
    return c;
}

ScaleAngles scaleAngles(const PeakCones& c, std::int64_t first, std::int64_t last, double step, std::int64_t reach)
{
    ScaleAngles a;
    if (!(step > 0) || last < first || (c.forward <= 0 && c.backward <= 0))
        return a;
    const bool corona = (last - 1) * step <= 90 && step <= c.rings / 2;
    const double forwardCut = (corona ? c.aureole : c.forward) + std::max<std::int64_t>(reach, 0) * step;
    const double backwardCut = c.backward + std::max<std::int64_t>(reach, 0) * step;
    // The first index beyond the forward cut and the last before the backward one.
    const double lo = std::ceil(forwardCut / step - 1e-9) + 1;
    // With step 1 and cuts of 6.2 and 0.14 degrees, lo is 8 (7 degrees) and hi is 180 (179
    // degrees); the 1e-9 keeps rounding error from dropping an angle that lies on a cut.
    const double hi = std::floor((180 - backwardCut) / step + 1e-9) + 1;
    const double from = std::max<double>(first, c.forward > 0 ? lo : first);
    const double to = std::min<double>(last, c.backward > 0 ? hi : last);
    // When the cuts cross, the empty default range stays and counts accepts every index.
    if (from <= to) {
        a.from = static_cast<std::int64_t>(from);
        a.to = static_cast<std::int64_t>(to);
    }
    return a;
}

} // namespace colour
