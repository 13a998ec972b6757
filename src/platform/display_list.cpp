#include "platform/display_list.h"

#include <algorithm>
#include <cmath>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

namespace tk {

namespace {

// The dash patterns of one-pixel lines on the surface, in pixels: on, off.
const QList<qreal> kDash{18, 6};
const QList<qreal> kDot{3, 3};

QColor colourOf(QRgb c) { return QColor::fromRgb(c | 0xFF000000u); }

// So many figures and the list takes the room of its limit (DisplayList::add).
constexpr std::size_t kFiguresBeforeRoomToTheLimit = 1 << 16;

void applyMode(QPainter& p, DisplayList::Mode mode, bool raster)
{
    if (!raster || mode == DisplayList::Mode::Copy) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    // Raster operations work pixel by pixel: no smoothing, so that the same figure drawn twice
    // gives the picture back.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(mode == DisplayList::Mode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                        : QPainter::RasterOp_NotDestination);
}

// A figure drawn with a pen, from (x0, y0) to (x1, y1).
template <class Op, class Kind>
Op penFigure(Kind kind, const DisplayList::Pen& pen, double x0, double y0, double x1 = 0, double y1 = 0)
{
    Op op;
    op.kind = kind;
    op.mode = pen.mode;
    op.style = pen.style;
    op.width = static_cast<std::uint16_t>(std::clamp(pen.width, 1, 1000));
    op.colour = pen.colour;
    op.x0 = static_cast<float>(x0);
    op.y0 = static_cast<float>(y0);
    op.x1 = static_cast<float>(x1);
    op.y1 = static_cast<float>(y1);
    return op;
}

QPen penOf(QRgb colour, int width, DisplayList::Style style, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPen pen(colourOf(colour), std::max(width, 1), Qt::SolidLine, cap, join);
    if (width <= 1 && style != DisplayList::Style::Solid)
        pen.setDashPattern(style == DisplayList::Style::Dash ? kDash : kDot);
    return pen;
}

// A line of the surface from (x0, y0) to (x1, y1): one pixel wide along the pixels' centres
// (the last pixel left out unless lastPoint), or wider with round ends.
void drawLineFigure(QPainter& p, float x0, float y0, float x1, float y1, bool lastPoint, int width, QRgb colour,
                    DisplayList::Style style, DisplayList::Mode mode, bool raster)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    applyMode(p, mode, raster);
    if (width > 1) {
        p.setPen(penOf(colour, width, DisplayList::Style::Solid, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
        return;
    }
    // From the edge of the first pixel to the edge of the last one (or the near edge of the last
    // one when it is left out), through the pixels' centres.
    QPointF a(x0 + 0.5, y0 + 0.5), b(x1 + 0.5, y1 + 0.5);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length > 0) {
        const QPointF half = d * (0.5 / length);
        a -= half;
        b += lastPoint ? half : -half;
    } else if (!lastPoint) {
        return;
    }
    p.setPen(penOf(colour, 1, style, Qt::FlatCap, Qt::MiterJoin));
    if (length > 0 || !lastPoint)
        p.drawLine(a, b);
    else
        p.fillRect(QRectF(x0, y0, 1, 1), colourOf(colour));
}

// Lines inverting what lies under them: on a raster every pixel they cover once (an
// exclusive-or with white); elsewhere plain black lines.
void drawInvertedLines(QPainter& p, const std::vector<QLineF>& lines, int width, bool raster)
{
    if (!raster) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QLineF& l : lines)
            p.drawLine(l);
        return;
    }
    // The pixels covered, gathered first at the device's resolution so that each is
    // inverted once, then inverted by an exclusive-or with white.
    const QRect device(QPoint(0, 0), QSize(p.device()->width(), p.device()->height()));
    QImage cover(device.size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    {
        QPainter c(&cover);
        c.setTransform(p.transform());
        c.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QLineF& l : lines)
            c.drawLine(l);
    }
    for (int y = 0; y < cover.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(cover.scanLine(y));
        for (int x = 0; x < cover.width(); ++x)
            row[x] = qAlpha(row[x]) >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
    }
    p.save();
    p.resetTransform();
    p.setClipping(false);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(QPointF(0, 0), cover);
    p.restore();
}

} // namespace

void DisplayList::clear(QRgb background, QSize size, const QImage& picture)
{
    ops_.clear();
    texts_.clear();
    textFonts_.clear();
    fonts_.clear();
    images_.clear();
    lineSets_.clear();
    drawn_ = QRect();
    flattened_ = false;
    ++generation_;
    Op op;
    op.kind = Kind::Clear;
    op.colour = background;
    op.x1 = static_cast<float>(size.width());
    op.y1 = static_cast<float>(size.height());
    if (!picture.isNull()) {
        op.item = static_cast<std::int32_t>(images_.size());
        images_.push_back(picture);
    }
    ops_.push_back(op);
}

void DisplayList::setSize(QSize size)
{
    if (ops_.empty() || ops_.front().kind != Kind::Clear)
        return;
    ops_.front().x1 = static_cast<float>(size.width());
    ops_.front().y1 = static_cast<float>(size.height());
}

void DisplayList::flatten(const QImage& drawing)
{
    const QRect drawn = drawn_;
    clear(0xFF000000u, drawing.size());
    image(0, 0, drawing);
    drawn_ = drawn;
    flattened_ = true;
}

void DisplayList::add(const Op& op, const QRect& covered)
{
    // A list that runs to many figures (the cells of a map) is given the room of its limit at
    // once: grown by doubling it would be copied again and again into fresh memory, which took
    // most of the time of drawing a large map. Room not written to costs no memory.
    if (ops_.size() == ops_.capacity() && ops_.size() >= kFiguresBeforeRoomToTheLimit)
        ops_.reserve(kLimit);
    ops_.push_back(op);
    drawn_ |= covered.normalized();
}

std::int32_t DisplayList::fontIndex(const QFont& font)
{
    for (std::size_t k = fonts_.size(); k-- > 0;)
        if (fonts_[k] == font)
            return static_cast<std::int32_t>(k);
    fonts_.push_back(font);
    return static_cast<std::int32_t>(fonts_.size() - 1);
}

void DisplayList::line(int x0, int y0, int x1, int y1, const Pen& pen, bool lastPoint)
{
    Op op = penFigure<Op>(Kind::Line, pen, x0, y0, x1, y1);
    op.flag = lastPoint;
    const int m = op.width / 2 + 1;
    add(op, QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)))
                .adjusted(-m + 1, -m + 1, m - 1, m - 1));
}

void DisplayList::box(int x0, int y0, int x1, int y1, const Pen& pen, bool filled, QRgb fill)
{
    Op op = penFigure<Op>(Kind::Box, pen, x0, y0, x1, y1);
    op.flag = filled;
    op.fill = fill;
    const int m = op.width / 2;
    add(op, QRect(QPoint(x0, y0), QPoint(x1, y1)).adjusted(-m, -m, m, m));
}

void DisplayList::fill(int x0, int y0, int x1, int y1, QRgb colour, Mode mode)
{
    if (x1 < x0 || y1 < y0)
        return;
    Op op;
    op.kind = Kind::Fill;
    op.mode = mode;
    op.colour = colour;
    op.x0 = static_cast<float>(x0);
    op.y0 = static_cast<float>(y0);
    op.x1 = static_cast<float>(x1);
    op.y1 = static_cast<float>(y1);
    add(op, QRect(QPoint(x0, y0), QPoint(x1, y1)));
}

void DisplayList::point(int x, int y, const Pen& pen)
{
    Op op = penFigure<Op>(Kind::Point, pen, x, y);
    op.style = Style::Solid;
    const int r = op.width / 2;
    add(op, QRect(x - r, y - r, op.width, op.width));
}

void DisplayList::circle(double cx, double cy, double radius, const Pen& pen, bool filled, QRgb fill)
{
    Op op = penFigure<Op>(Kind::Circle, pen, cx, cy, radius);
    op.flag = filled;
    op.fill = fill;
    const int r = static_cast<int>(std::ceil(radius)) + op.width;
    const int x = static_cast<int>(std::floor(cx)), y = static_cast<int>(std::floor(cy));
    add(op, QRect(QPoint(x - r, y - r), QPoint(x + r, y + r)));
}

void DisplayList::text(QPointF origin, const QString& text, const QFont& font, QRgb colour, bool upwards,
                       const QRect& box)
{
    if (text.isEmpty())
        return;
    Op op;
    op.kind = upwards ? Kind::UpwardsText : Kind::Text;
    op.colour = colour;
    op.x0 = static_cast<float>(origin.x());
    op.y0 = static_cast<float>(origin.y());
    op.item = static_cast<std::int32_t>(texts_.size());
    texts_.push_back(text);
    textFonts_.push_back(fontIndex(font));
    add(op, box);
}

void DisplayList::image(int x, int y, const QImage& pixels)
{
    if (pixels.isNull())
        return;
    Op op;
    op.kind = Kind::Image;
    op.x0 = static_cast<float>(x);
    op.y0 = static_cast<float>(y);
    op.item = static_cast<std::int32_t>(images_.size());
    images_.push_back(pixels);
    add(op, QRect(x, y, pixels.width(), pixels.height()));
}

void DisplayList::invertLines(const std::vector<QLineF>& lines, int width)
{
    if (lines.empty())
        return;
    Op op;
    op.kind = Kind::InvertLines;
    op.mode = Mode::Invert;
    op.width = static_cast<std::uint16_t>(std::clamp(width, 1, 1000));
    op.item = static_cast<std::int32_t>(lineSets_.size());
    lineSets_.push_back(lines);
    QRectF covered;
    for (const QLineF& l : lines)
        covered |= QRectF(l.p1(), l.p2()).normalized();
    add(op, covered.toAlignedRect().adjusted(-width, -width, width, width));
}

void DisplayList::replay(QPainter& p, std::size_t from) const
{
    const bool raster = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    p.save();
    for (std::size_t k = from; k < ops_.size(); ++k) {
        if (!raster) {
            const std::size_t cells = cellFigures(k);
            if (cells >= kCellRun) {
                drawCells(p, k, cells);
                k += cells - 1;
                continue;
            }
        }
        // A curve is drawn as many joined lines: drawn as one line through their points it is one
        // figure of a vector file, not thousands, and its joints are smooth.
        const std::size_t joined = joinedLines(k);
        if (joined > 1) {
            drawJoined(p, k, joined, raster);
            k += joined - 1;
            continue;
        }
        draw(p, ops_[k], raster);
    }
    p.restore();
}

std::size_t DisplayList::joinedLines(std::size_t k) const
{
    const Op& first = ops_[k];
    if (first.kind != Kind::Line || first.width > 1 || first.mode != Mode::Copy)
        return 1;
    std::size_t n = 1;
    while (k + n < ops_.size()) {
        const Op& previous = ops_[k + n - 1];
        const Op& next = ops_[k + n];
        if (next.kind != Kind::Line || next.width != first.width || next.mode != first.mode ||
            next.style != first.style || next.colour != first.colour || next.x0 != previous.x1 ||
            next.y0 != previous.y1 || previous.flag)
            break;
        ++n;
    }
    return n;
}

bool DisplayList::cellFigure(std::size_t k) const
{
    const Op& op = ops_[k];
    if (op.mode != Mode::Copy)
        return false;
    if (op.kind == Kind::Fill)
        return true;
    if (op.kind != Kind::Line || op.width != 1 || op.style != Style::Solid || (op.x0 != op.x1 && op.y0 != op.y1))
        return false;
    // A line that goes on from the end of the one before is a piece of a curve.
    const Op& before = ops_[k > 0 ? k - 1 : k];
    return k == 0 || before.kind != Kind::Line || before.x1 != op.x0 || before.y1 != op.y0;
}

std::size_t DisplayList::cellFigures(std::size_t k) const
{
    // Of one kind, and lines of one direction: the frame drawn after a map's cells, or an axis
    // after a scale's stripes, stay figures.
    auto upright = [](const Op& op) { return op.x0 == op.x1; };
    std::size_t n = 0;
    while (k + n < ops_.size() && ops_[k + n].kind == ops_[k].kind && cellFigure(k + n) &&
           (ops_[k].kind != Kind::Line || upright(ops_[k + n]) == upright(ops_[k])))
        ++n;
    return n;
}

void DisplayList::drawCells(QPainter& p, std::size_t k, std::size_t n) const
{
    // The pixels each covers: a line its pixels from start to end, the end left out unless the
    // line draws it.
    auto pixelsOf = [](const Op& op) {
        const QPoint from(static_cast<int>(op.x0), static_cast<int>(op.y0));
        QPoint to(static_cast<int>(op.x1), static_cast<int>(op.y1));
        if (op.kind == Kind::Line && !op.flag) {
            if (from == to)
                return QRect();
            to -= QPoint(to.x() > from.x() ? 1 : to.x() < from.x() ? -1 : 0,
                         to.y() > from.y() ? 1 : to.y() < from.y() ? -1 : 0);
        }
        return QRect(from, to).normalized();
    };
    QRect bounds;
    for (std::size_t j = k; j < k + n; ++j)
        bounds |= pixelsOf(ops_[j]);
    // Within the surface the list was cleared for.
    if (!ops_.empty() && ops_.front().kind == Kind::Clear)
        bounds &= QRect(0, 0, static_cast<int>(ops_.front().x1), static_cast<int>(ops_.front().y1));
    if (bounds.isEmpty())
        return;
    // Where no cell lies the picture is clear: what was drawn before shows through.
    QImage cells(bounds.size(), QImage::Format_ARGB32);
    cells.fill(Qt::transparent);
    for (std::size_t j = k; j < k + n; ++j) {
        const QRect r = (pixelsOf(ops_[j]) & bounds).translated(-bounds.topLeft());
        const QRgb colour = ops_[j].colour | 0xFF000000u;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(cells.scanLine(y)) + r.left(), r.width(), colour);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPointF(bounds.topLeft()), cells);
}

void DisplayList::drawJoined(QPainter& p, std::size_t k, std::size_t n, bool raster) const
{
    const Op& first = ops_[k];
    const Op& last = ops_[k + n - 1];
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(n + 1));
    points << QPointF(first.x0 + 0.5, first.y0 + 0.5);
    for (std::size_t j = 0; j < n; ++j)
        points << QPointF(ops_[k + j].x1 + 0.5, ops_[k + j].y1 + 0.5);
    // From the edge of the first pixel to the edge (or, with its end left out, the near edge)
    // of the last, as the lines cover them.
    auto along = [](QPointF from, QPointF to) {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? d * (0.5 / length) : QPointF();
    };
    for (qsizetype j = 1; j < points.size(); ++j)
        if (points[j] != points[0]) {
            points[0] -= along(points[0], points[j]);
            break;
        }
    for (qsizetype j = points.size() - 2; j >= 0; --j)
        if (points[j] != points.back()) {
            const QPointF half = along(points[j], points.back());
            points.back() += last.flag ? half : -half;
            break;
        }
    p.setRenderHint(QPainter::Antialiasing, true);
    applyMode(p, first.mode, raster);
    p.setBrush(Qt::NoBrush);
    p.setPen(penOf(first.colour, 1, first.style, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(points);
}

void DisplayList::draw(QPainter& p, const Op& op, bool raster) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setBrush(Qt::NoBrush);
    switch (op.kind) {
    case Kind::Clear:
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.fillRect(QRectF(0, 0, op.x1, op.y1), colourOf(op.colour));
        if (op.item >= 0) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QPointF(0, 0), images_[static_cast<std::size_t>(op.item)]);
        }
        return;
    case Kind::Line:
        drawLineFigure(p, op.x0, op.y0, op.x1, op.y1, op.flag, op.width, op.colour, op.style, op.mode, raster);
        return;
    case Kind::Box: {
        applyMode(p, op.mode, raster);
        if (op.flag && op.x1 - op.x0 > 1 && op.y1 - op.y0 > 1)
            p.fillRect(QRectF(op.x0 + 1, op.y0 + 1, op.x1 - op.x0 - 1, op.y1 - op.y0 - 1), colourOf(op.fill));
        if (op.width <= 1) {
            p.setPen(penOf(op.colour, 1, op.style, Qt::SquareCap, Qt::MiterJoin));
            p.drawRect(QRectF(op.x0 + 0.5, op.y0 + 0.5, op.x1 - op.x0, op.y1 - op.y0));
        } else {
            p.setPen(penOf(op.colour, op.width, Style::Solid, Qt::SquareCap, Qt::MiterJoin));
            p.drawRect(QRectF(op.x0, op.y0, op.x1 - op.x0, op.y1 - op.y0));
        }
        return;
    }
    case Kind::Fill:
        applyMode(p, op.mode, raster);
        if (raster && op.mode != Mode::Copy) {
            p.setPen(Qt::NoPen);
            p.setBrush(colourOf(op.colour));
            p.drawRect(QRectF(op.x0, op.y0, op.x1 - op.x0 + 1, op.y1 - op.y0 + 1));
        } else {
            p.fillRect(QRectF(op.x0, op.y0, op.x1 - op.x0 + 1, op.y1 - op.y0 + 1), colourOf(op.colour));
        }
        return;
    case Kind::Point: {
        applyMode(p, op.mode, raster);
        const int r = op.width / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(colourOf(op.colour));
        p.drawRect(QRectF(op.x0 - r, op.y0 - r, op.width, op.width));
        return;
    }
    case Kind::Circle: {
        p.setRenderHint(QPainter::Antialiasing, true);
        applyMode(p, op.mode, raster);
        p.setPen(penOf(op.colour, op.width, op.style, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(op.flag ? QBrush(colourOf(op.fill)) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(op.x0 + 0.5, op.y0 + 0.5), op.x1, op.x1);
        return;
    }
    case Kind::Text:
    case Kind::UpwardsText: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const auto k = static_cast<std::size_t>(op.item);
        const QFont& font = fonts_[static_cast<std::size_t>(textFonts_[k])];
        p.setFont(font);
        p.setPen(colourOf(op.colour));
        // The position is the one the surface drew the text at: the baseline for plain text, the
        // foot of the baseline for text written upwards.
        if (op.kind == Kind::Text) {
            p.drawText(QPointF(op.x0, op.y0), texts_[k]);
        } else {
            p.save();
            p.translate(op.x0, op.y0);
            p.rotate(-90);
            p.drawText(QPointF(0, 0), texts_[k]);
            p.restore();
        }
        return;
    }
    case Kind::Image:
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(QPointF(op.x0, op.y0), images_[static_cast<std::size_t>(op.item)]);
        return;
    case Kind::InvertLines:
        drawInvertedLines(p, lineSets_[static_cast<std::size_t>(op.item)], op.width, raster);
        return;
    }
}

} // namespace tk
