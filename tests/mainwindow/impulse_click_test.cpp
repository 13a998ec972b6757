#include "mainwindow/impulse_click.h"

#include <gtest/gtest.h>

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
