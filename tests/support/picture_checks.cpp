/*
 * Compares pictures pixel by pixel, counts what an SVG file holds and measures drawn curves
 * against the axes. controlsIn and notesIn return areas shifted to the region's top-left corner,
 * so they can be left out when a picture cut to that region is compared. curvesOnAxes asks
 * curvePixelOffset about each curve and place; that reads both the axes and the image from the
 * window, so the surface must already show the drawing those axes describe.
 */
#include "support/picture_checks.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "graph/shown_curves_window.h"
#include "graph/axis_layout.h"
#include "graph/shown_curves.h"
#include "mainwindow/form1.h"
#include "platform/canvas.h"
#include "platform/picturebox.h"

namespace picturecheck {

PixelRows::PixelRows(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

int differentPixels(const QImage& a, const QImage& b, const QRegion& outside)
{
    // One more than the pixels of `a`, a count no comparison can reach: 4 by 3 pixels give 13.
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    return differentPixels(a, b, a.rect(), QPoint(0, 0), outside);
}

int differentPixels(const QImage& a, const QImage& b, const QRect& area, const QPoint& offset, const QRegion& outside)
{
    // Two null images have equal sizes and an empty rectangle, so they end here with 0.
    if (area.isEmpty())
        return 0;
    // p and q below point into these two, which must outlive the loop. Nothing is clipped here:
    // the caller keeps the area inside both images.
    const PixelRows x(a), y(b);
    int n = 0;
    for (int r = area.top(); r <= area.bottom(); ++r) {
        const QRgb* p = x.row(r) + area.left();
        const QRgb* q = y.row(r + offset.y()) + area.left() + offset.x();
        // Most rows are the same bytes: one comparison of the row, each pixel only where it differs.
        if (std::memcmp(p, q, sizeof(QRgb) * static_cast<std::size_t>(area.width())) == 0)
            continue;
        // The mask drops the alpha byte, so a row whose bytes differ in alpha alone adds nothing.
        // `outside` is asked only about pixels that differ.
        for (int c = 0; c < area.width(); ++c)
            n += ((p[c] ^ q[c]) & 0xFFFFFF) != 0 && !outside.contains(QPoint(area.left() + c, r));
    }
    return n;
}

int pixelsOtherThan(const QImage& image, const QRect& region, QRgb colour)
{
    const PixelRows rows(image);
    // A region wholly off the image leaves an empty rectangle, and the count stays 0.
    const QRect inside = region & rows.rect();
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb* p = rows.row(y);
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += ((p[x] ^ colour) & 0xFFFFFF) != 0;
    }
    return n;
}

QRegion controlsIn(Form1& f, const QRect& region)
{
    QRegion out;
    for (QObject* o : f.surface().children()) {
        auto* w = qobject_cast<QWidget*>(o);
        tk::Control* c = w ? tk::controlOf(w) : nullptr;
        const auto* label = dynamic_cast<tk::Label*>(c);
        // !c comes first because it also covers a child that is no widget, where w is null.
        if (!c || !w->isVisible() || (label && !label->namesABox()) || dynamic_cast<tk::PictureBox*>(c))
            continue;
        // From the surface's coordinates to the region's: with a region starting at (100, 50), a
        // control at (120, 60) lands at (20, 10).
        out += w->geometry().intersected(region).translated(-region.topLeft());
    }
    return out;
}

SvgContents svgContents(const QString& file)
{
    SvgContents c;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        c.error = true;
        return c;
    }
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name comes without its namespace prefix. Reading a text element consumes its
        // children too, so nested spans join into one entry.
        const auto name = xml.name();
        if (name == QLatin1String("svg"))
            c.viewBox = xml.attributes().value("viewBox").toString();
        else if (name == QLatin1String("text"))
            c.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        else if (name == QLatin1String("path") || name == QLatin1String("polyline"))
            ++c.lines;
        else if (name == QLatin1String("rect"))
            ++c.rects;
        else if (name == QLatin1String("image"))
            ++c.images;
    }
    // A parse error also ends the loop; what was counted before it is kept.
    c.error = xml.hasError();
    return c;
}

QImage renderedSvg(const QString& file)
{
    QSvgRenderer svg(file);
    if (!svg.isValid())
        return {};
    // At the size of its view box, the picture's pixels (its size in millimetres is read at
    // another resolution).
    QImage out(svg.viewBox().size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the SVG need not paint them all.
    out.fill(Qt::white);
    QPainter p(&out);
    svg.render(&p);
    p.end();
    return out;
}

QRegion notesIn(Form1& f, const QRect& region)
{
    QRegion out;
    for (const tk::Canvas::ScreenNote& n : f.surface().notes())
        out += n.box.intersected(region).translated(-region.topLeft());
    return out;
}

int redPixels(const QImage& image, const QRect& region)
{
    int n = 0;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three limits must hold: (200, 40, 40) counts, (255, 120, 120) does not.
            n += c.red() > 160 && c.green() < 90 && c.blue() < 90;
        }
    return n;
}

std::optional<double> curvePixelOffset(Form1& f, const ShownCurve& curve, double x)
{
    const ShownFrame& a = f.ShownAxes;
    const auto n = graph::nearestPoint(curve, x);
    // min and max let the axis run either way, with yMin above yMax too.
    if (!n || curve.y[*n] < std::min(a.yMin, a.yMax) || curve.y[*n] > std::max(a.yMin, a.yMax))
        return std::nullopt;
    const graph::PlotRect r{a.left, a.right, a.top, a.bottom};
    // Division by 15 brings the mapped place to image pixels: 3000 becomes column 200.
    const double px = (a.logX ? graph::mapLogX(curve.x[*n], r, a.xMin, a.xMax)
                              : graph::mapLinearX(curve.x[*n], r, a.xMin, a.xMax)) / 15;
    const double py = (a.logY ? graph::mapLogY(curve.y[*n], r, a.yMin, a.yMax)
                              : graph::mapLinearY(curve.y[*n], r, a.yMin, a.yMax)) / 15;
    const PixelRows image(f.surface().image());
    // The curve's colour is 0x00BBGGRR, the image's 0xAARRGGBB.
    const QRgb colour = qRgb(curve.colour & 0xFF, (curve.colour >> 8) & 0xFF, (curve.colour >> 16) & 0xFF);
    // Stays this large when no pixel matches, which curvesOnAxes then reports as off.
    double nearest = 1e9;
    const int column = static_cast<int>(std::lround(px));
    // Rounding may put the line one column aside. The inner condition skips columns beyond the
    // image's edges.
    for (int c = column - 1; c <= column + 1; ++c)
        for (int row = 0; c >= 0 && c < image.rect().width() && row < image.rect().height(); ++row)
            if (image.at(c, row) == colour)
                nearest = std::min(nearest, std::abs(row - py));
    return nearest;
}

CurvesOnAxes curvesOnAxes(Form1& f, const std::vector<double>& xs)
{
    CurvesOnAxes out;
    for (const ShownCurve& c : shownCurvesRead(f))
        for (double x : xs) {
            const auto offset = curvePixelOffset(f, c, x);
            if (!offset)
                continue;
            if (*offset > 1)
                out.off.push_back(c.name + " of drawing " + std::to_string(c.drawing) + " at " + std::to_string(x) +
                                  ": " + std::to_string(*offset) + " pixels");
            // Counts points that are off as well; at 0, an empty `off` says nothing about
            // overplotted curves.
            out.overplottedChecked += c.drawing > 0;
        }
    return out;
}

}  // namespace picturecheck
