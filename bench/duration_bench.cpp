// duration_bench [CASE ...]
// The run-time estimate against the measured New plot on this computer, for five runs of
// different sizes and roads: one wavelength at 100 and 1000 um, 30 wavelengths at 1000 um, the
// Debye series of the rainbows at 1000 um, and a Lee diagram against radius from 5 to 1000 um over
// the rainbows' angles, each on the offscreen 1024 x 768 screen with every core. For each: the estimate (the
// figure the long-calculation question would name), the measured time and their ratio; the goal
// is a ratio between 1/3 and 3. CASE (1 to 5) runs the cases named only. The load average of the
// computer is printed before and after: the estimate is for this computer's own speed, and other
// programs' work makes a run take longer than it.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench_timing.h"
#include "colour/ui/wavelengths.h"
#include "control/commands.h"
#include "control/series_costs_here.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// The first figure of /proc/loadavg (the runnable threads over the last minute), or -1.
double loadAverage()
{
    double load = -1;
    if (std::FILE* in = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(in, "%lf", &load) != 1)
            load = -1;
        std::fclose(in);
    }
    return load;
}

struct Case {
    const char* name;
    std::function<void(Form1&)> set;
};

// The estimate of the run the window is set for, as New plot makes it before it asks.
double estimate(Form1& f)
{
    tk::uiScript().clear();
    tk::uiScript().expectMessage("Long calculation !", tk::Yes);
    NumberWavelengths(f);
    TypeCalc(f);
    const double seconds = Duration(f);
    tk::uiScript().clear();
    return seconds;
}

void angleGraph(Form1& f, const char* radius, const char* step, const char* waves)
{
    cboGraph(f).setText("Intensity v. scattering angle");
    cboWave(f).setText(waves);
    txtRadius(f).setText(radius);
    txtXmin(f).setText("0");
    txtXmax(f).setText("180");
    cboStep(f).setText(step);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::prepareOffscreenRun(1, argv);
    const std::vector<Case> cases = {
        {"Mie, 1 wavelength, r = 100 um, 0-180 at 0.01", [](Form1& f) { angleGraph(f, "100", "0.01", "1"); }},
        {"Mie, 1 wavelength, r = 1000 um, 0-180 at 0.01", [](Form1& f) { angleGraph(f, "1000", "0.01", "1"); }},
        {"Mie, 30 wavelengths, r = 1000 um, 0-180 at 0.1", [](Form1& f) { angleGraph(f, "1000", "0.1", "30"); }},
        {"Debye p = 0 to 2, r = 1000 um, 0-180 at 0.1",
         [](Form1& f) {
             angleGraph(f, "1000", "0.1", "1");
             cboType(f).setText("Debye");
             cboRays(f).setText("-2");
         }},
        {"Lee diagram: radius 5 to 1000 um in 40 steps, 130-160 at 0.05",
         [](Form1& f) {
             cboType(f).setText("Mie");
             cboGraph(f).setText("Lee diagram: radius");
             txtRmax(f).setText("1000");
             txtRstep(f).setText("40");
             txtXmin(f).setText("130");
             txtXmax(f).setText("160");
             cboStep(f).setText("0.05");
         }},
    };
    std::vector<std::size_t> chosen;
    for (int i = 1; i < argc; ++i)
        if (const int k = std::atoi(argv[i]); k >= 1 && static_cast<std::size_t>(k) <= cases.size())
            chosen.push_back(static_cast<std::size_t>(k - 1));
    if (chosen.empty())
        for (std::size_t k = 0; k < cases.size(); ++k)
            chosen.push_back(k);
    std::printf("Estimate against the measured New plot (goal: within a factor of 3); load average %.1f on %u "
                "cores\n",
                loadAverage(), std::thread::hardware_concurrency());
    int outside = 0;
    for (const std::size_t k : chosen) {
        const Case& c = cases[k];
        auto f = bench::startedWindow();
        c.set(*f);
        const double e = estimate(*f);
        const double t = bench::timedNewPlot(*f);
        const double ratio = t > 0 ? e / t : 0;
        const bool within = ratio >= 1.0 / 3 && ratio <= 3;
        outside += within ? 0 : 1;
        std::printf("  %-50s estimate %9.3f s, measured %9.3f s, estimate/measured %6.2f%s\n", c.name, e, t, ratio,
                    within ? "" : "  (outside)");
    }
    std::printf("  %d of %zu outside a factor of 3; load average %.1f\n", outside, chosen.size(), loadAverage());
    const control::SeriesCosts& c = seriesCostsHere();
    std::printf("Costs measured here, one thread: Mie %.3g s a term and %.3g s a term at an angle, Debye %.3g s a "
                "term and order and %.3g s at an angle\n",
                c.mieTerm, c.mieTermAngle, c.debyeTerm, c.debyeTermOrderAngle);
    return 0;
}
