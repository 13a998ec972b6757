// The scales of the impulse-response graph: decades of the logarithmic axis, the spacing of
// the linear one, the samples of a time range (wrapped and cut to the window) and the cutting
// of curve segments at the top and bottom of the box.
#include <gtest/gtest.h>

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
