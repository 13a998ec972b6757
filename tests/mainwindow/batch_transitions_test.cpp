// The walk from a batch run to a graph type: whatever way the batch ended (its runs completed,
// it only chose a graph, the input checks refused its run, the user stopped its run) and whatever
// graph a script can name it left on screen, the window chosen for graph type B afterwards must
// look as it does when B is chosen straight after start-up, but for the differences a choice of
// graph type is meant to leave, and those a batch is meant to leave (listed below with their
// reasons).
//
// One window serves every B of an ending (batch, B1, batch, B2, ...); B's fresh-start picture is
// taken once and serves every ending.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/window_picture.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using namespace window_picture;

namespace {

namespace fs = std::filesystem;

const std::string kBatchHeader = "Arcolux 4200 batch file\r\n";

// A quick angle graph, named whole so that it does not depend on the graph type left on screen.
const std::string kAngleRun = "Mie\r\nIntensity v. scattering angle\r\nxmin, 0\r\nxmax, 180\r\nxstep, 1\r\n";

// A quick graph of `graph` over the range given, at 140 degrees, for a drop of `radius`.
std::string runAgainst(const char* graph, const char* from, const char* to, const char* step, const char* radius)
{
    return std::string("Mie\r\n") + graph + "\r\nxmin, " + from + "\r\nxmax, " + to + "\r\nxstep, " + step +
           "\r\nAngle, 140\r\nRadius, " + radius + "\r\nrun\r\nStop\r\n";
}

// How a batch ends, with the script that ends so.
struct Ending {
    const char* name;
    std::string script;
    const char* message = nullptr;  // the box the batch shows, answered OK
    bool stopByUser = false;        // the user stops the run and confirms
    bool records = false;           // the batch leaves a result file
};

const std::vector<Ending> kEndings = {
    {"completed", kBatchHeader + kAngleRun + "Radius, 3\r\nrun\r\nStop\r\n", nullptr, false, true},
    {"chose a graph", kBatchHeader + "Intensity v. wavelength\r\nStop\r\n"},
    {"refused", kBatchHeader + kAngleRun + "Radius, 12\r\nxstep, 0\r\nrun\r\nStop\r\n", "Input error"},
    {"stopped", kBatchHeader + kAngleRun + "Radius, 20\r\nrun\r\nStop\r\n", nullptr, true},
    {"completed against wavelength", kBatchHeader + runAgainst("Intensity v. wavelength", "400", "700", "10", "3"), nullptr,
     false, true},
    {"stopped against wavelength", kBatchHeader + runAgainst("Intensity v. wavelength", "400", "700", "10", "50"), nullptr,
     true},
    // A computed graph of each other family a script can name, then every graph type.
    {"completed against radius", kBatchHeader + runAgainst("Intensity v. radius", "1", "5", "1", "3"), nullptr, false, true},
    {"completed against diameter", kBatchHeader + runAgainst("Intensity v. diameter", "1", "5", "1", "3"), nullptr, false,
     true},
    {"completed against index", kBatchHeader + runAgainst("Intensity v. refractive index", "1.3", "1.4", "0.01", "3"),
     nullptr, false, true},
    {"completed against size parameter", kBatchHeader + runAgainst("Intensity v. size parameter x", "1", "20", "1", "3"),
     nullptr, false, true},
};

// ---- The differences a batch is meant to leave, over those of a choice of graph type.

// A calculation in a window too narrow for the graph and the Information panel side by side
// hides the panel (its button then offers "Information ON"), and the panel stays hidden until
// the user shows it again: no choice of graph type brings it back.
const Allowed kInformationPanel{[](const std::string& key, const Picture& after, const Picture& fresh) {
                                    return differIn(after, fresh, {"control:Frame6"}) &&
                                           isOneOf(key, {"control:Frame6", "control:cmdInfo", "control:lblSphere",
                                                         "control:lblRI_Medium", "control:lblSpectrum",
                                                         "control:lblSpectrumBand", "control:lblCubic",
                                                         "control:lblAverage", "control:lblWatts",
                                                         "control:lblDistance", "control:lblDebyeRays"});
                                },
                                "a run in a narrow window hides the Information panel"};

const std::vector<Allowed>& batchExceptions()
{
    static const std::vector<Allowed> all = [] {
        std::vector<Allowed> a = kGraphTypeExceptions;
        a.push_back(kInformationPanel);
        return a;
    }();
    return all;
}

// The texts of the boxes a script's keywords write, shown or not.
std::map<std::string, std::string> scriptBoxes(Form1& f)
{
    std::map<std::string, std::string> texts;
#define BOX(name) texts[#name] = name(f).text().toStdString();
    BOX(txtRadius) BOX(txtLambda) BOX(txtXmin) BOX(txtXmax) BOX(txtAngle) BOX(txtRefractMedium) BOX(txtRefractReal)
    BOX(txtRefractImag) BOX(cboStep) BOX(cboRays) BOX(cboSD) BOX(cboN)
#undef BOX
    return texts;
}

class BatchTransitions : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = scratchPath("batchwalk");
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        QDir::setCurrent(QDir::tempPath());
        fs::remove_all(dir_);
        UiTest::TearDown();
    }

    // Runs the ending's script from the File menu as the user does; false (with a failure) when
    // the batch did not end the way it is meant to.
    bool runBatch(Walk& w, const Ending& e)
    {
        const fs::path script = dir_ / "walk.min", results = dir_ / "walk.mut";
        std::ofstream(script, std::ios::binary) << e.script;
        fs::remove(results);
        tk::UiScript& s = tk::uiScript();
        s.expectOpenFile(QString::fromStdString(script.string()));
        s.expectSaveFile(QString::fromStdString((dir_ / "walk").string()));
        if (e.message)
            s.expectMessage(e.message, tk::Ok);
        // A batch that recorded nothing says that it wrote no result file.
        const auto nothingWritten = [&] {
            if (!e.records)
                tk::uiScript().expectMessage("Batch file: walk.min", tk::Ok);
        };
        if (!e.stopByUser)
            nothingWritten();
        bool stopped = false;
        tk::setDoEventsHook([&] {
            if (!e.stopByUser || stopped || !w.f->CalculationRunning)
                return;
            stopped = true;
            tk::uiScript().expectMessage("Calculation in progress!", tk::Yes);
            nothingWritten();
            cmdStop(*w.f).userClick();
        });
        w.asked.clear();
        mnuBatchFile(*w.f).userClick();
        tk::setDoEventsHook({});
        const QStringList left = s.pending();
        s.clear();
        EXPECT_TRUE(left.isEmpty()) << e.name << ": never shown: " << left.join(", ").toStdString();
        EXPECT_TRUE(w.asked.isEmpty()) << e.name << ": unexpected: " << w.asked.join(" | ").toStdString();
        EXPECT_EQ(stopped, e.stopByUser) << e.name;
        EXPECT_FALSE(w.f->BatchRunning) << e.name;
        // A batch that recorded nothing leaves no empty result file.
        EXPECT_EQ(fs::exists(results), e.records) << e.name;
        return left.isEmpty() && w.asked.isEmpty() && stopped == e.stopByUser;
    }

    // The windows of the walks a user reported, grabbed whole (every child widget) into the
    // folder named by ARCOLUX_GRABS when it is set, for a person to look at.
    static void grab(Walk& w, const Ending& e, const QString& b)
    {
        const QString folder = qEnvironmentVariable("ARCOLUX_GRABS");
        const bool reported = (std::string(e.name) == "chose a graph" && b == "Intensity v. scattering angle") ||
                              (std::string(e.name) == "completed against wavelength" && b == "Scattering matrix");
        if (folder.isEmpty() || !reported)
            return;
        QDir().mkpath(folder);
        QApplication::processEvents();
        w.f->grab().save(folder + "/batch-" + QString(e.name).replace(' ', '-') + "-then-" +
                         QString(b).replace(' ', '-').remove(':') + ".png");
    }

    fs::path dir_;
};

TEST_F(BatchTransitions, EveryGraphTypeAfterEveryWayABatchEnds)
{
    QStringList entries;
    {
        Walk w(Mode::Plain);
        ASSERT_TRUE(w.started);
        for (const QString& e : cboGraph(*w.f).items())
            if (!entries.contains(e))
                entries << e;
    }
    std::map<QString, Picture> fresh;
    for (const QString& b : entries) {
        Walk w(Mode::Plain);
        if (w.choose(cboGraph(*w.f), b, true))
            fresh[b] = w.picture();
    }
    Report report;
    for (const Ending& e : kEndings) {
        Walk w(Mode::Plain);
        for (const QString& b : entries) {
            if (!fresh.count(b))
                continue;
            // The images offer no batch: the user goes back to the angle graph to start one.
            if (!mnuBatchFile(*w.f).visible())
                w.choose(cboGraph(*w.f), "Intensity v. scattering angle");
            const auto before = scriptBoxes(*w.f);
            const std::string shown = cboGraph(*w.f).text().toStdString();
            if (!runBatch(w, e))
                break;
            // A refused batch gives every box back as it was, so that a setting no run can
            // take (a step of 0) does not stay for the next plot or batch.
            if (e.message) {
                EXPECT_EQ(scriptBoxes(*w.f), before) << e.name << " on " << shown;
            }
            w.asked.clear();
            w.choose(cboGraph(*w.f), b);
            report.add("batch", e.name, b, differences(w.picture(), fresh[b], batchExceptions()));
            grab(w, e, b);
        }
    }
    EXPECT_EQ(report.pairs, static_cast<int>(kEndings.size() * fresh.size()));
    EXPECT_GT(fresh.size(), 40u);
    for (const auto& line : report.lines)
        ADD_FAILURE() << line;
}

} // namespace
