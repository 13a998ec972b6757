// xscan_bench [REPEAT] [CASE]
// Times "Intensity v. wavelength" through New plot on an offscreen 1024 x 768 screen, beside
// the bare Mie series of the same points (one series per point, the fixed angle alone):
//   1. the layout's defaults: 2001 wavelengths from 490 to 510 nm, a drop of 10 um, 175 degrees;
//   2. the same at 137.93 degrees, an angle that needs the grid of 0.01 degree steps;
//   3. a drop of 1000 um (some 9700 terms a point).
// Each New plot runs on one thread (ARCOLUX_THREADS=1), on 2, on 4 and on every core; each figure is
// the best of REPEAT runs (default 3); then the least processor times of New plot on one thread and
// on every core (and of its window thread there) beside that of the bare loop (its inputs' forming
// included). CASE (1, 2 or 3) runs that case alone (for a profile).
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/commands.h"
#include "bench_timing.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "numeric/sphere_size.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/ui/series_routines.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using bench::best;
using bench::seconds;
using bench::startedWindow;

// The series of every point of the scan on the window, one after the other, as the scan's
// workers call it: the points' wavelengths, the relative index of the last point (the index
// hardly changes over the band), the fixed angle alone.
double bareLoop(Form1& f)
{
    const double first = tk::valueOf(txtXmin(f)), step = tk::valueOf(cboStep(f));
    const std::complex<double> m(f.RelIndexRe, f.RelIndexIm);
    std::vector<MieSeriesInput> inputs;
    for (std::int32_t i = 1; i <= f.LastPointIndex; ++i) {
        const double lambda = (first + (i - 1) * step) / 1000;
        const double x = sizeParameterFor(f.Radius, lambda, f.RefractMedium);
        if (auto in = PlaneWaveMieInput(f, x, m.real(), m.imag(), f.AngleCount, f.FixedAngleIndex,
                                        f.FixedAngleIndex)) {
            in->windowOnly = true;
            inputs.push_back(*in);
        }
    }
    double sink = 0;
    const double t = seconds([&] {
        for (const MieSeriesInput& in : inputs)
            sink += std::norm(SumMieSeries(in).s1[0]);
    });
    if (sink < 0)
        std::printf("%g\n", sink);
    return t;
}

void report(Form1& f, int repeat, const char* what)
{
    const bench::ThreadFigures t = bench::newPlotOnThreads(f, repeat);
    double bareProcessor = 1e300;
    const double bare = best(repeat, [&] {
        const double p0 = bench::processorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double wall = bareLoop(f);
        bareProcessor = std::min(bareProcessor, bench::processorSeconds(CLOCK_THREAD_CPUTIME_ID) - p0);
        return wall;
    });
    std::printf("%s: %d points, angle index %d of %d\n", what, f.LastPointIndex, f.FixedAngleIndex,
                2 * f.AngleCount - 1);
    bench::printThreadFigures(t, "bare series loop", bare);
    bench::printProcessorFigures(t, "bare series loop", bareProcessor);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);

    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    auto f = startedWindow();
    cboGraph(*f).setText("Intensity v. wavelength");
    if (only == 0 || only == 1)
        report(*f, repeat, "defaults (r = 10 um, 175 degrees)");
    txtAngle(*f).setText("137.93");
    if (only == 0 || only == 2)
        report(*f, repeat, "r = 10 um, 137.93 degrees");
    txtAngle(*f).setText("175");
    txtRadius(*f).setText("1000");
    if (only == 0 || only == 3)
        report(*f, repeat, "r = 1000 um, 175 degrees");
    return 0;
}
