// The set-up and the end of a run on the started window: the results a road leaves (its result
// file and its picture) stay what they were while its arrays are sized in another way.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "control/commands.h"
#include "files/result_fixtures.h"
#include "files/ui/save_commands.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/clock.h"
#include "support/fixture_lines.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

namespace fs = std::filesystem;

struct SetUpRoad {
    const char* name;
    std::function<void(Form1&)> choose;
};

// A few roads, each small enough for a test, that size their arrays in each of the ways: the
// finest angle graph's own length, white light's rows, the pictures' image arrays.
const SetUpRoad kSetUpRoads[] = {
    {"angle-graph-0.005", [](Form1& f) { cboStep(f).setText("0.005"); }},
    {"white-light-rgb", [](Form1& f) { cboWave(f).setText("RGB"); }},
    {"size-distribution",
     [](Form1& f) {
         optDisp(f).setValue(true);
         cboDistrib(f).setText("Gamma");
         cboSD(f).setText("5");
         cboN(f).setText("20");
     }},
    {"lee-diagram",
     [](Form1& f) {
         cboGraph(f).setText("Lee diagram: radius");
         txtRadius(f).setText("100");
         txtRmax(f).setText("200");
         txtRstep(f).setText("10");
         txtXmin(f).setText("135");
         txtXmax(f).setText("145");
         cboStep(f).setText("0.05");
     }},
    {"angle-map",
     [](Form1& f) {
         cboGraph(f).setText("Map: angle v. radius");
         txtF9_min(f).setText("10");
         txtF9_max(f).setText("50");
         txtF9_step(f).setText("20");
         txtXmin(f).setText("0");
         txtXmax(f).setText("180");
         cboStep(f).setText("0.5");
     }},
    {"x-scan", [](Form1& f) { cboGraph(f).setText("Qext/Qsca/Qabs v. wavelength"); }},
};

std::string sha256Of(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

class SetUpResults : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        dir_ = scratchPath("results");
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        QDir::setCurrent(QDir::tempPath());
        fs::remove_all(dir_);
        StartedWindow::TearDown();
    }
    fs::path dir_;
};

// The hashes of the result file each road writes, as the program wrote them before the set-up
// sized its arrays on the workers (tests/fixtures/control/setup_road_results.txt). The pictures
// are kept beside the test program (setup_<road>.png) to be compared by a person across a change.
TEST_F(SetUpResults, EveryRoadWritesTheResultFileItWroteBefore)
{
    std::map<std::string, std::string> expected;
    ForEachFixtureLine("control/setup_road_results.txt", [&](std::istringstream& words, const std::string&) {
        std::string name, hash;
        words >> name >> hash;
        expected[name] = hash;
    });
    std::ostringstream now;
    for (const SetUpRoad& road : kSetUpRoads) {
        SCOPED_TRACE(road.name);
        auto w = startedWindow(1024, 768);
        ASSERT_NE(w, nullptr);
        FixedClock clock(0, fixtures::kFixedTime);
        ScopedClock fixed(clock);
        road.choose(*w);
        ASSERT_EQ(cmdNewPlot_Click(*w), RunOutcome::Completed);
        EXPECT_TRUE(w->surface().save(picturePath(QString("setup_%1.png").arg(road.name))));
        const fs::path file = dir_ / road.name;
        script().expectSaveFile(QString::fromStdString(file.string()));
        w->SaveType = 1;
        ASSERT_TRUE(SaveDispatch(*w));
        const std::string hash = sha256Of(fixtures::bytesOf(w->FilePath));
        now << road.name << ' ' << hash << '\n';
        EXPECT_EQ(hash, expected[road.name]);
    }
    if (::testing::Test::HasFailure())
        std::ofstream(picturePath("setup_road_results_now.txt").toStdString()) << now.str();
}

} // namespace
