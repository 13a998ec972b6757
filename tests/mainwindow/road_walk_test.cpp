// A seeded walk of random roads through the main window: each road takes 3 to 8 steps a user
// takes (roads.h), and the window it ends on must equal a fresh window brought straight to the
// same choices, except the texts typed on the road and the differences roads.cpp names.
//
// The seeds are walked in blocks, one test each, so that CTest runs the blocks side by side. A
// failing road prints its seed and its steps; ARCOLUX_ROAD_SEED=n walks that one road alone (in
// the first block), ARCOLUX_ROADS=n walks n roads in every block instead of the usual number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mainwindow/roads.h"
#include "support/scratch.h"
#include "support/ui_test.h"

namespace {

constexpr int kBlocks = 6;
constexpr int kRoadsPerBlock = 50;

int environmentNumber(const char* name, int otherwise)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : otherwise;
}

class RoadWalk : public UiTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoadWalk, EndsAsAFreshWindowBroughtToTheSameChoices)
{
    const int block = GetParam();
    const int one = environmentNumber("ARCOLUX_ROAD_SEED", -1);
    if (one >= 0 && block != 0)
        GTEST_SKIP() << "one road, walked in the first block";
    const int roads = one >= 0 ? 1 : environmentNumber("ARCOLUX_ROADS", kRoadsPerBlock);
    const unsigned first = one >= 0 ? static_cast<unsigned>(one) : static_cast<unsigned>(block * 100000);
    int failed = 0;
    for (int i = 0; i < roads; ++i) {
        const std::string failure = roads::walkRoad(first + static_cast<unsigned>(i), scratchPath("roads"));
        if (!failure.empty()) {
            ++failed;
            ADD_FAILURE() << failure;
        }
    }
    EXPECT_EQ(failed, 0) << "of " << roads << " roads";
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, RoadWalk, ::testing::Range(0, kBlocks));

} // namespace
