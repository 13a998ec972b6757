// impulse_memory_bench [--held] [N ...]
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
// the resident memory of the process after the run less that after start-up; it is broken down
// into what the window's arrays hold and what the allocator keeps of the memory freed. With
// --held the program ends right after the first whole run, without freeing anything, so that a
// heap profiler (heaptrack) lists what the window holds after a run as never freed.
#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "mainwindow/selection.h"
#include "timedomain/ui/dlogImpulse.h"

namespace {

// A New plot watched (bench::watchedNewPlot) with the memory of the process during and after it.
struct Run : bench::WatchedRun {
    double peakMB = 0;  // resident memory at its peak during the run
    double heldMB = 0;  // resident memory after the run less that after start-up
    int impulseState = 0;
};

// What the window holds after a run, item by item (MB of 2^20 bytes), and what the allocator
// keeps of the memory freed (resident, but no longer held by anything of the program).
void printHeld(const Form1& f)
{
    constexpr double mb = 1024.0 * 1024.0;
    auto bytes = [](const auto& a) { return static_cast<double>(a.capacity()) * sizeof(*a.data()); };
    const double rows = bytes(f.LeeComp1Perp) + bytes(f.LeeComp1Para);
    double otherImage = 0;
    for (const auto* a : {&f.LeeComp2Perp, &f.LeeComp2Para, &f.LeeComp3Perp, &f.LeeComp3Para, &f.LeeOut1Perp,
                          &f.LeeOut1Para, &f.LeeOut2Perp, &f.LeeOut2Para, &f.LeeOut3Perp, &f.LeeOut3Para,
                          &f.SpectrumImagPerp, &f.SpectrumImagPara})
        otherImage += bytes(*a);
    double pulse = 0;
    for (const auto* a : {&f.FFTRealIn, &f.FFTImagIn, &f.FFTRealOut, &f.FFTImagOut, &f.PulseRealOut, &f.PulseImagOut,
                          &f.PulseRealIn, &f.PulseImagIn})
        pulse += bytes(*a);
    const ShownImage& m = f.ShownMap;
    double shown = 0;
    for (const auto* v : {&m.columnFrom, &m.columnTo, &m.columnValue, &m.rowFrom, &m.rowTo, &m.rowValue})
        shown += static_cast<double>(v->capacity()) * sizeof(double);
    shown += static_cast<double>(m.colours.capacity()) * 4 +
             static_cast<double>(m.red.capacity() + m.green.capacity() + m.blue.capacity()) * 4;
    const struct mallinfo2 heap = mallinfo2();
    std::printf("  held: time rows %.1f MB, column maxima %.1f MB, other image arrays %.1f MB, pulse and transform "
                "%.1f MB, the readout's cells %.1f MB; allocator: in use %.1f MB, free in its heaps %.1f MB "
                "(resident until given back), mapped %.1f MB\n",
                rows / mb, bytes(f.LeeStepValues) / mb, otherImage / mb, pulse / mb, shown / mb,
                static_cast<double>(heap.uordblks) / mb, static_cast<double>(heap.fordblks) / mb,
                static_cast<double>(heap.hblkhd) / mb);
}

// New plot; with `stopAfter` >= 0 the user clicks Stop that many seconds after the start.
Run newPlot(Form1& f, double stopAfter, double startUpMB)
{
    bench::resetPeak();
    Run r;
    static_cast<bench::WatchedRun&>(r) = bench::watchedNewPlot(f, stopAfter);
    r.peakMB = bench::statusMB("VmHWM");
    r.heldMB = bench::statusMB("VmRSS") - startUpMB;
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
    bool endAfterRun = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--held")
            endAfterRun = true;
        else
            sizes.push_back(std::atoi(argv[i]));
    }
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
        printHeld(*f);
        if (endAfterRun) {
            std::fflush(stdout);
            std::_Exit(0);
        }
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
