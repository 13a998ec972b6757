#pragma once
// Drawing a graph on the window's twips surface: the frame with its axes, grid lines, labels and
// titles, and the curves of stored series. The numbers come from the axis and series kernels;
// these routines only place them on the surface with the fonts and colours of the graph.

#include "graph/axis_layout.h"
#include "graph/polar_layout.h"
#include "graph/series_layout.h"
#include "platform/colour.h"
#include "settings/kinds.h"

namespace tk {
class Canvas;
}

namespace graph {

enum class Background { Default, White, Grey, Black };
enum class LogoCorner { TopLeft, TopRight, BottomLeft, BottomRight };

// What the frame depends on besides its rectangle and limits: the graph, the run and the
// display options of the window's menus.
struct FrameOptions {
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    int graphSubtype = kinds::kFirstVariant;
    int wavelengthCount = 1;
    int runState = 1;
    bool keepYLimits = false;
    GraphSize size = GraphSize::Large;
    bool sizeSpecial = false;
    Background background = Background::Default;
    bool polar = false;
    bool ampPhase = false;
    bool intPol = false;
    bool amplitude = false;
    bool fourier = false;
    std::string intensityQuantity;  // what the intensity axis shows, under its title
    bool majorGridX = false, minorGridX = false, majorGridY = false, minorGridY = false;
    bool xScaleChoice = true;  // the horizontal-scale choice is offered for this graph
    bool logX = false;
    bool logY = false;
    tk::Colour graphBackground = tk::RGB(255, 255, 224);
    tk::Colour colourPlotBackground = tk::kBlack;
    tk::Colour logoColour = tk::RGB(200, 200, 200);
    LogoCorner logoCorner = LogoCorner::BottomLeft;
    bool hideLogo = false;
    // The polar circle: centre and radius, and whether its rings are linear.
    double polarCentreX = 5200, polarCentreY = 6600, polarRadius = 3200;
    bool polarLinear = false;
};

// Where the frame puts the logo label.
struct LogoPlacement {
    double left = 0, top = 0;
    double fontSize = 16;
    tk::Colour colour = tk::RGB(200, 200, 200);
    bool visible = true;
    bool sizeSet = false;  // whether fontSize applies (not for maps)
};

// The limits the frame changed for its caller: a linear x axis may start at 0 and a logarithmic
// y axis cannot start at 0.
struct FrameLimits {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double dataMin = 0;
};

// Colour of the grid lines for the options.
tk::Colour gridLineColour(const FrameOptions& o);

// Draws the frame of a graph; returns the logo placement. The limits and the data minimum are
// updated as the axes require.
LogoPlacement drawGraphFrame(tk::Canvas& c, const PlotRect& r, FrameLimits& limits,
                             const FrameOptions& o);

// How a series is drawn.
struct CurveStyle {
    int lineStyle = 0;  // 0 solid, 1 dashed, 2 dotted
    int lineWidth = 1;  // 1 or 2; markers keep the width they had
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle; // the albedo leaves the top edge of the frame open
    bool frame = true;  // the polar forms draw no frame over the curve
};

// Draws the pieces and markers of a series in the surface's current colour, then sets black,
// solid and width 1 and draws the frame again over the curve.
// `progress` is told the share of the pieces drawn as seriesLayout's is.
void drawSeries(tk::Canvas& c, const PlotRect& r, const SeriesLayout& layout,
                const CurveStyle& style, const CurveProgress& progress = {});

// Draws the polar grid: discs filled with `fill` and outlined in the grid colour, the diameters,
// the angle labels in black and the bold captions.
void drawPolarGrid(tk::Canvas& c, const PolarGridLayout& g, tk::Colour grid, tk::Colour fill);

}  // namespace graph
