/*
 * Checks the rules applied to a beam's typed input: when a warning or refusal appears and its
 * exact text, how texts become numbers, and how series limits and listings are handled. Most cases
 * sit just on either side of a threshold, so a shifted limit or a changed rounding shows up. The
 * expected strings include their spacing and number format, so rewording a message means changing
 * it here too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/constants.h"
#include "scattering/beams/beam_rules.h"

using namespace beams;

namespace {

// The beam parameter s = 1 / (k w0) with k = 2 pi / wavelength; both lengths must be in the same
// unit.
double S(double w0, double wavelength) { return 1 / ((kTwoPi / wavelength) * w0); }

} // namespace

// The half-width warning recommends 5 lambda/pi .. 7.5 lambda/pi; s = 0.1 itself passes.
TEST(BeamRules, HalfWidthWarning)
{
    // Two decimals, a blank in the place of the sign and no zero before the point: 0.4775 gives "
    // .48".
    EXPECT_EQ(WarningNumber(1.0345), " 1.03");
    EXPECT_EQ(WarningNumber(0.4775), " .48");
    const auto at065 = HalfWidthWarning(S(1.0, 0.65), 0.65); // s about 0.1035
    ASSERT_TRUE(at065);
    EXPECT_EQ(*at065, "Recommended values of beam\rhalf-width w0 > 1.03 - 1.55 \u00B5m");
    // Here s is given directly and only triggers the warning; the range comes from the wavelength
    // alone: 5 * 0.3 / pi = 0.477 and 7.5 * 0.3 / pi = 0.716.
    const auto at03 = HalfWidthWarning(0.2, 0.3);
    ASSERT_TRUE(at03);
    EXPECT_EQ(*at03, "Recommended values of beam\rhalf-width w0 > .48 - .72 \u00B5m");
    EXPECT_FALSE(HalfWidthWarning(0.1, 0.65));
    EXPECT_FALSE(HalfWidthWarning(S(20, 0.65), 0.65));
}

// The sphere must lie within z0 - zR .. z0 + zR, zR = pi w0^2 / lambda.
TEST(BeamRules, SpreadingCheck)
{
    const double lambda = 0.65, radius = 10;
    // sqrt(10 * 0.65 / pi) = 1.438, which the messages show as 1.44. zR grows with the square of
    // w0, so the factor 0.999 below brings it to 9.98, just short of the radius.
    const double w0Edge = std::sqrt(radius * lambda / kPi); // zR = radius
    EXPECT_FALSE(SpreadingCheck(w0Edge * 1.0001, 0, lambda, radius));
    const auto narrow = SpreadingCheck(w0Edge * 0.999, 0, lambda, radius);
    ASSERT_TRUE(narrow);
    EXPECT_FALSE(narrow->centreToo);
    EXPECT_EQ(narrow->text, "Set w0 > 1.44 \u00B5m to increase the spreading length of the Gaussian beam");
    // 2000 - 1933 = 67 lies beyond the near side of the sphere at -10, so the centre is at fault
    // although w0 is ample; the suggested w0 still depends on radius and wavelength only.
    const auto shifted = SpreadingCheck(20, 2000, lambda, radius); // zR 1933: z0 - zR > -a
    ASSERT_TRUE(shifted);
    EXPECT_TRUE(shifted->centreToo);
    EXPECT_EQ(shifted->text,
              "Set w0 > 1.44 \u00B5m and/or set z0 = 0 to increase the spreading length of the Gaussian beam");
    // 1900 - 1933 = -33 is below -10, so the sphere fits again.
    EXPECT_FALSE(SpreadingCheck(20, 1900, lambda, radius));
}

// Under Lock's definition the tilt texts as typed leave an amplitude's terms out.
TEST(BeamRules, TiltTextsThatLeaveAnAmplitudeOut)
{
    // The match is on the text, not the number: "180" leaves out S1, while "180.0" and " 90" leave
    // out nothing. Without the lock flag no text does.
    const struct {
        const char* phi;
        bool lock, s1, s2;
    } cases[] = {
        {"180", true, true, false},  {"-180", true, true, false}, {"0", true, true, false},
        {"180.0", true, false, false}, {" 90", true, false, false}, {"90", true, false, true},
        {"-90", true, false, true},  {"270", true, false, true},  {"90", false, false, false},
        {"0", false, false, false},  {"45", true, false, false},
    };
    for (const auto& c : cases) {
        const BeamValues v = ReadBeam({"0", "-40", "0", "20", c.phi, c.lock});
        EXPECT_EQ(v.skipS1, c.s1) << c.phi << " " << c.lock;
        EXPECT_EQ(v.skipS2, c.s2) << c.phi << " " << c.lock;
    }
    // The number at the start of a text counts and the rest is dropped, so "20abc" reads as 20;
    // exponents are understood.
    const BeamValues v = ReadBeam({"1.5", "-40", "2e1", "20abc", "30", false});
    EXPECT_EQ(v.x0, 1.5);
    EXPECT_EQ(v.z0, 20);
    EXPECT_EQ(v.w0, 20);
    EXPECT_EQ(v.phiDegrees, 30);
}

TEST(BeamRules, BeamsThatCannotBeComputed)
{
    // w0 must come out finite and above 0: "abc" reads as 0 and "1e999" exceeds the double range,
    // so both are refused.
    for (const char* w0 : {"0", "-1", "abc", "1e999", ""})
        EXPECT_TRUE(BeamProblem({"0", "0", "0", w0, "90", false})) << w0;
    EXPECT_TRUE(BeamProblem({"1e999", "0", "0", "20", "90", false}));
    EXPECT_TRUE(BeamProblem({"0", "0", "0", "20", "-1e400", false}));
    EXPECT_FALSE(BeamProblem({"0", "-40", "0", "20", "90", false}));
    EXPECT_FALSE(BeamProblem({"abc", "", "0", "0.001", "90", true})); // texts without a number read as 0
}

TEST(BeamRules, SeriesLimitsDialogFromMoreThan99Orders)
{
    // The flag asks for the dialog whatever the number of orders, as with 4 below.
    EXPECT_FALSE(SeriesLimitsDialogWanted(99, false));
    EXPECT_TRUE(SeriesLimitsDialogWanted(100, false));
    EXPECT_TRUE(SeriesLimitsDialogWanted(4, true));
}

// Typed limits are taken rounded when one of the four changed, and refused out of range; the
// computed ones stand as they are; the threshold must be a number of 0 or more.
TEST(BeamRules, TypedLimits)
{
    // In order lmax, mmax, mmax1, jmax1; the typed form adds the error threshold as a fifth value,
    // which does not count as a change.
    const SeriesLimits computed{117, 4, 70, 1000};
    const LimitsOutcome same = ReadTypedLimits({117, 4, 70, 1000, 1e-20}, computed);
    EXPECT_TRUE(same.problem.empty());
    EXPECT_FALSE(same.changed);
    EXPECT_EQ(same.limits.lmax, 117);

    const LimitsOutcome typed = ReadTypedLimits({200.5, 10.5, 70, 32767, 0}, computed);
    EXPECT_TRUE(typed.problem.empty());
    EXPECT_TRUE(typed.changed);
    EXPECT_EQ(typed.limits.lmax, 200); // halves to even
    EXPECT_EQ(typed.limits.mmax, 10);
    EXPECT_EQ(typed.limits.jmax1, 32767);

    // Each row breaks one rule and keeps the others, so the message shows which check fired.
    // 100000 and 100 are each in range, but 100001 * 101 = 10100101 exceeds the product limit.
    const struct {
        TypedLimits typed;
        const char* problem;
    } refused[] = {
        {{0, 4, 70, 1000, 1e-20}, "Lmax must be a whole number from 1 to 250000"},
        {{250001, 4, 70, 1000, 1e-20}, "Lmax must be a whole number from 1 to 250000"},
        {{117, -1, 70, 1000, 1e-20}, "Mmax must be a whole number from 0 to Lmax"},
        {{117, 118, 70, 1000, 1e-20}, "Mmax must be a whole number from 0 to Lmax"},
        {{100000, 100, 70, 1000, 1e-20}, "(Lmax + 1) x (Mmax + 1) must not exceed 5000000"},
        {{117, 4, -1, 1000, 1e-20}, "Mmax1 must be a whole number of 0 or more"},
        {{117, 4, 70, 0, 1e-20}, "Jmax1 must be a whole number from 1 to 32767"},
        {{117, 4, 70, 32768, 1e-20}, "Jmax1 must be a whole number from 1 to 32767"},
        {{117, 4, 70, 1000000, 1e-20}, "Jmax1 must be a whole number from 1 to 32767"},
        {{117, 4, 70, 1000, -1}, "Error must be a number of 0 or more"},
        {{117, 4, 70, 1000, INFINITY}, "Error must be a number of 0 or more"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(ReadTypedLimits(c.typed, computed).problem, c.problem) << c.problem;

    // Computed limits beyond the typed ranges (a tiny sphere far off the axis) stand.
    EXPECT_TRUE(ReadTypedLimits({9, 100, 70, 1000, 1e-20}, {9, 100, 70, 1000}).problem.empty());
}

TEST(BeamRules, ListingTexts)
{
    // Length is w0 / s, here 20 / 0.0051725 = 3866.6022, twice the zR of the spreading check.
    // Trailing zeros are dropped, and the imaginary part carries its own sign after the "i".
    const BeamValueLines lines = BeamValueListing(0.0051725, 20, {2.4374, -0.1});
    EXPECT_EQ(lines.s, "s =  .0052");
    EXPECT_EQ(lines.length, "Length =  3866.6022");
    EXPECT_EQ(lines.q, "Q =  2.4374 + i-.1");
    EXPECT_EQ(TimingText("Beam shape coefficients: ", 1.234), "Beam shape coefficients:  1.23");
}
