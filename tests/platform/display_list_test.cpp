// The drawing surface keeps what it draws as figures: drawn again at another scale they cover
// the same places, sharp; texts stay texts; exclusive-or drawings undo themselves; a kept drawing
// puts its figures back.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/display_list.h"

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
