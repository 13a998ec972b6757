// A list of batch files ("FileNames") run by both front ends: the window's batch (arcolux --batch in
// a window never shown, the oracle) and the runner without a window. Each listed file's records go
// to the record file beside it, byte for byte the same; the runs go on from the settings the file
// before left; the exit status and the terminal's lines are the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/run_batch.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/messages.h"
#include "support/batch_files.h"
#include "support/scratch.h"

namespace batch_list {

namespace fs = std::filesystem;

using batch_files::bytesOf;
using batch_files::kHeader;
using batch_files::scriptText;

// Replaces every `from` in `text` by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The terminal without the lines of the window's start (a data file of the program's folder
// that it could not read), which are no batch's.
std::string withoutStartLines(const std::string& err)
{
    std::istringstream in(err);
    std::string kept;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("arcolux: Arcolux: Error in data file", 0) != 0)
            kept += l + "\n";
    return kept;
}

class ListOfBatchFiles : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("batchlist");
        fs::remove_all(dir_);
    }
    void TearDown() override
    {
        tk::useUnattendedUi({});
        UiTest::TearDown();
        fs::remove_all(dir_);
    }

    // The list `list.min` naming `files` (name -> items), written into `folder`.
    void writeList(const fs::path& folder, const std::vector<std::pair<std::string, std::vector<std::string>>>& files)
    {
        fs::create_directories(folder);
        std::vector<std::string> names;
        for (const auto& [name, items] : files) {
            std::ofstream(folder / name, std::ios::binary) << scriptText(items);
            names.push_back(name);
        }
        std::string list = kHeader + "FileNames\r\n";
        for (const std::string& n : names)
            list += n + "\r\n";
        std::ofstream(folder / "list.min", std::ios::binary) << list + "Stop\r\n";
    }

    struct Ran {
        int status = 0;
        std::string err;
        std::map<std::string, std::string> records;  // record file name -> bytes
    };
    template <class Run>
    Ran runIn(const fs::path& folder, Run run, bool force = true)
    {
        FixedDateClock date("01-01-2000 00:00:00");
        ScopedClock clock(date);
        std::ostringstream out, err;
        Ran r;
        r.status = run(BatchCommand{(folder / "list.min").string(), {}, 0, 0, force, false, false, {}}, out, err);
        tk::useUnattendedUi({});
        r.err = replaced(err.str(), folder.string(), "DIR");
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".mut")
                r.records[e.path().filename().string()] = bytesOf(e.path());
        return r;
    }
    fs::path dir_;
};

TEST_F(ListOfBatchFiles, EachListedFilesRecordsBesideItAsTheWindowsAndTheSameWords)
{
    using Files = std::vector<std::pair<std::string, std::vector<std::string>>>;
    const struct {
        const char* name;
        Files files;
        int status;
        std::vector<std::string> runnerSaid;  // the runner's terminal, "DIR" for the list's folder
        std::vector<std::string> written;     // the record files
    } cases[] = {
        // The second file's runs take the radius, the method and the step the first left.
        {"carried",
         {{"a.min", {"Debye", "P, 2", "Radius, 3", "xmin, 130", "xmax, 150", "run"}},
          {"b.min", {"run", "Step, Radius, 4, 5, 1", "run"}}},
         0,
         {"arcolux: a.min: run 1 of 1: completed", "arcolux: b.min: run 1 of 3: completed",
          "arcolux: b.min: run 2 of 3: completed", "arcolux: b.min: run 3 of 3: completed"},
         {"a.mut", "b.mut"}},
        // A range written after the last run of the file before is not written again after the
        // next file's graph lays out its defaults: each file's keywords are its own.
        {"ownkeywords",
         {{"a.min", {"run", "xmax, 7"}}, {"b.min", {"Intensity v. radius", "run"}}},
         0,
         {"arcolux: a.min: run 1 of 1: completed", "arcolux: b.min: run 1 of 1: completed"},
         {"a.mut", "b.mut"}},
        // A file none of whose runs completes writes no record file; the others do; the batch
        // says which and fails.
        {"refused",
         {{"a.min", {"run"}}, {"b.min", {"xmin, 100", "xmax, 50", "run"}}, {"c.min", {"xmax, 120", "run"}}},
         1,
         {"arcolux: a.min: run 1 of 1: completed", "DIR/b.min:4: Minimum angle > Maximum angle",
          "arcolux: b.min: run 1 of 1: refused", "arcolux: c.min: run 1 of 1: completed",
          "arcolux: Batch file: list.min: No run of the batch completed, so b.mut was not written.",
          "arcolux: 1 of 3 runs did not complete: the records of those runs are missing"},
         {"a.mut", "c.mut"}},
        {"allrefused",
         {{"a.min", {"xmin, 100", "xmax, 50", "run"}}, {"b.min", {"run"}}},
         1,
         {"DIR/a.min:4: Minimum angle > Maximum angle", "arcolux: a.min: run 1 of 1: refused",
          "DIR/b.min:2: Minimum angle > Maximum angle", "arcolux: b.min: run 1 of 1: refused",
          "arcolux: Batch file: list.min: No run completed for these result files, so they were not written: a.mut, "
          "b.mut.",
          "arcolux: 2 of 2 runs did not complete: the records of those runs are missing"},
         {}},
        // A list of no files runs nothing and succeeds.
        {"empty", {}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path windowDir = dir_ / c.name / "window", runnerDir = dir_ / c.name / "runner";
        writeList(windowDir, c.files);
        writeList(runnerDir, c.files);
        ASSERT_EQ(batch::windowReasonOfFile((runnerDir / "list.min").string()), std::nullopt);

        Ran window = runIn(windowDir, runBatchCommand);
        window.err = withoutStartLines(window.err);
        const Ran runner = runIn(runnerDir, batch::runBatchWithoutWindow);
        EXPECT_EQ(window.status, c.status) << window.err;
        EXPECT_EQ(runner.status, window.status) << runner.err;
        std::string said;
        for (const std::string& l : c.runnerSaid)
            said += l + "\n";
        EXPECT_EQ(runner.err, said);
        EXPECT_EQ(window.err, runner.err);
        std::vector<std::string> written;
        for (const auto& [name, bytes] : runner.records)
            written.push_back(name);
        EXPECT_EQ(written, c.written);
        ASSERT_EQ(window.records.size(), runner.records.size());
        for (const auto& [name, bytes] : window.records) {
            EXPECT_NE(bytes.find("Graph type:"), std::string::npos) << name;
            EXPECT_TRUE(runner.records.at(name) == bytes) << name;
        }
    }
}

// Every listed file is read, and its record file found free, before the first run: a file that
// is missing or a record file already there (without --force) refuses the whole list, alike in
// both front ends, and nothing is computed or written.
TEST_F(ListOfBatchFiles, EveryListedFileIsCheckedBeforeTheFirstRun)
{
    const struct {
        const char* name;
        const char* recordThere;  // a record file beside the list before it runs
        std::string said;         // the runner's terminal, "DIR" for the list's folder
    } cases[] = {
        {"missing", nullptr,
         "arcolux: DIR/gone.min: the file cannot be read: No such file or directory; nothing was written\n"},
        {"there", "b.mut", "arcolux: DIR/b.mut exists; give --force to replace it; nothing was computed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path windowDir = dir_ / c.name / "window", runnerDir = dir_ / c.name / "runner";
        for (const fs::path& folder : {windowDir, runnerDir}) {
            writeList(folder, {{"a.min", {"run"}}, {"b.min", {"run"}}});
            std::string list = kHeader + "FileNames\r\na.min\r\nb.min\r\n";
            if (c.recordThere == nullptr)
                list += "gone.min\r\n";
            std::ofstream(folder / "list.min", std::ios::binary) << list + "Stop\r\n";
            if (c.recordThere != nullptr)
                std::ofstream(folder / c.recordThere, std::ios::binary) << "kept";
        }
        Ran window = runIn(windowDir, runBatchCommand, false);
        window.err = withoutStartLines(window.err);
        const Ran runner = runIn(runnerDir, batch::runBatchWithoutWindow, false);
        EXPECT_EQ(window.status, 1);
        EXPECT_EQ(runner.status, 1);
        EXPECT_EQ(runner.err, c.said);
        EXPECT_EQ(window.err, runner.err);
        for (const Ran* r : {static_cast<const Ran*>(&window), &runner}) {
            EXPECT_EQ(r->records.count("a.mut"), 0u);
            if (c.recordThere != nullptr)
                EXPECT_EQ(r->records.at(c.recordThere), "kept");
        }
    }
}

} // namespace batch_list
