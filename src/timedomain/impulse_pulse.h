#pragma once
// The incident light pulse of the impulse response: a cosine carrier under one of four
// envelopes, sampled around the middle of an N-point time window; the band of frequency
// samples in which its spectrum stands above a cut-off; the kernel with which stored
// responses are convolved; and the response in time of one angle from its scattered spectrum.
//
// Times: the sample spacing is a quarter of the carrier period divided by the sampling factor,
// so the carrier falls on frequency sample k0 = N / (4 s). Plain functions over plain values:
// no state, safe to call from any thread.

#include <complex>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace timedomain {

constexpr double kLightMicronsPerFs = 0.3;  // speed of light, micrometres per femtosecond

enum class PulseShape { Gaussian, Rectangular, RaisedCosine, Hamming, None };

// "Gaussian", "Rectangular", "Raised cosine", "Hamming"; None for any other name.
PulseShape pulseShapeOf(std::string_view name);

struct PulseSettings {
    double wavelengthUm = 0;    // carrier wavelength, micrometres
    double samplingFactor = 0;  // s: samples per quarter period
    double durationFs = 0;      // pulse duration, femtoseconds
    PulseShape shape = PulseShape::Gaussian;
    std::int32_t n = 0;         // N: samples of the time window
};

// Whether the settings describe a pulse: finite positive wavelength, factor and duration, and
// N a power of two of at least 4.
bool pulseSettingsUsable(const PulseSettings& p);

// Carrier period and sample spacing in seconds.
double carrierPeriodSec(double wavelengthUm);
double sampleIntervalSec(double wavelengthUm, double samplingFactor);

// The envelope at time t after the centre (seconds) of a pulse of duration d (seconds), and
// whether a sample is stored there at all (the range tests are strict: a sample exactly at
// d/2 for the rectangle or at d for the two cosine envelopes is left 0).
bool envelopeApplies(PulseShape shape, double t, double d);
double envelope(PulseShape shape, double t, double d);

// The N + 1 pulse samples 0 .. N: the carrier under the envelope, centred on sample N/2 and
// mirrored about it (so sample N repeats sample 0); 0 outside the envelope's range.
std::vector<double> pulseSamples(const PulseSettings& p);

// The band of a pulse spectrum (n-point forward transform).
struct PulseBand {
    double peak = 0;           // largest |X(k)| over k = 0 .. n/2 (the first of equal maxima)
    double carrierBin = 0;     // k0 = (n/4) / s
    std::int32_t lowestBin = 0;  // first k of the search with |X(k)| above the cut-off; 0 if none
    bool aboveCutOff = false;  // some bin of the search stands above the cut-off
    bool usable = false;       // a bin was found and it is above 0
    std::int32_t first = 0;    // band: lowestBin .. 2 k0 - lowestBin (rounded half to even)
    std::int32_t last = 0;
};
// The search runs over bins 0 .. n/4 (the pulse dialog), or 0 .. n/2 with wholeHalf (the
// spectrum listing of the text export).
PulseBand pulseBand(std::span<const double> re, std::span<const double> im, std::int32_t n, double samplingFactor,
                    double cutOffDb, bool wholeHalf = false);

// Wavelength of frequency sample k: ((n/4) / k) / s x lambda0, in that order.
double bandWavelength(std::int32_t n, std::int32_t k, double samplingFactor, double lambda0);

// The band's shortest and longest wavelengths about the carrier `lambda0` (um): the carrier's
// bin over the band's last and first bins times lambda0, kept in single precision. The pulse
// dialog shows them, the efficiencies' impulse response puts them in its range boxes, and the
// checks judge the index models over them.
struct BandLimits {
    float lambdaMin = 0, lambdaMax = 0;
};
BandLimits bandLimits(double carrierBin, std::int32_t first, std::int32_t last, double lambda0);

// The shift in samples that puts output sample N/2 (the pulse centre) at the crossing time of
// the diameter (2 r n / 0.3 fs), or at time 0 with the time reference; rounded half to even.
std::int64_t responseShift(std::int32_t n, double crossingTimeFs, double sampleIntervalFs, bool timeReferenceZero);

// The response in time of one angle: the spectrum of the band (re and im indexed by frequency
// sample, first .. last) inverse-transformed over n samples; out[t] = |X((shift + t) mod n)|^2
// for t = 0 .. n (sample n repeats sample 0), rounded to single precision. The scratch is sized
// as needed; nothing else is allocated. False when n is no power of two.
//
// One scratch serves any number of calls (of any n and band), and a run of calls with the same
// n clears only the band the call before wrote: the transform's input is 0 outside the band, and
// its output is written whole.
class ResponseScratch {
    friend bool bandResponse(std::int32_t n, std::int32_t first, std::int32_t last, std::span<const float> re,
                             std::span<const float> im, std::int64_t shift, std::span<float> out,
                             ResponseScratch& scratch);
    std::vector<double> realIn_, imagIn_, realOut_, imagOut_;
    // The inputs are 0 outside first .. last of the call before.
    std::int32_t writtenFirst_ = 0, writtenLast_ = -1;
};
bool angleResponse(std::int32_t n, std::int32_t first, std::int32_t last, std::span<const float> re,
                   std::span<const float> im, std::int64_t shift, std::span<float> out, ResponseScratch& scratch);
// The same with the spectrum of the band alone: re[k - first] and im[k - first] for sample k.
bool bandResponse(std::int32_t n, std::int32_t first, std::int32_t last, std::span<const float> re,
                  std::span<const float> im, std::int64_t shift, std::span<float> out, ResponseScratch& scratch);

// The scattered spectrum at one angle and frequency sample: the pulse's spectrum there (already
// times the medium's wave number), pr + i pi, times the amplitude S1 or S2, in single precision.
struct SpectrumCell {
    float re = 0, im = 0;
};
inline SpectrumCell scatteredSpectrum(double pr, double pi, std::complex<double> s)
{
    return {static_cast<float>(pr * s.real() - pi * s.imag()), static_cast<float>(pr * s.imag() + pi * s.real())};
}

// Half width M of the convolution kernel: the pulse duration in samples, round(d / dt) half to
// even, at most n/2, at least 0.
std::int32_t convolutionHalfWidth(double durationSec, double sampleIntervalSec, std::int32_t n);

// The kernel w(0 .. m): the pulse samples from the centre on, samples[n/2 + i].
std::vector<double> convolutionKernel(std::span<const double> samples, std::int32_t n, std::int32_t m);

// The circular convolution of the first n values of a row with the symmetric kernel w(|k|),
// k = -m .. m in increasing order, each sum rounded to single precision on store. The row's own
// values from before the call are read; `sums` is scratch.
void convolveRow(std::span<float> row, std::int32_t n, std::span<const double> kernel, std::vector<double>& sums);

} // namespace timedomain
