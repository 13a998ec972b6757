#pragma once
// The polar display: the grid of rings, diameters, angle labels and captions around the polar
// centre, and the mapping of a stored point to the disc, as a scattering pattern (angle and
// intensity) or as a point of the complex plane (modulus and phase of the amplitude). No window:
// the drawing routines draw what these return.

#include <string>
#include <vector>

namespace graph {

struct PolarText {
    double x = 0, y = 0;
    std::string text;
};

struct PolarLine {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct PolarGridLayout {
    double centreX = 0, centreY = 0;
    std::vector<double> ringRadii;        // in drawing order, outermost first
    std::vector<PolarLine> diameters;     // every 30 degrees
    std::vector<PolarText> angleLabels;   // "0" .. "330" around the circle
    double captionX = 0, captionY = 0;    // first caption line
    std::vector<std::string> captions;    // one per line, bold
};

struct PolarGridOptions {
    double centreX = 0, centreY = 0, radius = 0;
    double ymin = 0, ymax = 1;   // values at the centre and on the outer circle
    bool linearRings = true;     // rings at 20 % steps; otherwise one per decade below ymax
    bool logCaption = false;     // "Logarithmic scale" rather than "Linear scale"
    bool amplitude = false;      // complex-plane display: "Amplitude" heads the captions
};

PolarGridLayout polarGridLayout(const PolarGridOptions& o);

enum class PolarForm { None, Intensity, ComplexPlane };

// How points are placed on the disc.
struct PolarMapping {
    PolarForm form = PolarForm::None;
    double centreX = 0, centreY = 0, radius = 0;
    bool planeWave = true;   // the displayed range fills the half circle
    double xmin = 0, xmax = 180;
    bool logScale = false;   // logarithmic radius
    double ymin = 0, ymax = 1, dataMax = 1;
    double amplitudeScale = 1;  // modulus on the outer circle of the complex plane
};

struct PolarPoint {
    double x = 0, y = 0;
};

// Radius of an intensity y: logarithmic between ymin (centre) and ymax (outer circle) and held
// to the disc, or linear with dataMax on the outer circle and not held.
double polarIntensityRadius(double y, const PolarMapping& m);
// Point n of the displayed range first .. last with value y; the angle runs clockwise on the
// screen from the right-hand horizontal.
PolarPoint polarIntensityPoint(double n, double first, double last, double y, const PolarMapping& m);

// Phase of an amplitude in radians: -pi/2 .. 3pi/2 (pi/2 or -pi/2 on the imaginary axis, 0 at
// the origin).
double amplitudePhase(double re, double im);
double complexPlaneRadius(double modulus, const PolarMapping& m);
PolarPoint complexPlanePoint(double re, double im, const PolarMapping& m);

// The tick across the curve at (x, y) after the piece from (prevX, prevY): on the normal to the
// piece with half-length 50, or 90 at every hundredth point; a horizontal piece gets a vertical
// tick of half-length 50, and at every hundredth point a second one of half-length 100.
std::vector<PolarLine> complexPlaneTicks(double prevX, double prevY, double x, double y, bool hundredth);

}  // namespace graph
