// impulse_bench [REPEAT]
// Times New plot of the impulse response ("Impulse response") on an offscreen 1024 x 768
// screen: a water drop in a vacuum, 0 to 180 degrees at 0.1 degree, the Gaussian 10 fs pulse
// at 0.65 um with its -30 dB band:
//   1. radius 10 um, N = 1024 (109 frequency samples);
//   2. radius 100 um, N = 8192 (875 frequency samples).
// Each on one thread (ARCOLUX_THREADS=1), on 2, on 4 and on every core, the best of REPEAT runs
// (default 3), beside the bare series of its frequency samples on one thread; then F11 (the
// convolution of the stored map with the pulse) once. Each New plot holds the drawing as the user
// waits for it: the columns drawn as they come and the whole map drawn from its time rows at the
// end.
#include <QApplication>

#include <cstdio>

#include "bench_timing.h"
#include "control/maps_driver.h"
#include "control/scan_point_state.h"
#include "control/term_limit.h"
#include "mainwindow/selection.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/txtRadius.h"

namespace {

// The series of every frequency sample of the run, as the run forms them, over its angle window.
double bareSeries(Form1& f, int repeat)
{
    std::vector<MieSeriesInput> inputs;
    control::forEachMapSphere(f, control::pointOf(f), {}, control::quietIndices(f), [&](const control::XScanPoint& p) {
        if (auto in = PlaneWaveMieInput(f, p.sizeParameter, p.relIndexRe, p.relIndexIm, f.AngleCount,
                                        f.FirstCalcIndex, f.LastCalcIndex)) {
            in->windowOnly = true;
            inputs.push_back(*in);
        }
        return true;
    });
    return bench::timedSeries(inputs, repeat);
}

void report(Form1& f, int repeat, const char* what)
{
    const bench::ThreadFigures t = bench::newPlotOnThreads(f, repeat);
    std::printf("%s: %d frequency samples, %d angles\n", what, f.TimeIndexLast - f.TimeIndexFirst + 1,
                f.LastCalcIndex - f.FirstCalcIndex + 1);
    bench::printThreadFigures(t, "bare series", bareSeries(f, repeat));
    const double convolution = bench::seconds([&] { Form_KeyDown(f, 122, 0); });
    std::printf("  F11 (convolution with the pulse): %.3f s\n", convolution);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);

    auto f = bench::impulseWindow();
    report(*f, repeat, "Impulse response, r = 10 um, N = 1024");

    f->dialog<dlogImpulse>().cboFFT.setText("8192");
    txtRadius(*f).setText("100");
    report(*f, repeat, "Impulse response, r = 100 um, N = 8192");
    return 0;
}
