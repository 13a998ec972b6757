// Seeded random walks through the main window: each walk gives none to two of the user's values
// on the graph it starts on (the drop, the polarisation, a distribution), then takes 3 to 8 steps
// a user takes (walks.h); after every step its layout must equal the table's for its choices, and the window
// it ends on must hold the values of a fresh window brought straight to the same choices, except
// what the walk's own steps wrote (the user, a script, a result file, a run) and the five carries
// of the rules of defaults walks.cpp names.
//
// The seeds are walked in blocks, one test each, so that CTest runs the blocks side by side. A
// failing walk prints its seed and its steps; ARCOLUX_WALK_SEED=n takes that one walk alone (in
// the first block), ARCOLUX_WALKS=n takes n walks in every block instead of the usual number (the
// older names ARCOLUX_ROAD_SEED and ARCOLUX_ROADS are read too), and ARCOLUX_WALK_FIRST=n starts
// the first block at seed n, so that a long run by hand can be cut into more pieces than blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mainwindow/walks.h"
#include "support/scratch.h"
#include "support/ui_test.h"

namespace {

constexpr int kBlocks = 6;
constexpr int kWalksPerBlock = 50;

// The number a variable holds, under its name or its older one (if it had one).
int environmentNumber(const char* name, const char* older, int otherwise)
{
    for (const char* n : {name, older})
        if (const char* v = n ? std::getenv(n) : nullptr; v && *v)
            return std::atoi(v);
    return otherwise;
}

class SeededWalk : public UiTest, public ::testing::WithParamInterface<int> {};

TEST_P(SeededWalk, EndsAsAFreshWindowBroughtToTheSameChoices)
{
    const int block = GetParam();
    const int one = environmentNumber("ARCOLUX_WALK_SEED", "ARCOLUX_ROAD_SEED", -1);
    if (one >= 0 && block != 0)
        GTEST_SKIP() << "one walk, taken in the first block";
    const int count = one >= 0 ? 1 : environmentNumber("ARCOLUX_WALKS", "ARCOLUX_ROADS", kWalksPerBlock);
    const int start = block == 0 ? environmentNumber("ARCOLUX_WALK_FIRST", nullptr, 0) : block * 100000;
    const unsigned first = static_cast<unsigned>(one >= 0 ? one : start);
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const std::string failure = walks::walkSeed(first + static_cast<unsigned>(i), scratchPath("walks"),
                                                          walks::Sources::Drawn, walks::Values::Given);
        if (!failure.empty()) {
            ++failed;
            ADD_FAILURE() << failure;
        }
    }
    EXPECT_EQ(failed, 0) << "of " << count << " walks";
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, SeededWalk, ::testing::Range(0, kBlocks));

} // namespace
