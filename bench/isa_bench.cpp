// isa_bench [REPEAT] [--only NAME[,NAME...]]
// The series on each instruction-set path this processor offers, side by side in one run: the
// baseline path (as on any x86-64 processor) against AVX2 with FMA and AVX-512. The cases:
//   mie1e3, mie1e4, mie1e5  the Mie series of a water drop (m = 1.33), x = 1e3, 1e4, 1e5, 1801 angles
//   debye                   the Debye series, orders p = 0..3, x = 1e4, 1801 angles
//   coated                  the coated sphere, core x = 7500 (m 1.5) in a coating to y = 1e4 (m 1.3333),
//                           1801 angles
//   white                   New plot of the start-up angle graph with white light ("High": 30
//                           wavelengths) at radius 1000 um, on one thread
//   lee                     New plot of a Lee diagram against radius, 10 to 1000 um in 200 steps,
//                           10 wavelengths, 135 to 145 degrees at 0.05, m = 1.33, on one thread
// Each case runs REPEAT rounds (default 7), each round every path once in turn, and prints per
// path the median of the process's CPU time and of the wall-clock time with their lowest and
// highest, and the ratio of the baseline's median to the path's: one line per case,
//   "NAME: baseline CPU c s [lo .. hi], wall w s [lo .. hi]; avx2 ... (CPU ratio r, wall ratio r); ..."
// Pin it to one core (taskset -c N) for the figures of the series: the CPU time is the steadier
// figure on a machine that other work loads.
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "numeric/isa.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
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

struct Times {
    std::vector<double> cpu, wall;
};

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

double lowest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double highest(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// Runs `work` `rounds` times on every path in turn and prints the line of the case.
void compare(const char* name, int rounds, const std::function<void()>& work)
{
    std::vector<Isa> paths{Isa::Baseline};
    for (const Isa isa : {Isa::Avx2, Isa::Avx512})
        if (IsaAvailable(isa))
            paths.push_back(isa);
    std::vector<Times> times(paths.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t p = 0; p < paths.size(); ++p) {
            const ScopedIsa path(paths[p]);
            const double cpu = processSeconds();
            const double wall = bench::seconds(work);
            times[p].cpu.push_back(processSeconds() - cpu);
            times[p].wall.push_back(wall);
        }
    const double baseCpu = median(times[0].cpu), baseWall = median(times[0].wall);
    std::printf("%s:", name);
    for (std::size_t p = 0; p < paths.size(); ++p) {
        const Times& t = times[p];
        std::printf("%s %s CPU %.4f s [%.4f .. %.4f], wall %.4f s [%.4f .. %.4f]", p == 0 ? "" : ";", IsaName(paths[p]),
                    median(t.cpu), lowest(t.cpu), highest(t.cpu), median(t.wall), lowest(t.wall), highest(t.wall));
        if (p > 0)
            std::printf(" (CPU ratio %.2f, wall ratio %.2f)", baseCpu / median(t.cpu), baseWall / median(t.wall));
    }
    std::printf("\n");
    std::fflush(stdout);
}

double sink = 0; // keeps the results alive

void mie(const char* name, double x, int rounds)
{
    const MieSeriesInput in = FullRangeMieInput(x, {1.33, 0}, 901);
    compare(name, rounds, [&] {
        const MieSeriesResult r = SumMieSeries(in);
        sink += r.qext + std::norm(r.s1[100]);
    });
}

void debye(int rounds)
{
    const SeriesLength len = DebyeSeriesLength(1e4, 1.33e4, false);
    const DebyeSeriesInput in = FullRangeDebyeInput(1e4, {1.33, 0}, 901, len.termCount, -3);
    compare("debye", rounds, [&] {
        const DebyeSeriesResult r = SumDebyeSeries(in);
        sink += std::norm(r.s1[100]);
    });
}

void coated(int rounds)
{
    layered::CoatedSphereInput in;
    in.x = 7500;
    in.y = 10000;
    in.m1 = 1.5;
    in.m2 = 1.3333;
    in.recursion = layered::Recursion::Downward;
    in.lastIndex = 2 * 901 - 1;
    in.first = 1;
    in.last = in.lastIndex;
    in.angleStep = 90.0 / 900;
    compare("coated", rounds, [&] {
        const layered::CoatedSphereResult r = layered::SumCoatedSphere(in);
        sink += r.qext + std::norm(r.s1[100]);
    });
}

// New plot on one thread, as the user clicks it.
void newPlot(const char* name, Form1& f, int rounds)
{
    setenv("ARCOLUX_THREADS", "1", 1);
    bench::timedNewPlot(f); // the first run sizes what later runs reuse
    compare(name, rounds, [&] { bench::timedNewPlot(f); });
    unsetenv("ARCOLUX_THREADS");
}

void whiteLight(int rounds)
{
    auto f = bench::startedWindow();
    txtRadius(*f).setText("1000");
    cboWave(*f).setText("High");
    newPlot("white", *f, rounds);
}

void leeDiagram(int rounds)
{
    auto f = bench::startedWindow();
    Form1& w = *f;
    cboGraph(w).setText("Lee diagram: radius");
    txtRadius(w).setText("10");
    txtRmax(w).setText("1000");
    txtRstep(w).setText("200");
    txtXmin(w).setText("135");
    txtXmax(w).setText("145");
    cboStep(w).setText("0.05");
    cboWave(w).setText("10");
    txtLambda(w).setText("0.65");
    // As lee_bench gives the index: a fixed index in a vacuum.
    typeIndexBox(w, txtRefractReal(w), "1.33");
    typeIndexBox(w, txtRefractImag(w), "0");
    typeIndexBox(w, txtRefractMedium(w), "1");
    newPlot("lee", w, rounds);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::prepareOffscreenRun(1, argv);
    int rounds = 7;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else if (std::atoi(argv[i]) > 0)
            rounds = std::atoi(argv[i]);
    }
    const auto chosen = [&](const char* name) {
        if (only.empty())
            return true;
        const std::string list = "," + only + ",";
        return list.find("," + std::string(name) + ",") != std::string::npos;
    };
    std::printf("paths: baseline");
    for (const Isa isa : {Isa::Avx2, Isa::Avx512})
        std::printf(", %s %s", IsaName(isa), IsaAvailable(isa) ? "available" : "not offered by this processor");
    std::printf("; %d rounds a case\n", rounds);
    if (chosen("mie1e3"))
        mie("mie1e3", 1e3, rounds);
    if (chosen("mie1e4"))
        mie("mie1e4", 1e4, rounds);
    if (chosen("mie1e5"))
        mie("mie1e5", 1e5, rounds);
    if (chosen("debye"))
        debye(rounds);
    if (chosen("coated"))
        coated(rounds);
    if (chosen("white"))
        whiteLight(rounds);
    if (chosen("lee"))
        leeDiagram(rounds);
    return sink == 12345 ? 1 : 0;
}
