/*
 * Checks the drawing surface, the picture box and the font mapping by what ends up in the pixels.
 * A typical test draws in twips, at 15 to a pixel, saves the surface into a temporary directory,
 * reads the file back and looks at single pixels on either side of an edge. Other tests read the
 * live image, a grab of the screen or the list of drawn figures, where the difference between them
 * is the point. Pen settings stay on a canvas from one call to the next, so the order of settings
 * and figures matters within a test. The last canvas test compares two surfaces given the same
 * random steps.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <functional>
#include <optional>
#include <random>
#include <vector>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include "platform/canvas.h"
#include "platform/core/replace_file.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "support/picture_checks.h"

namespace {

// A 640 x 480 pixel surface on white, saved and read back as the tests look at it.
struct Surface {
    tk::Canvas canvas;
    QTemporaryDir dir;
    Surface()
    {
        canvas.resize(640, 480);
        canvas.setBackColor(tk::kWhite);
    }
    // Goes through a file, so the writer is tested along with the drawing. A second call with the
    // same name overwrites the first file, but the image returned earlier is already loaded and
    // keeps its pixels.
    QImage saved(const char* name = "drawing.png")
    {
        const QString path = dir.filePath(name);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning an image cannot do.
        EXPECT_TRUE(canvas.save(path));
        // One common format lets whole images be compared with == and gives opaque pixel values
        // that match those of qRgb.
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
};

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }
const QRgb white = qRgb(255, 255, 255);

} // namespace

TEST(Canvas, ScaleIsInTwipsAtFifteenPerPixel)
{
    Surface s;
    // 640 * 15 = 9600 and 480 * 15 = 7200; in pixel mode the same width reads 640.
    EXPECT_EQ(s.canvas.scaleWidth(), 9600);
    EXPECT_EQ(s.canvas.scaleHeight(), 7200);
    s.canvas.setScaleMode(tk::Canvas::ScaleMode::Pixels);
    EXPECT_EQ(s.canvas.scaleWidth(), 640);
}

TEST(Canvas, LineEndpointsInTwipsLandOnTheirPixelsAndTheLastPointIsLeftOut)
{
    Surface s;
    s.canvas.setForeColor(0x0000FF);                     // red
    s.canvas.line(1500, 3000, 4500, 3000);               // pixels (100,200) to (300,200)
    s.canvas.setForeColor(0xFF0000);                     // blue
    s.canvas.line(7500, 1500, 7500, 3000);               // pixels (500,100) to (500,200)
    const QImage img = s.saved();
    EXPECT_EQ(img.pixel(100, 200), rgb(255, 0, 0));
    EXPECT_EQ(img.pixel(299, 200), rgb(255, 0, 0));
    // The line covers x = 100 to 299: its first point is drawn and its end point at 300 is not.
    EXPECT_EQ(img.pixel(300, 200), white);
    EXPECT_EQ(img.pixel(99, 200), white);
    EXPECT_EQ(img.pixel(200, 199), white);
    EXPECT_EQ(img.pixel(500, 100), rgb(0, 0, 255));
    EXPECT_EQ(img.pixel(500, 199), rgb(0, 0, 255));
    // The current position is the end point as given, although that pixel was left out.
    EXPECT_EQ(s.canvas.currentX(), 7500);
    EXPECT_EQ(s.canvas.currentY(), 3000);
}

TEST(Canvas, ColoursAreBlueGreenRedIntegers)
{
    // Red is the low byte: 0xE0FFFF has blue 0xE0 = 224, green 255 and red 255, and 65535 =
    // 0x00FFFF is red and green together, yellow.
    struct Case { tk::Colour colour; QRgb expected; };
    const Case cases[] = {
        {255, rgb(255, 0, 0)},
        {65535, rgb(255, 255, 0)},
        {0xE0FFFF, rgb(255, 255, 224)},
        {tk::RGB(200, 100, 50), rgb(200, 100, 50)},
        {0xC0FF00, rgb(0, 255, 192)},
    };
    Surface s;
    int y = 15;
    for (const Case& c : cases) {
        // Each colour gets a pixel row of its own: y = 15 twips is row 1, 30 is row 2, and so on.
        // The loop below walks the same rows in pixels.
        s.canvas.pset(15, y, c.colour);
        y += 15;
    }
    const QImage img = s.saved();
    y = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(img.pixel(1, y), c.expected) << "colour " << c.colour;
        // Reading a point gives back the same blue-green-red integer that was drawn, so the row is
        // turned into twips again.
        EXPECT_EQ(s.canvas.point(15, 15 * y), int64_t(c.colour));
        ++y;
    }
}

TEST(Canvas, InvertModeDrawnTwiceRestoresThePicture)
{
    Surface s;
    s.canvas.fillBox(0, 0, 3000, 3000, 0x336699);
    s.canvas.setDrawMode(tk::Canvas::Invert);
    // A cross as a mark: two lines through the same centre.
    auto cross = [&] {
        // 120 twips are 8 pixels, so the arms reach about 8 pixels either side of the centre
        // (100,100).
        s.canvas.line(1500 - 120, 1500, 1500 + 120, 1500);
        s.canvas.line(1500, 1500 + 120, 1500, 1500 - 120);
    };
    const QImage before = s.saved("before.png");
    cross();
    const QImage once = s.saved("once.png");
    // 0x336699 is red 0x99, green 0x66, blue 0x33, and each channel is inverted by itself. The
    // pixels checked lie 5 away from the centre, on one arm each: the centre is crossed by both
    // lines and so is inverted twice already.
    EXPECT_EQ(once.pixel(95, 100), qRgb(0xFF - 0x99, 0xFF - 0x66, 0xFF - 0x33));
    EXPECT_EQ(once.pixel(100, 95), qRgb(0xFF - 0x99, 0xFF - 0x66, 0xFF - 0x33));
    cross();
    EXPECT_EQ(s.saved("twice.png"), before);
}

TEST(Canvas, EveryFigureDrawnTwiceInInvertOrXorModeDisappears)
{
    // A figure vanishes only if its second drawing touches the same pixels as the first. For the
    // dotted line this means that the gaps must fall in the same places both times.
    const std::vector<std::pair<const char*, std::function<void(tk::Canvas&)>>> figures = {
        {"line", [](tk::Canvas& c) { c.line(100, 200, 3000, 2500); }},
        {"dotted line", [](tk::Canvas& c) { c.setDrawStyle(tk::Canvas::Dot); c.line(100, 200, 3000, 2500); }},
        {"wide line", [](tk::Canvas& c) { c.setDrawWidth(3); c.line(100, 200, 3000, 2500); }},
        {"box", [](tk::Canvas& c) { c.box(300, 300, 2000, 1500); }},
        {"filled box", [](tk::Canvas& c) { c.fillBox(300, 300, 2000, 1500); }},
        {"circle", [](tk::Canvas& c) { c.circle(1500, 1500, 900); }},
        {"point", [](tk::Canvas& c) { c.pset(1500, 1500); }},
    };
    for (int mode : {int(tk::Canvas::Invert), int(tk::Canvas::XorPen)}) {
        for (const auto& [name, draw] : figures) {
            // A fresh surface for each figure, since the dotted style or the width of 3 set by one
            // would carry over to the next.
            Surface s;
            // Filled before the mode is set, so the ground is plain colour. It spans 300 pixels
            // each way and lies under all the figures, which therefore combine with something
            // other than white.
            s.canvas.fillBox(0, 0, 4500, 4500, 0x336699);
            const QImage before = s.saved("before.png");
            s.canvas.setDrawMode(mode);
            s.canvas.setForeColor(0x00C0FF);
            draw(s.canvas);
            // Without this check a figure that drew nothing at all would pass the one below.
            EXPECT_NE(s.saved("once.png"), before) << name << " in mode " << mode;
            draw(s.canvas);
            EXPECT_EQ(s.saved("twice.png"), before) << name << " in mode " << mode;
        }
    }
}

TEST(Canvas, XorPenCombinesThePenWithThePixel)
{
    Surface s;
    s.canvas.setDrawMode(tk::Canvas::XorPen);
    // 0xFFFFFF xor 0x00FFFF = 0xFF0000, which is blue in this byte order. A second pass gives
    // 0xFFFFFF again.
    s.canvas.line(0, 150, 1500, 150, 0x00FFFF);   // yellow pen on white leaves blue
    const QImage img = s.saved();
    EXPECT_EQ(img.pixel(50, 10), rgb(0, 0, 255));
    s.canvas.line(0, 150, 1500, 150, 0x00FFFF);
    EXPECT_EQ(s.saved("again.png").pixel(50, 10), white);
}

TEST(Canvas, BoxOutlineFilledBoxAndCls)
{
    Surface s;
    s.canvas.box(1500, 1500, 3000, 2250, 0);           // pixels (100,100)-(200,150)
    s.canvas.fillBox(4500, 1500, 6000, 2250, 0x00FF00);
    QImage img = s.saved();
    EXPECT_EQ(img.pixel(100, 100), rgb(0, 0, 0));
    // Unlike a line, a box includes its far corner: (200,150) is drawn here, and the filled box
    // below reaches 400 but not 401.
    EXPECT_EQ(img.pixel(200, 150), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(150, 125), white);              // outline only
    EXPECT_EQ(img.pixel(300, 100), rgb(0, 255, 0));
    EXPECT_EQ(img.pixel(400, 150), rgb(0, 255, 0));
    EXPECT_EQ(img.pixel(401, 150), white);

    s.canvas.setFillStyle(tk::Canvas::FillSolid);
    s.canvas.setFillColor(0xFF0000);
    s.canvas.box(1500, 4500, 3000, 6000, 0);
    // With a solid fill style, box() paints its inside in the fill colour while the outline keeps
    // the colour passed to it. The box covers pixels (100,300) to (200,400), and its middle is
    // read.
    EXPECT_EQ(s.saved("filled.png").pixel(150, 350), rgb(0, 0, 255));

    s.canvas.setBackColor(0x808080);                  // a new background clears
    s.canvas.setCurrentX(100);
    img = s.saved("cleared.png");
    // This pixel was a black corner of the first box, so grey here shows that the drawing went and
    // not just that the ground changed.
    EXPECT_EQ(img.pixel(100, 100), rgb(128, 128, 128));
    s.canvas.pset(0, 0, 0);
    s.canvas.setBackColor(0x808080);                  // the same background keeps the drawing
    EXPECT_EQ(s.saved("kept.png").pixel(0, 0), rgb(0, 0, 0));
}

TEST(Canvas, CircleOfRadiusInTwipsWithOptionalFill)
{
    Surface s;
    s.canvas.circle(4500, 3000, 1500, 0);              // centre (300,200), radius 100 px
    QImage img = s.saved();
    // The rightmost and topmost points of the outline, at 300 + 100 and 200 - 100.
    EXPECT_EQ(img.pixel(400, 200), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(300, 100), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(300, 200), white);
    EXPECT_EQ(img.pixel(405, 200), white);

    s.canvas.setFillStyle(tk::Canvas::FillSolid);
    s.canvas.setFillColor(0xE0FFFF);
    // 750 twips make a radius of 50 pixels, so this disc lies inside the first circle and covers
    // its centre.
    s.canvas.circle(4500, 3000, 750, 0);
    EXPECT_EQ(s.saved("disc.png").pixel(300, 200), rgb(255, 255, 224));
}

TEST(Canvas, DottedAndDashedLinesLeaveGaps)
{
    Surface s;
    // Counts the black pixels that a style leaves on row 100. The clear at the start removes the
    // line of the style before, whose pixels would otherwise be counted too.
    auto drawn = [&](int style) {
        s.canvas.cls();
        s.canvas.setDrawStyle(style);
        s.canvas.line(0, 1500, 9000, 1500, 0);   // 600 pixels
        const QImage img = s.saved();
        int n = 0;
        for (int x = 0; x < 600; ++x)
            n += img.pixel(x, 100) == rgb(0, 0, 0);
        return n;
    };
    // Pixels 0 to 599, the end point at 600 being left out, make exactly 600. The broken styles
    // are only held to bounds and to their order: dots leave less ink than dashes.
    EXPECT_EQ(drawn(tk::Canvas::Solid), 600);
    const int dash = drawn(tk::Canvas::Dash);
    const int dot = drawn(tk::Canvas::Dot);
    EXPECT_GT(dash, 300);
    EXPECT_LT(dash, 600);
    EXPECT_GT(dot, 100);
    EXPECT_LT(dot, dash);
}

TEST(Canvas, WideLinesAreWider)
{
    Surface s;
    s.canvas.setDrawWidth(3);
    s.canvas.line(1500, 1500, 4500, 1500, 0);
    const QImage img = s.saved();
    // Three pixels wide and centred on row 100, the line covers rows 99 to 101.
    EXPECT_EQ(img.pixel(200, 99), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(200, 101), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(200, 103), white);
}

TEST(Canvas, PrintMovesTheTextPositionAsTheToolkitDoes)
{
    Surface s;
    s.canvas.setCurrentX(1500);
    s.canvas.setCurrentY(1500);
    // Measured before printing, in twips like the position, so the widths and heights can be added
    // to it directly.
    const double w = s.canvas.textWidth("Radius");
    const double h = s.canvas.textHeight();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    s.canvas.printInline("Radius");
    // Inline printing moves right by the width of the text and stays on its line; print() below
    // ends the line, going back to x = 0 and one text height down.
    EXPECT_DOUBLE_EQ(s.canvas.currentX(), 1500 + w);
    EXPECT_EQ(s.canvas.currentY(), 1500);
    s.canvas.print(" 5 ");
    EXPECT_EQ(s.canvas.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.canvas.currentY(), 1500 + h);

    // The text stands right of and below its top-left corner, in the drawing colour.
    const QImage img = s.saved();
    // Counts pixels darker than mid-grey in the area of the word. A low bound is enough, as the
    // exact shapes depend on how the font is rendered.
    int dark = 0;
    for (int y = 100; y < 100 + int(h / 15); ++y)
        for (int x = 100; x < 100 + int(w / 15); ++x)
            dark += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(dark, 10);
    for (int x = 0; x < 640; ++x)
        EXPECT_EQ(img.pixel(x, 99), white);
}

TEST(Canvas, TextMeasuresGrowWithSizeAndBoldness)
{
    tk::Canvas c;
    c.setFontName("MS Sans Serif");
    c.setFontSize(8);
    const double w8 = c.textWidth("Intensity");
    const double h8 = c.textHeight();
    c.setFontSize(16);
    // Not a full factor of 2, because fonts in whole pixels do not double exactly: mappedFont
    // turns 8 points, 10.67 pixels, into 11.
    EXPECT_GT(c.textWidth("Intensity"), 1.7 * w8);
    EXPECT_GT(c.textHeight(), 1.7 * h8);
    c.setFontSize(8);
    c.setFontBold(true);
    EXPECT_GT(c.textWidth("Intensity"), w8);
    // The font name reads back as the window code wrote it.
    EXPECT_EQ(c.fontName(), "MS Sans Serif");
}

TEST(Fonts, NamesMapToInstalledFamilies)
{
    struct Case { const char* name; const char* family; };
    const Case cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Small Fonts", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tk::installedFamily(c.name), c.family);
        // The family is really installed: the font resolves to it.
        EXPECT_EQ(QFontInfo(tk::mappedFont(c.name, 8, false)).family(), c.family) << c.name;
    }
    // 8 points at 96 pixels per inch.
    EXPECT_EQ(tk::mappedFont("Arial", 8, false).pixelSize(), 11);
}

TEST(Canvas, SavedBitmapReadsBackAsDrawn)
{
    Surface s;
    s.canvas.line(0, 0, 3000, 3000, 0x0000FF);
    const QString bmp = s.dir.filePath("drawing.bmp");
    ASSERT_TRUE(s.canvas.savePicture(bmp));
    QFile f(bmp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A bitmap file starts with these two letters, so the format followed the .bmp ending and is
    // not PNG under another name.
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    EXPECT_EQ(QImage(bmp).convertToFormat(QImage::Format_RGB32), s.saved());
    // A picture is written as every file is: while another writer holds the file it is left
    // as it is, and no temporary file stays.
    {
        // Holds the lock on the same path that savePicture wants. The block ends the lock's life
        // before the directory is searched for leftovers.
        const OutputLock other(bmp.toStdString());
        ASSERT_TRUE(other.held());
        EXPECT_FALSE(s.canvas.savePicture(s.dir.filePath("drawing.bmp")));
    }
    EXPECT_EQ(QImage(bmp).convertToFormat(QImage::Format_RGB32), s.saved());
    // Names starting with a dot are listed only with the Hidden flag; without it the list would be
    // empty whatever was left behind.
    EXPECT_EQ(QDir(s.dir.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST(PictureBox, PictureUnderTheDrawingAndPixelScale)
{
    QTemporaryDir dir;
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(qRgb(10, 20, 30));
    const QString path = dir.filePath("photo.png");
    ASSERT_TRUE(photo.save(path));

    QWidget top;
    tk::PictureBox pic(&top);
    pic.setAutoSize(true);
    pic.canvas().setScaleMode(tk::Canvas::ScaleMode::Pixels);
    ASSERT_TRUE(pic.loadPicture(path));
    // The control's own width stays in twips although its canvas counts in pixels.
    EXPECT_EQ(pic.width(), 40 * 15);
    EXPECT_EQ(pic.canvas().point(5, 5), int64_t(tk::RGB(10, 20, 30)));
    pic.canvas().pset(5, 5, 0);
    EXPECT_EQ(pic.canvas().point(5, 5), 0);
    pic.canvas().cls();                               // back to the picture
    EXPECT_EQ(pic.canvas().point(5, 5), int64_t(tk::RGB(10, 20, 30)));
    // Outside the surface the answer is -1, which no colour from 0 to 0xFFFFFF can equal.
    EXPECT_EQ(pic.canvas().point(-1, 5), -1);
}

TEST(Canvas, NumbersArePrintedWithSignPlaceAndTrailingBlank)
{
    // The sign's place holds a blank for a number that is not negative, the zero before the point
    // is dropped, and one blank follows the number.
    EXPECT_EQ(tk::printedNumber(5.0), " 5 ");
    EXPECT_EQ(tk::printedNumber(-2.5), "-2.5 ");
    EXPECT_EQ(tk::printedNumber(0.25), " .25 ");
    EXPECT_EQ(tk::printedNumber(int16_t(1024)), " 1024 ");
}

// Lines, points and filled boxes write straight into the image's pixels; a copy of the image
// taken before (a grab, a saved frame) keeps what it showed, in every drawing mode.
TEST(Canvas, DrawingLeavesEarlierCopiesOfTheImageAlone)
{
    Surface s;
    s.canvas.fillBox(0, 0, 1500, 1500, 0x0000FF);
    for (const int mode : {int(tk::Canvas::CopyPen), int(tk::Canvas::Invert), int(tk::Canvas::XorPen)}) {
        // QImage shares its pixels until one side detaches, so this image may point at the
        // canvas's own memory. The deep copy on the next line is the reference that drawing cannot
        // reach.
        const QImage before = s.canvas.image();
        const QImage expected = before.copy();
        s.canvas.setDrawMode(mode);
        s.canvas.fillBox(750, 750, 3000, 3000, 0x00FF00);
        s.canvas.line(0, 0, 6000, 4500, 0xFF0000);
        s.canvas.pset(4500, 300, 0);
        EXPECT_EQ(before, expected) << "mode " << mode;
        // Shows that the figures did change the canvas, so the check above is not passed by
        // drawing nothing.
        EXPECT_NE(s.canvas.image(), expected) << "mode " << mode;
    }
    s.canvas.setDrawMode(tk::Canvas::CopyPen);
    s.canvas.fillBox(0, 0, 1500, 1500, 0x0000FF);
    EXPECT_EQ(s.canvas.image().pixel(50, 50), rgb(255, 0, 0));
}

// A note stands on the screen over the drawing, no part of it: not in its pixels, its figures or
// a picture drawn from them. A note at the place of another takes it; a clear takes them all.
TEST(Canvas, ANoteIsOnTheScreenAloneAndGivesWayToTheNextAndToAClear)
{
    Surface s;
    // The drawing is blue and the notes are red, so counting red pixels finds the note's text and
    // nothing of the drawing.
    s.canvas.setForeColor(0xFF0000);  // blue
    s.canvas.line(0, 1500, 9600, 1500);
    const std::size_t figures = s.canvas.displayList().size();
    auto note = [&](double x, const QString& text) {
        s.canvas.setForeColor(tk::kRed);
        s.canvas.setCurrentX(x);
        s.canvas.setCurrentY(3000);
        s.canvas.printNote(x, 2700, x + 1000, 3300, tk::kButtonFace, text);
    };
    note(1500, "12.5");
    EXPECT_EQ(s.canvas.currentX(), 0);
    EXPECT_EQ(s.canvas.currentY(), 3000 + s.canvas.textHeight());
    ASSERT_EQ(s.canvas.notes().size(), 1u);
    const QRect box = s.canvas.notes().front().box;
    // 1500 / 15 = 100 and 2500 / 15 = 166.67, rounded to 167; 2700 and 3300 give rows 180 and 220.
    // Both corners belong to the box.
    EXPECT_EQ(box, QRect(QPoint(100, 180), QPoint(167, 220)));
    auto red = [](const QImage& image, const QRect& r) { return picturecheck::redPixels(image, r); };
    auto screen = [&] { return s.canvas.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_GT(red(screen(), box), 5);
    // The box's background on the screen around the text, the drawing's white under it.
    EXPECT_EQ(screen().pixel(box.right(), box.bottom()), tk::toQColor(tk::kButtonFace).rgb());
    EXPECT_EQ(s.canvas.image().pixel(box.right(), box.bottom()), white);
    EXPECT_EQ(red(s.canvas.image().convertToFormat(QImage::Format_RGB32), box), 0);
    // At scale 2 the box lies at twice its position with twice its size, so the area searched is
    // doubled as well.
    EXPECT_EQ(red(s.canvas.drawingImage(s.canvas.rect(), 2), QRect(box.topLeft() * 2, box.size() * 2)), 0);
    EXPECT_EQ(s.canvas.displayList().size(), figures);
    EXPECT_TRUE(s.canvas.displayList().drawnBounds().intersected(box).isEmpty());

    // The next note at that place takes it; one elsewhere stands beside it.
    note(1800, "3");
    ASSERT_EQ(s.canvas.notes().size(), 1u);
    EXPECT_EQ(s.canvas.notes().front().text, "3");
    note(6000, "4");
    EXPECT_EQ(s.canvas.notes().size(), 2u);
    // A kept drawing keeps its notes.
    const tk::Canvas::Drawing kept = s.canvas.drawing();
    s.canvas.cls();
    EXPECT_TRUE(s.canvas.notes().empty());
    EXPECT_EQ(red(screen(), s.canvas.rect()), 0);
    s.canvas.restore(kept);
    EXPECT_EQ(s.canvas.notes().size(), 2u);
    EXPECT_GT(red(screen(), box), 5);
}

// A clear leaves its pixels to be filled when they are first drawn on, read or shown (clears in a
// row fill once; an image never drawn on is never written): whatever comes after it finds the
// pixels of a clear filled at once. Random runs of clears, backgrounds, pictures, growth, figures
// in each mode and taken drawings put back or given back, on two surfaces: one read after every
// step (each clear filled at once), the other shown, then read, only at the end of its run.
TEST(Canvas, AClearFilledWhenFirstWantedGivesThePixelsOfOneFilledAtOnce)
{
    QImage picture(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(7 * x, 11 * y, 200));
    const tk::Colour backgrounds[] = {tk::kWhite, tk::kButtonFace, tk::RGB(200, 230, 250)};
    // A fixed seed gives the same generator sequence on each run, so a failing run number can be
    // repeated.
    std::mt19937 random(1216);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int cleared = 0;
    for (int run = 0; run < 60; ++run) {
        SCOPED_TRACE(run);
        tk::Canvas eager, lazy;
        std::optional<tk::Canvas::Drawing> taken[2];
        for (tk::Canvas* c : {&eager, &lazy}) {
            c->resize(90, 70);
            c->setScaleMode(tk::Canvas::ScaleMode::Pixels);
        }
        for (int step = 0; step < 16; ++step) {
            // All random values are drawn before the loop over the two surfaces, so both get the
            // same step. Drawing one inside it would make them differ for no fault of the canvas.
            const int kind = below(12), v = below(6);
            // x runs from -10 to 119 and y from -10 to 89 on a surface that starts at 90 x 70, so
            // figures also cross its edges or miss it.
            const int x1 = below(130) - 10, y1 = below(100) - 10, x2 = below(130) - 10, y2 = below(100) - 10;
            const tk::Colour colour = tk::RGB(below(256), below(256), below(256));
            cleared += kind == 0 || kind == 1;
            for (int i = 0; i < 2; ++i) {
                tk::Canvas& c = i == 0 ? eager : lazy;
                c.setDrawMode(v == 0 ? tk::Canvas::Invert : v == 1 ? tk::Canvas::XorPen : tk::Canvas::CopyPen);
                c.setDrawWidth(v == 2 ? 3 : 1);
                c.setFillStyle(v == 3 ? tk::Canvas::FillSolid : tk::Canvas::FillTransparent);
                switch (kind) {
                case 0: c.cls(); break;
                case 1: c.setBackColor(backgrounds[v % 3]); break;
                case 2: c.setPicture(v % 2 ? picture : QImage()); break;
                // Only grows: the larger of the present size and the new one is taken, up to 159 x
                // 129.
                case 3: c.resize(std::max(c.width(), 40 + x1), std::max(c.height(), 40 + y1)); break;
                case 4: c.line(x1, y1, x2, y2, colour); break;
                case 5: c.box(x1, y1, x2, y2, colour); break;
                case 6: c.fillBoxes(std::vector<tk::Canvas::FilledBox>{{double(x1), double(y1), double(x2), double(y2), colour},
                                                                        {double(x2), double(y1), double(x1 + 5), double(y2), colour ^ 0xFFFF}}); break;
                case 7: c.circle(x1, y1, v * 7, colour); break;
                case 8:
                    c.setForeColor(colour);
                    c.setCurrentX(x1);
                    c.setCurrentY(y1);
                    c.print("Ag" + QString::number(run));
                    c.pset(x2, y2, colour);
                    break;
                case 9: {
                    // A block of the drawing's pixels, or one over all of it.
                    const int w = v == 5 ? 300 : 12, h = v == 5 ? 300 : 9;
                    const std::vector<std::uint32_t> block(static_cast<std::size_t>(w * h),
                                                           static_cast<std::uint32_t>(colour));
                    c.setPixelBlock(v == 5 ? 0 : x1, v == 5 ? 0 : y1, w, h, block.data(), w);
                    break;
                }
                case 10:
                    // The first such step takes the drawing; while one is held, further steps draw
                    // inverted lines instead.
                    if (!taken[i])
                        taken[i] = c.takeDrawing();
                    else
                        c.invertLines({{double(x1), double(y1), double(x2), double(y2)}}, v + 1);
                    break;
                default:
                    if (taken[i]) {
                        // Restoring must come first, as giveBack is handed the drawing by move.
                        if (v % 2)
                            c.restore(*taken[i]);
                        c.giveBack(std::move(*taken[i]));
                        // An optional stays engaged after its content is moved from; the reset
                        // lets a later step take a new drawing.
                        taken[i].reset();
                    }
                    break;
                }
                c.setDrawMode(tk::Canvas::CopyPen);
                // Reading the image after each step makes this surface fill its clear at once. The
                // other is not read before its run ends.
                if (&c == &eager)
                    (void)c.image();
            }
        }
        // Shown before it is read: image() would fill a waiting clear, and the painting would no
        // longer be tested on one.
        const QImage shown = lazy.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, eager.grab().toImage().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(lazy.image(), eager.image());
        // Fatal, because the comparison below dereferences both.
        ASSERT_EQ(taken[1].has_value(), taken[0].has_value());
        if (taken[1]) {
            EXPECT_EQ(taken[1]->image, taken[0]->image);
        }
    }
    // Two kinds of step in twelve count here, about 160 of the 960 steps, so the bound makes sure
    // that the runs were rich in clears.
    EXPECT_GT(cleared, 100);
}
