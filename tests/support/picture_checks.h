#pragma once
// Checks of the pictures Arcolux writes: pixels that differ between two images, the
// controls of a window that stand over a part of its drawing surface, and what an SVG file
// holds (its texts and line figures).
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

class Form1;

namespace picturecheck {

// Pixels that differ between two images of the same size, those in `outside` left out; more
// than all of them when the sizes differ.
int differentPixels(const QImage& a, const QImage& b, const QRegion& outside = QRegion());

// The buttons, boxes and frames of the window that stand in a region of its surface (the
// labels and picture boxes on the graph belong to it), in the region's pixels.
QRegion controlsIn(Form1& f, const QRect& region);

// The texts of an SVG file, the number of its line figures and its view box.
struct SvgContents {
    QStringList texts;
    int lines = 0;
    QString viewBox;
    bool error = false;
};
SvgContents svgContents(const QString& file);

}  // namespace picturecheck
