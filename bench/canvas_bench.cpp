// Cost of drawing a graph curve on the drawing surface: one line piece per point of an
// 18001-point angle grid across a 1024 x 768 window, solid and dotted, and one small
// marker circle per point. Prints the time per curve and per piece. Then the 1.44 million cells of
// a colour image (three panels of 600 columns of 800 rows, about as many as the impulse
// response's map at N = 1024 draws) filled box by box, each cell a figure of the drawing, and a
// column at a time, each panel's column one figure; each followed by a picture of it at twice
// the size.
#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>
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

    // The image's cells, in twips as the window draws them, a cell under a pixel wide and high.
    constexpr int kColumns = 600, kRows = 800;
    auto cellsOf = [&](int column) {
        std::vector<tk::Canvas::FilledBox> boxes;
        for (int panel = 0; panel < 3; ++panel) {
            const double x = 300 + panel * 5000 + 4500.0 * column / kColumns;
            for (int row = 0; row < kRows; ++row) {
                const double y = 500 + 10000.0 * row / kRows;
                boxes.push_back({x, y, x + 4500.0 / kColumns, y + 10000.0 / kRows,
                                 tk::RGB((row + column) % 256, (3 * row) % 256, panel * 100)});
            }
        }
        return boxes;
    };
    for (const bool byColumn : {false, true}) {
        c.cls();
        const double fill = secondsFor([&] {
            for (int column = 0; column < kColumns; ++column) {
                const std::vector<tk::Canvas::FilledBox> boxes = cellsOf(column);
                if (byColumn) {
                    c.fillBoxes(boxes);
                } else {
                    for (const tk::Canvas::FilledBox& b : boxes)
                        c.fillBox(b.x1, b.y1, b.x2, b.y2, b.colour);
                }
            }
        });
        const std::size_t figures = c.displayList().size();
        const double twice = secondsFor([&] { c.drawingImage(c.rect(), 2); });
        std::printf("image of 3 x %d x %d cells, %s: filled in %.1f ms (%zu figures), twice the size in %.1f ms\n",
                    kColumns, kRows, byColumn ? "a column at a time" : "box by box", fill * 1e3, figures, twice * 1e3);
    }
    return 0;
}
