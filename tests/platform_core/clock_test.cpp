#include <gtest/gtest.h>

#include <regex>

#include "platform/core/clock.h"

TEST(Clock, SystemClockGivesTimeOfDayAndAFixedDateForm)
{
    const double s = systemClock().secondsSinceMidnight();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
    EXPECT_TRUE(std::regex_match(systemClock().dateTimeText(),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
}

TEST(Clock, TestsCanFixTheClockAndItIsRestoredAfterwards)
{
    FixedClock fixed(86399.5, "2026-12-12 23:59:59");
    {
        ScopedClock scope(fixed);
        EXPECT_EQ(currentClock().secondsSinceMidnight(), 86399.5);
        fixed.advance(1.0);
        EXPECT_EQ(currentClock().secondsSinceMidnight(), 86400.5);
        EXPECT_EQ(currentClock().dateTimeText(), "2026-12-12 23:59:59");
    }
    EXPECT_EQ(&currentClock(), &systemClock());
}
