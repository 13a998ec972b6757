// The batch without a window against the window's own batch: the same scripts run through the
// window's Batch file (its controls, New plot, its record of the window's arrays) and through the
// runner (the transitions, the engine, the record of the engine's result) write the same record
// file byte for byte. The window is the oracle: the runner calls none of its code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/run_batch.h"
#include "files/batch_script.h"
#include "graph/dlogIncident.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "platform/core/text_file.h"
#include "platform/keys.h"
#include "support/batch_files.h"
#include "support/scratch.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/optSun.h"
#include "batch/record_of.h"
#include "batch/script_state.h"
#include "engine/engine.h"
#include "files/batch_record.h"
#include "files/batch_results.h"
#include "mainwindow/controls/cboType.h"
#include <functional>

namespace runner_window {

namespace fs = std::filesystem;

using batch_files::bytesOf;
using batch_files::kHeader;
using batch_files::scriptText;

files::BatchScript scriptOf(const std::string& bytes)
{
    TextFileReader in = TextFileReader::fromBytes(bytes);
    files::BatchReadResult r = files::readBatchScript(in, files::BatchHeader::Required);
    return std::get<files::BatchScript>(std::move(r));
}

class RunnerAgainstWindow : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("runnerwindow");
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "runner");
    }
    void TearDown() override
    {
        UiTest::TearDown();
        fs::remove_all(dir_);
    }

    // The record file the window's Batch file writes for the script, from a fresh start.
    // `inOrder`: further dialogs the run shows, by name in the order they come, each answered as
    // shown (OK for the pulse dialog, the others closed), or message boxes, "message: TITLE",
    // answered OK.
    // `menus`: what the user chooses in the window's menus before the batch, which no keyword reaches.
    std::string window(const fs::path& scriptFile, int powerDialogs, int pulseDialogs = 0,
                       const std::vector<QString>& inOrder = {}, const std::function<void(Form1&)>& menus = {})
    {
        auto f = startedWindow(1024, 768);
        EXPECT_NE(f, nullptr);
        if (menus)
            menus(*f);
        script().expectOpenFile(QString::fromStdString(scriptFile.string()));
        script().expectSaveFile(QString::fromStdString((dir_ / "window").string()));
        for (int n = 0; n < powerDialogs; ++n)
            script().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
        // The pulse dialog of each impulse response chosen, answered with the pulse it shows.
        for (int n = 0; n < pulseDialogs; ++n)
            script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
        for (const QString& name : inOrder) {
            if (name.startsWith("message: ")) {
                script().expectMessage(name.mid(9), tk::Ok);
                continue;
            }
            script().expectDialog(name, [name](QWidget& d) {
                if (name == "dlogImpulse")
                    static_cast<dlogImpulse&>(d).OKButton.userClick();
                else
                    d.hide();
            });
        }
        mnuBatchFile(*f).userClick();
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join(", ").toStdString();
        script().clear();
        return bytesOf(dir_ / "window.mut");
    }

    // `powerDialogs`: the times the window asks for the incident power density (the power graph's
    // keyword), each answered with the value it shows, which the runner keeps.
    // `status`: the runner's exit status (1 where a run is refused).
    void compare(const std::vector<std::string>& items, int powerDialogs = 0, int pulseDialogs = 0,
                 const std::vector<QString>& inOrder = {}, int status = 0)
    {
        const std::string bytes = scriptText(items);
        const fs::path file = dir_ / "s.min";
        std::ofstream(file, std::ios::binary) << bytes;
        const auto why = batch::windowReason(scriptOf(bytes));
        EXPECT_FALSE(why) << *why;
        FixedDateClock date("01-01-2000 00:00:00");
        ScopedClock clock(date);
        const std::string windowRecords = window(file, powerDialogs, pulseDialogs, inOrder);
        std::ostringstream out, err;
        EXPECT_EQ(batch::runBatchWithoutWindow({file.string(), (dir_ / "runner").string(), 0, 0, true, true, false, {}},
                                               out, err),
                  status)
            << err.str();
        const std::string runnerRecords = bytesOf(dir_ / "runner" / "s.mut");
        EXPECT_FALSE(windowRecords.empty());
        if (windowRecords == runnerRecords)
            return;
        // The first line that differs, for the message.
        std::istringstream a(windowRecords), b(runnerRecords);
        std::string la, lb;
        int line = 1;
        while (std::getline(a, la) && std::getline(b, lb) && la == lb)
            ++line;
        ADD_FAILURE() << "line " << line << "\n window: " << la << "\n runner: " << lb << "\n sizes " << windowRecords.size()
                      << " / " << runnerRecords.size();
    }

    // The runner's records of the script of `bytes` from a state whose menus hold `chosen`'s
    // changes (a start no keyword reaches): each run checked, computed and recorded as the runner
    // does it; `refusals` runs the engine refuses, as the runner does, with no record.
    // `method`: an entry of the method list chosen before the script, as the list chooses it.
    std::string runnerFromMenus(const std::string& bytes, const std::function<void(settings::Settings&)>& chosen,
                                int refusals = 0, const std::string& method = {})
    {
        batch::ScriptState s;
        settings::Settings menus = s.settings();
        chosen(menus);
        s.chooseInMenus(menus);
        if (!method.empty())
            s.perform({files::BatchKeyword::Method, method});
        const fs::path file = dir_ / "runner" / "menus.mut";
        {
            TextFileWriter out(file.string());
            for (const files::BatchItem& item : scriptOf(bytes).items) {
                if (item.keyword != files::BatchKeyword::Run) {
                    s.perform(item);
                    continue;
                }
                s.beforeRun();
                const auto request = batch::checkedRequest(s, "s.min", item.line, [](const std::string& said) {
                    ADD_FAILURE() << said;
                });
                if (!request)
                    return {};
                EXPECT_TRUE(engine::covers(*request));
                EXPECT_TRUE(batch::recordedFromResult(s, *request));
                const engine::RunResult result = engine::run(*request);
                if (result.outcome == engine::Outcome::Refused && refusals > 0) {
                    --refusals;
                    continue;
                }
                EXPECT_TRUE(result.complete()) << result.reason;
                s.ran(result);
                files::writeBatchRecord(out, batch::recordOf(s, result, "01-01-2000 00:00:00"));
                s.runTook();
            }
        }
        EXPECT_EQ(refusals, 0) << "runs not refused";
        return bytesOf(file);
    }

    // The window's Batch file of the script `items` after `windowMenus`, and the runner's records
    // from a state whose menus hold `runnerMenus`'s changes: byte for byte the same.
    // `pulseDialogs`: the impulse responses the script chooses, each answered with the pulse shown;
    // `inOrder` the further dialogs its runs show, as `window` takes them.
    void compareFromMenus(const std::vector<std::string>& items, const std::function<void(Form1&)>& windowMenus,
                          const std::function<void(settings::Settings&)>& runnerMenus, int pulseDialogs = 0,
                          const std::vector<QString>& inOrder = {}, const std::string& method = {})
    {
        const std::string bytes = scriptText(items);
        const fs::path file = dir_ / "s.min";
        std::ofstream(file, std::ios::binary) << bytes;
        FixedDateClock date("01-01-2000 00:00:00");
        ScopedClock clock(date);
        const std::string windowRecords = window(file, 0, pulseDialogs, inOrder, windowMenus);
        const std::string runnerRecords = runnerFromMenus(bytes, runnerMenus, 0, method);
        EXPECT_FALSE(windowRecords.empty());
        EXPECT_TRUE(windowRecords == runnerRecords) << "window:\n"
                                                    << windowRecords.substr(0, 700) << "\nrunner:\n"
                                                    << runnerRecords.substr(0, 700);
    }

    // `items` run with the beam's convergence map "Angle v M" (or "L v M") ticked in the menus.
    void compareUnderConvergenceMap(const std::vector<std::string>& items, bool anglesByM)
    {
        fs::remove(dir_ / "window.mut");
        compareFromMenus(
            items, [anglesByM](Form1& f) { (anglesByM ? mnuMieGConv2(f) : mnuMieGConv(f)).setChecked(true); },
            [anglesByM](settings::Settings& s) {
                (anglesByM ? s.window.gaussianConvergenceAngle : s.window.gaussianConvergenceLM) = true;
            });
    }

    fs::path dir_;
};

// Runs under a Gaussian beam of what the window's menus hold as its batch runs and no keyword
// chooses: the runner's records from a state whose menus hold the same are the window's Batch
// file's, byte for byte.
// The Debye series' orders less their rays (the hidden "Surface wave subtraction").
TEST_F(RunnerAgainstWindow, TheOrdersLessTheirRaysUnderABeamFromTheMenus)
{
    compareFromMenus({"Debye", "P, 2", "Radius, 20", "Gaussian y0, -4", "Gaussian w0, 15", "Gaussian", "xmin, 125",
                      "xmax, 160", "run", "P, 3", "run"},
                     [](Form1& f) { mnuSWsub(f).setChecked(true); },
                     [](settings::Settings& s) { s.window.surfaceWaveSubtraction = true; });
}

// The beam's convergence maps ticked in the menus: the impulse response in the beam is refused in
// both front ends, by the Mie series and the Debye series' orders (the window's message said at
// each run), and neither writes a record (the window says so).
TEST_F(RunnerAgainstWindow, TheImpulseResponseRefusedWithTheBeamsMapsFromTheMenus)
{
    const std::string bytes = scriptText({"Gaussian", "Gaussian y0, 0", "Gaussian w0, 6", "Radius, 2",
                                          "Impulse response", "run", "Debye", "P, 2", "run"});
    const fs::path file = dir_ / "s.min";
    std::ofstream(file, std::ios::binary) << bytes;
    FixedDateClock date("01-01-2000 00:00:00");
    ScopedClock clock(date);
    const std::string windowRecords =
        window(file, 0, 1, {"message: Error: Gaussian beam", "message: Error: Gaussian beam", "message: Batch file: s.min"},
               [](Form1& f) { mnuMieGConv2(f).setChecked(true); });
    const std::string runnerRecords =
        runnerFromMenus(bytes, [](settings::Settings& s) { s.window.gaussianConvergenceAngle = true; }, 2);
    EXPECT_EQ(windowRecords, "");
    EXPECT_EQ(runnerRecords, "");
}

// The same in a plane wave: the bow, and the orders 0 .. 3 over 0 .. 180 degrees.
TEST_F(RunnerAgainstWindow, TheOrdersLessTheirRaysInAPlaneWaveFromTheMenus)
{
    compareFromMenus({"Debye", "P, 2", "Radius, 20", "xmin, 125", "xmax, 160", "run", "P, -3", "Radius, 5", "xmin, 0",
                      "xmax, 180", "run"},
                     [](Form1& f) { mnuSWsub(f).setChecked(true); },
                     [](settings::Settings& s) { s.window.surfaceWaveSubtraction = true; });
}

// The same on the scans: the intensity against radius, size and wavelength, and Q against the size
// parameter.
TEST_F(RunnerAgainstWindow, TheOrdersLessTheirRaysOnTheScansFromTheMenus)
{
    compareFromMenus({"Debye", "P, 2", "Intensity v. radius", "xmin, 9", "xmax, 9.1", "xstep, 0.01", "Angle, 142",
                      "run", "Intensity v. size parameter x", "P, -3", "Angle, 60", "run", "Intensity v. wavelength",
                      "xmin, 500", "xmax, 600", "xstep, 5", "Angle, 140", "P, 2", "run", "Qext/Qsca/Qabs v. size x",
                      "xmin, 1", "xmax, 10", "xstep, 0.5", "run"},
                     [](Form1& f) { mnuSWsub(f).setChecked(true); },
                     [](settings::Settings& s) { s.window.surfaceWaveSubtraction = true; });
}

// The same over a size distribution of the drops on the angle graph, and on the convergence graph
// (its terms, which the rays leave as they are).
TEST_F(RunnerAgainstWindow, TheOrdersLessTheirRaysOverADistributionAndOnTheConvergenceGraphFromTheMenus)
{
    compareFromMenus({"Debye", "P, 2", "Radius, 10", "xmin, 125", "xmax, 160", "Disperse", "SD, 10", "N, 5", "run",
                      "P, -3", "Radius, 3", "xmin, 0", "xmax, 180", "run", "Monodisperse", "Convergence", "P, 2",
                      "Radius, 5", "Angle, 140", "run"},
                     [](Form1& f) { mnuSWsub(f).setChecked(true); },
                     [](settings::Settings& s) { s.window.surfaceWaveSubtraction = true; });
}

// The Debye series' orders compared with the Mie series, with geometrical optics, or less their rays,
// as the window's menus tick them and as the runner's value holds them; last both comparisons, as a
// value set apart from the menus (which tick one at a time) may hold them.
struct DebyeTick {
    const char* what;
    std::function<void(Form1&)> window;
    std::function<void(settings::Settings&)> runner;
};
const DebyeTick kDebyeTicks[] = {
    {"Mie - Debye", [](Form1& f) { mnuMieDebye(f).setChecked(true); },
     [](settings::Settings& s) { s.window.mieDebye = true; }},
    {"GO-Debye", [](Form1& f) { mnuGODebye(f).setChecked(true); }, [](settings::Settings& s) { s.window.goDebye = true; }},
    {"less the rays", [](Form1& f) { mnuSWsub(f).setChecked(true); },
     [](settings::Settings& s) { s.window.surfaceWaveSubtraction = true; }},
    {"both comparisons",
     [](Form1& f) {
         mnuMieDebye(f).setChecked(true);
         mnuGODebye(f).setChecked(true);
     },
     [](settings::Settings& s) { s.window.mieDebye = s.window.goDebye = true; }},
};

// The impulse response by the Debye series' orders compared with the Mie series or with geometrical
// optics (or both ticked), or less their rays, ticked in the menus: the runner computes each run
// (none is left to the window) and writes the window's records.
TEST_F(RunnerAgainstWindow, TheImpulseResponseOfTheComparedOrdersOrLessTheirRaysFromTheMenus)
{
    const std::vector<std::string> items{"Debye", "P, 2", "Radius, 10", "xmin, 130", "xmax, 150", "Impulse response",
                                         "run", "P, -2", "Radius, 3", "run"};
    for (const DebyeTick& c : kDebyeTicks) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "window.mut");
        compareFromMenus(items, c.window, c.runner, 1);
    }
}

// The efficiencies' response in time by the Debye series' orders (its pulse dialog answered as
// shown, the response's window closed at each run), alone and less their rays ticked in the menus:
// the runner computes each run and writes the window's records.
TEST_F(RunnerAgainstWindow, TheEfficienciesResponseOfTheDebyeOrders)
{
    const std::vector<std::string> items{"Debye", "P, 2", "Radius, 3", "Qext/Qsca/Qabs impulse response", "run",
                                         "P, -3", "run"};
    const std::vector<QString> responses{"ImpulsePlot", "ImpulsePlot"};
    compare(items, 0, 1, responses);
    fs::remove(dir_ / "window.mut");
    compareFromMenus(items, kDebyeTicks[2].window, kDebyeTicks[2].runner, 1, responses);
}

// The orders compared with the Mie series or with geometrical optics in a Gaussian beam, on the
// intensity against radius and against the size parameter, ticked in the menus: the runner computes
// each run and writes the window's records.
TEST_F(RunnerAgainstWindow, TheComparedOrdersInAGaussianBeamOnTheScansFromTheMenus)
{
    const std::vector<std::string> items{"Debye", "P, 2", "Radius, 2", "Gaussian y0, -4", "Gaussian w0, 6", "Gaussian",
                                         "Intensity v. radius", "xmin, 2", "xmax, 3", "xstep, 0.05", "Angle, 138",
                                         "run", "Intensity v. size parameter x", "xmin, 20", "xmax, 24", "xstep, 0.25",
                                         "P, -2", "Angle, 140", "run"};
    for (const DebyeTick& c : {kDebyeTicks[0], kDebyeTicks[1]}) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "window.mut");
        compareFromMenus(items, c.window, c.runner);
    }
}

// The orders compared with the Mie series or with geometrical optics in a Gaussian beam, on the
// angle graph of one drop and on the map over two parameters at one angle, ticked in the menus: the
// runner computes each run and writes the window's records.
TEST_F(RunnerAgainstWindow, TheComparedOrdersInAGaussianBeamOnTheAngleGraphAndTheCellsFromTheMenus)
{
    const std::vector<std::string> items{"Debye", "P, 2", "Radius, 2", "Gaussian y0, -1.5", "Gaussian w0, 5",
                                         "Gaussian", "xmin, 120", "xmax, 170", "run", "P, -2", "run",
                                         "Map: RI v. size x", "Debye", "P, 2", "xmin, 10", "xmax, 30", "xstep, 4",
                                         "Angle, 138", "run"};
    for (const DebyeTick& c : {kDebyeTicks[0], kDebyeTicks[1]}) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "window.mut");
        compareFromMenus(items, c.window, c.runner);
    }
}

// The same on the angle graph with the beam's convergence map ticked in the menus too: the window
// draws the orders' map instead of the graph, and its record holds the comparison's difference (its
// own road once recorded the orders' intensities alone there), as the runner's record of the same
// run does. ("GO-Debye" with "L v M" stays the window's.)
TEST_F(RunnerAgainstWindow, TheComparedOrdersInAGaussianBeamUnderEitherConvergenceMapFromTheMenus)
{
    const std::vector<std::string> items{"Debye", "P, 2", "Radius, 2", "Gaussian y0, -1.5", "Gaussian w0, 5",
                                         "Gaussian", "xmin, 120", "xmax, 170", "Angle, 140", "run", "P, -2", "run"};
    struct Case {
        const char* what;
        const DebyeTick& tick;
        bool anglesByM;
    };
    for (const Case& c : {Case{"Mie - Debye, Angle v M", kDebyeTicks[0], true}, Case{"Mie - Debye, L v M", kDebyeTicks[0], false},
                          Case{"GO-Debye, Angle v M", kDebyeTicks[1], true}}) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "window.mut");
        compareFromMenus(
            items,
            [&c](Form1& f) {
                c.tick.window(f);
                (c.anglesByM ? mnuMieGConv2(f) : mnuMieGConv(f)).setChecked(true);
            },
            [&c](settings::Settings& s) {
                c.tick.runner(s);
                (c.anglesByM ? s.window.gaussianConvergenceAngle : s.window.gaussianConvergenceLM) = true;
            });
    }
}

// The angle maps of the Debye series' orders compared with the Mie series or with geometrical optics
// (or both ticked), ticked in the menus: the runner's records (the method line naming the
// comparison) are the window's.
TEST_F(RunnerAgainstWindow, TheAngleMapsOfTheComparedOrdersFromTheMenus)
{
    const std::vector<std::string> items{"Debye", "P, 2", "Map: angle v. radius", "xmin, 140", "xmax, 142", "run",
                                         "Map: angle v. wavelength", "P, 1", "run"};
    for (const DebyeTick& c : {kDebyeTicks[0], kDebyeTicks[1], kDebyeTicks[3]}) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "window.mut");
        compareFromMenus(items, c.window, c.runner);
    }
}

// The maps over two parameters at one angle of the Debye series' orders compared with the Mie series
// or with geometrical optics, or less their rays, ticked in the menus: the runner computes each
// (none is left to the window) and writes the window's records.
TEST_F(RunnerAgainstWindow, TheMapsOverTwoParametersOfTheComparedOrdersOrLessTheirRaysFromTheMenus)
{
    // (The maps' defaults choose the Mie series: the Debye series is chosen after each map.)
    const std::vector<std::string> items{"Map: RI v. size x", "Debye", "P, 2", "xmin, 10", "xmax, 30", "xstep, 4",
                                         "Angle, 150", "run", "Map: real RI v. imag RI", "Debye", "P, -3",
                                         "xmin, 0.001", "xmax, 0.01", "xstep, 3", "Angle, 30", "run"};
    for (const DebyeTick& c : kDebyeTicks) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "window.mut");
        compareFromMenus(items, c.window, c.runner);
    }
}

// The maps over two parameters of efficiencies by the Debye series' orders less their rays, ticked
// in the menus: the runner computes each (the orders' efficiencies) and writes the window's records.
TEST_F(RunnerAgainstWindow, TheMapsOverTwoParametersOfEfficienciesOfTheOrdersLessTheirRaysFromTheMenus)
{
    // (The maps' defaults choose the Mie series: the Debye series is chosen after each map.)
    compareFromMenus({"Map: Q v. RI & size x", "Debye", "P, -2", "xstep, 5", "run", "Map: Q v. Imag RI & size x",
                      "Debye", "P, 2", "run"},
                     kDebyeTicks[2].window, kDebyeTicks[2].runner);
}

// Compared with the Mie series or with geometrical optics (ticked in the menus), a map of
// efficiencies is refused in both front ends (the window says its message at the run) with no record,
// and the map at one angle after it is computed alike.
TEST_F(RunnerAgainstWindow, TheMapsOverTwoParametersOfEfficienciesOfTheComparedOrdersAreRefusedFromTheMenus)
{
    const std::string bytes = scriptText({"Map: Q v. RI & size x", "Debye", "P, 2", "xstep, 5", "run",
                                          "Map: RI v. size x", "Debye", "P, 2", "xmin, 10", "xmax, 30", "xstep, 4",
                                          "Angle, 150", "run"});
    const fs::path file = dir_ / "s.min";
    std::ofstream(file, std::ios::binary) << bytes;
    FixedDateClock date("01-01-2000 00:00:00");
    ScopedClock clock(date);
    for (std::size_t k : {0u, 1u}) {
        const DebyeTick& c = kDebyeTicks[k];
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / "window.mut");
        const std::string windowRecords = window(file, 0, 0, {"message: Input error"}, c.window);
        const std::string runnerRecords = runnerFromMenus(bytes, c.runner, 1);
        EXPECT_FALSE(windowRecords.empty());
        EXPECT_TRUE(windowRecords == runnerRecords) << "window:\n"
                                                    << windowRecords.substr(0, 700) << "\nrunner:\n"
                                                    << runnerRecords.substr(0, 700);
    }
}

// Both comparisons ticked on the angle graphs (the bow, and the orders 0 .. 3 over 0 .. 180 degrees)
// and the intensity against radius: the runner's records (method line, efficiencies, intensities)
// are the window's.
TEST_F(RunnerAgainstWindow, BothComparisonsTickedOnTheAngleGraphsAndTheScansFromTheMenus)
{
    const DebyeTick& both = kDebyeTicks[3];
    compareFromMenus({"Debye", "P, 2", "Radius, 20", "xmin, 130", "xmax, 145", "run", "P, -3", "Radius, 5",
                      "xmin, 0", "xmax, 180", "run", "Intensity v. radius", "P, 2", "xmin, 5", "xmax, 6",
                      "xstep, 0.02", "Angle, 138", "run"},
                     both.window, both.runner);
}

// The sun's disc as the light source, unweighted ("Inverse Wavelength" unticked: a record weighted
// over the sun's disc is the window's to write), chosen in the window's menus and in the runner's
// value.
void sunUnweightedInTheMenus(Form1& f)
{
    mnuInvWavelength(f).setChecked(false);
    optSun(f).userClick();
}

void sunUnweightedInTheValue(settings::Settings& s)
{
    s.window.inverseWavelength = false;
    s.window.lightSource = settings::LightSource::Sun;
}

// Young mod's rays with the sun's disc as the light source.
TEST_F(RunnerAgainstWindow, YoungModUnderABeamWithTheSunFromTheMenus)
{
    compareFromMenus({"Young mod", "P, 2", "Radius, 50", "Gaussian y0, 5", "Gaussian w0, 30", "Gaussian", "xmin, 130",
                      "xmax, 150", "xstep, 0.05", "run"},
                     sunUnweightedInTheMenus, sunUnweightedInTheValue);
}

// A batch run by van de Hulst's glory, which the user chose in the method list before the window's
// Batch file (no keyword chooses it, so the runner meets it in no script): the record's method line
// names the method, with the ray order as the other ray methods' lines have it, written out here,
// and the records reader reads that line back. (The runner names its runs by the same caption.)
TEST_F(RunnerAgainstWindow, VanDeHulstChosenInTheListIsNamedOnTheMethodLine)
{
    const std::string bytes = scriptText({"Intensity v. scattering angle", "Wavelength, 0.65", "Radius, 20",
                                          "RIreal, 1.333", "RIimag, 0", "P, 2", "xmin, 170", "xmax, 180", "xstep, 1",
                                          "run"});
    const fs::path file = dir_ / "s.min";
    std::ofstream(file, std::ios::binary) << bytes;
    FixedDateClock date("01-01-2000 00:00:00");
    ScopedClock clock(date);
    // (The list offers it under the Special menu; added here as a result file read would add it.)
    const std::string records = window(file, 0, 0, {}, [](Form1& f) {
        if (cboType(f).items().indexOf("van de Hulst") < 0)
            cboType(f).addItem("van de Hulst");
        cboType(f).userSelect(cboType(f).items().indexOf("van de Hulst"));
    });
    const files::BatchResultsRead read = files::readBatchResults(records);
    const auto* results = std::get_if<std::vector<files::BatchResult>>(&read);
    ASSERT_TRUE(results) << records;
    ASSERT_EQ(results->size(), 1u) << records;
    EXPECT_EQ(results->front().methodCaption, "van de Hulst (p = 2)");
    EXPECT_EQ(results->front().graphName, "Intensity v. scattering angle");
}

// The same over a size distribution of the drops, under a Gaussian beam and a top hat.
TEST_F(RunnerAgainstWindow, YoungModOverADistributionUnderABeamWithTheSunFromTheMenus)
{
    compareFromMenus({"Young mod", "P, 2", "Radius, 50", "Gaussian y0, 5", "Gaussian w0, 30", "Gaussian", "xmin, 130",
                      "xmax, 150", "xstep, 0.05", "Disperse", "SD, 0.1", "N, 5", "run", "Top hat", "run"},
                     sunUnweightedInTheMenus, sunUnweightedInTheValue);
}

TEST_F(RunnerAgainstWindow, MieAngleGraphsOverRadiusWavelengthAndDiameter)
{
    compare({"Mie", "Intensity v. scattering angle", "Wavelength, 0.5", "Radius, 5", "xmin, 10", "xmax, 20",
             "xstep, 0.5", "run", "Step, Radius, 1, 3, 1", "run", "Step, Wavelength, 0.4, 0.6, 0.1", "run",
             "Diameter, 12", "run"});
}

// The water formula's band runs to 2 um, its edge included: a wavelength stepped to it (from 1.5
// in one step, or from 1.7 in steps of 0.1, whose sum in single precision the box rounds to 2) is
// computed as a typed one is, in both front ends.
TEST_F(RunnerAgainstWindow, TheWaterFormulasBandToItsEdge)
{
    compare({"Step, Wavelength, 1.5, 2, 0.5", "run", "Step, Wavelength, 1.7, 2, 0.1", "run", "Wavelength, 1.95", "run",
             "Wavelength, 2", "run"});
}

TEST_F(RunnerAgainstWindow, DebyeSeriesOverRayOrdersWithTypedIndices)
{
    compare({"Debye", "P, 2", "RIreal, 1.5", "RIimag, 0.001", "RImedium, 1.2", "Radius, 3", "xmin, 130", "xmax, 150",
             "run", "Step, P, 0, 2, 1", "run", "Step, RIreal, 1.3, 1.5, 0.1", "run"});
}

TEST_F(RunnerAgainstWindow, DiametersAnglesAndTheMediumStepped)
{
    compare({"Radius, 2", "xstep, 1", "Step, Diameter, 2, 4, 2", "run", "Step, Angle, 10, 30, 10", "run",
             "Step, RImedium, 1, 1.2, 0.1", "Debye", "P, -2", "run", "Radius, 20", "Mie", "run"});
}

} // namespace runner_window

namespace runner_window {

// The scans the engine computes since its scan road: against radius, diameter, size parameter
// and index, with their defaults and a range of the script's.
TEST_F(RunnerAgainstWindow, ScansAgainstSizeAndIndex)
{
    compare({"Intensity v. radius", "xmin, 9", "xmax, 9.1", "xstep, 0.01", "run", "Intensity v. diameter", "run",
             "Intensity v. size parameter x", "run", "Intensity v. refractive index", "run", "Angle, 150", "run"});
}

} // namespace runner_window

namespace runner_window {

// The ray methods a script can choose on the angle graphs, each over its own ways of stepping:
// radius, wavelength, angle range and, where the method sums rays, the ray orders.
struct RayScript {
    const char* name;
    std::vector<std::string> items;
};

class RayMethodAgainstWindow : public RunnerAgainstWindow, public ::testing::WithParamInterface<RayScript> {};

TEST_P(RayMethodAgainstWindow, SameRecordsAsTheWindow) { compare(GetParam().items); }

std::vector<std::string> overSizeAndLight(const char* method, const char* from, const char* to, const char* radius = "50")
{
    return {method, "RIreal, 1.333", "RIimag, 0", "Wavelength, 0.5", std::string("Radius, ") + radius,
            std::string("xmin, ") + from, std::string("xmax, ") + to, "xstep, 0.5", "run",
            std::string("Step, Radius, ") + radius + ", " + radius + "0, " + radius, "run",
            "Step, Wavelength, 0.45, 0.65, 0.1", "run"};
}

std::vector<std::string> withOrders(std::vector<std::string> items)
{
    items.insert(items.begin() + 1, "P, 2");
    for (const char* more : {"P, 3", "run", "Step, P, 2, 3, 1", "run"})
        items.emplace_back(more);
    return items;
}

INSTANTIATE_TEST_SUITE_P(
    Methods, RayMethodAgainstWindow,
    ::testing::Values(RayScript{"Rayleigh", overSizeAndLight("Rayleigh", "0", "40", "0.01")},
                      RayScript{"Diffraction", overSizeAndLight("Diffraction", "0", "10")},
                      RayScript{"Descartes", withOrders(overSizeAndLight("Descartes", "130", "150"))},
                      RayScript{"Young", withOrders(overSizeAndLight("Young", "130", "150"))},
                      RayScript{"YoungMod", withOrders(overSizeAndLight("Young mod", "130", "150"))},
                      RayScript{"Airy", withOrders(overSizeAndLight("Airy", "130", "150"))},
                      RayScript{"YoungAiry", withOrders(overSizeAndLight("Young + Airy", "130", "150"))},
                      RayScript{"SurfaceWave", withOrders(overSizeAndLight("Surface wave", "130", "150", "5"))},
                      RayScript{"DiffractionNew", overSizeAndLight("Diffraction new", "0", "10")},
                      RayScript{"Heiligenschein", overSizeAndLight("Heiligenschein", "170", "180")},
                      RayScript{"VanDeHulst", overSizeAndLight("van de Hulst", "0", "20", "1")},
                      RayScript{"AngleSteps", {"Airy", "RIreal, 1.333", "RIimag, 0", "P, 2", "Radius, 100", "xstep, 0.2", "Step, Angle, 135, 145, 5", "run",
                                               "Young", "run", "Descartes", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// The efficiencies, the asymmetry parameter, the albedo and the scattered power against size and
// wavelength: each graph's defaults as the window writes them (logarithmic steps, the step box
// holding their number, the power's angles), then ranges of the script's within the family.
class ScanFamilyAgainstWindow : public RunnerAgainstWindow, public ::testing::WithParamInterface<RayScript> {};

TEST_P(ScanFamilyAgainstWindow, SameRecordsAsTheWindow)
{
    const std::vector<std::string>& items = GetParam().items;
    compare(items, static_cast<int>(std::count_if(items.begin(), items.end(), [](const std::string& i) {
                return i.starts_with("Scattered power v.");
            })));
}

INSTANTIATE_TEST_SUITE_P(
    Families, ScanFamilyAgainstWindow,
    ::testing::Values(
        RayScript{"EfficienciesAgainstSize",
                  {"Qext/Qsca/Qabs v. radius", "run", "Cext/Csca/Cabs v. diameter", "xmin, 1", "xmax, 10", "xstep, 50",
                   "run", "Qback v. size x", "run", "Qradar v. radius", "RIreal, 1.5", "RIimag, 0.01", "run",
                   "Cext/Csca/Cabs v. size x", "run"}},
        RayScript{"EfficienciesAgainstWavelength",
                  {"Qext/Qsca/Qabs v. wavelength", "run", "Cext/Csca/Cabs v. wavelength", "Radius, 0.5", "xstep, 40",
                   "run", "Qback v. wavelength", "run", "Qradar v. wavelength", "run"}},
        RayScript{"AsymmetryAndAlbedo",
                  {"Asymmetry g v. radius", "run", "Albedo v. size x", "RIimag, 0.001", "xstep, 100", "run",
                   "Albedo v. radius", "run", "Asymmetry g v. wavelength", "xmin, 300", "xmax, 900", "xstep, 60", "run",
                   "Albedo v. wavelength", "run", "Asymmetry g v. size x", "run"}},
        RayScript{"Power",
                  {"Scattered power v. radius", "run", "Scattered power v. diameter", "xmin, 1", "xmax, 10", "run",
                   "Scattered power v. wavelength", "Angle, 2", "xstep, 50", "run", "Angle, 0.5", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// The runs of the engine's other roads: size distributions (each shape a keyword chooses, stepped
// in radius and deviation), the coated sphere.
INSTANTIATE_TEST_SUITE_P(
    EngineRoads, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"SizeDistributions",
                                {"Disperse", "Radius, 5", "SD, 0.5", "N, 10", "xmin, 0", "xmax, 20", "run",
                                 "Log-normal", "SD, 0.2", "run", "Step, Radius, 4, 6, 1", "N, 20", "run",
                                 "Normal", "run", "Monodisperse", "run"}},
                      // The coated sphere: its layers typed before and after it is chosen, its
                      // core's index stepped, in a medium, and the homogeneous sphere after it.
                      RayScript{"CoatedSphere",
                                {"Core radius, 0.5", "Particle radius, 1", "RIcore, 1.5", "RIcoating, 1.33",
                                 "Wavelength, 0.5", "Coated sphere", "xmin, 0", "xmax, 20", "run", "RImedium, 1.2",
                                 "run", "Step, RIcoreImag, 0, 0.02, 0.01", "run", "Particle radius, 2", "Core radius, 1.5",
                                 "run", "Step, Particle radius, 1.6, 2, 0.2", "run", "Step, Core radius, 0.2, 0.6, 0.4",
                                 "run", "Mie", "run"}},
                      RayScript{"IntensityAgainstWavelength",
                                {"Intensity v. wavelength", "run", "xmin, 500", "xmax, 600", "xstep, 5", "Angle, 140",
                                 "run", "RIreal, 1.5", "Radius, 2", "run", "Step, Angle, 130, 150, 10", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

// The Debye series' ray orders on the scans, since the engine computes them: the same records as
// the window's.
TEST_F(RunnerAgainstWindow, DebyeOrdersOnTheScans)
{
    compare({"Debye", "P, 2", "Intensity v. radius", "xmin, 9", "xmax, 9.1", "xstep, 0.01", "Angle, 138", "run",
             "Step, P, 2, 3, 1", "run", "Intensity v. size parameter x", "P, -2", "run", "Intensity v. wavelength",
             "xmin, 500", "xmax, 600", "xstep, 5", "Angle, 140", "P, 2", "run"});
}

// The ray methods and the Debye series' efficiencies on the scans, since the engine computes them:
// the same records as the window's.
TEST_F(RunnerAgainstWindow, RayMethodsAndDebyeEfficienciesOnTheScans)
{
    compare({"RIreal, 1.333", "RIimag, 0", "P, 2", "Young", "Intensity v. radius", "xmin, 50", "xmax, 52",
             "xstep, 0.1", "Angle, 139", "run", "Descartes", "Intensity v. wavelength", "xmin, 500", "xmax, 600",
             "xstep, 5", "run", "Debye", "P, -2", "Qext/Qsca/Qabs v. size x", "xmin, 1", "xmax, 10", "xstep, 0.5",
             "run"});
}

// A ray or approximation method's efficiencies, cross sections and albedo, which the expert mode
// (its keys typed in the window, the value's flag for the runner) offers: the same records.
TEST_F(RunnerAgainstWindow, RayMethodsEfficienciesInTheExpertMode)
{
    const std::vector<std::string> items{"RIreal, 1.333", "RIimag, 0", "P, -2", "Young mod",
                                         "Qext/Qsca/Qabs v. radius", "xmin, 20", "xmax, 30", "xstep, 1", "run",
                                         "Diffraction", "Cext/Csca/Cabs v. diameter", "run", "Descartes",
                                         "Albedo v. wavelength", "Radius, 30", "run"};
    compareFromMenus(
        items,
        [](Form1& f) {
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
                tk::KeyPreview::userKey(&f, key, Qt::NoModifier);
        },
        [](settings::Settings& s) { s.window.expert = true; });
}

// The Debye series' ray orders over a size distribution.
TEST_F(RunnerAgainstWindow, DebyeOrdersOverASizeDistribution)
{
    compare({"Debye", "P, 2", "Disperse", "Radius, 5", "SD, 0.5", "N, 10", "xmin, 130", "xmax, 150", "run",
             "Log-normal", "SD, 0.2", "P, -2", "run", "Monodisperse", "run"});
}

// The Debye series' ray orders and a ray method over a size distribution on the graphs against
// wavelength, and the coated sphere's drops, each with its layers following the drop's radius.
TEST_F(RunnerAgainstWindow, OtherMethodsOverASizeDistributionAgainstWavelength)
{
    compare({"Debye", "P, 2", "Disperse", "Radius, 3", "SD, 0.1", "N, 5", "Intensity v. wavelength", "xmin, 500",
             "xmax, 600", "xstep, 10", "Angle, 140", "run", "Qext/Qsca/Qabs v. wavelength", "P, -2", "run",
             "RIreal, 1.333", "RIimag, 0", "Airy", "P, 2", "Intensity v. wavelength", "run"});
}

TEST_F(RunnerAgainstWindow, CoatedSphereOverASizeDistributionAgainstWavelength)
{
    compare({"Core radius, 0.3", "Particle radius, 0.6", "RIcore, 1.5", "RIcoating, 1.33", "Coated sphere",
             "Disperse", "Radius, 0.6", "SD, 0.1", "N, 5", "Qext/Qsca/Qabs v. wavelength", "run",
             "Asymmetry g v. wavelength", "run"},
            0, 0, {"dlogCoatedSphere"});
}

// The ray methods over a size distribution: Airy's orders, Young's with the index stepped,
// Rayleigh and the diffraction of each drop.
TEST_F(RunnerAgainstWindow, RayMethodsOverASizeDistribution)
{
    compare({"RIreal, 1.333", "RIimag, 0", "P, 2", "Airy", "Disperse", "Radius, 50", "SD, 5", "N, 10", "xmin, 130",
             "xmax, 150", "run", "Young", "P, 3", "Log-normal", "SD, 0.2", "run", "Rayleigh", "Radius, 0.01",
             "SD, 0.002", "xmin, 0", "xmax, 180", "run", "Diffraction", "Radius, 20", "SD, 2", "xmax, 10", "run"});
}

} // namespace runner_window

namespace runner_window {

// The maps: each with the defaults its choice writes, then ranges, the second parameter's
// steps and the drop of the script's, a map chosen again over the one before, and a stepped run;
// the maps over two parameters after another method.
INSTANTIATE_TEST_SUITE_P(
    Maps, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"AngleAgainstIndex",
                                {"Map: angle v. RI of sphere", "Angle, 10", "run", "Angle, 5", "xmin, 176", "run",
                                 "Map: angle v. RI of medium", "run", "Map: angle v. RI of sphere", "run"}},
                      RayScript{"AngleAgainstImaginaryIndex",
                                {"Map: angle v. imaginary RI", "xmin, 140", "xmax, 142", "run",
                                 "Step, Wavelength, 0.5, 0.6, 0.1", "run"}},
                      RayScript{"AngleAgainstRadius",
                                {"Map: angle v. radius", "xmin, 140", "xmax, 142", "run", "RIreal, 1.5", "run"}},
                      RayScript{"AngleAgainstWavelength",
                                {"Map: angle v. wavelength", "xmin, 140", "xmax, 142", "run", "Radius, 5", "run"}},
                      // By the Debye series' orders and by a ray method.
                      RayScript{"AngleMapsByOtherMethods",
                                {"Debye", "P, 2", "Map: angle v. radius", "xmin, 140", "xmax, 142", "run",
                                 "Descartes", "run", "Map: angle v. wavelength", "run"}},
                      // The coated sphere's maps: against radius its layers following each
                      // column's radius, in a medium; against wavelength its typed layers.
                      RayScript{"CoatedSphereMaps",
                                {"Core radius, 0.5", "Particle radius, 1", "RIcore, 1.5", "RIcoating, 1.33",
                                 "Wavelength, 0.5", "Coated sphere", "Map: angle v. radius", "xmin, 140",
                                 "xmax, 142", "run", "RImedium, 1.2", "run", "Map: angle v. wavelength", "run"}},
                      RayScript{"InhomogeneousSphereMaps",
                                {"Inhomogeneous sphere", "Map: angle v. radius", "xmin, 140", "xmax, 142", "run",
                                 "Map: angle v. wavelength", "Angle, 2", "run"}},
                      RayScript{"OverIndexAndSize",
                                {"Debye", "Map: Q v. RI & size x", "xstep, 5", "run", "Map: RI v. size x", "run",
                                 "Map: Q v. Imag RI & size x", "run"}},
                      // By the Debye series' orders, chosen after the map (whose defaults turn the
                      // method to Mie).
                      RayScript{"OverIndexAndSizeByTheDebyeSeries",
                                {"Map: Q v. RI & size x", "xstep, 5", "Debye", "P, 2", "run", "Map: RI v. size x",
                                 "Debye", "P, 2", "run", "Map: Q v. Imag RI & size x", "Debye", "run"}},
                      // By the ray and approximation methods, chosen after the map: the efficiencies
                      // of clear drops, and the intensities at one angle.
                      RayScript{"OverIndexAndSizeByTheRayMethods",
                                {"Map: Q v. RI & size x", "Descartes", "P, 2", "run", "Young mod", "P, -2", "run",
                                 "Diffraction", "run", "Map: RI v. size x", "Young", "P, 2", "run", "Airy", "run",
                                 "Rayleigh", "run"}},
                      RayScript{"OverRealAndImaginaryIndex",
                                {"Map: Q v. Real RI & Imag RI", "run", "Map: real RI v. imag RI", "Angle, 150", "run",
                                 "Step, Wavelength, 0.5, 0.6, 0.1", "run"}},
                      // The maps of the intensities at one angle over the index in a Gaussian beam,
                      // chosen after the Debye series (their defaults turn the method to Mie), the
                      // beam moved and widened, then the plane wave again.
                      RayScript{"OverTheIndexInAGaussianBeam",
                                {"Debye", "Gaussian", "Gaussian w0, 5", "Map: RI v. size x", "Angle, 150", "run",
                                 "Map: real RI v. imag RI", "run", "Step, Gaussian y0, 0, 2, 2", "run",
                                 "Gaussian w0, 9", "Map: RI v. size x", "run", "Plane", "run"}},
                      // By the Debye series' orders in the beam (chosen after each map), under the
                      // central beam and with the beam moved.
                      RayScript{"DebyeOverTheIndexInAGaussianBeam",
                                {"Gaussian", "Gaussian w0, 5", "Map: RI v. size x", "Debye", "P, 2", "Angle, 150",
                                 "run", "Map: real RI v. imag RI", "Debye", "P, -2", "run", "Central beam", "run",
                                 "Step, Gaussian y0, 0, 2, 2", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// The Lee diagrams in the white light their defaults give, over radius and over index, with
// ranges of the script's.
INSTANTIATE_TEST_SUITE_P(
    LeeDiagrams, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"OverRadius", {"Lee diagram: radius", "run", "Radius, 10", "xmin, 179", "run"}},
                      RayScript{"OverIndex", {"Lee diagram: refractive index", "run", "Angle, 20", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// A sphere in a Gaussian beam by the Mie series: the beam on and off the axis, its centre and
// half-width stepped, the plane wave after it and the beam kept through a change of method.
INSTANTIATE_TEST_SUITE_P(
    BeamRoads, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"GaussianBeam",
                                {"Gaussian", "Radius, 2", "Wavelength, 0.5", "xmin, 0", "xmax, 30", "xstep, 0.5",
                                 "run", "Gaussian y0, 0", "Gaussian w0, 3", "run", "Step, Gaussian x0, 0, 2, 1",
                                 "run", "Step, Gaussian z0, 0, 10, 10", "RIimag, 0.01", "run", "Plane", "run",
                                 "Debye", "Gaussian", "Mie", "Step, Gaussian w0, 2, 4, 2", "run"}},
                      // Its points begin at the least angle shown, which the rows name.
                      RayScript{"GaussianBeamFromAnAngle",
                                {"Gaussian", "Radius, 2", "xmin, 10", "xmax, 40", "run", "Gaussian y0, 0", "run"}},
                      // The Debye series' ray orders in the beam, and both series in a medium, whose
                      // wavelength the beam's wave number and warnings take.
                      RayScript{"DebyeInABeam",
                                {"Gaussian", "Debye", "Radius, 2", "Wavelength, 0.5", "xmin, 0", "xmax, 60", "run",
                                 "Gaussian y0, 0", "Gaussian w0, 4", "run", "P, 2", "run"}},
                      RayScript{"BeamInAMedium",
                                {"Gaussian", "RImedium, 1.33", "RIreal, 1.5", "Radius, 2", "Wavelength, 0.5",
                                 "Gaussian y0, 0.5", "Gaussian w0, 3", "run", "Debye", "run"}},
                      // The intensity at the fixed angle against radius and wavelength in the beam,
                      // by the Mie series and the Debye series' orders.
                      RayScript{"ScansInABeam",
                                {"Gaussian", "Gaussian y0, 0", "Gaussian w0, 6", "Intensity v. radius", "xmin, 2",
                                 "xmax, 3", "xstep, 0.1", "Angle, 140", "run", "Debye", "P, 2", "run",
                                 "Mie", "Intensity v. wavelength", "Radius, 2", "xmin, 500", "xmax, 600",
                                 "xstep, 20", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// The angle graphs after a Lee diagram: leaving the diagram gives back the one wavelength its
// white light hid, and the curves run without a window (one drop by Mie and by the Debye series,
// over a range of the script's, in a medium, and over a size distribution).
INSTANTIATE_TEST_SUITE_P(
    AfterALeeDiagram, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"OneDrop",
                                {"Lee diagram: radius", "run", "Intensity v. scattering angle", "run", "Radius, 2",
                                 "xmin, 130", "xmax, 150", "run", "RImedium, 1.1", "run", "Debye", "P, 2", "run"}},
                      RayScript{"SizeDistribution",
                                {"Lee diagram: radius", "run", "Intensity v. scattering angle", "Radius, 2",
                                 "Disperse", "SD, 0.2", "N, 5", "run", "Step, Radius, 1, 2, 1", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// A size distribution in a Gaussian beam: the Mie series and the Debye series' ray orders, each
// drop under the beam, its half-width and centre stepped, the shape changed, and the plane wave
// after it.
INSTANTIATE_TEST_SUITE_P(
    BeamOverSizes, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"MieOverASizeDistribution",
                                {"Gaussian", "Radius, 2", "Wavelength, 0.5", "xmin, 10", "xmax, 40", "Disperse",
                                 "SD, 0.2", "N, 5", "run", "Gaussian y0, 0", "Gaussian w0, 3", "run",
                                 "Step, Gaussian x0, 0, 2, 2", "run", "Log-normal", "run", "Plane", "run"}},
                      // The Debye series' central beam: its orders' rays added to the beam's
                      // sums, the keyword said again, and the plane wave after it.
                      RayScript{"DebyeCentralBeam",
                                {"Gaussian", "Debye", "Radius, 2", "Wavelength, 0.5", "xmin, 10", "xmax, 60",
                                 "Gaussian y0, 0", "Gaussian w0, 4", "P, 2", "Central beam", "run", "Central beam",
                                 "P, -2", "run", "Plane", "Gaussian", "run"}},
                      RayScript{"DebyeOverASizeDistribution",
                                {"Gaussian", "Debye", "Radius, 2", "Wavelength, 0.5", "xmin, 0", "xmax, 60",
                                 "Gaussian y0, 0", "Gaussian w0, 4", "Disperse", "SD, 0.1", "N, 4", "run", "P, 2",
                                 "run", "Step, Radius, 1.5, 2, 0.5", "run"}},
                      // Under the central beam each drop's rays added to its beam's sums.
                      RayScript{"DebyeCentralBeamOverASizeDistribution",
                                {"Gaussian", "Debye", "Radius, 2", "Wavelength, 0.5", "xmin, 10", "xmax, 60",
                                 "Gaussian y0, 0", "Gaussian w0, 4", "P, 0", "Central beam", "Disperse", "SD, 0.1",
                                 "N, 4", "run", "P, -2", "run", "Step, Radius, 1.5, 2, 0.5", "run"}},
                      // The angle maps in the beam, each column's sphere under it.
                      // (A map's drop is in its angle box.)
                      RayScript{"AngleMapsInABeam",
                                {"Gaussian", "Gaussian y0, -1", "Gaussian w0, 4", "Map: angle v. RI of sphere",
                                 "Angle, 3", "xmin, 140", "xmax, 142", "run", "Map: angle v. RI of medium", "run",
                                 "Debye", "P, 2", "Central beam", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// The shaped beams beside the Gaussian one: Young mod's ray sums under a Gaussian and a top-hat
// beam and both with the beam mirrored through the axis, the Debye series' ray orders in multiple
// beams, and the plane wave after them; Young mod's rays under the central beam (each drop's from
// nothing), of one drop and over a size distribution.
INSTANTIATE_TEST_SUITE_P(
    ShapedBeams, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"YoungModInBeams",
                                {"RIreal, 1.333", "RIimag, 0", "P, 2", "Radius, 100", "Young mod", "xmin, 130",
                                 "xmax, 150", "Gaussian", "Gaussian w0, 60", "run", "Gaussian y0, 40", "run", "Top hat",
                                 "run", "Multiple beams", "run", "Young mod", "run", "Plane", "run"}},
                      RayScript{"DebyeInMultipleBeams",
                                {"Gaussian", "Debye", "Radius, 2", "Wavelength, 0.5", "xmin, 0", "xmax, 60",
                                 "Gaussian y0, 0.5", "Gaussian w0, 4", "Multiple beams", "run", "P, 2", "run",
                                 "Multiple beams", "run", "Plane", "Gaussian", "run"}},
                      RayScript{"YoungModCentralBeam",
                                {"RIreal, 1.333", "RIimag, 0", "P, 2", "Radius, 100", "Young mod", "xmin, 130",
                                 "xmax, 150", "Gaussian", "Gaussian w0, 60", "Central beam", "run", "Disperse",
                                 "SD, 0.1", "N, 5", "run", "Top hat", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// A top-hat beam for a method or a graph without its sums, through the menu's Batch file: the
// menu's message as it is chosen (under Mie, then again as Descartes takes it), the check's
// refusal at the run, and the plane wave's run after each; Young mod's top hat off a graph
// against scattering angle refused alike.
TEST_F(RunnerAgainstWindow, ATopHatRefusedTurnsToThePlaneWave)
{
    compare({"RIimag, 0", "P, 2", "Top hat", "Descartes", "xmin, 130", "xmax, 150", "run", "run", "Young mod", "Top hat",
             "Intensity v. radius", "run", "run"},
            0, 0, {"message: Error", "message: Error", "message: Error: Top hat beam", "message: Error: Top hat beam"}, 1);
}

} // namespace runner_window

namespace runner_window {

// The coated sphere's Debye ray paths by N, A and B: one path, a class of two paths (counted),
// typed before and after the method, in a medium, then the whole series again and the
// homogeneous sphere.
INSTANTIATE_TEST_SUITE_P(
    CoatedPaths, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"CoatedDebyePaths",
                                {"Core radius, 0.4", "Particle radius, 0.86", "RIcore, 1.4", "RIcoating, 1.4",
                                 "Wavelength, 0.6", "Coated path N, 1", "Coated path A, 4", "Coated path B, 2",
                                 "Coated sphere", "xmin, 0", "xmax, 180", "run", "RIcoating, 1.33", "Coated path N, 2",
                                 "Coated path B, 3", "run", "RImedium, 1.1", "Coated path A, 2", "run",
                                 "Coated whole series", "run", "Mie", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// The impulse response: its pulse dialog answered as shown, the run on the engine, and its record
// the heading with the angle box's angle; chosen first, after a curve whose intensities the
// window's arrays still hold, for another drop and another carrier, and a curve after it.
class ImpulseAgainstWindow : public RunnerAgainstWindow, public ::testing::WithParamInterface<RayScript> {};

TEST_P(ImpulseAgainstWindow, SameRecordsAsTheWindow)
{
    const std::vector<std::string>& items = GetParam().items;
    compare(items, 0, static_cast<int>(std::count(items.begin(), items.end(), std::string("Impulse response"))));
}

INSTANTIATE_TEST_SUITE_P(
    PulseRoads, ImpulseAgainstWindow,
    ::testing::Values(RayScript{"First", {"Impulse response", "run"}},
                      RayScript{"AfterACurveAndForAnotherDrop",
                                {"Radius, 5", "Intensity v. scattering angle", "xstep, 0.5", "run", "Impulse response",
                                 "run", "Radius, 3", "RIreal, 1.5", "run", "Step, Radius, 2, 3, 1", "run"}},
                      RayScript{"AnotherCarrierThenACurve",
                                {"Wavelength, 0.5", "Radius, 2", "Impulse response", "run", "RImedium, 1.2", "run",
                                 "Intensity v. scattering angle", "run"}},
                      // In a Gaussian beam, by the Mie series and the Debye series' ray orders, the
                      // beam moved and the plane wave after it.
                      RayScript{"InAGaussianBeam",
                                {"Gaussian", "Gaussian y0, 0", "Gaussian w0, 6", "Radius, 2", "Impulse response", "run",
                                 "Debye", "P, 2", "run", "Gaussian y0, -1", "Mie", "RIimag, 0.01", "run", "Plane",
                                 "run"}},
                      // Under the Debye series' central beam, each sample's rays added at the rows'
                      // own angles: about the rainbow, then from 0 degrees.
                      RayScript{"UnderTheCentralBeam",
                                {"Gaussian", "Gaussian y0, 0", "Gaussian w0, 6", "Radius, 2", "Impulse response",
                                 "Debye", "P, 2", "Central beam", "xmin, 120", "xmax, 160", "run", "xmin, 0",
                                 "xmax, 40", "P, -2", "run"}},
                      // The ray and approximation methods, of a typed index and of water's over the
                      // pulse's band, stepped, the plane wave chosen again, and a curve after them.
                      RayScript{"RayMethods",
                                {"RIreal, 1.33", "RIimag, 0", "Radius, 0.02", "Rayleigh", "Impulse response", "run",
                                 "Diffraction", "Radius, 3", "run", "Radius, 5", "Airy", "P, 2", "run", "Descartes",
                                 "run", "Young", "P, -2", "run", "Young mod", "run", "Intensity v. scattering angle",
                                 "run"}},
                      RayScript{"RayMethodsInWatersIndex",
                                {"Radius, 5", "Impulse response", "Descartes", "P, 2", "run", "Young mod",
                                 "RImedium, 1.2", "run", "Step, Radius, 4, 6, 1", "run"}},
                      // The Debye series' ray orders in a plane wave: a range of orders of water's
                      // drop over the pulse's band, a single order of a typed absorbing drop in a
                      // medium, and the orders stepped.
                      RayScript{"DebyeOrders",
                                {"Radius, 5", "Debye", "P, -2", "Impulse response", "run", "RIreal, 1.33",
                                 "RIimag, 0.01", "P, 1", "run", "RImedium, 1.2", "Step, P, 0, 1, 1", "run"}},
                      RayScript{"PlaneWaveChosenAgain",
                                {"RIreal, 1.33", "RIimag, 0", "Radius, 0.02", "Rayleigh", "Plane", "Impulse response",
                                 "run", "Diffraction", "Plane", "Radius, 3", "run", "Airy", "P, 2", "Radius, 5",
                                 "Plane", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

// Every method a script can choose names itself on its impulse response's record as on its
// other records, also after the plane wave is chosen again (which names the calculation anew):
// the window's method lines against the names typed here.
TEST_F(RunnerAgainstWindow, ImpulseRecordsNameTheirMethod)
{
    struct Named {
        std::string method, radius, line;
    };
    const Named named[] = {
        {"Mie", "2", "Mie (plane wave)"},        {"Debye", "2", "Debye series (p = 2)"},
        {"Rayleigh", "0.02", "Rayleigh"},         {"Diffraction", "3", "Diffraction"},
        {"Airy", "5", "Airy theory (p = 2)"},     {"Descartes", "5", "Descartes (p = 2)"},
        {"Young", "5", "Young (p = 2)"},          {"Young mod", "5", "Young mod. (p = 2)"},
    };
    std::vector<std::string> items = {"RIreal, 1.33", "RIimag, 0", "P, 2", "Impulse response"};
    std::vector<std::string> expected;
    for (const Named& n : named)
        for (const bool plane : {false, true}) {
            items.insert(items.end(), {n.method, "Radius, " + n.radius});
            if (plane)
                items.emplace_back("Plane");
            items.emplace_back("run");
            expected.push_back(n.line);
        }
    const std::string bytes = scriptText(items);
    const fs::path file = dir_ / "s.min";
    std::ofstream(file, std::ios::binary) << bytes;
    std::istringstream records(window(file, 0, 1));
    std::vector<std::string> lines;
    for (std::string l; std::getline(records, l);)
        if (l.rfind("Calculation Method: ", 0) == 0) {
            const std::size_t from = l.find_first_not_of(' ', 19), to = l.find_last_not_of(" \r");
            lines.push_back(from == std::string::npos ? std::string() : l.substr(from, to - from + 1));
        }
    EXPECT_EQ(lines, expected);
}

} // namespace runner_window

namespace runner_window {

// The inhomogeneous sphere: its layers set before and after it is chosen, each profile the
// dialog's boxes describe, in a medium typed, the method after it (the sources given back: the
// water's index, then the index typed before the sphere) and the sphere chosen again.
INSTANTIATE_TEST_SUITE_P(
    LayeredSphere, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"InhomogeneousSphere",
                                {"Radius, 0.8", "Wavelength, 0.6", "Layers, 16", "Inhomogeneous sphere", "xmin, 0",
                                 "xmax, 180", "xstep, 2", "run", "Profile 3-layer", "3-layer n2, 1.5", "run",
                                 "Profile cosine", "Profile r1, 0.3", "Profile n1, 1.6", "Layers, 32", "run",
                                 "RImedium, 1.1", "run", "Profile exponential", "Exponential K, 0.5", "run",
                                 "Profile Luneburg", "Luneburg K, 0.5", "run", "Mie", "run", "RIreal, 1.5",
                                 "Inhomogeneous sphere", "Profile polynomial", "Polynomial M, 0", "run", "Debye",
                                 "P, 2", "run", "Profile sinusoidal", "Inhomogeneous sphere", "Sinusoidal L, 1",
                                 "run", "Profile modified Luneburg", "Modified Luneburg F, 0.5", "run",
                                 "Coated sphere", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// The convergence graph: the terms of the series at the fixed angle, by Mie theory, by the Debye
// series' orders, for the coated sphere and in a Gaussian beam, stepped, and a curve after it.
INSTANTIATE_TEST_SUITE_P(
    TermsOfTheSeries, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"Convergence",
                                {"Convergence", "run", "Radius, 2", "Wavelength, 0.5", "Angle, 140", "RIreal, 1.5",
                                 "run", "Step, Angle, 0, 180, 90", "run", "Debye", "P, 2", "run", "P, -2", "run",
                                 "Intensity v. scattering angle", "Mie", "run"}},
                      RayScript{"ConvergenceOfTheCoatedSphereAndInABeam",
                                {"Core radius, 0.5", "Particle radius, 1", "RIcore, 1.5", "RIcoating, 1.33",
                                 "Coated sphere", "Convergence", "Angle, 30", "run", "Mie", "Gaussian", "Radius, 2",
                                 "Gaussian y0, 0", "Gaussian w0, 4", "Angle, 20", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

// The efficiencies' impulse response: its pulse dialog answered as shown as the graph is chosen,
// its responses' window closed after each run; for its own drop, another drop and index, a stepped
// radius, and a curve after it.
TEST_F(RunnerAgainstWindow, EfficienciesImpulseResponse)
{
    compare({"Qext/Qsca/Qabs impulse response", "run", "Radius, 3", "RIreal, 1.5", "RIimag, 0.001", "run",
             "Step, Radius, 4, 5, 1", "run"},
            0, 0, {"dlogImpulse", "ImpulsePlot", "ImpulsePlot", "ImpulsePlot", "ImpulsePlot"});
}

} // namespace runner_window

namespace runner_window {

// The efficiencies' impulse response at a carrier written after the graph chose its pulse (typed,
// then stepped): the run forms the pulse again about the wavelength box's carrier, in the window
// as in the runner, so the response's time axis is that carrier's: its first sample at -(N/2)
// samples of a quarter period (N = 1024, the sampling factor 4), -512 x 0.5 um / (4 x 3e8 m/s)
// = -213.3333 fs for 0.5 um, not the -277.3333 fs of the 0.65 um pulse the graph chose.
TEST_F(RunnerAgainstWindow, EfficienciesImpulseResponseAtACarrierWrittenAfterTheGraph)
{
    compare({"Qext/Qsca/Qabs impulse response", "Wavelength, 0.5", "run", "Step, Wavelength, 0.6, 0.65, 0.05", "run"},
            0, 0, {"dlogImpulse", "ImpulsePlot", "ImpulsePlot", "ImpulsePlot"});
    const std::string records = bytesOf(dir_ / "runner" / "s.mut");
    std::vector<std::string> firstTimes;
    for (std::size_t at = records.find("Qabs response"); at != std::string::npos;
         at = records.find("Qabs response", at + 1)) {
        const std::size_t row = records.find_first_not_of("\r\n", records.find('\n', at));
        firstTimes.push_back(records.substr(row, records.find(' ', row) - row));
    }
    const std::vector<std::string> expected = {"-213.3333", "-256", "-277.3333"};
    EXPECT_EQ(firstTimes, expected);
}

// The efficiencies' impulse response after a run of the material's indices, for a typed real part
// and no imaginary part written: the runner takes the imaginary part the window's box shows after
// the first run (that of the band's last sample), not another wavelength's.
TEST_F(RunnerAgainstWindow, EfficienciesImpulseResponseWithOnlyTheRealIndexTyped)
{
    compare({"Qext/Qsca/Qabs impulse response", "run", "Radius, 3", "RIreal, 1.5", "run"}, 0, 0,
            {"dlogImpulse", "ImpulsePlot", "ImpulsePlot"});
}

// A sphere that does not absorb (imaginary part 0 written after a run of the material's indices)
// absorbs nothing at any time: every Qabs response of its record is 0, in the runner as in the
// window.
TEST_F(RunnerAgainstWindow, EfficienciesImpulseResponseOfASphereThatDoesNotAbsorb)
{
    compare({"Qext/Qsca/Qabs impulse response", "run", "Radius, 3", "RIreal, 1.5", "RIimag, 0", "run"}, 0, 0,
            {"dlogImpulse", "ImpulsePlot", "ImpulsePlot"});
    const std::string records = bytesOf(dir_ / "runner" / "s.mut");
    const std::size_t second = records.find("Arcolux v", 1);
    ASSERT_NE(second, std::string::npos);
    std::istringstream in(records.substr(second));
    std::string line;
    int rows = 0;
    double largestExtinction = 0;
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        double t = 0, ext = 0, sca = 0, abs = 0;
        if (!(cells >> t >> ext >> sca >> abs))
            continue;
        ++rows;
        largestExtinction = std::max(largestExtinction, std::abs(ext));
        EXPECT_EQ(abs, 0.0) << line;
    }
    EXPECT_GT(rows, 100);
    EXPECT_GT(largestExtinction, 1e6);
}

// The efficiencies' impulse response at a carrier whose pulse's band passes the water formula's:
// the window opens the pulse dialog and refuses the run, which the runner refuses too; the run at
// a carrier within it after, and the same run stepped, give the same records.
TEST_F(RunnerAgainstWindow, EfficienciesImpulseResponseBeyondTheWaterFormula)
{
    compare({"Qext/Qsca/Qabs impulse response", "Wavelength, 1.9", "run", "Wavelength, 0.65", "run",
             "Step, Wavelength, 0.6, 1.9, 1.3", "run"},
            0, 0,
            {"dlogImpulse", "message: Refractive index of water", "ImpulsePlot", "ImpulsePlot",
             "message: Refractive index of water"},
            1);
}

// The impulse response chosen with a wavelength of 0: the pulse dialog's OK forms no pulse (it
// says so as its OK is pressed), and the runs are refused in both front ends until the graph is
// chosen again with a pulse; the records are the same.
TEST_F(RunnerAgainstWindow, ImpulseResponseWithoutAPulse)
{
    compare({"Wavelength, 0", "Impulse response", "run", "Wavelength, 0.5", "run", "Impulse response", "run"}, 0, 0,
            {"dlogImpulse", "message: Pulse shape", "message: Pulse shape problem", "message: Pulse shape problem",
             "dlogImpulse"},
            1);
}

} // namespace runner_window

namespace runner_window {

// A graph over scattering angle chosen after a run of the efficiencies' response in time, whose
// range boxes held the pulse band in nm: the window's batch computes it (over 0 .. 180 degrees by
// the graph's own range, or the range written after the choice) as the runner does.
struct AngleAfterPulse {
    const char* name;
    std::vector<std::string> items;
};

class AngleGraphAfterThePulseBand : public RunnerAgainstWindow, public ::testing::WithParamInterface<AngleAfterPulse> {};

TEST_P(AngleGraphAfterThePulseBand, RunsOverTheAnglesAsTheRunnerDoes)
{
    compare(GetParam().items, 0, 0, {"dlogImpulse", "ImpulsePlot"});
    // The angle graph's record: its intensities from 0 to 180 degrees by 0.1.
    const std::string records = bytesOf(dir_ / "runner" / "s.mut");
    const std::size_t second = records.find("Arcolux v", 1);
    ASSERT_NE(second, std::string::npos);
    std::istringstream in(records.substr(second));
    std::string line;
    std::vector<double> angles;
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        double theta = 0, perp = 0, para = 0, unpol = 0;
        if (cells >> theta >> perp >> para >> unpol)
            angles.push_back(theta);
        else if (!angles.empty())
            break; // (the amplitudes' table follows the intensities')
    }
    ASSERT_EQ(angles.size(), 1801u);
    EXPECT_EQ(angles.front(), 0.0);
    EXPECT_EQ(angles.back(), 180.0);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, AngleGraphAfterThePulseBand,
    ::testing::Values(AngleAfterPulse{"ItsOwnRange",
                                      {"Qext/Qsca/Qabs impulse response", "run", "Intensity v. scattering angle", "run"}},
                      AngleAfterPulse{"TheRangeWrittenAfterTheChoice",
                                      {"Qext/Qsca/Qabs impulse response", "run", "Intensity v. scattering angle",
                                       "xmin, 0", "xmax, 180", "run"}}),
    [](const ::testing::TestParamInfo<AngleAfterPulse>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// "Step" over the inhomogeneous sphere's boxes, and the length of its series chosen by its
// keyword: the window's Batch file types each value into the dialog's box as the runner does.
TEST_F(RunnerAgainstWindow, TheLayeredSphereStepsItsBoxesAndItsCode)
{
    compare({"Radius, 1.5", "Wavelength, 0.6", "Layers, 16", "Inhomogeneous sphere", "xmin, 0", "xmax, 180",
             "xstep, 5", "Step, Profile n1, 1.4, 1.6, 0.1", "run", "Profile 3-layer", "Old code",
             "Step, 3-layer n2, 1.8, 2.4, 0.6", "run", "New code", "run", "Step, Layers, 8, 16, 8",
             "Profile cosine", "Old code", "run"});
}

} // namespace runner_window

namespace runner_window {

// Runs the runner now computes on the engine's newer roads: the scattered power in a Gaussian
// beam, the coated sphere's efficiencies, asymmetry and albedo against size and wavelength, and a
// size distribution on the graphs against wavelength.
INSTANTIATE_TEST_SUITE_P(
    NewerRoads, ScanFamilyAgainstWindow,
    ::testing::Values(RayScript{"PowerAgainstRadiusInAGaussianBeam",
                                {"Scattered power v. radius", "Gaussian", "Gaussian y0, 0", "Gaussian w0, 3",
                                 "Wavelength, 0.5", "xmin, 0.5", "xmax, 1.5", "run", "Debye", "P, 2", "run"}},
                      RayScript{"PowerAgainstDiameterInAGaussianBeam",
                                {"Scattered power v. diameter", "xmin, 1", "xmax, 3", "Gaussian", "Gaussian y0, 1",
                                 "Gaussian w0, 3", "run", "Debye", "run"}},
                      RayScript{"PowerAgainstWavelengthInAGaussianBeam",
                                {"Scattered power v. wavelength", "Angle, 2", "Gaussian", "Gaussian y0, 1",
                                 "Gaussian w0, 3", "run", "Debye", "run"}},
                      RayScript{"CoatedSphereAgainstSize",
                                {"Core radius, 0.5", "Particle radius, 1", "RIcore, 1.5", "RIcoating, 1.33",
                                 "Wavelength, 0.5", "Coated sphere", "Qext/Qsca/Qabs v. radius", "run",
                                 "Cext/Csca/Cabs v. size x", "run", "Qback v. diameter", "run", "Qradar v. radius",
                                 "RIcoreImag, 0.01", "run", "Asymmetry g v. size x", "run"}},
                      RayScript{"SizeDistributionAgainstSizeAndWavelength",
                                {"Disperse", "Radius, 1", "SD, 0.1", "N, 5", "Qext/Qsca/Qabs v. wavelength",
                                 "xmin, 400", "xmax, 800", "run",
                                 "Qback v. radius", "xmin, 0.5", "xmax, 2", "run", "Cext/Csca/Cabs v. size x", "run",
                                 "Asymmetry g v. wavelength", "xmin, 400", "xmax, 800", "run", "Log-normal", "run"}}),
    [](const ::testing::TestParamInfo<RayScript>& i) { return std::string(i.param.name); });

} // namespace runner_window

namespace runner_window {

// The coated sphere against wavelength: the record names the recursion the series chose at the
// graph's last wavelength, as the window's does. The window shows the sphere's dialog again as
// each later graph is chosen; it is closed as it stands.
TEST_F(RunnerAgainstWindow, CoatedSphereAgainstWavelength)
{
    compare({"Core radius, 0.5", "Particle radius, 1", "RIcore, 1.5", "RIcoating, 1.33", "Coated sphere",
             "Qext/Qsca/Qabs v. wavelength", "run", "Qback v. wavelength", "run", "Asymmetry g v. wavelength",
             "RIcoreImag, 0.01", "run"},
            0, 0, {"dlogCoatedSphere", "dlogCoatedSphere"});
}

} // namespace runner_window

namespace runner_window {

// The impulse response of the coated and of the inhomogeneous sphere, on the engine: the record
// names the coated sphere's recursion at the pulse band's last sample, as the window's does; in a
// medium typed after a run, and a curve after it.
TEST_F(RunnerAgainstWindow, CoatedSphereImpulseResponse)
{
    compare({"Core radius, 0.5", "Particle radius, 1", "RIcore, 1.5", "RIcoating, 1.33", "Coated sphere",
             "Impulse response", "xmin, 160", "xmax, 180", "run", "RImedium, 1.2", "RIcoreImag, 0.01", "run",
             "Intensity v. scattering angle", "run"},
            0, 1);
}

TEST_F(RunnerAgainstWindow, InhomogeneousSphereImpulseResponse)
{
    compare({"Radius, 0.8", "Layers, 16", "Inhomogeneous sphere", "Impulse response", "xmin, 150", "xmax, 180",
             "run", "Profile cosine", "Profile n1, 1.6", "run", "Radius, 1.2", "run"},
            0, 1);
}

} // namespace runner_window

namespace runner_window {

// The inhomogeneous sphere on a graph of the particle's quantities: the window's check refuses the
// run and sets the method to Mie, whose runs follow on this graph and the next.
TEST_F(RunnerAgainstWindow, InhomogeneousSphereOnTheParticlesQuantitiesTurnsToMie)
{
    compare({"Radius, 0.8", "Layers, 16", "Profile cosine", "Inhomogeneous sphere", "Qext/Qsca/Qabs v. wavelength",
             "xmin, 400", "xmax, 800", "run", "run", "Cext/Csca/Cabs v. size x", "run"},
            0, 0, {"message: Error"}, 1);
}

} // namespace runner_window

namespace runner_window {

// The beam's convergence maps ticked in the menus: the window draws the map instead of the graph,
// but the run computed the beam's intensities, and its record holds them (not the zeros the grid
// began with), as the runner's record of the same run does. Each map, over two runs of the Mie
// series in the beam, and of the Debye series' order there, with and without its central beam.
TEST_F(RunnerAgainstWindow, TheBeamsIntensitiesRecordedUnderEitherConvergenceMap)
{
    const std::vector<std::string> beam{"Gaussian", "Gaussian y0, 0", "Gaussian w0, 6", "Radius, 2", "xmin, 10", "xmax, 20"};
    const auto with = [&beam](std::vector<std::string> more) {
        more.insert(more.begin(), beam.begin(), beam.end());
        return more;
    };
    const std::vector<std::string> scripts[] = {with({"run", "Radius, 3", "run"}), with({"Debye", "P, 2", "run"}),
                                                with({"Debye", "P, 2", "Central beam", "run"})};
    for (const std::vector<std::string>& items : scripts)
        for (const bool anglesByM : {true, false}) {
            std::string shown = anglesByM ? "Angle v M:" : "L v M:";
            for (std::size_t i = beam.size(); i < items.size(); ++i)
                shown += " " + items[i];
            SCOPED_TRACE(shown);
            compareUnderConvergenceMap(items, anglesByM);
        }
}

} // namespace runner_window

namespace runner_window {

// The beam's convergence maps ticked in the menus on the maps over two parameters in a beam: both
// front ends run them on the engine and write the same records, by the Mie series and by the Debye
// series' orders under the central beam. Each map.
TEST_F(RunnerAgainstWindow, TheMapsOverTwoParametersInABeamUnderEitherConvergenceMap)
{
    const std::vector<std::string> items{"Gaussian", "Gaussian y0, -2", "Gaussian w0, 6", "Map: RI v. size x",
                                         "xmin, 2", "xmax, 8", "Angle, 140", "run", "Map: real RI v. imag RI",
                                         "run", "Map: RI v. size x", "Debye", "P, 2", "Central beam", "run"};
    for (const bool anglesByM : {true, false}) {
        SCOPED_TRACE(anglesByM ? "Angle v M" : "L v M");
        compareUnderConvergenceMap(items, anglesByM);
    }
}

} // namespace runner_window

namespace runner_window {

// Two methods of the window's list, chosen in the list before the batch (as a settings file leaves them):
// the runner's records from a state whose method the same entry chose are the window's Batch
// file's, byte for byte, on the angle graph (the orders of the ray-order box) and on a scan.
TEST_F(RunnerAgainstWindow, TheListsOtherMethodsChosenBeforeTheBatch)
{
    for (const char* method : {"Young + Airy", "Surface wave"}) {
        SCOPED_TRACE(method);
        fs::remove(dir_ / "window.mut");
        compareFromMenus({"P, 2", "Radius, 20", "xmin, 130", "xmax, 150", "run", "Radius, 50", "run",
                          "Intensity v. radius", "xmin, 20", "xmax, 21", "xstep, 0.05", "Angle, 140", "run"},
                         [method](Form1& f) { cboType(f).userSelect(cboType(f).items().indexOf(method)); },
                         [](settings::Settings&) {}, 0, {}, method);
        // The window computed by the method chosen: its records name it.
        EXPECT_NE(bytesOf(dir_ / "window.mut").find(std::string("Calculation Method:         ") + method),
                  std::string::npos)
            << bytesOf(dir_ / "window.mut").substr(0, 400);
    }
}

// The graphs of the lists a script names by their entries beside the intensity's: the phase
// function, the irradiance (the power density asked as the power graphs ask it), the cumulative
// share, the differential cross-section and the scattering matrix against angle, the matrix against
// wavelength and the reduced efficiency's map. Each script through the window's Batch file and
// through the runner.
TEST_F(RunnerAgainstWindow, TheOtherAngleGraphsOfTheListsByTheirEntries)
{
    compare({"Phase function", "Radius, 2", "RIimag, 0.001", "run", "Watts/sq. m. v. scattering angle", "run", "CPDF",
             "run", "Differential cross-section v. angle", "Step, Radius, 1, 2, 1", "run", "Scattering matrix",
             "xmin, 0", "xmax, 90", "run"},
            1);
}

TEST_F(RunnerAgainstWindow, TheMatrixAgainstWavelengthAndTheReducedEfficiencyMapByTheirEntries)
{
    compare({"Scattering matrix: wavelength", "Radius, 1", "Angle, 140", "run", "Map: Q1 v. RI and size x", "run"});
}

// The two-angle contour: the window shows its dialog as the graph is chosen (closed here as it
// stands); its spheres are the dialog's, and the record names the last of them, without a window
// too.
TEST_F(RunnerAgainstWindow, TheTwoAngleContourByItsEntry)
{
    compare({"Contour 2-angle", "Radius, 1", "run"}, 1, 0, {"dlogTwoAngle"});
}

// The beam's convergence maps ticked by their keywords: the runner takes the runs the engine
// computes under them (the Mie series and the Debye series' order in the beam, one drop) and
// writes the window's records. "L v M" after "Angle v M" unticks it, and writes the step box.
TEST_F(RunnerAgainstWindow, TheConvergenceMapsTickedByTheirKeywords)
{
    compare({"Gaussian", "Gaussian y0, 0", "Gaussian w0, 6", "Radius, 2", "xmin, 10", "xmax, 20",
             "Convergence (Gaussian) Angle v M", "run", "Debye", "P, 2", "run", "Mie",
             "Convergence (Gaussian) L v M", "Angle, 140", "run", "Convergence (Gaussian) L v M", "Radius, 3", "run"});
}

} // namespace runner_window
