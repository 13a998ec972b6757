// False colours of maps and Lee diagrams.
#include <gtest/gtest.h>

#include "colour/false_colours.h"
#include "colour/rgb.h"

using namespace colour;

// A brightness of zero or below gives grey whatever the graph. Above zero, the kind of graph and
// the third argument decide between linear and logarithmic.
TEST(FalseColours, ScaleByBrightnessAndGraph)
{
    EXPECT_EQ(falseColourScale(0, kinds::GraphFamily::LeeDiagram, 1), FalseColourScale::Grey);
    EXPECT_EQ(falseColourScale(-1, kinds::GraphFamily::MapImaginarySize, 1), FalseColourScale::Grey);
    // This pair holds the switch for this map: 3 is still linear, 4 is logarithmic.
    EXPECT_EQ(falseColourScale(1, kinds::GraphFamily::MapIndexSize, 3), FalseColourScale::Linear);
    EXPECT_EQ(falseColourScale(1, kinds::GraphFamily::MapIndexSize, 4), FalseColourScale::Logarithmic);
    // Here even 9 stays linear, so the third argument does not switch every kind of map.
    EXPECT_EQ(falseColourScale(2, kinds::GraphFamily::MapImaginarySize, 9), FalseColourScale::Linear);
    // This map switches earlier than the index-size one, between 1 and 2.
    EXPECT_EQ(falseColourScale(1, kinds::GraphFamily::MapRealImaginary, 1), FalseColourScale::Linear);
    EXPECT_EQ(falseColourScale(1, kinds::GraphFamily::MapRealImaginary, 2), FalseColourScale::Logarithmic);
    // A Lee diagram is logarithmic already at 1, where the maps above are linear.
    EXPECT_EQ(falseColourScale(1, kinds::GraphFamily::LeeDiagram, 1), FalseColourScale::Logarithmic);
}

TEST(FalseColours, EveryBandAndItsEdges)
{
    struct Case {
        FalseColourScale scale;
        double v;
        // When set, the dark end of the logarithmic scale fades to 245 instead of black: at s =
        // -5.5, halfway from magenta, red is (255 + 245) / 2 = 250 and green 245 / 2 = 122.5.
        bool grey;
        // Components before rounding and capping, so they may exceed 255: s = 0.5 gives green 255
        // * 1.5 = 382.5.
        Rgb rgb;
        // Red sits in the lowest byte and blue in the third, so pure red is 0x0000FF. Components
        // above 255 are capped here, and 127.5 becomes 128.
        std::uint32_t display;
    } cases[] = {
        // Logarithmic: s = 2.5 v; an edge belongs to the band that ends there.
        {FalseColourScale::Logarithmic, 0, false, {255, 255, 255}, 0xFFFFFF},
        {FalseColourScale::Logarithmic, -0.4, false, {255, 0, 0}, 0x0000FF},      // s = -1: red
        {FalseColourScale::Logarithmic, -0.8, false, {255, 255, 0}, 0x00FFFF},    // s = -2: yellow
        {FalseColourScale::Logarithmic, -1.2, false, {0, 255, 0}, 0x00FF00},      // s = -3: green
        {FalseColourScale::Logarithmic, -1.4, false, {0, 255, 255}, 0xFFFF00},    // s = -3.5: cyan
        {FalseColourScale::Logarithmic, -1.6, false, {0, 0, 255}, 0xFF0000},      // s = -4: blue
        {FalseColourScale::Logarithmic, -2.0, false, {255, 0, 255}, 0xFF00FF},    // s = -5: magenta
        {FalseColourScale::Logarithmic, -2.2, false, {127.5, 0, 127.5}, 0x800080},
        {FalseColourScale::Logarithmic, -3, false, {0, 0, 0}, 0},
        {FalseColourScale::Logarithmic, -3, true, {245, 245, 245}, 0xF5F5F5},     // fades to the grey
        {FalseColourScale::Logarithmic, -2.2, true, {250, 122.5, 250}, 0xFA7AFA},
        {FalseColourScale::Logarithmic, 0.2, false, {255, 382.5, 382.5}, 0xFFFFFF},  // above the maximum
        // Linear, 0 .. 4.
        {FalseColourScale::Linear, 0, false, {0, 0, 0.00051}, 0},  // raised to 0.000001 first
        {FalseColourScale::Linear, 0.25, false, {0, 0, 127.5}, 0x800000},
        {FalseColourScale::Linear, 1, false, {0, 255, 255}, 0xFFFF00},
        {FalseColourScale::Linear, 2.5, false, {255, 127.5, 0}, 0x0080FF},
        {FalseColourScale::Linear, 4, false, {255, 255, 255}, 0xFFFFFF},
        {FalseColourScale::Linear, 10, false, {255, 255, 255}, 0xFFFFFF},
        // Grey.
        {FalseColourScale::Grey, 0.5, false, {127.5, 127.5, 127.5}, 0x808080},
        {FalseColourScale::Grey, -0.5, false, {0, 0, 0}, 0},
        {FalseColourScale::Grey, 1.5, false, {382.5, 382.5, 382.5}, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        const FalseColour f = falseColour(c.scale, c.v, c.grey);
        // The tolerance absorbs rounding in products such as 2.5 * -2.2, yet is fine enough to
        // tell the 0.00051 of blue at linear zero from 0.
        EXPECT_NEAR(f.rgb.red, c.rgb.red, 1e-9) << c.v;
        EXPECT_NEAR(f.rgb.green, c.rgb.green, 1e-9) << c.v;
        EXPECT_NEAR(f.rgb.blue, c.rgb.blue, 1e-9) << c.v;
        EXPECT_EQ(displayColour(f.rgb), c.display) << c.v;
        // Only the logarithmic scale reports a band; the optional stays empty for linear and grey.
        EXPECT_EQ(f.band.has_value(), c.scale == FalseColourScale::Logarithmic);
    }
    // The returned value is the one after raising to the lower limit, not the -2 passed in.
    EXPECT_DOUBLE_EQ(falseColour(FalseColourScale::Linear, -2, false).value, 0.000001);
    // The band holds the scaled position, 2.5 * -1.4 = -3.5, not a band number.
    EXPECT_DOUBLE_EQ(*falseColour(FalseColourScale::Logarithmic, -1.4, false).band, -3.5);
}
