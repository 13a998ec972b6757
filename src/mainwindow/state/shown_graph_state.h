#pragma once
// What the graph on the window shows, kept as values so that it can be read back: the frame of
// the axes graph last drawn, the curves drawn into it since (each the computed points it went
// through, in the graph's units; their values, where the drawing's result holds them, read
// there) and what each drawing of curves was computed from. The readout, the list of maxima, the
// copy as text and the legends of overplotted curves read these; the graph drawing writes them
// (graph/shown_curves_window.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/state/arrays.h"
#include "settings/kinds.h"

namespace engine {
struct RunResult;
}

// The axes of the graph: the plot rectangle (twips) and the limits it was drawn with.
struct ShownFrame {
    bool axes = false;  // an axes graph is on show (false: a map, a polar graph or nothing)
    double left = 0, right = 0, top = 0, bottom = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool logX = false, logY = false;
    kinds::GraphFamily graphType = kinds::GraphFamily::None;
    std::int16_t graphSubtype = kinds::kNoVariant;
    std::string xName;  // the x column's name ("Angle", "Radius (um)", ...)
    // How the points of its curves were laid out: a redraw from the kept curves changes the
    // axes, limits and style, not these.
    bool average = false;
    double averageWidth = 0;
    bool sun = false;
    bool fourier = false;
    std::int16_t panels = 0;  // 0 one panel, 1 Intensity + Phase, 2 Intensity + Polarisation
};

// Where the result of a drawing (ShownSource::result) holds the values of one of its curves, by
// the curve's series (perpendicular, parallel, the third).
enum class ShownColumn : std::int8_t {
    None,         // the curve keeps its values itself
    Intensities,  // an angle graph's intensities (or moduli)
    AngleCurves,  // an angle graph's curves of its variant (the phase function, ...) or its phases
    ScanFirst,    // a scan's first set of columns (intensities, Q, C, g, the albedo)
    ScanSecond,   // a scan's second set (the power graph's powers, a size distribution's means)
    ScanPhases,   // a scan's phases of S1, S2 and (S1 + S2) / 2
    // The degree of polarisation, drawn as the curve of the one polarisation shown: an angle
    // graph's (the first of its curves) and a scan's (the first of its second set), whatever the
    // curve's series.
    AnglePolarisation,
    ScanPolarisation,
    // The scattering matrix's elements S11, S12/S11, S33/S11 and S34/S11, one panel each, formed
    // from the amplitudes S1 and S2 the result holds at each point (over angle or along a scan),
    // whatever the curve's series.
    MatrixS11,
    MatrixS12,
    MatrixS33,
    MatrixS34,
};

// One curve on show: its name (the column it stands for), the drawing it belongs to (0 the
// first, then each overplot in turn), and the points it went through in x order. The curves are
// kept by drawing, then by column.
struct ShownCurve {
    std::string name;
    std::int32_t drawing = 0;
    std::int16_t series = 1;     // the column it stands for: 1 to 3 (perpendicular, parallel, the third)
    std::int16_t component = 1;  // 1 perpendicular, 2 parallel, 3 the third
    std::vector<double> x, y;
    std::uint32_t colour = 0;     // 0x00BBGGRR
    // A curve drawn in the colours of the light (white light): the colour of the pieces drawn at
    // each point, beside x and y; empty for a curve of one colour.
    std::vector<std::uint32_t> colours;
    std::int16_t lineStyle = 0;   // 0 solid, 1 dash, 2 dot
    // A curve drawn with the values its drawing's result holds, unchanged (not averaged, not
    // smoothed over the sun's disc, not transformed), in the main graph, the lower panel or a
    // panel of the scattering matrix: their column there, and the point index of its first point
    // (point k is point firstIndex + k of the column). Its values are read from the result
    // (curvesWithValues), not kept in y: y is empty, and stays so when the curve is drawn again or
    // cut to a narrower range.
    ShownColumn column = ShownColumn::None;
    std::int32_t firstIndex = 0;
};

// What a drawing of curves was computed from, as the window showed it then: the texts that name
// it, and the relative index of its sphere (0 where several wavelengths give it several).
struct ShownSource {
    std::string method, size, wavelength, index, light, file;
    double relativeIndex = 0;
    double sizeParameter = 0;  // of a drop of one wavelength: the maxima read smooth its ripple
    double lambda = 0;         // its one wavelength (micrometres): the colour of its light
    std::uint32_t run = 0;  // the run (ShownRunCount) that drew it
    // The engine's result the drawing shows (ShownRunResult as it was drawn): Replot draws the
    // graph from it. None where the window's own road computed it or a file brought it.
    std::shared_ptr<const engine::RunResult> result;
};

// Values of every cell of a colour image: an array whose new elements are not written when it
// grows, as the drawing writes each of them (on the workers, which then also take the first
// writing of fresh memory, some megabytes at a large map).
template <class T>
using CellValues = array_detail::Zeroed<T>;

// A colour image on show (a Lee diagram, a map): where its cells lie and what they hold.
struct ShownImage {
    bool shown = false;
    double panelWidth = 0;  // twips; panel k lies k panel widths right of panel 0
    // The drawn columns and rows of panel 0 (twips, from .. to) and their values.
    std::vector<double> columnFrom, columnTo, columnValue;
    std::vector<double> rowFrom, rowTo, rowValue;
    std::string columnName, rowName;
    std::array<std::string, 3> panelNames;
    bool falseColours = false;
    // Per cell, at (panel x columns + column) x rows + row: the colour drawn (0x00BBGGRR) and the
    // three components it was drawn from. Of a false-colour image, whose colour shows one value
    // (the largest component), only that value is kept, in `red`: `green` and `blue` are empty.
    CellValues<std::uint32_t> colours;
    CellValues<float> red, green, blue;
};

struct ShownGraphState {
    ShownFrame ShownAxes;
    std::vector<ShownCurve> ShownCurves;
    // The curves of the drawings on show that the display leaves out now (another polarisation
    // chosen): kept with them, so that a later Replot of the graph on show draws them again.
    std::vector<ShownCurve> ShownAside;
    // The curves of a graph's further panels, each in a frame of its own (the ratios of the
    // scattering matrix beside S11): not drawn again with the main graph's, but copied (Copy
    // curves, the table saved) and read out beside them, their values read from their drawing's
    // result as the main graph's are.
    std::vector<ShownCurve> ShownPanels;
    // The name of the panel being drawn (its curve's name), while a graph of such panels draws.
    std::string ShownPanelName;
    std::vector<ShownSource> ShownSources;  // one per drawing
    // The engine's result of the last run whose whole result the window took in (its arrays hold
    // it): the drawings of that run keep it. None after a run on the window's own road or a file
    // read.
    std::shared_ptr<const engine::RunResult> ShownRunResult;
    // The lower panel of a two-panel display ("Intensity + Phase", "Intensity + Polarisation"):
    // its frame and the curves drawn in it, by drawing as the main graph's. The readout, the
    // maxima and the copy as text read the main graph's only.
    ShownFrame ShownLowerAxes;
    std::vector<ShownCurve> ShownLowerCurves;
    // Counts the runs and displays of stored results that draw curves: the curves one of them
    // draws (every wavelength of white light, both panels) belong to one drawing.
    std::uint32_t ShownRunCount = 0;
    // The drawing of the surface the curves belong to: a cleared surface shows none of them.
    std::uint64_t ShownOnDrawing = 0;
    ShownImage ShownMap;
    std::uint64_t ShownMapOnDrawing = 0;
    // The drawing the curves drawn now belong to; -1 while no frame of ours is on show.
    std::int32_t ShownDrawingNow = -1;
    // The series (1 to 3) of the display of stored results being drawn; 0 outside one.
    std::int16_t ShownSeries = 0;
    // True while a display draws the curves of the lower panel of a two-panel display.
    bool ShownLowerPanel = false;
    // While the graph on show is drawn again at another size (beginRedrawOfShownGraph): the
    // frame, curves and sources it showed, from which the redraw takes its limits and curves.
    bool ShownRedrawing = false;
    // The redraw is Replot's: the limits and the style follow the display options as they are
    // now (a resize keeps both).
    bool ShownRedrawReplot = false;
    // True while such a Replot draws the drawings on show each from its own result, one after
    // the other: the legend waits for the last.
    bool ShownFromResults = false;
    // Results computed since the last save of results (or the start-up graph): Exit asks before
    // it leaves them.
    bool ShownUnsaved = false;
    ShownFrame RedrawAxes, RedrawLowerAxes;
    std::vector<ShownCurve> RedrawCurves, RedrawLowerCurves, RedrawAside;
    std::vector<ShownSource> RedrawSources;
};
