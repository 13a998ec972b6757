// white_light_bench [REPEAT] [RADIUS]
// Times New plot of the start-up angle graph in white light ("High": 30 wavelengths) on an
// offscreen 1024 x 768 screen, for a drop of RADIUS um (default 1000), on one thread, on two, on
// 4 and on every core, each the best of REPEAT runs (default 3), beside the bare Mie series of its
// wavelengths on one thread; then the processor times of New plot on one thread and on every core
// (and of its window thread there) beside those of the bare series.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "bench_timing.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/txtRadius.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);
    const char* radius = argc > 2 ? argv[2] : "1000";

    auto f = bench::startedWindow();
    txtRadius(*f).setText(radius);
    cboWave(*f).setText("High");
    const bench::ThreadFigures t = bench::newPlotOnThreads(*f, repeat);
    std::printf("White light (%d wavelengths), angle graph, r = %s um, angle indices %d to %d of %d:\n",
                f->WavelengthCount, radius, f->FirstCalcIndex, f->LastCalcIndex, 2 * f->AngleCount - 1);
    double bareProcessor = 0;
    bench::printThreadFigures(t, "bare series", bench::bareWavelengthSeries(*f, {f->Radius}, repeat, &bareProcessor));
    bench::printProcessorFigures(t, "bare series", bareProcessor);
    return 0;
}
