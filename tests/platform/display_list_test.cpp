// The drawing surface keeps what it draws as figures: drawn again at another scale they cover
// the same places, sharp; texts stay texts; exclusive-or drawings undo themselves; a kept drawing
// puts its figures back.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/display_list.h"
#include "platform/surface_picture.h"
#include "support/picture_checks.h"

namespace {

struct DisplaySurface {
    tk::Canvas canvas;
    DisplaySurface()
    {
        canvas.resize(200, 150);
        canvas.setScaleMode(tk::Canvas::ScaleMode::Pixels);
        canvas.setBackColor(tk::kWhite);
    }
};

int count(const QImage& image, const QRect& r, QRgb colour)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

const QRgb whitePixel = qRgb(255, 255, 255), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
constexpr tk::Colour kBlueColour = tk::RGB(0, 0, 255);

} // namespace

TEST(DisplayList, AClearedSurfaceHoldsItsBackgroundAndThenWhatIsDrawn)
{
    DisplaySurface s;
    EXPECT_EQ(s.canvas.displayList().size(), 1u);
    EXPECT_TRUE(s.canvas.displayList().drawnBounds().isEmpty());
    s.canvas.fillBox(10, 20, 19, 29, tk::kRed);
    s.canvas.line(30, 40, 90, 40, kBlueColour);
    s.canvas.setCurrentX(100);
    s.canvas.setCurrentY(100);
    s.canvas.print("Text");
    EXPECT_EQ(s.canvas.displayList().size(), 4u);
    const QRect drawn = s.canvas.displayList().drawnBounds();
    EXPECT_EQ(drawn.left(), 10);
    EXPECT_EQ(drawn.top(), 20);
    EXPECT_GE(drawn.right(), 100 + 20);
    EXPECT_GE(drawn.bottom(), 100 + 8);
    s.canvas.cls();
    EXPECT_EQ(s.canvas.displayList().size(), 1u);
}

TEST(DisplayList, DrawnAgainAtTwiceTheSizeEveryFigureCoversTwiceItsPixels)
{
    DisplaySurface s;
    s.canvas.fillBox(10, 20, 19, 29, tk::kRed);  // pixels 10..19, 20..29
    s.canvas.line(30, 40, 90, 40, kBlueColour);    // pixels 30..89 of row 40
    s.canvas.setForeColor(tk::kBlack);
    s.canvas.setCurrentX(100);
    s.canvas.setCurrentY(100);
    s.canvas.print("Text");
    const QImage once = s.canvas.drawingImage(s.canvas.rect(), 1);
    const QImage twice = s.canvas.drawingImage(s.canvas.rect(), 2);
    ASSERT_EQ(twice.size(), QSize(400, 300));
    EXPECT_EQ(count(once, QRect(10, 20, 10, 10), red), 100);
    EXPECT_EQ(count(twice, QRect(20, 40, 20, 20), red), 400);
    EXPECT_EQ(count(twice, QRect(18, 38, 24, 24), red), 400);
    // The line: two rows of the doubled picture from x = 60 to 179, nothing around it.
    EXPECT_EQ(count(twice, QRect(61, 80, 117, 2), blue), 234);
    EXPECT_EQ(count(twice, QRect(61, 79, 117, 1), whitePixel), 117);
    EXPECT_EQ(count(twice, QRect(61, 82, 117, 1), whitePixel), 117);
    // The text is there, drawn at twice its size: its ink covers about four times the pixels.
    const int inkOnce = once.width() * once.height() - count(once, once.rect(), whitePixel) - 100 - 60;
    const int inkTwice = twice.width() * twice.height() - count(twice, twice.rect(), whitePixel) - 400 - 240;
    EXPECT_GT(inkTwice, 3 * inkOnce);
    EXPECT_GT(inkOnce, 20);
}

TEST(DisplayList, ExclusiveOrFiguresDrawnTwiceGiveThePictureBack)
{
    DisplaySurface s;
    s.canvas.fillBox(0, 0, 199, 149, tk::kRed);
    const QImage before = s.canvas.drawingImage(s.canvas.rect(), 2);
    s.canvas.setDrawMode(tk::Canvas::XorPen);
    for (int k = 0; k < 2; ++k) {
        s.canvas.line(10, 10, 150, 120, kBlueColour);
        s.canvas.box(20, 20, 80, 60, kBlueColour);
    }
    s.canvas.setDrawMode(tk::Canvas::CopyPen);
    s.canvas.invertLines({{5, 5, 100, 5}}, 3);
    s.canvas.invertLines({{5, 5, 100, 5}}, 3);
    EXPECT_EQ(s.canvas.drawingImage(s.canvas.rect(), 2), before);
    EXPECT_EQ(s.canvas.drawingImage(s.canvas.rect(), 1), s.canvas.image().copy(s.canvas.rect()));
}

TEST(DisplayList, AKeptDrawingPutsItsFiguresBack)
{
    DisplaySurface s;
    s.canvas.fillBox(10, 20, 19, 29, tk::kRed);
    const tk::Canvas::Drawing kept = s.canvas.drawing();
    s.canvas.cls();
    s.canvas.line(0, 0, 199, 149, kBlueColour);
    s.canvas.restore(kept);
    EXPECT_EQ(s.canvas.displayList().size(), 2u);
    const QImage twice = s.canvas.drawingImage(s.canvas.rect(), 2);
    EXPECT_EQ(count(twice, QRect(20, 40, 20, 20), red), 400);
    EXPECT_EQ(count(twice, twice.rect(), blue), 0);
}

// In a vector file the many boxes of a map's cells, and the many stripes of its colour scale, are
// each one picture of their pixels (as figures they made a file of tens of megabytes), drawn
// where they were; lines, curves and texts stay figures, and a few boxes stay boxes.
TEST(DisplayList, ManyCellsAreOnePictureInAVectorFileTheLinesCurvesAndTextsFigures)
{
    QTemporaryDir dir;
    auto svgOf = [&](tk::Canvas& canvas, const char* name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(tk::SurfacePicture(canvas, canvas.rect()).saveSvg(path, "cells"));
        return path;
    };
    DisplaySurface s;
    // 32 x 24 cells of 5 x 5 pixels, each of its own colour, the last row cut short.
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < (row == 23 ? 20 : 32); ++column)
            s.canvas.fillBox(5 * column, 5 * row, 5 * column + 4, 5 * row + 4,
                             tk::RGB(8 * column, 10 * row, 255 - 8 * column));
    // The stripes of a scale, each a line of its own colour (a column drawn again takes the last).
    for (int k = 0; k < 2 * 160; ++k)
        s.canvas.line(k / 2, 125, k / 2, 131, tk::RGB(k % 256, 255 - k % 256, 128));
    s.canvas.line(10, 135, 160, 135, kBlueColour);
    // A curve of steps along the rows and columns, which stays one figure.
    for (int k = 0; k < 150; ++k) {
        s.canvas.line(165 + k / 10, 40 + k, 165 + k / 10, 41 + k, tk::kBlack);
        s.canvas.line(165 + k / 10, 41 + k, 165 + (k + 1) / 10, 41 + k, tk::kBlack);
    }
    s.canvas.setForeColor(tk::kBlack);
    s.canvas.setCurrentX(165);
    s.canvas.setCurrentY(20);
    s.canvas.print("Map");
    const QString path = svgOf(s.canvas, "cells.svg");
    const picturecheck::SvgContents svg = picturecheck::svgContents(path);
    EXPECT_EQ(svg.images, 2);
    EXPECT_TRUE(svg.texts.contains("Map"));
    EXPECT_GE(svg.lines, 2);
    EXPECT_LT(svg.lines, 10);
    // Drawn again from the file: the cells and stripes pixel for pixel, the white beside the
    // short row too.
    const QImage drawn = picturecheck::renderedSvg(path);
    ASSERT_EQ(drawn.size(), QSize(200, 150));
    const QImage own = s.canvas.image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn.copy(0, 0, 160, 132), own.copy(0, 0, 160, 132));
    EXPECT_EQ(count(drawn, QRect(100, 115, 60, 5), whitePixel), 300);
    EXPECT_EQ(count(drawn, QRect(10, 135, 150, 1), blue), 150);

    // A few boxes stay boxes.
    DisplaySurface few;
    for (int k = 0; k < 10; ++k)
        few.canvas.fillBox(10 * k, 0, 10 * k + 5, 5, tk::kRed);
    const picturecheck::SvgContents boxes = picturecheck::svgContents(svgOf(few.canvas, "boxes.svg"));
    EXPECT_EQ(boxes.images, 0);
    EXPECT_GE(boxes.rects + boxes.lines, 10);
}

// The cells of a colour image filled together are the boxes filled one by one: the same pixels
// (later boxes over earlier ones, boxes given corner first or last, parts outside the surface
// left out, in twips as in pixels, in exclusive-or mode too) and the same figures, drawn again at
// any size and in a vector file.
TEST(DisplayList, BoxesFilledTogetherAreTheBoxesFilledOneByOne)
{
    std::vector<tk::Canvas::FilledBox> boxes;
    for (int k = 0; k < 300; ++k) {
        const double x = (k * 37) % 230 - 15, y = (k * 53) % 170 - 10;
        const double w = 3 + k % 11, h = 2 + k % 7;
        // Every third box corner last first, so that its corners come the other way round.
        if (k % 3 == 0)
            boxes.push_back({x + w, y + h, x, y, tk::RGB(k % 256, (7 * k) % 256, 255 - k % 256)});
        else
            boxes.push_back({x, y, x + w, y + h, tk::RGB(k % 256, (7 * k) % 256, 255 - k % 256)});
    }
    QTemporaryDir dir;
    for (const auto scale : {tk::Canvas::ScaleMode::Pixels, tk::Canvas::ScaleMode::Twips})
        for (const int mode : {int(tk::Canvas::CopyPen), int(tk::Canvas::XorPen)}) {
            SCOPED_TRACE(mode);
            DisplaySurface one, together;
            for (DisplaySurface* s : {&one, &together}) {
                s->canvas.setScaleMode(scale);
                s->canvas.setDrawMode(mode);
            }
            const double unit = scale == tk::Canvas::ScaleMode::Twips ? 15 : 1;
            std::vector<tk::Canvas::FilledBox> scaled = boxes;
            for (tk::Canvas::FilledBox& b : scaled) {
                b.x1 *= unit, b.y1 *= unit, b.x2 *= unit, b.y2 *= unit;
            }
            for (const tk::Canvas::FilledBox& b : scaled)
                one.canvas.fillBox(b.x1, b.y1, b.x2, b.y2, b.colour);
            together.canvas.fillBoxes(scaled);
            EXPECT_EQ(together.canvas.displayList().size(), one.canvas.displayList().size());
            EXPECT_EQ(together.canvas.displayList().drawnBounds(), one.canvas.displayList().drawnBounds());
            EXPECT_EQ(together.canvas.image(), one.canvas.image());
            EXPECT_EQ(together.canvas.currentX(), one.canvas.currentX());
            EXPECT_EQ(together.canvas.currentY(), one.canvas.currentY());
            for (const double size : {2.0, 3.0})
                EXPECT_EQ(together.canvas.drawingImage(together.canvas.rect(), size),
                          one.canvas.drawingImage(one.canvas.rect(), size));
            const QString a = dir.filePath("one.svg"), b = dir.filePath("together.svg");
            ASSERT_TRUE(tk::SurfacePicture(one.canvas, one.canvas.rect()).saveSvg(a, "cells"));
            ASSERT_TRUE(tk::SurfacePicture(together.canvas, together.canvas.rect()).saveSvg(b, "cells"));
            EXPECT_EQ(picturecheck::renderedSvg(b), picturecheck::renderedSvg(a));
        }
    // A later box covers an earlier one where they meet: box 1 lies over box 0's corner.
    DisplaySurface s;
    s.canvas.fillBoxes(std::vector<tk::Canvas::FilledBox>{{10, 10, 29, 29, tk::kRed}, {20, 20, 39, 39, kBlueColour}});
    EXPECT_EQ(s.canvas.image().pixel(15, 15), red);
    EXPECT_EQ(s.canvas.image().pixel(25, 25), blue);
    EXPECT_EQ(s.canvas.image().pixel(35, 35), blue);
    EXPECT_EQ(s.canvas.image().pixel(35, 15), whitePixel);
}

// New plot of a colour image takes the graph on show off the surface rather than copying its
// figures (a map's run to millions): the surface is left clear, its count of clears goes on from
// the drawing's, and the drawing taken puts its figures back.
TEST(DisplayList, ATakenDrawingLeavesTheSurfaceClearAndPutsItsFiguresBack)
{
    DisplaySurface s;
    s.canvas.fillBox(10, 20, 19, 29, tk::kRed);
    s.canvas.line(30, 40, 90, 40, kBlueColour);
    const std::uint64_t before = s.canvas.displayList().generation();
    const QImage drawn = s.canvas.image();
    const tk::Canvas::Drawing taken = s.canvas.takeDrawing();
    EXPECT_EQ(taken.list.size(), 3u);
    EXPECT_EQ(taken.list.generation(), before);
    EXPECT_EQ(taken.image, drawn);
    EXPECT_EQ(s.canvas.displayList().size(), 1u);
    EXPECT_GT(s.canvas.displayList().generation(), before);
    EXPECT_EQ(count(s.canvas.image(), s.canvas.rect(), whitePixel), 200 * 150);
    s.canvas.restore(taken);
    EXPECT_GT(s.canvas.displayList().generation(), before);
    EXPECT_EQ(s.canvas.image(), drawn);
    const QImage twice = s.canvas.drawingImage(s.canvas.rect(), 2);
    EXPECT_EQ(count(twice, QRect(20, 40, 20, 20), red), 400);
    EXPECT_EQ(count(twice, QRect(60, 80, 120, 2), blue), 240);
}

// New plot after New plot: the surface goes on in the image of the drawing taken before, once
// that drawing is given back, cleared in place rather than a new one allocated and filled. Each
// run starts on a clear surface, each drawing taken keeps its own pixels and puts them back after
// a stop (not the run's, nor an earlier drawing's); an image a copy still shares, or of a size
// the surface no longer has, is not drawn in.
TEST(DisplayList, ADrawingGivenBackLendsItsImageToTheNextRun)
{
    DisplaySurface s;
    auto draw = [&](int round) {
        s.canvas.fillBox(10 + round, 20, 60 + 3 * round, 70, tk::RGB((40 * round) % 256, 0, 255));
        s.canvas.line(0, 5 * round, 199, 140 - 5 * round, kBlueColour);
    };
    auto clear = [&] {
        QImage white(s.canvas.image().size(), QImage::Format_RGB32);
        white.fill(whitePixel);
        return white;
    };
    draw(0);
    const uchar* givenBack = nullptr;
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE(round);
        if (round == 6) {
            // A larger surface: the image given back is of the old size.
            s.canvas.resize(260, 180);
            s.canvas.line(0, 0, 259, 179, tk::kRed);
            givenBack = nullptr;
        }
        const QImage shown = s.canvas.image().copy();
        tk::Canvas::Drawing taken = s.canvas.takeDrawing();
        EXPECT_EQ(taken.image, shown);
        EXPECT_EQ(s.canvas.image(), clear()) << "a run starts on a clear surface";
        if (givenBack)
            EXPECT_EQ(s.canvas.image().constBits(), givenBack) << "the image given back is drawn in";
        else
            EXPECT_NE(s.canvas.image().constBits(), taken.image.constBits());
        draw(round);
        const QImage run = s.canvas.image().copy();
        ASSERT_NE(run, shown);
        const bool stopped = round % 3 != 1;
        if (stopped) {
            s.canvas.restore(taken);
            EXPECT_EQ(s.canvas.image(), shown) << "the drawing put back shows its own pixels";
        }
        givenBack = taken.image.constBits();
        s.canvas.giveBack(std::move(taken));
        EXPECT_TRUE(taken.image.isNull());
        EXPECT_EQ(s.canvas.image(), stopped ? shown : run);
    }
    // A drawing whose image a copy still shares: the next run draws in an image of its own, and
    // the copy keeps its pixels.
    const QImage shown = s.canvas.image().copy();
    tk::Canvas::Drawing taken = s.canvas.takeDrawing();
    const QImage copy = taken.image;
    draw(9);
    const QImage run = s.canvas.image().copy();
    s.canvas.giveBack(std::move(taken));
    const tk::Canvas::Drawing next = s.canvas.takeDrawing();
    EXPECT_EQ(s.canvas.image(), clear());
    draw(10);
    EXPECT_EQ(copy, shown);
    EXPECT_EQ(next.image, run);
}

// A drawn column of a colour image is one figure: drawn again at any size, on the screen and in a
// vector file it fills the pixels of its cells filled one by one, each cell in its colour and in
// their order, rows that differ from the column before's too; a map's cells cost a fraction of the
// figures.
TEST(DisplayList, AColumnOfCellsDrawsThePixelsOfItsCellsOneByOne)
{
    // Three panels side by side of `columns` columns, each column's cells row after row (each
    // row a cell of each panel, as the image routines fill them) or panel after panel; the rows
    // of every seventh column lie a pixel lower and the first and last rows run past the surface.
    auto image = [](int columns, bool rowByRow) {
        std::vector<std::vector<tk::Canvas::FilledBox>> out;
        for (int c = 0; c < columns; ++c) {
            std::vector<tk::Canvas::FilledBox> column;
            for (int a = 0; a < 120; ++a) {
                const int panel = rowByRow ? a % 3 : a / 40, k = rowByRow ? a / 3 : a % 40;
                const double x = 3 + panel * 66 + c * 3, y = -4 + k * 4 + (c % 7 == 0 ? 1 : 0);
                column.push_back(
                    {x, y, x + 2, y + 3 + k % 2, tk::RGB((c * 40 + k) % 256, (k * 9) % 256, panel * 100)});
            }
            out.push_back(column);
        }
        return out;
    };
    QTemporaryDir dir;
    // Twenty columns: one picture of cells in a vector file; one column: rectangles.
    for (const int columns : {20, 1})
        for (const bool rowByRow : {true, false}) {
            SCOPED_TRACE(columns);
            SCOPED_TRACE(rowByRow);
            DisplaySurface one, together;
            for (const std::vector<tk::Canvas::FilledBox>& column : image(columns, rowByRow)) {
                for (const tk::Canvas::FilledBox& b : column)
                    one.canvas.fillBox(b.x1, b.y1, b.x2, b.y2, b.colour);
                together.canvas.fillBoxes(column);
            }
            const auto n = static_cast<std::size_t>(columns);
            EXPECT_EQ(together.canvas.displayList().size(), 1u + (rowByRow ? 1u : 3u) * n);
            EXPECT_GT(one.canvas.displayList().size(), 100u * n);
            EXPECT_EQ(together.canvas.displayList().drawnBounds(), one.canvas.displayList().drawnBounds());
            EXPECT_EQ(together.canvas.image(), one.canvas.image());
            for (const double size : {1.5, 2.0, 3.0})
                EXPECT_EQ(together.canvas.drawingImage(together.canvas.rect(), size),
                          one.canvas.drawingImage(one.canvas.rect(), size));
            // The screen draws the figures as they come.
            QImage screens[2];
            for (int k = 0; k < 2; ++k) {
                DisplaySurface& s = k == 0 ? one : together;
                screens[k] = QImage(s.canvas.size(), QImage::Format_ARGB32_Premultiplied);
                QPainter p(&screens[k]);
                s.canvas.renderDrawing(p, s.canvas.rect());
            }
            EXPECT_EQ(screens[1], screens[0]);
            EXPECT_EQ(screens[0].convertToFormat(QImage::Format_RGB32),
                      one.canvas.image().convertToFormat(QImage::Format_RGB32));
            const QString a = dir.filePath("one.svg"), b = dir.filePath("together.svg");
            ASSERT_TRUE(tk::SurfacePicture(one.canvas, one.canvas.rect()).saveSvg(a, "cells"));
            ASSERT_TRUE(tk::SurfacePicture(together.canvas, together.canvas.rect()).saveSvg(b, "cells"));
            QFile fa(a), fb(b);
            ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
            EXPECT_EQ(fb.readAll(), fa.readAll());
        }
}

// A colour image given whole, its drawn columns filled a few at a time, is its columns' boxes
// filled column by column: the same pixels (cells a fraction of a pixel high, many to a pixel
// row, later ones over earlier ones; rows and columns running past the surface), the same
// figures and bounds, drawn again at twice the size too. Its many cells are formed by jobs a
// band of drawn columns each and filled by jobs a band of pixel rows each, here taken the last
// first, and without jobs; in exclusive-or mode box by box.
TEST(DisplayList, AnImageOfCellColumnsIsItsColumnsFilledBoxByBox)
{
    constexpr std::int64_t columns = 40, rows = 450;
    constexpr double unit = 15;  // twips a pixel
    std::vector<double> left, right, top, bottom;
    for (int a = 0; a < 3; ++a)
        for (std::int64_t g = 0; g < columns; ++g) {
            const double x = (-6 + 70.0 * a + 1.9 * static_cast<double>(g)) * unit;
            left.push_back(x);
            right.push_back(x + (g % 5 == 0 ? 3.4 : 1.6) * unit);
        }
    // Rows over two pixels each, then many to a pixel; the last ones below the surface.
    for (std::int64_t k = 0; k < rows; ++k) {
        const auto n = static_cast<double>(k);
        const double y = (k < 50 ? -8 + 2.3 * n : 107 + 0.25 * (n - 50)) * unit;
        top.push_back(y);
        bottom.push_back(y + (k % 4 == 0 ? 1.2 : 0.3) * unit);
    }
    std::vector<tk::Colour> colours;
    for (std::int64_t i = 0; i < 3 * columns * rows; ++i)
        colours.push_back(tk::RGB(static_cast<int>(i % 251), static_cast<int>((i / 7) % 256), static_cast<int>((i * 13) % 256)));
    tk::Canvas::CellColumns image;
    image.columns = columns;
    image.rows = rows;
    image.across = 3;
    image.left = left;
    image.right = right;
    image.top = top;
    image.bottom = bottom;
    image.colours = colours;
    int bandsRun = 0;
    const tk::Canvas::Jobs lastFirst = [&bandsRun](std::int32_t count, const std::function<void(std::int32_t)>& job) {
        bandsRun += count;
        for (std::int32_t b = count; b-- > 0;)
            job(b);
    };
    for (const int mode : {int(tk::Canvas::CopyPen), int(tk::Canvas::XorPen)})
        for (const bool jobs : {true, false}) {
            SCOPED_TRACE(mode);
            SCOPED_TRACE(jobs);
            DisplaySurface boxByBox, whole;
            for (DisplaySurface* s : {&boxByBox, &whole}) {
                s->canvas.setScaleMode(tk::Canvas::ScaleMode::Twips);
                s->canvas.setDrawMode(mode);
            }
            for (std::int64_t g = 0; g < columns; ++g) {
                std::vector<tk::Canvas::FilledBox> column;
                for (std::int64_t k = 0; k < rows; ++k)
                    for (std::int64_t a = 0; a < 3; ++a) {
                        const auto b = static_cast<std::size_t>(a * columns + g);
                        column.push_back({left[b], top[static_cast<std::size_t>(k)], right[b],
                                          bottom[static_cast<std::size_t>(k)],
                                          colours[static_cast<std::size_t>((a * columns + g) * rows + k)]});
                    }
                boxByBox.canvas.fillBoxes(column);
            }
            bandsRun = 0;
            for (const auto& [from, to] : {std::pair<std::int64_t, std::int64_t>{0, 15}, {15, 16}, {16, columns}})
                whole.canvas.fillCellColumns(image, from, to, jobs ? lastFirst : tk::Canvas::Jobs());
            EXPECT_EQ(bandsRun > 0, jobs && mode == int(tk::Canvas::CopyPen));
            EXPECT_EQ(whole.canvas.image(), boxByBox.canvas.image());
            EXPECT_EQ(whole.canvas.displayList().size(), boxByBox.canvas.displayList().size());
            EXPECT_EQ(whole.canvas.displayList().drawnBounds(), boxByBox.canvas.displayList().drawnBounds());
            EXPECT_EQ(whole.canvas.currentX(), boxByBox.canvas.currentX());
            EXPECT_EQ(whole.canvas.currentY(), boxByBox.canvas.currentY());
            EXPECT_EQ(whole.canvas.drawingImage(whole.canvas.rect(), 2),
                      boxByBox.canvas.drawingImage(boxByBox.canvas.rect(), 2));
        }
}

// A graph's name stands as the vector file's title: "&" and "<" in it leave a file that a reader
// takes, with the name as its title.
TEST(DisplayList, AVectorFileTitledWithAnAmpersandIsReadable)
{
    DisplaySurface s;
    s.canvas.line(30, 40, 90, 40, kBlueColour);
    QTemporaryDir dir;
    const QString path = dir.filePath("title.svg");
    ASSERT_TRUE(tk::SurfacePicture(s.canvas, s.canvas.rect()).saveSvg(path, "Map: Q v. RI & size x <1>"));
    EXPECT_FALSE(picturecheck::svgContents(path).error);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString title;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("title"))
            title = xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(title, "Map: Q v. RI & size x <1>");
}
