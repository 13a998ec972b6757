// A batch computed in parts gives, once its parts' files are joined, the records the whole batch
// writes, byte for byte, in both front ends: the runner without a window and the window's batch
// (never shown). The whole batch, run with no part, is the oracle; the join is the reader of the
// part files that the command line's --join uses. Where an earlier run changes the state (a
// refused run that corrects a box), a part that starts after it must start from that state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/run_batch.h"
#include "files/batch_parts.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/messages.h"
#include "support/batch_files.h"
#include "support/scratch.h"

// A namespace of its own: the folder's test files compile together.
namespace parts_join {

namespace fs = std::filesystem;

enum class FrontEnd { Window, Runner };

class PartsJoin : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("partsjoin");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        tk::useUnattendedUi({});
        UiTest::TearDown();
        fs::remove_all(dir_);
    }

    // The script of `items` as NAME.min.
    std::string write(const std::string& name, const std::vector<std::string>& items)
    {
        const fs::path file = dir_ / (name + ".min");
        std::ofstream(file, std::ios::binary) << batch_files::scriptText(items);
        return file.string();
    }

    // Part `part` of `parts` of the batch (0 of 0: the whole batch) by one front end, into a
    // folder of its own: the record file's bytes and the lines said of the script.
    struct Ran {
        std::string fileName, records;
        std::set<std::string> said;
    };
    Ran run(FrontEnd way, const std::string& file, const std::string& name, int part, int parts)
    {
        const fs::path out = dir_ / ((way == FrontEnd::Window ? "window-" : "runner-") + std::to_string(part) + "of" +
                                     std::to_string(parts));
        fs::create_directories(out);
        FixedDateClock date("01-01-2000 00:00:00");
        ScopedClock clock(date);
        std::ostringstream said, err;
        const BatchCommand c{file, out.string(), part, parts, true, true, false, {}};
        if (way == FrontEnd::Window)
            runBatchCommand(c, said, err);
        else
            batch::runBatchWithoutWindow(c, said, err);
        tk::useUnattendedUi({});
        Ran r;
        r.fileName = parts == 0 ? name + ".mut" : files::partFileName(name + ".mut", part, parts);
        r.records = batch_files::bytesOf(out / r.fileName);
        const std::vector<std::string> lines = batch_files::runLines(err.str(), file);
        r.said = {lines.begin(), lines.end()};
        return r;
    }

    // The whole batch and its parts 1..N joined, for N = 2 and 3, alike in records; the parts
    // say between them what the whole batch says of the script's runs, each line once: a part
    // says its own runs' messages and none of the runs before its share (no keyword of these
    // scripts says anything).
    void expectPartsJoinToTheWhole(FrontEnd way, const std::string& name, const std::vector<std::string>& items)
    {
        const std::string file = write(name, items);
        const Ran whole = run(way, file, name, 0, 0);
        ASSERT_NE(whole.records.find("Graph type:"), std::string::npos);
        for (const int parts : {2, 3}) {
            SCOPED_TRACE(std::to_string(parts) + " parts");
            std::vector<files::PartFile> files;
            std::multiset<std::string> said;
            for (int part = 1; part <= parts; ++part) {
                const Ran r = run(way, file, name, part, parts);
                files.push_back({r.fileName, r.records});
                said.insert(r.said.begin(), r.said.end());
            }
            const files::JoinedParts joined = files::joinBatchParts(files);
            ASSERT_EQ(joined.refusal, "");
            EXPECT_TRUE(joined.bytes == whole.records) << "joined:\n" << joined.bytes << "\nwhole:\n" << whole.records;
            EXPECT_EQ(said, std::multiset<std::string>(whole.said.begin(), whole.said.end()));
        }
    }

    fs::path dir_;
};

// Scripts whose every run the runner takes: both front ends.
const struct {
    const char* name;
    std::vector<std::string> items;
} kBothWays[] = {
    // No run changes the state: each part computes its runs from its keywords alone.
    {"plain", {"Radius, 5", "run", "Radius, 6", "run", "Wavelength, 0.5", "run", "run"}},
    // A negative imaginary part typed: the first run is refused and the box set to 0, so the runs
    // after it compute.
    {"imaginary", {"RIimag, -0.01", "run", "run", "Radius, 7", "run"}},
    // The same met by the values of a stepped run, the 0 kept by the steps of another parameter
    // after it; typed again, refused by the first value of the next step.
    {"stepped", {"Step, RIimag, -0.02, -0.01, 0.01", "run", "Step, Radius, 3, 5, 1", "run", "RIimag, -0.5", "run"}},
    // A graph of efficiencies by a method that computes none: the first run is refused and the
    // method set to Mie, so the runs after it compute by Mie.
    {"method", {"Qext/Qsca/Qabs v. radius", "Airy", "run", "run", "Radius, 3", "run"}},
    // A run refused for a box with nothing to correct: the refusal stays the run's own.
    {"entry", {"Radius, 0", "run", "Radius, 2", "run", "RIimag, -0.01", "run", "Radius, 3", "run"}},
};

TEST_F(PartsJoin, TheRunnersPartsJoinToTheWholeBatch)
{
    for (const auto& c : kBothWays) {
        SCOPED_TRACE(c.name);
        expectPartsJoinToTheWhole(FrontEnd::Runner, c.name, c.items);
    }
}

TEST_F(PartsJoin, TheWindowsPartsJoinToTheWholeBatch)
{
    for (const auto& c : kBothWays) {
        SCOPED_TRACE(c.name);
        expectPartsJoinToTheWhole(FrontEnd::Window, c.name, c.items);
    }
}

} // namespace parts_join
