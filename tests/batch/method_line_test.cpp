// The method line of a batch's records ("Calculation Method: ...") names the calculation each
// run computed: a method of ray orders chosen by a keyword, with or without a ray order after it,
// is named with the orders its run reads from the box, in the window's batch and in the runner
// alike. The oracle is the caption the real window shows when a user chooses the same method in
// its list and types the same orders into the ray-order box: no batch takes part in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/run_batch.h"
#include "mainwindow/method_caption.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/messages.h"
#include "support/batch_files.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboType.h"

namespace {

namespace fs = std::filesystem;

using batch_files::bytesOf;
using batch_files::scriptText;

// The method lines of a record file, in record order, without the blanks that put the caption in
// its column.
std::vector<std::string> methodLines(const std::string& records)
{
    const std::string label = "Calculation Method:";
    std::vector<std::string> lines;
    std::istringstream in(records);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind(label, 0) != 0)
            continue;
        l = l.substr(l.find_first_not_of(' ', label.size()));
        while (!l.empty() && (l.back() == '\r' || l.back() == ' '))
            l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// A run's calculation as a user chooses it: the method of the list, the text of the ray-order box.
struct Chosen {
    const char* method;
    const char* rays;
};

class MethodLine : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("methodline");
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

    // The caption under the graph once a user has chosen `c` in a window just started: the method
    // picked in its list, then the orders typed into the box.
    static std::string chosenByHand(const Chosen& c)
    {
        auto f = startedWindow(1024, 768);
        EXPECT_NE(f, nullptr);
        if (!f)
            return {};
        const int i = cboType(*f).items().indexOf(c.method);
        EXPECT_GE(i, 0) << c.method;
        cboType(*f).userSelect(i);
        if (cboRays(*f).text() != c.rays)
            cboRays(*f).userType(c.rays);
        // The caption waits for the next New plot while the graph on show is another's.
        std::string caption = nextMethodCaption(*f).toStdString();
        while (!caption.empty() && caption.back() == ' ')
            caption.pop_back();
        return caption;
    }

    // The record files of the script of `items`, by the window's batch and by the runner.
    std::pair<std::string, std::string> records(const std::string& name, const std::vector<std::string>& items)
    {
        const fs::path file = dir_ / (name + ".min");
        std::ofstream(file, std::ios::binary) << scriptText(items);
        FixedDateClock date("01-01-2000 00:00:00");
        ScopedClock clock(date);
        std::ostringstream out, err;
        runBatchCommand({file.string(), (dir_ / "window").string(), 0, 0, true, true, false, {}}, out, err);
        tk::useUnattendedUi({});
        batch::runBatchWithoutWindow({file.string(), (dir_ / "runner").string(), 0, 0, true, true, false, {}}, out, err);
        return {bytesOf(dir_ / "window" / (name + ".mut")), bytesOf(dir_ / "runner" / (name + ".mut"))};
    }

    fs::path dir_;
};

TEST_F(MethodLine, ARayMethodChosenByAKeywordIsNamedWithTheOrdersItsRunReads)
{
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<Chosen> runs;  // each record's calculation
    } cases[] = {
        // No order typed since start-up: the box's own.
        {"after Rayleigh",
         {"RIimag, 0", "Radius, 0.05", "Rayleigh", "run", "Descartes", "Radius, 50", "xmin, 130", "xmax, 150", "run"},
         {{"Rayleigh", "0"}, {"Descartes", "0"}}},
        // An order typed under a method of no orders.
        {"typed under Rayleigh",
         {"RIimag, 0", "P, 2", "Radius, 0.05", "Rayleigh", "run", "Radius, 100", "xmin, 130", "xmax, 150", "Young mod",
          "run", "Diffraction", "run", "Airy", "run"},
         {{"Rayleigh", "2"}, {"Young mod", "2"}, {"Diffraction", "2"}, {"Airy", "2"}}},
        // An order typed under Mie, whose list does not show the box.
        {"typed under Mie", {"RIimag, 0", "P, 3", "Young", "Radius, 50", "run"}, {{"Young", "3"}}},
        // From one method of orders to another: the orders typed under the first.
        {"method to method",
         {"RIimag, 0", "Radius, 100", "P, 2", "Airy", "xmin, 130", "xmax, 150", "run", "Descartes", "run", "Young mod",
          "P, -2", "run", "Debye", "Radius, 10", "run"},
         {{"Airy", "2"}, {"Descartes", "2"}, {"Young mod", "-2"}, {"Debye", "-2"}}},
        // A stepped order goes on stepping for the method after it (the step writes the box as
        // " 1", the caption with it).
        {"after a step",
         {"RIimag, 0", "Radius, 50", "Descartes", "xmin, 130", "xmax, 150", "Step, P, 1, 2, 1", "run", "Young", "run"},
         {{"Descartes", " 1"}, {"Descartes", " 2"}, {"Young", " 1"}, {"Young", " 2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected;
        for (const Chosen& run : c.runs)
            expected.push_back(chosenByHand(run));
        const auto [window, runner] = records(c.name, c.items);
        EXPECT_EQ(methodLines(window), expected) << "the window's batch";
        EXPECT_EQ(methodLines(runner), expected) << "the runner";
    }
}

} // namespace
