#include "platform/display_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    textBoxes_.clear();
    shownTexts_.clear();
    fonts_.clear();
    images_.clear();
    lineSets_.clear();
    rowSets_.clear();
    blocks_.clear();
    blockColumns_.clear();
    cellColours_.clear();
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
    const QRect filled(QPoint(x0, y0), QPoint(x1, y1));
    if (mode == Mode::Copy && !shownTexts_.empty()) {
        const auto covered = [&](std::size_t k) {
            Op& text = ops_[k];
            if (!filled.contains(textBoxes_[static_cast<std::size_t>(text.item)]))
                return false;
            text.kind = Kind::Erased;
            return true;
        };
        shownTexts_.erase(std::remove_if(shownTexts_.begin(), shownTexts_.end(), covered), shownTexts_.end());
    }
    add(op, filled);
}

void DisplayList::cells(std::span<const Cell> cells, Mode mode)
{
    std::size_t k = 0;
    while (k < cells.size()) {
        std::size_t columns = 1;
        const std::size_t n = mode == Mode::Copy ? blockCells(cells, k, columns) : 1;
        if (n < 2) {
            const Cell& c = cells[k];
            fill(c.x0, c.y0, c.x1, c.y1, c.colour, mode);
            ++k;
            continue;
        }
        addBlock(cells.subspan(k, n), columns);
        k += n;
    }
}

std::size_t DisplayList::blockCells(std::span<const Cell> cells, std::size_t k, std::size_t& columns)
{
    // A row: the cells over the same pixels y0..y1 as the first up to the next over its pixels
    // x0..x1 (the panels of an image side by side), a few at most.
    constexpr std::size_t kMostColumns = 8;
    const Cell& first = cells[k];
    auto sameRows = [](const Cell& a, const Cell& b) { return a.y0 == b.y0 && a.y1 == b.y1; };
    auto sameColumn = [](const Cell& a, const Cell& b) { return a.x0 == b.x0 && a.x1 == b.x1; };
    columns = 1;
    while (k + columns < cells.size() && columns < kMostColumns && sameRows(cells[k + columns], first) &&
           !sameColumn(cells[k + columns], first))
        ++columns;
    // The rows that follow over the same columns.
    auto rowFits = [&](std::size_t j) {
        for (std::size_t c = 0; c < columns; ++c) {
            const Cell& a = cells[j + c];
            if (!sameColumn(a, cells[k + c]) || !sameRows(a, cells[j]))
                return false;
        }
        return true;
    };
    std::size_t rows = 1;
    while (k + (rows + 1) * columns <= cells.size() && rowFits(k + rows * columns))
        ++rows;
    return rows * columns;
}

void DisplayList::addBlock(std::span<const Cell> cells, std::size_t columns)
{
    // Rows and columns left out of the surface fill nothing, as a cell filled alone.
    std::vector<CellRows> rows;
    rows.reserve(cells.size() / columns);
    // The pixels the cells cover: from the least to the greatest corner of those that cover any.
    int left = std::numeric_limits<int>::max(), top = left;
    int right = std::numeric_limits<int>::min(), bottom = right;
    const std::size_t first = cellColours_.size(), firstColumn = blockColumns_.size();
    // The colours of a large image's cells take the room of the list's limit at once, as its
    // figures do (add): grown by doubling they were copied again and again into fresh memory.
    const std::size_t needed = first + cells.size();
    if (needed > cellColours_.capacity() && needed >= kFiguresBeforeRoomToTheLimit)
        cellColours_.reserve(std::max(needed, kLimit));
    for (std::size_t c = 0; c < columns; ++c)
        blockColumns_.emplace_back(cells[c].x0, cells[c].x1);
    for (std::size_t j = 0; j < cells.size(); j += columns) {
        if (cells[j].y1 < cells[j].y0)
            continue;
        rows.push_back({cells[j].y0, cells[j].y1});
        for (std::size_t c = 0; c < columns; ++c) {
            const Cell& cell = cells[j + c];
            cellColours_.push_back(cell.colour);
            if (cell.x0 <= cell.x1) {
                left = std::min(left, cell.x0);
                right = std::max(right, cell.x1);
                top = std::min(top, cell.y0);
                bottom = std::max(bottom, cell.y1);
            }
        }
    }
    const QRect covered = left <= right ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
    if (covered.isEmpty()) {
        cellColours_.resize(first);
        blockColumns_.resize(firstColumn);
        return;
    }
    // The drawn columns of an image share their rows.
    std::size_t set = rowSets_.size();
    for (std::size_t back = 1; back <= std::min<std::size_t>(rowSets_.size(), 3); ++back)
        if (rowSets_[rowSets_.size() - back] == rows) {
            set = rowSets_.size() - back;
            break;
        }
    if (set == rowSets_.size())
        rowSets_.push_back(std::move(rows));
    Op op;
    op.kind = Kind::Cells;
    op.item = static_cast<std::int32_t>(blocks_.size());
    blocks_.push_back({set, first, firstColumn, columns});
    add(op, covered);
}

template <class Visit>
void DisplayList::forEachCell(const Op& op, Visit&& visit) const
{
    if (op.kind == Kind::Cells) {
        const CellBlock& block = blocks_[static_cast<std::size_t>(op.item)];
        const std::vector<CellRows>& rows = rowSets_[block.rows];
        std::size_t colour = block.first;
        for (const CellRows& row : rows)
            for (std::size_t c = 0; c < block.columns; ++c, ++colour) {
                const auto [x0, x1] = blockColumns_[block.firstColumn + c];
                if (x0 <= x1)
                    visit(QRect(QPoint(x0, row.top), QPoint(x1, row.bottom)), cellColours_[colour]);
            }
        return;
    }
    // A fill, or a line its pixels from start to end, the end left out unless the line draws it.
    const QPoint from(static_cast<int>(op.x0), static_cast<int>(op.y0));
    QPoint to(static_cast<int>(op.x1), static_cast<int>(op.y1));
    if (op.kind == Kind::Line && !op.flag) {
        if (from == to) {
            visit(QRect(), op.colour);
            return;
        }
        to -= QPoint(to.x() > from.x() ? 1 : to.x() < from.x() ? -1 : 0,
                     to.y() > from.y() ? 1 : to.y() < from.y() ? -1 : 0);
    }
    visit(QRect(from, to).normalized(), op.colour);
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
    const std::int32_t fontOfText = fontIndex(font);
    // The same text written again in the same place (a logo redrawn over each new column of a
    // picture) is one text: the earlier is taken away, the later drawn in its turn.
    const auto same = [&](std::size_t k) {
        Op& earlier = ops_[k];
        const auto j = static_cast<std::size_t>(earlier.item);
        if (earlier.kind != op.kind || earlier.x0 != op.x0 || earlier.y0 != op.y0 || earlier.colour != op.colour ||
            textFonts_[j] != fontOfText || texts_[j] != text)
            return false;
        earlier.kind = Kind::Erased;
        return true;
    };
    shownTexts_.erase(std::remove_if(shownTexts_.begin(), shownTexts_.end(), same), shownTexts_.end());
    texts_.push_back(text);
    textFonts_.push_back(fontOfText);
    textBoxes_.push_back(box);
    shownTexts_.push_back(ops_.size());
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
            const std::size_t figures = cellFigures(k);
            if (figures > 0 && cellCount(k, figures) >= kCellRun) {
                drawCells(p, k, figures);
                k += figures - 1;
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
    if (op.kind == Kind::Fill || op.kind == Kind::Cells)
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
    auto kindOf = [](const Op& op) { return op.kind == Kind::Cells ? Kind::Fill : op.kind; };
    std::size_t n = 0;
    while (k + n < ops_.size() && kindOf(ops_[k + n]) == kindOf(ops_[k]) && cellFigure(k + n) &&
           (ops_[k].kind != Kind::Line || upright(ops_[k + n]) == upright(ops_[k])))
        ++n;
    return n;
}

std::size_t DisplayList::cellCount(std::size_t k, std::size_t n) const
{
    std::size_t cells = 0;
    for (std::size_t j = k; j < k + n; ++j)
        forEachCell(ops_[j], [&cells](const QRect&, QRgb) { ++cells; });
    return cells;
}

void DisplayList::drawCells(QPainter& p, std::size_t k, std::size_t n) const
{
    QRect bounds;
    for (std::size_t j = k; j < k + n; ++j)
        forEachCell(ops_[j], [&bounds](const QRect& pixels, QRgb) { bounds |= pixels; });
    // Within the surface the list was cleared for.
    if (!ops_.empty() && ops_.front().kind == Kind::Clear)
        bounds &= QRect(0, 0, static_cast<int>(ops_.front().x1), static_cast<int>(ops_.front().y1));
    if (bounds.isEmpty())
        return;
    // Where no cell lies the picture is clear: what was drawn before shows through.
    QImage cells(bounds.size(), QImage::Format_ARGB32);
    cells.fill(Qt::transparent);
    for (std::size_t j = k; j < k + n; ++j)
        forEachCell(ops_[j], [&](const QRect& pixels, QRgb colour) {
            const QRect r = (pixels & bounds).translated(-bounds.topLeft());
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(cells.scanLine(y)) + r.left(), r.width(), colour | 0xFF000000u);
        });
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
    case Kind::Erased:
        break;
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
    case Kind::Cells:
        // Each cell as a fill of its own draws it.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        forEachCell(op, [&p](const QRect& r, QRgb colour) {
            p.fillRect(QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1), colourOf(colour));
        });
        return;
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
