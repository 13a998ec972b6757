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
    EXPECT_EQ(frameFileName(0), "5000.bmp");
    EXPECT_EQ(frameFileName(20), "5020.bmp");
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

// A frame of a size distribution: the weighted mean over the neighbouring columns that exist,
// worked out by hand. Four columns of two rows; weights w(0) = 2, w(1) = 1, w(2) = 0.5.
TEST(LeeFrames, SizeDistributionFrameIsTheWeightedMeanOfItsNeighbours)
{
    std::vector<std::vector<LeeRow>> columns(4, std::vector<LeeRow>(2));
    const double perpRed[4] = {1, 2, 4, 8};  // row 0, perpendicular red
    for (int c = 0; c < 4; ++c) {
        columns[c][0].perp[0] = perpRed[c];
        columns[c][1].para[1] = c == 0 ? 10 : 0;  // row 1, parallel green: only column 0
        columns[c][1].perp[2] = 3;                // row 1, perpendicular blue: flat
    }
    const float weights[3] = {2, 1, 0.5f};
    struct Case {
        std::int32_t reach;
        std::int64_t s;
        double perpRed0, paraGreen1;
    };
    const Case cases[] = {
        {2, 1, (1 * 1 + 2 * 2 + 1 * 4 + 0.5 * 8) / 4.5, 10 * 1 / 4.5},  // columns 0 .. 3
        {2, 0, (2 * 1 + 1 * 2 + 0.5 * 4) / 3.5, 10 * 2 / 3.5},         // columns 0 .. 2
        {2, 3, (0.5 * 2 + 1 * 4 + 2 * 8) / 3.5, 0},                    // columns 1 .. 3
        {1, 1, (1 * 1 + 2 * 2 + 1 * 4) / 4.0, 10 / 4.0},               // columns 0 .. 2
        {0, 2, 4, 0},                                                  // its own value
    };
    for (const Case& t : cases) {
        const std::vector<LeeRow> frame = sizeSmoothedFrame(columns, weights, t.reach, t.s);
        ASSERT_EQ(frame.size(), 2u);
        EXPECT_EQ(frame[0].perp[0], static_cast<float>(t.perpRed0)) << t.reach << " " << t.s;
        EXPECT_EQ(frame[1].para[1], static_cast<float>(t.paraGreen1)) << t.reach << " " << t.s;
        EXPECT_EQ(frame[1].perp[2], 3) << t.reach << " " << t.s;  // a flat row stays as it is
        EXPECT_EQ(frame[0].para[0], 0);
    }
}

// Weights never set (w(0) = 0): every row is dark, so the frame shows the background.
TEST(LeeFrames, SizeDistributionFrameWithoutWeightsIsDark)
{
    std::vector<std::vector<LeeRow>> columns(3, std::vector<LeeRow>(2));
    for (auto& column : columns)
        column[1] = {{5, 6, 7}, {8, 9, 10}};
    const float unset[3] = {0, 0, 0};
    const float laterOnly[3] = {0, 1, 1};
    for (std::span<const float> w : {std::span<const float>(unset), std::span<const float>(laterOnly)}) {
        const std::vector<LeeRow> frame = sizeSmoothedFrame(columns, w, 2, 1);
        ASSERT_EQ(frame.size(), 2u);
        const FrameMaxima m = frameMaxima(frame);
        EXPECT_EQ(m.normaliser(), 0);
        float v[9];
        frameRowValues(frame[1], 1, m.normaliser(), v);
        for (float x : v)
            EXPECT_EQ(x, 0);
    }
    EXPECT_TRUE(sizeSmoothedFrame(columns, unset, 2, 3).empty());  // no such column
}
