// impulse_memory_bench [N ...]
// Peak memory, first progress and Stop time of New plot of the impulse response ("Impulse
// response") with our own drawing, on an offscreen 1024 x 768 screen: a water drop of
// radius 10 um in a vacuum, 0 to 180 degrees at 0.1 degree (1,801 angles), the Gaussian 10 fs
// pulse at 0.65 um with its -30 dB band, for N = 1024, 16384 and 131072 (or the N given).
//
// For each N: one whole run (its time, the time from New plot until the window first shows the
// run going, with Stop and its progress, until its progress text first changes and the longest
// time that text stood still, with the text it stood at; the peak resident memory of the process
// during it, the memory held after it); then runs in which the user clicks Stop at a quarter and at three
// quarters of the whole run's time. The click is queued as a user's click is, at that moment of
// the wall clock, and acts when the window next looks at its events: the answer time runs from
// the click to the end of New plot (goal: within 1 s), with the memory held after it. "Held" is
// the resident memory of the process after the run less that after start-up.
#include <QApplication>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_timing.h"
#include "mainwindow/selection.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/progress_controls.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double seconds = 0;        // New plot, from the click to its return
    double progressShown = -1; // from New plot until the window first shows Stop and progress
    double progressMoved = -1; // from New plot until the progress text first changes
    double longestStill = 0;   // the longest time the progress text stood still
    std::string stillText;     // what it said then
    double peakMB = 0;         // resident memory at its peak during the run
    double heldMB = 0;         // resident memory after the run less that after start-up
    double stopAnswer = -1;    // from the Stop click to the end of New plot (stopped runs)
    int impulseState = 0;
};

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// New plot; with `stopAfter` >= 0 the user clicks Stop that many seconds after the start (the
// question "Calculation in progress!" answered Yes). The click waits in the event queue, as a
// real one does, until the window looks at its events.
Run newPlot(Form1& f, double stopAfter, double startUpMB)
{
    tk::uiScript().clear();
    tk::uiScript().expectMessage("Long calculation !", tk::Yes);
    bench::resetPeak();
    Run r;
    const auto start = Clock::now();
    std::atomic<bool> ended{false};
    std::atomic<double> clickedAt{-1};
    std::string text = txtProgress(f).text().toStdString();
    double textSince = 0;
    auto textChange = [&](double now) {
        const std::string t = txtProgress(f).text().toStdString();
        if (t == text && now >= 0)
            return;
        if (now < 0)
            now = since(start);
        if (now - textSince > r.longestStill) {
            r.longestStill = now - textSince;
            r.stillText = text;
        }
        if (r.progressMoved < 0 && t != text)
            r.progressMoved = now;
        text = t;
        textSince = now;
    };
    tk::setDoEventsHook([&] {
        const double now = since(start);
        if (r.progressShown < 0 && cmdStop(f).seen() && txtProgress(f).seen())
            r.progressShown = now;
        textChange(now);
    });
    std::thread user;
    if (stopAfter >= 0)
        user = std::thread([&] {
            while (!ended && since(start) < stopAfter)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (ended)
                return;
            clickedAt = since(start);
            QMetaObject::invokeMethod(
                qApp,
                [&f] {
                    tk::uiScript().clear();
                    tk::uiScript().expectMessage("Calculation in progress!", tk::Yes);
                    cmdStop(f).userClick();
                },
                Qt::QueuedConnection);
        });
    cmdNewPlot_Click(f);
    r.seconds = since(start);
    textChange(-1);
    ended = true;
    if (user.joinable())
        user.join();
    // A click that found no run left waits in the queue: it goes now, on the idle window.
    QCoreApplication::processEvents();
    tk::setDoEventsHook({});
    tk::uiScript().clear();
    r.peakMB = bench::statusMB("VmHWM");
    r.heldMB = bench::statusMB("VmRSS") - startUpMB;
    if (clickedAt >= 0)
        r.stopAnswer = r.seconds - clickedAt;
    r.impulseState = f.ImpulseState;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::prepareOffscreenRun(1, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1024, 16384, 131072};

    auto f = bench::impulseWindow();
    const double startUp = bench::statusMB("VmRSS");
    std::printf("after start-up: %.0f MB resident\n", startUp);

    for (int n : sizes) {
        f->dialog<dlogImpulse>().cboFFT.setText(QString::number(n));
        const Run whole = newPlot(*f, -1, startUp);
        std::printf("N = %d: %d frequency samples, %d angles\n", n, f->TimeIndexLast - f->TimeIndexFirst + 1,
                    f->LastCalcIndex - f->FirstCalcIndex + 1);
        if (whole.impulseState != 2) {
            std::printf("  New plot did not compute the map (refused?): %.2f s\n", whole.seconds);
            continue;
        }
        std::printf("  whole run %.2f s, progress shown after %.2f s, moved after %.2f s, longest still %.2f s "
                    "(\"%s\"), peak %.0f MB, held after %.0f MB\n",
                    whole.seconds, whole.progressShown, whole.progressMoved, whole.longestStill,
                    whole.stillText.c_str(), whole.peakMB, whole.heldMB);
        for (double part : {0.25, 0.75}) {
            const Run s = newPlot(*f, part * whole.seconds, startUp);
            if (s.stopAnswer < 0) {
                std::printf("  Stop at %.2f s (%2.0f %%): the run ended first\n", part * whole.seconds, part * 100);
                continue;
            }
            std::printf("  Stop at %.2f s (%2.0f %%): answered in %.3f s, progress shown after %.2f s, map %s, "
                        "peak %.0f MB, held after %.0f MB\n",
                        part * whole.seconds, part * 100, s.stopAnswer, s.progressShown,
                        s.impulseState == 2 ? "kept" : "none", s.peakMB, s.heldMB);
        }
    }
    return 0;
}
