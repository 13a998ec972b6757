/*
 * Stateless helpers for taking a sampled curve through a Fourier transform: they place the
 * samples, choose and check the transform size, turn the transformed values into magnitudes and
 * bound the frequency range. Results come back by value, except the spectrum and its maximum,
 * which live with the caller.
 */
#include "timedomain/curve_transform.h"

#include <cmath>
#include <cstddef>

#include "platform/core/numbers.h"

namespace timedomain {

double firstSamplePoint(bool angleGraph, double firstX, double step, double calcXMin)
{
    if (angleGraph)
        return firstX / step + 1;
    return (firstX - calcXMin) / step + 1;
}

double samplePoint(std::int32_t n, double first) { return wholeNumber(n + first, Rounding::HalfEven); }

void magnitudeSpectrum(std::int32_t n, std::span<const double> re, std::span<const double> im, bool complexInputs,
                       std::span<double> spectrum, double& colourMax)
{
    const auto modulus = [&](std::int64_t j) {
        const auto i = static_cast<std::size_t>(j);
        if (j < 0 || i >= re.size() || i >= im.size())
            return 0.0;
        return std::sqrt(re[i] * re[i] + im[i] * im[i]);
    };
    const auto store = [&](std::int64_t j, double value) {
        if (j < 0 || static_cast<std::size_t>(j) >= spectrum.size())
            return;
        spectrum[static_cast<std::size_t>(j)] = value;
        // The maximum is only raised here, so the caller sets its starting value.
        if (value > colourMax)
            colourMax = value;
    };
    // Each pass fills k and its mirror n - k, both weighted by k unless the inputs are complex: n
    // = 8 runs k from 0 to 4, and index 8 is dropped when the spans hold 8 values.
    for (std::int64_t k = 0; k <= n / 2.0; ++k) {
        const double weight = complexInputs ? 1.0 : static_cast<double>(k);
        store(k, complexInputs ? modulus(k) : weight * modulus(k));
        store(n - k, complexInputs ? modulus(n - k) : weight * modulus(n - k));
    }
}

std::optional<int> fftSizeEntry(double steps)
{
    double p = 64;
    int d = 0;
    // Twelve doublings reach past the last entry; a count beyond them takes the last one.
    while (steps > p && d <= kFftSizeEntries) {
        p = 2 * p;
        ++d;
    }
    if (d == 0)
        return std::nullopt;
    // 100 steps take one doubling, to 128, which is entry 0; 64 or fewer have none.
    return d - 1 < kFftSizeEntries ? d - 1 : kFftSizeEntries - 1;
}

SizeMark fftSizeMark(double n)
{
    SizeMark mark = SizeMark::Unchanged;
    double p = 64;
    // Tries 128 up to 2^27: 300 is refused at 512, while anything above 2^27 stays Unchanged.
    for (int i = 0; i < 21; ++i) {
        p = 2 * p;
        if (n == p)
            return SizeMark::Accepted;
        if (p > n)
            mark = SizeMark::Refused;
    }
    return mark;
}

double lastSampleX(double firstX, double n, double step) { return firstX + (n - 1) * step; }

double highestFrequency(double step) { return 0.5 / step; }

FrequencyMarks frequencyMarks(double fmin, double fmax, double step, bool complexInputs)
{
    const double f = highestFrequency(step);
    FrequencyMarks m;
    // The limit itself passes: step 0.5 allows a maximum of 1.
    m.maxRefused = fmax > f || fmax <= 0;
    m.minRefused = complexInputs ? fmin < -f : fmin < 0;
    return m;
}

} // namespace timedomain
