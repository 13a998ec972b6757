#pragma once
// The arithmetic of the spectra of computed curves: where the samples of a curve start, the
// magnitude spectrum of a transform, and the checks of the entries that choose the samples
// and the frequencies shown.

#include <cstdint>
#include <optional>
#include <span>

namespace timedomain {

// ---- Samples.

// The point index (1 = the first point of the stored curve) of the sample at x = `firstX`:
// angle graphs count their points from 0 degrees, the other graphs from the first x value
// of the calculation.
double firstSamplePoint(bool angleGraph, double firstX, double step, double calcXMin);

// The point index of sample n, whose first sample stands at point `first`: n + first, rounded
// to the nearest whole number (halves to the even neighbour).
double samplePoint(std::int32_t n, double first);

// ---- Spectrum.

// Fills the spectrum of an n-point transform (re, im): for k = 0 .. n / 2, element k gets
// the modulus of output k and element n - k that of output n - k; with real inputs each is
// weighted by k, so frequency 0 holds 0. `colourMax` takes every stored value greater than
// it. Elements of the arrays beyond their size are neither read nor written.
void magnitudeSpectrum(std::int32_t n, std::span<const double> re, std::span<const double> im, bool complexInputs,
                       std::span<double> spectrum, double& colourMax);

// ---- Entries of the settings.

// The transform sizes offered: entry i of the list is 64 * 2^i, i = 0 .. 11.
inline constexpr int kFftSizeEntries = 12;

// The entry chosen for a graph of `steps` steps: the largest size below the count, the last
// entry above 262144 steps, none for 64 steps or fewer.
std::optional<int> fftSizeEntry(double steps);

// How a typed size is marked: powers of two from 128 to 2^27 are accepted, smaller and
// other values refused; a value above 2^27 that is none of these changes nothing.
enum class SizeMark { Accepted, Refused, Unchanged };
SizeMark fftSizeMark(double n);

// The x value of the last of n samples from `firstX` at the step of the curve.
double lastSampleX(double firstX, double n, double step);

// The highest frequency the samples carry, half a cycle per step.
double highestFrequency(double step);

// Which frequency limits are refused: above the highest frequency, below its negative (complex
// inputs) or below 0 (real inputs); a maximum of 0 or less is always refused.
struct FrequencyMarks {
    bool minRefused = false;
    bool maxRefused = false;
};
FrequencyMarks frequencyMarks(double fmin, double fmax, double step, bool complexInputs);

} // namespace timedomain
