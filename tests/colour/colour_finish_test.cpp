// Finishing a computed colour: overflow, gamma correction and the display colour.
#include <gtest/gtest.h>

#include <cmath>

#include "colour/colour_finish.h"
#include "numeric/fixture_table.h"

using namespace colour;

namespace {

void expectRgb(const Rgb& c, double r, double g, double b, double tol = 1e-9)
{
    EXPECT_NEAR(c.red, r, tol);
    EXPECT_NEAR(c.green, g, tol);
    EXPECT_NEAR(c.blue, b, tol);
}

} // namespace

TEST(ColourFinish, OverflowByEachRule)
{
    struct Case {
        Overflow mode;
        Rgb in;
        Rgb out;
    } cases[] = {
        {Overflow::Photo, {300, 100, -5}, {255, 100, -5}},      // negatives stay
        {Overflow::PeakWhite, {256, 10, 0}, {255, 255, 255}},
        {Overflow::Freeze, {510, 255, 0}, {255, 127.5, 0}},
        {Overflow::Freeze, {300, 600, 150}, {127.5, 255, 63.75}},  // the largest need not be red
    };
    for (const auto& c : cases) {
        Rgb v = c.in;
        saturate(c.mode, v);
        expectRgb(v, c.out.red, c.out.green, c.out.blue);
    }
}

TEST(ColourFinish, OverflowOnlyAbove255)
{
    // (255, 10, 0) is full but not over: finishing leaves its hue, Peak White or not.
    Rgb c{255, 10, 0};
    finishColour({Overflow::PeakWhite, Gamma::None}, c);
    expectRgb(c, 255, 10, 0);
    c = {256, 10, 0};
    finishColour({Overflow::PeakWhite, Gamma::None}, c);
    expectRgb(c, 255, 255, 255);
}

TEST(ColourFinish, GammaCurveIsTheTelevisionStandardsTransfer)
{
    EXPECT_NEAR(gammaCurve(4.59), 20.655, 1e-9);  // the linear branch up to 0.018 of full scale
    EXPECT_NEAR(gammaCurve(4.6), 20.76, 0.01);    // the power branch just above it
    EXPECT_NEAR(gammaCurve(255), 255, 1e-9);
    EXPECT_EQ(gammaCurve(0), 0);
    EXPECT_EQ(gammaCurve(-2), -9);
    // On the scale of 0 .. 1 the curve is the published transfer function V(L); at L = 0.018
    // itself our curve stays on the linear branch, 2.5e-4 below the power branch.
    for (const auto& row : ReadFixtureTable("colour/bt709.txt"))
        EXPECT_NEAR(gammaCurve(255 * row[0]) / 255, row[1], row[0] == 0.018 ? 3e-4 : 1e-12) << "L = " << row[0];
}

TEST(ColourFinish, GammaIndividuallyOrByGroup)
{
    Rgb c{4.59, 255, 0};
    gammaCorrect(Gamma::Individual, c);
    expectRgb(c, 20.655, 255, 0);

    c = {255, 128, 0};  // gain f(255) / 255 = 1
    gammaCorrect(Gamma::Group, c);
    expectRgb(c, 255, 128, 0);

    c = {100, 50, 25};  // one gain f(100) / 100 for all three: the hue stays
    gammaCorrect(Gamma::Group, c);
    const double gain = gammaCurve(100) / 100;
    EXPECT_NEAR(gain, 1.5866, 1e-4);
    expectRgb(c, 100 * gain, 50 * gain, 25 * gain);

    c = {0, -3, -1};  // a black point keeps its components
    gammaCorrect(Gamma::Group, c);
    expectRgb(c, 0, -3, -1);
    c = {-2, -4, -8};  // a negative largest component takes the gain 4.5
    gammaCorrect(Gamma::Group, c);
    expectRgb(c, -9, -18, -36);
}

TEST(ColourFinish, DisplayColourIsWholeAndLimited)
{
    Rgb c{-3, 12.5, 13.5};
    raiseNegatives(c);
    expectRgb(c, 0, 12.5, 13.5);  // the caller's values keep their fractions
    EXPECT_EQ(displayColour(c), 0u + 256u * 12 + 65536u * 14);  // halves to the even neighbour
    EXPECT_EQ(displayColour(318.7, 0, 255), 0xFF0000u | 0xFFu);  // a red above 255 does not wrap
    EXPECT_EQ(displayColour(-1, 254.5, 255.4), 254u * 256 + 255u * 65536);
}

// Components rounded half to even and held to 0 .. 255: halves, their neighbours one unit in the
// last place away, signed zeros and values far outside (worked by hand).
TEST(ColourFinish, ComponentsRoundHalvesToEvenWithinTheRange)
{
    const struct {
        double value;
        int whole;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {127.5, 128},
                 {128.5, 128},
                 {254.5, 254},
                 {255.5, 255},
                 {std::nextafter(0.5, 1.0), 1},
                 {std::nextafter(0.5, 0.0), 0},
                 {std::nextafter(2.5, 3.0), 3},
                 {std::nextafter(1.5, 1.0), 1},
                 {-0.0, 0},
                 {-0.4, 0},
                 {-0.5, 0},
                 {-0.6, 0},
                 {255.49, 255},
                 {256.5, 255},
                 {1e300, 255},
                 {-1e300, 0},
                 {4503599627370495.5, 255},
                 {7.0, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(wholeComponent(c.value), c.whole) << c.value;
}
