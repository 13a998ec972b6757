// Cost of drawing a graph curve on the drawing surface: one line piece per point of an
// 18001-point angle grid across a 1024 x 768 window, solid and dotted, and one small
// marker circle per point. Prints the time per curve and per piece.
#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include "platform/canvas.h"

namespace {

double secondsFor(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tk::Canvas c;
    c.resize(1024, 768);
    c.setBackColor(tk::kWhite);
    constexpr int kPoints = 18001;
    constexpr int kRepeats = 20;
    auto curve = [&] {
        double px = 1000, py = 6000;
        for (int i = 1; i < kPoints; ++i) {
            const double x = 1000 + 14000.0 * i / (kPoints - 1);
            const double y = 6000 + 2500 * std::sin(i * 0.01);
            c.line(px, py, x, y);
            px = x;
            py = y;
        }
    };
    curve();   // warm-up: the image is made on first use
    for (int style : {int(tk::Canvas::Solid), int(tk::Canvas::Dot)}) {
        c.setDrawStyle(style);
        const double s = secondsFor([&] { for (int r = 0; r < kRepeats; ++r) curve(); }) / kRepeats;
        std::printf("curve of %d pieces, style %d: %.2f ms (%.0f ns per piece)\n", kPoints - 1, style,
                    s * 1e3, s / (kPoints - 1) * 1e9);
    }
    c.setDrawStyle(tk::Canvas::Solid);
    const double s = secondsFor([&] {
        for (int i = 0; i < kPoints; i += 10)
            c.circle(1000 + 14000.0 * i / (kPoints - 1), 6000, 70);
    });
    std::printf("%d marker circles: %.2f ms (%.0f ns each)\n", kPoints / 10 + 1, s * 1e3, s / (kPoints / 10 + 1) * 1e9);
    return 0;
}
