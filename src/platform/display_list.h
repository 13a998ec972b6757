#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

namespace tk {

// What a drawing surface has drawn since it was last cleared, kept as figures that can be drawn
// again onto any painter: a picture at any scale, a vector file (texts stay texts), a printer
// page, or the screen at its device pixel ratio. Coordinates are the surface's pixels; a figure
// keeps the pixels its drawing on the surface took (a line from pixel centre to pixel centre, a
// box around whole pixels), so that a replay at scale 1 covers the same pixels.
class DisplayList {
public:
    enum class Mode : std::uint8_t { Copy, Xor, Invert };
    enum class Style : std::uint8_t { Solid, Dash, Dot };

    // The pen of a figure: colour (0xAARRGGBB), width in pixels, dash style, drawing mode.
    struct Pen {
        QRgb colour = 0xFF000000u;
        int width = 1;
        Style style = Style::Solid;
        Mode mode = Mode::Copy;
    };

    // Starts afresh: the background colour over `size` pixels, and the picture under the
    // drawing when there is one.
    void clear(QRgb background, QSize size, const QImage& picture = QImage());
    // The surface grew: the background of the clear covers the new size.
    void setSize(QSize size);

    // A line between the centres of two pixels; `lastPoint` draws the end pixel too.
    void line(int x0, int y0, int x1, int y1, const Pen& pen, bool lastPoint);
    // A box around the pixels x0..x1, y0..y1 (inclusive), its inside filled when `filled`.
    void box(int x0, int y0, int x1, int y1, const Pen& pen, bool filled, QRgb fill);
    // The pixels x0..x1, y0..y1 (inclusive) filled. A plain fill takes away the texts it wholly
    // covers: they are no longer to be seen, and a vector file would keep them as texts (a caption
    // written over and over in the same place, such as a run's step, piled up under the fill).
    void fill(int x0, int y0, int x1, int y1, QRgb colour, Mode mode);
    // Cells filled one after the other, each the pixels x0..x1, y0..y1 (inclusive) in its colour.
    // Cells that come row after row, each row one cell of the same pixels y0..y1 in each of a
    // few columns of pixels x0..x1 (a drawn column of a colour image, its panels side by side)
    // are one figure holding their colours in a row, and its rows are shared with the figure
    // before when they are the same: as a figure a cell, a large map's million cells took most
    // of the time of its drawing. Drawn again they fill the pixels the cells filled one by one
    // fill, in the same order.
    struct Cell {
        int x0, y0, x1, y1;
        QRgb colour;
    };
    void cells(std::span<const Cell> cells, Mode mode);
    // A point `width` pixels wide centred on pixel (x, y).
    void point(int x, int y, const Pen& pen);
    void circle(double cx, double cy, double radius, const Pen& pen, bool filled, QRgb fill);
    // Text on its baseline from `origin`; `upwards` turns it a quarter turn anticlockwise about
    // the origin (its baseline running up from there). `box` is the pixels it covers. The same
    // text in the same place, font and colour as one still shown takes that one's place.
    void text(QPointF origin, const QString& text, const QFont& font, QRgb colour, bool upwards, const QRect& box);
    // A block of pixels placed with its top-left corner at (x, y).
    void image(int x, int y, const QImage& pixels);
    // Lines `width` pixels wide that invert what lies under them, each pixel once.
    void invertLines(const std::vector<QLineF>& lines, int width);

    // Draws the figures from the `from`-th on (0: all) onto a painter whose coordinates are
    // the surface's pixels (scale it for another size). A raster painter takes the exclusive-or
    // and inverting figures as the surface does; other devices (vector files, printers) draw
    // them plainly in their colour (inverted marks in black), and take many cells in a row
    // (fills, and lone lines along a row or column of pixels: the cells of a map or a Lee diagram
    // and the stripes of its colour scale) as one picture of their pixels: as figures they
    // would make a file of tens of megabytes, while the axes, curves and texts stay figures.
    void replay(QPainter& painter, std::size_t from = 0) const;

    // How many figures the list holds (a block of cells is one); it starts again at 0 after each
    // clear or flattening.
    std::size_t size() const { return ops_.size(); }
    // Counts the clears and flattenings, so that a copy drawn from the list knows when to start
    // again from its first figure.
    std::uint64_t generation() const { return generation_; }
    // After a list was put in place of another: copies drawn from either start again.
    void markChangedSince(std::uint64_t generation) { generation_ = std::max(generation_, generation) + 1; }
    // The pixels covered by what was drawn since the clear (the clear itself left out).
    QRect drawnBounds() const { return drawn_; }
    // True while the list holds every figure as a figure (not flattened to a picture).
    bool vector() const { return !flattened_; }

    // A list that grows beyond `limit` figures keeps its drawing as one picture instead
    // (`flatten`): the figures of a long painting cost memory without end.
    static constexpr std::size_t kLimit = 1500000;
    // So many cells in a row or more are one picture on a vector device.
    static constexpr std::size_t kCellRun = 256;
    // (Each cell of a block counts as a figure here, as it does filled alone.)
    bool full() const { return ops_.size() + cellColours_.size() >= kLimit; }
    void flatten(const QImage& drawing);

private:
    // Erased: a text a later fill wholly covered (it draws nothing).
    enum class Kind : std::uint8_t {
        Clear, Line, Box, Fill, Point, Circle, Text, UpwardsText, Image, InvertLines, Cells, Erased
    };
    struct Op {
        Kind kind = Kind::Line;
        Mode mode = Mode::Copy;
        Style style = Style::Solid;
        bool flag = false;  // line: last point drawn; box, circle: filled
        std::uint16_t width = 1;
        QRgb colour = 0, fill = 0;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::int32_t item = -1;  // the text, image, line set or block of cells of the figure
    };
    // The rows of a block of cells: each row's pixels top..bottom (inclusive).
    struct CellRows {
        std::int32_t top, bottom;
        bool operator==(const CellRows&) const = default;
    };
    // A block of cells (Kind::Cells): its rows, one of `rowSets_`; its columns' pixels x0..x1,
    // `columns` of `blockColumns_` from `firstColumn` on; its colours row after row, a colour
    // for each column of each row, from `first` on in `cellColours_`.
    struct CellBlock {
        std::size_t rows, first, firstColumn, columns;
    };
    // The cells from the k-th on that make a block, `columns` a row; how many of them.
    static std::size_t blockCells(std::span<const Cell> cells, std::size_t k, std::size_t& columns);
    void addBlock(std::span<const Cell> cells, std::size_t columns);
    // Calls visit(pixels, colour) for each cell of a cell figure (a fill, a block of cells, a
    // line along a row or column), in its order.
    template <class Visit>
    void forEachCell(const Op& op, Visit&& visit) const;
    void add(const Op& op, const QRect& covered);
    std::int32_t fontIndex(const QFont& font);
    void draw(QPainter& p, const Op& op, bool raster) const;
    // How many lines from the k-th on join end to start in one pen (1: the figure alone).
    std::size_t joinedLines(std::size_t k) const;
    void drawJoined(QPainter& p, std::size_t k, std::size_t n, bool raster) const;
    // Whether the k-th figure covers whole pixels in one colour, as a cell of a colour image or
    // a stripe of its colour scale does: a fill, or a lone line one pixel wide along a row or a
    // column (not one piece of a curve).
    bool cellFigure(std::size_t k) const;
    // How many such figures of the k-th's kind (lines of its direction; fills and blocks of
    // cells are of one kind) follow one another from the k-th on.
    std::size_t cellFigures(std::size_t k) const;
    // How many cells the n figures from the k-th on hold.
    std::size_t cellCount(std::size_t k, std::size_t n) const;
    // The n figures from the k-th on as one picture of their pixels.
    void drawCells(QPainter& p, std::size_t k, std::size_t n) const;

    std::vector<Op> ops_;
    std::vector<QString> texts_;
    std::vector<std::int32_t> textFonts_;
    std::vector<QRect> textBoxes_;     // the pixels each text covers
    std::vector<std::size_t> shownTexts_;  // the figures of the texts no fill has covered yet
    std::vector<QFont> fonts_;
    std::vector<QImage> images_;
    std::vector<std::vector<QLineF>> lineSets_;
    std::vector<std::vector<CellRows>> rowSets_;
    std::vector<CellBlock> blocks_;
    std::vector<std::pair<std::int32_t, std::int32_t>> blockColumns_;
    std::vector<QRgb> cellColours_;
    QRect drawn_;
    std::uint64_t generation_ = 0;
    bool flattened_ = false;
};

} // namespace tk
