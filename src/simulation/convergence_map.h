#pragma once
// The layout of the convergence maps of the Gaussian-beam series: three false-colour panels
// side by side ("Term 1", "Term 2", "Term 3"), columns the azimuthal orders m and rows the
// partial-wave orders n or the scattering angles, with their axes, the colour bar above the third
// panel and its scale, the legend with the scale maximum, and the titles. Plain arithmetic in
// twips (y downwards): the drawing routine measures the texts it must and draws what this gives.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace simulation {

// What a convergence map shows: columns 0 .. columnLast; row s at the value
// rowMin + s rowStep, up to rowMax; the three panel titles and the captions of the axes.
struct ConvergenceMapCall {
    std::int32_t columnLast = 0;
    double rowMin = 0, rowMax = 0, rowStep = 1;
    std::string title1 = "Term 1", title2 = "Term 2", title3 = "Term 3";
    std::string xTitle = "M", yTitle;
};

// "L v M": the terms of one angle, rows n = 0 .. lmax, columns m = 0 .. mmax.
ConvergenceMapCall termsMapCall(std::int32_t mmax, std::int32_t lmax);
// "Angle v M": the share of each order m, rows the angles xMin .. xMax in steps of xStep.
ConvergenceMapCall anglesMapCall(std::int32_t mmax, double xMin, double xMax, double xStep);

// The panels: panel k spans x from k pitch + left to (k + 1) pitch and y from top to bottom.
struct MapFrame {
    double left = 1000, pitch = 5000, top = 0, bottom = 0;
    bool veryLarge = false;  // the Very large size moves the bar, its scale, legend and titles up
};

// The panel pitch by the graph-size items, tested in this order, a later one overriding: Very
// large (the window's width / 3.1), Large 5000, Medium 4000, Small 3000; none keeps `pitch`.
double panelPitch(bool veryLarge, bool large, bool medium, bool small, double windowWidth, double pitch);

// One panel's values, row after row (rows x columns). Cells outside are never written: 0.
struct MapValues {
    const float* data = nullptr;
    std::int32_t rows = 0, columns = 0;
    float at(std::int32_t row, std::int32_t column) const
    {
        if (data == nullptr || row < 0 || column < 0 || row >= rows || column >= columns)
            return 0;
        return data[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + column];
    }
};

// The cells' grid: R = (rowMax - rowMin) / rowStep rows above row 0 (drawn: 0 .. lastRow, R
// rounded), the column width (single precision) and the row height.
struct MapGrid {
    double rowCount = 0;         // R
    std::int32_t lastRow = 0;    // R rounded to the nearest whole number
    std::int32_t columnLast = 0;
    float columnWidth = 0;
    double rowHeight = 0;
};
MapGrid mapGrid(const ConvergenceMapCall& call, const MapFrame& frame);

struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The cell (row s, column n) of the first panel: centres at left + n CW and bottom - s CH; the
// first and last column and row are half cells ending on the panel's edges; the top row is
// a half cell only when R is whole. One column, or one row, fills its panel.
Box cellBox(const MapGrid& grid, const MapFrame& frame, std::int32_t s, std::int32_t n);

// The largest value of the three panels over the rows and columns drawn (0 when none is
// positive); each value is compared with the maximum so far taken at single precision.
double mapValueMax(const std::array<MapValues, 3>& panels, const MapGrid& grid);

// What the false-colour scale is given for a cell: nothing (light grey) for a value of 0 or
// less or not a number; otherwise the decimal logarithm of value / maximum over the
// brightness K, or value / maximum itself when K is 0.
std::optional<double> cellColourArgument(float v, double maxValue, double brightness);

// Minor and major tick step of an axis by its range: > 1000: 20 and 100; > 500: 10 and 50;
// > 200: 5 and 20; > 100: 2 and 10; otherwise 1 and 5.
struct AxisSteps {
    double minor = 1, major = 5;
};
AxisSteps axisSteps(double range);

struct MapLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// A text printed with its top-left corner at (x - alignX * width(measured), y).
struct MapText {
    std::string text;
    double x = 0, y = 0;
    std::string measured;
    double alignX = 0;
};
struct MapPieces {
    std::vector<MapLine> lines;
    std::vector<MapText> texts;
};

// The ticks of both axes on the three panels, and their numbers.
MapPieces mapAxes(const ConvergenceMapCall& call, const MapFrame& frame);

// The colour bar: one vertical line per value t = -6 .. 0 in single-precision steps of 0.0001,
// at x = 2W + L + (W - L)(t + 6) / 6, coloured by the false-colour argument t / 2.5.
float colourBarStep();
double colourBarX(const MapFrame& frame, float t);
double colourBarArgument(float t);
// The vertical extent of its lines.
MapLine colourBarLine(const MapFrame& frame, double x);
// Calls `each` for every t of the bar in order.
void forEachColourBarStep(const std::function<void(float t)>& each);
// The filled box cleared before the bar, at the same place for every size.
Box colourBarClearBox();

// The scale of the bar for the brightness K: ticks every half unit (K below 10), every unit,
// and labelled ticks every 50, 20, 10, 4, 2 or 1 units by K, over -4K .. 0. A family of ticks
// closer than one twip apart is left out (a brightness typed very large would give millions).
MapPieces colourBarScale(const MapFrame& frame, double brightness);
double barLabelStep(double brightness);

// The legend line: "Current maximum = " (with map normalise and a maximum that differs; red
// with "WARNING: " when the current maximum is the larger) and "Scale maximum = ".
struct MapLegend {
    std::optional<MapText> current;
    bool warning = false;
    MapText scale;
    double currentMax = 0;  // the current maximum after the legend (the scale maximum when it was 0)
};
MapLegend mapLegend(const MapFrame& frame, double valueMax, double currentMax, bool normalise);
std::string scaleMaximumText(double valueMax);

// The titles above the panels, the x caption under each panel and the y caption beside each.
std::vector<MapText> mapTitles(const ConvergenceMapCall& call, const MapFrame& frame);

// Where the pictures with the vertical caption of the angle map go (left, top), panel by panel.
std::array<std::array<double, 2>, 3> captionPictures(const MapFrame& frame);

} // namespace simulation
