// The arithmetic of the two-angle contour graph: the dialog's entries and their refusals, the
// band sums against a closed form and against the scattering cross-section of the Mie series,
// and the place of a point in the square frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <cmath>
#include <vector>

#include "control/two_angle_contour.h"
#include "numeric/constants.h"
#include "scattering/mie/mie_series.h"

using namespace control;

namespace {

const ContourTexts kDefaults = {"3", "5.5", "5.5", "10.5", "1.3", "1.4", "0.025", "2", "3", "0.5"};

ContourTexts with(ContourBox box, const std::string& text)
{
    ContourTexts t = kDefaults;
    t[static_cast<std::size_t>(box)] = text;
    return t;
}

TEST(ContourSettings, DefaultsGiveTheBandsAndCounts)
{
    const ContourReading r = readContourSettings(kDefaults);
    ASSERT_TRUE(r.settings);
    const ContourSettings& s = *r.settings;
    EXPECT_EQ(s.j1a, 31);
    EXPECT_EQ(s.j1b, 56);
    EXPECT_EQ(s.j2a, 56);
    EXPECT_EQ(s.j2b, 106);
    EXPECT_EQ(s.nI, 4);
    EXPECT_EQ(s.nR, 2);
    EXPECT_EQ(s.indexStep, 0.025);
    EXPECT_EQ(s.radiusMin, 2.0f);
    EXPECT_EQ(s.radiusStep, 0.5f);
}

TEST(ContourSettings, CountsRoundHalvesUpAndSingleStepsGiveNone)
{
    struct Case {
        const char *step, *what;
        std::int32_t nR;
    };
    // Radius range 2 .. 3.
    for (const Case c : {Case{"2", "a step of twice the range: half a step rounds up", 1},
                         Case{"2.5", "a step of more than twice the range", 0},
                         Case{"0.05", "twenty steps", 20}, Case{"0.4", "2.5 steps round up", 3}}) {
        const ContourReading r = readContourSettings(with(ContourBox::RadiusStep, c.step));
        ASSERT_TRUE(r.settings) << c.what;
        EXPECT_EQ(r.settings->nR, c.nR) << c.what;
    }
    // The angle index of a half-way angle goes to the even neighbour.
    EXPECT_EQ(contourAngleIndex(0.05), 2);   // 1.5 -> 2
    EXPECT_EQ(contourAngleIndex(0.15), 2);   // 2.5 -> 2
    EXPECT_EQ(contourAngleIndex(180), 1801);
}

TEST(ContourSettings, EntriesThatCannotBeComputedNameTheirBox)
{
    struct Case {
        ContourBox box;
        const char* text;
        ContourBox refused;
        const char* message;
    };
    using B = ContourBox;
    const char* outside = "Angles must lie between 0 and 180 degrees";
    const char* order = "Minimum value > Maximum value";
    const char* notANumber = "The red highlighted data entry is incorrect.";
    const Case cases[] = {
        {B::Angle1Min, "-1", B::Angle1Min, outside},
        {B::Angle2Max, "180.5", B::Angle2Max, outside},
        {B::Angle2Max, "1e999", B::Angle2Max, outside},
        {B::Angle1Max, "4", B::Angle1Max, nullptr},  // accepted
        {B::Angle1Min, "6", B::Angle1Min, order},
        {B::Angle2Min, "11", B::Angle2Min, order},
        {B::Angle2Min, "2", B::Angle2Min, "Angle range 2 must not start below angle range 1"},
        {B::Angle1Max, "20", B::Angle2Max, "Angle range 2 must not end below angle range 1"},
        {B::IndexMin, "0", B::IndexMin, "Value must be > 0"},
        {B::IndexMin, "x", B::IndexMin, "Value must be > 0"},  // no number counts as 0
        {B::IndexMax, "1.2", B::IndexMax, order},
        {B::IndexStep, "0", B::IndexStep, "Step size must be greater than zero"},
        {B::IndexStep, "-0.1", B::IndexStep, "Step size must be greater than zero"},
        {B::IndexMax, "1e999", B::IndexMax, notANumber},
        {B::RadiusMin, "", B::RadiusMin, notANumber},
        {B::RadiusMax, "3 um", B::RadiusMax, notANumber},
        {B::RadiusStep, "abc", B::RadiusStep, notANumber},
        {B::RadiusMax, "1e40", B::RadiusMax, notANumber},  // beyond single precision
        {B::RadiusMin, " 2 ", B::RadiusMin, nullptr},      // blanks around a number are no fault
        {B::RadiusMin, "0", B::RadiusMin, "Value must be > 0"},
        {B::RadiusStep, "0", B::RadiusStep, "Step size must be greater than zero"},
        {B::IndexStep, "1e-7", B::IndexStep, "Increase the step size or reduce the maximum/minimum range"},
        {B::RadiusStep, "1e-5", B::RadiusStep, "Increase the step size or reduce the maximum/minimum range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in box " + std::to_string(static_cast<int>(c.box)));
        const ContourReading r = readContourSettings(with(c.box, c.text));
        if (!c.message) {
            EXPECT_TRUE(r.settings);
            continue;
        }
        ASSERT_FALSE(r.settings);
        EXPECT_EQ(r.problem.box, c.refused);
        // The message, then the box it marks by its row and column.
        const std::string& m = r.problem.message;
        EXPECT_EQ(m.substr(0, m.find('\r')), c.message);
        EXPECT_EQ(m.substr(m.rfind('\r') + 1).rfind(contourBoxName(c.refused), 0), 0u) << m;
    }
    EXPECT_EQ(contourBoxName(B::IndexStep), "Refractive index, Step size");
    EXPECT_EQ(contourBoxName(B::RadiusMax), "Radius, Maximum");
}

// Too many spheres: the refusal gives the count and the limit, and the least step of the box it
// names; that step is taken, a step a little below it is not.
TEST(ContourSettings, TooManySpheresQuoteTheLimitAndTheLeastStepThatFits)
{
    for (const auto& [box, text] : {std::pair{ContourBox::IndexStep, "1e-7"}, std::pair{ContourBox::RadiusStep, "1e-5"}}) {
        SCOPED_TRACE(text);
        const ContourReading r = readContourSettings(with(box, text));
        ASSERT_FALSE(r.settings);
        const std::string& m = r.problem.message;
        EXPECT_NE(m.find("1,000,000 at most"), std::string::npos) << m;
        const std::string prefix = contourBoxName(box) + ": enter a step of at least ";
        const auto at = m.find(prefix);
        ASSERT_NE(at, std::string::npos) << m;
        const std::string quoted = m.substr(at + prefix.size(), m.size() - at - prefix.size() - 1);
        const double step = std::stod(quoted);
        EXPECT_TRUE(readContourSettings(with(box, quoted)).settings) << quoted;
        EXPECT_FALSE(readContourSettings(with(box, std::to_string(step * 0.99))).settings) << quoted;
        // The count by hand: (nI + 1)(10 nR + 1) + (10 nI + 1)(nR + 1) with the other step's count.
        const ContourSettings s = *readContourSettings(with(box, quoted)).settings;
        EXPECT_LE((s.nI + 1.0) * (10.0 * s.nR + 1) + (10.0 * s.nI + 1) * (s.nR + 1), 1e6);
    }
}

// With |S|^2 = 1 everywhere the sum over 0 .. 90 degrees is the sum of sin(k d) d, k = 0 .. 900,
// which has the closed form sin(N d / 2) sin((N + 1) d / 2) / sin(d / 2) times d.
TEST(ContourPowers, BandSumOfAConstantAmplitude)
{
    const std::int32_t full = 2 * kContourAngleCount - 1;
    std::vector<double> re(full + 1, 1.0), im(full + 1, 0.0);
    const double d = kHalfPi / (kContourAngleCount - 1);
    const double n = 900;
    const double expected = std::sin(n * d / 2) * std::sin((n + 1) * d / 2) / std::sin(d / 2) * d;
    EXPECT_NEAR(bandPower(re, im, 1, 901, d, 1.0), expected, 1e-13);
    // An imaginary part counts as a real one, and the factor scales the sum.
    std::swap(re, im);
    EXPECT_NEAR(bandPower(re, im, 1, 901, d, 2.5), 2.5 * expected, 1e-12);
    // One angle: sin(theta) times the step.
    EXPECT_DOUBLE_EQ(bandPower(re, im, 901, 901, d, 1.0), std::sin(900 * d) * d);
}

// A sphere's four sums over 0 .. 90 and 90 .. 180 degrees are the power scattered out of the
// beam: incident power density times the scattering cross-section pi r^2 Qsca, which the series
// forms from its coefficients, not from the amplitudes.
TEST(ContourPowers, BothBandsTogetherAreTheScatteredPower)
{
    const double radiusMetres = 2.5e-6, wavelength = 0.65e-6, medium = 1.0, power = 3.0;
    const double k = kTwoPi * medium / wavelength;
    const double x = k * radiusMetres;
    MieSeriesInput in = FullRangeMieInput(x, {1.33, 0}, kContourAngleCount);
    const MieSeriesResult r = SumMieSeries(in);
    ASSERT_TRUE(r.complete);
    const std::int32_t full = 2 * kContourAngleCount - 1;
    std::vector<double> re1(full + 1), im1(full + 1), re2(full + 1), im2(full + 1);
    for (std::int32_t j = 1; j <= full; ++j) {
        re1[j] = r.s1[j].real();
        im1[j] = r.s1[j].imag();
        re2[j] = r.s2[j].real();
        im2[j] = r.s2[j].imag();
    }
    const double step = kHalfPi / (kContourAngleCount - 1);
    const double f = bandPowerFactor(power, k);
    const std::int32_t at90 = contourAngleIndex(90);
    const double sums = bandPower(re1, im1, 1, at90, step, f) + bandPower(re2, im2, 1, at90, step, f) +
                        bandPower(re1, im1, at90, full, step, f) + bandPower(re2, im2, at90, full, step, f);
    const double expected = power * kPi * radiusMetres * radiusMetres * r.qsca;
    EXPECT_NEAR(sums / expected, 1.0, 1e-4) << sums << " W against " << expected << " W";
}

TEST(ContourPoints, BandOneAcrossBandTwoUp)
{
    const ContourPoint p = contourPoint(0.5, 0.25, 1000, 9000, 8000, 2.0);
    EXPECT_DOUBLE_EQ(p.x, 3000);
    EXPECT_DOUBLE_EQ(p.y, 8000);
    const ContourPoint corner = contourPoint(2.0, 2.0, 1000, 9000, 8000, 2.0);
    EXPECT_DOUBLE_EQ(corner.x, 9000);
    EXPECT_DOUBLE_EQ(corner.y, 1000);
}

} // namespace
