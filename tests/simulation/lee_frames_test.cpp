// The frames of a Lee diagram: captions, file names and each frame's own scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "simulation/lee_frames.h"

using namespace sky;

TEST(LeeFrames, CaptionsAndFileNames)
{
    // 10 to 1000 um in 20 steps: each radius 100^(1/20) times the one before, to 2 decimals.
    const float ratio = static_cast<float>(std::pow(1000.0 / 10.0, 1.0 / 20));
    EXPECT_EQ(frameCaption(true, 10, 1000, ratio, 20, 0), "r =  10 \u00B5m");
    EXPECT_EQ(frameCaption(true, 10, 1000, ratio, 20, 1), "r =  12.59 \u00B5m");
    EXPECT_EQ(frameCaption(true, 10, 1000, ratio, 20, 2), "r =  15.85 \u00B5m");
    EXPECT_EQ(frameCaption(true, 10, 1000, ratio, 20, 20), "r =  1000 \u00B5m");
    // 1.3 to 1.4 in 10 steps.
    const char* want[] = {"n =  1.3", "n =  1.31", "n =  1.32", "n =  1.33", "n =  1.34", "n =  1.35",
                          "n =  1.36", "n =  1.37", "n =  1.38", "n =  1.39", "n =  1.4"};
    for (int s = 0; s <= 10; ++s)
        EXPECT_EQ(frameCaption(false, 1.3f, 1.4f, 0, 10, s), want[s]);
    EXPECT_EQ(frameFileName(0), " 5000.bmp");
    EXPECT_EQ(frameFileName(20), " 5020.bmp");
}

// Each frame is scaled by its own brightest perpendicular or parallel component.
TEST(LeeFrames, EachFrameHasItsOwnScale)
{
    std::vector<LeeRow> rows(3);
    rows[0] = {{1, 2, 3}, {4, 0, 0}};
    rows[1] = {{8, 0, 1}, {0, 6, 0}};
    rows[2] = {{0, 0, 0}, {0, 0, 10}};
    const FrameMaxima m = frameMaxima(rows);
    EXPECT_EQ(m.perp, 8);
    EXPECT_EQ(m.par, 10);
    EXPECT_EQ(m.unpol, 5);
    EXPECT_EQ(m.normaliser(), 10);
    float v[9];
    frameRowValues(rows[1], 2, m.normaliser(), v);
    const float want[9] = {408, 0, 51, 0, 306, 0, 204, 153, 25.5};
    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(v[i], want[i]) << i;
    // A column without light: the background shows.
    frameRowValues(rows[1], 2, 0, v);
    for (float x : v)
        EXPECT_EQ(x, 0);
}
