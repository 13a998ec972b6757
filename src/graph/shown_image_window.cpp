/*
 * Keeps the colour image being drawn in the form's ShownMap, so that it can be read back later. A
 * keeper holds only the form and the image's dimensions; the bounds, values, colours and
 * components live in the form, which lets a later keeper carry on with an image begun by an
 * earlier one. The constructor prepares the arrays, column() and row() record the bounds and value
 * of each step, and the cells come one at a time through cell() or in bulk through cells(). done()
 * comes last: it names the axes and panels and marks the image as shown. imageColumnValue() stands
 * apart and turns a column step into its physical value.
 */
#include "graph/shown_image_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "control/lee_range.h"
#include "graph/map_axes.h"
#include "mainwindow/form1.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

// Negative dimensions count as 0, which gives an image without cells and keeps the size products
// below from wrapping when cast to unsigned.
ShownImageKeeper::ShownImageKeeper(Form1& f, std::int64_t columns, std::int64_t rows, double panelWidth, bool fresh)
    : f_(f), columns_(std::max<std::int64_t>(columns, 0)), rows_(std::max<std::int64_t>(rows, 0))
{
    ShownImage& m = f_.ShownMap;
    const auto cells = static_cast<std::size_t>(3 * columns_ * rows_);
    // All four cell arrays must match, because cell() tests only the size of the colours before it
    // indexes the others. An image that done() reduced to one component therefore starts anew even
    // when `fresh` is false.
    if (!fresh && m.columnFrom.size() == static_cast<std::size_t>(columns_) &&
        m.rowFrom.size() == static_cast<std::size_t>(rows_) && m.colours.size() == cells && m.red.size() == cells &&
        m.green.size() == cells && m.blue.size() == cells)
        return;
    // The cells' arrays keep their memory for the new image (the last image's, of the same
    // size, is drawn again by every Replot); they are sized when the cells are written.
    CellValues<std::uint32_t> colours = std::move(m.colours);
    CellValues<float> red = std::move(m.red), green = std::move(m.green), blue = std::move(m.blue);
    m = {};
    m.colours = std::move(colours);
    m.red = std::move(red);
    m.green = std::move(green);
    m.blue = std::move(blue);
    m.colours.clear();
    m.red.clear();
    m.green.clear();
    m.blue.clear();
    m.panelWidth = panelWidth;
    const auto c = static_cast<std::size_t>(columns_), r = static_cast<std::size_t>(rows_);
    m.columnFrom.assign(c, 0);
    m.columnTo.assign(c, 0);
    m.columnValue.assign(c, 0);
    m.rowFrom.assign(r, 0);
    m.rowTo.assign(r, 0);
    m.rowValue.assign(r, 0);
}

// The spans point into the form's own arrays, so they hold only until those are resized, moved or
// replaced, as by another keeper starting anew. Clearing before each resize leaves no old cells to
// carry over if an array has to grow.
ShownImageKeeper::Cells ShownImageKeeper::cells(bool valueOnly)
{
    ShownImage& m = f_.ShownMap;
    const auto n = static_cast<std::size_t>(3 * columns_ * rows_);
    // Written whole by the caller: no clearing first.
    m.colours.clear();
    m.colours.resize(n);
    m.red.clear();
    m.red.resize(n);
    m.green.clear();
    m.blue.clear();
    if (valueOnly) {
        m.green.shrink_to_fit();
        m.blue.shrink_to_fit();
    } else {
        m.green.resize(n);
        m.blue.resize(n);
    }
    return {m.colours, m.red, m.green, m.blue};
}

void ShownImageKeeper::column(std::int64_t g, double from, double to, double value)
{
    if (g < 0 || g >= columns_)
        return;
    ShownImage& m = f_.ShownMap;
    const auto k = static_cast<std::size_t>(g);
    m.columnFrom[k] = from;
    m.columnTo[k] = to;
    m.columnValue[k] = value;
}

void ShownImageKeeper::row(std::int64_t k, double from, double to, double value)
{
    if (k < 0 || k >= rows_)
        return;
    ShownImage& m = f_.ShownMap;
    const auto i = static_cast<std::size_t>(k);
    m.rowFrom[i] = from;
    m.rowTo[i] = to;
    m.rowValue[i] = value;
}

void ShownImageKeeper::cell(int panel, std::int64_t g, std::int64_t k, tk::Colour drawn, const colour::Rgb& components)
{
    if (panel < 0 || panel > 2 || g < 0 || g >= columns_ || k < 0 || k >= rows_)
        return;
    ShownImage& m = f_.ShownMap;
    // An image kept a cell at a time starts black, every value 0.
    const auto n = static_cast<std::size_t>(3 * columns_ * rows_);
    // Sizing waits for the first cell, so an image written through cells() is not filled with
    // zeros beforehand.
    if (m.colours.size() != n) {
        m.colours.assign(n, 0);
        m.red.assign(n, 0);
        m.green.assign(n, 0);
        m.blue.assign(n, 0);
    }
    // Rows run fastest, then columns, then panels. With 4 columns and 3 rows, panel 1, column 2,
    // row 1 lands at (1 x 4 + 2) x 3 + 1 = 19 of 36 cells.
    const auto i = static_cast<std::size_t>((panel * columns_ + g) * rows_ + k);
    m.colours[i] = drawn;
    m.red[i] = static_cast<float>(components.red);
    m.green[i] = static_cast<float>(components.green);
    m.blue[i] = static_cast<float>(components.blue);
}

void ShownImageKeeper::done(bool falseColours)
{
    ShownImage& m = f_.ShownMap;
    const GraphFamily t = f_.GraphType;
    const bool rowsAreAngles = !kinds::isTwoParameterMap(t);
    const bool efficiencies = kinds::mapShowsEfficiencies(t, f_.GraphSubtype);
    m.columnName = graph::mapParameterTitle(t, f_.GraphSubtype, true, false).text;
    m.rowName = rowsAreAngles ? "Angle" : kinds::imaginaryIndexInRows(t) ? "Imaginary refractive index" : "Size parameter x";
    m.panelNames = efficiencies ? std::array<std::string, 3>{"Qext", "Qsca", "Qabs"}
                                : std::array<std::string, 3>{"Perpendicular", "Parallel", "Unpolarised"};
    m.falseColours = falseColours;
    if (falseColours && !m.green.empty()) {
        // The readout says the value the colour shows: the other two components need not stay
        // (a large impulse response has over a million cells).
        for (std::size_t k = 0; k < m.red.size() && k < m.green.size() && k < m.blue.size(); ++k)
            m.red[k] = std::max({m.red[k], m.green[k], m.blue[k]});
        // Swapping with an empty array gives the memory back, which clear() alone would not do.
        CellValues<float>().swap(m.green);
        CellValues<float>().swap(m.blue);
    }
    m.shown = true;
    // The generation ties the kept image to the drawing now on the surface.
    f_.ShownMapOnDrawing = f_.surface().displayList().generation();
}

double imageColumnValue(const Form1& f, std::int64_t step)
{
    const double s = static_cast<double>(step);
    if (kinds::isImpulseResponse(f.GraphType))
        return s * f.SampleIntervalFs;
    if (kinds::isLeeDiagram(f.GraphType)) {
        const control::LeeRange range{f.MapParamMin, f.MapParamMax, f.MapParamSteps, f.LogStepRatio};
        const auto k = static_cast<std::int32_t>(step);
        return kinds::xAxisOf(f.graphKind()) == kinds::XTitle::RefractiveIndex
                   ? control::leeStepIndex(range, k)
                   : control::leeStepRadius(range, k);
    }
    // Steps count intervals: step 0 gives the minimum and step MapParamSteps the maximum. From 1
    // to 3 in 200 steps, step 50 gives 1 + 2 x 50 / 200 = 1.5. Without steps the minimum is
    // returned, which avoids a division by zero.
    return f.MapParamSteps > 0 ? f.MapParamMin + (static_cast<double>(f.MapParamMax) - f.MapParamMin) * s / f.MapParamSteps
                               : static_cast<double>(f.MapParamMin);
}
