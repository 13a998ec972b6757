// The scales of the impulse-response graph: decades of the logarithmic axis, the spacing of
// the linear one, the samples of a time range (wrapped and cut to the window) and the cutting
// of curve segments at the top and bottom of the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "timedomain/impulse_graph.h"

using namespace timedomain;

TEST(ImpulseGraph, DecadesOfALogarithmicAxis)
{
    const Decades d = logDecades(1e-18, 1e12);
    EXPECT_EQ(d.d1, -18);
    EXPECT_EQ(d.d2, 11);
    EXPECT_EQ(d.q, 6);  // lines at 1e-18, 1e-12, 1e-6, 1, 1e6, 1e12
    const Decades narrow = logDecades(1e-3, 1);
    EXPECT_EQ(narrow.d1, -3);
    EXPECT_EQ(narrow.d2, -1);  // the lines run to d2 + 1: 1e-3 .. 1
    EXPECT_EQ(narrow.q, 1);
}

TEST(ImpulseGraph, SpacingOfALinearAxis)
{
    struct Case {
        double ymin, ymax, spacing;
    };
    const Case cases[] = {{0, 0.3, 0.05}, {0, 1, 0.5},    {0, 7, 1},        {0, 30, 5},
                          {0, 150, 20},   {0, 1000, 200}, {0.2, 0.3, 0.05}, {0.29, 0.3, 0.001}};
    for (const Case& c : cases)
        EXPECT_NEAR(linearSpacing(c.ymin, c.ymax), c.spacing, 1e-12 * c.spacing) << c.ymin << " " << c.ymax;
}

TEST(ImpulseGraph, SamplesOfATimeRange)
{
    const double dt = 0.5416667;
    SampleRange r = sampleRange(12, 80, dt, 1024);
    EXPECT_EQ(r.first, 22);   // 22.15
    EXPECT_EQ(r.last, 148);   // 147.69
    // Longer than the window: cut to its N samples.
    r = sampleRange(-400, 554, dt, 1024);
    EXPECT_EQ(r.first, -738);
    EXPECT_EQ(r.last, -738 + 1023);
    EXPECT_EQ(wrappedSample(-1, 8), 7);
    EXPECT_EQ(wrappedSample(-17, 8), 7);
    EXPECT_EQ(wrappedSample(8, 8), 0);
    EXPECT_EQ(wrappedSample(19, 8), 3);
}

TEST(ImpulseGraph, SegmentsAreCutAtTopAndBottomOnly)
{
    // Box 0..100 across, 10 (top) .. 90 (bottom).
    auto s = impulseSegment(10, 0, 30, 40, 0, 100, 10, 90);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->x1, 15);
    EXPECT_DOUBLE_EQ(s->y1, 10);
    EXPECT_DOUBLE_EQ(s->x2, 30);
    s = impulseSegment(10, 50, 30, 130, 0, 100, 10, 90);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->x2, 20);
    EXPECT_DOUBLE_EQ(s->y2, 90);
    // Not cut at the sides: a segment leaving the box to the right is not drawn.
    EXPECT_FALSE(impulseSegment(90, 50, 110, 50, 0, 100, 10, 90));
    EXPECT_FALSE(impulseSegment(-5, 50, 10, 50, 0, 100, 10, 90));
    EXPECT_TRUE(impulseSegment(0, 50, 100, 50, 0, 100, 10, 90));
}

// The time boxes show a time from 10000 fs on rounded down to 0.1 fs: seven characters, never
// past the time; a shorter time as it is.
TEST(TimeBoxText, FitsTheBoxAndNeverPassesTheTime)
{
    const std::pair<double, const char*> cases[] = {
        {70997.34, "70997.3"}, {70997.39, "70997.3"}, {10000.05, "10000"}, {554.67, "554.67"},
        {2.3, "2.3"},          {0, "0"},              {10000, "10000"},
    };
    for (const auto& [fs, text] : cases)
        EXPECT_EQ(timedomain::timeBoxText(fs), text) << fs;
}

// A row of the angle-time map read over a time range: n = 8 samples 2 fs apart, the row's value
// at column j is j + 1 (perpendicular) and 10 (j + 1) (parallel). The range runs from its first
// sample in element 0, wrapping round the window; the times follow the axis's range.
TEST(ImpulseGraph, SamplesOfAMapRow)
{
    const std::vector<float> perp = {1, 2, 3, 4, 5, 6, 7, 8}, para = {10, 20, 30, 40, 50, 60, 70, 80};
    struct Case {
        const char* name;
        double xMin, xMax;
        std::vector<double> perp;  // elements 0 .. 7
        std::int64_t count;
        double firstTime;
    };
    const Case cases[] = {
        // Samples 1 .. 4 (2 .. 8 fs): columns 1 .. 4.
        {"inside the window", 2, 8, {2, 3, 4, 5, 0, 0, 0, 0}, 3, 2},
        // Samples -2 .. 2: columns 6, 7, 0, 1, 2.
        {"before the window's start", -4, 4, {7, 8, 1, 2, 3, 0, 0, 0}, 4, -4},
        // Samples 0 .. 20 cut to the window's 8: columns 0 .. 7.
        {"longer than the window", 0, 40, {1, 2, 3, 4, 5, 6, 7, 8}, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SampleRange range = sampleRange(c.xMin, c.xMax, 2, 8);
        const ImpulseSamples s = mapImpulseSamples(perp, para, range, c.xMin, c.xMax, 2, 8);
        ASSERT_EQ(s.perp.size(), 8u);
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(s.perp[k], c.perp[k]) << k;
            EXPECT_EQ(s.para[k], 10 * c.perp[k]) << k;
            EXPECT_EQ(s.unpol[k], 5.5 * c.perp[k]) << k;
            EXPECT_EQ(s.x[k], c.firstTime + 2.0 * static_cast<double>(k)) << k;
        }
        EXPECT_EQ(s.count, c.count);
        double lowest = 1e12, highest = 0;
        for (std::int64_t i = range.first; i <= range.last; ++i) {
            lowest = std::min(lowest, double(perp[static_cast<std::size_t>(wrappedSample(i, 8))]));
            highest = std::max(highest, double(para[static_cast<std::size_t>(wrappedSample(i, 8))]));
        }
        EXPECT_EQ(s.lowest, lowest);
        EXPECT_EQ(s.highest, highest);
    }
    // A row the map does not hold reads zeros; the extremes then start from 0.
    const ImpulseSamples empty = mapImpulseSamples({}, {}, sampleRange(2, 8, 2, 8), 2, 8, 2, 8);
    EXPECT_EQ(empty.perp, std::vector<double>(8, 0.0));
    EXPECT_EQ(empty.highest, 0);
    EXPECT_EQ(empty.lowest, 0);
}

// The efficiencies' responses hold time (k - n/2) dt in element k: with n = 8 and dt = 0.5 fs,
// element 0 is -2 fs. The samples of 0 .. 1 fs are elements 4 .. 6; past the window's end the
// responses start again.
TEST(ImpulseGraph, SamplesOfTheEfficiencyResponses)
{
    const std::vector<double> ext = {0, 1, 2, 3, 4, 5, 6, 7}, sca = {0, -1, -2, -3, -4, -5, -6, -7},
                              abs = {8, 8, 8, 8, 8, 8, 8, 8};
    const ImpulseSamples s = efficiencyImpulseSamples(ext, sca, abs, 0, 1, 0.5, 8);
    const std::vector<double> expectedExt = {4, 5, 6, 7, 0, 1, 2, 3};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(s.perp[k], expectedExt[k]) << k;
        EXPECT_EQ(s.para[k], -expectedExt[k]) << k;
        EXPECT_EQ(s.unpol[k], 8) << k;
        EXPECT_EQ(s.x[k], 0.5 * static_cast<double>(k)) << k;
    }
    EXPECT_EQ(s.count, 2);
    // The extremes of elements 4 .. 6 of both responses.
    EXPECT_EQ(s.highest, 6);
    EXPECT_EQ(s.lowest, -6);
}
