/*
 * Turns a wavelength choice and a light source into the grid of a white-light calculation.
 * wavelengthCountFor settles the count first; spectralGrid then places the wavelengths and gives
 * each its colour weights, display colour and spectrum weight under the same index. Wavelengths
 * are in um throughout, except inside the file lookup, which works in nm. The functions share no
 * state: tables, samples and dialog values arrive in SourceSettings.
 */
#include "colour/wavelength_grid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "colour/colour_of_wavelength.h"
#include "numeric/constants.h"
#include "platform/core/numbers.h"

namespace colour {

namespace {

// floor(k / r) limited to [low, high], the upper limit first and on the real quotient.
double adaptiveCount(double k, double radiusUm, double high, double low)
{
    // The limits act on the real quotient, so a radius of 0, which gives infinity, ends at the
    // upper limit before any conversion to an integer.
    double n = std::floor(k / radiusUm);
    if (std::isnan(n))
        n = high;
    n = std::min(n, high);
    return std::max(n, low);
}

// An index outside the table reads as 0, so an empty table gives weight 0 instead of a read out of
// bounds.
double entry(std::span<const float> table, std::int64_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? static_cast<double>(table[static_cast<std::size_t>(i)])
                                                                  : 0.0;
}

// Linear interpolation at table position t (0 .. last), entry i = floor(t) towards i + 1; at
// the last position exactly, the last entry.
template <class Entry>
double interpolate(double t, std::int64_t last, Entry&& value)
{
    const double whole = std::floor(t);
    // Written as a negation so that NaN is caught too, before the cast to an integer.
    if (!(whole >= 0))
        return value(0);
    const auto i = static_cast<std::int64_t>(whole);
    // Returns before value(i + 1) would be asked for an entry past the last.
    if (i >= last)
        return value(last);
    const double v = value(i);
    return v + (t - whole) * (value(i + 1) - v);
}

// Outside the samples the nearest end value holds. The samples must ascend, as the search is
// binary.
double fileWeight(std::span<const double> nm, std::span<const double> values, double lambdaNm)
{
    const std::size_t n = std::min(nm.size(), values.size());
    if (n == 0)
        return 0;
    if (!(lambdaNm > nm[0]))
        return values[0];
    if (!(lambdaNm < nm[n - 1]))
        return values[n - 1];
    // The first sample above the wavelength, and the one before it.
    const auto above = std::upper_bound(nm.begin(), nm.begin() + static_cast<std::ptrdiff_t>(n), lambdaNm);
    // The wavelength lies strictly between the end samples here, so k is 1 .. n - 1 and x1 exceeds
    // x0. Samples 400 and 500 nm with values 1 and 3 give 1.5 at 425 nm.
    const std::size_t k = static_cast<std::size_t>(above - nm.begin());
    const double x0 = nm[k - 1], x1 = nm[k];
    return values[k - 1] + (lambdaNm - x0) / (x1 - x0) * (values[k] - values[k - 1]);
}

constexpr double kRadiationConstant = 14398.261;  // um K

} // namespace

bool isNamedWavelengthChoice(std::string_view text)
{
    return text == "RGB" || text == "High" || text == "Med." || text == "Low";
}

std::int16_t wavelengthCountFor(std::string_view text, double radiusUm)
{
    if (text == "RGB")
        return 3;
    // A radius of 10 um gives 600, 1 um is cut from 6000 to 1000, and 500 um is raised from 12 to
    // 30.
    if (text == "High")
        return clampedInt16(adaptiveCount(6000, radiusUm, 1000, 30));
    if (text == "Med.")
        return clampedInt16(adaptiveCount(3000, radiusUm, 300, 10));
    if (text == "Low")
        return clampedInt16(adaptiveCount(1000, radiusUm, 100, 7));
    return clampedInt16(textValue(text));
}

WavelengthColour wavelengthColourOf(double wavelengthUm)
{
    double r = 0, g = 0, b = 0;
    colRGB2(wavelengthUm, r, g, b);
    // The weights are scaled to fractions of 255, while the display colour takes the components
    // unscaled.
    return {{r / 255, g / 255, b / 255}, displayColour(r, g, b)};
}

double airMass(double elevationDegrees)
{
    // The exponential term keeps the result finite at the horizon: 40 at 0 degrees, about 2 at 30
    // and about 1 at 90.
    const double s = std::sin(elevationDegrees * kDegree);
    return 1 / (s + 0.025 * std::exp(-11 * s));
}

double planck(double wavelengthUm, double temperature)
{
    // Constant factors are left out, so only ratios of two results at one temperature mean
    // anything.
    return 1 / (std::pow(wavelengthUm, 5) * (std::exp(kRadiationConstant / (temperature * wavelengthUm)) - 1));
}

double wienPeak(double temperature) { return 2898 / temperature; }

double spectrumWeight(const SourceSettings& s, double lambda)
{
    double w = 0;
    switch (s.source) {
    case Source::SunLee: {
        // The 65 entries are 0.005 um apart from 0.38 um, so 0.55 um falls on entry 34; beyond the
        // table the end entries hold.
        const double t = std::clamp((lambda - 0.38) * 64 / 0.32, 0.0, 64.0);
        w = interpolate(t, 64, [&](std::int64_t i) { return entry(s.tables.lee, i); });
        break;
    }
    case Source::SunWernand: {
        const double t = std::clamp((lambda - 0.35) * 130 / 0.65, 0.0, 130.0);
        w = interpolate(t, 130, [&](std::int64_t i) { return entry(s.tables.wernand, i); });
        break;
    }
    case Source::SunElevation: {
        const double t = (lambda - 0.35) * 130 / 0.65;
        // Unlike the two tables above, this source gives no light outside 0.35 .. 1.00 um.
        if (!(t >= 0 && t <= 130))
            return 0;
        const double m = airMass(s.elevation);
        // Each entry is dimmed by the air mass before interpolation, not the interpolated value
        // afterwards.
        w = interpolate(t, 130, [&](std::int64_t i) {
            return entry(s.tables.irradiance, i) * std::pow(entry(s.tables.transmittance, i), m);
        });
        break;
    }
    case Source::File:
        w = fileWeight(s.fileWavelengths, s.fileValues, 1000 * lambda);
        break;
    case Source::Flat:
        return 1;
    case Source::BlackBody:
        if (!(s.temperature > 0))
            return 0;
        // Scaled to 1 at the peak wavelength, which is 0.483 um for 6000 K.
        w = planck(lambda, s.temperature) / planck(wienPeak(s.temperature), s.temperature);
        break;
    }
    // Keeps a NaN or infinite weight out of the colour sums.
    return std::isfinite(w) ? w : 0;
}

std::vector<float> gridWavelengths(std::int32_t count, bool rgb, float lambdaMin, float lambdaMax)
{
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    std::vector<float> w(n);
    // The fixed wavelengths need both the flag and a count of 3; otherwise the band is divided
    // evenly.
    if (rgb && n == 3) {
        w.assign(std::begin(kRgbWavelengths), std::end(kRgbWavelengths));
    } else {
        const double delta = (static_cast<double>(lambdaMax) - lambdaMin) / static_cast<double>(n);
        // Each wavelength is the middle of its cell: 0.38 .. 0.70 um in 4 cells gives 0.42, 0.50,
        // 0.58 and 0.66. With a count of 0 the loop does not run and delta goes unused.
        for (std::size_t k = 0; k < n; ++k)
            w[k] = static_cast<float>(lambdaMin + static_cast<double>(k) * delta + delta / 2);
    }
    return w;
}

SpectralGrid spectralGrid(std::int32_t count, bool rgb, float lambdaMin, float lambdaMax, const SourceSettings& s)
{
    SpectralGrid g;
    g.lambdaMin = lambdaMin;
    g.lambdaMax = lambdaMax;
    g.wavelengths = gridWavelengths(count, rgb, lambdaMin, lambdaMax);
    const std::size_t n = g.wavelengths.size();
    g.colours.reserve(n);
    g.spectrumWeights.reserve(n);
    for (const float lambda : g.wavelengths) {
        g.colours.push_back(wavelengthColourOf(lambda));
        g.spectrumWeights.push_back(static_cast<float>(spectrumWeight(s, lambda)));
    }
    return g;
}

} // namespace colour
