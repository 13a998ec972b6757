#pragma once
// The picture of a size distribution in the top right corner of the main window, as a list of
// drawing steps in twips (y downwards): a curve with a mark at each sample radius for "Normal"
// and "Log-normal", a histogram for the sampled shapes and for a file. The window code draws
// the steps in order; everything here is plain arithmetic.

#include <functional>
#include <string>
#include <vector>

#include "distributions/samples.h"
#include "settings/kinds.h"

namespace distributions {

// The panel: cleared from x 12000 to 15600, painted to 15580, y 0 to 2700; the plot area from
// x 12500 to 15300 (width 2800), y 100 (top) to 2100 (the radius axis).
inline constexpr double kPanelLeft = 12000;
inline constexpr double kPanelRight = 15600;
inline constexpr double kPanelPaintRight = 15580;
inline constexpr double kPanelBottom = 2700;
inline constexpr double kPlotLeft = 12500;
inline constexpr double kPlotWidth = 2800;
inline constexpr double kPlotRight = kPlotLeft + kPlotWidth;
inline constexpr double kPlotTop = 100;
inline constexpr double kAxisY = 2100;

// How far (twips, 0 or below) the panel moves left on a drawing of this width, so that it ends
// inside the drawing's right edge.
double panelShift(double drawingWidth);

// Colours of the picture, mapped to the window's colours by the drawing code.
enum class Ink { ButtonFace, Paper, Grid, Curve, Mark, Black };

struct PanelStep {
    enum class Kind { FillBox, Box, Line, Text } kind = Kind::Line;
    Ink ink = Ink::Black;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: printed at (x1, y1) by its top-left corner
    std::string text;
    bool centred = false;  // Text: x1 is the middle of the text
    // Text: where it must end (0: no bound). A longer text gives up the start of what follows
    // its first `kept` bytes for "...", so that a file's path keeps its name.
    double right = 0;
    std::size_t kept = 0;
};

// The grid step and the label step of a linear axis over [min, max] (the graph's own rule).
struct AxisSteps {
    double step = 0, labelStep = 0;
};
using AxisStepRule = std::function<AxisSteps(double min, double max)>;

struct PanelInput {
    Shape shape = Shape::Normal;
    bool disperse = true;     // the polydisperse option is selected
    kinds::GraphFamily graphType = kinds::GraphFamily::Angle;
    int graphSubtype = kinds::kFirstVariant;
    std::string countText;    // the text of the sample-count list
    std::string shapeText;    // the text of the distribution list

    // "Normal", "Log-normal": median R, relative standard deviation s, the N offsets.
    double median = 0;
    float relativeSD = 0;
    int count = 0;
    OffsetTable offsets{};

    // "Gamma", "Cumulus cloud", "Haze", "Multimodal": the samples and their axis.
    SampledDistribution samples;
    bool logSteps = false;    // "Multimodal": logarithmic steps

    // "Special": the file's rows (index 1..N), its range and largest number.
    bool fileUniform = true;
    std::vector<float> fileRadius, fileUpperRadius, fileNumber;
    float fileMin = 0, fileMax = 0, fileMaxNumber = 0;
    std::string fileName;
    bool fileLogAxis = false;
};

struct Panel {
    std::vector<PanelStep> steps;
    // The axis of "Normal", "Log-normal", "Gamma" and linear "Multimodal", of the sampled
    // shapes on logarithmic steps their range; left unchanged (axisSet false) otherwise.
    bool axisSet = false;
    double axisMin = 0, axisMax = 0;
    // A "Non uniform" file on a logarithmic axis whose first lower edge is 0 starts at a tenth
    // of the second edge: the new start, for the file's range and first edge.
    bool fileStartMoved = false;
    float fileStart = 0;
    double smallestRadius = 0;  // "Normal": the smallest sample radius (R (1 + t_N s))
};

Panel distributionPanel(const PanelInput& in, const AxisStepRule& steps);

// The axis of "Normal" and "Log-normal": half range h = 4 s R above 30 per cent, else 3 s R;
// the ends R +- h rounded to 1 - Int(log10 h) decimals, the lower end not below 0.
struct NormalAxis {
    double halfRange = 0;
    int decimals = 0;
    double min = 0, max = 0;
};
NormalAxis normalAxis(double median, float relativeSD);

// The axis of "Gamma" and linear "Multimodal": the range, started at 0 when the range's lower
// end is above 0 but below 5 and its upper end more than 5 times it.
void widenToZero(double& min, double max);

} // namespace distributions
