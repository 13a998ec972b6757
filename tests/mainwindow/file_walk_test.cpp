// The seeded walks' windows reached another way than their roads: each walk's window saves its
// results (a New plot taken first where it shows none it can save), and a fresh window, given the
// hidden keys the walk typed, reads the file by the program's reader. The two windows must agree
// in every control, menu item, box, index source, row and the title, beyond the differences
// walks.cpp names with their reasons (kFileRoadDifferences). A fresh window brought to the walk's
// choices by the same handlers as the walk shares any value or layout those handlers write; the
// reader's road writes the file's values in its own order and so does not.
//
// ARCOLUX_FILE_WALKS=n takes n walks instead of the usual number, ARCOLUX_FILE_WALK_SEED=n that
// one walk alone. The seeds are those of the seeded walks' first block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/walks.h"
#include "support/random_cases.h"
#include "support/scratch.h"
#include "support/ui_test.h"

namespace {

class FileWalk : public UiTest {};

TEST_F(FileWalk, EndsAsTheWindowThatReadsItsResultFile)
{
    const unsigned one = seedCount("ARCOLUX_FILE_WALK_SEED", 0);
    const unsigned count = one ? 1 : seedCount("ARCOLUX_FILE_WALKS", 15);
    const std::filesystem::path scratch = scratchPath("filewalks");
    std::filesystem::create_directories(scratch);
    unsigned taken = 0, failed = 0;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned seed = one ? one : i;
        walks::WalkTaken walk = walks::takeSeed(seed, scratch, walks::Sources::Drawn, walks::Values::Given);
        ASSERT_TRUE(walk.walked && walk.walked->started()) << "seed " << seed;
        const walks::FileRoad road = walks::differencesFromItsResultFile(*walk.walked, scratch);
        taken += road.taken;
        if (!road.lines.empty()) {
            ++failed;
            std::string out = "seed " + std::to_string(seed) + ": " + walks::describe(walk.walked->taken);
            for (const std::string& l : road.lines)
                out += "\n    " + l;
            ADD_FAILURE() << out;
        }
    }
    EXPECT_EQ(failed, 0u) << "of " << taken << " walks whose file was read";
    // Most walks end on results they can save, or on a New plot that computes them.
    EXPECT_GE(taken * 2, count);
}

// Two faults the walks found, each as its shortest walk: a New plot refused on another graph left
// the range of the rows on show as the refused graph's, which File > Save then wrote with the
// rows; a file of a metal sphere ticked the metal but left the row naming the source before.
TEST_F(FileWalk, TheWalksItFoundEndAsTheWindowThatReadsTheirFile)
{
    using walks::Kind;
    const std::filesystem::path scratch = scratchPath("filewalks");
    std::filesystem::create_directories(scratch);
    const std::vector<std::vector<walks::Step>> found = {
        {{Kind::Graph, "Map: Q v. RI & size x"}, {Kind::Refused, {}}, {Kind::Graph, "Intensity v. scattering angle"}},
        {{Kind::Source, "sphere: Gold"}, {Kind::NewPlot, {}}},
    };
    for (const std::vector<walks::Step>& steps : found) {
        walks::UserWalk walked(scratch);
        ASSERT_TRUE(walked.started());
        for (const walks::Step& s : steps)
            ASSERT_TRUE(walked.take(s)) << walks::describe(s);
        const walks::FileRoad road = walks::differencesFromItsResultFile(walked, scratch);
        EXPECT_TRUE(road.taken) << walks::describe(steps);
        EXPECT_EQ(road.lines, std::vector<std::string>()) << walks::describe(steps);
    }
}

} // namespace
