// dispcalc_bench [REPEAT] [--normal]
// Times the polydisperse calculation as a user starts it, on an offscreen 1024 x 768 screen,
// against the bare Mie series of its samples:
//   1. "Normal", 50 samples, R = 100 um, 10 %, 0.65 um, m = 1.33, 0.1 degree steps: New plot
//      (the 50 series through the window routines, their sums, the drawing of the mean and of
//      the distribution) against the 50 series alone;
//   2. "Gamma", 500 samples, shape 2, scale 10 um, 0.01 degree steps: New plot (left out with
//      --normal).
// Each figure is the best of REPEAT runs (default 3), and so are the processor times of case 1 (of
// the process, of its window thread, of the bare series). The samples' series run on the threads of
// the workers (ARCOLUX_THREADS, every core when unset); the bare series on one.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench_timing.h"
#include "control/commands.h"
#include "distributions/samples.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "numeric/sphere_size.h"
#include "parallel/job_control.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "scattering/mie/mie_series.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"

using bench::best;
using bench::seconds;
using bench::timedNewPlot;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);
    auto f = std::make_unique<Form1>();
    if (!Form_Load(*f))
        return 1;
    f->show();
    QCoreApplication::processEvents();

    // A sphere of index 1.33 in a vacuum at 0.65 um.
    mnuRI_IAPWS(*f).setChecked(false);
    mnuRI_Fixed1(*f).setChecked(true);
    txtRefractReal(*f).setText("1.33");
    txtRefractImag(*f).setText("0");
    txtLambda(*f).setText("0.65");
    txtRadius(*f).setText("100");
    optDisp(*f).setValue(true);
    cboDistrib(*f).setText("Normal");
    cboSD(*f).setText("10");
    cboN(*f).setText("50");
    cboStep(*f).setText("0.1");

    // 1. "Normal", 50 samples.
    bench::ProcessorFigures processor;
    const double window = best(repeat, [&] { return timedNewPlot(*f, nullptr, processor); });
    if (f->NumberSamples != 50 || f->RunState != 1)
        std::fprintf(stderr, "the run did not complete (%d samples, run state %d)\n", f->NumberSamples, f->RunState);
    const std::complex<double> m(f->RelIndexRe, f->RelIndexIm);
    distributions::OffsetTable table{};
    distributions::fillOffsets(50, table);
    double bareProcessor = 1e300;
    const double bare = best(repeat, [&] {
        const double p0 = bench::processorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double wall = seconds([&] {
            for (int i = 1; i <= 50; ++i) {
                const double r = distributions::normalSampleRadius(100, 0.1f, table[static_cast<std::size_t>(i)]);
                SumMieSeries(FullRangeMieInput(sizeParameterFor(r, 0.65, 1), m, 901));
            }
        });
        bareProcessor = std::min(bareProcessor, bench::processorSeconds(CLOCK_THREAD_CPUTIME_ID) - p0);
        return wall;
    });
    const double drawing = best(repeat, [&] { return seconds([&] { cmdReplot_Click(*f); }); });
    std::printf("%d thread(s). Normal, 50 samples, R = 100 um, 10 %%, m = %.6g%+.3gi, 0.1 deg: New plot %.4f s, "
                "the 50 series alone on one thread %.4f s (ratio %.3f); the drawing alone (Replot) %.4f s\n",
                parallel::threadCount(), m.real(), m.imag(), window, bare, window / bare, drawing);
    std::printf("  Processor time: New plot %.4f s, %.4f s of it on the window thread; the 50 series alone %.4f s "
                "(ratio %.3f)\n",
                processor.process, processor.window, bareProcessor, processor.process / bareProcessor);

    if (argc > 2 && std::string(argv[2]) == "--normal")
        return 0;
    // 2. "Gamma", 500 samples, 0.01 degree steps.
    cboDistrib(*f).setText("Gamma");
    cboSD(*f).setText("2");
    txtRadius(*f).setText("10");
    cboN(*f).setText("500");
    cboStep(*f).setText("0.01");
    const double gamma = best(repeat, [&] { return timedNewPlot(*f); });
    std::printf("Gamma, 500 samples, shape 2, scale 10 um (radii %.3g to %.3g um), 0.01 deg: New plot %.3f s\n",
                f->SampleRadius[1], f->SampleRadius[500], gamma);
    return 0;
}
