// map_bench [REPEAT]
// Times two maps through New plot on an offscreen 1024 x 768 screen, beside the bare Mie series
// of the same columns or cells (on the window thread, one after the other):
//   1. "Map: angle v. radius", 10 to 1000 um in 200 steps, 137 to 145 degrees at 0.05 degree
//      (the series asked for the window's angles only);
//   2. "Map: Q v. RI & size x", 100 columns of 1000 cells, x from 1 to 1000.
// Each New plot runs on one thread (ARCOLUX_THREADS=1), on 2, on 4 and on every core; each figure is
// the best of REPEAT runs (default 3). Each figure holds the drawing as the user waits for it: the
// columns drawn as they come and the whole map drawn once more at the end.
#include <QApplication>

#include <complex>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "control/map_steps.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/ui/series_routines.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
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

void report(Form1& f, int repeat, const char* what, std::vector<MieSeriesInput> (*series)(Form1&))
{
    const bench::ThreadFigures t = bench::newPlotOnThreads(f, repeat);
    std::vector<MieSeriesInput> inputs;
    const double prepare = seconds([&] { inputs = series(f); });
    const double bare = bench::timedSeries(inputs, repeat);
    std::printf("%s: %zu series, their inputs formed on the window thread in %.3f s\n", what, inputs.size(),
                prepare);
    bench::printThreadFigures(t, "bare series", bare);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);

    auto f = bench::startedWindow();
    cboGraph(*f).setText("Map: angle v. radius");
    txtF9_min(*f).setText("10");
    txtF9_max(*f).setText("1000");
    txtF9_step(*f).setText("200");
    report(*f, repeat, "Map: angle v. radius, 10 to 1000 um in 200 steps, 137 to 145 degrees at 0.05",
           angleMapSeries);

    cboGraph(*f).setText("Map: Q v. RI & size x");
    txtF9_step(*f).setText("99");
    txtXmin(*f).setText("1");
    txtXmax(*f).setText("1000");
    cboStep(*f).setText("999");
    report(*f, repeat, "Map: Q v. RI & size x, 100 columns of 1000 cells, x 1 to 1000", cellMapSeries);
    return 0;
}
