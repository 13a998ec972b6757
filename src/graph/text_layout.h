#pragma once
// What is written beside a graph, as lists of figures and texts with their places in twips: the
// legend strip above a single-wavelength graph, the printed results of the last calculation and
// the logo of the map panels. No window: the window routines draw what these return.

#include <optional>
#include <string>
#include <vector>

#include "graph/axis_layout.h"
#include "graph/graph_drawing.h"
#include "settings/kinds.h"

namespace graph {

// ---- Legend.

enum class LegendColour { First, Second, Black };  // the line colour, its darker shade, black

struct LegendLine {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    LegendColour colour = LegendColour::Black;
    int width = 1;
};
struct LegendMarker {
    bool circle = true;  // a circle of radius 70, or a diagonal cross
    double x = 0, y = 0;
    LegendColour colour = LegendColour::First;
};
struct LegendText {
    double x = 0, y = 0;
    std::string text;  // black, bold
};

struct LegendInputs {
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    int graphSubtype = kinds::kFirstVariant, wavelengthCount = 1, curveMode = 0;
    std::string polarisation;  // the text of the polarisation choice
    bool markers = false;      // line width "Markers"
    bool width2 = false;       // line width "2"
    GraphSize size = GraphSize::Large;
    bool sizeSpecial = false;
};

struct LegendLayout {
    bool any = true;          // false: the graph has no legend strip at all
    bool clearStrip = false;  // the strip from (1000, 2800) to (15000, below its texts) is cleared
    std::vector<LegendLine> lines;
    std::vector<LegendMarker> markers;
    std::vector<LegendText> texts;
};

LegendLayout legendLayout(const LegendInputs& in);

// ---- Printed results.

struct TextBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
struct PrintedLine {
    double x = 0;
    std::optional<double> y;  // none: the line below the previous one
    std::string text;
};

struct PrintedValuesInputs {
    int screenWidthPx = 1024;
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    int graphSubtype = kinds::kFirstVariant;
    kinds::Method calcMethod = kinds::Method::Mie;
    bool disperse = false, sizeSpecial = false, polar = false, dataVisible = false;
    bool planeWave = true, gaussian = false, expert = false;
    double qsca = 0, qext = 0, qback = 0, asymmetry = 0;
    // Whether the run formed Qback and g (settings::angleRunLeavesBackscatterUnformed): where it formed
    // none, their lines (and Qradar's) are left out rather than showing a number of no run of this drop.
    bool backscatterFormed = true;
    double scatteredPower = 0, backscatteredPower = 0;
    double timerStart = 0, timerBessel = 0, timerBeamCoeffs = 0, timerRiccati = 0, timerScattering = 0;
    double forwardIntensity = 0, backwardIntensity = 0;  // |S1|^2 at 0 and 180 degrees
    double sizeParameter = 0;
    double plotLeft = 1000, plotRight = 15000, plotBottom = 9800;
};

struct PrintedValues {
    bool shown = false;              // false: nothing is cleared or written
    std::vector<TextBox> clears;     // painted over first
    std::vector<TextBox> timeClears; // painted over before the stage times
    std::vector<PrintedLine> lines;
};

PrintedValues printedValues(const PrintedValuesInputs& in);

// ---- Logo of the map panels.

struct MapLogoInputs {
    kinds::GraphFamily graphType = kinds::GraphFamily::LeeDiagram;
    int wavelengthCount = 1, screenWidthPx = 1024;
    GraphSize size = GraphSize::Large;
    bool sizeSpecial = false, hideLogo = false;
    Background background = Background::Default;
    LogoCorner corner = LogoCorner::BottomLeft;
    double plotLeft = 1000, plotTop = 3400, plotBottom = 9800, panelWidth = 5000;
};

struct MapLogo {
    bool applies = false;             // graph types 19 and above
    std::optional<double> fontSize;   // the size while the logos are written (none: unchanged)
    tk::Colour colour = tk::kBlack;
    std::vector<PolarText> places;    // top-left corners of the three logos
    double endFontSize = 8;           // the font size left for the text that follows
};

MapLogo mapLogo(const MapLogoInputs& in);

}  // namespace graph
