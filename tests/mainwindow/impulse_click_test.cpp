#include "mainwindow/impulse_click.h"

#include <gtest/gtest.h>

#include <limits>

using namespace selection;

TEST(ImpulseClick, AnglesRunFromFirstToLastInSteps)
{
    EXPECT_EQ(impulseAngles(170, 180, 2.5), (std::vector<double>{170, 172.5, 175, 177.5, 180}));
    // Repeated addition of 0.1 passes 0.3 by a rounding error, so the last angle is dropped
    // (as the calculation stepped); the click below is clamped to the entries there are.
    EXPECT_EQ(impulseAngles(0, 0.3, 0.1), (std::vector<double>{0, 0.1, 0.2}));
    EXPECT_EQ(impulseAngles(0.05, 0.25, 0.1), (std::vector<double>{0.05, 0.15, 0.25}));
    // A range that is no whole number of steps ends at the last angle below its end.
    EXPECT_EQ(impulseAngles(0, 1, 0.3), (std::vector<double>{0, 0.3, 0.6, 0.9}));
    EXPECT_TRUE(impulseAngles(0, 10, 0).empty());
    EXPECT_TRUE(impulseAngles(0, 10, -1).empty());
}

TEST(ImpulseClick, HeightMapsLinearlyFromTopToBottom)
{
    EXPECT_DOUBLE_EQ(clickedAngle(170, 180, 3400, 3400, 9800), 170);
    EXPECT_DOUBLE_EQ(clickedAngle(170, 180, 6600, 3400, 9800), 175);
    EXPECT_DOUBLE_EQ(clickedAngle(170, 180, 9800, 3400, 9800), 180);
}

TEST(ImpulseClick, EntryIsRoundedHalfUpAndClampedToTheList)
{
    EXPECT_EQ(clickedEntry(171.2, 170, 2.5, 5), 0);
    EXPECT_EQ(clickedEntry(171.25, 170, 2.5, 5), 1);  // exactly half a step goes up
    EXPECT_EQ(clickedEntry(179.9, 170, 2.5, 5), 4);
    // 0 .. 1 in steps of 0.3 holds 0, 0.3, 0.6, 0.9: a click near 1 would give entry 4.
    EXPECT_EQ(clickedEntry(0.99, 0, 0.3, 4), 3);
    EXPECT_EQ(clickedEntry(0.5, 0, 0.3, 0), -1);
}

// Typed x limits and steps that the boxes can hold by the time of the click: the list is
// built only over the part of the range that the 0 .. 180 degree grid holds, at a step the
// result arrays can hold, or not at all.
TEST(ImpulseClick, ListStaysOnTheAngleGrid)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double xmin, xmax, step;
        std::vector<double> angles;
    };
    const Row rows[] = {
        {-1e9, 0, 9, {0}},                  // a range far below the grid (1e8 entries before)
        {1e20, 2e20, 1, {}},                // a step that no longer advances the angle
        {-3.1e305, 0, inf, {}},             // "-310E303", "", "3E333": an infinite step
        {-inf, 0, 1, {}},
        {0, inf, 1, {}},
        {nan, 10, 1, {}},
        {0, 10, nan, {}},
        {0, 10, inf, {}},
        {175, 1e6, 2, {175, 177, 179}},    // clipped at 180 degrees
        {-3, 2, 1, {0, 1, 2}},              // clipped at 0 degrees
        {10, 5, 1, {}},                     // an empty range
        {5, 5, 1e-300, {}},                 // a step too fine for any grid
        {5, 5, 1e-4, {5}},                  // the finest grid's step
    };
    for (const Row& r : rows)
        EXPECT_EQ(impulseAngles(r.xmin, r.xmax, r.step), r.angles) << r.xmin << " " << r.xmax << " " << r.step;
    // The finest grid: 1,800,001 angles, or one less where the added steps pass 180 degrees.
    EXPECT_GE(impulseAngles(0, 180, 1e-4).size(), 1800000u);
    EXPECT_LE(impulseAngles(0, 180, 1e-4).size(), 1800001u);
    const auto range = impulseAngleRange(-5, 200, 0.5);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, 0);
    EXPECT_EQ(range->last, 180);
}

TEST(ImpulseClick, EntryOfAnAngleThatIsNoNumberIsTheFirst)
{
    EXPECT_EQ(clickedEntry(std::numeric_limits<double>::quiet_NaN(), 0, 1, 5), 0);
    EXPECT_EQ(clickedEntry(std::numeric_limits<double>::infinity(), 0, 1, 5), 4);
    EXPECT_EQ(clickedEntry(-std::numeric_limits<double>::infinity(), 0, 1, 5), 0);
    EXPECT_EQ(clickedEntry(1e300, 0, 1e-300, 5), 4);
}
