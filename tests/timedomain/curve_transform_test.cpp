// The arithmetic of the spectra of computed curves: sample positions, the magnitude spectrum
// and the rules of the FFT dialog's entries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "timedomain/curve_transform.h"
#include "timedomain/fourier_transform.h"

using namespace timedomain;

namespace {

// Checks the plain arithmetic behind the spectra against values worked out by hand: from an x
// value to a point number, from transformed arrays to weighted moduli, and from step counts, sizes
// and frequencies to list entries and marks. The tests share no state, and the settings tests run
// tables of cases through one function each. The running maximum given to magnitudeSpectrum is
// read as well as written, so a check that needs a fresh maximum starts with its own variable.
TEST(CurveSamples, StartAtTheMinimumXValueOfEveryGraph)
{
    // Angle graphs count their points from 0 degrees; the others from the first x calculated.
    EXPECT_DOUBLE_EQ(firstSamplePoint(true, 10, 0.1, 5), 101);
    // Point numbers start at 1: 0 / 0.1 + 1 = 1, and the case above gives 10 / 0.1 + 1 = 101
    // although its last argument is 5.
    EXPECT_DOUBLE_EQ(firstSamplePoint(true, 0, 0.1, 0), 1);
    // (450 - 400) / 1 + 1 = 51: here the last argument is the x of point 1.
    EXPECT_DOUBLE_EQ(firstSamplePoint(false, 450, 1, 400), 51);
    EXPECT_DOUBLE_EQ(firstSamplePoint(false, 400, 1, 400), 1);
    // Halves go to the even neighbour.
    EXPECT_EQ(samplePoint(0, 1.5), 2);
    // 1 + 1.5 = 2.5 goes down to 2, so samples 0 and 1 read the same point; rounding halves
    // upwards would give 3.
    EXPECT_EQ(samplePoint(1, 1.5), 2);
    EXPECT_EQ(samplePoint(2, 1.5), 4);
    EXPECT_EQ(samplePoint(1023, 1), 1024);
}

TEST(MagnitudeSpectrum, RealInputsAreWeightedByTheirFrequencyIndex)
{
    const std::int32_t n = 8;
    std::vector<double> re(n + 1), im(n + 1);
    // The moduli grow with k, so a swapped or mirrored index gives a different value.
    for (std::int32_t k = 0; k <= n; ++k) {
        re[k] = 1 + k;
        im[k] = 0.5 * k - 1;
    }
    const auto m = [&](int k) { return std::sqrt(re[k] * re[k] + im[k] * im[k]); };

    // A modulus cannot be negative, so a -1 left behind shows an element that was not written.
    std::vector<double> real(n + 1, -1.0);
    double colourMax = 0;
    magnitudeSpectrum(n, re, im, false, real, colourMax);
    EXPECT_EQ(real[0], 0);  // frequency 0 always holds 0
    EXPECT_EQ(real[n], 0);  // element N takes weight 0 as well
    // Both halves take the weight of the lower index: for N = 8, element 7 is weighted by 1 and
    // not by 7. At k = 4 the two checks meet on the same element.
    for (int k = 1; k <= n / 2; ++k) {
        EXPECT_DOUBLE_EQ(real[k], k * m(k)) << k;
        EXPECT_DOUBLE_EQ(real[n - k], k * m(n - k)) << k;
    }
    // The weighted maximum lies in the middle: 4 * sqrt(26) is about 20.4, while element 5 gives
    // only 3 * sqrt(38.25), about 18.6.
    EXPECT_DOUBLE_EQ(colourMax, 4 * m(4));

    std::vector<double> complex(n + 1, -1.0);
    double largest = 100;  // only a greater value raises it
    magnitudeSpectrum(n, re, im, true, complex, largest);
    for (int k = 0; k <= n; ++k)
        EXPECT_DOUBLE_EQ(complex[k], m(k)) << k;
    // The largest modulus is m(8) = sqrt(90), about 9.5, which stays below the 100 passed in.
    EXPECT_EQ(largest, 100);
    double fromZero = 0;
    magnitudeSpectrum(n, re, im, true, complex, fromZero);
    EXPECT_DOUBLE_EQ(fromZero, m(n));
}

TEST(MagnitudeSpectrum, NeverLeavesItsArrays)
{
    std::vector<double> re(4, 1.0), im(4, 1.0), spectrum(4, -1.0);
    double colourMax = 0;
    magnitudeSpectrum(8, re, im, true, spectrum, colourMax);  // arrays shorter than the length
    EXPECT_DOUBLE_EQ(spectrum[3], std::sqrt(2.0));
    magnitudeSpectrum(-6, re, im, true, spectrum, colourMax);  // no samples: nothing happens
}

TEST(FftSettings, SizeChosenForTheStepsOfTheGraph)
{
    // The chosen size lies strictly below the number of steps, and entry e stands for 64 * 2^e:
    // 128 steps still take 64, 129 take 128, and 1800 take 1024 = 64 * 2^4.
    const struct {
        double steps;
        std::optional<int> entry;
    } cases[] = {
        {1800, 4},                                          // "1024"
        {64, std::nullopt},                                 // 64 steps or fewer: none
        {0, std::nullopt},
        {-10, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {65, 0},                                            // "64"
        {128, 0},
        {129, 1},
        {262144, 11},                                       // "131072"
        {262145, 11},                                       // beyond the list: the last entry
        {1.8e6, 11},
        {std::numeric_limits<double>::infinity(), 11},      // a step of 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(fftSizeEntry(c.steps), c.entry) << c.steps;
}

TEST(FftSettings, SizeMarks)
{
    // The accepted range runs from 128 to 2^27 = 134217728. Above it the mark is Unchanged whether
    // or not the number is a power of two, as 2^28 shows.
    const struct {
        double n;
        SizeMark mark;
    } cases[] = {
        {64, SizeMark::Refused},       {100, SizeMark::Refused},         {0, SizeMark::Refused},
        {-128, SizeMark::Refused},     {128, SizeMark::Accepted},        {131072, SizeMark::Accepted},
        {134217728, SizeMark::Accepted}, {134217729, SizeMark::Unchanged}, {268435456, SizeMark::Unchanged},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fftSizeMark(c.n), c.mark) << c.n;
}

TEST(FftSettings, FrequencyLimits)
{
    // Step 0.1: the highest frequency is 5.
    EXPECT_DOUBLE_EQ(highestFrequency(0.1), 5);
    // The last of 1024 samples is 1023 steps after the first: 0 + 1023 * 0.1.
    EXPECT_DOUBLE_EQ(lastSampleX(0, 1024, 0.1), 102.3);
    // The limits themselves are accepted. A maximum must be above 0 even for complex inputs, so
    // -0.5 is refused there, while a minimum below 0 is refused only for real ones.
    const struct {
        double fmin, fmax;
        bool complex, minRefused, maxRefused;
    } cases[] = {
        {-5, 5, true, false, false}, {-5.1, 5, true, true, false}, {-5, 5.1, true, false, true},
        {0, 5, false, false, false}, {-1, 5, false, true, false},  {-0.5, 4, true, false, false},
        {0, 0, false, false, true},  {-1, -0.5, true, false, true}, {0, 6, false, false, true},
    };
    for (const auto& c : cases) {
        const FrequencyMarks m = frequencyMarks(c.fmin, c.fmax, 0.1, c.complex);
        EXPECT_EQ(m.minRefused, c.minRefused) << c.fmin << " " << c.fmax << " " << c.complex;
        EXPECT_EQ(m.maxRefused, c.maxRefused) << c.fmin << " " << c.fmax << " " << c.complex;
    }
}

} // namespace
