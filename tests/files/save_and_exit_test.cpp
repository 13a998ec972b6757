// What Save results as and Exit do with the results on show: with overplotted curves, Save says
// that a result file holds the last calculation only and offers the curves on show as one table
// beside it (the result file as it always is); Exit asks only when results computed are not
// saved, and its Yes saves them before it leaves.
#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "files/ui/file_dialog.h"
#include "graph/shown_curves.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRadius.h"

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The curves on show as Copy curves as text gives them, written as our text files are: lines
// ending CR LF, the micro sign in the code page.
std::string tableAsWritten(Form1& f)
{
    const std::string table = graph::curvesTable(f.ShownAxes, shownCurvesRead(f), shownLegends(f));
    std::string crlf;
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k] == '\r')
            continue;
        if (table.compare(k, 2, "\xC2\xB5") == 0) {
            crlf += '\xB5';
            ++k;
        } else {
            crlf += table[k] == '\n' ? std::string("\r\n") : std::string(1, table[k]);
        }
    }
    return crlf;
}

class SaveAndExit : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        dir_ = scratchPath("save_and_exit");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        tk::clearEndRequest();
    }
    void TearDown() override
    {
        fs::remove_all(dir_);
        StartedWindow::TearDown();
    }
    QString path(const std::string& name) const { return QString::fromStdString((dir_ / name).string()); }
    // New plot of a drop of radius 100 um, and an overplot of one of 300 um.
    void plotTwoSizes()
    {
        txtRadius(*f).userType("100");
        cmdNewPlot(*f).userClick();
        txtRadius(*f).userType("300");
        cmdOverPlot(*f).userClick();
        ASSERT_EQ(f->ShownSources.size(), 2u);
    }
    // `command` in place of results computed and not saved asks under `title`; Cancel leaves
    // them on show and unsaved, with no file dialog after it.
    void cancelKeepsTheUnsavedResults(const QString& title, tk::MenuItem& command)
    {
        ASSERT_TRUE(f->ShownUnsaved);
        const std::vector<double> computed(f->IntensityPerp.begin(), f->IntensityPerp.end());
        script().expectMessage(title, tk::Cancel);
        command.userClick();
        EXPECT_TRUE(script().pending().isEmpty()) << "no file dialog after Cancel";
        EXPECT_EQ(std::vector<double>(f->IntensityPerp.begin(), f->IntensityPerp.end()), computed);
        EXPECT_TRUE(f->ShownUnsaved);
    }
    fs::path dir_;
    // The result file's header holds the date and time.
    FixedClock fixedClock_;
    ScopedClock clock_{fixedClock_};
};

} // namespace

TEST_F(SaveAndExit, SaveWithOverplotsSaysSoAndOffersTheCurvesOnShowAsOneTable)
{
    // One calculation on show: nothing to ask.
    txtRadius(*f).userType("100");
    cmdNewPlot(*f).userClick();
    script().expectSaveFile(path("one.mie"));
    mnuSave(*f).userClick();
    EXPECT_TRUE(script().shown().empty());
    EXPECT_TRUE(fs::exists(dir_ / "one.mie"));
    EXPECT_FALSE(fs::exists(dir_ / "one.txt"));

    txtRadius(*f).userType("300");
    cmdOverPlot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    // Cancel: no name is asked for, nothing is written.
    script().expectMessage("Save results", tk::Cancel);
    mnuSave(*f).userClick();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    ASSERT_EQ(script().shown().size(), 1u);
    EXPECT_TRUE(script().shown()[0].prompt.startsWith("The graph shows 2 results, and a result file holds one"));

    // No: the result file of the last calculation alone.
    script().expectMessage("Save results", tk::No);
    script().expectSaveFile(path("last.mie"));
    mnuSave(*f).userClick();
    EXPECT_TRUE(fs::exists(dir_ / "last.mie"));
    EXPECT_FALSE(fs::exists(dir_ / "last.txt"));

    // Yes: the same result file, and the curves on show as the table Copy curves as text gives.
    script().expectMessage("Save results", tk::Yes);
    script().expectSaveFile(path("both.mie"));
    mnuSave(*f).userClick();
    EXPECT_EQ(bytesOf(dir_ / "both.mie"), bytesOf(dir_ / "last.mie"));
    const std::string crlf = tableAsWritten(*f);
    EXPECT_EQ(bytesOf(dir_ / "both.txt"), crlf);
    // Both drawings are in it, named by what differs.
    EXPECT_NE(crlf.find("r = 100"), std::string::npos);
    EXPECT_NE(crlf.find("r = 300"), std::string::npos);
}

// With overplotted curves on show, saving the last calculation alone (a result file, or the text
// export) leaves the earlier drawings unsaved: Exit still asks. The text export says so too and
// offers the curves on show as its file (Cancel: nothing; No: the export of the last calculation
// as it always is; Yes: the table Copy curves as text gives); saving every curve on show
// leaves nothing to ask.
TEST_F(SaveAndExit, WithOverplotsSavingTheLastCalculationAloneLeavesExitAsking)
{
    // The export of the last calculation drawn alone, to compare with.
    txtRadius(*f).userType("300");
    cmdNewPlot(*f).userClick();
    script().expectSaveFile(path("alone.txt"));
    mnuSaveText(*f).userClick();
    EXPECT_TRUE(script().shown().empty());
    ASSERT_TRUE(fs::exists(dir_ / "alone.txt"));

    const auto exitAsks = [&](bool asks) {
        tk::clearEndRequest();
        script().clear();
        if (asks)
            script().expectMessage("Exit", tk::Cancel);
        cmdExit(*f).userClick();
        EXPECT_EQ(tk::endRequested(), !asks);
        tk::clearEndRequest();
    };
    struct Saving {
        const char* name;
        std::function<void(const char*)> save;  // Save with the answer to the offer
    };
    const Saving savings[] = {
        {"result file",
         [&](const char* file) {
             script().expectSaveFile(path(file));
             mnuSave(*f).userClick();
         }},
        {"text export",
         [&](const char* file) {
             script().expectSaveFile(path(file));
             mnuSaveText(*f).userClick();
         }},
    };
    for (const Saving& saving : savings) {
        SCOPED_TRACE(saving.name);
        const bool text = std::string(saving.name) == "text export";
        const char* title = text ? "Save numerical results as text file" : "Save results";
        // A window of its own: the last Exit of the one before ended it.
        f = startedWindow(1024, 768);
        ASSERT_NE(f, nullptr);
        plotTwoSizes();
        exitAsks(true);
        script().expectMessage(title, tk::Cancel);
        const auto files = std::distance(fs::directory_iterator(dir_), fs::directory_iterator());
        if (text)
            mnuSaveText(*f).userClick();
        else
            mnuSave(*f).userClick();
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), files);
        exitAsks(true);

        script().expectMessage(title, tk::No);
        saving.save(text ? "last.txt" : "last.mie");
        if (text) {
            EXPECT_EQ(bytesOf(dir_ / "last.txt"), bytesOf(dir_ / "alone.txt"));
        }
        exitAsks(true);

        script().expectMessage(title, tk::Yes);
        saving.save(text ? "table.txt" : "all.mie");
        EXPECT_EQ(bytesOf(dir_ / (text ? "table.txt" : "all.txt")), tableAsWritten(*f));
        exitAsks(false);
    }
}

TEST_F(SaveAndExit, ExitAsksOnlyWhenResultsOnShowAreNotSaved)
{
    struct Way {
        const char* name;
        std::function<void(Form1&)> act;
    };
    const Way ways[] = {
        {"Exit button", [](Form1& w) { cmdExit(w).userClick(); }},
        {"Ctrl+Q", [](Form1& w) { tk::KeyPreview::userKey(&w, Qt::Key_Q, Qt::ControlModifier); }},
        {"close box", [](Form1& w) { w.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The start-up graph alone: no question.
        {
            auto w = startedWindow(1024, 768);
            tk::clearEndRequest();
            script().clear();
            way.act(*w);
            EXPECT_TRUE(tk::endRequested());
            EXPECT_TRUE(script().shown().empty());
        }
        auto w = startedWindow(1024, 768);
        cmdNewPlot(*w).userClick();
        tk::clearEndRequest();
        // Cancel stays; Yes with the file dialog cancelled stays too, nothing saved.
        script().expectMessage("Exit", tk::Cancel);
        way.act(*w);
        EXPECT_FALSE(tk::endRequested());
        EXPECT_TRUE(w->isVisible());
        script().expectMessage("Exit", tk::Yes);
        script().expectSaveFile("");
        script().expectMessage("Select a file name for saving data", tk::Ok);
        way.act(*w);
        EXPECT_FALSE(tk::endRequested());
        // Yes saves, then leaves.
        script().expectMessage("Exit", tk::Yes);
        script().expectSaveFile(path(std::string("exit ") + way.name + ".mie"));
        way.act(*w);
        EXPECT_TRUE(tk::endRequested());
        EXPECT_TRUE(fs::exists(dir_ / (std::string("exit ") + way.name + ".mie")));

        // No leaves without saving.
        auto v = startedWindow(1024, 768);
        cmdNewPlot(*v).userClick();
        tk::clearEndRequest();
        script().expectMessage("Exit", tk::No);
        way.act(*v);
        EXPECT_TRUE(tk::endRequested());

        // After a save, nothing to ask.
        auto u = startedWindow(1024, 768);
        cmdNewPlot(*u).userClick();
        script().expectSaveFile(path(std::string("saved ") + way.name + ".mie"));
        mnuSave(*u).userClick();
        tk::clearEndRequest();
        script().clear();
        way.act(*u);
        EXPECT_TRUE(tk::endRequested());
        EXPECT_TRUE(script().shown().empty());
    }
}

// What is on show after File > Read previous results is the file's, which is saved: Exit asks
// nothing about the results computed before the read. A file drawn over computed results
// (Overplot from file) leaves them on show, and Exit still asks about them; so does a run after
// the read.
TEST_F(SaveAndExit, AfterReadingResultsExitAsksOnlyAboutResultsOnShow)
{
    txtRadius(*f).userType("100");
    cmdNewPlot(*f).userClick();
    script().expectSaveFile(path("read.mie"));
    mnuSave(*f).userClick();

    const auto run = [](Form1& w) {
        txtRadius(w).userType("300");
        cmdNewPlot(w).userClick();
    };
    const auto read = [this](Form1& w) {
        // (Results computed and not saved: the read asks first, answered No.)
        if (w.ShownUnsaved)
            script().expectMessage("Read previous results", tk::No);
        script().expectOpenFile(path("read.mie"));
        mnuRead(w).userClick();
    };
    const auto overplotFile = [this](Form1& w) {
        script().expectOpenFile(path("read.mie"));
        mnuOverplot(w).userClick();
    };
    struct Step {
        const char* name;
        std::function<void(Form1&)> act;
        bool asks;  // whether Exit asks afterwards (answered Cancel: the window stays)
    };
    const std::vector<std::vector<Step>> walks = {
        {{"a run", run, true}, {"the file drawn over the run", overplotFile, true}, {"the file read", read, false}},
        {{"the file read", read, false}},
        {{"a run", run, true}, {"the file read", read, false}},
        {{"the file read then a run", [&](Form1& w) { read(w); run(w); }, true}},
    };
    for (const std::vector<Step>& walk : walks) {
        auto w = startedWindow(1024, 768);
        for (const Step& step : walk) {
            SCOPED_TRACE(step.name);
            step.act(*w);
            script().clear();
            tk::clearEndRequest();
            if (step.asks)
                script().expectMessage("Exit", tk::Cancel);
            cmdExit(*w).userClick();
            EXPECT_EQ(script().shown().size(), step.asks ? 1u : 0u);
            EXPECT_EQ(tk::endRequested(), !step.asks);
        }
    }
}

// Read previous results in place of results computed and not saved asks first, as Exit does:
// Cancel keeps them (no file dialog), Yes saves them and then reads, No reads without them. With
// nothing unsaved it asks nothing.
TEST_F(SaveAndExit, ReadingInPlaceOfUnsavedResultsAsksFirst)
{
    txtRadius(*f).userType("100");
    cmdNewPlot(*f).userClick();
    script().expectSaveFile(path("first.mie"));
    mnuSave(*f).userClick();
    script().clear();
    // Saved: the read asks nothing.
    script().expectOpenFile(path("first.mie"));
    mnuRead(*f).userClick();
    EXPECT_EQ(script().shown().size(), 0u);

    txtRadius(*f).userType("300");
    cmdNewPlot(*f).userClick();
    const std::vector<double> computed(f->IntensityPerp.begin(), f->IntensityPerp.end());
    cancelKeepsTheUnsavedResults("Read previous results", mnuRead(*f));

    script().expectMessage("Read previous results", tk::Yes);
    script().expectSaveFile(path("second.mie"));
    script().expectOpenFile(path("first.mie"));
    mnuRead(*f).userClick();
    EXPECT_TRUE(script().pending().isEmpty());
    EXPECT_TRUE(fs::exists(dir_ / "second.mie"));
    EXPECT_FALSE(f->ShownUnsaved);

    txtRadius(*f).userType("200");
    cmdNewPlot(*f).userClick();
    script().expectMessage("Read previous results", tk::No);
    script().expectOpenFile(path("second.mie"));
    mnuRead(*f).userClick();
    EXPECT_TRUE(script().pending().isEmpty());
    // The file read: the 300 um drop's results as the file holds them (seven digits).
    ASSERT_GE(f->IntensityPerp.size(), 1000u);
    for (std::int32_t k = 0; k < 1000; ++k)
        ASSERT_NEAR(f->IntensityPerp[k], computed[static_cast<std::size_t>(k)], 1e-6 * computed[static_cast<std::size_t>(k)]) << k;
}

// Closing the window while a run goes on asks; No lets the run complete with the window open, Yes
// stops the run and closes the window as soon as it has stopped: nothing runs on without it.
TEST_F(SaveAndExit, ClosingTheWindowDuringARunAsksThenStopsTheRunAndCloses)
{
    // A map long enough to be closed in the middle.
    const auto longMap = [](Form1& w) {
        const int i = cboGraph(w).items().indexOf("Map: angle v. radius");
        ASSERT_GE(i, 0);
        cboGraph(w).userSelect(i);
        txtF9_step(w).userType("400");
    };
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        auto w = startedWindow(1024, 768);
        longMap(*w);
        tk::clearEndRequest();
        script().clear();
        script().expectMessage("Exit", yes ? tk::Yes : tk::No);
        int events = 0;
        bool closedOnce = false;
        bool runningAfterEnd = false;
        tk::setDoEventsHook([&] {
            if (!w->CalculationRunning)
                return;
            runningAfterEnd = runningAfterEnd || tk::endRequested();
            if (++events == 3 && !std::exchange(closedOnce, true))
                w->close();
        });
        cmdNewPlot(*w).userClick();
        tk::setDoEventsHook({});
        EXPECT_TRUE(closedOnce);
        EXPECT_TRUE(script().pending().isEmpty()) << "the question asked";
        EXPECT_FALSE(runningAfterEnd) << "no run goes on once the window is to close";
        EXPECT_FALSE(w->CalculationRunning);
        EXPECT_EQ(tk::endRequested(), yes);
        EXPECT_EQ(w->isVisible(), !yes);
        EXPECT_EQ(w->RunStopped, yes) << "stopped on Yes, completed on No";
    }
}

// A batch run from the menu in place of results computed and not saved asks first (a recent
// entry asks alike): Cancel keeps them (no file dialog, the batch not run), No runs the batch,
// whose written records then count as saved.
TEST_F(SaveAndExit, ABatchInPlaceOfUnsavedResultsAsksFirst)
{
    {
        std::ofstream out(dir_ / "angles.min");
        out << "\"Arcolux 4200 batch file\"\n\"Mie\"\n\"Intensity v. scattering angle\"\n\"Wavelength\", 0.65\n"
               "\"Radius\", 10\n\"xmin\", 0\n\"xmax\", 180\n\"xstep\", 1\n\"run\"\n\"Stop\"\n";
    }
    txtRadius(*f).userType("300");
    cmdNewPlot(*f).userClick();
    cancelKeepsTheUnsavedResults("Batch file", mnuBatchFile(*f));
    EXPECT_FALSE(mnuBatchFile(*f).checked()) << "no batch under way";

    script().expectMessage("Batch file", tk::No);
    script().expectOpenFile(path("angles.min"));
    script().expectSaveFile(path("angles.mut"));
    mnuBatchFile(*f).userClick();
    EXPECT_TRUE(script().pending().isEmpty());
    EXPECT_TRUE(fs::exists(dir_ / "angles.mut"));
    EXPECT_FALSE(f->ShownUnsaved) << "the batch's records are saved";
}
