#pragma once
#include <functional>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;
class QWidget;

namespace tk {

class Canvas;

// A part of a drawing surface as a picture: what is drawn there and the labels and picture
// boxes standing on it within that part (the axis titles, the logo), as the window shows them;
// other controls (buttons, boxes, frames) are left out. Drawn again from the surface's figures,
// so that it can be had at any size, as a vector drawing (texts stay texts) and on a printer.
class SurfacePicture {
public:
    // `region` in the surface's pixels.
    SurfacePicture(Canvas& surface, const QRect& region);

    // The part of a surface its figures cover since it was last cleared, a margin around it,
    // within the part of the surface on show.
    static QRect drawnRegion(const Canvas& surface, int margin = 6);

    QRect region() const { return region_; }
    // Draws the picture with its top-left corner at the painter's origin, one unit a pixel of
    // the surface (scale the painter for another size).
    void paint(QPainter& painter) const;
    // At scale 1 the surface's own pixels and the controls on it as the window shows them.
    QImage image(double scale = 1) const;
    bool savePng(const QString& path, double scale = 1) const;
    // A vector drawing of the picture's size in pixels (96 to the inch).
    bool saveSvg(const QString& path, const QString& title) const;

private:
    Canvas& surface_;
    QRect region_;
};

// Puts a picture, and a text when one is given, on the clipboard.
void copyToClipboard(const QImage& picture, const QString& text = QString());
void copyTextToClipboard(const QString& text);

// Shows the print preview of a page that `paint` draws (on the printer's painter, the page's
// printable area given in the painter's units), and prints it when the user asks. In tests the
// scripted user's expected print goes to a PDF file, or nothing is printed. True when printed.
bool printPreview(QWidget* owner, const QString& title, const std::function<void(QPainter&, const QRectF&)>& paint);

// Draws a picture fitted into `area` (kept in proportion, centred at the top), a title above it
// and lines of text below it, on any painter (the page of a printer).
void paintPage(QPainter& painter, const QRectF& area, const SurfacePicture& picture, const QString& title,
               const QStringList& lines);

} // namespace tk
