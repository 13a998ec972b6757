/*
 * Builds a sampled light pulse, finds the frequency band its spectrum needs, and turns spectra
 * computed over that band into intensities in time. pulseSamples centres the pulse on element n /
 * 2; pulseBand works on a spectrum and returns the bins to compute; bandResponse transforms such a
 * band back and turns it by the amount responseShift gives. Alternatively, convolutionKernel takes
 * half of the symmetric pulse and convolveRow smears a row with it. Pulse sampling works in
 * seconds, while responseShift takes femtoseconds.
 */
#include "timedomain/impulse_pulse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "numeric/constants.h"
#include "platform/core/numbers.h"
#include "timedomain/fourier_transform.h"

namespace timedomain {

namespace {

std::int64_t trueModulo(std::int64_t a, std::int64_t n)
{
    const std::int64_t r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace

PulseShape pulseShapeOf(std::string_view name)
{
    // Names must match exactly, including case. Any other name gives None, whose pulse is all
    // zeros.
    if (name == "Gaussian")
        return PulseShape::Gaussian;
    if (name == "Rectangular")
        return PulseShape::Rectangular;
    if (name == "Raised cosine")
        return PulseShape::RaisedCosine;
    if (name == "Hamming")
        return PulseShape::Hamming;
    return PulseShape::None;
}

bool pulseSettingsUsable(const PulseSettings& p)
{
    // The finite test also refuses NaN and infinity, which would otherwise spread through the time
    // steps and the band.
    auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    return positive(p.wavelengthUm) && positive(p.samplingFactor) && positive(p.durationFs) && p.n >= 4 &&
           IsPowerOfTwo(p.n);
}

// Micrometres become metres and are divided by the rounded speed of light: 0.6 um gives 2e-15 s.
double carrierPeriodSec(double wavelengthUm) { return wavelengthUm * 1e-6 / 3e8; }

double sampleIntervalSec(double wavelengthUm, double samplingFactor)
{
    // A sampling factor of 1 means four samples per carrier period, and higher factors sample more
    // finely: for a period of 2 fs, factor 1 gives 0.5 fs and factor 2 gives 0.25 fs.
    return carrierPeriodSec(wavelengthUm) / 4 / samplingFactor;
}

// t is the distance from the pulse centre and must not be negative, as there is no lower bound
// here. The rectangle ends at d / 2 but the two cosine shapes reach d, because d is a width at
// about half height and not the full extent.
bool envelopeApplies(PulseShape shape, double t, double d)
{
    switch (shape) {
    case PulseShape::Rectangular:
        return t < d / 2;
    case PulseShape::RaisedCosine:
    case PulseShape::Hamming:
        return t < d;
    case PulseShape::Gaussian:
        return true;
    case PulseShape::None:
        break;
    }
    return false;
}

double envelope(PulseShape shape, double t, double d)
{
    // At t = d / 2 the raised cosine and the Gaussian are both 0.5 and Hamming is 0.54. Hamming is
    // still 0.08 at t = d, where envelopeApplies cuts it to 0.
    switch (shape) {
    case PulseShape::Rectangular:
        return 1;
    case PulseShape::RaisedCosine:
        return 0.5 * (1 + std::cos(kPi * t / d));
    case PulseShape::Hamming:
        return 0.54 + 0.46 * std::cos(kPi * t / d);
    case PulseShape::Gaussian:
        return std::exp(4 * std::log(0.5) * (t / d) * (t / d));
    case PulseShape::None:
        break;
    }
    return 0;
}

std::vector<double> pulseSamples(const PulseSettings& p)
{
    // The extra element is needed because the loop writes up to c + i = n. Unusable settings
    // return the same length filled with zeros.
    std::vector<double> x(static_cast<std::size_t>(std::max<std::int32_t>(p.n, 0)) + 1, 0.0);
    if (!pulseSettingsUsable(p))
        return x;
    const double period = carrierPeriodSec(p.wavelengthUm);
    const double dt = sampleIntervalSec(p.wavelengthUm, p.samplingFactor);
    const double d = p.durationFs * 1e-15;
    const std::int32_t c = p.n / 2;
    for (std::int32_t i = 0; i <= c; ++i) {
        const double t = i * dt;
        if (!envelopeApplies(p.shape, t, d))
            continue;
        // The carrier is a cosine with its crest at the centre, so both halves are equal and one
        // value serves both sides.
        const double v = envelope(p.shape, t, d) * std::cos(kTwoPi * t / period);
        x[static_cast<std::size_t>(c + i)] = v;
        x[static_cast<std::size_t>(c - i)] = v;
    }
    return x;
}

PulseBand pulseBand(std::span<const double> re, std::span<const double> im, std::int32_t n, double samplingFactor,
                    double cutOffDb, bool wholeHalf)
{
    PulseBand b;
    // Bins 0 to n / 2 are read, both included, so the arrays must be longer than n / 2. The
    // negated comparison also refuses a NaN factor.
    if (n < 4 || re.size() <= static_cast<std::size_t>(n / 2) || im.size() <= static_cast<std::size_t>(n / 2) ||
        !(samplingFactor > 0))
        return b;
    auto magnitude = [&](std::int32_t k) {
        const auto i = static_cast<std::size_t>(k);
        return std::sqrt(re[i] * re[i] + im[i] * im[i]);
    };
    for (std::int32_t k = 0; k <= n / 2; ++k) {
        const double m = magnitude(k);
        if (m > b.peak)
            b.peak = m;
    }
    // Decibels of an amplitude, hence the 20: a cut-off of -20 puts the threshold at a tenth of
    // the peak.
    const double ratio = std::pow(10.0, cutOffDb / 20);
    // A bin is 1 / (n dt) wide, so the carrier stands at n dt / period, which reduces to n / 4
    // over the factor: n = 1024 and factor 2 give bin 128.
    b.carrierBin = (n / 4.0) / samplingFactor;
    const std::int32_t searchLast = wholeHalf ? n / 2 : n / 4;
    for (std::int32_t k = 0; k <= searchLast; ++k) {
        // The comparison is strict, so a spectrum of zeros finds no bin and the band stays
        // unusable.
        if (magnitude(k) > ratio * b.peak) {
            b.lowestBin = k;
            b.aboveCutOff = true;
            break;
        }
    }
    // Bin 0 has no finite wavelength, so a band reaching down to it is not usable. Otherwise the
    // upper end mirrors the lower one about the carrier: carrier 128 and lowest bin 100 give a
    // last bin of 156.
    if (b.aboveCutOff && b.lowestBin > 0) {
        b.usable = true;
        b.first = b.lowestBin;
        b.last = clampedInt32(2 * b.carrierBin - b.lowestBin);
    }
    return b;
}

double bandWavelength(std::int32_t n, std::int32_t k, double samplingFactor, double lambda0)
{
    // Wavelength falls as the bin rises, so k must not be 0. With n = 1024 and factor 2, bin 128
    // gives lambda0 and bin 64 twice that.
    return (n / 4.0) / k / samplingFactor * lambda0;
}

BandLimits bandLimits(double carrierBin, std::int32_t first, std::int32_t last, double lambda0)
{
    // The last bin gives the shortest wavelength, so it comes first; neither bin may be 0.
    return {static_cast<float>(carrierBin / last * lambda0), static_cast<float>(carrierBin / first * lambda0)};
}

std::int64_t responseShift(std::int32_t n, double crossingTimeFs, double sampleIntervalFs, bool timeReferenceZero)
{
    // The shift is the sample that output element 0 reads. With n = 1024, a crossing time of 100
    // fs and steps of 0.5 fs it is 512 - 200 = 312, so sample 0 lands on element 712, 200 past the
    // middle.
    const double d = timeReferenceZero ? n / 2.0 : n / 2.0 - crossingTimeFs / sampleIntervalFs;
    if (!std::isfinite(d))
        return n / 2;
    return static_cast<std::int64_t>(wholeNumber(d));
}

bool bandResponse(std::int32_t n, std::int32_t first, std::int32_t last, std::span<const float> re,
                  std::span<const float> im, std::int64_t shift, std::span<float> out, ResponseScratch& scratch)
{
    if (!IsPowerOfTwo(n))
        return false;
    const auto count = static_cast<std::size_t>(n) + 1;
    // A scratch serves many calls of one length; a change of n sizes it anew.
    if (scratch.realIn_.size() != count) {
        scratch.realIn_.assign(count, 0.0);
        scratch.imagIn_.assign(count, 0.0);
        // The transform writes the first n outputs whole; their first sizing is their only zeroing.
        scratch.realOut_.resize(count);
        scratch.imagOut_.resize(count);
    } else {
        // Clears just the bins the previous call filled, which is cheaper than zeroing whole
        // arrays for a narrow band. This relies on the recorded range being exact: a bin left over
        // would leak into the next response.
        for (std::int32_t k = scratch.writtenFirst_; k <= scratch.writtenLast_; ++k) {
            scratch.realIn_[static_cast<std::size_t>(k)] = 0.0;
            scratch.imagIn_[static_cast<std::size_t>(k)] = 0.0;
        }
    }
    const std::int32_t lo = std::max(first, 0), hi = std::min(last, n - 1);
    for (std::int32_t k = lo; k <= hi; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Element 0 of the spans belongs to bin first, even when first is negative: with first =
        // -2, bin 0 reads element 2.
        const auto b = static_cast<std::size_t>(static_cast<std::int64_t>(k) - first);
        scratch.realIn_[i] = b < re.size() ? re[b] : 0.0;
        scratch.imagIn_[i] = b < im.size() ? im[b] : 0.0;
    }
    scratch.writtenFirst_ = lo;
    scratch.writtenLast_ = hi;
    fourierTransform<double>(n, scratch.realIn_, scratch.imagIn_, scratch.realOut_, scratch.imagOut_, true);
    // (shift + t) mod n, stepped along rather than divided for every sample.
    auto j = static_cast<std::size_t>(trueModulo(shift, n));
    // Runs to n inclusive, so with room in out the last element repeats the first. The stored
    // value is the squared modulus.
    for (std::int32_t t = 0; t <= n && static_cast<std::size_t>(t) < out.size(); ++t) {
        const double a = scratch.realOut_[j], b = scratch.imagOut_[j];
        out[static_cast<std::size_t>(t)] = static_cast<float>(a * a + b * b);
        if (++j == static_cast<std::size_t>(n))
            j = 0;
    }
    return true;
}

bool angleResponse(std::int32_t n, std::int32_t first, std::int32_t last, std::span<const float> re,
                   std::span<const float> im, std::int64_t shift, std::span<float> out, ResponseScratch& scratch)
{
    // Sample k of the band stands at index k of the spans: the band's part of them.
    const std::int32_t from = std::max(first, 0);
    auto band = [from](std::span<const float> v) {
        // The offset is held to the length of the span, because subspan past the end is undefined;
        // bins without data then read 0 in bandResponse.
        return v.subspan(std::min(static_cast<std::size_t>(from), v.size()));
    };
    return bandResponse(n, from, last, band(re), band(im), shift, out, scratch);
}

std::int32_t convolutionHalfWidth(double durationSec, double sampleIntervalSec, std::int32_t n)
{
    const double m = durationSec / sampleIntervalSec;
    if (!std::isfinite(m) || m <= 0)
        return 0;
    // Half the window is the widest reach allowed, whatever the pulse length.
    const double limit = std::max(n / 2, 0);
    return static_cast<std::int32_t>(std::min(wholeNumber(m), limit));
}

std::vector<double> convolutionKernel(std::span<const double> samples, std::int32_t n, std::int32_t m)
{
    std::vector<double> w(static_cast<std::size_t>(std::max(m, 0)) + 1, 0.0);
    for (std::int32_t i = 0; i <= m; ++i) {
        // Starts at the centre that pulseSamples uses, so w[0] is the weight at time zero and w[i]
        // serves both +i and -i.
        const auto at = static_cast<std::size_t>(n / 2 + i);
        if (at < samples.size())
            w[static_cast<std::size_t>(i)] = samples[at];
    }
    return w;
}

void convolveRow(std::span<float> row, std::int32_t n, std::span<const double> kernel, std::vector<double>& sums)
{
    if (n <= 0 || row.size() < static_cast<std::size_t>(n) || kernel.empty())
        return;
    const auto m = static_cast<std::int32_t>(kernel.size()) - 1;
    sums.assign(static_cast<std::size_t>(n), 0.0);
    for (std::int32_t j = 0; j < n; ++j) {
        double p = 0;
        for (std::int32_t k = -m; k <= m; ++k) {
            // The row is treated as periodic: with n = 8, j = 0 and k = -1 read element 7.
            const auto q = static_cast<std::size_t>(trueModulo(static_cast<std::int64_t>(j) + k, n));
            p += row[q] * kernel[static_cast<std::size_t>(k < 0 ? -k : k)];
        }
        // Results wait in sums because later elements still need the unchanged row.
        sums[static_cast<std::size_t>(j)] = p;
    }
    for (std::int32_t j = 0; j < n; ++j)
        row[static_cast<std::size_t>(j)] = static_cast<float>(sums[static_cast<std::size_t>(j)]);
}

} // namespace timedomain
