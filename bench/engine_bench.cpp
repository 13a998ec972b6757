// engine_bench [REPEAT]
// The window as a front end of the engine, on an offscreen 1024 x 768 screen: for the runs the
// engine computes, side by side in one process,
//   - New plot through the window (checks, request, the engine off the window thread, the
//     window's own steps, the drawing),
//   - the engine's run of the request the window hands it (engine::run),
//   - the bare series of the same sphere and angles (SumMieSeries, SumDebyeSeries),
// and the two ratios the engine is held to: New plot / engine <= 1.1, engine / bare series <= 1.1.
// Each figure is the best of REPEAT runs (default 3).
#include <QApplication>

#include <cstdio>
#include <optional>

#include "bench_timing.h"
#include "control/engine_front.h"
#include "engine/engine.h"
#include "mainwindow/form1.h"
#include "numeric/constants.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/txtRadius.h"

using bench::best;
using bench::seconds;

namespace {

QString radiusFor(double x, double lambda) { return QString::number(x * lambda / (2 * kPi), 'f', 6); }

struct Figures {
    double window = 0, engine = 0, bare = 0;
};

void print(const char* what, const Figures& t)
{
    std::printf("%-44s New plot %8.3f s  engine %8.3f s  bare series %8.3f s  New plot/engine %.3f  engine/bare %.3f\n",
                what, t.window, t.engine, t.bare, t.window / t.engine, t.engine / t.bare);
}

// New plot in the window, then the engine's run of the request it handed the engine.
Figures timeRoad(Form1& f, int repeat, const std::function<void()>& bare)
{
    Figures t;
    std::optional<engine::RunRequest> handed;
    control::setEngineRequestHook([&](const engine::RunRequest& r) { handed = r; });
    t.window = best(repeat, [&] { return bench::timedNewPlot(f); });
    control::setEngineRequestHook({});
    if (!handed) {
        std::printf("the window handed the engine no request\n");
        return t;
    }
    t.engine = best(repeat, [&] { return seconds([&] { engine::run(*handed); }); });
    t.bare = best(repeat, [&] { return seconds(bare); });
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);
    auto f = bench::startedWindow();
    const double lambda = 0.65;

    // Mie, x = 1e4, at 0.1 and 0.01 degree steps.
    txtRadius(*f).setText(radiusFor(1e4, lambda));
    for (const char* step : {"0.1", "0.01"}) {
        cboStep(*f).setText(step);
        bench::timedNewPlot(*f);  // the window's sizes for the timed runs
        const std::complex<double> m(f->RelIndexRe, f->RelIndexIm);
        const MieSeriesInput in = FullRangeMieInput(f->SizeParameter, m, f->AngleCount);
        const Figures t = timeRoad(*f, repeat, [&] { SumMieSeries(in); });
        print((std::string("Mie, x = 1e4, ") + step + " deg").c_str(), t);
    }

    // Debye, p = 0..10, x = 1e3, 0.1 degree steps.
    cboStep(*f).setText("0.1");
    txtRadius(*f).setText(radiusFor(1e3, lambda));
    cboType(*f).setText("Debye");
    cboRays(*f).setText("-10");
    bench::timedNewPlot(*f);
    const std::complex<double> m(f->RelIndexRe, f->RelIndexIm);
    const SeriesLength len = DebyeSeriesLength(f->SizeParameter, std::abs(m * f->SizeParameter), false);
    const DebyeSeriesInput din = FullRangeDebyeInput(f->SizeParameter, m, f->AngleCount, len.termCount, -10);
    print("Debye p = 0..10, x = 1e3, 0.1 deg", timeRoad(*f, repeat, [&] { SumDebyeSeries(din); }));
    return 0;
}
