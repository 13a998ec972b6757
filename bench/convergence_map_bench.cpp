// convergence_map_bench [REPEAT]
// Times the drawing of the "L v M" convergence map of the Gaussian-beam series on an offscreen
// 1024 x 768 screen at the Large graph size: Lmax 1042 and Mmax 84, three panels of 1043 x 85
// cells with their axes, the colour bar and its scale, from records filled with terms that fall
// off with n and m (the map step: records copied to the map arrays, then drawn). The best of
// REPEAT runs (default 3).
#include <QApplication>

#include <cmath>
#include <cstdio>

#include "bench_timing.h"
#include "mainwindow/form1.h"
#include "scattering/beams/ui/convergence_maps.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/mnuMieGConv.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = bench::prepareOffscreenRun(argc, argv);
    Form1 f;
    f.show();
    mnuLarge(f).setChecked(true);
    mnuMieGConv(f).setChecked(true);
    cboBright(f).setText("2");
    f.Lmax = 1042;
    f.Mmax = 84;
    for (auto* a : {&f.MieGConvTerm1, &f.MieGConvTerm2, &f.MieGConvTerm3})
        a->redim(f.Lmax, f.Mmax);
    for (std::int32_t n = 1; n <= f.Lmax; ++n) {
        f.MieGConvTerm1(n, 0) = std::exp(-n / 300.0);
        for (std::int32_t m = 1; m <= std::min(n, f.Mmax); ++m) {
            f.MieGConvTerm2(n, m) = std::exp(-n / 300.0 - m / 8.0);
            f.MieGConvTerm3(n, m) = std::exp(-n / 250.0 - m / 10.0);
        }
    }
    const double t = bench::best(repeat, [&] { return bench::seconds([&] { convergenceMapStep(f, false); }); });
    std::printf("convergence map L v M, Lmax 1042, Mmax 84, Large: %.3f s (best of %d)\n", t, repeat);
    return 0;
}
