// endtoend_bench [REPEAT]
// Times the steps a user meets first, on an offscreen 1024 x 768 screen:
//   1. start-up to the first graph: a new main window and its load handler, which ends with
//      the first New plot (Mie, intensity against scattering angle, r = 10 um at 0.65 um);
//   2. New plot for x = 1e4 at 0.1 degree steps through the window routines, against the bare
//      Mie series for the same x, m and angles, and the share of the event pump and the
//      progress display in the window's run;
//   3. the Debye series for the orders p = 0..10 at x = 1e3 (0.1 degree steps), bare and
//      through New plot.
// Each figure is the best of REPEAT runs (default 3). Every question the program asks is
// answered as a user who wants the calculation would (Yes to a long calculation).
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "bench_timing.h"
#include "control/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "numeric/constants.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtRadius.h"

namespace {

// The radius (um) whose size parameter at the window's wavelength is x, in a vacuum.
QString radiusFor(double x, double lambda)
{
    return QString::number(x * lambda / (2 * kPi), 'f', 6);
}

} // namespace

using bench::best;
using bench::seconds;
using bench::startedWindow;
using bench::timedNewPlot;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);

    // 1. Start-up to the first graph.
    const double startup = best(repeat, [] {
        std::unique_ptr<Form1> f;
        const double t = seconds([&] { f = startedWindow(); });
        return t;
    });
    std::printf("start-up to first graph:            %8.3f s\n", startup);

    // 2. New plot for x = 1e4 at 0.1 degree steps, and at 0.01 degree steps for a longer run.
    auto f = startedWindow();
    const double lambda = 0.65;
    txtRadius(*f).setText(radiusFor(1e4, lambda));
    std::complex<double> m;
    for (const char* step : {"0.1", "0.01"}) {
        cboStep(*f).setText(step);
        long long pumps = 0;
        tk::setDoEventsHook([&pumps] { ++pumps; });
        const double window = best(repeat, [&] {
            pumps = 0;
            return timedNewPlot(*f);
        });
        tk::setDoEventsHook({});
        const double x = f->SizeParameter;
        m = {f->RelIndexRe, f->RelIndexIm};
        const std::int32_t nang = f->AngleCount;
        const MieSeriesInput in = FullRangeMieInput(x, m, nang);
        const double kernel = best(repeat, [&] { return seconds([&] { SumMieSeries(in); }); });
        std::printf("New plot x = %.6g, m = %.6g%+.3gi, %s deg: %8.3f s (Mie series alone %.3f s, %d terms, %d angles)\n",
                    x, m.real(), m.imag(), step, window, kernel, in.termCount, 2 * nang - 1);

        // The drawing alone: Replot of the same results.
        const double drawing = best(repeat, [&] { return seconds([&] { cmdReplot_Click(*f); }); });
        // The event pump and the progress display: their cost per call in the middle of a run,
        // times the calls the run made; the passes of the event queue (one every 30 ms) are in
        // what is left beyond the series and the drawing.
        const long long calls = 2000000;
        f->RunState = 1;
        f->TermCount = in.termCount;
        const double perCall = seconds([&] {
                                   for (long long i = 0; i < calls; ++i) {
                                       f->LoopIndexN = static_cast<std::int32_t>(i % in.termCount);
                                       Progress(*f);
                                       tk::DoEvents();
                                   }
                               }) /
                               calls;
        // A pass of the event queue after the progress display has moved on (its box and bar,
        // drawn as the running calculation draws them): the window repaints what changed.
        // The pump allows one pass every 30 ms.
        int percent = 0;
        txtProgress(*f).setVisible(true);
        const double pass = best(repeat, [&] {
            percent = percent % 98 + 1;
            txtProgress(*f).setText(QString::number(percent) + "% complete");
            f->surface().fillBox(12000, 1900, 12000 + 30 * percent, 2000, 0xFF0000);
            return seconds([] { QCoreApplication::processEvents(); });
        });
        txtProgress(*f).setVisible(false);
        const double passes = std::floor(window * 1000 / tk::kDoEventsIntervalMs) + 1;
        std::printf("  a pass of the event queue after a progress step: %.2f ms; at most %.0f passes, %.2f %% of the run\n",
                    pass * 1e3, passes, 100 * pass * passes / window);
        const double rest = window - kernel - drawing;
        std::printf("  drawing (Replot) %.3f s; event pump + progress: %lld calls at %.1f ns, %.2f %% of the run;"
                    " all else beyond the series and the drawing: %.3f s, %.1f %%\n",
                    drawing, pumps, perCall * 1e9, 100 * perCall * static_cast<double>(pumps) / window, rest,
                    100 * rest / window);
    }
    cboStep(*f).setText("0.1");

    // 3. The Debye series, p = 0..10, x = 1e3, 0.1 degree steps.
    const double xd = 1e3;
    const SeriesLength len = DebyeSeriesLength(xd, std::abs(m * xd), false);
    const DebyeSeriesInput din = FullRangeDebyeInput(xd, m, 901, len.termCount, -10);
    const double debye = best(repeat, [&] { return seconds([&] { SumDebyeSeries(din); }); });
    txtRadius(*f).setText(radiusFor(xd, lambda));
    cboType(*f).setText("Debye");
    cboRays(*f).setText("-10");
    const double debyeWindow = best(repeat, [&] { return timedNewPlot(*f); });
    std::printf("Debye series p = 0..10, x = 1e3, 0.1 deg: %8.3f s (%d terms); New plot: %.3f s for %d orders\n",
                debye, din.termCount, debyeWindow, f->RayOrderCount);
    return 0;
}
