#pragma once
// Set-up and timing helpers shared by the benchmark programs of this folder that drive the window.
#include "arcolux_paths.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QMetaObject>

#include <time.h>

#include "control/commands.h"
#include "numeric/sphere_size.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/ui/series_routines.h"
#include "control/services.h"
#include "parallel/job_control.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "timedomain/ui/dlogImpulse.h"
#include "platform/canvas.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace bench {

// After the QApplication of an offscreen run: unexpected boxes are answered at once (OK, No or
// Cancel) and only reported, the program does not end, the screen is 1024 x 768 and the
// program's files are the shipped ones. Returns REPEAT, the first argument (default 3).
inline int prepareOffscreenRun(int argc, char** argv)
{
    tk::useScriptedUi([](const std::string& what) { std::fprintf(stderr, "unexpected: %s\n", what.c_str()); });
    tk::setEndProgramAction([] {});
    tk::setScreenSize(1024, 768);
    tk::setProgramFolder(ARCOLUX_DATA_DIR);
    return argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 3;
}

// Processor seconds of `clock`: CLOCK_PROCESS_CPUTIME_ID (every thread of the process) or
// CLOCK_THREAD_CPUTIME_ID (the calling thread). On a loaded machine they measure the work where the
// wall clock also measures the other programs' turns.
inline double processorSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of `repeat` runs.
inline double best(int repeat, const std::function<double()>& run)
{
    double t = 1e300;
    for (int i = 0; i < repeat; ++i)
        t = std::min(t, run());
    return t;
}

// With ARCOLUX_BENCH_PICTURE=STEM, the drawing after each New plot as STEM.png (its pixels)
// and STEM-2x.png (its figures drawn again at twice the size): a change that is to leave the
// picture alone is checked by comparing the files of the programs before and after it.
inline void savePictures(Form1& f)
{
    const char* stem = std::getenv("ARCOLUX_BENCH_PICTURE");
    if (!stem || !*stem)
        return;
    const tk::Canvas& c = f.surface();
    const QString base = QString::fromLocal8Bit(stem);
    c.save(base + ".png");
    c.drawingImage(c.image().rect(), 2).save(base + "-2x.png");
}

// New plot as the user clicks it, answering Yes to the long-calculation question.
inline double timedNewPlot(Form1& f)
{
    tk::uiScript().clear();
    tk::uiScript().expectMessage("Long calculation !", tk::Yes);
    const double t = seconds([&] { cmdNewPlot_Click(f); });
    tk::uiScript().clear();
    savePictures(f);
    return t;
}

// New plot on `threads` threads (ARCOLUX_THREADS for the run).
inline double timedNewPlot(Form1& f, const char* threads)
{
    setenv("ARCOLUX_THREADS", threads, 1);
    const double t = timedNewPlot(f);
    unsetenv("ARCOLUX_THREADS");
    return t;
}

// The cores this process may run on: every core of the machine, or those it is pinned to
// (taskset), so that a pinned run's "every core" is its own cores.
inline unsigned usableCores() { return std::max(parallel::coresAllowed(), 1u); }

// The least processor times of the runs measured: of the whole process, and of the window thread.
struct ProcessorFigures {
    double process = 1e300, window = 1e300;
};

// Wall seconds of New plot on `threads` (the environment's thread count when null); its processor
// times lower those of `p`.
inline double timedNewPlot(Form1& f, const char* threads, ProcessorFigures& p)
{
    const double p0 = processorSeconds(CLOCK_PROCESS_CPUTIME_ID), w0 = processorSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double wall = threads ? timedNewPlot(f, threads) : timedNewPlot(f);
    p.process = std::min(p.process, processorSeconds(CLOCK_PROCESS_CPUTIME_ID) - p0);
    p.window = std::min(p.window, processorSeconds(CLOCK_THREAD_CPUTIME_ID) - w0);
    return wall;
}

// New plot on one thread, on two, on four and on every core, each the best of `repeat` runs, after
// one untimed run on every core (the first run of a window sizes what later runs reuse), with the
// processor times of the runs on one thread and on every core. With ARCOLUX_BENCH_THREADS=N only
// New plot on N threads runs, `repeat` times, every figure its best (for a profile of that count).
struct ThreadFigures {
    double one = 0, two = 0, four = 0, every = 0;
    std::string cores;
    ProcessorFigures oneProcessor, everyProcessor;
};
inline ThreadFigures newPlotOnThreads(Form1& f, int repeat)
{
    ThreadFigures t;
    t.cores = std::to_string(usableCores());
    if (const char* only = std::getenv("ARCOLUX_BENCH_THREADS")) {
        t.cores = only;
        t.one = t.two = t.four = t.every = best(repeat, [&] { return timedNewPlot(f, only, t.everyProcessor); });
        t.oneProcessor = t.everyProcessor;
        return t;
    }
    timedNewPlot(f, t.cores.c_str());
    t.one = best(repeat, [&] { return timedNewPlot(f, "1", t.oneProcessor); });
    t.two = best(repeat, [&] { return timedNewPlot(f, "2"); });
    t.four = best(repeat, [&] { return timedNewPlot(f, "4"); });
    t.every = best(repeat, [&] { return timedNewPlot(f, t.cores.c_str(), t.everyProcessor); });
    return t;
}
// The New plot line of the figures, in one form for every benchmark (bench/run_all reads it):
// "  New plot: 1 thread T1 s, 2 threads T2 s (S2x), 4 threads T4 s (S4x), N threads TN s (SNx)",
// then, when the bare calculation (`bareName`) was timed, its time on one thread and the ratio of
// New plot to it.
inline void printThreadFigures(const ThreadFigures& t, const char* bareName = nullptr, double bare = 0)
{
    std::printf("  New plot: 1 thread %.4f s, 2 threads %.4f s (%.2fx), 4 threads %.4f s (%.2fx), %s threads %.4f s "
                "(%.2fx)",
                t.one, t.two, t.one / t.two, t.four, t.one / t.four, t.cores.c_str(), t.every, t.one / t.every);
    if (bareName)
        std::printf("; %s %.4f s (New plot on 1 thread / bare = %.2f)", bareName, bare, t.one / bare);
    std::printf("\n");
}

// The processor times of New plot on one thread (`one`) and on `cores` threads (`every`) beside the
// bare calculation's (`bareProcessor`, on one thread): "  Processor time: New plot on 1 thread P1 s
// (the BARE's B s: P1 / B); on N threads PN s in all, W s of it on the window thread".
inline void printProcessorFigures(const ProcessorFigures& one, const ProcessorFigures& every, const std::string& cores,
                                  const char* bareName, double bareProcessor)
{
    std::printf("  Processor time: New plot on 1 thread %.4f s (the %s's %.4f s: %.2f); on %s threads %.4f s in all, "
                "%.4f s of it on the window thread\n",
                one.process, bareName, bareProcessor, one.process / bareProcessor, cores.c_str(), every.process,
                every.window);
}
inline void printProcessorFigures(const ThreadFigures& t, const char* bareName, double bareProcessor)
{
    printProcessorFigures(t.oneProcessor, t.everyProcessor, t.cores, bareName, bareProcessor);
}

// The series of `inputs` one after the other on this thread, the best of `repeat` rounds.
// With `processor`, also the least processor time of a round.
inline double timedSeries(const std::vector<MieSeriesInput>& inputs, int repeat, double* processor = nullptr)
{
    double sink = 0;
    double least = 1e300;
    const double t = best(repeat, [&] {
        const double p0 = processorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double wall = seconds([&] {
            for (const MieSeriesInput& in : inputs) {
                const MieSeriesResult r = SumMieSeries(in);
                sink += r.qsca + (r.s1.empty() ? 0 : std::norm(r.s1.front()));
            }
        });
        least = std::min(least, processorSeconds(CLOCK_THREAD_CPUTIME_ID) - p0);
        return wall;
    });
    if (processor)
        *processor = least;
    if (sink < 0)
        std::printf("%g\n", sink);
    return t;
}

// The bare Mie series of a white-light run after its New plot: every radius of `radii` at each of the
// run's wavelengths (0.65 um when it has one), over the run's angle window, one after the other on
// this thread, the relative index of the run's last wavelength (it hardly changes over the
// visible). The best of `repeat` rounds.
inline double bareWavelengthSeries(Form1& f, const std::vector<double>& radii, int repeat, double* processor = nullptr)
{
    std::vector<MieSeriesInput> inputs;
    for (const double r : radii)
        for (std::int32_t j = 1; j <= f.WavelengthCount; ++j) {
            const double lambda = f.WavelengthCount == 1 ? 0.65 : f.Wavelengths[static_cast<std::size_t>(j)];
            const double x = sizeParameterFor(r, lambda, f.RefractMedium);
            if (auto in = PlaneWaveMieInput(f, x, f.RelIndexRe, f.RelIndexIm, f.AngleCount, f.FirstCalcIndex,
                                            f.LastCalcIndex)) {
                in->windowOnly = true;
                inputs.push_back(*in);
            }
        }
    std::printf("  %zu series\n", inputs.size());
    return timedSeries(inputs, repeat, processor);
}

// A new main window after its load handler (which ends with the first New plot), shown and
// painted as Arcolux does before its event loop takes over.
inline std::unique_ptr<Form1> startedWindow()
{
    auto f = std::make_unique<Form1>();
    if (!Form_Load(*f)) {
        std::fprintf(stderr, "start-up ended the program\n");
        std::exit(1);
    }
    f->show();
    QCoreApplication::processEvents();
    return f;
}

// The started window on the impulse response of a water drop of radius 10 um in a vacuum, 0 to
// 180 degrees at 0.1 degree, with the time-plot dialog's own pulse (set without showing it).
inline std::unique_ptr<Form1> impulseWindow()
{
    auto f = startedWindow();
    f->LoadingFile = 1;  // no modal dialog: the pulse is set from its boxes below
    cboGraph(*f).setText("Impulse response");
    f->LoadingFile = 0;
    f->dialog<dlogImpulse>().OKButton.onClick();
    txtRadius(*f).setText("10");
    txtXmin(*f).setText("0");
    txtXmax(*f).setText("180");
    cboStep(*f).setText("0.1");
    return f;
}

// A line of /proc/self/status in megabytes ("VmHWM": the peak resident memory, "VmRSS": now).
inline double statusMB(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    std::string k;
    double kb = 0;
    std::string unit;
    while (in >> k) {
        if (k == key + ":") {
            in >> kb >> unit;
            return kb / 1024;
        }
        std::getline(in, unit);
    }
    return 0;
}

// Starts the peak ("VmHWM") afresh from the memory resident now.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// New plot watched as the user sees it: the time from the click until the window first shows the
// run going (Stop and its progress box), until its progress text first changes, and the longest
// time that text stood still, with the text it stood at. With `stopAfter` >= 0 the user clicks
// Stop that many seconds after the start (the question "Calculation in progress!" answered
// Yes): the click is queued as a user's click is, at that moment of the wall clock, and acts when
// the window next looks at its events.
struct WatchedRun {
    double seconds = 0;        // New plot, from the click to its return
    double progressShown = -1; // until the window first shows Stop and progress
    double progressMoved = -1; // until the progress text first changes
    double longestStill = 0;   // the longest time the progress text stood still
    std::string stillText;     // what it said then
    double stopAnswer = -1;    // from the Stop click to the end of New plot (stopped runs)
};
inline WatchedRun watchedNewPlot(Form1& f, double stopAfter = -1)
{
    using Clock = std::chrono::steady_clock;
    tk::uiScript().clear();
    tk::uiScript().expectMessage("Long calculation !", tk::Yes);
    WatchedRun r;
    const auto start = Clock::now();
    auto since = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    std::atomic<bool> ended{false};
    std::atomic<double> clickedAt{-1};
    std::string text = txtProgress(f).text().toStdString();
    double textSince = 0;
    auto textChange = [&](double now) {
        const std::string t = txtProgress(f).text().toStdString();
        if (t == text && now >= 0)
            return;
        if (now < 0)
            now = since();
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
        const double now = since();
        if (r.progressShown < 0 && cmdStop(f).seen() && txtProgress(f).seen())
            r.progressShown = now;
        textChange(now);
    });
    std::thread user;
    if (stopAfter >= 0)
        user = std::thread([&] {
            while (!ended && since() < stopAfter)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (ended)
                return;
            clickedAt = since();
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
    r.seconds = since();
    textChange(-1);
    ended = true;
    if (user.joinable())
        user.join();
    // A click that found no run left waits in the queue: it goes now, on the idle window.
    QCoreApplication::processEvents();
    tk::setDoEventsHook({});
    tk::uiScript().clear();
    if (clickedAt >= 0)
        r.stopAnswer = r.seconds - clickedAt;
    return r;
}

} // namespace bench
