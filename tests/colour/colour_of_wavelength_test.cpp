// The colour of a wavelength: values at the band edges and inside each band, worked out by
// hand from the ramp's breakpoints and slopes (255 x the fraction of each segment).
#include <gtest/gtest.h>

#include "colour/colour_of_wavelength.h"

namespace {

struct Case {
    double micrometres;
    double red, green, blue;
};

TEST(ColourOfWavelength, RampThroughTheVisibleBandAndBeyond)
{
    const Case cases[] = {
        {0.30, 743.72025, 0, 255},      // red keeps rising below the visible band
        {0.38, 318.73725, 0, 255},
        {0.40, 212.49150, 0, 255},
        {0.44, 0, 0, 255},             // 440 nm belongs to the violet band
        {0.45, 0, 51, 255},
        {0.49, 0, 255, 255},           // 490 nm to the blue-green band
        {0.50, 0, 255, 127.5},
        {0.51, 0, 255, 0},
        {0.55, 145.714140, 255, 0},
        {0.58, 255, 254.9898, 0},
        {0.60, 255, 176.5314, 0},
        {0.645, 255, 0, 0},
        {0.65, 255, 0, 0},
        {0.70, 255, 0, 0},
        {10.0, 255, 0, 0},
    };
    for (const auto& c : cases) {
        double r = -1, g = -1, b = -1;
        colRGB2(c.micrometres, r, g, b);
        EXPECT_NEAR(r, c.red, 1e-3) << c.micrometres;
        EXPECT_NEAR(g, c.green, 1e-3) << c.micrometres;
        EXPECT_NEAR(b, c.blue, 1e-3) << c.micrometres;
    }
}

TEST(ColourOfWavelength, ContinuousInsideTheBandsAndSteppingAt580nm)
{
    double r1, g1, b1, r2, g2, b2;
    for (double nm : {440.0, 490.0, 510.0}) {
        colRGB2((nm - 1e-9) / 1000, r1, g1, b1);
        colRGB2((nm + 1e-9) / 1000, r2, g2, b2);
        EXPECT_NEAR(r1, r2, 1e-4) << nm;
        EXPECT_NEAR(g1, g2, 1e-4) << nm;
        EXPECT_NEAR(b1, b2, 1e-4) << nm;
    }
    colRGB2(0.58 - 1e-12, r1, g1, b1);
    colRGB2(0.58, r2, g2, b2);
    EXPECT_NEAR(r1, 254.9997, 1e-3);
    EXPECT_EQ(r2, 255);
}

} // namespace
