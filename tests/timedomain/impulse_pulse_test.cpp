// The incident pulse and the kernels of the impulse response: sample spacing and envelopes, the
// band of the spectrum against a direct DFT of the samples (long double, no fast transform),
// the convolution kernel and the circular convolution, the shift of the responses in time; the
// memory a run holds at its peak on the window's road and on the engine's, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <complex>
#include <vector>

#include "timedomain/fourier_transform.h"
#include "timedomain/impulse_memory.h"
#include "timedomain/impulse_pulse.h"

using namespace timedomain;

namespace {

PulseSettings defaults()
{
    PulseSettings p;
    p.wavelengthUm = 0.65;
    p.samplingFactor = 1;
    p.durationFs = 10;
    p.shape = PulseShape::Gaussian;
    p.n = 1024;
    return p;
}

// |X(k)| of the forward transform (e^+2 pi i n k / N) by the direct sum.
std::vector<double> directMagnitudes(const std::vector<double>& x, int n)
{
    std::vector<double> m(static_cast<std::size_t>(n / 2 + 1));
    const long double pi = 3.141592653589793238462643383279L;
    for (int k = 0; k <= n / 2; ++k) {
        long double re = 0, im = 0;
        for (int j = 0; j < n; ++j) {
            const long double a = 2 * pi * j * k / n;
            re += x[static_cast<std::size_t>(j)] * std::cos(a);
            im += x[static_cast<std::size_t>(j)] * std::sin(a);
        }
        m[static_cast<std::size_t>(k)] = static_cast<double>(std::sqrt(re * re + im * im));
    }
    return m;
}

struct Spectrum {
    std::vector<double> re, im;
};

Spectrum transformOf(const std::vector<double>& x, int n)
{
    Spectrum s{std::vector<double>(x.size()), std::vector<double>(x.size())};
    const std::vector<double> zero(x.size(), 0.0);
    EXPECT_TRUE(fourierTransform<double>(n, x, zero, s.re, s.im, false));
    return s;
}

} // namespace

TEST(ImpulsePulse, DefaultPulseSpacingWindowAndBand)
{
    const PulseSettings p = defaults();
    const double dt = sampleIntervalSec(p.wavelengthUm, p.samplingFactor);
    EXPECT_NEAR(dt * 1e15, 0.5416667, 1e-7);
    EXPECT_NEAR(static_cast<float>(dt * 1e15) * 1024.0f, 554.6667, 1e-4);
    const auto x = pulseSamples(p);
    ASSERT_EQ(x.size(), 1025u);
    EXPECT_DOUBLE_EQ(x[512], 1.0);
    EXPECT_EQ(x[0], x[1024]);
    const Spectrum s = transformOf(x, p.n);
    const PulseBand b = pulseBand(s.re, s.im, p.n, p.samplingFactor, -30);
    EXPECT_DOUBLE_EQ(b.carrierBin, 256);
    EXPECT_TRUE(b.usable);
    EXPECT_EQ(b.first, 202);
    EXPECT_EQ(b.last, 310);
    // Bin 201 lies 30.4 dB below the peak, bin 202 29.3 dB.
    const auto m = directMagnitudes(x, p.n);
    EXPECT_NEAR(20 * std::log10(m[201] / b.peak), -30.4, 0.05);
    EXPECT_NEAR(20 * std::log10(m[202] / b.peak), -29.3, 0.05);
    EXPECT_NEAR(bandWavelength(p.n, b.first, 1, 0.65) * 1000, 823.8, 0.05);
    EXPECT_NEAR(bandWavelength(p.n, b.last, 1, 0.65) * 1000, 536.8, 0.05);
    // The band's ends about the carrier, as the dialog shows them: 256 / 310 x 650 nm and
    // 256 / 202 x 650 nm.
    const BandLimits limits = bandLimits(b.carrierBin, b.first, b.last, 0.65);
    EXPECT_NEAR(limits.lambdaMin * 1000, 536.774, 0.001);
    EXPECT_NEAR(limits.lambdaMax * 1000, 823.762, 0.001);
}

// The band of the transform equals the band found on the direct DFT, shape by shape.
TEST(ImpulsePulse, BandsMatchDirectDft)
{
    struct Case {
        PulseShape shape;
        double durationFs, factor, cutOff;
        int n;
    };
    const Case cases[] = {{PulseShape::Gaussian, 10, 1, -30, 1024},  {PulseShape::Rectangular, 10, 1, -12, 1024},
                          {PulseShape::Hamming, 20, 2, -40, 512},     {PulseShape::RaisedCosine, 5, 1, -25, 256},
                          {PulseShape::Gaussian, 50, 4, -60, 2048},   {PulseShape::Gaussian, 2, 1, -18, 128}};
    for (const Case& c : cases) {
        PulseSettings p = defaults();
        p.shape = c.shape;
        p.durationFs = c.durationFs;
        p.samplingFactor = c.factor;
        p.n = c.n;
        const auto x = pulseSamples(p);
        const Spectrum s = transformOf(x, p.n);
        const PulseBand b = pulseBand(s.re, s.im, p.n, p.samplingFactor, c.cutOff);
        const auto m = directMagnitudes(x, p.n);
        double peak = 0;
        for (double v : m)
            peak = std::max(peak, v);
        int kL = -1;
        for (int k = 0; k <= p.n / 4; ++k)
            if (m[static_cast<std::size_t>(k)] > std::pow(10.0, c.cutOff / 20) * peak) {
                kL = k;
                break;
            }
        SCOPED_TRACE(static_cast<int>(c.shape));
        EXPECT_NEAR(b.peak, peak, 1e-9 * peak);
        ASSERT_GT(kL, 0);
        EXPECT_TRUE(b.usable);
        EXPECT_EQ(b.first, kL);
        EXPECT_EQ(b.last, static_cast<int>(std::nearbyint(2 * (p.n / 4.0) / c.factor - kL)));
    }
}

TEST(ImpulsePulse, CutOffTooLowFindsNoUsableBand)
{
    PulseSettings p = defaults();
    p.durationFs = 2;
    const auto x = pulseSamples(p);
    const Spectrum s = transformOf(x, p.n);
    const PulseBand b = pulseBand(s.re, s.im, p.n, 1, -80);
    // Bin 0 lies only about 20 dB below the peak.
    EXPECT_NEAR(20 * std::log10(std::hypot(s.re[0], s.im[0]) / b.peak), -20, 2);
    EXPECT_TRUE(b.aboveCutOff);
    EXPECT_EQ(b.lowestBin, 0);
    EXPECT_FALSE(b.usable);
}

TEST(ImpulsePulse, EnvelopeEdgesAreStrict)
{
    // Hamming steps from 0.08 to 0 at t = d.
    EXPECT_TRUE(envelopeApplies(PulseShape::Hamming, 0.999, 1));
    EXPECT_NEAR(envelope(PulseShape::Hamming, 1 - 1e-12, 1), 0.08, 1e-9);
    EXPECT_FALSE(envelopeApplies(PulseShape::Hamming, 1, 1));
    EXPECT_FALSE(envelopeApplies(PulseShape::RaisedCosine, 1, 1));
    EXPECT_FALSE(envelopeApplies(PulseShape::Rectangular, 0.5, 1));
    EXPECT_TRUE(envelopeApplies(PulseShape::Rectangular, 0.4999, 1));
    EXPECT_DOUBLE_EQ(envelope(PulseShape::Gaussian, 0.5, 1), 0.5);
    EXPECT_DOUBLE_EQ(envelope(PulseShape::RaisedCosine, 0, 1), 1.0);
    // A rectangle of 16 quarter periods (2 s samples) reaches sample 7, not sample 8 at d/2:
    // 0.6 um gives a period of 2 fs and a spacing of 0.5 fs; d/2 = 4 fs = 8 samples.
    PulseSettings p = defaults();
    p.wavelengthUm = 0.6;
    p.durationFs = 8;
    p.shape = PulseShape::Rectangular;
    p.n = 64;
    const auto x = pulseSamples(p);
    if (8 * sampleIntervalSec(0.6, 1) >= 4e-15) {
        EXPECT_EQ(x[32 + 8], 0.0);
    }
    EXPECT_NE(x[32 + 6], 0.0);
    EXPECT_EQ(x[32 + 9], 0.0);
}

TEST(ImpulsePulse, UnusableSettingsAreRefused)
{
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        PulseSettings p = defaults();
        p.wavelengthUm = bad;
        EXPECT_FALSE(pulseSettingsUsable(p));
        p = defaults();
        p.samplingFactor = bad;
        EXPECT_FALSE(pulseSettingsUsable(p));
        p = defaults();
        p.durationFs = bad;
        EXPECT_FALSE(pulseSettingsUsable(p));
        EXPECT_EQ(pulseSamples(p), std::vector<double>(1025, 0.0));
    }
    PulseSettings p = defaults();
    p.n = 1000;
    EXPECT_FALSE(pulseSettingsUsable(p));
    EXPECT_TRUE(pulseSettingsUsable(defaults()));
}

TEST(ImpulsePulse, ConvolutionKernelOfARectangle)
{
    PulseSettings p = defaults();
    p.shape = PulseShape::Rectangular;
    const double dt = sampleIntervalSec(0.65, 1);
    const std::int32_t m = convolutionHalfWidth(10e-15, dt, p.n);
    EXPECT_EQ(m, 18);  // 18.46 samples
    const auto w = convolutionKernel(pulseSamples(p), p.n, m);
    ASSERT_EQ(w.size(), 19u);
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(w[static_cast<std::size_t>(i)] != 0.0, i <= 9) << i;
    // With twice the samples per period the kernel still spans the pulse: 37 samples.
    EXPECT_EQ(convolutionHalfWidth(10e-15, sampleIntervalSec(0.65, 2), p.n), 37);
    // Never beyond half the window, never negative.
    EXPECT_EQ(convolutionHalfWidth(1e-12, dt, 128), 64);
    EXPECT_EQ(convolutionHalfWidth(0, dt, 128), 0);
    EXPECT_EQ(convolutionHalfWidth(1e-15, 0, 128), 0);
}

TEST(ImpulsePulse, ConvolutionOfAUnitSampleWrapsRound)
{
    const int n = 64;
    const std::vector<double> w = {1.0, 0.5, -0.25, 0.125};
    std::vector<float> row(n + 1, 0.0f);
    row[0] = 1.0f;
    std::vector<double> sums;
    convolveRow(row, n, w, sums);
    for (int j = 0; j < n; ++j) {
        double want = 0;
        if (j <= 3)
            want = w[static_cast<std::size_t>(j)];
        else if (j >= n - 3)
            want = w[static_cast<std::size_t>(n - j)];
        EXPECT_EQ(row[static_cast<std::size_t>(j)], static_cast<float>(want)) << j;
    }
    EXPECT_EQ(row[n], 0.0f);  // beyond the n samples: untouched
    // Twice: the kernel applied twice (its autocorrelation at lag 0 is the sum of squares).
    convolveRow(row, n, w, sums);
    EXPECT_FLOAT_EQ(row[0], 1 + 2 * (0.25 + 0.0625 + 0.015625));
}

TEST(ImpulsePulse, ShiftOfTheResponses)
{
    // 10 um drop in vacuum: 2 r / 0.3 = 66.67 fs = 123.08 samples of 0.5416667 fs.
    const float dt = static_cast<float>(sampleIntervalSec(0.65, 1) * 1e15);
    EXPECT_EQ(responseShift(1024, 2 * 10 / kLightMicronsPerFs, dt, false), 512 - 123);
    EXPECT_EQ(responseShift(1024, 2 * 10 / kLightMicronsPerFs, dt, true), 512);
    EXPECT_EQ(responseShift(1024, 1.0, 0.0f, false), 512);
}

// A scatterer whose amplitude is the same at every frequency answers with the pulse itself:
// the band of positive frequencies gives the envelope halved, whose square peaks at 1/4 at
// output sample N/2; the shift moves that sample to N/2 - shift, round the window both ways.
TEST(ImpulsePulse, ResponseOfAFlatScattererIsThePulseDelayed)
{
    const PulseSettings p = defaults();
    const int n = p.n;
    const auto x = pulseSamples(p);
    const Spectrum s = transformOf(x, n);
    const PulseBand b = pulseBand(s.re, s.im, n, 1, -60);
    ASSERT_TRUE(b.usable);
    std::vector<float> re(static_cast<std::size_t>(n + 1)), im(static_cast<std::size_t>(n + 1));
    for (int k = 0; k <= n; ++k) {
        re[static_cast<std::size_t>(k)] = static_cast<float>(s.re[static_cast<std::size_t>(k)]);
        im[static_cast<std::size_t>(k)] = static_cast<float>(s.im[static_cast<std::size_t>(k)]);
    }
    ResponseScratch scratch;
    std::vector<float> centred(static_cast<std::size_t>(n + 1));
    ASSERT_TRUE(angleResponse(n, b.first, b.last, re, im, n / 2, centred, scratch));
    EXPECT_NEAR(centred[0], 0.25, 0.25 * 1e-3);
    EXPECT_EQ(centred[0], centred[static_cast<std::size_t>(n)]);
    for (std::int64_t shift : {389LL, -3LL * n - 17, 5LL * n + 3}) {
        std::vector<float> out(static_cast<std::size_t>(n + 1));
        ASSERT_TRUE(angleResponse(n, b.first, b.last, re, im, shift, out, scratch));
        const std::int64_t at = (((n / 2 - shift) % n) + n) % n;
        for (int t = 0; t < n; ++t) {
            const auto from = static_cast<std::size_t>((((t - at) % n) + n) % n);
            ASSERT_EQ(out[static_cast<std::size_t>(t)], centred[from]) << shift << " " << t;
        }
    }
    EXPECT_FALSE(angleResponse(1000, 1, 2, re, im, 0, centred, scratch));
}

// One scratch carried through calls of other bands and other lengths answers as a new one each
// time: nothing of an earlier call's input is left in the transform.
TEST(ImpulsePulse, AReusedScratchAnswersAsANewOne)
{
    const int big = 256;
    std::vector<float> re(big + 1), im(big + 1);
    for (int k = 0; k <= big; ++k) {
        re[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(0.37 * k) + 0.1 * k);
        im[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(0.91 * k) - 0.05 * k);
    }
    struct Call {
        int n, first, last;
        std::size_t spectrum;  // entries of the spectrum given
    };
    const Call calls[] = {{64, 3, 40, 65}, {64, 10, 20, 65}, {64, 0, 63, 65}, {64, 30, 30, 65}, {128, 5, 90, 129},
                          {64, 40, 3, 65}, {64, 2, 60, 65},  {64, 8, 50, 30}, {256, 0, 255, 257}, {64, 1, 62, 65}};
    ResponseScratch carried;
    for (const Call& c : calls) {
        const std::span<const float> r(re.data(), c.spectrum), m(im.data(), c.spectrum);
        std::vector<float> expected(static_cast<std::size_t>(c.n + 1)), got(expected.size());
        ResponseScratch fresh;
        ASSERT_TRUE(angleResponse(c.n, c.first, c.last, r, m, 7, expected, fresh));
        ASSERT_TRUE(angleResponse(c.n, c.first, c.last, r, m, 7, got, carried));
        EXPECT_EQ(0, std::memcmp(expected.data(), got.data(), expected.size() * sizeof(float)))
            << "n " << c.n << ", band " << c.first << " .. " << c.last;
    }
}

// The peak of a run, by hand: R = 2 rows (N + 1) singles of rows in time; the window's road holds
// R, the imaginary parts of both spectra over the band (2 rows band singles), S1 and S2 of 256
// columns (2 rows complex doubles each), each worker's scratch (N + 1) (4 doubles + 1 single)
// and the drawing's 9 doubles a row and pixel column, all at once. The engine holds the real and
// imaginary parts of both spectra (4 rows band singles) with its own R and the scratch, then R
// beside the window's first polarisation (1.5 R), then the window's R with the drawing.
TEST(ImpulseMemory, ThePeakOfEachRoadByHand)
{
    struct Case {
        std::int64_t rows;
        std::int32_t n, first, last, threads;
        std::int64_t drawn;
        double window, engine;
    };
    const auto R = [](double rows, double n) { return 2 * rows * (n + 1) * 4; };
    // 181 angles, N = 131072, a band of 60,000 samples, 4 workers, no drawing: the engine's spectra
    // with its rows pass what the window's road holds.
    const double r1 = R(181, 131072), s1 = 2 * 181 * 60000 * 4.0, k1 = 4 * 131073 * 36.0;
    // 1,802 angles, N = 131072, a band of 5,001 samples, 8 workers, 400 pixel columns: taking the
    // rows in is the engine road's peak.
    const double r2 = R(1802, 131072), s2 = 2 * 1802 * 5001 * 4.0, k2 = 8 * 131073 * 36.0, d2 = 1802 * 400 * 72.0;
    // 1,802 angles, N = 1024, a band of 511 samples, 8 workers, 400 columns: the drawing is.
    const double r3 = R(1802, 1024), s3 = 2 * 1802 * 511 * 4.0, k3 = 8 * 1025 * 36.0, d3 = 1802 * 400 * 72.0;
    const Case cases[] = {
        {181, 131072, 30000, 89999, 4, 0, r1 + s1 + 256 * 2 * 181 * 16.0 + k1, 2 * s1 + r1 + k1},
        {1802, 131072, 30000, 35000, 8, 400, r2 + s2 + 256 * 2 * 1802 * 16.0 + k2 + d2, 1.5 * r2},
        {1802, 1024, 1, 511, 8, 400, r3 + s3 + 256 * 2 * 1802 * 16.0 + k3 + d3, r3 + d3},
    };
    for (const Case& c : cases) {
        ImpulseRunShape shape{c.rows, c.n, c.first, c.last, c.threads, 256, c.drawn};
        EXPECT_NEAR(impulsePeakBytes(shape), c.window, 1e-9 * c.window) << c.rows << " rows, N " << c.n;
        shape.onEngine = true;
        EXPECT_NEAR(impulsePeakBytes(shape), c.engine, 1e-9 * c.engine) << c.rows << " rows, N " << c.n;
    }
    ImpulseRunShape wide{181, 131072, 30000, 89999, 4, 256, 0, true};
    ImpulseRunShape onWindow = wide;
    onWindow.onEngine = false;
    EXPECT_GT(impulsePeakBytes(wide), impulsePeakBytes(onWindow)) << "a wide band on the engine";
}
