// The captured light of a white-light graph scaled again for the angles a painting shows.
#include <gtest/gtest.h>

#include <vector>

#include "colour/captured_light.h"

using namespace colour;

namespace {

// Five angles, 176 to 180 degrees in steps of 1 (angle indices 177 .. 181), each grey of the
// given light, finished without gamma.
CapturedLight greyLight(const std::vector<double>& light)
{
    CapturedLight c;
    c.rescale = true;
    c.size(static_cast<std::int64_t>(light.size()));
    c.firstIndex = 177;
    c.step = 1;
    c.brightness = 1;
    c.finish.gamma = Gamma::None;
    for (std::size_t k = 0; k < light.size(); ++k) {
        const Rgb g{light[k], light[k], light[k]};
        c.put(static_cast<std::int64_t>(k), g, g, g);
    }
    return c;
}

} // namespace

// The brightest light among the angles shown sets the scale: 255 x light / that maximum. Light
// outside the view (here 8 at 176 degrees) does not, and neither does the glory's central lobe
// (cones of x = 90: 1.53 degrees from 180) when the view reaches it.
TEST(CapturedLight, APaintingIsScaledByTheLightItShows)
{
    CapturedLight c = greyLight({8, 1, 2, 4, 20});
    std::vector<float> table(5 * 9);
    finishForView(c, 177, 178, table.data());
    const auto at = [&](int row, int k) { return table[static_cast<std::size_t>(row) * 5 + static_cast<std::size_t>(k)]; };
    for (int row : {0, 4, 8}) {
        EXPECT_FLOAT_EQ(at(row, 1), 127.5f) << row;
        EXPECT_FLOAT_EQ(at(row, 2), 255.0f) << row;
    }
    // The view to 180 degrees: the glory's lobe (179 and 180) left out, 178 sets the scale.
    c.cones = peakCones(90);
    finishForView(c, 177, 180, table.data());
    EXPECT_FLOAT_EQ(at(0, 2), 255.0f);
    EXPECT_FLOAT_EQ(at(0, 1), 127.5f);
}
