// The window's checks of a run that the batch without a window applies too: a script whose run
// they refuse runs without a window, and both front ends refuse that run alike, naming the
// batch file, the line of its "run" and the window's reason, and write the same records of the
// runs they compute. The window's batch (arcolux --batch in a window never shown) is the oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/run_batch.h"
#include "files/batch_script.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a run's messages ("FILE:LINE: ..."), without the lines of the way and the counts.
std::vector<std::string> runLines(const std::string& err, const std::string& file)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(file + ":", 0) == 0)
            lines.push_back(l);
    return lines;
}

class RefusedAlike : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("refusedalike");
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "window");
        fs::create_directories(dir_ / "runner");
    }
    void TearDown() override
    {
        tk::useUnattendedUi({});
        UiTest::TearDown();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(RefusedAlike, TheWindowsChecksRefuseTheRunInBothFrontEnds)
{
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::string said;  // after "FILE:LINE: " of the refused run, the script's first "run"
    } cases[] = {
        {"debye", {"Debye\r\nP, 2\r\nRIreal, 1.33\r\nRIimag, 0.5\r\nRadius, 100", "run", "RIimag, 0.001", "Radius, 10", "run"},
         "Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large imaginary value of the "
         "refractive index"},
        {"order", {"xmin, 100\r\nxmax, 50", "run", "xmax, 120", "run"}, ""},
        {"beyond", {"xmin, 100\r\nxmax, 200", "run", "xmax, 120", "run"}, ""},
        {"start", {"xmin, 190\r\nxmax, 200", "run", "xmin, 100\r\nxmax, 120", "run"}, ""},
        {"step", {"xmin, 100\r\nxstep, 0.7", "run", "xstep, 0.5", "run"}, ""},
        {"radii", {"Intensity v. radius\r\nxmin, 5\r\nxmax, 2", "run", "xmax, 5.5", "run"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "Arcolux 4200 batch file\r\n";
        for (const std::string& i : c.items)
            bytes += i + "\r\n";
        bytes += "Stop\r\n";
        const fs::path file = dir_ / (std::string(c.name) + ".min");
        std::ofstream(file, std::ios::binary) << bytes;
        TextFileReader in = TextFileReader::fromBytes(bytes);
        const auto read = files::readBatchScript(in, files::BatchHeader::Required);
        ASSERT_TRUE(std::holds_alternative<files::BatchScript>(read));
        const auto why = batch::windowReason(std::get<files::BatchScript>(read));
        EXPECT_FALSE(why) << *why;

        FixedDateClock date("01-01-2000 00:00:00");
        ScopedClock clock(date);
        std::ostringstream windowOut, windowErr, runnerOut, runnerErr;
        const int windowStatus =
            runBatchCommand({file.string(), (dir_ / "window").string(), 0, 0, true, true, false, {}}, windowOut, windowErr);
        tk::useUnattendedUi({});
        const int runnerStatus = batch::runBatchWithoutWindow(
            {file.string(), (dir_ / "runner").string(), 0, 0, true, true, false, {}}, runnerOut, runnerErr);
        EXPECT_EQ(runnerStatus, windowStatus);
        EXPECT_EQ(runnerStatus, 1);
        const std::vector<std::string> lines = runLines(windowErr.str(), file.string());
        EXPECT_EQ(runLines(runnerErr.str(), file.string()), lines);
        ASSERT_EQ(lines.size(), 1u) << windowErr.str();
        const std::string firstRun = bytes.substr(0, bytes.find("\r\nrun\r\n"));
        const std::string where = file.string() + ":" + std::to_string(std::count(firstRun.begin(), firstRun.end(), '\n') + 2) + ": ";
        EXPECT_EQ(lines.front().rfind(where, 0), 0u) << lines.front();
        if (!c.said.empty()) {
            EXPECT_EQ(lines.front(), where + c.said);
        }
        // The run after it is computed, its record the same.
        const std::string records = bytesOf(dir_ / "window" / (std::string(c.name) + ".mut"));
        EXPECT_NE(records.find("Graph type:"), std::string::npos);
        EXPECT_TRUE(bytesOf(dir_ / "runner" / (std::string(c.name) + ".mut")) == records);
    }
}

} // namespace
