/*
 * Keeps a drawing twice over: as pixels in image_ and as a list of figures in list_, from which it
 * can be drawn again at another scale. A drawing call makes the image large enough, turns its
 * coordinates into pixels, paints them, records the same figure in the list, and then calls
 * recorded() and touched(), in that order. Painting copies image_ where one drawing pixel is one
 * screen pixel; otherwise syncScreen() replays the list's new figures into screen_. Notes are kept
 * apart from both and are painted over the top, so they are not in a saved image. Clearing is put
 * off until the pixels are wanted, which is why the pixels are reached through ready().
 */
#include "platform/canvas.h"
#include "platform/core/replace_file.h"
#include "platform/environment.h"
#include "platform/fonts.h"
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <utility>

namespace tk {

namespace {

// Dash patterns of one-pixel lines, in pixels: on, off.
constexpr int kDashOn = 18, kDashOff = 6;
constexpr int kDotOn = 3, kDotOff = 3;

// Coordinates far outside any image are held here before they are rounded to pixels.
constexpr double kFar = 1.0e6;

// The alpha byte is forced to 0xFF. The inverting and XOR cases of plot() set it again, since
// either operation would turn 0xFF into 0.
QRgb rgbOf(Colour c) { return toQColor(c).rgb() | 0xFF000000u; }

int roundPixel(double p)
{
    // The limits come before the cast because converting a double that does not fit an int is
    // undefined. Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so pixel steps stay
    // even across the origin.
    if (!(p > -kFar)) return int(-kFar);   // also catches NaN
    if (p > kFar) return int(kFar);
    return int(std::floor(p + 0.5));
}

const QImage& measuringDevice()
{
    // Fonts are measured for an image, the kind of device the text is painted on, and not for the
    // widget, whose resolution may differ.
    static const QImage device(1, 1, QImage::Format_RGB32);
    return device;
}

// Cuts the segment (x0,y0)-(x1,y1) to the box [xmin,xmax] x [ymin,ymax] (Liang-Barsky).
// Returns false when nothing of it lies inside; `endCut` says whether the end moved.
bool clipSegment(double& x0, double& y0, double& x1, double& y1,
                 double xmin, double ymin, double xmax, double ymax, bool& endCut)
{
    // The part kept runs from t0 to t1 along the segment. Cutting (-10,0)-(10,0) to x from 0 to 5
    // gives dx = 20: the left edge gives r = -10 / -20 = 0.5, the right edge 15 / 20 = 0.75, so x
    // runs from -10 + 10 = 0 to -10 + 15 = 5.
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge and never crosses it: it is outside altogether when
        // q is negative, otherwise the edge sets no limit. A segment of no length takes this way
        // for all four edges.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p means the segment enters across this edge, so it can only raise t0; a
        // positive one means it leaves, and can only lower t1. Once the two would pass each other
        // nothing is left inside.
        if (p[i] < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    endCut = t1 < 1;
    // The new start waits in nx0 and ny0, because the new end is still worked out from the old
    // start.
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

// The pixels x0..x1, y0..y1 (either way round) that lie within an image of `size`; empty (right
// before left) when none do.
QRect withinImage(int x0, int y0, int x1, int y1, QSize size)
{
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // Both corners count as inside. Columns 12 to 20 in an image 10 wide come back as left 12,
    // right 9, so a loop from left to right does not run.
    return QRect(QPoint(std::max(x0, 0), std::max(y0, 0)),
                 QPoint(std::min(x1, size.width() - 1), std::min(y1, size.height() - 1)));
}

} // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    // paintEvent() covers the whole rectangle it is asked for, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    list_.clear(rgbOf(backColor_), QSize(1, 1));
    // A click on the drawing takes the focus, as a click on any control does: the box that had
    // it finishes its typing, and the keys typed next are the drawing's, not the box's.
    setFocusPolicy(Qt::ClickFocus);
}

// Gathers the settings in force at this moment, so a recorded figure keeps them when the canvas's
// own settings change later.
DisplayList::Pen Canvas::pen(Colour c) const
{
    DisplayList::Pen p;
    p.colour = rgbOf(c);
    p.width = drawWidth_;
    p.style = drawStyle_ == Dash ? DisplayList::Style::Dash
              : drawStyle_ == Dot ? DisplayList::Style::Dot
                                  : DisplayList::Style::Solid;
    p.mode = listMode();
    return p;
}

DisplayList::Mode Canvas::listMode() const
{
    // Any mode but these two counts as plain copying, as in the default case of plot().
    return drawMode_ == Invert   ? DisplayList::Mode::Invert
           : drawMode_ == XorPen ? DisplayList::Mode::Xor
                                 : DisplayList::Mode::Copy;
}

void Canvas::recorded()
{
    // A full list is handed the image as it stands, so this must come after the figure's pixels
    // are painted and after the figure is recorded. Called earlier, the image and the list would
    // disagree about the last figure.
    if (list_.full())
        list_.flatten(image_.ready());
}

// ---- scale

double Canvas::toPixelF(double v) const
{
    // The result keeps its fraction; rounding is left to the caller, because lines are cut to the
    // image before they are rounded.
    return scaleMode_ == ScaleMode::Twips ? v / kTwipsPerPixel : v;
}

int Canvas::toPixelX(double x) const { return roundPixel(toPixelF(x)); }

void Canvas::applyDrawMode(QPainter& p) const
{
    // The painter's counterpart to the cases in plot(). In other modes the painter keeps its
    // default way of composing.
    if (drawMode_ == Invert)
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
    else if (drawMode_ == XorPen)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

// Both axes have the same scale and no offset, so y grows downwards as the image's rows do.
int Canvas::toPixelY(double y) const { return toPixelX(y); }

double Canvas::fromPixels(double p) const
{
    // The inverse of toPixelF(), for sizes, text measures and mouse positions handed back to the
    // caller.
    return scaleMode_ == ScaleMode::Twips ? p * kTwipsPerPixel : p;
}

double Canvas::scaleWidth() const { return fromPixels(width()); }
double Canvas::scaleHeight() const { return fromPixels(height()); }

// ---- image

void Canvas::setMinimumImageSize(int width, int height)
{
    // The minimum stays in force for later calls of ensureImage(). Lowering it does not shrink an
    // image that is already larger.
    minWidth_ = width;
    minHeight_ = height;
    ensureImage(this->width(), this->height());
}

QImage& Canvas::Pixmap::ready()
{
    // Carries out a clear that was put off. Several clears in a row with no drawing between them
    // cost one fill, and the size can be asked for without any. The picture goes to the top left;
    // where the image is larger, the background shows.
    if (waiting_) {
        image_.fill(background_);
        if (!picture_.isNull()) {
            QPainter p(&image_);
            p.drawImage(0, 0, picture_);
        }
        waiting_ = false;
    }
    return image_;
}

// Even a reader may be the first to want the pixels after a clear, so the const form has to be
// able to fill them.
const QImage& Canvas::Pixmap::ready() const { return const_cast<Pixmap*>(this)->ready(); }

void Canvas::Pixmap::clear(QRgb background, const QImage& picture)
{
    // Only notes what is to be done. The old pixels stay in image_ until ready() is called, so
    // nothing may read them by another way.
    waiting_ = true;
    background_ = background;
    picture_ = picture;
}

void Canvas::Pixmap::grow(QSize size, QRgb background)
{
    // Makes room without losing what is drawn. The background given here fills the new margin of
    // an image already drawn on; for one still waiting to be cleared, the colour and picture given
    // to clear() hold instead.
    QImage grown(size, QImage::Format_RGB32);
    if (waiting_ || image_.isNull()) {
        // Still to be cleared: the larger image is cleared alike, when its pixels are first
        // wanted; a first image is cleared to the background.
        if (!waiting_)
            clear(background, QImage());
        image_ = std::move(grown);
        return;
    }
    // A new QImage has undefined pixels, so the part the old image does not cover must be filled.
    grown.fill(background);
    {
        // The inner block ends the painter before its image is moved away below.
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
}

QImage Canvas::Pixmap::take()
{
    // A clear that is still waiting is done first, or the image handed out would hold the old
    // pixels. Afterwards image_ is null, so adopt() or grow() has to follow before anything is
    // drawn.
    ready();
    return std::exchange(image_, QImage());
}

void Canvas::Pixmap::adopt(QImage image)
{
    // The image is taken as it is and counts as already drawn, so a caller handing in old or unset
    // pixels must clear it afterwards.
    image_ = std::move(image);
    waiting_ = false;
}

void Canvas::ensureImage(int w, int h)
{
    // At least one pixel each way, since a QImage with a zero side is null and could not be
    // painted on.
    w = std::max({w, minWidth_, 1});
    h = std::max({h, minHeight_, 1});
    if (!image_.isNull() && image_.width() >= w && image_.height() >= h)
        return;
    // Each direction grows by itself and neither shrinks: an image of 800 x 600 asked for 600 x
    // 700 becomes 800 x 700.
    image_.grow(QSize(std::max(w, image_.width()), std::max(h, image_.height())), rgbOf(backColor_));
    // A drawing given back before is of the old size: it would serve no taken drawing now.
    spare_ = QImage();
    // The list must hear of each new size, as it was given only 1 x 1 when the canvas was made.
    list_.setSize(image_.size());
}

const QImage& Canvas::image() const { return image_.ready(); }

void Canvas::setBackColor(Colour c)
{
    // Setting the same colour again leaves the drawing alone; a new colour wipes it, notes
    // included.
    if (c == backColor_)
        return;
    backColor_ = c;
    cls();
}

void Canvas::cls()
{
    // The size is settled first, so that the list is cleared to the size of the image it belongs
    // to. The picture set by setPicture() survives, as it is part of the cleared background.
    ensureImage(width(), height());
    image_.clear(rgbOf(backColor_), picture_);
    list_.clear(rgbOf(backColor_), image_.size(), picture_);
    notes_.clear();
    currentX_ = currentY_ = 0;
    update();
}

void Canvas::clearNotes()
{
    // Notes are not in the image, so repainting their boxes is enough to uncover the drawing
    // beneath.
    for (const ScreenNote& n : notes_)
        update(n.box);
    notes_.clear();
}

void Canvas::setPicture(const QImage& picture)
{
    // Converted once here to the image's own format, so that later clears need no conversion.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    // The old image is dropped, not grown, so the new size follows from the window, the minimum
    // and the picture, and not from a larger drawing before.
    image_ = Pixmap();
    spare_ = QImage();
    minWidth_ = std::max(minWidth_, 0);
    ensureImage(std::max(width(), picture_.width()), std::max(height(), picture_.height()));
    cls();
}

bool Canvas::loadPicture(const QString& path)
{
    // Loaded into a local image first, so a file that cannot be read leaves the drawing untouched.
    QImage img;
    if (!img.load(path))
        return false;
    setPicture(img);
    return true;
}

namespace {

// The picture in `format` (by the file name's extension when none), written whole by the writer
// of every file we save (platform/core/replace_file.h).
bool saveImage(const QImage& image, const QString& path, const char* format)
{
    // Held in a named variable because its constData() has to stay valid during the save. For
    // plot.png it is png.
    const QByteArray suffix = QFileInfo(path).suffix().toLatin1();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image is encoded in memory first; if that fails, && stops before the file is written.
    return image.save(&buffer, format != nullptr ? format : suffix.constData()) &&
           writeBytesWhole(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

bool Canvas::savePicture(const QString& path) const
{
    // A canvas not yet drawn on may have no image, so one is made even in this const call. The
    // format is BMP whatever the file's extension says.
    const_cast<Canvas*>(this)->ensureImage(width(), height());
    return saveImage(image_.ready(), path, "BMP");
}

bool Canvas::save(const QString& path) const
{
    const_cast<Canvas*>(this)->ensureImage(width(), height());
    return saveImage(image_.ready(), path, nullptr);
}

// ---- pixels

void Canvas::setPixelBlock(int x0, int y0, int width, int height, const std::uint32_t* colours, int stride)
{
    ensureImage(this->width(), this->height());
    // xb and yb are the last column and row inside both the block and the image. A block 10 wide
    // at x0 = -3 covers columns 0 to 6.
    const int xa = std::max(x0, 0), xb = std::min(x0 + width, image_.width()) - 1;
    const int ya = std::max(y0, 0), yb = std::min(y0 + height, image_.height()) - 1;
    if (xa > xb || ya > yb)
        return;
    QImage& pixelRows = image_.ready();
    for (int y = ya; y <= yb; ++y) {
        // Shifted by x0 so that from[x] is the colour for image column x: with x0 = -3, column 0
        // reads the row's element 3. The stride counts colours, not bytes.
        const std::uint32_t* from = colours + static_cast<std::ptrdiff_t>(y - y0) * stride - x0;
        QRgb* to = reinterpret_cast<QRgb*>(pixelRows.scanLine(y));
        for (int x = xa; x <= xb; ++x) {
            const std::uint32_t c = from[x]; // 0xBBGGRR
            // Red and blue change places: 0x102030 becomes 0xFF302010. The pixels are written
            // directly, so the draw mode has no effect on a block.
            to[x] = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
        }
    }
    // A block over the whole drawing hides every figure before it.
    if (xa == 0 && ya == 0 && xb == image_.width() - 1 && yb == image_.height() - 1) {
        // Only the list and the notes are emptied. Clearing the image as well would wipe the block
        // just written, and clearing the list after the next call would lose the block's record.
        list_.clear(rgbOf(backColor_), image_.size());
        clearNotes();
    }
    // The part inside the image is copied, so later drawing on the image cannot alter what was
    // recorded.
    list_.image(xa, ya, pixelRows.copy(xa, ya, xb - xa + 1, yb - ya + 1));
    recorded();
    touched(xa, ya, xb, yb);
}

// The pointer is good only until the image is replaced, so callers run ensureImage() first and use
// it at once. The stride is in pixels, not bytes.
Canvas::Pixels Canvas::pixels()
{
    // bits() detaches a shared image once, before the loop writes into it.
    QImage& drawn = image_.ready();
    return {reinterpret_cast<QRgb*>(drawn.bits()), drawn.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
            drawn.width(), drawn.height()};
}

void Canvas::plot(const Pixels& pixels, int x, int y, QRgb colour) const
{
    // Points outside are dropped without notice, so pixelLine() may run past the image's edge.
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
        return;
    QRgb* px = pixels.bits + y * pixels.stride + x;
    switch (drawMode_) {
    case Invert: *px = ~*px | 0xFF000000u; break;
    case XorPen: *px = (*px ^ colour) | 0xFF000000u; break;
    default: *px = colour; break;
    }
}

void Canvas::pixelLine(int x0, int y0, int x1, int y1, QRgb colour, bool lastPoint)
{
    // Steps one pixel at a time with whole-number arithmetic, in any direction. An `on` of 0
    // stands for a solid line. patternPos_ is not reset here: the callers decide whether the
    // dashes go on from the line before.
    int on = 0, off = 0;
    if (drawStyle_ == Dash) { on = kDashOn; off = kDashOff; }
    else if (drawStyle_ == Dot) { on = kDotOn; off = kDotOff; }
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // The running error decides which way to step. From (0,0) to (4,2) it starts at 4 - 2 = 2 and
    // the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int err = dx + dy;
    const Pixels px = pixels();
    for (;;) {
        // Without its last point a line leaves that pixel to the next one starting there, so a
        // joint is not inverted twice. A line of no length then paints nothing.
        const bool last = x0 == x1 && y0 == y1;
        if (last && !lastPoint)
            break;
        if (on == 0 || patternPos_ < on)
            plot(px, x0, y0, colour);
        // The position moves on for the gaps too. A dash cycle is 24 long: positions 0 to 17 are
        // painted, 18 to 23 are not.
        if (on)
            patternPos_ = (patternPos_ + 1) % (on + off);
        if (last)
            break;
        // Both tests use the error from before the step; when both hold, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::styledLine(int x0, int y0, int x1, int y1, QRgb colour, bool lastPoint)
{
    // Dashes and the left-out last pixel belong to thin lines only; colour and draw mode apply to
    // both kinds.
    if (drawWidth_ <= 1) {
        pixelLine(x0, y0, x1, y1, colour, lastPoint);
        return;
    }
    // Wide lines: solid, with round ends, as the toolkit draws them.
    QPainter p(&image_.ready());
    applyDrawMode(p);
    p.setPen(QPen(QColor::fromRgb(colour), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(x0, y0, x1, y1);
}

void Canvas::fillRect(int x0, int y0, int x1, int y1, QRgb colour)
{
    // The corners are inclusive, may come in either order and are cut to the image, so callers
    // need not check them.
    const QRect r = withinImage(x0, y0, x1, y1, image_.size());
    x0 = r.left();
    y0 = r.top();
    x1 = r.right();
    y1 = r.bottom();
    const Pixels px = pixels();
    // The test of x0 <= x1 is needed: for a box beyond the right edge std::fill would get an end
    // before its start and write outside the row.
    if (drawMode_ != Invert && drawMode_ != XorPen) {
        // The colour image's cells and the cleared plot area: whole rows at a time.
        for (int y = y0; y <= y1 && x0 <= x1; ++y)
            std::fill(px.bits + y * px.stride + x0, px.bits + y * px.stride + x1 + 1, colour);
        return;
    }
    // The other modes depend on the pixel already there, so each goes through plot().
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            plot(px, x, y, colour);
}

void Canvas::touched(int x0, int y0, int x1, int y1, int margin)
{
    // One rectangle around everything drawn since the last repaint: a curve of thousands of
    // pieces must not build a region of thousands of rectangles.
    dirty_ |= QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)))
                  .adjusted(-margin, -margin, margin, margin);
    // The image can be larger than the widget. Without this cut paintEvent() would not find dirty_
    // inside its rectangle, and dirty_ would only keep growing.
    dirty_ &= rect();
    update(dirty_);
}

// ---- figures

void Canvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreColor_); }

void Canvas::line(double x1, double y1, double x2, double y2, Colour c)
{
    ensureImage(width(), height());
    // The uncut end is kept, even for a line wholly out of view, so lineTo() goes on from the
    // point the caller meant.
    currentX_ = x2;
    currentY_ = y2;
    double px0 = toPixelF(x1);
    double py0 = toPixelF(y1);
    double px1 = toPixelF(x2);
    double py1 = toPixelF(y2);
    bool endCut = false;
    // Cutting a little outside the image hides the cut ends with their caps: a line of width 1 is
    // cut 3 pixels beyond the edge. It also spares pixelLine() from walking far outside.
    const double m = drawWidth_ + 2;
    if (!clipSegment(px0, py0, px1, py1, -m, -m, image_.width() + m, image_.height() + m, endCut))
        return;
    const int ix0 = roundPixel(px0), iy0 = roundPixel(py0);
    const int ix1 = roundPixel(px1), iy1 = roundPixel(py1);
    // A line that goes on from where the last one ended keeps the dash pattern going.
    if (ix0 != lastEndX_ || iy0 != lastEndY_)
        patternPos_ = 0;
    // The pattern check above compares whole pixels, so ends that differ by less than a pixel can
    // still count as joined.
    lastEndX_ = ix1;
    lastEndY_ = iy1;
    // endCut serves as lastPoint. A thin line from 0 to 10 that was not cut paints pixels 0 to 9
    // and leaves 10 to its successor; the list is told the same.
    styledLine(ix0, iy0, ix1, iy1, rgbOf(c), endCut);
    list_.line(ix0, iy0, ix1, iy1, pen(c), endCut);
    recorded();
    touched(ix0, iy0, ix1, iy1, drawWidth_ + 1);
}

void Canvas::lineTo(double x2, double y2) { line(currentX_, currentY_, x2, y2, foreColor_); }

void Canvas::invertLines(const std::vector<Segment>& lines, int widthPixels)
{
    // Works without the pen: the draw mode, draw width and current position play no part, and
    // widthPixels counts pixels in either scale.
    ensureImage(width(), height());
    if (lines.empty())
        return;
    // The pixels covered, gathered first so that each is inverted once.
    QImage cover(image_.size(), QImage::Format_Grayscale8);
    // A pixel crossed by several lines is simply white once in this mask, so joints are inverted
    // once and the same call made twice restores the drawing.
    cover.fill(0);
    {
        QPainter p(&cover);
        p.setPen(QPen(Qt::white, std::max(widthPixels, 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const Segment& s : lines)
            p.drawLine(QPointF(toPixelF(s.x1), toPixelF(s.y1)), QPointF(toPixelF(s.x2), toPixelF(s.y2)));
    }
    // The bounds start the wrong way round; if no pixel is covered, right stays at -1 and no
    // repaint is asked for.
    int left = cover.width(), top = cover.height(), right = -1, bottom = -1;
    const Pixels px = pixels();
    for (int y = 0; y < cover.height(); ++y) {
        const uchar* row = cover.constScanLine(y);
        for (int x = 0; x < cover.width(); ++x) {
            if (row[x] < 128)
                continue;
            QRgb& pixel = px.bits[y * px.stride + x];
            pixel = ~pixel | 0xFF000000u;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    std::vector<QLineF> figures;
    figures.reserve(lines.size());
    for (const Segment& s : lines)
        figures.emplace_back(toPixelF(s.x1), toPixelF(s.y1), toPixelF(s.x2), toPixelF(s.y2));
    // Handed over in one call, so that the list still knows these lines belong together, and with
    // their fractions kept.
    list_.invertLines(figures, std::max(widthPixels, 1));
    recorded();
    if (right >= 0)
        touched(left, top, right, bottom, 1);
}

void Canvas::box(double x1, double y1, double x2, double y2) { box(x1, y1, x2, y2, foreColor_); }

void Canvas::box(double x1, double y1, double x2, double y2, Colour c)
{
    ensureImage(width(), height());
    currentX_ = x2;
    currentY_ = y2;
    int ax = toPixelX(x1), ay = toPixelY(y1), bx = toPixelX(x2), by = toPixelY(y2);
    // Only the pixel corners are put in order; the current position above stays at the second
    // corner as given.
    if (ax > bx) std::swap(ax, bx);
    if (ay > by) std::swap(ay, by);
    // The fill takes the inside only, columns 3 and 4 for a box from 2 to 5, and is left out when
    // the outline leaves no inside. A thin outline therefore never lies on filled pixels, which
    // matters when inverting.
    if (fillStyle_ == FillSolid && bx - ax > 1 && by - ay > 1)
        fillRect(ax + 1, ay + 1, bx - 1, by - 1, rgbOf(fillColor_));
    const QRgb rgb = rgbOf(c);
    if (drawWidth_ > 1) {
        QPainter p(&image_.ready());
        applyDrawMode(p);
        p.setPen(QPen(QColor::fromRgb(rgb), drawWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // An outline's right and bottom sides fall on left + width and top + height, so the plain
        // differences put them on bx and by.
        p.drawRect(ax, ay, bx - ax, by - ay);
    } else {
        // Each pixel of the outline once, so that an inverted box drawn twice disappears.
        patternPos_ = 0;
        // The top and bottom rows own the corners and the sides run between them. A box 4 by 3
        // gives 4 + 1 + 1 + 4 = 10 pixels. A box of one row is just its top.
        pixelLine(ax, ay, bx, ay, rgb, true);
        if (by > ay) {
            if (by - ay > 1) {
                pixelLine(bx, ay + 1, bx, by - 1, rgb, true);
                // In a box one pixel wide both sides are the same column, which must not be
                // painted twice.
                if (bx > ax)
                    pixelLine(ax, ay + 1, ax, by - 1, rgb, true);
            }
            pixelLine(bx, by, ax, by, rgb, true);
        }
    }
    list_.box(ax, ay, bx, by, pen(c), fillStyle_ == FillSolid, rgbOf(fillColor_));
    recorded();
    touched(ax, ay, bx, by, drawWidth_ + 1);
}

void Canvas::fillBox(double x1, double y1, double x2, double y2) { fillBox(x1, y1, x2, y2, foreColor_); }

void Canvas::fillBox(double x1, double y1, double x2, double y2, Colour c)
{
    const FilledBox box{x1, y1, x2, y2, c};
    fillBoxes({&box, 1});
}

void Canvas::fillBoxes(std::span<const FilledBox> boxes)
{
    if (boxes.empty())
        return;
    ensureImage(width(), height());
    // Starting from the opposite extremes lets the first box set all four bounds.
    int left = std::numeric_limits<int>::max(), top = left;
    int right = std::numeric_limits<int>::min(), bottom = right;
    Colour colour = boxes.front().colour;
    QRgb rgb = rgbOf(colour);
    std::vector<DisplayList::Cell> cells;
    cells.reserve(boxes.size());
    // The boxes of a row of cells (the panels of an image) share their rows of pixels.
    double rowTop = std::numeric_limits<double>::quiet_NaN(), rowBottom = rowTop;
    int y1 = 0, y2 = 0;
    for (const FilledBox& b : boxes) {
        if (b.colour != colour) {
            colour = b.colour;
            rgb = rgbOf(colour);
        }
        // NaN equals nothing, not even itself, so the first box always works out its rows; later
        // boxes do so only when their top or bottom differs.
        if (!(b.y1 == rowTop && b.y2 == rowBottom)) {
            rowTop = b.y1;
            rowBottom = b.y2;
            y1 = toPixelY(b.y1);
            y2 = toPixelY(b.y2);
        }
        const int x1 = toPixelX(b.x1), x2 = toPixelX(b.x2);
        // Both edges are included, so boxes from 0 to 10 and from 10 to 20 both cover column 10
        // and in plain mode the later one wins. The order of the boxes therefore matters.
        fillRect(x1, y1, x2, y2, rgb);
        const QRect r = withinImage(x1, y1, x2, y2, image_.size());
        cells.push_back({r.left(), r.top(), r.right(), r.bottom(), rgb});
        left = std::min({left, x1, x2});
        top = std::min({top, y1, y2});
        right = std::max({right, x1, x2});
        bottom = std::max({bottom, y1, y2});
    }
    list_.cells(cells, listMode());
    recorded();
    // The drawing position ends at the second corner of the last box, as if the boxes had been
    // drawn one by one.
    currentX_ = boxes.back().x2;
    currentY_ = boxes.back().y2;
    touched(left, top, right, bottom);
}

namespace {

// A colour given as red + 256 green + 65536 blue as the pixels hold it (rgbOf without QColor).
QRgb plainCellRgb(Colour c)
{
    // Right only when the top bit is clear; fillCellColumns() checks this before using it. 3 + 256
    // * 2 + 65536 * 1 becomes 0xFF030201.
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// So many cells or more in a call and their pixels are filled by the jobs.
constexpr std::size_t kCellsFilledByJobs = 1 << 14;
// The pixel rows of a job at least, and the jobs at most.
constexpr int kBandRows = 4;
constexpr int kMostBands = 32;

} // namespace

void Canvas::fillCellColumns(const CellColumns& c, std::int64_t from, std::int64_t to, const Jobs& jobs)
{
    // The range is cut to the columns there are. With nothing left, the call returns before it
    // touches the image or the current position.
    from = std::max<std::int64_t>(from, 0);
    to = std::min(to, c.columns);
    if (from >= to || c.rows <= 0 || c.across <= 0)
        return;
    const auto rows = static_cast<std::size_t>(c.rows), across = static_cast<std::size_t>(c.across);
    const auto drawn = static_cast<std::size_t>(to - from), perColumn = rows * across;
    // The boxes of one `across` position lie together, column after column, and each box has a run
    // of `rows` colours. With 5 columns and 4 rows, a = 1, g = 2, k = 3 is box 7 and colour 7 * 4
    // + 3 = 31.
    auto box = [&](std::size_t a, std::int64_t g) { return static_cast<std::size_t>(static_cast<std::int64_t>(a) * c.columns + g); };
    auto colourAt = [&](std::size_t a, std::int64_t g, std::size_t k) { return c.colours[box(a, g) * rows + k]; };
    bool plain = drawMode_ != Invert && drawMode_ != XorPen;
    // One colour with its top bit set sends the whole call down the slower way; the search stops
    // at the first.
    for (std::int64_t g = from; g < to && plain; ++g)
        for (std::size_t a = 0; a < across && plain; ++a)
            for (std::size_t k = 0; k < rows && plain; ++k)
                plain = (colourAt(a, g, k) & 0x80000000u) == 0;
    if (!plain) {
        // Drawn with the pen's mode, or in a colour of the system's: box by box.
        std::vector<FilledBox> boxes;
        // One drawn column per call, its rows outside and the boxes across inside. The cells below
        // keep this order too, so overlapping edges come out alike both ways.
        for (std::int64_t g = from; g < to; ++g) {
            boxes.clear();
            for (std::size_t k = 0; k < rows; ++k)
                for (std::size_t a = 0; a < across; ++a)
                    boxes.push_back({c.left[box(a, g)], c.top[k], c.right[box(a, g)], c.bottom[k], colourAt(a, g, k)});
            fillBoxes(boxes);
        }
        return;
    }
    ensureImage(width(), height());
    const QSize size = image_.size();
    // Each row's and each box column's pixels, as fillBoxes takes each box's corners, then
    // within the image.
    int left = std::numeric_limits<int>::max(), top = left;
    int right = std::numeric_limits<int>::min(), bottom = right;
    std::vector<int> rowTop(rows), rowBottom(rows);
    for (std::size_t k = 0; k < rows; ++k) {
        const int y1 = toPixelY(c.top[k]), y2 = toPixelY(c.bottom[k]);
        top = std::min({top, y1, y2});
        bottom = std::max({bottom, y1, y2});
        // A row wholly outside the image gets a top below its bottom, which later loops treat as
        // empty. The unclamped values go into the bounds above.
        rowTop[k] = std::max(std::min(y1, y2), 0);
        rowBottom[k] = std::min(std::max(y1, y2), size.height() - 1);
    }
    std::vector<int> boxLeft(drawn * across), boxRight(drawn * across);
    for (std::int64_t g = from; g < to; ++g)
        for (std::size_t a = 0; a < across; ++a) {
            const int x1 = toPixelX(c.left[box(a, g)]), x2 = toPixelX(c.right[box(a, g)]);
            left = std::min({left, x1, x2});
            right = std::max({right, x1, x2});
            const std::size_t j = static_cast<std::size_t>(g - from) * across + a;
            boxLeft[j] = std::max(std::min(x1, x2), 0);
            boxRight[j] = std::min(std::max(x1, x2), size.width() - 1);
        }
    // The cells in drawing order, a drawn column's after the one before: its figures, and what
    // the pixels are filled from. A large image's are formed by the jobs, a band of drawn columns
    // each (every cell written by its job only), its fresh pages first touched there too.
    const std::size_t cellCount = drawn * perColumn;
    // Filled completely by formColumns() before any cell is read; the pointer frees the array on
    // return.
    const std::unique_ptr<DisplayList::Cell[]> cellStore(new DisplayList::Cell[cellCount]);
    const std::span<DisplayList::Cell> cells(cellStore.get(), cellCount);
    auto formColumns = [&](std::size_t gFrom, std::size_t gTo) {
        for (std::size_t g = gFrom; g < gTo; ++g)
            for (std::size_t k = 0; k < rows; ++k)
                for (std::size_t a = 0; a < across; ++a) {
                    const std::size_t j = g * across + a;
                    cells[g * perColumn + k * across + a] = {
                        boxLeft[j], rowTop[k], boxRight[j], rowBottom[k],
                        plainCellRgb(colourAt(a, from + static_cast<std::int64_t>(g), k))};
                }
    };
    const auto columnBands = static_cast<std::int32_t>(std::min<std::size_t>(drawn, kMostBands));
    if (jobs && columnBands > 1 && cellCount >= kCellsFilledByJobs) {
        // jobs must run each band once and return only when all are finished, since the lambda
        // refers to local variables and the cells are read right after.
        jobs(columnBands, [&](std::int32_t b) {
            const auto band = static_cast<std::size_t>(b), bands = static_cast<std::size_t>(columnBands);
            // One band's end is the next one's start, so no column is missed or done twice. For
            // 100 columns in 32 bands the first are 0 to 2 and 3 to 5, the last 96 to 99.
            formColumns(drawn * band / bands, drawn * (band + 1) / bands);
        });
    } else {
        formColumns(0, drawn);
    }
    // The pixels of the pixel rows first .. last: a pixel's cells fill it in their order, so a
    // band of rows filled apart from the others gets the pixels of the whole.
    const Pixels px = pixels();
    // px is fetched before any job starts, because pixels() may fill or detach the image, and that
    // must happen once on one thread.
    auto fillRows = [&](int first, int last) {
        // The rows that reach into the band, and those between them.
        std::size_t kFirst = rows, kLast = 0;
        // If no row reaches the band, kFirst stays at `rows` and the loops below do nothing. Rows
        // may run down or up the image, as the range is found by testing each one.
        for (std::size_t k = 0; k < rows; ++k)
            if (rowTop[k] <= last && rowBottom[k] >= first) {
                kFirst = std::min(kFirst, k);
                kLast = k;
            }
        for (std::size_t g = 0; g < drawn; ++g)
            for (std::size_t k = kFirst; k <= kLast && kFirst < rows; ++k)
                for (std::size_t a = 0; a < across; ++a) {
                    const DisplayList::Cell& cell = cells[g * perColumn + k * across + a];
                    // The cut to the band keeps two jobs from writing the same pixel row. A row
                    // that misses the band ends up with y0 above y1 and is skipped.
                    const int y0 = std::max(cell.y0, first), y1 = std::min(cell.y1, last);
                    for (int y = y0; y <= y1 && cell.x0 <= cell.x1; ++y)
                        std::fill(px.bits + y * px.stride + cell.x0, px.bits + y * px.stride + cell.x1 + 1,
                                  cell.colour);
                }
    };
    const int firstRow = std::max(std::min(top, bottom), 0), lastRow = std::min(bottom, size.height() - 1);
    // 100 pixel rows make 25 bands, 400 would make 100 and are held to 32, and fewer than 4 rows
    // still give 1.
    const int bands = std::clamp((lastRow - firstRow + 1) / kBandRows, 1, kMostBands);
    if (jobs && bands > 1 && cellCount >= kCellsFilledByJobs) {
        const int height = lastRow - firstRow + 1;
        jobs(bands, [&](std::int32_t b) {
            // Multiplied in 64 bits before dividing. The end is one less than the next band's
            // start: 10 rows in 2 bands give 0 to 4 and 5 to 9.
            fillRows(firstRow + static_cast<int>(static_cast<std::int64_t>(height) * b / bands),
                     firstRow + static_cast<int>(static_cast<std::int64_t>(height) * (b + 1) / bands) - 1);
        });
    } else if (lastRow >= firstRow) {
        fillRows(firstRow, lastRow);
    }
    // Recorded column by column, so the list can be flattened in between. The image then already
    // holds the later columns, but these are plain copies, and drawing them over it again gives
    // the same pixels.
    for (std::size_t g = 0; g < drawn; ++g) {
        list_.cells(std::span<const DisplayList::Cell>(cells.subspan(g * perColumn, perColumn)), listMode());
        recorded();
    }
    // The second corner of the last box in drawing order, where fillBoxes() would have left the
    // position.
    currentX_ = c.right[box(across - 1, to - 1)];
    currentY_ = c.bottom[rows - 1];
    touched(left, top, right, bottom);
}

void Canvas::pset(double x, double y) { pset(x, y, foreColor_); }

void Canvas::pset(double x, double y, Colour c)
{
    ensureImage(width(), height());
    currentX_ = x;
    currentY_ = y;
    const int px = toPixelX(x), py = toPixelY(y);
    if (drawWidth_ <= 1) {
        plot(pixels(), px, py, rgbOf(c));
    } else {
        // A square stands for a wide point. Width 3 covers px - 1 to px + 1; an even width leans
        // left and up, so 4 covers px - 2 to px + 1.
        const int r = drawWidth_ / 2;
        fillRect(px - r, py - r, px - r + drawWidth_ - 1, py - r + drawWidth_ - 1, rgbOf(c));
    }
    list_.point(px, py, pen(c));
    recorded();
    touched(px, py, px, py, drawWidth_ + 1);
}

int64_t Canvas::point(double x, double y) const
{
    const int px = toPixelX(x), py = toPixelY(y);
    // Asking does not make or enlarge the image: before the first one exists, and anywhere outside
    // it, the answer is -1. Notes are not seen.
    if (image_.isNull() || px < 0 || py < 0 || px >= image_.width() || py >= image_.height())
        return -1;
    return fromQColor(QColor::fromRgb(image_.ready().pixel(px, py)));
}

void Canvas::circle(double x, double y, double radius) { circle(x, y, radius, foreColor_); }

void Canvas::circle(double x, double y, double radius, Colour c)
{
    ensureImage(width(), height());
    currentX_ = x;
    currentY_ = y;
    const double px = toPixelF(x);
    const double py = toPixelF(y);
    const double r = std::abs(toPixelF(radius));
    // Written as a negation so that NaN is turned away as well. The current position has already
    // moved by then.
    if (!(std::abs(px) < kFar && std::abs(py) < kFar && r < kFar))
        return;
    QPainter p(&image_.ready());
    applyDrawMode(p);
    Qt::PenStyle style = Qt::SolidLine;
    // As with lines, only a thin outline is dashed. The pen width 0 below asks Qt for a one-pixel
    // line.
    if (drawWidth_ <= 1 && drawStyle_ == Dash) style = Qt::DashLine;
    if (drawWidth_ <= 1 && drawStyle_ == Dot) style = Qt::DotLine;
    p.setPen(QPen(toQColor(c), drawWidth_ <= 1 ? 0 : drawWidth_, style));
    p.setBrush(fillStyle_ == FillSolid ? QBrush(toQColor(fillColor_)) : QBrush(Qt::NoBrush));
    // The centre goes to a whole pixel while the radius keeps its fraction; the list is given the
    // same numbers.
    p.drawEllipse(QPointF(std::floor(px + 0.5), std::floor(py + 0.5)), r, r);
    // The painter must let go of the image before recorded() may hand it to the list.
    p.end();
    list_.circle(std::floor(px + 0.5), std::floor(py + 0.5), r, pen(c), fillStyle_ == FillSolid, rgbOf(fillColor_));
    recorded();
    const int cx = static_cast<int>(std::floor(px + 0.5)), cy = static_cast<int>(std::floor(py + 0.5));
    const int ri = static_cast<int>(std::ceil(r));
    touched(cx - ri, cy - ri, cx + ri, cy + ri, drawWidth_ + 1);
}

// ---- text

QFont Canvas::currentFont() const { return mappedFont(fontName_, fontSize_, fontBold_); }

double Canvas::textWidth(const QString& text) const
{
    const QFontMetricsF fm(currentFont(), &measuringDevice());
    return fromPixels(fm.horizontalAdvance(text));
}

double Canvas::textHeight(const QString&) const
{
    // The text passed in plays no part: this is the height of one line in the current font,
    // rounded up so that lines of print() are whole pixels apart.
    const QFontMetricsF fm(currentFont(), &measuringDevice());
    return fromPixels(std::ceil(fm.height()));
}

void Canvas::drawText(const QString& text)
{
    ensureImage(width(), height());
    const QFont font = currentFont();
    const QFontMetricsF fm(font, &measuringDevice());
    const double px = toPixelF(currentX_);
    // The current position is the text's top left corner, while the painter wants the baseline,
    // hence the ascent added below. The position itself is moved by the callers, print() and
    // printInline().
    const double py = toPixelF(currentY_);
    if (!(std::abs(px) < kFar && std::abs(py) < kFar))
        return;
    QPainter p(&image_.ready());
    p.setFont(font);
    p.setPen(toQColor(foreColor_));
    p.drawText(QPointF(std::floor(px + 0.5), std::floor(py + 0.5) + fm.ascent()), text);
    p.end();
    const int left = static_cast<int>(std::floor(px + 0.5)), top = static_cast<int>(std::floor(py + 0.5));
    const int right = left + static_cast<int>(std::ceil(fm.horizontalAdvance(text)));
    const int bottom = top + static_cast<int>(std::ceil(fm.height()));
    list_.text(QPointF(left, top + fm.ascent()), text, font, rgbOf(foreColor_), false,
               QRect(QPoint(left, top), QPoint(right, bottom)));
    recorded();
    // Slanted or wide letters can reach past their measured width, so the repaint takes in 2
    // pixels more on each side.
    touched(left, top, right, bottom, 2);
}

void Canvas::printUpwards(const QString& text)
{
    ensureImage(width(), height());
    const QFont font = currentFont();
    const QFontMetricsF fm(font, &measuringDevice());
    const double px = toPixelF(currentX_);
    const double py = toPixelF(currentY_);
    if (text.isEmpty() || !(std::abs(px) < kFar && std::abs(py) < kFar))
        return;
    // The current position is the top left of the upright box, which is as wide as the font is
    // high and as tall as the text is long. It is not moved afterwards.
    const int left = static_cast<int>(std::floor(px + 0.5)), top = static_cast<int>(std::floor(py + 0.5));
    const int length = static_cast<int>(std::ceil(fm.horizontalAdvance(text)));
    const int height = static_cast<int>(std::ceil(fm.height()));
    QPainter p(&image_.ready());
    p.setFont(font);
    p.setPen(toQColor(foreColor_));
    // The text's baseline runs up the box's right side, a descent in from it.
    p.translate(left + fm.ascent(), top + length);
    // Turning after moving makes the moved origin the pivot. With left 10, top 20, length 50 and
    // ascent 12, the text starts at (22,70) and reads up towards y = 20.
    p.rotate(-90);
    p.drawText(QPointF(0, 0), text);
    p.end();
    list_.text(QPointF(left + fm.ascent(), top + length), text, font, rgbOf(foreColor_), true,
               QRect(QPoint(left, top), QPoint(left + height, top + length)));
    recorded();
    touched(left, top, left + height, top + length, 2);
}

void Canvas::printNote(double x1, double y1, double x2, double y2, Colour background, const QString& text)
{
    const QFont font = currentFont();
    const QFontMetricsF fm(font, &measuringDevice());
    ScreenNote note;
    // Cut to the widget and not to the image, since a note exists only on screen. It goes into
    // neither the image nor the list.
    note.box = withinImage(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), QSize(width(), height()));
    note.background = rgbOf(background);
    note.origin = QPointF(std::floor(toPixelF(currentX_) + 0.5), std::floor(toPixelF(currentY_) + 0.5) + fm.ascent());
    note.text = text;
    note.font = font;
    note.colour = rgbOf(foreColor_);
    // A new note replaces those it overlaps; their boxes are repainted because they may reach
    // beyond the new one.
    std::erase_if(notes_, [&](const ScreenNote& n) {
        if (!n.box.intersects(note.box))
            return false;
        update(n.box);
        return true;
    });
    // A note wholly out of view is not kept, but the position below still moves on a line.
    if (note.box.isValid())
        notes_.push_back(note);
    update(note.box);
    currentX_ = 0;
    currentY_ += textHeight();
}

void Canvas::print(const QString& text)
{
    // An empty text still ends the line, so print() with nothing moves down by one.
    if (!text.isEmpty())
        drawText(text);
    currentX_ = 0;
    currentY_ += textHeight();
}

void Canvas::printInline(const QString& text)
{
    drawText(text);
    // Stays on the same line and moves by the unrounded width, so rounding does not add up over
    // several pieces.
    currentX_ += textWidth(text);
}

// ---- widget

void Canvas::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect r = e->rect();
    // dirty_ is forgotten only when this paint covers all of it; after a partial one the rest
    // stays for the next update.
    if (r.contains(dirty_))
        dirty_ = QRect();
    // The widget promises to paint every pixel itself, and the image might not reach everywhere in
    // r.
    p.fillRect(r, toQColor(backColor_));
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1) {
        p.drawImage(r, image_.ready(), r);
    } else {
        // On a screen of more device pixels than the window's pixels the figures are drawn at
        // its resolution: texts and lines stay sharp instead of being the drawing blown up.
        syncScreen(ratio);
        // The source rectangle is in screen pixels: at ratio 1.5 a region 100 wide is read from
        // 150 pixels.
        p.drawImage(QRectF(r), screen_, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    }
    for (const ScreenNote& n : notes_) {
        if (!n.box.intersects(r))
            continue;
        p.fillRect(n.box, QColor::fromRgb(n.background));
        p.setFont(n.font);
        p.setPen(QColor::fromRgb(n.colour));
        p.drawText(n.origin, n.text);
    }
}

void Canvas::syncScreen(qreal ratio)
{
    ensureImage(width(), height());
    // Rounded up, so that a fraction of a pixel at the right and bottom still has room.
    const QSize size(static_cast<int>(std::ceil(image_.width() * ratio)),
                     static_cast<int>(std::ceil(image_.height() * ratio)));
    // Any of these means that screen_ no longer matches the start of the list and has to be drawn
    // anew. Otherwise only the new figures are added: after 500 with 3 more recorded, 3 are
    // replayed.
    if (screen_.size() != size || screenRatio_ != ratio || screenGeneration_ != list_.generation() ||
        screenDone_ > list_.size()) {
        screen_ = QImage(size, QImage::Format_RGB32);
        screen_.fill(rgbOf(backColor_));
        screenRatio_ = ratio;
        screenGeneration_ = list_.generation();
        screenDone_ = 0;
    }
    if (screenDone_ == list_.size())
        return;
    QPainter p(&screen_);
    p.scale(ratio, ratio);
    list_.replay(p, screenDone_);
    screenDone_ = list_.size();
}

void Canvas::renderDrawing(QPainter& painter, const QRect& region) const
{
    painter.save();
    // The region's top left lands on the painter's origin. The clip is set after the move, so it
    // is given in the drawing's coordinates, and it narrows any clip the caller had set.
    painter.translate(-QPointF(region.topLeft()));
    painter.setClipRect(region, Qt::IntersectClip);
    list_.replay(painter);
    painter.restore();
}

QImage Canvas::drawingImage(const QRect& region, double scale) const
{
    const_cast<Canvas*>(this)->ensureImage(width(), height());
    // At scale 1 the pixels are copied as they are; at any other scale the figures are replayed,
    // so lines and texts are drawn afresh and not stretched.
    if (scale == 1)
        return image_.ready().copy(region);
    // Rounded to the nearest pixel: 101 x 50 at scale 1.5 gives 152 x 75.
    const QSize size(static_cast<int>(std::lround(region.width() * scale)),
                     static_cast<int>(std::lround(region.height() * scale)));
    QImage out(size, QImage::Format_RGB32);
    out.fill(rgbOf(backColor_));
    QPainter p(&out);
    p.scale(scale, scale);
    renderDrawing(p, region);
    return out;
}

Canvas::Drawing Canvas::drawing() const
{
    const_cast<Canvas*>(this)->ensureImage(width(), height());
    // The returned image shares its pixels with the canvas until one side writes. The next
    // pixels() then detaches, so later drawing does not reach into this copy.
    return {image_.ready(), list_, notes_};
}

Canvas::Drawing Canvas::takeDrawing()
{
    ensureImage(width(), height());
    // This leaves the canvas with a null image and moved-from lists, so nothing may be drawn until
    // an image is adopted and cls() has run.
    Drawing d{image_.take(), std::move(list_), std::move(notes_)};
    // The surface goes on in the image a drawing taken before gave back, cleared in place: a
    // new one would be allocated, its pages faulted in and filled at every New plot.
    if (spare_.size() == d.image.size() && spare_.isDetached())
        image_.adopt(std::exchange(spare_, QImage()));
    else
        image_.adopt(QImage(d.image.size(), QImage::Format_RGB32));
    // What was moved from is emptied by the clear; the list's count of clears goes on from the
    // drawing's, so that what was read from the drawing taken does not take the new one for it.
    notes_.clear();
    // The adopted image holds old or unset pixels. This marks it to be cleared before they are
    // read and sets the position back to the origin.
    cls();
    return d;
}

void Canvas::giveBack(Drawing&& d)
{
    // Only an image no copy shares: writing into a shared one would copy it first.
    if (d.image.size() == image_.size() && d.image.format() == QImage::Format_RGB32 && d.image.isDetached())
        spare_ = std::move(d.image);
    // Whatever was not kept is released here, so the caller's drawing is empty afterwards in
    // either case.
    d = Drawing();
}

void Canvas::restore(const Drawing& d)
{
    ensureImage(d.image.width(), d.image.height());
    {
        QPainter p(&image_.ready());
        p.drawImage(0, 0, d.image);
    }
    // Read before the assignment replaces the list and its count with those of the drawing.
    const std::uint64_t generation = list_.generation();
    list_ = d.list;
    // A copy drawn from the list before must start again.
    list_.markChangedSince(generation);
    // The copied list brings the size of its own drawing, while the image here may be larger.
    list_.setSize(image_.size());
    // The old notes go through clearNotes() so that their boxes are repainted; assigning over them
    // alone would not ask for that.
    clearNotes();
    notes_ = d.notes;
    touched(0, 0, image_.width() - 1, image_.height() - 1);
}

// The image only grows with the widget, so making the window smaller and larger again loses
// nothing.
void Canvas::resizeEvent(QResizeEvent*) { ensureImage(width(), height()); }

void Canvas::mouseEvent(QMouseEvent* e, const std::function<void(int, int, double, double)>& handler)
{
    if (!handler)
        return;
    // A move event names no single button, so the buttons held down are taken; a press or release
    // reports the one that changed.
    const Qt::MouseButtons b = e->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button());
    // Both values are sums of bits: moving with left and right held gives button 3, and Shift with
    // Ctrl gives shift 3.
    int button = 0;
    if (b & Qt::LeftButton) button |= 1;
    if (b & Qt::RightButton) button |= 2;
    if (b & Qt::MiddleButton) button |= 4;
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF pos = e->position();
    // Positions are handed over in the canvas's own scale, so a handler can pass them straight to
    // the drawing calls.
    handler(button, shift, fromPixels(pos.x()), fromPixels(pos.y()));
}

void Canvas::mousePressEvent(QMouseEvent* e) { mouseEvent(e, onMouseDown); }
void Canvas::mouseMoveEvent(QMouseEvent* e) { mouseEvent(e, onMouseMove); }
void Canvas::mouseReleaseEvent(QMouseEvent* e) { mouseEvent(e, onMouseUp); }

} // namespace tk
