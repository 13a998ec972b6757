// first_progress_bench [SECONDS [WORD]]
// How soon the heavy roads show that they are going: New plot of each, on an offscreen 1024 x 768
// window, watched as the user sees it (bench::watchedNewPlot): the time until the window shows
// Stop and the progress box, until the progress text first changes, and the longest time the
// text stood still (with the text it stood at) before the run ends or the user clicks Stop,
// SECONDS after New plot (default 10). Goal: the text moves within a second of New plot and
// never stands still for more than a second, whatever the road does before its first series
// (forming its inputs, sizing its arrays) and after its last (its drawing). With WORD only the
// roads whose name holds it run (for a profile of one).
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench_timing.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

std::string onlyRoad;

void road(const char* name, double stopAfter, const std::function<void(Form1&)>& choose)
{
    if (std::string(name).find(onlyRoad) == std::string::npos)
        return;
    auto f = bench::startedWindow();
    choose(*f);
    const bench::WatchedRun r = bench::watchedNewPlot(*f, stopAfter);
    std::printf("%s:\n  New plot %.2f s%s, progress shown after %.2f s, moved after %.2f s, longest still %.2f s "
                "(\"%s\")\n",
                name, r.seconds, r.stopAnswer >= 0 ? " (stopped)" : "", r.progressShown, r.progressMoved,
                r.longestStill, r.stillText.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::prepareOffscreenRun(1, argv);
    const double stop = argc > 1 && std::atof(argv[1]) > 0 ? std::atof(argv[1]) : 10;
    if (argc > 2)
        onlyRoad = argv[2];

    road("Angle graph, r = 10 um, 0 to 180 degrees at 0.0001 (1,800,001 angles)", stop,
         [](Form1& f) { cboStep(f).setText("0.0001"); });
    road("White light, r = 8000 um, \"High\" wavelengths", stop, [](Form1& f) {
        txtRadius(f).setText("8000");
        cboWave(f).setText("High");
    });
    road("Size distribution, Gamma, 500 samples, r = 10 um, 0.01 degree", stop, [](Form1& f) {
        optDisp(f).setValue(true);
        cboDistrib(f).setText("Gamma");
        cboSD(f).setText("2");
        cboN(f).setText("500");
        cboStep(f).setText("0.01");
    });
    road("Lee diagram: radius, 10 to 8000 um in 400 steps, 130 to 149.98 at 0.02 (1000 rows), \"High\" wavelengths",
         stop, [](Form1& f) {
             cboGraph(f).setText("Lee diagram: radius");
             txtRadius(f).setText("10");
             txtRmax(f).setText("8000");
             txtRstep(f).setText("400");
             txtXmin(f).setText("130");
             txtXmax(f).setText("149.98");
             cboStep(f).setText("0.02");
             cboWave(f).setText("High");
         });
    road("Map: angle v. radius, 10 to 1000 um in 1000 steps, 0 to 180 at 0.1", stop, [](Form1& f) {
        cboGraph(f).setText("Map: angle v. radius");
        txtF9_min(f).setText("10");
        txtF9_max(f).setText("1000");
        txtF9_step(f).setText("1000");
        txtXmin(f).setText("0");
        txtXmax(f).setText("180");
        cboStep(f).setText("0.1");
    });
    road("Map: Q v. RI & size x, 100 columns of 1000 cells, x 1 to 1000", stop, [](Form1& f) {
        cboGraph(f).setText("Map: Q v. RI & size x");
        txtF9_step(f).setText("99");
        txtXmin(f).setText("1");
        txtXmax(f).setText("1000");
        cboStep(f).setText("999");
    });
    road("Impulse response, r = 10 um, 0 to 180 at 0.1, N = 131072", stop * 10, [](Form1& f) {
        f.LoadingFile = 1;  // no modal dialog: the pulse is set from its boxes
        cboGraph(f).setText("Impulse response");
        f.LoadingFile = 0;
        f.dialog<dlogImpulse>().cboFFT.setText("131072");
        f.dialog<dlogImpulse>().OKButton.onClick();
        txtRadius(f).setText("10");
        txtXmin(f).setText("0");
        txtXmax(f).setText("180");
        cboStep(f).setText("0.1");
    });
    return 0;
}
