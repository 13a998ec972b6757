#pragma once
#include <functional>
#include <QImage>

#include <span>
#include <vector>
#include <QPainter>
#include <QString>
#include <QWidget>
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/display_list.h"

namespace tk {

// A number as printing puts it on a drawing: a blank (or "-") in the place of the sign, the
// digits, and a blank after it (" 5 ", "-2.5 ", " .25 "). The type decides the digits.
template <class T>
QString printedNumber(T value)
{
    return QString::fromStdString(signedText(value)) + QLatin1Char(' ');
}

// A drawing surface with persistent drawing: everything drawn goes into an image that the
// widget shows, so drawings survive being covered without any repaint code. Coordinates are
// in twips (15 per pixel) or, when set so, in pixels; y grows downwards.
//
// Drawing uses the surface's state as the window code sets it: ForeColor for lines, points,
// circles and text; DrawWidth (pixels), DrawStyle (solid, dash, dot: only at width 1),
// DrawMode (copy, invert, exclusive-or); FillStyle and FillColor for the inside of circles
// and boxes; the font; CurrentX and CurrentY, the position of the next text, moved by
// every figure drawn.
class Canvas : public QWidget {
    Q_OBJECT
public:
    enum DrawStyle { Solid = 0, Dash = 1, Dot = 2 };
    enum DrawMode { Invert = 6, XorPen = 7, CopyPen = 13 };
    enum FillStyle { FillSolid = 0, FillTransparent = 1 };
    enum class ScaleMode { Twips, Pixels };

    explicit Canvas(QWidget* parent = nullptr);

    // ---- scale
    void setScaleMode(ScaleMode m) { scaleMode_ = m; }
    ScaleMode scaleMode() const { return scaleMode_; }
    double scaleWidth() const;
    double scaleHeight() const;

    // ---- state
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour c) { foreColor_ = c; }
    Colour backColor() const { return backColor_; }
    // A new background colour clears the drawing; setting the same colour again does not.
    void setBackColor(Colour c);
    Colour fillColor() const { return fillColor_; }
    void setFillColor(Colour c) { fillColor_ = c; }
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int s) { fillStyle_ = s; }
    int drawStyle() const { return drawStyle_; }
    void setDrawStyle(int s) { drawStyle_ = s; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    int drawMode() const { return drawMode_; }
    void setDrawMode(int m) { drawMode_ = m; }

    QString fontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool b) { fontBold_ = b; }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // ---- drawing
    // Clears the drawing to the background colour (or back to the picture) and moves the
    // text position to (0, 0).
    void cls();
    // A line; its last point is not drawn, so that joined lines meet without overlap.
    // CurrentX and CurrentY move to the end point.
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, Colour c);
    void lineTo(double x2, double y2);   // from (CurrentX, CurrentY)
    // A rectangle outline, inside filled by FillStyle/FillColor.
    void box(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, Colour c);
    // A rectangle filled with the line colour.
    void fillBox(double x1, double y1, double x2, double y2);
    void fillBox(double x1, double y1, double x2, double y2, Colour c);
    // Boxes filled each in its colour, as fillBox fills them one after the other (the same
    // pixels, drawn again in the same order): the cells of a colour image, for which the surface
    // asks for its repaint once rather than once a cell, and whose drawn column (its cells row
    // after row, a cell of each panel a row) is one figure of its drawing.
    struct FilledBox {
        double x1, y1, x2, y2;
        Colour colour;
    };
    void fillBoxes(std::span<const FilledBox> boxes);
    // The cells of a colour image in drawn columns of `rows` cells, each row `across` boxes side
    // by side (its panels): box a of drawn column g spans left .. right at a x columns + g, row
    // k spans top .. bottom at k (twips), and its colour is at (a x columns + g) x rows + k.
    struct CellColumns {
        std::int64_t columns = 0, rows = 0;
        int across = 0;
        std::span<const double> left, right, top, bottom;
        std::span<const Colour> colours;
    };
    // Runs jobs 0 .. count - 1, each once, on any thread, and returns when every one has ended.
    using Jobs = std::function<void(std::int32_t count, const std::function<void(std::int32_t)>& job)>;
    // Drawn columns from .. to - 1 of `cells`, each as fillBoxes fills its boxes (row after row,
    // the boxes of a row from a = 0 on): the same pixels and figures. Given `jobs`, the pixels
    // of many cells are filled by them, a band of pixel rows each, while this thread waits.
    void fillCellColumns(const CellColumns& cells, std::int64_t from, std::int64_t to, const Jobs& jobs = {});
    void pset(double x, double y);
    void pset(double x, double y, Colour c);
    // The colour at a point, or -1 outside the drawing.
    int64_t point(double x, double y) const;
    void circle(double x, double y, double radius);
    void circle(double x, double y, double radius, Colour c);
    // Inverts the colour of every pixel that the lines (x1, y1, x2, y2), drawn `widthPixels`
    // wide with round ends, cover, each pixel once however many lines cover it: a mark that
    // shows on any picture, and the same lines inverted again give the picture back.
    struct Segment {
        double x1, y1, x2, y2;
    };
    void invertLines(const std::vector<Segment>& lines, int widthPixels);

    // ---- text: placed by its top-left corner at (CurrentX, CurrentY)
    // Prints and starts a new line: CurrentX back to 0, CurrentY down by the text height.
    void print(const QString& text);
    // Prints and stays on the line: CurrentX moves past the text.
    void printInline(const QString& text);
    // Text written upwards (a quarter turn anticlockwise), its box's top-left corner at
    // (CurrentX, CurrentY): the box is textHeight wide and textWidth high. CurrentX and
    // CurrentY stay.
    void printUpwards(const QString& text);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("Ag")) const;

    // ---- notes on the screen alone
    // A note the window shows over its drawing that is no part of the drawing: not in its
    // pixels, its figures, or any picture, print or copy made of them (the time a calculation
    // took: a fact of the run, not of the graph). The box x1..x2, y1..y2 is filled with
    // `background` and the text printed in it at (CurrentX, CurrentY) in the fore colour and
    // font; CurrentX and CurrentY then move as print moves them. A note whose box meets an
    // earlier one's takes its place; clearing the drawing takes every note away.
    struct ScreenNote {
        QRect box;       // pixels
        QRgb background = 0;
        QPointF origin;  // the start of the text's baseline, pixels
        QString text;
        QFont font;
        QRgb colour = 0;
    };
    void printNote(double x1, double y1, double x2, double y2, Colour background, const QString& text);
    const std::vector<ScreenNote>& notes() const { return notes_; }

    // ---- picture and image
    // The picture under the drawing; assigning one discards the drawing. The drawing image
    // takes the picture's size.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    bool loadPicture(const QString& path);
    const QImage& image() const;
    // Sets the pixels of the block width x height at (x0, y0) (pixels, copy mode) from colours
    // 0xBBGGRR, row after row `stride` apart; pixels outside the drawing are left out.
    void setPixelBlock(int x0, int y0, int width, int height, const std::uint32_t* colours, int stride);
    // Saves the drawing: BMP for savePicture, else by the file name's extension.
    bool savePicture(const QString& path) const;
    bool save(const QString& path) const;
    // The drawing image is never smaller than this, in pixels (a window draws at start-up
    // before it has its final size).
    void setMinimumImageSize(int width, int height);

    // ---- the drawing as figures
    // What was drawn since the last clear, as figures that can be drawn again at any scale.
    // The screen shows them drawn at its device pixel ratio (sharp at 125 % or 200 %).
    const DisplayList& displayList() const { return list_; }
    // Draws the part `region` (pixels) of the drawing onto a painter, the region's top-left
    // corner at the painter's origin; scale the painter for another size.
    void renderDrawing(QPainter& painter, const QRect& region) const;
    // The part `region` of the drawing as an image `scale` times its size: the drawing's own
    // pixels at scale 1, its figures drawn again at other scales.
    QImage drawingImage(const QRect& region, double scale = 1) const;
    // The drawing with its figures, to be put back later as it was.
    struct Drawing {
        QImage image;
        DisplayList list;
        std::vector<ScreenNote> notes;
    };
    Drawing drawing() const;
    // The same taken away rather than copied (a map's figures run to a million and more): the
    // surface is left cleared, as cls() leaves it, in the image a drawing given back left it
    // (giveBack) when there is one of its size, else in a new one.
    Drawing takeDrawing();
    void restore(const Drawing& d);
    // A taken drawing no longer wanted: its image, when it is of the surface's size and held
    // nowhere else, serves the next takeDrawing, so that New plot neither allocates nor faults
    // in a new image each time. The surface holds at most its own image and one such.
    void giveBack(Drawing&& d);

    // ---- mouse: button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; position
    // in the surface's scale.
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;

    // Pixel of a coordinate in the current scale.
    int toPixelX(double x) const;
    int toPixelY(double y) const;
    double fromPixels(double p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    double toPixelF(double v) const;
    void applyDrawMode(QPainter& p) const;
    void ensureImage(int w, int h);
    // The image's pixels, taken once for a run of plots: every plot through scanLine() would
    // test the image's sharing again, which costs more than the pixel itself.
    struct Pixels {
        QRgb* bits;
        qsizetype stride;  // pixels per line
        int width, height;
    };
    Pixels pixels();
    void plot(const Pixels& px, int x, int y, QRgb colour) const;
    void pixelLine(int x0, int y0, int x1, int y1, QRgb colour, bool lastPoint);
    void styledLine(int x0, int y0, int x1, int y1, QRgb colour, bool lastPoint);
    void fillRect(int x0, int y0, int x1, int y1, QRgb colour);
    // Marks the pixels from (x0, y0) to (x1, y1), widened by `margin`, for the next repaint:
    // a long calculation that redraws its progress bar repaints that bar, not the window.
    void touched(int x0, int y0, int x1, int y1, int margin = 0);
    QRect dirty_;  // drawn on since the last repaint
    void drawText(const QString& text);
    QFont currentFont() const;
    void mouseEvent(QMouseEvent* e, const std::function<void(int, int, double, double)>& handler);
    DisplayList::Pen pen(Colour c) const;
    DisplayList::Mode listMode() const;
    // After each figure: a list grown too long keeps its drawing as a picture.
    void recorded();
    // Brings the screen's copy of the drawing at `ratio` device pixels a pixel up to date.
    void syncScreen(qreal ratio);
    void clearNotes();

    // The drawing's pixels. A clear only notes its colour and picture: the pixels are filled when
    // they are first drawn on or read, so that clears in a row (New plot clears for the run, for
    // the graph and for its frame; start-up clears a window's image several times before its
    // first graph) fill them once, and an image nothing draws on is never written.
    class Pixmap {
    public:
        bool isNull() const { return image_.isNull(); }
        QSize size() const { return image_.size(); }
        int width() const { return image_.width(); }
        int height() const { return image_.height(); }
        // The pixels, filled first if a clear is waiting.
        QImage& ready();
        const QImage& ready() const;
        // Cleared to `background` with `picture` at the top-left corner, the fill left for later.
        void clear(QRgb background, const QImage& picture);
        // An image of `size` whose pixels are the drawing's, the rest `background`.
        void grow(QSize size, QRgb background);
        // The image with its pixels, leaving none; then an image to go on in (its pixels unset:
        // clear it).
        QImage take();
        void adopt(QImage image);

    private:
        mutable QImage image_;
        mutable bool waiting_ = false;  // a clear not yet filled in
        QRgb background_ = 0;
        QImage picture_;
    };
    Pixmap image_;
    QImage spare_;  // a taken drawing's image given back, for the next takeDrawing
    DisplayList list_;
    std::vector<ScreenNote> notes_;
    QImage screen_;              // the drawing at the screen's device pixel ratio
    qreal screenRatio_ = 1;
    std::uint64_t screenGeneration_ = 0;
    std::size_t screenDone_ = 0;  // figures of the list drawn into it
    QImage picture_;
    int minWidth_ = 0, minHeight_ = 0;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    Colour foreColor_ = kBlack;
    Colour backColor_ = kButtonFace;
    Colour fillColor_ = kBlack;
    int fillStyle_ = FillTransparent;
    int drawStyle_ = Solid;
    int drawWidth_ = 1;
    int drawMode_ = CopyPen;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8;
    bool fontBold_ = false;
    double currentX_ = 0, currentY_ = 0;
    int patternPos_ = 0;   // position in the dash pattern, carried along joined lines
    int lastEndX_ = -1000000000, lastEndY_ = -1000000000;
};

} // namespace tk
