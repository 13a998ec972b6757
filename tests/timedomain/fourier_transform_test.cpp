// Our Fourier transform: its helpers, small cases worked by hand, round trips, the
// direct sum in long double, FFTW (the reference library, linked only into this test) and the
// transform written out step by step, which the fast one must match bit for bit.
#include <gtest/gtest.h>

#include <fftw3.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "timedomain/fourier_transform.h"

using namespace timedomain;

namespace {

using Vec = std::vector<double>;

// Checks the transform and its helpers against independent ways of reaching the same numbers:
// hand-worked cases, a plain step-by-step version, a direct sum and FFTW. Data travel as a Signal,
// two arrays of equal length for the real and imaginary parts. Most tests draw one with
// randomSignal, pass it through transformed and measure the distance from the reference with
// relativeRms, or with sameBits where no rounding difference is allowed. The forward direction has
// a positive exponent and no scaling; the inverse has a negative one and divides by N.
struct Signal {
    Vec re, im;
};

// A fixed seed gives the same samples on each run with the same library, so a failure can be
// repeated. Real and imaginary parts are drawn in turn, from -1 up to but not including 1.
Signal randomSignal(std::int32_t n, unsigned seed)
{
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    Signal s{Vec(static_cast<std::size_t>(n)), Vec(static_cast<std::size_t>(n))};
    for (std::size_t i = 0; i < s.re.size(); ++i) {
        s.re[i] = u(gen);
        s.im[i] = u(gen);
    }
    return s;
}

// Writes to new arrays, so callers can still compare with the input. A refused length is reported
// but does not stop the test, and the result then holds the zeros the arrays were made with.
Signal transformed(const Signal& in, bool inverse)
{
    const auto n = static_cast<std::int32_t>(in.re.size());
    Signal out{Vec(in.re.size()), Vec(in.re.size())};
    EXPECT_TRUE(fourierTransform<double>(n, in.re, in.im, out.re, out.im, inverse)) << n;
    return out;
}

// rms of the difference over rms of the reference.
double relativeRms(const Signal& a, const Signal& b)
{
    // Both means would divide by the same count, so it cancels and only the sums are kept. The
    // second argument is the reference and must not be all zeros, or the quotient is undefined.
    double diff = 0, ref = 0;
    for (std::size_t i = 0; i < a.re.size(); ++i) {
        diff += std::norm(std::complex<double>(a.re[i] - b.re[i], a.im[i] - b.im[i]));
        ref += std::norm(std::complex<double>(b.re[i], b.im[i]));
    }
    return std::sqrt(diff / ref);
}

// The transform as its steps read: each sample copied to its reversed index, then per stage and
// per block the twiddle turned afresh from (1, 0) by the recurrence.
template <typename T>
Signal stepByStep(const std::vector<T>& re, const std::vector<T>& im, bool inverse)
{
    const auto n = static_cast<std::int32_t>(re.size());
    Signal out{Vec(re.size()), Vec(re.size())};
    // The length has to be a power of two: only then is the position of the lowest set bit also
    // the number of index bits.
    const std::uint8_t bits = NumberOfBitsNeeded(n);
    // With n = 8 there are 3 bits, so sample 1 (001) goes to 4 (100) and sample 3 (011) to 6
    // (110). This order lets the stages below work in place.
    for (std::int32_t i = 0; i < n; ++i) {
        const auto j = static_cast<std::size_t>(ReverseBits(i, bits));
        out.re[j] = re[static_cast<std::size_t>(i)];
        out.im[j] = im[static_cast<std::size_t>(i)];
    }
    // This literal is not the same double as 2 * std::numbers::pi. Changing it alters the last
    // bits of the twiddles, and the comparison is bit for bit.
    const double a = inverse ? -6.28318530717958 : 6.28318530717958;
    // Each stage joins pairs of blocks of length half into blocks of length size; for n = 8 the
    // sizes are 2, 4 and 8.
    for (std::int32_t half = 1, size = 2; size <= n; half = size, size *= 2) {
        const double delta = a / size;
        const double s = std::sin(0.5 * delta);
        // This is 1 - cos(delta), written with the half angle so that no digits cancel when delta
        // is small.
        const double alpha = 2 * s * s;
        const double beta = std::sin(delta);
        for (std::int32_t i = 0; i < n; i += size) {
            // The twiddle restarts for each block, so rounding errors do not carry from one block
            // to the next and all blocks of a stage use the same values.
            double wr = 1, wi = 0;
            for (std::int32_t m = 0; m < half; ++m) {
                const auto j = static_cast<std::size_t>(i + m), k = j + static_cast<std::size_t>(half);
                // The turned value of element k is held in tr and ti first. Element k is then
                // written before element j, because both results need the old j.
                const double tr = wr * out.re[k] - wi * out.im[k];
                const double ti = wi * out.re[k] + wr * out.im[k];
                out.re[k] = out.re[j] - tr;
                out.im[k] = out.im[j] - ti;
                out.re[j] = out.re[j] + tr;
                out.im[j] = out.im[j] + ti;
                // One turn by delta: the new wr is wr * cos(delta) - wi * sin(delta). The change
                // of wr is saved in d and applied last, since the update of wi needs the old wr.
                // Regrouping these terms would alter the rounding and break the bitwise match.
                const double d = alpha * wr + beta * wi;
                wi = wi - (alpha * wi - beta * wr);
                wr = wr - d;
            }
        }
    }
    // Only the inverse is scaled, so that forward followed by inverse gives back the input.
    if (inverse) {
        for (std::size_t i = 0; i < re.size(); ++i) {
            out.re[i] = out.re[i] / n;
            out.im[i] = out.im[i] / n;
        }
    }
    return out;
}

// Stricter than comparing with ==, since 0.0 and -0.0 count as different. The size is taken from a
// alone, so b must be at least as long.
bool sameBits(const Vec& a, const Vec& b) { return std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0; }

TEST(FourierHelpers, BitsPowersAndFrequencies)
{
    // Three bits reversed: 001 becomes 100, which is 4. With 17 bits, bit 0 moves to bit 16, which
    // is 65536.
    EXPECT_EQ(ReverseBits(1, 3), 4);
    EXPECT_EQ(ReverseBits(6, 3), 3);
    EXPECT_EQ(ReverseBits(5, 0), 0);
    EXPECT_EQ(ReverseBits(1, 17), 65536);
    EXPECT_EQ(NumberOfBitsNeeded(1024), 10);
    EXPECT_EQ(NumberOfBitsNeeded(131072), 17);
    EXPECT_EQ(NumberOfBitsNeeded(12), 2);  // the lowest set bit
    EXPECT_EQ(NumberOfBitsNeeded(0), 0);
    // 1 is refused along with the others, although it is 2^0: the smallest length taken is 2.
    for (const std::int32_t x : {-8, -1, 0, 1, 3, 6, 100, 1025})
        EXPECT_FALSE(IsPowerOfTwo(x)) << x;
    for (const std::int32_t x : {2, 4, 64, 1024, 131072, 1 << 30})
        EXPECT_TRUE(IsPowerOfTwo(x)) << x;
    // Indices up to N / 2 give k / N, and those above it give the negative frequency -(N - k) / N,
    // so index 5 of 8 is -3 / 8. Index 8 and beyond give 0.
    EXPECT_EQ(FrequencyOfIndex(8, 4), 0.5);
    EXPECT_EQ(FrequencyOfIndex(8, 5), -0.375);
    EXPECT_EQ(FrequencyOfIndex(8, 8), 0);
    EXPECT_EQ(FrequencyOfIndex(8, 0), 0);
    EXPECT_EQ(FrequencyOfIndex(8, 7), -0.125);
    EXPECT_EQ(FrequencyOfIndex(8, 9), 0);
}

TEST(FourierTransform, TwoPointsAreSumAndDifference)
{
    // 3 + -1.25 = 1.75 and 3 - -1.25 = 4.25, and likewise 2.5 and -1.5 for the imaginary parts.
    // These values are exact in binary and the only twiddle is 1, so no tolerance is needed.
    const Signal x{{3, -1.25}, {0.5, 2}};
    const Signal y = transformed(x, false);
    EXPECT_EQ(y.re[0], 1.75);
    EXPECT_EQ(y.im[0], 2.5);
    EXPECT_EQ(y.re[1], 4.25);
    EXPECT_EQ(y.im[1], -1.5);
}

TEST(FourierTransform, UnitSampleAtOneTurnsPositively)
{
    // The forward transform has the exponent +2 pi i n k / N: 1, i, -1, -i.
    const Signal x{{0, 1, 0, 0}, {0, 0, 0, 0}};
    const Signal y = transformed(x, false);
    const double re[] = {1, 0, -1, 0}, im[] = {0, 1, 0, -1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(y.re[k], re[k], 1e-14) << k;
        EXPECT_NEAR(y.im[k], im[k], 1e-14) << k;
    }
    // Before scaling, the four terms add up to 4 at index 1 and cancel elsewhere; the division by
    // N brings the 4 back to 1.
    const Signal back = transformed(y, true);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(back.re[k], x.re[k], 1e-14) << k;
        EXPECT_NEAR(back.im[k], 0, 1e-14) << k;
    }
}

TEST(FourierTransform, ForwardThenInverseReturnsTheInputForEveryPowerOfTwo)
{
    for (std::int32_t n = 2; n <= 131072; n *= 2) {
        // The length serves as the seed, so each size has its own samples.
        const Signal x = randomSignal(n, static_cast<unsigned>(n));
        const Signal back = transformed(transformed(x, false), true);
        EXPECT_LT(relativeRms(back, x), 1e-13) << n;
    }
}

TEST(FourierTransform, MatchesTheTransformWrittenStepByStepBitForBit)
{
    for (std::int32_t n = 2; n <= 65536; n *= 2) {
        const Signal x = randomSignal(n, 7u + static_cast<unsigned>(n));
        for (const bool inverse : {false, true}) {
            const Signal fast = transformed(x, inverse);
            const Signal steps = stepByStep(x.re, x.im, inverse);
            EXPECT_TRUE(sameBits(fast.re, steps.re) && sameBits(fast.im, steps.im)) << n << " inverse " << inverse;
        }
    }
    // Single-precision input, as the impulse responses pass their spectra.
    const Signal x = randomSignal(1024, 3);
    // Narrowing loses digits, but both versions start from the same floats, so their results can
    // still be compared bit for bit.
    std::vector<float> re(x.re.begin(), x.re.end()), im(x.im.begin(), x.im.end());
    Signal fast{Vec(1024), Vec(1024)};
    ASSERT_TRUE(fourierTransform<float>(1024, re, im, fast.re, fast.im, true));
    const Signal steps = stepByStep(re, im, true);
    EXPECT_TRUE(sameBits(fast.re, steps.re) && sameBits(fast.im, steps.im));
}

TEST(FourierTransform, AgreesWithTheDirectSumInLongDouble)
{
    for (std::int32_t n = 2; n <= 1024; n *= 2) {
        const Signal x = randomSignal(n, 100u + static_cast<unsigned>(n));
        for (const bool inverse : {false, true}) {
            // Exact twiddles: the angle of j k is reduced modulo N before the long-double sine.
            const long double twoPi = 2 * std::numbers::pi_v<long double>;
            // The sign changes only the sines, as the cosine is even. It makes the one table serve
            // the direction being tested.
            const long double sign = inverse ? -1 : 1;
            std::vector<long double> c(static_cast<std::size_t>(n)), s(c.size());
            for (std::int32_t m = 0; m < n; ++m) {
                c[static_cast<std::size_t>(m)] = std::cos(sign * twoPi * m / n);
                s[static_cast<std::size_t>(m)] = std::sin(sign * twoPi * m / n);
            }
            Signal direct{Vec(x.re.size()), Vec(x.re.size())};
            for (std::int32_t k = 0; k < n; ++k) {
                long double sr = 0, si = 0;
                for (std::int32_t j = 0; j < n; ++j) {
                    // The twiddles repeat after n steps, so the table needs only n entries: for n
                    // = 8, j = 3 and k = 5 the product 15 uses entry 7. The product is formed in
                    // 64 bits so that it cannot overflow for a larger n.
                    const auto m = static_cast<std::size_t>((std::int64_t(j) * k) % n);
                    const auto i = static_cast<std::size_t>(j);
                    // The real and imaginary parts of (c + i s) times the sample, summed in long
                    // double so that the reference rounds less than the transform it judges.
                    sr += c[m] * x.re[i] - s[m] * x.im[i];
                    si += c[m] * x.im[i] + s[m] * x.re[i];
                }
                // The division also happens in long double, and the result is rounded to double
                // only once.
                direct.re[k] = static_cast<double>(inverse ? sr / n : sr);
                direct.im[k] = static_cast<double>(inverse ? si / n : si);
            }
            EXPECT_LT(relativeRms(transformed(x, inverse), direct), 1e-13) << n << " inverse " << inverse;
        }
    }
}

TEST(FourierTransform, AgreesWithFftwAtEverySizeOffered)
{
    // FFTW's backward transform has the exponent +2 pi i n k / N, as this forward one; its
    // forward transform divided by N is this inverse one.
    for (std::int32_t n = 64; n <= 131072; n *= 2) {
        const Signal x = randomSignal(n, 200u + static_cast<unsigned>(n));
        // One pair of buffers serves both directions at this size and is freed after the second.
        auto* in = fftw_alloc_complex(static_cast<std::size_t>(n));
        auto* out = fftw_alloc_complex(static_cast<std::size_t>(n));
        for (const bool inverse : {false, true}) {
            // The plan is made before the samples are filled in, because planning may overwrite
            // the arrays with flags other than FFTW_ESTIMATE. Keep this order if the flag changes.
            fftw_plan p = fftw_plan_dft_1d(n, in, out, inverse ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_ESTIMATE);
            for (std::int32_t i = 0; i < n; ++i) {
                in[i][0] = x.re[static_cast<std::size_t>(i)];
                in[i][1] = x.im[static_cast<std::size_t>(i)];
            }
            fftw_execute(p);
            Signal ref{Vec(x.re.size()), Vec(x.re.size())};
            for (std::int32_t i = 0; i < n; ++i) {
                // FFTW scales neither direction, so the 1 / N of the inverse is applied here.
                ref.re[static_cast<std::size_t>(i)] = inverse ? out[i][0] / n : out[i][0];
                ref.im[static_cast<std::size_t>(i)] = inverse ? out[i][1] / n : out[i][1];
            }
            fftw_destroy_plan(p);
            EXPECT_LT(relativeRms(transformed(x, inverse), ref), 1e-13) << n << " inverse " << inverse;
        }
        fftw_free(in);
        fftw_free(out);
    }
}

TEST(FourierTransform, RefusesALengthThatIsNoPowerOfTwoAndWritesNothing)
{
    const Vec in(8, 1.0);
    // Each positive length here fits in the arrays of eight, so these calls are refused for the
    // length itself and not for short arrays.
    for (const std::int32_t n : {0, 1, 3, 6, -4}) {
        // The 7.0 marks each output element, so a write before the refusal would show.
        Vec re(8, 7.0), im(8, 7.0);
        EXPECT_FALSE(fourierTransform<double>(n, in, in, re, im, false)) << n;
        EXPECT_EQ(re, Vec(8, 7.0)) << n;
        EXPECT_EQ(im, Vec(8, 7.0)) << n;
    }
    // Arrays shorter than the length are refused as well; elements beyond it are left alone.
    Vec re(4, 7.0), im(4, 7.0);
    EXPECT_FALSE(fourierTransform<double>(8, in, in, re, im, false));
    // One element more than the length: the call succeeds, and element 8 must keep its 7.0.
    Vec longRe(9, 7.0), longIm(9, 7.0);
    EXPECT_TRUE(fourierTransform<double>(8, in, in, longRe, longIm, false));
    EXPECT_EQ(longRe[8], 7.0);
    EXPECT_EQ(fourierSizeMessage(6),
              "Error in procedure Fourier:\r\n NumSamples is 6, which is not a positive integer power of two.");
}

TEST(CalcFrequency, EqualsTheTransformAtThatIndexLastSampleIncluded)
{
    const std::int32_t n = 64;
    const Signal x = randomSignal(n, 11);
    const Signal y = transformed(x, false);
    for (std::int32_t f = 0; f < n; ++f) {
        // CalcFrequency adds to the sums it is given, so they are set to 0 again for each
        // frequency.
        double re = 0, im = 0;
        CalcFrequency(n, f, x.re, x.im, re, im);
        // The sine recurrence gathers rounding errors along the samples.
        EXPECT_NEAR(re, y.re[static_cast<std::size_t>(f)], 1e-11) << f;
        EXPECT_NEAR(im, y.im[static_cast<std::size_t>(f)], 1e-11) << f;
    }
    // A unit sample at n - 1 alone: e^(2 pi i f (n - 1) / n), added to what the sums held.
    Vec re(8, 0.0), im(8, 0.0);
    // Only the last sample is non-zero, so a loop ending one sample early would add nothing. The
    // angle is 7 / 8 of a turn, which adds about 0.7071 to the real sum and -0.7071 to the
    // imaginary one.
    re[7] = 1;
    // Starting from 1 and 2 shows that the sums are added to and not overwritten: they end near
    // 1.7071 and 1.2929.
    double sr = 1, si = 2;
    CalcFrequency(8, 1, re, im, sr, si);
    EXPECT_NEAR(sr, 1 + std::cos(2 * std::numbers::pi * 7 / 8), 1e-14);
    EXPECT_NEAR(si, 2 + std::sin(2 * std::numbers::pi * 7 / 8), 1e-14);
}

} // namespace
