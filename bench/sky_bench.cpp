// sky_bench [REPEAT] [--threads N]
// Times the painting of the simulation window ("Show simulation" without its checks): the
// default 576 x 432 photograph and a generated 4000 x 3000 one, the whole picture from a rainbow
// table (130 to 150 degrees by 0.1), for each projection unpolarised and, in the rectilinear
// one, "Polarised V". Prints milliseconds per picture and nanoseconds per pixel, each the best
// of REPEAT runs (default 3), on N threads (default: every core, as Arcolux runs).
#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_timing.h"
#include "mainwindow/form1.h"
#include "parallel/job_control.h"
#include "simulation/sky_painting.h"
#include "simulation/ui/Form2.h"
#include "simulation/ui/sky_simulation.h"

namespace {

// A primary bow: brightest at 138 degrees, red outside, blue inside, fading towards 150.
void rainbowTable(Form1& f)
{
    const std::int32_t n = 200;
    f.SimColourTable.redim(8, n);
    for (std::int32_t k = 0; k <= n; ++k) {
        const double a = 130 + 0.1 * k;
        const double r = 255 * std::exp(-std::pow((a - 138.2) / 0.6, 2)) + 40;
        const double g = 255 * std::exp(-std::pow((a - 137.6) / 0.6, 2)) + 40;
        const double b = 255 * std::exp(-std::pow((a - 137.0) / 0.6, 2)) + 60 * (a < 137);
        const double c[3] = {r, g, b};
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i < 3; ++i)
                f.SimColourTable(3 * p + i, k) = static_cast<float>(c[i] * (p == 1 ? 0.3 : 1));
    }
    f.SimColourXMin = 130;
    f.SimColourXMax = 150;
    f.SimColourStep = 0.1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int threads = parallel::threadCount(), repeat = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = std::atoi(argv[++i]);
        else if (std::atoi(argv[i]) > 0)
            repeat = std::atoi(argv[i]);
    }
    bench::prepareOffscreenRun(1, argv);
    setenv("ARCOLUX_THREADS", std::to_string(threads).c_str(), 1);

    Form1 f;
    rainbowTable(f);
    Form2& w = f.dialog<Form2>();
    const QImage photograph = w.Picture1.canvas().picture();
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(QColor(90, 110, 140));

    std::printf("Painting the simulation on %d thread(s); best of %d runs:\n", threads, repeat);
    for (const QImage* picture : {static_cast<const QImage*>(&photograph), static_cast<const QImage*>(&large)}) {
        w.assignPicture(*picture);
        for (int view = 0; view <= 1; ++view)
            for (int mapping = 0; mapping <= 4; ++mapping) {
                if (view == 1 && mapping != 0)
                    continue;
                sky::PaintSettings s;
                w.CentreX = static_cast<float>(picture->width() / 2.0);
                w.CentreY = static_cast<float>(picture->height() / 2.0);
                s.camera = {sky::lensScale(14, w.CentreX, w.CentreY).scale, w.CentreX, w.CentreY, mapping};
                const sky::PixelDirection ref = sky::pixelDirection(s.camera, w.CentreX * 1.1, w.CentreY * 0.9);
                s.refElevation = ref.elevation;
                s.refBearing = ref.bearing;
                s.table = {f.SimColourTable.data(), f.SimColourTable.upper2() + 1, 130, 150, 0.1};
                s.view = view;
                w.PaintX1 = 0;
                w.PaintY1 = 0;
                w.PaintX2 = picture->width();
                w.PaintY2 = picture->height();
                const double t = bench::best(repeat, [&] { return bench::seconds([&] { paintSimulation(w, s); }); });
                const double pixels = double(picture->width()) * picture->height();
                std::printf("  %4d x %4d  mapping %d  %-12s %9.1f ms  %6.1f ns per pixel\n", picture->width(),
                            picture->height(), mapping, view ? "Polarised V" : "Unpolarised", t * 1e3,
                            t / pixels * 1e9);
            }
    }
    return 0;
}
