#pragma once
// The phasor diagram of the Debye analysis: each stored complex amplitude (entry 0 the Mie
// amplitude, entry k the Debye order k - 1) is a dot placed by its modulus (the radius, linear
// or logarithmic between the lower and upper limit) and its phase (0 straight up, growing
// clockwise), with a label naming the order. No window: the drawing routine draws what these
// return.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace graph {

struct DotPlotGeometry {
    double centreX = 18500, centreY = 7000;  // twips
    double scaleLength = 5000;               // radius of the outer circle
    double boxBottom = 12000;                // the panel left of the diagram: (1000, 4000) .. (13000, boxBottom)
};

struct TwipRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Where the diagram stands on a drawing of width x height twips whose `controls` stand over
// it. The size parameter is printed 500 twips above the circle. In order: the diagram's own
// place, (18500, 7000) with a radius of 5000, when it lies whole in the drawing and clear of
// the controls; else right of the panel, below the controls of that column (as large as the
// room allows, down to half size); else inside the panel. The panel ends above the drawing's
// bottom edge.
DotPlotGeometry dotPlotPlace(double width, double height, std::span<const TwipRect> controls);

struct DotScale {
    bool logarithmic = false;
    double yMin = 0, yMax = 1;  // moduli at the centre and on the outer circle
    double scaleLength = 5000;
};

// The radius of a modulus; 0 or below (or not finite) for a modulus not drawn.
double dotRadius(double modulus, const DotScale& s);

// The rings: yMax, yMax / 10, ... (21 values at most) while above yMin, as radii.
std::vector<double> dotRings(const DotScale& s);

// The phase of re + i im in radians, 0 .. 2 pi.
double dotPhase(double re, double im);

struct DotLabels {
    bool on = false;
    bool byOrder = true;  // label the orders up to `number`; otherwise those whose modulus is at
                          // least 10^-number of the upper limit
    double number = 0;
};

struct Dot {
    std::int32_t entry = 0;
    double x = 0, y = 0;       // centre of the dot
    std::string label;         // empty: none
    double labelX = 0, labelY = 0;
    bool late = false;         // entry 50 or later: drawn in blue
};

// The dots of entries 0 .. count (within the entries held), in entry order; entries whose
// radius is 0 or below are left out.
std::vector<Dot> dotPlot(std::span<const double> re, std::span<const double> im, double count, const DotScale& s,
                         const DotLabels& labels, const DotPlotGeometry& g);

} // namespace graph
