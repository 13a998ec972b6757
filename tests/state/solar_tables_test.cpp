// The built-in solar spectra: sums and extreme values worked out separately from the
// listings the tables were typed from, so that a mistyped digit shows up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "colour/solar_tables.h"

namespace {

// Adds the entries up in double, because the 0.0 start value sets the accumulator's type; a float
// start would round at each step and could miss tolerances as tight as 1e-5.
template <std::size_t N>
double sum(const std::array<float, N>& a)
{
    return std::accumulate(a.begin(), a.end(), 0.0);
}

TEST(SolarSpectra, SunLeeSpectrumMatchesItsListing)
{
    SolarSpectra t;
    fillSolarSpectra(t);
    // An entry wrong by 0.001 shifts the sum by a hundred times the tolerance. Swapped entries
    // leave the sum unchanged, so the ends and extremes are checked too.
    EXPECT_NEAR(sum(t.SunLeeSpectrum), 51.672, 1e-5);
    EXPECT_FLOAT_EQ(t.SunLeeSpectrum.front(), 0.46f);
    EXPECT_FLOAT_EQ(t.SunLeeSpectrum.back(), 0.617f);
    EXPECT_FLOAT_EQ(*std::min_element(t.SunLeeSpectrum.begin(), t.SunLeeSpectrum.end()), 0.385f);
    // The maximum 1 stands at 465 nm and at 480 nm only.
    for (std::size_t i = 0; i < t.SunLeeSpectrum.size(); ++i)
        EXPECT_EQ(t.SunLeeSpectrum[i] == 1.0f, i == 17 || i == 20) << "index " << i;
}

// Steps of 5 nm from 350 to 1000 give the 131 entries, so index 26 is 480 nm and index 104 is 870
// nm.
TEST(SolarSpectra, SpectraOnThe350To1000Grid)
{
    SolarSpectra t;
    fillSolarSpectra(t);
    struct Case {
        const std::array<float, 131>* table;
        // The irradiance sum gets 1e-2 because floats near 1000 to 1800 are each rounded by up to
        // about 6e-5, which over 131 entries can approach 0.008.
        double sum, tolerance;
        float first, last, smallest, largest;
        std::ptrdiff_t largestIndex;
    };
    const Case cases[] = {
        {&t.SunWernandSpectrum, 88.34942509, 1e-5, 0.33456245f, 0.47528f, 0.1859884f, 1.0f, 26},
        {&t.SunElevationIrradiance, 160864.76154, 1e-2, 446.95938f, 988.56323f, 359.89023f, 1814.4341f, 26},
        {&t.SunElevationTransmittance, 122.37592634, 1e-5, 0.8989499f, 0.9564746f, 0.8286041f, 0.97239727f, 104},
    };
    for (const auto& c : cases) {
        const auto& a = *c.table;
        EXPECT_NEAR(sum(a), c.sum, c.tolerance);
        EXPECT_FLOAT_EQ(a.front(), c.first);
        EXPECT_FLOAT_EQ(a.back(), c.last);
        EXPECT_FLOAT_EQ(*std::min_element(a.begin(), a.end()), c.smallest);
        // With equal maxima this finds the first, so largestIndex is the lowest such index.
        const auto top = std::max_element(a.begin(), a.end());
        EXPECT_FLOAT_EQ(*top, c.largest);
        EXPECT_EQ(top - a.begin(), c.largestIndex);
    }
}

} // namespace
