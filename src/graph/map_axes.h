#pragma once
// The frame and axes of one panel of a colour image (maps, Lee diagrams, the angle-time map of
// the impulse response): the frame one pixel outside the image, the ticks and numbers of the
// vertical axis (the graph's own x variable, downwards for angles and sizes, upwards for the
// logarithmic axes of the efficiency maps) and of the horizontal axis (the stepped parameter),
// the numbers at its ends and its title. Plain arithmetic: the drawing routine measures the
// texts and places them as each one asks.

#include <cstdint>
#include <string>
#include <vector>
#include "settings/kinds.h"

namespace graph {

struct MapAxesOptions {
    kinds::GraphFamily graphType = kinds::GraphFamily::MapAngleIndex;
    int graphSubtype = kinds::kFirstVariant;
    bool special = false;           // graph size "Special": longer ticks, font 19
    bool logarithmicSteps = false;  // "Logarithmic steps" (Lee diagrams)
    bool logarithmicX = false;      // "Logarithmic" of the scale frame ("Map: RI v. size x")
    bool convergence = false;       // a convergence map of the Gaussian beams is chosen
    std::int32_t highestOrder = 0;  // its highest azimuthal order
    bool impulseDone = false;       // the angle-time map of the impulse response is complete
};

struct MapLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A text placed by its measured size: its left edge at x - alignX * width and its top at
// y - alignY * height (alignX 1 right-aligns at x, 0.5 centres on x; alignY 0.5 centres on y).
struct MapText {
    std::string text;
    double x = 0, y = 0;
    double alignX = 0, alignY = 0;
};

// The title under a map's horizontal axis (its second parameter) and how far under the panel
// it stands (twips); empty for a map without one.
struct MapTitle {
    std::string text;
    double below = 300;
};
MapTitle mapParameterTitle(kinds::GraphFamily graphType, int graphSubtype, bool impulseDone, bool special);

struct MapAxesLayout {
    double left = 0, right = 0, top = 0, bottom = 0; // the frame: the image widened by 15 twips
    std::vector<MapLine> lines;                      // the frame's four sides first, then ticks
    std::vector<MapText> texts;
    // The inner range of the maps is taken from the range boxes when the axes are drawn
    // (graph type 28 and Lee diagrams with logarithmic steps).
    bool takesInnerRange = false;
};

// The panel whose image fills left .. right, top .. bottom (twips), its horizontal axis running
// from paramMin to paramMax and its vertical one from xMin to xMax. An axis whose range is empty
// or reversed, or not positive where it is logarithmic, gets no ticks; the frame, the end
// numbers and the title are always there.
MapAxesLayout mapAxesLayout(const MapAxesOptions& o, double left, double right, double top, double bottom,
                            double paramMin, double paramMax, double xMin, double xMax);

// Minor and labelled step of the linear vertical axes, by the range xMax - xMin.
struct MapSteps {
    double minor = 0, labelled = 0;
};
MapSteps verticalMapSteps(double range);
// Minor and labelled step of the linear horizontal axis, by its span.
MapSteps horizontalMapSteps(double span);

// The text of a number on the map axes: the printed form (a blank before a value that is not
// negative); a value held in single precision is written with its own 7 digits.
std::string mapNumberText(double v);

} // namespace graph
