#include "graph/shown_curves_window.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/matrix_curves.h"
#include "engine/result.h"
#include "files/export/column_names.h"
#include "graph/dlogAverage.h"
#include "graph/shown_curves.h"
#include "mainwindow/form1.h"
#include "mainwindow/run_numbers.h"
#include "platform/core/numbers.h"
#include "platform/colour.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

double lightOfDrawing(const Form1& f)
{
    // (The response in time draws in the light of its pulse's own bands.)
    if (f.CalculationRunning || f.WavelengthCount != 1 || kinds::isAgainstWavelength(f.GraphType, f.GraphSubtype) ||
        kinds::isImpulseResponse(f.GraphType))
        return f.Wavelength;
    // The graph on show drawn again: in the light its first drawing was drawn in, kept with it
    // (the run values may be a stopped run's). Results read from a file are drawn in the file's.
    const bool fromFile = f.LoadingFile == 1 || f.OverplotFromFile == 1;
    if (!fromFile && !f.ShownSources.empty() && f.ShownSources.front().lambda > 0)
        return f.ShownSources.front().lambda;
    const double own = runLambda(f);
    return own > 0 ? own : f.Wavelength;
}

namespace {

constexpr const char* kMicroMetre = "\xC2\xB5m";

std::string text(const QString& s) { return s.trimmed().toStdString(); }

// The colours of further drawings, in turn; one that is the first drawing's colour is passed by.
constexpr tk::Colour kDrawingColours[] = {tk::RGB(0, 0, 255),   tk::RGB(0, 150, 0),   tk::RGB(200, 0, 200),
                                          tk::RGB(230, 120, 0), tk::RGB(0, 160, 160), tk::RGB(130, 70, 20),
                                          tk::RGB(110, 0, 220), tk::RGB(120, 120, 0)};

tk::Colour shaded(tk::Colour c, double k)
{
    const auto part = [&](int shift) { return static_cast<int>(std::lround(((c >> shift) & 0xFF) * k)); };
    return tk::RGB(part(0), part(8), part(16));
}

std::uint64_t drawingOfSurface(Form1& f) { return f.surface().displayList().generation(); }

// The x column's name, as the text export heads it.
std::string xName(const Form1& f)
{
    if (kinds::efficiencyOf(f.GraphType, f.GraphSubtype) == kinds::Efficiency::Impulse)
        return "Time (fs)";
    if (kinds::isAngleGraph(f.GraphType))
        return f.values().fft ? "Frequency" : "Angle";
    const std::string scanned = textexport::scanCaption(f.GraphType, f.GraphSubtype);
    return scanned.empty() ? "x" : scanned;
}

// The name of a curve: the column it stands for.
std::string curveName(const Form1& f, int series, int component)
{
    const GraphFamily type = f.GraphType;
    const kinds::Efficiency efficiency =
        kinds::isEfficiencyFamily(type)
            ? kinds::efficiencyOf(type, f.GraphSubtype)
            : kinds::Efficiency::None;
    const int k = series >= 1 && series <= 3 ? series : std::clamp(component, 1, 3);
    std::string name;
    if (!f.ShownPanelName.empty()) {
        name = f.ShownPanelName;
    } else if (efficiency == kinds::Efficiency::Q || efficiency == kinds::Efficiency::C) {
        const std::string q = efficiency == kinds::Efficiency::Q ? "Q" : "C";
        name = q + (k == 1 ? "ext" : k == 2 ? "sca" : "abs");
    } else if (efficiency == kinds::Efficiency::Qback || efficiency == kinds::Efficiency::Qradar) {
        name = efficiency == kinds::Efficiency::Qback ? "Qback" : "Qradar";
    } else if (kinds::dropQuantityOf(type) == kinds::DropQuantity::Asymmetry) {
        name = "Asymmetry parameter g";
    } else if (kinds::dropQuantityOf(type) == kinds::DropQuantity::Albedo) {
        name = "Albedo";
    } else {
        name = k == 1 ? "Perpendicular" : k == 2 ? "Parallel" : "Unpolarised";
    }
    if (f.WavelengthCount != 1 && !f.values().intPol && f.WavelengthIndex >= 1 &&
        static_cast<std::size_t>(f.WavelengthIndex) < f.Wavelengths.size())
        name += " " + graph::readable(f.Wavelengths[static_cast<std::size_t>(f.WavelengthIndex)]) + " " + kMicroMetre;
    return name;
}

// What the results on show were computed from: the inputs of their run, whatever has been typed
// or chosen since.
ShownSource sourceOf(const Form1& f)
{
    ShownSource s;
    const settings::WindowValues& run = f.run();
    s.method = text(QString::fromStdString(run.method));
    const std::string size = run.radius;
    if (run.sizeUnit == settings::SizeUnit::SizeParameter)
        s.size = "x = " + size;
    else
        s.size = (run.sizeUnit == settings::SizeUnit::Diameter ? "d = " : "r = ") + size + " " + kMicroMetre;
    if (run.sizes == settings::Sizes::Disperse)
        s.size += " (" + text(QString::fromStdString(run.distribution)) + ")";
    s.wavelength = f.WavelengthCount == 1 ? run.lambda + " " + kMicroMetre
                                          : text(QString::fromStdString(run.wavelengths));
    const std::string im = text(QString::fromStdString(run.refractImag));
    s.index = "m = " + text(QString::fromStdString(run.refractReal)) +
              (im.empty() || textValue(run.refractImag) == 0 ? "" : " + " + im + "i");
    // Over a band the index boxes hold the last wavelength's index: the material names it.
    // (While a run computes, the window is locked: the material its look-ups named is the window's.)
    const std::string& material = f.CalculationRunning ? f.SphereMaterial : f.ranWith().sphereMaterial;
    if ((f.WavelengthCount != 1 || kinds::isAgainstWavelength(f.GraphType, f.GraphSubtype)) &&
        !text(QString::fromStdString(material)).empty())
        s.index = text(QString::fromStdString(material));
    // The light an angle graph is drawn in: the sun's disc or a point source.
    if (kinds::isAngleGraph(f.GraphType))
        s.light = smoothedOverTheSun(f) ? "Sun" : "point source";
    // Results read from a file, drawn on their own or over others, name the file.
    if (f.OverplotFromFile == 1 || f.LoadingFile == 1)
        s.file = f.FilePath;
    if (f.WavelengthCount == 1) {
        s.relativeIndex = f.RelIndexRe;
        s.sizeParameter = f.SizeParameter;
        s.lambda = lightOfDrawing(f);
    }
    s.run = f.ShownRunCount;
    if (s.file.empty())
        s.result = f.ShownRunResult;
    return s;
}

tk::Colour drawingColour(const Form1& f, int drawing)
{
    tk::Colour first = tk::kBlack;
    for (const ShownCurve& c : f.ShownCurves)
        if (c.drawing == 0) {
            first = c.colour;
            break;
        }
    int k = 0;
    for (tk::Colour c : kDrawingColours) {
        if (c == first)
            continue;
        if (++k == drawing)
            return c;
    }
    return kDrawingColours[static_cast<std::size_t>(drawing) % std::size(kDrawingColours)];
}

}  // namespace

namespace {

bool curvesReadFromResults = true;

// The values of a result's column for the curve of a series (1 to 3), by point index; none for the
// matrix's elements, which are formed point by point (matrixElement).
const std::vector<double>* resultValues(const engine::RunResult& r, ShownColumn column, int series)
{
    const auto pick = [series](const std::vector<double>& perp, const std::vector<double>& para,
                               const std::vector<double>& third) {
        return series == 1 ? &perp : series == 2 ? &para : &third;
    };
    switch (column) {
    case ShownColumn::Intensities: return pick(r.angles.perp, r.angles.para, r.angles.unpol);
    case ShownColumn::AngleCurves: return pick(r.angles.curvePerp, r.angles.curvePara, r.angles.curveUnpol);
    case ShownColumn::ScanFirst: return pick(r.scan.perp, r.scan.para, r.scan.unpol);
    case ShownColumn::ScanSecond: return pick(r.scan.plotPerp, r.scan.plotPara, r.scan.plotUnpol);
    case ShownColumn::ScanPhases: return pick(r.scan.phasePerp, r.scan.phasePara, r.scan.phaseUnpol);
    case ShownColumn::AnglePolarisation: return &r.angles.curvePerp;
    case ShownColumn::ScanPolarisation: return &r.scan.plotPerp;
    default: break;
    }
    return nullptr;
}

// The matrix's element of a column (0 S11, 1 S12/S11, 2 S33/S11, 3 S34/S11, in the order of the
// engine's legends); none for another column.
std::optional<std::size_t> matrixElement(ShownColumn column)
{
    switch (column) {
    case ShownColumn::MatrixS11: return 0;
    case ShownColumn::MatrixS12: return 1;
    case ShownColumn::MatrixS33: return 2;
    case ShownColumn::MatrixS34: return 3;
    default: return std::nullopt;
    }
}

// The values of points first .. first + count - 1 of a result's column for the curve of a series:
// the matrix's elements formed from the amplitudes where the result holds them, an angle graph's
// by angle index, a scan's by point; none where the column holds no such points.
std::optional<std::vector<double>> columnValues(const engine::RunResult& r, ShownColumn column, int series,
                                                std::int32_t first, std::size_t count)
{
    if (first < 0)
        return std::nullopt;
    const auto from = static_cast<std::size_t>(first);
    if (const std::optional<std::size_t> element = matrixElement(column)) {
        const bool angles = kinds::isAngleGraph(kinds::rowOf(r.request.graph).family);
        const auto& s1 = angles ? r.angles.s1 : r.scan.s1;
        const auto& s2 = angles ? r.angles.s2 : r.scan.s2;
        if (from + count > std::min(s1.size(), s2.size()))
            return std::nullopt;
        std::vector<double> out(count);
        for (std::size_t k = 0; k < count; ++k)
            out[k] = engine::matrixElementsOf(s1[from + k], s2[from + k])[*element];
        return out;
    }
    const std::vector<double>* values = resultValues(r, column, series);
    if (!values || from + count > values->size())
        return std::nullopt;
    return std::vector<double>(values->begin() + static_cast<std::ptrdiff_t>(from),
                               values->begin() + static_cast<std::ptrdiff_t>(from + count));
}

const engine::RunResult* resultOfDrawing(const std::vector<ShownSource>& sources, std::int32_t drawing)
{
    if (drawing < 0 || static_cast<std::size_t>(drawing) >= sources.size())
        return nullptr;
    return sources[static_cast<std::size_t>(drawing)].result.get();
}

// Whether the points' values are those of the column from point index `first` on, bit for bit.
bool valuesFrom(std::span<const graph::DataPoint> points, const engine::RunResult& r, ShownColumn column, int series,
                std::int32_t first)
{
    if (points.empty())
        return false;
    const std::optional<std::vector<double>> values = columnValues(r, column, series, first, points.size());
    if (!values)
        return false;
    for (std::size_t k = 0; k < points.size(); ++k)
        if (std::bit_cast<std::uint64_t>(points[k].y) != std::bit_cast<std::uint64_t>((*values)[k]))
            return false;
    return true;
}

// The column of the drawing's result the curve of `series` was drawn from (in the main graph, in
// the lower panel of two: the phases or the degree of polarisation, or in the panel of the
// scattering matrix's element `panel`), points first, first + 1, ... of it: None where the
// display changed the values (averaged, smoothed over the sun's disc, transformed) or the drawing
// holds no result.
ShownColumn columnDrawn(const Form1& f, std::int32_t drawing, int series, std::span<const graph::DataPoint> points,
                        std::int32_t first, bool lowerPanel, const std::string& panel)
{
    const engine::RunResult* r = resultOfDrawing(f.ShownSources, drawing);
    if (!curvesReadFromResults || !r || series < 1 || series > 3)
        return ShownColumn::None;
    using C = ShownColumn;
    if (!panel.empty()) {
        static constexpr C kMatrix[] = {C::MatrixS11, C::MatrixS12, C::MatrixS33, C::MatrixS34};
        const auto* at = std::find(engine::kMatrixLegends.begin(), engine::kMatrixLegends.end(), panel);
        if (at == engine::kMatrixLegends.end())
            return C::None;
        const C c = kMatrix[at - engine::kMatrixLegends.begin()];
        return valuesFrom(points, *r, c, series, first) ? c : C::None;
    }
    const bool angles = kinds::isAngleGraph(f.GraphType);
    static constexpr C kMain[2][2] = {{C::ScanFirst, C::ScanSecond}, {C::Intensities, C::AngleCurves}};
    static constexpr C kLower[2][2] = {{C::ScanPhases, C::ScanPolarisation}, {C::AngleCurves, C::AnglePolarisation}};
    for (ShownColumn c : (lowerPanel ? kLower : kMain)[angles ? 1 : 0])
        if (valuesFrom(points, *r, c, series, first))
            return c;
    return ShownColumn::None;
}

} // namespace

std::vector<ShownCurve> curvesWithValues(std::vector<ShownCurve> curves, const std::vector<ShownSource>& sources)
{
    for (ShownCurve& c : curves) {
        const engine::RunResult* r = resultOfDrawing(sources, c.drawing);
        if (c.column == ShownColumn::None || !r)
            continue;
        std::optional<std::vector<double>> values = columnValues(*r, c.column, c.series, c.firstIndex, c.x.size());
        if (!values) {
            c.x.clear();  // (never so: the column was checked against this result as the curve was kept)
            continue;
        }
        c.y = std::move(*values);
        c.column = ShownColumn::None;
    }
    return curves;
}

void setCurvesReadFromResults(bool read) { curvesReadFromResults = read; }

std::vector<ShownCurve> shownCurvesRead(const Form1& f) { return curvesWithValues(f.ShownCurves, f.ShownSources); }

std::vector<ShownCurve> shownCurvesToCopy(const Form1& f)
{
    std::vector<ShownCurve> all = shownCurvesRead(f);
    const std::vector<ShownCurve> panels = curvesWithValues(f.ShownPanels, f.ShownSources);
    all.insert(all.end(), panels.begin(), panels.end());
    return all;
}

bool smoothedOverTheSun(const Form1& f)
{
    return f.values().lightSource == settings::LightSource::Sun && !f.ResultsAsRecorded;
}

bool curvesOnShow(const Form1& f)
{
    return f.ShownAxes.axes && f.ShownOnDrawing == const_cast<Form1&>(f).surface().displayList().generation();
}

namespace {

void placeShownFrame(ShownFrame& a, double left, double right, double top, double bottom, double xmin, double xmax,
                double ymin, double ymax)
{
    a.left = left;
    a.right = right;
    a.top = top;
    a.bottom = bottom;
    a.xMin = xmin;
    a.xMax = xmax;
    a.yMin = ymin;
    a.yMax = ymax;
}

} // namespace

void keepShownFrame(Form1& f, double left, double right, double top, double bottom, double xmin, double xmax,
                    double ymin, double ymax)
{
    ShownFrame& a = f.ShownAxes;
    a.axes = !f.values().polarPlot;
    placeShownFrame(a, left, right, top, bottom, xmin, xmax, ymin, ymax);
    a.logX = f.values().xScale != settings::Scale::Linear;
    a.logY = f.values().yScale == settings::Scale::Log;
    a.graphType = f.GraphType;
    a.graphSubtype = f.GraphSubtype;
    a.xName = xName(f);
    a.average = f.values().average;
    a.averageWidth = a.average ? textValue(f.dialog<dlogAverage>().values().width) : 0;
    a.sun = smoothedOverTheSun(f);
    a.fourier = f.values().fft;
    a.panels = f.values().ampPhase ? 1 : f.values().intPol ? 2 : 0;
    f.ShownCurves.clear();
    f.ShownAside.clear();
    f.ShownPanels.clear();
    f.ShownSources = {sourceOf(f)};
    f.ShownDrawingNow = 0;
    f.ShownOnDrawing = drawingOfSurface(f);
    f.ShownLowerAxes.axes = false;
    f.ShownLowerCurves.clear();
}

void keepShownLowerFrame(Form1& f, double left, double right, double top, double bottom, double xmin, double xmax,
                         double ymin, double ymax)
{
    ShownFrame& a = f.ShownLowerAxes;
    a = f.ShownAxes;  // the main graph's x axis and graph
    placeShownFrame(a, left, right, top, bottom, xmin, xmax, ymin, ymax);
    a.logY = false;  // the lower panels are linear
    f.ShownLowerCurves.clear();
}

int beginShownDrawing(Form1& f)
{
    if (!curvesOnShow(f)) {
        f.ShownDrawingNow = -1;
        return -1;
    }
    const bool overplot = f.RunState == kRunOverplot || f.OverplotFromFile == 1;
    // A run opens one drawing, whatever number of displays it draws its curves with (each
    // wavelength of white light, the lower panel).
    if (overplot && !f.ShownCurves.empty() && !f.ShownSources.empty() && f.ShownSources.back().run != f.ShownRunCount) {
        f.ShownSources.push_back(sourceOf(f));
        f.ShownDrawingNow = static_cast<std::int32_t>(f.ShownSources.size() - 1);
    } else if (f.ShownSources.empty()) {
        f.ShownSources.push_back(sourceOf(f));
        f.ShownDrawingNow = 0;
    }
    return f.ShownDrawingNow;
}

void colourOfDrawing(Form1& f, int drawing, graph::CurveShade shade)
{
    if (drawing < 1)
        return;
    const tk::Colour c = drawingColour(f, drawing);
    const double k = shade == graph::CurveShade::LineColour ? 1.0 : shade == graph::CurveShade::Darker ? 0.55 : 0.3;
    f.surface().setForeColor(shaded(c, k));
}

namespace {

// Where a curve drawn now is kept: the main graph's curves, those of the lower panel, or none
// (no frame of ours on show, a polar graph, a panel of the scattering matrix).
std::vector<ShownCurve>* shownCurvesDrawnNow(Form1& f)
{
    if (f.ShownDrawingNow < 0 || f.values().polarPlot || !curvesOnShow(f))
        return nullptr;
    if (f.ShownLowerPanel)
        return f.ShownLowerAxes.axes ? &f.ShownLowerCurves : nullptr;
    if (f.KeepYLimits != 0)
        return f.ShownPanelName.empty() ? nullptr : &f.ShownPanels;
    return &f.ShownCurves;
}

// Keeps a curve drawn now through `points` (with the colour drawn at each, or none), as the
// column of `series` (0: of the curve component); a curve of one colour drawn with values of its
// drawing's result, points `first`, first + 1, ... of a column, with that column.
void keepShownPoints(Form1& f, std::span<const graph::DataPoint> points, std::vector<tk::Colour> colours,
                     tk::Colour colour, int series, int lineStyle, std::optional<std::int32_t> first = {})
{
    std::vector<ShownCurve>* into = shownCurvesDrawnNow(f);
    if (!into)
        return;
    ShownCurve c;
    c.name = curveName(f, series, f.CurveComponent);
    c.drawing = f.ShownDrawingNow;
    c.series = static_cast<std::int16_t>(series >= 1 && series <= 3 ? series : std::clamp<int>(f.CurveComponent, 1, 3));
    c.component = f.CurveComponent;
    c.colour = colours.empty() ? colour : colours.front();
    c.colours = std::move(colours);
    c.lineStyle = static_cast<std::int16_t>(lineStyle);
    const bool lowerPanel = into == &f.ShownLowerCurves;
    if (first && c.colours.empty()) {
        c.column = columnDrawn(f, c.drawing, c.series, points, *first, lowerPanel, f.ShownPanelName);
        c.firstIndex = *first;
    }
    // The values a result holds are read there: the curve keeps only where they lie.
    const bool values = c.column == ShownColumn::None;
    c.x.reserve(points.size());
    if (values)
        c.y.reserve(points.size());
    for (const graph::DataPoint& p : points) {
        c.x.push_back(p.x);
        if (values)
            c.y.push_back(p.y);
    }
    // In the order of the columns: by drawing, then perpendicular, parallel, the third (a
    // display draws its first curve last, to lie on top).
    const auto at = std::find_if(into->begin(), into->end(), [&](const ShownCurve& k) {
        return k.drawing > c.drawing || (k.drawing == c.drawing && k.series > c.series);
    });
    into->insert(at, std::move(c));
}

} // namespace

void keepShownCurve(Form1& f, const graph::SeriesLayout& layout, int series, tk::Colour colour, int lineStyle)
{
    keepShownPoints(f, layout.points, {}, colour, series, lineStyle, clampedInt32(layout.first));
}

void keepShownColourCurve(Form1& f, std::vector<graph::DataPoint> points, std::vector<tk::Colour> colours,
                          tk::Colour colour, int series, int lineStyle)
{
    // The totals of every wavelength, not one of them.
    const std::int16_t wavelength = f.WavelengthIndex;
    f.WavelengthIndex = 0;
    keepShownPoints(f, points, std::move(colours), colour, series, lineStyle);
    f.WavelengthIndex = wavelength;
}

bool overplotsOnShow(const Form1& f)
{
    return curvesOnShow(f) && f.ShownSources.size() > 1 && !f.ShownCurves.empty();
}

void beginRedrawOfShownGraph(Form1& f, bool replot)
{
    f.ShownRedrawing = overplotsOnShow(f);
    if (!f.ShownRedrawing)
        return;
    f.ShownRedrawReplot = replot;
    f.RedrawAxes = f.ShownAxes;
    // (Those drawn from their results still read their values there as the redraw lays them out
    // and fits "Automatic" to them, and keep none after it.)
    f.RedrawCurves = f.ShownCurves;
    f.RedrawAside = f.ShownAside;
    f.RedrawSources = f.ShownSources;
    f.RedrawLowerAxes = f.ShownLowerAxes;
    f.RedrawLowerCurves = f.ShownLowerCurves;
}

void endRedrawOfShownGraph(Form1& f)
{
    f.ShownRedrawing = false;
    f.ShownRedrawReplot = false;
    f.RedrawCurves.clear();
    f.RedrawAside.clear();
    f.RedrawSources.clear();
    f.RedrawLowerCurves.clear();
}

bool redrawingShownGraph(const Form1& f)
{
    // Only a frame of the same graph can take the kept curves.
    return f.ShownRedrawing && f.RedrawAxes.graphType == f.GraphType && f.RedrawAxes.graphSubtype == f.GraphSubtype;
}

std::vector<std::string> shownLegends(const Form1& f) { return graph::drawingLegends(f.ShownSources); }

void drawShownLegend(Form1& f)
{
    if (!curvesOnShow(f) || f.ShownSources.size() < 2)
        return;
    tk::Canvas& c = f.surface();
    const std::vector<std::string> legends = shownLegends(f);
    const QString font = c.fontName();
    const double size = c.fontSize();
    const bool bold = c.fontBold();
    const tk::Colour fore = c.foreColor();
    const int width = c.drawWidth(), style = c.drawStyle();
    c.setFontName("MS Sans Serif");
    c.setFontSize(8);
    c.setFontBold(false);
    c.setDrawWidth(2);
    c.setDrawStyle(tk::Canvas::Solid);
    const double line = 450, gap = 120, pad = 90;
    const double rowHeight = c.textHeight() + 30;
    double textWidth = 0;
    for (const std::string& l : legends)
        textWidth = std::max(textWidth, c.textWidth(QString::fromStdString(l)));
    const double w = pad + line + gap + textWidth + pad;
    const double h = pad + rowHeight * static_cast<double>(legends.size()) + pad - 30;
    const double right = f.ShownAxes.right - 60, top = f.ShownAxes.top + 60;
    const double left = std::max(f.ShownAxes.left + 60, right - w);
    const int fillStyle = c.fillStyle();
    const tk::Colour fillColour = c.fillColor();
    c.setFillStyle(tk::Canvas::FillSolid);
    c.setFillColor(tk::kWhite);
    c.setDrawWidth(1);
    c.box(left, top, right, top + h, tk::RGB(128, 128, 128));
    c.setFillStyle(fillStyle);
    c.setFillColor(fillColour);
    for (std::size_t k = 0; k < legends.size(); ++k) {
        tk::Colour colour = tk::kBlack;
        for (const ShownCurve& curve : f.ShownCurves)
            if (curve.drawing == static_cast<std::int32_t>(k)) {
                colour = curve.colour;
                break;
            }
        const double y = top + pad + rowHeight * static_cast<double>(k);
        c.setDrawWidth(2);
        c.line(left + pad, y + rowHeight / 2 - 15, left + pad + line, y + rowHeight / 2 - 15, colour);
        c.setDrawWidth(1);
        c.setForeColor(tk::kBlack);
        c.setCurrentX(left + pad + line + gap);
        c.setCurrentY(y);
        c.printInline(QString::fromStdString(legends[k]));
    }
    c.setFontName(font);
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setForeColor(fore);
    c.setDrawWidth(width);
    c.setDrawStyle(style);
}
