// Where a batch starts: from the window's settings, with a graph-type keyword writing that graph's
// own defaults whatever graph is on screen, so that one script computes the same from any graph
// the window shows when it starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <array>
#include <functional>
#include <sstream>
#include <fstream>
#include <string>
#include <vector>

#include "mainwindow/main_window_fixture.h"
#include "mainwindow/walks.h"
#include "support/random_cases.h"
#include "platform/messages.h"
#include "support/scratch.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace {

namespace fs = std::filesystem;

// The script names the angle graph and its range, and neither the drop nor the index.
const std::string kScript =
    "Arcolux 4200 batch file\r\nIntensity v. scattering angle\r\nxmin, 0\r\nxmax, 180\r\nxstep, 1\r\nrun\r\nStop\r\n";

// What the run of the script computed.
struct Computed {
    double radius = 0, sphere = 0, medium = 0;
    std::vector<double> unpolarised;
    std::string records;  // the result file without its line of date and time
};

class BatchStart : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        dir_ = scratchPath("batchstart");
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        StartedWindow::TearDown();
        fs::remove_all(dir_);
    }

    Computed runScript()
    {
        const fs::path script = dir_ / "start.min", results = dir_ / "start.mut";
        std::ofstream(script, std::ios::binary) << kScript;
        fs::remove(results);
        tk::UiScript& s = tk::uiScript();
        s.expectOpenFile(QString::fromStdString(script.string()));
        s.expectSaveFile(QString::fromStdString((dir_ / "start").string()));
        mnuBatchFile(*f).userClick();
        EXPECT_TRUE(s.pending().isEmpty()) << s.pending().join(", ").toStdString();
        s.clear();
        Computed c;
        c.radius = f->Radius;
        c.sphere = f->RefractReal;
        c.medium = f->RefractMedium;
        for (std::int32_t i = 1; i <= f->LastCalcIndex && i <= f->IntensityUnpol.upper(); ++i)
            c.unpolarised.push_back(f->IntensityUnpol[i]);
        std::ifstream in(results, std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            if (line.find(':') == std::string::npos || line.find("Radius") != std::string::npos ||
                line.find("index") != std::string::npos)
                c.records += line + "\n";
        return c;
    }

    // The script run from each graph on screen: a window started anew, `given` done on it with the
    // graph's name, the script run; the graph the script ends on is the angle graph it names.
    std::vector<Computed> fromEachStart(const QStringList& starts, const std::function<void(const QString&)>& given)
    {
        std::vector<Computed> computed;
        for (const QString& start : starts) {
            f = startedWindow(1024, 768);
            if (!f)
                return computed;
            given(start);
            computed.push_back(runScript());
            EXPECT_EQ(cboGraph(*f).text(), "Intensity v. scattering angle") << start.toStdString();
            EXPECT_EQ(computed.back().unpolarised.size(), 181u) << start.toStdString();
        }
        return computed;
    }

    fs::path dir_;
};

// A radius of 50 and a fixed index of 1.5 typed in the window, then the script: the same numbers
// from the angle graph on screen as from the graph against wavelength and the phase function,
// the angle graph's own sphere and medium (water in a vacuum), which a graph chosen by hand
// after another writes too.
TEST_F(BatchStart, OneScriptComputesTheSameFromAnyGraphOnScreen)
{
    const QStringList starts = {"Intensity v. scattering angle", "Intensity v. wavelength", "Phase function"};
    const std::vector<Computed> computed = fromEachStart(starts, [this](const QString& start) {
        if (cboGraph(*f).text() != start)
            choose(start);
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).setText("1.5");
        txtRadius(*f).setText("50");
        EXPECT_TRUE(mnuRI_Fixed1(*f).checked()) << start.toStdString();
    });
    ASSERT_EQ(computed.size(), static_cast<std::size_t>(starts.size()));
    for (std::size_t i = 1; i < computed.size(); ++i) {
        const std::string what = "from " + starts[static_cast<qsizetype>(i)].toStdString();
        EXPECT_EQ(computed[i].radius, computed[0].radius) << what;
        EXPECT_EQ(computed[i].sphere, computed[0].sphere) << what;
        EXPECT_EQ(computed[i].medium, computed[0].medium) << what;
        EXPECT_EQ(computed[i].unpolarised, computed[0].unpolarised) << what;
        EXPECT_EQ(computed[i].records, computed[0].records) << what;
    }
    // The angle graph's defaults: water (1.3325704 at 0.65 um) in a vacuum. The drop typed in the
    // window stands, as the angle graph writes none of its own.
    EXPECT_EQ(computed[0].radius, 50);
    EXPECT_NEAR(computed[0].sphere, 1.3325704, 1e-6);
    EXPECT_EQ(computed[0].medium, 1);
}

// The drop typed on the angle graph, then a graph whose defaults write a drop of their own (the
// graphs against wavelength and against radius write 10 um): the script's graph keyword
// leaves that graph, and the user's drop comes back, so the script writes the records it writes
// when started from the angle graph itself.
TEST_F(BatchStart, TheDropAGraphOnScreenHidComesBackForTheScript)
{
    const QStringList starts = {"Intensity v. scattering angle", "Intensity v. wavelength", "Intensity v. radius"};
    const std::vector<Computed> computed = fromEachStart(starts, [this](const QString& start) {
        txtRadius(*f).setText("50");
        if (cboGraph(*f).text() != start)
            choose(start);
    });
    ASSERT_EQ(computed.size(), static_cast<std::size_t>(starts.size()));
    for (std::size_t i = 0; i < computed.size(); ++i) {
        const std::string what = "from " + starts[static_cast<qsizetype>(i)].toStdString();
        EXPECT_EQ(computed[i].radius, 50) << what;
        EXPECT_TRUE(computed[i].records == computed[0].records) << what;
    }
}

// The first line in which two texts differ, with its number.
std::string firstDifferingRecordLine(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string l, m;
    for (int n = 1;; ++n) {
        const bool more = static_cast<bool>(std::getline(x, l)), moreToo = static_cast<bool>(std::getline(y, m));
        if (!more && !moreToo)
            return "the same";
        if (!more || !moreToo || l != m)
            return "line " + std::to_string(n) + ": \"" + l + "\" instead of \"" + m + "\"";
    }
}

// The records a batch result file holds: the file without its lines of date and time. The names
// of the sphere's and the medium's materials are taken without the blanks around them: start-up
// names them " Water" and "a vacuum " (blanks our files have always carried), the menus "Water"
// and "a vacuum", so a road that chose water again writes the same material with other blanks.
std::string batchRecordsOf(const fs::path& results)
{
    std::ifstream in(results, std::ios::binary);
    std::string line, records;
    while (std::getline(in, line)) {
        if (line.starts_with("Date & Time"))
            continue;
        if (line.starts_with("Sphere: \t") || line.starts_with("Medium: \t")) {
            const std::size_t name = line.find_first_not_of(" \t", 8), end = line.find_last_not_of(" \r");
            line = line.substr(0, 8) + "\t" + (name == std::string::npos ? "" : line.substr(name, end + 1 - name)) + "\r";
        }
        records += line + "\n";
    }
    return records;
}

// The script of the angle graph by Mie, run on the walk's window; the records it wrote.
std::string recordsOfTheAngleScript(walks::UserWalk& walk, const fs::path& dir)
{
    const fs::path script = dir / "any.min", results = dir / "any.mut";
    std::ofstream(script, std::ios::binary) << "Arcolux 4200 batch file\r\nMie\r\nIntensity v. scattering angle\r\n"
                                               "xmin, 0\r\nxmax, 180\r\nxstep, 1\r\nrun\r\nStop\r\n";
    fs::remove(results);
    tk::UiScript& s = tk::uiScript();
    s.expectOpenFile(QString::fromStdString(script.string()));
    s.expectSaveFile(QString::fromStdString((dir / "any").string()));
    mnuBatchFile(walk.f()).userClick();
    EXPECT_TRUE(s.pending().isEmpty()) << s.pending().join(", ").toStdString();
    s.clear();
    return batchRecordsOf(results);
}

// The property over random starts: the user's drop, wavelength and polarisation drawn at random
// and given on the angle graph start-up shows, then a road of one to three graph types drawn from
// the list (after the expert sequence now and then, which offers more), each answered as a hurried
// user answers its dialogs. The script, which names its method, graph and range, writes the
// records it writes when run straight after the same values were given: a graph's defaults, and
// the user's values they hid, do not reach it. "Keep parameters", which the impulse response ticks
// and leaves ticked, keeps whatever the road's graphs wrote in the boxes, which a script then
// starts from on purpose: the user takes the tick off before the script, as the straight window
// has it.
TEST_F(BatchStart, OneScriptWritesTheSameRecordsFromAnyStart)
{
    f.reset();
    forEachSeed("ARCOLUX_BATCH_SEEDS", 10, [&](std::mt19937& random) {
        const bool expert = random() % 3 == 0;
        const std::vector<QString> values = {
            "txtRadius=" + QString::fromStdString(typedNumber(random, 2, 120, static_cast<int>(random() % 3))),
            "txtLambda=" + QString::fromStdString(typedNumber(random, 0.4, 0.8, 3)),
            "cboPol=" + QString(std::array{"Both", "Perpendicular", "Parallel", "Unpolarised"}[random() % 4])};
        auto given = [&](walks::UserWalk& walk) {
            if (expert)
                walk.take({walks::Kind::Expert, {}});
            for (const QString& v : values)
                EXPECT_TRUE(walk.take({walks::Kind::Value, v})) << v.toStdString();
        };
        walks::UserWalk walk(dir_ / "road");
        ASSERT_TRUE(walk.started());
        given(walk);
        // The road ends on a graph the batch menu is offered on (the maps and a few others do not
        // offer it): graphs are drawn on until one does.
        const unsigned graphs = 1 + static_cast<unsigned>(random() % 3);
        tk::MenuItem& batch = mnuBatchFile(walk.f());
        for (unsigned i = 0; i < graphs || !(batch.visible() && batch.enabled()); ++i) {
            ASSERT_LT(i, 20u) << "no graph offers the batch menu: " << walks::describe(walk.taken);
            const QStringList list = cboGraph(walk.f()).items();
            walk.take({walks::Kind::Graph, list.at(static_cast<qsizetype>(random() % static_cast<unsigned>(list.size())))});
        }
        const bool kept = mnuKeepParameters(walk.f()).checked();
        if (kept)
            mnuKeepParameters(walk.f()).userClick();
        const std::string road = recordsOfTheAngleScript(walk, dir_);
        walks::UserWalk straight(dir_ / "straight");
        ASSERT_TRUE(straight.started());
        given(straight);
        const std::string records = recordsOfTheAngleScript(straight, dir_);
        ASSERT_FALSE(records.empty());
        EXPECT_TRUE(road == records) << walks::describe(walk.taken) << (kept ? ", Keep parameters taken off" : "") << "\n"
                                     << firstDifferingRecordLine(road, records);
    });
}

} // namespace
