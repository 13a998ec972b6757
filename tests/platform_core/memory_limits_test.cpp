// The room a run may take: the lowest of the limits the system sets, each less what it counts of
// the process now, plus what the run gives back first.
#include <gtest/gtest.h>

#include <array>

#include "platform/core/memory_limits.h"

using memory_limits::Readings;
using memory_limits::roomLeft;

TEST(MemoryLimits, TheLowestLimitLessItsUseIsTheRoom)
{
    struct Case {
        const char* name;
        Readings r;
        double givenBack;
        std::optional<double> room;
    };
    const double G = 1e9;
    // The readings of a case: physical memory and resident size, then the pairs of limit and use
    // of the group, the address space and the data segment (0: none).
    const auto readings = [&](double physical, double resident, std::array<double, 6> pairs) {
        Readings r;
        const auto known = [](double v) { return v > 0 ? std::optional<double>(v * 1e9) : std::nullopt; };
        r.physical = known(physical), r.resident = known(resident);
        r.groupLimit = known(pairs[0]), r.groupUsed = known(pairs[1]);
        r.addressLimit = known(pairs[2]), r.addressUsed = known(pairs[3]);
        r.dataLimit = known(pairs[4]), r.dataUsed = known(pairs[5]);
        return r;
    };
    const Case cases[] = {
        {"nothing known", {}, 0, std::nullopt},
        {"physical memory only", readings(16, 1, {}), 0, 15 * G},
        {"a group limit below the memory", readings(16, 1, {4, 3, 0, 0, 0, 0}), 0, 1 * G},
        {"an address-space limit", readings(16, 1, {0, 0, 8, 6, 0, 0}), 0, 2 * G},
        {"a data limit", readings(16, 0, {0, 0, 0, 0, 2, 0.5}), 0, 1.5 * G},
        {"arrays given back", readings(16, 5, {}), 4 * G, 15 * G},
        {"a limit already passed", readings(0, 0, {1, 2, 0, 0, 0, 0}), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roomLeft(c.r, c.givenBack), c.room);
    }
}

TEST(MemoryLimits, ThisProcessHasRoomAndAFixedFigureStands)
{
    const auto here = memory_limits::roomLeftHere(0);
#if defined(__linux__)
    ASSERT_TRUE(here);
    EXPECT_GT(*here, 0);
    EXPECT_TRUE(memory_limits::readHere().physical);
#endif
    memory_limits::fixRoomLeft(123);
    EXPECT_EQ(memory_limits::roomLeftHere(0), 123);
    memory_limits::fixRoomLeft(std::nullopt);
}

TEST(MemoryLimits, FiguresReadInDecimalUnits)
{
    EXPECT_EQ(memory_limits::bytesText(512e6), "512 MB");
    EXPECT_EQ(memory_limits::bytesText(1.5e6 + 1), "2 MB");
    EXPECT_EQ(memory_limits::bytesText(1.53e9), "1.5 GB");
    EXPECT_EQ(memory_limits::bytesText(8.64e12), "8.6 TB");
}
