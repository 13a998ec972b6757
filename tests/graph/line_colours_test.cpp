// The two colours of a curve from the components of its line colour.
#include <gtest/gtest.h>

#include "graph/line_colours.h"

namespace {

TEST(LineColours, HalvesRoundToEvenAndComponentsStayWithin255)
{
    struct Case {
        double red, green, blue;
        tk::Colour first, second;
    };
    const Case cases[] = {
        {255, 127, 0, tk::RGB(255, 127, 0), tk::RGB(128, 64, 0)},  // 127.5 to 128, 63.5 to 64
        {255, 0, 0, tk::RGB(255, 0, 0), tk::RGB(128, 0, 0)},
        // The colour of 380 nm: red 318.7 is shown as full red, half of it as 159.
        {318.73725, 0, 255, tk::RGB(255, 0, 255), tk::RGB(159, 0, 128)},
    };
    for (const auto& c : cases) {
        const graph::LineColours l = graph::lineColoursOf(c.red, c.green, c.blue);
        EXPECT_EQ(l.first, c.first) << c.red;
        EXPECT_EQ(l.second, c.second) << c.red;
    }
}

} // namespace
