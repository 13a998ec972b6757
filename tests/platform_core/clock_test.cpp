/*
 * Checks the system clock by range and text pattern, since its values change, and the fixed clocks
 * by exact values. Code under test reads currentClock(), which a ScopedClock redirects for the
 * length of its block.
 */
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
        // Seconds run on past midnight without wrapping, 86399.5 + 1 = 86400.5, and the date text
        // stays as given.
        fixed.advance(1.0);
        EXPECT_EQ(currentClock().secondsSinceMidnight(), 86400.5);
        EXPECT_EQ(currentClock().dateTimeText(), "2026-12-12 23:59:59");
    }
    EXPECT_EQ(&currentClock(), &systemClock());
}

TEST(Clock, AnEpochIsWrittenAsItsUtcDateAndTime)
{
    // The values of `date -u -d @N '+%F %T'`.
    const struct {
        // The last case, 4102444799, exceeds the signed 32-bit limit of 2147483647, so the count
        // needs 64 bits.
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "1970-01-01 00:00:00"},
        {946684800, "2000-01-01 00:00:00"},
        {951782400, "2000-02-29 00:00:00"},
        {1700000000, "2023-11-14 22:13:20"},
        {4102444799, "2099-12-31 23:59:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utcDateTimeText(c.seconds), c.text);
    const FixedDateClock fixed("2000-01-01 00:00:00");
    EXPECT_EQ(fixed.dateTimeText(), "2000-01-01 00:00:00");
    EXPECT_GE(fixed.secondsSinceMidnight(), 0.0);
    EXPECT_LT(fixed.secondsSinceMidnight(), 86400.0);
}
