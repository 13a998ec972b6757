/*
 * Turns a region of a drawing surface into an image, a PNG or SVG file, a clipboard entry or a
 * printed page. The scaled image, the SVG and the page all go through SurfacePicture::paint, which
 * draws the surface and then the labels and picture boxes on it; the image at scale 1 takes the
 * surface's own pixels instead. Files are encoded in memory first and handed to writePicture only
 * once that has succeeded. A SurfacePicture holds a reference to its surface, so the surface must
 * outlive it, and each call draws the surface as it stands then.
 */
#include "platform/surface_picture.h"

#include <algorithm>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include "platform/canvas.h"
#include "platform/core/replace_file.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/picturebox.h"

namespace tk {

namespace {

// The labels and picture boxes standing on the surface within the region, in their order; the
// caption of a box goes with the box, which the picture leaves out.
std::vector<QWidget*> decorations(const Canvas& surface, const QRect& region)
{
    std::vector<QWidget*> out;
    for (QObject* o : surface.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // isVisible is false also when a parent is hidden. The widget's geometry is in the
        // surface's coordinates, as the region is; a widget that overlaps the region only in part
        // is kept and cut at its edge.
        if (!w || !w->isVisible() || !region.intersects(w->geometry()))
            continue;
        Control* c = controlOf(w);
        const auto* label = dynamic_cast<Label*>(c);
        if ((label && !label->namesABox()) || dynamic_cast<PictureBox*>(c))
            out.push_back(w);
    }
    return out;
}

// A control draws its background only where the window shows one (a label on a graph shows the
// graph through it).
QWidget::RenderFlags renderFlags(const QWidget* w)
{
    return w->autoFillBackground() ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                                   : QWidget::RenderFlags(QWidget::DrawChildren);
}

} // namespace

SurfacePicture::SurfacePicture(Canvas& surface, const QRect& region) : surface_(surface), region_(region) {}

QRect SurfacePicture::drawnRegion(const Canvas& surface, int margin)
{
    const QRect shown = surface.rect();
    QRect drawn = surface.displayList().drawnBounds();
    if (drawn.isEmpty())
        return shown;
    // With a margin of 6, bounds at (2, 10) of 50 x 20 grow to (-4, 4) of 62 x 32; a large enough
    // surface starting at (0, 0) cuts them to (0, 4) of 58 x 32.
    return drawn.adjusted(-margin, -margin, margin, margin) & shown;
}

void SurfacePicture::paint(QPainter& painter) const
{
    painter.save();
    // Cuts off figures and controls that reach beyond the region. Intersecting keeps a clip the
    // caller has already set on the painter.
    painter.setClipRect(QRect(QPoint(0, 0), region_.size()), Qt::IntersectClip);
    surface_.renderDrawing(painter, region_);
    for (QWidget* w : decorations(surface_, region_)) {
        // A label at (120, 40) in a region starting at (100, 30) is drawn at (20, 10).
        const QPoint at = w->pos() - region_.topLeft();
        // A picture box's surface is drawn through renderDrawing like the main one, not as a
        // widget. Its background has to be filled before the drawing goes on top.
        if (auto* canvas = dynamic_cast<Canvas*>(w)) {
            painter.save();
            painter.translate(at);
            painter.fillRect(QRect(QPoint(0, 0), w->size()), toQColor(canvas->backColor()));
            canvas->renderDrawing(painter, canvas->rect());
            painter.restore();
        } else {
            w->render(&painter, at, QRegion(), renderFlags(w));
        }
    }
    painter.restore();
}

QImage SurfacePicture::image(double scale) const
{
    if (scale == 1) {
        // The surface's own pixels, and the controls on it drawn by themselves.
        QImage out = surface_.drawingImage(region_, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&out);
        for (QWidget* w : decorations(surface_, region_))
            w->render(&p, w->pos() - region_.topLeft(), QRegion(), renderFlags(w));
        // The painter must let go of the image before its pixels are converted. The result has no
        // alpha channel, the same format as the scaled path below gives.
        p.end();
        return out.convertToFormat(QImage::Format_RGB32);
    }
    // Sizes round to the nearest pixel: a region of 101 x 50 at scale 1.5 becomes 152 x 75, while
    // the painter still scales by exactly 1.5.
    const QSize size(static_cast<int>(std::lround(region_.width() * scale)),
                     static_cast<int>(std::lround(region_.height() * scale)));
    QImage out(size, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so the background is laid down before anything is
    // drawn.
    out.fill(toQColor(surface_.backColor()));
    QPainter p(&out);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(scale, scale);
    paint(p);
    p.end();
    return out;
}

namespace {

// A picture's bytes, written whole by the writer of every file we save (platform/core/replace_file.h).
bool writePicture(const QString& path, const QByteArray& bytes)
{
    return writeBytesWhole(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

bool SurfacePicture::savePng(const QString& path, double scale) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The order of the && matters: a picture that cannot be encoded leaves the file at the path
    // untouched.
    return image(scale).save(&buffer, "PNG") && writePicture(path, bytes);
}

bool SurfacePicture::saveSvg(const QString& path, const QString& title) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // The title goes into the file as it stands: a graph's name holds "&" ("Map: Q v. RI & size x"),
    // which unescaped leaves a file no reader takes.
    svg.setTitle(title.toHtmlEscaped());
    svg.setDescription(QStringLiteral("Arcolux"));
    // Size and view box must be set before the painter begins, since QSvgGenerator refuses to
    // change them while it is active. As both are the region's size, one drawing unit stays one
    // surface pixel.
    svg.setSize(region_.size());
    svg.setViewBox(QRect(QPoint(0, 0), region_.size()));
    svg.setResolution(96);
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.fillRect(QRect(QPoint(0, 0), region_.size()), toQColor(surface_.backColor()));
    paint(p);
    // The generator writes the document into the buffer when painting ends, so `bytes` is complete
    // only after end() and must not be written earlier.
    return p.end() && writePicture(path, bytes);
}

void copyToClipboard(const QImage& picture, const QString& text)
{
    auto* data = new QMimeData;
    data->setImageData(picture);
    if (!text.isEmpty())
        data->setText(text);
    // The clipboard takes ownership of `data`, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void copyTextToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

bool printPreview(QWidget* owner, const QString& title, const std::function<void(QPainter&, const QRectF&)>& paint)
{
    auto printOn = [&](QPrinter& printer) {
        printer.setDocName(title);
        QPainter p;
        if (!p.begin(&printer))
            return false;
        // The printable rectangle is given from the paper's corner, but the painter's origin
        // already lies at the printable area's corner. Shifting the rectangle by its own top-left
        // makes it start at (0, 0), so the margin is not applied twice.
        paint(p, printer.pageLayout().paintRectPixels(printer.resolution()).translated(
                     -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()));
        return p.end();
    };
    if (scriptedUi()) {
        auto e = uiScript().take(UiScript::Expectation::Print, {}, {},
                                 QStringLiteral("print preview \"%1\"").arg(title));
        // Without an expected print, or with one that names no file, this counts as the user not
        // printing.
        if (!e || e->path.isEmpty())
            return false;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(e->path);
        printer.setPageOrientation(QPageLayout::Landscape);
        return printOn(printer);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, owner);
    preview.setWindowTitle(title);
    bool printed = false;
    // The signal comes for the preview and again for the real print, so `paint` can run several
    // times and must draw the same page each time. `printed` keeps the result of the last run.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) { printed = printOn(*p); });
    return preview.exec() == QDialog::Accepted && printed;
}

void paintPage(QPainter& painter, const QRectF& area, const SurfacePicture& picture, const QString& title,
               const QStringList& lines)
{
    painter.save();
    // Texts in proportion to the page: a title line and the lines beneath take a fixed share of
    // its height.
    const double lineHeight = area.height() / 45;
    QFont titleFont = mappedFont(QStringLiteral("Arial"), 12, true);
    // setPixelSize needs a size above 0, hence the floor of 1. An area 4500 high gives lines of
    // 100, a title of 110 pixels and texts of 75.
    titleFont.setPixelSize(std::max(1, static_cast<int>(lineHeight * 1.1)));
    QFont textFont = mappedFont(QStringLiteral("Arial"), 8, false);
    textFont.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.75)));
    const double titleHeight = title.isEmpty() ? 0 : lineHeight * 2;
    // The extra line pays for the half-line gap under the picture and leaves half a line at the
    // foot.
    const double linesHeight = lines.isEmpty() ? 0 : lineHeight * (lines.size() + 1);
    const QRectF space(area.left(), area.top() + titleHeight, area.width(),
                       std::max(1.0, area.height() - titleHeight - linesHeight));
    const QSizeF size = picture.region().size();
    // The smaller ratio makes the picture fit both ways: 400 x 400 in a space of 6000 x 4000 gives
    // ratios 15 and 10, so it is drawn 4000 x 4000 with 1000 free on either side. The region must
    // not be empty, as its size is the divisor.
    const double scale = std::min(space.width() / size.width(), space.height() / size.height());
    const QRectF placed(space.left() + (space.width() - size.width() * scale) / 2, space.top(),
                        size.width() * scale, size.height() * scale);
    painter.setPen(Qt::black);
    if (!title.isEmpty()) {
        painter.setFont(titleFont);
        painter.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         title);
    }
    painter.save();
    painter.translate(placed.topLeft());
    painter.scale(scale, scale);
    picture.paint(painter);
    painter.restore();
    painter.setFont(textFont);
    // The lines follow the picture's real bottom edge, so space left over by a wide picture stays
    // at the foot of the page.
    double y = placed.bottom() + lineHeight * 0.5;
    for (const QString& line : lines) {
        painter.drawText(QRectF(area.left(), y, area.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    painter.restore();
}

} // namespace tk
