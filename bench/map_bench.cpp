// map_bench [REPEAT] [CASE [THREADS]]
// Times three maps through New plot on an offscreen 1024 x 768 screen, beside the engine's run of
// the request New plot handed it and, for the first two, the bare Mie series of the same columns or
// cells (on the window thread, one after the other):
//   1. "Map: angle v. radius", 10 to 1000 um in 200 steps, 137 to 145 degrees at 0.05 degree
//      (the series asked for the window's angles only);
//   2. "Map: Q v. RI & size x", 100 columns of 1000 cells, x from 1 to 1000;
//   3. "Map: angle v. wavelength", 400 to 700 nm in 300 steps, r = 100 um, 90 to 180 at 0.1.
// Each New plot runs on one thread (ARCOLUX_THREADS=1), on 2, on 4 and on every core; each figure is
// the best of REPEAT runs (default 3). Each figure holds the drawing as the user waits for it: the
// columns drawn as they come and the whole map drawn once more at the end. Then the processor
// time of New plot on one thread and on every core (in all, and on the window thread) and of the
// bare series, the least of REPEAT runs each: the figures to compare on a loaded machine; then the
// engine's run on one thread and on every core and New plot's ratio to it (the goal: 1.1). CASE
// (1, 2 or 3) runs that map alone; with THREADS after it, only its New plot, REPEAT times on THREADS
// threads (for a profile).
#include <QApplication>

#include <time.h>

#include <algorithm>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "engine_timing.h"
#include "control/map_steps.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/ui/series_routines.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using bench::seconds;

// The columns of the angle map: the radius of each step at the run's wavelength and index.
std::vector<MieSeriesInput> angleMapSeries(Form1& f)
{
    std::vector<MieSeriesInput> inputs;
    const std::int32_t steps = f.StepCount3;
    for (std::int32_t i = 0; i <= steps; ++i) {
        control::MapStepValues v;
        v.radius = control::stepParameter(tk::valueOf(txtF9_min(f)), tk::valueOf(txtF9_max(f)), i, steps);
        v.wavelength = f.Wavelength;
        v.refractMedium = f.RefractMedium;
        control::sizeAndWaveNumber(v);
        if (auto in = PlaneWaveMieInput(f, v.sizeParameter, f.RelIndexRe, f.RelIndexIm, f.AngleCount,
                                        f.FirstCalcIndex, f.LastCalcIndex)) {
            in->windowOnly = true;
            inputs.push_back(*in);
        }
    }
    return inputs;
}

// The cells of the map over two parameters, at forward scattering.
std::vector<MieSeriesInput> cellMapSeries(Form1& f)
{
    control::QMapGrid g;
    g.graphType = kinds::GraphFamily::MapIndexSize;
    g.graphSubtype = 1;
    g.innerMin = f.MapXmin;
    g.innerMax = f.MapXmax;
    g.innerSteps = f.MapXStep;
    g.factor = f.MapXFactor;
    g.fixed = tk::valueOf(txtF9_fixed(f));
    g.mediumIndex = tk::valueOf(txtRefractMedium(f));
    std::vector<MieSeriesInput> inputs;
    for (std::int32_t i = 0; i <= f.StepCount3; ++i) {
        const double column = control::stepParameter(tk::valueOf(txtF9_min(f)), tk::valueOf(txtF9_max(f)), i,
                                                     f.StepCount3);
        for (std::int32_t j = 0; j < control::qMapCellCount(f.MapXStep); ++j) {
            const control::QMapCellInput c = control::qMapCellInput(g, column, j);
            if (auto in = PlaneWaveMieInput(f, c.sizeParameter, c.relIndexRe, c.relIndexIm, 2, 1, 1)) {
                in->windowOnly = true;
                inputs.push_back(*in);
            }
        }
    }
    return inputs;
}

// Processor seconds of the whole process, and of the calling (window) thread alone: on a loaded
// machine they measure the work where the wall clock measures the other programs' turns too.
double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct CpuFigures {
    double process = 1e300, window = 1e300;
};

// New plot on `threads` threads: the least processor time of `repeat` runs, of the process and of
// the window thread.
CpuFigures newPlotCpu(Form1& f, int repeat, const char* threads)
{
    CpuFigures c;
    for (int i = 0; i < repeat; ++i) {
        const double p0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID), w0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        bench::timedNewPlot(f, threads);
        c.process = std::min(c.process, cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - p0);
        c.window = std::min(c.window, cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - w0);
    }
    return c;
}

// Threads given (`profileThreads`): New plot alone, `repeat` times, for a profile.
const char* profileThreads = nullptr;

void report(Form1& f, int repeat, const char* what, std::vector<MieSeriesInput> (*series)(Form1&))
{
    if (profileThreads) {
        const CpuFigures c = newPlotCpu(f, repeat, profileThreads);
        std::printf("%s: New plot on %s threads, least processor time %.4f s, %.4f s of it on the window thread\n",
                    what, profileThreads, c.process, c.window);
        return;
    }
    const bench::ThreadFigures t = bench::newPlotOnThreads(f, repeat);
    const CpuFigures one = newPlotCpu(f, repeat, "1"), every = newPlotCpu(f, repeat, t.cores.c_str());
    std::printf("%s\n", what);
    double bare = 0, bareCpu = 1e300;
    if (series) {
        std::vector<MieSeriesInput> inputs;
        const double prepare = seconds([&] { inputs = series(f); });
        bare = bench::timedSeries(inputs, repeat);
        for (int i = 0; i < repeat; ++i) {
            const double w0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            bench::timedSeries(inputs, 1);
            bareCpu = std::min(bareCpu, cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - w0);
        }
        std::printf("  %zu series, their inputs formed on the window thread in %.3f s\n", inputs.size(), prepare);
    }
    bench::printThreadFigures(t, series ? "bare series" : nullptr, bare);
    std::printf("  Processor time: New plot on 1 thread %.4f s", one.process);
    if (series)
        std::printf(" (the bare series' %.4f s: %.2f)", bareCpu, one.process / bareCpu);
    std::printf("; on %s threads %.4f s in all, %.4f s of it on the window thread\n", t.cores.c_str(), every.process,
                every.window);
    // The engine's run of the request this New plot hands it, beside New plot on as many threads.
    const std::optional<engine::RunRequest> handed = bench::handedBy(f, t.cores.c_str());
    if (!handed) {
        std::printf("  the window handed the engine no request\n");
        return;
    }
    const int cores = std::atoi(t.cores.c_str());
    const double engine1 = bench::best(repeat, [&] { return bench::timedEngine(*handed, 1); });
    const double engineAll = bench::best(repeat, [&] { return bench::timedEngine(*handed, cores); });
    std::printf("  Engine: 1 thread %.4f s, %d threads %.4f s; New plot / engine %.3f (1 thread), %.3f (%d threads)\n",
                engine1, cores, engineAll, t.one / engine1, t.every / engineAll, cores);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    if (only > 0 && argc > 3)
        profileThreads = argv[3];

    auto f = bench::startedWindow();
    cboGraph(*f).setText("Map: angle v. radius");
    txtF9_min(*f).setText("10");
    txtF9_max(*f).setText("1000");
    txtF9_step(*f).setText("200");
    if (only == 0 || only == 1)
        report(*f, repeat, "Map: angle v. radius, 10 to 1000 um in 200 steps, 137 to 145 degrees at 0.05",
               angleMapSeries);
    if (only == 0 || only == 2) {
        cboGraph(*f).setText("Map: Q v. RI & size x");
        txtF9_step(*f).setText("99");
        txtXmin(*f).setText("1");
        txtXmax(*f).setText("1000");
        cboStep(*f).setText("999");
        report(*f, repeat, "Map: Q v. RI & size x, 100 columns of 1000 cells, x 1 to 1000", cellMapSeries);
    }
    if (only == 0 || only == 3) {
        // A window of its own: nothing of the maps before carries into this one.
        f = bench::startedWindow();
        cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Map: angle v. wavelength")));
        mnuRadius(*f).userClick();
        txtAngle(*f).userType("100");  // the drop's radius: the maps but that against radius read it here
        txtXmin(*f).userType("90");
        txtXmax(*f).userType("180");
        cboStep(*f).userType("0.1");
        txtF9_min(*f).userType("400");
        txtF9_max(*f).userType("700");
        txtF9_step(*f).userType("300");
        report(*f, repeat, "Map: angle v. wavelength, 400 to 700 nm in 300 steps, r = 100 um, 90 to 180 at 0.1",
               nullptr);
    }
    return 0;
}
