// lee_bench [REPEAT]
// lee_bench RMIN RMAX STEPS AMIN AMAX STEP WAVES M_RE M_IM [--threads N] [--print] [--roads]
//
// Without a range: times the default "Lee diagram: radius" (5 radii from 5 to 20 um, 3
// wavelengths, 178 to 180 degrees at 0.05 degree) through New plot on an offscreen 1024 x 768
// screen, to the drawn image, on one thread, on 2, on 4 and on every core (each the best of REPEAT
// runs), beside the bare Mie series of its 15 columns and wavelengths.
//
// With a range: a Lee diagram against radius from RMIN to RMAX um in STEPS steps, angles AMIN to
// AMAX at STEP degrees, WAVES wavelengths as in "Number of wavelengths" ("1" is 0.65 um), the
// sphere's index M_RE + i M_IM as a fixed index in a vacuum (given as a batch file's index
// keywords give it, in place of the water the layout puts in), through New plot on N threads (default every
// core); its time, and with --print row 0 of the white-light tables per radius and angle (both
// polarisations, 17 digits). With --roads: New plot of that diagram on one thread, on two, on 4
// and on every core, beside its bare series (one run each), as bench/run_all --roads reads them, and
// the processor times of New plot on one thread and on every core beside the bare series'.
#include <QApplication>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "control/services.h"
#include "numeric/sphere_size.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/ui/series_routines.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using bench::best;
using bench::seconds;

// The bare series of every radius and wavelength of the diagram in the window.
double bareSeries(Form1& f, int repeat, double* processor = nullptr)
{
    std::vector<double> radii;
    const auto steps = static_cast<std::int32_t>(f.MapParamSteps);
    for (std::int32_t i = 0; i <= steps; ++i)
        radii.push_back(f.MapParamMin * std::pow(static_cast<double>(f.LogStepRatio), i));
    return bench::bareWavelengthSeries(f, radii, repeat, processor);
}

int defaultDiagram(int repeat)
{
    auto f = bench::startedWindow();
    cboGraph(*f).setText("Lee diagram: radius");
    const bench::ThreadFigures t = bench::newPlotOnThreads(*f, repeat);
    std::printf("Default Lee diagram (radius 5 to 20 um in 4 steps, 3 wavelengths, 178 to 180 at 0.05):\n");
    bench::printThreadFigures(t, "bare series", bareSeries(*f, 5));
    return 0;
}

int rangeDiagram(int argc, char** argv)
{
    const char* threads = nullptr;
    bool print = false, roads = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = argv[++i];
        else if (std::strcmp(argv[i], "--print") == 0)
            print = true;
        else if (std::strcmp(argv[i], "--roads") == 0)
            roads = true;
        else
            args.emplace_back(argv[i]);
    }
    if (args.size() != 9) {
        std::fprintf(stderr, "usage: lee_bench RMIN RMAX STEPS AMIN AMAX STEP WAVES M_RE M_IM [--threads N] [--print] "
                             "[--roads]\n");
        return 2;
    }
    auto f = bench::startedWindow();
    Form1& w = *f;
    cboGraph(w).setText("Lee diagram: radius");
    txtRadius(w).setText(QString::fromStdString(args[0]));
    txtRmax(w).setText(QString::fromStdString(args[1]));
    txtRstep(w).setText(QString::fromStdString(args[2]));
    txtXmin(w).setText(QString::fromStdString(args[3]));
    txtXmax(w).setText(QString::fromStdString(args[4]));
    cboStep(w).setText(QString::fromStdString(args[5]));
    cboWave(w).setText(QString::fromStdString(args[6]));
    txtLambda(w).setText("0.65");
    // The Lee diagram's layout puts water in a vacuum in place and hides the index boxes: the
    // typed index is given as a batch file's index keywords give it, which switch the sphere and
    // the medium to the fixed index.
    typeIndexBox(w, txtRefractReal(w), QString::fromStdString(args[7]));
    typeIndexBox(w, txtRefractImag(w), QString::fromStdString(args[8]));
    typeIndexBox(w, txtRefractMedium(w), "1");
    if (roads) {
        const bench::ThreadFigures t = bench::newPlotOnThreads(w, 1);
        std::printf("Lee diagram %s to %s um in %s steps, %s to %s at %s degrees, %s wavelengths:\n", args[0].c_str(),
                    args[1].c_str(), args[2].c_str(), args[3].c_str(), args[4].c_str(), args[5].c_str(),
                    args[6].c_str());
        double bareProcessor = 0;
        bench::printThreadFigures(t, "bare series", bareSeries(w, 1, &bareProcessor));
        bench::printProcessorFigures(t, "bare series", bareProcessor);
        return 0;
    }

    // Row 0 of every column, taken as each column is drawn.
    std::vector<std::vector<std::pair<double, double>>> rows;
    auto& svc = control::services();
    const auto plotBow = svc.PlotBow;
    svc.PlotBow = [&](Form1& g) {
        std::vector<std::pair<double, double>> row;
        for (std::int32_t a = g.FirstPointIndex; a <= g.LastPointIndex; ++a)
            row.emplace_back(g.WaveIntensityPerp(0, a), g.WaveIntensityPara(0, a));
        rows.push_back(std::move(row));
        plotBow(g);
    };
    if (threads)
        setenv("ARCOLUX_THREADS", threads, 1);
    const double t = bench::timedNewPlot(w);
    std::printf("Lee diagram %s to %s um in %s steps, %s to %s at %s degrees, %s wavelengths, m = %s + %si: %.3f s"
                " (%s threads)\n",
                args[0].c_str(), args[1].c_str(), args[2].c_str(), args[3].c_str(), args[4].c_str(), args[5].c_str(),
                args[6].c_str(), args[7].c_str(), args[8].c_str(), t, threads ? threads : "all");
    if (print)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double r = w.MapParamMin * std::pow(static_cast<double>(w.LogStepRatio), static_cast<double>(i));
            for (std::size_t k = 0; k < rows[i].size(); ++k)
                std::printf("%.17g %.17g %.17g %.17g\n", r, (w.FirstPointIndex + static_cast<double>(k) - 1) * w.PlotStep,
                            rows[i][k].first, rows[i][k].second);
        }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::prepareOffscreenRun(1, argv);
    if (argc > 2)
        return rangeDiagram(argc, argv);
    return defaultDiagram(argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 3);
}
