#pragma once
// Our one Fourier transform: radix 2, decimation in time, on complex sequences held
// as separate real and imaginary arrays, with its small helpers.
//
// Sign and scale: the forward transform is X[k] = sum over n of x[n] e^(+2 pi i n k / N),
// unscaled; the inverse transform uses e^(-2 pi i n k / N) and divides by N. Output index k
// holds the frequency k / N of the sampling rate for k <= N / 2 and -(N - k) / N above it.
//
// Plain functions over plain values: no state, safe to call from any thread.

#include <cstdint>
#include <span>
#include <string>

namespace timedomain {

// True when x is at least 2 and has a single bit set.
bool IsPowerOfTwo(std::int32_t x);

// The index of the lowest set bit of the argument (0 for 0): for a power of two its
// base-2 logarithm.
std::uint8_t NumberOfBitsNeeded(std::int32_t powerOfTwo);

// The lowest numBits bits of index in reverse order (numBits 0 gives 0).
std::int32_t ReverseBits(std::int32_t index, std::uint8_t numBits);

// The frequency of output index `index` of an n-point transform as a fraction of the
// sampling rate: index / n up to n / 2, -(n - index) / n above, 0 from n on.
double FrequencyOfIndex(std::int32_t numberOfSamples, std::int32_t index);

// The transform of the first n samples of (realIn, imagIn) into the first n elements of
// (realOut, imagOut), which must be other arrays than the inputs. Single- and
// double-precision inputs are accepted. Returns false, and writes nothing, when n is not a
// power of two of at least 2 or an array has fewer than n elements. Bit for bit the same
// as the textbook steps: a bit-reversed copy, then log2(n) stages of butterflies whose
// twiddle factors come from one pair of sines per stage and the rotation recurrence.
template <typename T>
bool fourierTransform(std::int32_t n, std::span<const T> realIn, std::span<const T> imagIn,
                      std::span<double> realOut, std::span<double> imagOut, bool inverse);

extern template bool fourierTransform<float>(std::int32_t, std::span<const float>, std::span<const float>,
                                             std::span<double>, std::span<double>, bool);
extern template bool fourierTransform<double>(std::int32_t, std::span<const double>, std::span<const double>,
                                              std::span<double>, std::span<double>, bool);

// Adds to (realSum, imagSum) the forward transform of the first n samples at the one output
// index `frequencyIndex`, by the sine and cosine recurrence; every sample 0 .. n - 1 is
// included, so the sum equals that element of fourierTransform's output up to rounding.
// The sums are not cleared first. n below 1 or arrays shorter than n add nothing.
void CalcFrequency(std::int32_t n, std::int32_t frequencyIndex, std::span<const double> realIn,
                   std::span<const double> imagIn, double& realSum, double& imagSum);

// The text of the message that refuses a length: two lines joined by CR LF.
std::string fourierSizeMessage(std::int32_t n);

} // namespace timedomain
