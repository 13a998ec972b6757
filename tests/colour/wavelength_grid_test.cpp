// The number of wavelengths, the grid over the band, and the colour and spectrum weights.
#include <gtest/gtest.h>

#include <cmath>

#include "colour/colour_of_wavelength.h"
#include "colour/wavelength_grid.h"
#include "colour/solar_tables.h"
#include "numeric/fixture_table.h"

using namespace colour;

namespace {

SolarSpectra filledSpectra()
{
    SolarSpectra t;
    fillSolarSpectra(t);
    return t;
}

SourceSettings settingsFor(Source source, const SolarSpectra& t)
{
    SourceSettings s;
    s.source = source;
    s.tables = {t.SunLeeSpectrum, t.SunWernandSpectrum, t.SunElevationIrradiance, t.SunElevationTransmittance};
    return s;
}

} // namespace

TEST(Spectrum, WavelengthCountOfEveryKindOfText)
{
    struct Case {
        const char* text;
        double radius;
        int count;
    } cases[] = {
        // The adaptive choices at the four radii of the colour calculation's own table.
        {"High", 0.5, 1000}, {"High", 10, 600}, {"High", 100, 60}, {"High", 1000, 30},
        {"Med.", 0.5, 300},  {"Med.", 10, 300}, {"Med.", 100, 30}, {"Med.", 1000, 10},
        {"Low", 0.5, 100},   {"Low", 10, 100},  {"Low", 100, 10},  {"Low", 1000, 7},
        // Clamps: 6000 / 3 = 2000 down to 1000; 6000 / 250 = 24 up to 30; floor(6000 / 7) = 857;
        // floor(1000 / 142.9) = 6 up to 7; the huge quotient of a tiny radius clamps as a real.
        {"High", 3, 1000}, {"High", 250, 30}, {"High", 7, 857}, {"Low", 142.9, 7}, {"High", 0.1, 1000},
        {"High", 0, 1000},
        {"RGB", 10, 3},
        // Typed counts: halves to even, a leading number, no number at all.
        {"1", 10, 1}, {"12.5", 10, 12}, {"13.5", 10, 14}, {"25abc", 10, 25}, {"", 10, 0}, {"Automatic", 10, 0},
        {"2000", 10, 2000}, {"2001", 10, 2001},
        // Beyond 16 bits the count saturates, so that the colour limit still refuses it.
        {"40000", 10, 32767}, {"1e9", 10, 32767},
        // The words are compared exactly.
        {"rgb", 10, 0}, {"high", 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wavelengthCountFor(c.text, c.radius), c.count) << c.text << " r=" << c.radius;
}

TEST(Spectrum, NamedChoicesAreExactWords)
{
    for (const char* t : {"RGB", "High", "Med.", "Low"})
        EXPECT_TRUE(isNamedWavelengthChoice(t)) << t;
    for (const char* t : {"rgb", "Med", "3", "", "Low "})
        EXPECT_FALSE(isNamedWavelengthChoice(t)) << t;
}

TEST(Spectrum, GridOfSubBandCentres)
{
    const SolarSpectra t = filledSpectra();
    const SpectralGrid g = spectralGrid(30, false, 0.38f, 0.7f, settingsFor(Source::SunLee, t));
    ASSERT_EQ(g.wavelengths.size(), 30u);
    EXPECT_NEAR(g.wavelengths.front(), 0.385333, 1e-6);
    EXPECT_NEAR(g.wavelengths[1] - g.wavelengths[0], 0.010667, 1e-6);
    EXPECT_NEAR(g.wavelengths.back(), 0.694667, 1e-6);
    // t = 1.0667 between the entries for 385 and 390 nm.
    EXPECT_NEAR(g.spectrumWeights.front(), 0.38867, 1e-5);
    // Each wavelength has the colour of its own wavelength.
    double r, gr, b;
    colRGB2(g.wavelengths[12], r, gr, b);
    EXPECT_DOUBLE_EQ(g.colours[12].weights.red, r / 255);
    EXPECT_DOUBLE_EQ(g.colours[12].weights.green, gr / 255);
    EXPECT_EQ(g.colours[12].display, displayColour(r, gr, b));

    // A band given the wrong way round: the same wavelengths in reverse order.
    const SpectralGrid back = spectralGrid(30, false, 0.7f, 0.38f, settingsFor(Source::SunLee, t));
    for (std::size_t k = 0; k < 30; ++k)
        EXPECT_NEAR(back.wavelengths[k], g.wavelengths[29 - k], 1e-6) << k;
}

TEST(Spectrum, RgbIsThreeFixedWavelengthsWhateverTheBand)
{
    const SolarSpectra t = filledSpectra();
    const SpectralGrid g = spectralGrid(3, true, 0.35f, 1.0f, settingsFor(Source::Flat, t));
    ASSERT_EQ(g.wavelengths.size(), 3u);
    EXPECT_EQ(g.wavelengths[0], 0.65f);
    EXPECT_EQ(g.wavelengths[1], 0.51f);
    EXPECT_EQ(g.wavelengths[2], 0.44f);
    const Rgb expected[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(g.colours[k].weights.red, expected[k].red, 1e-5) << k;
        EXPECT_NEAR(g.colours[k].weights.green, expected[k].green, 1e-5) << k;
        EXPECT_NEAR(g.colours[k].weights.blue, expected[k].blue, 1e-5) << k;
        EXPECT_EQ(g.spectrumWeights[k], 1.0f);
    }
}

TEST(Spectrum, ColourOfOneWavelength)
{
    const WavelengthColour c = wavelengthColourOf(0.38);
    EXPECT_NEAR(c.weights.red, 1.2499, 1e-4);  // not limited to 1
    EXPECT_EQ(c.weights.green, 0);
    EXPECT_EQ(c.weights.blue, 1);
    EXPECT_EQ(c.display, 0xFF00FFu);  // full red and full blue
}

TEST(Spectrum, EachSourceWeightIsItsTableAtTheTablesOwnWavelengths)
{
    const SolarSpectra t = filledSpectra();
    const SourceSettings lee = settingsFor(Source::SunLee, t);
    for (int i = 0; i <= 64; ++i)
        EXPECT_NEAR(spectrumWeight(lee, (380 + 5 * i) / 1000.0), t.SunLeeSpectrum[i], 1e-6) << i;
    const SourceSettings wernand = settingsFor(Source::SunWernand, t);
    SourceSettings elevation = settingsFor(Source::SunElevation, t);
    elevation.elevation = 30;
    const double m = airMass(30);
    for (int i = 0; i <= 130; ++i) {
        const double lambda = (350 + 5 * i) / 1000.0;
        EXPECT_NEAR(spectrumWeight(wernand, lambda), t.SunWernandSpectrum[i], 1e-6) << i;
        const double v = t.SunElevationIrradiance[i] * std::pow(t.SunElevationTransmittance[i], m);
        EXPECT_NEAR(spectrumWeight(elevation, lambda), v, 1e-6 * v) << i;
    }
    // Between two entries: the straight line.
    EXPECT_NEAR(spectrumWeight(lee, 0.3825), (0.46 + 0.385) / 2, 1e-6);
}

TEST(Spectrum, OutsideTheTables)
{
    const SolarSpectra t = filledSpectra();
    // "Sun (Lee)" holds its end values outside 380 - 700 nm (the band checks keep a
    // calculation inside; start-up and result files may call it with any band).
    const SourceSettings lee = settingsFor(Source::SunLee, t);
    EXPECT_FLOAT_EQ(static_cast<float>(spectrumWeight(lee, 0.30)), t.SunLeeSpectrum.front());
    EXPECT_FLOAT_EQ(static_cast<float>(spectrumWeight(lee, 0.70)), t.SunLeeSpectrum.back());
    EXPECT_FLOAT_EQ(static_cast<float>(spectrumWeight(lee, 2.0)), t.SunLeeSpectrum.back());
    const SourceSettings wernand = settingsFor(Source::SunWernand, t);
    EXPECT_FLOAT_EQ(static_cast<float>(spectrumWeight(wernand, 0.2)), t.SunWernandSpectrum.front());
    EXPECT_FLOAT_EQ(static_cast<float>(spectrumWeight(wernand, 1.2)), t.SunWernandSpectrum.back());
    const SourceSettings elevation = settingsFor(Source::SunElevation, t);
    EXPECT_EQ(spectrumWeight(elevation, 0.349), 0);
    EXPECT_EQ(spectrumWeight(elevation, 1.001), 0);
    EXPECT_GT(spectrumWeight(elevation, 1.0), 0);
    EXPECT_EQ(spectrumWeight(settingsFor(Source::Flat, t), 5.0), 1);
}

TEST(Spectrum, BlackBodyIsPlancksLawOverItsPeak)
{
    SourceSettings s;
    s.source = Source::BlackBody;
    for (const auto& row : ReadFixtureTable("colour/black_body.txt")) {
        s.temperature = row[0];
        EXPECT_NEAR(spectrumWeight(s, row[1]), row[2], 1e-12 * row[2]) << row[0] << " K, " << row[1] << " um";
    }
    s.temperature = 6000;
    EXPECT_NEAR(wienPeak(6000), 0.483, 1e-12);
    EXPECT_NEAR(spectrumWeight(s, 0.483), 1, 1e-15);
    EXPECT_NEAR(spectrumWeight(s, 0.38), 0.85845, 5e-6);
    EXPECT_NEAR(spectrumWeight(s, 0.45), 0.98744, 5e-6);
    EXPECT_NEAR(spectrumWeight(s, 0.55), 0.96230, 5e-6);
    EXPECT_NEAR(spectrumWeight(s, 0.70), 0.74892, 5e-6);
    // No finite weight below 0 K: 0 (the input checks refuse such a source).
    for (double bad : {0.0, -300.0}) {
        s.temperature = bad;
        EXPECT_EQ(spectrumWeight(s, 0.5), 0) << bad;
    }
}

TEST(Spectrum, AirMassOfTheSunsElevation)
{
    for (const auto& row : ReadFixtureTable("colour/air_mass.txt"))
        EXPECT_NEAR(airMass(row[0]), row[1], 1e-13 * row[1]) << row[0];
    EXPECT_NEAR(airMass(90), 0.9999996, 1e-7);
    EXPECT_NEAR(airMass(30), 1.99959, 1e-5);
    EXPECT_DOUBLE_EQ(airMass(0), 40);
    // Across the pole of the formula (about -2.17 degrees) no weight comes out infinite or NaN.
    const SolarSpectra t = filledSpectra();
    SourceSettings s = settingsFor(Source::SunElevation, t);
    for (int i = 0; i <= 3000; ++i) {
        s.elevation = -3 + 0.001 * i;
        for (double lambda : {0.35, 0.5, 0.94})
            ASSERT_TRUE(std::isfinite(spectrumWeight(s, lambda))) << s.elevation << " " << lambda;
    }
}

TEST(Spectrum, FileSamplesAreInterpolatedAndHeldAtTheirEnds)
{
    const std::vector<double> nm{400, 500, 520, 700};
    const std::vector<double> values{1, 3, 2, 0.5};
    SourceSettings s;
    s.source = Source::File;
    s.fileWavelengths = nm;
    s.fileValues = values;
    for (std::size_t k = 0; k < nm.size(); ++k)
        EXPECT_DOUBLE_EQ(spectrumWeight(s, nm[k] / 1000), values[k]) << nm[k];
    EXPECT_DOUBLE_EQ(spectrumWeight(s, 0.450), 2);    // half way between 1 and 3
    EXPECT_DOUBLE_EQ(spectrumWeight(s, 0.515), 2.25);  // uneven spacing
    EXPECT_DOUBLE_EQ(spectrumWeight(s, 0.38), 1);      // below the first sample
    EXPECT_DOUBLE_EQ(spectrumWeight(s, 0.9), 0.5);     // above the last
    // No samples: no power.
    s.fileWavelengths = {};
    s.fileValues = {};
    EXPECT_EQ(spectrumWeight(s, 0.5), 0);
}
