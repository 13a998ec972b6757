// impulse_memory_bench [N ...]
// Peak memory and Stop time of New plot of the impulse response ("Impulse response") with the
// program's own drawing, on an offscreen 1024 x 768 screen: a water drop of radius 10 um in a
// vacuum, 0 to 180 degrees at 0.1 degree (1,801 angles), the Gaussian 10 fs pulse at 0.65 um with
// its -30 dB band, for N = 1024, 16384 and 131072 (or the N given).
//
// For each N: one whole run (its time, the peak resident memory of the process during it, the
// memory held after it); then runs stopped from the event pump at several points of the whole
// run's time, each with the time from the Stop click to the end of New plot and the memory held
// after it. "Held" is the resident memory of the process after the run less that after start-up.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "mainwindow/selection.h"
#include "timedomain/ui/dlogImpulse.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double seconds = 0;        // New plot, from the click to its return
    double peakMB = 0;         // resident memory at its peak during the run
    double heldMB = 0;         // resident memory after the run less that after start-up
    double stopAnswer = -1;    // from the Stop click to the end of New plot (stopped runs)
    int impulseState = 0;
};

// New plot; with `stopAfter` >= 0 Stop is clicked from the event pump that many seconds after
// the start (the question "Calculation in progress!" answered Yes).
Run newPlot(Form1& f, double stopAfter, double startUpMB)
{
    tk::uiScript().clear();
    tk::uiScript().expectMessage("Long calculation !", tk::Yes);
    bench::resetPeak();
    Run r;
    const auto start = Clock::now();
    Clock::time_point stopped{};
    bool clicked = false;
    if (stopAfter >= 0) {
        tk::setDoEventsHook([&] {
            if (clicked || std::chrono::duration<double>(Clock::now() - start).count() < stopAfter)
                return;
            clicked = true;
            tk::uiScript().clear();
            tk::uiScript().expectMessage("Calculation in progress!", tk::Yes);
            stopped = Clock::now();
            f.cmdStop.userClick();
        });
    }
    cmdNewPlot_Click(f);
    const auto end = Clock::now();
    tk::setDoEventsHook({});
    tk::uiScript().clear();
    r.seconds = std::chrono::duration<double>(end - start).count();
    r.peakMB = bench::statusMB("VmHWM");
    r.heldMB = bench::statusMB("VmRSS") - startUpMB;
    if (clicked)
        r.stopAnswer = std::chrono::duration<double>(end - stopped).count();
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
        std::printf("  whole run %.2f s, peak %.0f MB, held after %.0f MB\n", whole.seconds, whole.peakMB,
                    whole.heldMB);
        for (double part : {0.05, 0.3, 0.6, 0.9}) {
            const Run s = newPlot(*f, part * whole.seconds, startUp);
            std::printf("  Stop at %.2f s (%2.0f %%): answered in %.3f s, map %s, peak %.0f MB, held after %.0f MB\n",
                        part * whole.seconds, part * 100, s.stopAnswer, s.impulseState == 2 ? "kept" : "none",
                        s.peakMB, s.heldMB);
        }
    }
    return 0;
}
