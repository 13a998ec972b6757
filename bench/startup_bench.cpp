// startup_bench [N] [REPEAT]
// Builds and destroys N main windows one after the other on an offscreen 1024 x 768 screen, as
// the window tests do: the window constructed, its load handler (which ends with the first New
// plot), shown and painted, then destroyed. Prints the milliseconds per window, wall and processor
// time (user + system of the whole process), and the wall time of each of the four steps. Each
// figure is the best of REPEAT rounds of N windows (defaults: N = 20, REPEAT = 3); one window is
// built and destroyed first, untimed, so that what the first window of a process loads once (fonts,
// the shipped files' pages) is not in the figures.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/resource.h>

#include "bench_timing.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"

namespace {

double processorSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
    return s(u.ru_utime) + s(u.ru_stime);
}

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Round {
    double wall = 0, cpu = 0;                       // the whole round
    double construct = 0, load = 0, show = 0, destroy = 0;  // wall, summed over its windows
};

Round round(int n)
{
    Round r;
    const double wall0 = now(), cpu0 = processorSeconds();
    for (int i = 0; i < n; ++i) {
        double t = now();
        auto f = std::make_unique<Form1>();
        r.construct += now() - t;
        t = now();
        if (!Form_Load(*f)) {
            std::fprintf(stderr, "start-up ended the program\n");
            std::exit(1);
        }
        r.load += now() - t;
        t = now();
        f->show();
        QCoreApplication::processEvents();
        r.show += now() - t;
        t = now();
        f.reset();
        // What the window left to be deleted later goes with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        r.destroy += now() - t;
    }
    r.wall = now() - wall0;
    r.cpu = processorSeconds() - cpu0;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::prepareOffscreenRun(argc, argv);
    const int n = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 20;
    const int repeat = argc > 2 && std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) : 3;

    round(1);
    Round best;
    best.wall = best.cpu = 1e300;
    for (int i = 0; i < repeat; ++i) {
        const Round r = round(n);
        if (r.wall < best.wall)
            best = Round{r.wall, std::min(r.cpu, best.cpu), r.construct, r.load, r.show, r.destroy};
        else
            best.cpu = std::min(best.cpu, r.cpu);
    }
    const double per = 1e3 / n;
    std::printf("start-up of a main window (%d windows, best of %d): %.2f ms per window, processor %.2f ms per window\n",
                n, repeat, best.wall * per, best.cpu * per);
    std::printf("  construction %.2f ms, load handler %.2f ms, show and paint %.2f ms, destruction %.2f ms\n",
                best.construct * per, best.load * per, best.show * per, best.destroy * per);
    return 0;
}
