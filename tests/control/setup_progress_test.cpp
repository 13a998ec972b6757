// The set-up and the end of a run on the started window: the progress box says what a run of
// the finest angle grid does before its first series and while it draws, Stop is answered while
// it sets up, and the results a road leaves (its result file and its picture) stay what they
// were while its arrays are sized in another way.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "control/commands.h"
#include "mainwindow/dlogTwoAngle.h"
#include "control/engine_front.h"
#include "control/series_costs_here.h"
#include "parallel/jobs.h"
#include "support/scoped_threads.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "files/result_fixtures.h"
#include "graph/dlogIncident.h"
#include "files/ui/save_commands.h"
#include "mainwindow/main_window_fixture.h"
#include "support/window_folder.h"
#include "platform/core/clock.h"
#include "support/fixture_lines.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/cboGraph.h"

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
    {"q-map",
     [](Form1& f) {
         cboGraph(f).setText("Map: Q v. RI & size x");
         txtF9_step(f).setText("9");
         txtXmin(f).setText("1");
         txtXmax(f).setText("300");
         cboStep(f).setText("199");
     }},
};

std::string sha256Of(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

class SetUpResults : public WindowWithFolder {};

// The hashes of the result file each road writes, as the program wrote them before the set-up
// sized its arrays on the workers (the Q map's: before its cells went onto the workers in runs)
// (tests/fixtures/control/setup_road_results.txt). The pictures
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

// The progress texts the window showed, each time the events ran, as they changed.
class SetUpProgress : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        // 900,001 angles: over 64 MB of arrays a run zeroes on the workers, and curves laid out
        // and drawn in several steps of 131,072 points.
        cboStep(*f).setText("0.0002");
        tk::setDoEventsHook([this] {
            const std::string text = txtProgress(*f).text().toStdString();
            if (txtProgress(*f).visible() && (seen.empty() || seen.back() != text))
                seen.push_back(text);
            if (onText)
                onText(text);
        });
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        StartedWindow::TearDown();
    }
    // The texts seen from the first that begins with `stage` on, up to the first that does not.
    std::vector<std::string> stageTexts(const std::string& stage) const
    {
        std::vector<std::string> out;
        for (const std::string& t : seen)
            if (t.rfind(stage, 0) == 0)
                out.push_back(t);
        return out;
    }
    std::vector<std::string> seen;
    std::function<void(const std::string&)> onText;
};

// A percentage of the series beyond their start.
bool seriesPercent(const std::string& text) { return text.ends_with("% complete") && text != "0% complete"; }

std::string seenTexts(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& t : texts)
        all += "\"" + t + "\" ";
    return all;
}

TEST_F(SetUpProgress, TheBoxSaysThatTheRunPreparesBeforeItsSeriesAndDrawsAfterThem)
{
    ASSERT_EQ(cmdNewPlot_Click(*f), RunOutcome::Completed);
    SCOPED_TRACE(seenTexts(seen));
    // Preparing first, then the series' percentages, then the drawing of the curve in steps.
    const auto preparing = std::find_if(seen.begin(), seen.end(),
                                        [](const std::string& t) { return t.rfind("Preparing: ", 0) == 0; });
    const auto series = std::find_if(seen.begin(), seen.end(), seriesPercent);
    const auto drawing = std::find_if(seen.begin(), seen.end(),
                                      [](const std::string& t) { return t.rfind("Drawing: ", 0) == 0; });
    ASSERT_NE(preparing, seen.end());
    ASSERT_NE(series, seen.end());
    ASSERT_NE(drawing, seen.end());
    EXPECT_LT(preparing, series);
    EXPECT_LT(series, drawing);
    // The drawing moves while a curve is laid out and drawn, not only between curves.
    const std::vector<std::string> drawn = stageTexts("Drawing: ");
    EXPECT_GE(drawn.size(), 4u);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const std::string& t) {
        const int percent = std::stoi(t.substr(9));
        return percent > 0 && percent < 100;
    }));
    // The run's end puts the box away and leaves its text as every run does.
    EXPECT_FALSE(txtProgress(*f).visible());
    EXPECT_EQ(txtProgress(*f).text(), "0% complete");
}

// Stop while the run sets up (the arrays a finer run left are zeroed again on the workers) ends
// the run as a Stop in its first series does: nothing computed or drawn, the graph on show and
// the window as such a stop leaves them.
TEST_F(SetUpProgress, StopWhileTheRunSetsUpEndsItAsAStopInItsSeries)
{
    ASSERT_EQ(cmdNewPlot_Click(*f), RunOutcome::Completed);
    const QImage graph = f->surface().image();
    const auto s1 = f->AmplitudeS1(0, 1);
    ASSERT_NE(s1, 0);
    const QString title = f->windowTitle();

    auto stopAt = [this](std::function<bool(const std::string&)> at) {
        bool pressed = false;
        onText = [this, at, pressed](const std::string& text) mutable {
            if (!pressed && at(text) && cmdStop(*f).visible()) {
                pressed = true;
                cmdStop(*f).userClick();
            }
        };
        seen.clear();
        script().expectMessage("Calculation in progress!", tk::Yes);
        return cmdNewPlot_Click(*f);
    };
    // In the set-up: the previous run's arrays are zeroed as the run begins.
    ASSERT_EQ(stopAt([](const std::string& t) { return t.rfind("Preparing: ", 0) == 0; }), RunOutcome::Stopped);
    SCOPED_TRACE(seenTexts(seen));
    EXPECT_TRUE(stageTexts("Drawing: ").empty());
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), seriesPercent), 0);
    // The graph on show's results come back in place of the stopped run's zeroed arrays.
    EXPECT_EQ(f->AmplitudeS1(0, 1), s1);
    const QImage afterSetUp = f->surface().image();
    const bool stopVisible = cmdStop(*f).visible(), progressVisible = txtProgress(*f).visible();
    const QString progress = txtProgress(*f).text();
    const bool newPlotEnabled = cmdNewPlot(*f).enabled();

    // In the series: the same window.
    ASSERT_EQ(stopAt(seriesPercent), RunOutcome::Stopped);
    // The plot with its axes and curves (the legend's lines above it change with every run,
    // stopped or not).
    const auto plotOf = [this](const QImage& image) {
        const int px = tk::kTwipsPerPixel;
        return image.copy(QRect(QPoint(static_cast<int>(f->PlotLeft) / px - 60, static_cast<int>(f->PlotTop) / px - 5),
                                QPoint(static_cast<int>(f->PlotRight) / px + 30, static_cast<int>(f->PlotBottom) / px + 40)));
    };
    EXPECT_EQ(plotOf(afterSetUp), plotOf(f->surface().image()));
    EXPECT_EQ(plotOf(afterSetUp), plotOf(graph));  // the graph on show stays
    EXPECT_EQ(f->AmplitudeS1(0, 1), s1);
    EXPECT_EQ(f->windowTitle(), title);
    EXPECT_EQ(stopVisible, cmdStop(*f).visible());
    EXPECT_EQ(progressVisible, txtProgress(*f).visible());
    EXPECT_EQ(progress, txtProgress(*f).text());
    EXPECT_EQ(newPlotEnabled, cmdNewPlot(*f).enabled());
    EXPECT_FALSE(cmdStop(*f).visible());

    // And the next run computes as ever.
    onText = nullptr;
    EXPECT_EQ(cmdNewPlot_Click(*f), RunOutcome::Completed);
    EXPECT_NE(f->AmplitudeS1(0, 1), 0);
}

} // namespace

// A road that counts its own parts (a map's columns, the contour's spheres) with the time left is
// the one count the box shows while the engine sums them: no percentage of the window's own
// counters in between, which would show the time left and a bare percentage by turns.
class PartsProgress : public SetUpProgress {
protected:
    // The texts of the box, as they changed, while the engine ran a New plot.
    // The percentage the window holds (which its bar and its next redraw go by) is the box's at
    // every look.
    std::vector<std::string> whileSummed()
    {
        std::vector<std::string> texts;
        onText = [this, &texts](const std::string& text) {
            if (!control::engineRunning())
                return;
            if (texts.empty() || texts.back() != text)
                texts.push_back(text);
            if (text.ends_with(" left"))
                EXPECT_EQ(std::stoi(text), f->ProgressPercent) << text;
        };
        EXPECT_EQ(cmdNewPlot_Click(*f), RunOutcome::Completed);
        onText = {};
        return texts;
    }
    // A map is estimated before it starts, as the angle graphs are: from its run request, what a term
    // costs here fixed for the test. At the costs `slow` on one thread the question the long angle
    // graphs ask comes, with `question`'s duration, and No ends the New plot; at `costs` on two threads
    // the box tells `told` until the first parts give the pace.
    void expectEstimatedBeforeTheStart(const control::SeriesCosts& slow, const std::string& question,
                                       const control::SeriesCosts& costs, const std::string& told)
    {
        fixSeriesCosts(slow);
        {
            const ScopedThreads one("1");
            script().expectMessage("Long calculation !",
                                   QString::fromStdString(question + "\ron this computer\r\rDo you want to continue ?"),
                                   tk::No);
            EXPECT_EQ(cmdNewPlot_Click(*f), RunOutcome::Refused);
        }

        fixSeriesCosts(costs);
        // The parts wait (at most 10 s each) until the box has told more than "0% complete".
        std::atomic<bool> toldMore{false};
        parallel::setWorkerJobHook([&toldMore](std::int32_t, parallel::JobControl&) {
            for (int i = 0; !toldMore && i < 1000; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        std::vector<std::string> texts;
        {
            const ScopedThreads two("2");
            onText = [&](const std::string& text) {
                if (control::engineRunning() && (texts.empty() || texts.back() != text))
                    texts.push_back(text);
                toldMore = toldMore || text != "0% complete";
            };
            EXPECT_EQ(cmdNewPlot_Click(*f), RunOutcome::Completed);
            onText = {};
        }
        parallel::setWorkerJobHook({});
        fixSeriesCosts(std::nullopt);
        SCOPED_TRACE(seenTexts(texts));
        // The estimate comes before any part's pace.
        const auto estimate = std::find(texts.begin(), texts.end(), told);
        ASSERT_NE(estimate, texts.end());
        EXPECT_TRUE(std::none_of(texts.begin(), estimate, [](const std::string& s) { return s.ends_with(" left"); }));
    }
    static void expectTheTimeLeftToTheEnd(const std::vector<std::string>& texts)
    {
        SCOPED_TRACE(seenTexts(texts));
        const auto timed =
            std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.ends_with(" left"); });
        ASSERT_NE(timed, texts.end()) << "the box never gave the time left";
        for (auto t = timed; t != texts.end(); ++t)
            EXPECT_TRUE(t->ends_with(" left") || *t == "100% complete") << *t;
    }
};

TEST_F(PartsProgress, AnAngleMapsColumns)
{
    choose("Map: angle v. radius");
    txtF9_min(*f).userType("100");
    txtF9_max(*f).userType("1000");
    txtF9_step(*f).userType("200");
    cboStep(*f).setText("0.02");
    expectTheTimeLeftToTheEnd(whileSummed());
}

// Radii 10 and 20 um at 0.65 um: x 96.66 and 193.33, 135 and 236 terms (x + 4 x^0.3333 + 20); 181
// angles. At 0.045 s a term at an angle that is 3021.7 s on one thread; at 0.001 s it is 67.2 s,
// 33.6 s on two threads (a column each).
TEST_F(PartsProgress, AnAngleMapIsEstimatedBeforeItStarts)
{
    choose("Map: angle v. radius");
    txtXmin(*f).userType("0");
    txtXmax(*f).userType("180");
    cboStep(*f).setText("1");
    txtF9_min(*f).userType("10");
    txtF9_max(*f).userType("20");
    txtF9_step(*f).userType("1");
    control::SeriesCosts slow, costs;
    slow.mieTermAngle = 0.045;
    costs.mieTermAngle = 0.001;
    expectEstimatedBeforeTheStart(slow, "Expected duration is 50 minutes", costs,
                                  "0% complete, about 34 s expected");
}

// The map of Q over the index and the size: columns of index 1.2, 1.3, 1.4, each of the sizes 40, 20
// and 10 (from the x range's maximum down by equal factors in the two steps), of 74, 51 and 39
// terms: 492 terms, each cell one series. At 8 s a term that is 3936 s on one thread (1 hour 5.6
// minutes); at 0.1 s it is 49.2 s, 24.6 s on two threads (3 columns, a job each).
TEST_F(PartsProgress, AMapOverTwoParametersIsEstimatedBeforeItStarts)
{
    choose("Map: Q v. RI & size x");
    txtXmin(*f).userType("10");
    txtXmax(*f).userType("40");
    cboStep(*f).setText("2");
    txtF9_min(*f).userType("1.2");
    txtF9_max(*f).userType("1.4");
    txtF9_step(*f).userType("2");
    control::SeriesCosts slow, costs;
    slow.mieTerm = 8;
    costs.mieTerm = 0.1;
    expectEstimatedBeforeTheStart(slow, "Expected duration is 1 hour 6 minutes", costs,
                                  "0% complete, about 25 s expected");
}

// The two-angle contour of one index (1.3) and the radii 2 to 3 um in one step, at 0.65 um: the
// first pass's radii 2.0, 2.1, .. 3.0 um (x 19.33 .. 29.00: 50, 51, 52, 53, 55, 56, 57, 58, 59,
// 60, 61 terms, 612), the second pass's 2 and 3 um (50 and 61): 13 spheres of 723 terms, each over
// the angles of 3 to 10.5 degrees (indices 31 .. 106 of the 0.1-degree grid: 76). At 0.04 s a term
// at an angle that is 2197.9 s on one thread (36.6 minutes); at 0.001 s it is 54.9 s, 27.5 s on
// two threads (a sphere a job).
TEST_F(PartsProgress, TheTwoAngleContourIsEstimatedBeforeItStarts)
{
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key);
    script().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
    script().expectDialog("dlogTwoAngle", [](QWidget& d) {
        auto& dialog = static_cast<dlogTwoAngle&>(d);
        dialog.txtRImax.setText("1.3");
        dialog.txtRstep.setText("1");
        dialog.OKButton.userClick();
    });
    cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Contour 2-angle")));
    cboStep(*f).setText("0.1");
    control::SeriesCosts slow, costs;
    slow.mieTermAngle = 0.04;
    costs.mieTermAngle = 0.001;
    expectEstimatedBeforeTheStart(slow, "Expected duration is 37 minutes", costs,
                                  "0% complete, about 28 s expected");
}

TEST_F(PartsProgress, TheTwoAngleContoursSpheres)
{
    // The contour is on the list in expert mode.
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key);
    script().expectDialog("dlogIncident", [](QWidget& d) { static_cast<dlogIncident&>(d).OKButton.userClick(); });
    script().expectDialog("dlogTwoAngle", [](QWidget& d) {
        auto& dialog = static_cast<dlogTwoAngle&>(d);
        dialog.txtRmax.setText("200");
        dialog.OKButton.userClick();
    });
    cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Contour 2-angle")));
    cboStep(*f).setText("0.1");
    expectTheTimeLeftToTheEnd(whileSummed());
}
