// stop_answer_bench [STEPS [RADIUS_MIN RADIUS_MAX ANGLE_MIN ANGLE_MAX ANGLE_STEP]]
// How soon the window takes input again after the user stops a large map: "Map: angle v. radius",
// 1 to 20 um in STEPS steps (default 100,000), 137 to 145 degrees at 0.05, on an offscreen
// 1024 x 768 window, on every core. The user clicks Stop and answers Yes to "Calculation in
// progress!" (a) while the engine sums the columns and (b) while the window draws them ("Drawing"
// in the progress box), each with no complete map on show (the columns computed are kept and
// drawn) and with a complete map of the kind on show (it comes back). The engine is stopped as it
// begins (while it sizes the map's cells) and after two seconds of its sums. Each figure is the time from
// the answer until New plot returns (the window unlocked), with the memory of the process then.
// The other arguments give another map (e.g. 100000 100 500 0 180 0.1, the wide map of large
// drops); STOP_BENCH_DRAWING=1 runs only the stops while the window draws, STOP_BENCH_LATE=S
// stops the late stop after S seconds of sums instead of two.
// Goal: under a second in every case.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_timing.h"
#include "control/engine_front.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class StopWhile { Summing, SummingLate, Drawing };

struct StopFigures {
    bool stopped = false;
    double answerToReturn = -1;  // seconds from the answer to the end of New plot
    double runBeforeStop = -1;   // seconds from New plot to the click
    double residentMB = 0;       // the process's memory after the stop
};

// New plot of the map on show, stopped by the user in the phase asked for.
StopFigures stoppedNewPlot(Form1& f, StopWhile when)
{
    const char* late = std::getenv("STOP_BENCH_LATE");
    const double lateStop = late && std::atof(late) > 0 ? std::atof(late) : 2.0;
    tk::uiScript().clear();
    tk::uiScript().expectMessage("Long calculation !", tk::Yes);
    StopFigures r;
    const auto start = Clock::now();
    Clock::time_point answered, summing{};
    tk::setDoEventsHook([&] {
        if (r.stopped || !f.CalculationRunning || !cmdStop(f).seen())
            return;
        if (control::engineRunning() && summing == Clock::time_point{})
            summing = Clock::now();
        const bool due =
            when == StopWhile::Summing       ? control::engineRunning()
            : when == StopWhile::SummingLate ? control::engineRunning() &&
                                                   std::chrono::duration<double>(Clock::now() - summing).count() > lateStop
                                             : txtProgress(f).text().startsWith("Drawing");
        if (!due)
            return;
        r.stopped = true;
        r.runBeforeStop = std::chrono::duration<double>(Clock::now() - start).count();
        tk::uiScript().clear();  // (a long run's question, when not asked)
        tk::uiScript().expectMessage("Calculation in progress!", tk::Yes);
        cmdStop(f).userClick();
        answered = Clock::now();

    });
    cmdNewPlot_Click(f);
    tk::setDoEventsHook({});
    tk::uiScript().clear();
    if (r.stopped)
        r.answerToReturn = std::chrono::duration<double>(Clock::now() - answered).count();
    r.residentMB = bench::statusMB("VmRSS");
    return r;
}

void report(const char* what, const StopFigures& r)
{
    if (!r.stopped) {
        std::printf("  %s: the run ended before the stop\n", what);
        return;
    }
    std::printf("  %s: stopped after %.2f s; window back %.3f s after the answer; %.0f MB resident\n", what,
                r.runBeforeStop, r.answerToReturn, r.residentMB);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::prepareOffscreenRun(1, argv);
    const std::string steps = argc > 1 && std::atoi(argv[1]) > 0 ? argv[1] : "100000";
    const bool given = argc > 6;
    const QString rMin = given ? argv[2] : "1", rMax = given ? argv[3] : "20", aMin = given ? argv[4] : "137",
                  aMax = given ? argv[5] : "145", aStep = given ? argv[6] : "0.05";
    std::printf("Map: angle v. radius, %s to %s um in %s steps, %s to %s degrees at %s\n", qPrintable(rMin),
                qPrintable(rMax), steps.c_str(), qPrintable(aMin), qPrintable(aMax), qPrintable(aStep));

    auto large = [&](Form1& f) {
        cboGraph(f).setText("Map: angle v. radius");
        txtF9_min(f).setText(rMin);
        txtF9_max(f).setText(rMax);
        txtF9_step(f).setText(QString::fromStdString(steps));
        txtXmin(f).setText(aMin);
        txtXmax(f).setText(aMax);
        cboStep(f).setText(aStep);
    };
    const bool summingOnly = std::getenv("STOP_BENCH_SUMMING") != nullptr;
    const bool drawingOnly = std::getenv("STOP_BENCH_DRAWING") != nullptr;
    for (const StopWhile when : {StopWhile::Summing, StopWhile::SummingLate, StopWhile::Drawing}) {
        if (summingOnly && when == StopWhile::Drawing)
            break;
        if (drawingOnly && when != StopWhile::Drawing)
            continue;
        const char* phase = when == StopWhile::Summing       ? "as the engine begins"
                            : when == StopWhile::SummingLate ? "after 2 s of the engine's sums"
                                                             : "while the window draws";
        {
            auto f = bench::startedWindow();
            large(*f);
            report((std::string("no complete map on show, ") + phase).c_str(), stoppedNewPlot(*f, when));
        }
        {
            auto f = bench::startedWindow();
            large(*f);
            txtF9_step(*f).setText("200");
            cmdNewPlot_Click(*f);  // the complete map of the kind on show
            txtF9_step(*f).setText(QString::fromStdString(steps));
            report((std::string("a complete map on show, ") + phase).c_str(), stoppedNewPlot(*f, when));
        }
    }
    return 0;
}
