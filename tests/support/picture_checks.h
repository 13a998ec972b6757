#pragma once
// Checks of the pictures Arcolux writes: pixels that differ between two images, the
// controls of a window that stand over a part of its drawing surface, and what an SVG file
// holds (its texts and line figures).
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class Form1;
struct ShownCurve;

namespace picturecheck {

// An image read a row at a time: converted once to 32-bit RGB (no copy when it is one already),
// each pixel as QImage::pixel gives it, opaque. QImage::pixel looks up the format and checks the
// bounds at every pixel, which in the sanitized tests took a quarter of a check that reads a
// whole window; a row is read in place.
class PixelRows {
public:
    explicit PixelRows(const QImage& image);
    QRect rect() const { return image_.rect(); }
    QRgb at(int x, int y) const { return row(y)[x] | 0xFF000000u; }
    // The raw row (alpha bits as stored): compare through at() or with the alpha masked off.
    const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y)); }

private:
    QImage image_;
};

// Pixels that differ between two images of the same size, those in `outside` left out; more
// than all of them when the sizes differ.
int differentPixels(const QImage& a, const QImage& b, const QRegion& outside = QRegion());
// Pixels of `area` of `a` that differ from those of `b` at the same places moved by `offset`,
// those in `outside` (in the places of `a`) left out; `area` lies inside `a` and, moved, inside
// `b`. Compared in place: a part of a picture is not copied first.
int differentPixels(const QImage& a, const QImage& b, const QRect& area, const QPoint& offset,
                    const QRegion& outside = QRegion());

// Pixels of `region` (clipped to the image) whose colour (red, green, blue) is not `colour`'s.
int pixelsOtherThan(const QImage& image, const QRect& region, QRgb colour);

// The buttons, boxes and frames of the window that stand in a region of its surface, with the
// labels that caption a box (the other labels and picture boxes on the graph belong to it), in
// the region's pixels.
QRegion controlsIn(Form1& f, const QRect& region);

// The texts of an SVG file, the number of its line figures, of its rectangles and of its embedded
// pictures, and its view box.
struct SvgContents {
    QStringList texts;
    int lines = 0;
    int rects = 0;
    int images = 0;
    QString viewBox;
    bool error = false;
};
SvgContents svgContents(const QString& file);

// An SVG file drawn by Qt's own SVG renderer, a pixel for each unit of its view box, on white; a
// null image when the renderer cannot read it.
QImage renderedSvg(const QString& file);

// The notes of the window's surface that stand in a region (the time a calculation took, shown
// on the screen alone), in the region's pixels.
QRegion notesIn(Form1& f, const QRect& region);

// How many pixels of a region are red, as the screen shows a run's time (a strong red, little
// green or blue).
int redPixels(const QImage& image, const QRect& region);

// How many pixels the curve's nearest pixel of its own colour lies from where the graph's axes
// put the curve's computed point nearest x (its column and the columns either side searched);
// a large number when no pixel of its colour is there, nothing when the point lies outside the
// axes (where the graph shows no curve).
std::optional<double> curvePixelOffset(Form1& f, const ShownCurve& curve, double x);

// Every curve on show at each of `xs`: the points that lie more than a pixel from where the axes
// put them ("Parallel of drawing 1 at 140: 12.5 pixels"), and how many points of overplotted
// curves (drawings after the first) lie within the axes and were checked.
struct CurvesOnAxes {
    std::vector<std::string> off;
    int overplottedChecked = 0;
};
CurvesOnAxes curvesOnAxes(Form1& f, const std::vector<double>& xs);

}  // namespace picturecheck
