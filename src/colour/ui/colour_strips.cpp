#include "colour/ui/colour_strips.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "colour/captured_light.h"
#include "colour/colour_cells.h"
#include "colour/colour_strips.h"
#include "colour/ui/colour_window.h"
#include "colour/ui/kept_colours.h"
#include "control/angle_results.h"
#include "graph/colour_curve_window.h"
#include "graph/graph_window.h"
#include "graph/shown_curves_window.h"
#include "graph/shown_image_window.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/run_display.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

// The band of the three strips above the plot: below the command buttons (which end at 2860
// twips) and above the top value of the axis.
constexpr double kStripTop = 2870;
constexpr double kStripHeight = 155;

std::span<const double> curveOf(const Array1<double>& a) { return a.span(); }

// The strips' captions in the left margin beside their strips, in the window's font restored
// afterwards. A narrow small font keeps the third caption clear of the exponent of the axis's
// top value, which stands just left of the plot beside it.
void stripCaptions(Form1& f, tk::Colour colour, const char* third)
{
    tk::Canvas& c = f.surface();
    const QString name = c.fontName();
    const double size = c.fontSize();
    const bool bold = c.fontBold();
    c.setFontName(QStringLiteral("DejaVu Sans Condensed"));
    c.setFontSize(6);
    c.setFontBold(false);
    c.setForeColor(colour);
    const std::pair<double, const char*> lines[] = {
        {kStripTop, "Perpendicular"}, {kStripTop + kStripHeight, "Parallel"}, {kStripTop + 2 * kStripHeight, third}};
    for (const auto& [y, text] : lines) {
        // Each redraw prints on the margin's own colour: printed over itself, the smoothed
        // edges of the letters would darken with every redraw.
        const QString caption = QString::fromLatin1(text);
        c.fillBox(0, y, c.textWidth(caption), y + c.textHeight(caption), c.backColor());
        c.setForeColor(colour);
        c.setCurrentX(0);
        c.setCurrentY(y);
        c.print(caption);
    }
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(bold);
}

void keepPixels(Form1& f, const colour::Rgb& perp, const colour::Rgb& para, const colour::Rgb& unpol)
{
    const auto put = [](const colour::Rgb& c, float& r, float& g, float& b) {
        r = static_cast<float>(c.red);
        g = static_cast<float>(c.green);
        b = static_cast<float>(c.blue);
    };
    put(perp, f.PixelRedPerp, f.PixelGreenPerp, f.PixelBluePerp);
    put(para, f.PixelRedPara, f.PixelGreenPara, f.PixelBluePara);
    put(unpol, f.PixelRedUnpol, f.PixelGreenUnpol, f.PixelBlueUnpol);
}

// Rows row .. row + 2 of a table at one sample.
void storeRow(Array2<float>& t, std::int32_t row, std::int64_t sample, const colour::Rgb& c)
{
    if (!t.contains(row + 2, sample))
        return;
    const auto k = static_cast<std::int32_t>(sample);
    t(row, k) = static_cast<float>(c.red);
    t(row + 1, k) = static_cast<float>(c.green);
    t(row + 2, k) = static_cast<float>(c.blue);
}

tk::Colour paintColour(const colour::Rgb& c) { return static_cast<tk::Colour>(colour::displayColour(c)); }

// The Simulation button after a colour graph, in its place in the command row.
void showSimulationButton(Form1& f)
{
    if (kinds::isAngleGraph(f.GraphType) && (f.ExpertMode == 2 || f.WavelengthCount > 1)) {
        showSimulation(f, true);
        enableSimulation(f, true);
    }
}

// The rows of a white-light table that the stored layout fills.
std::int32_t storedRows(const colour::ColourSumRules& r)
{
    switch (r.rows) {
    case colour::WaveRows::OneWavelength: return 1;
    case colour::WaveRows::SingleWavelengths: return r.wavelengthCount;
    case colour::WaveRows::ColourSums: return 3;
    }
    return 0;
}

} // namespace

colour::AngleColourRules angleColourRules(const Form1& f)
{
    colour::AngleColourRules r;
    r.rows = colourSumRules(f);
    r.wavelengthColour = {f.ColourRed, f.ColourGreen, f.ColourBlue};
    return r;
}

colour::NormaliserSettings normaliserSettings(const Form1& f, bool image)
{
    colour::NormaliserSettings n;
    n.image = image;
    n.oneWavelength = f.WavelengthCount == 1;
    n.frozen = f.values().setNormalisation;
    n.unpolarisedByAll = f.values().normalised;
    n.columnByColumn = QString::fromStdString(f.values().lee) == QStringLiteral("Normalised");
    n.maxima = {f.ColourMaxPerp, f.ColourMaxPar, f.ColourMax, f.ColourMaxUnpol};
    n.frozenMaxima = {f.FrozenColourMaxPerp, f.FrozenColourMaxPar, 0, f.FrozenColourMaxUnpol};
    n.dataMax = f.DataMax;
    n.mapValueMax = f.MapValueMax;
    return n;
}

namespace {

// Where one cell's three colours go: the capture table (sample k), or three boxes on the window,
// filled together at `fill` (a column of an image, or the strips).
struct CellOutput {
    Form1& f;
    bool capture = false;
    std::int32_t first = 0;  // the first displayed angle: sample 0 of the capture
    std::vector<tk::Canvas::FilledBox> pending;

    void fill()
    {
        f.surface().fillBoxes(pending);
        pending.clear();
    }

    void put(std::int32_t i, const colour::Rgb& perp, const colour::Rgb& para, const colour::Rgb& unpol,
             const colour::Span (&boxes)[3][2])
    {
        if (capture) {
            const std::int64_t k = i - first;
            storeRow(f.SimColourTable, 0, k, perp);
            storeRow(f.SimColourTable, 3, k, para);
            storeRow(f.SimColourTable, 6, k, unpol);
            return;
        }
        const colour::Rgb* colours[] = {&perp, &para, &unpol};
        for (int p = 0; p < 3; ++p)
            pending.push_back(
                {boxes[p][0].from, boxes[p][1].from, boxes[p][0].to, boxes[p][1].to, paintColour(*colours[p])});
    }
};

// The column StepIndex of a colour image: the colours of the computed angles kept (before
// smoothing) in the Lee image arrays, then the displayed cells painted from what was kept, as a
// redraw of the image paints them.
void imageColumn(Form1& f, const colour::StripSource& perp, const colour::StripSource& para,
                 const colour::BowSettings& s, const colour::Span& column, CellOutput& out)
{
    const std::int32_t firstCalc = f.FirstCalcIndex, lastCalc = f.LastCalcIndex;
    const std::int64_t rows = std::max<std::int64_t>(lastCalc - firstCalc + 1, 0);
    std::vector<float> kept(static_cast<std::size_t>(rows) * 6);
    for (std::int64_t r = 0; r < rows; ++r) {
        const std::int32_t i = firstCalc + static_cast<std::int32_t>(r);
        const colour::Rgb p = colour::asSingle(colour::unsmoothedColour(perp, s.rules, i));
        const colour::Rgb q = colour::asSingle(colour::unsmoothedColour(para, s.rules, i));
        float* k = &kept[static_cast<std::size_t>(r) * 6];
        k[0] = static_cast<float>(p.red), k[1] = static_cast<float>(p.green), k[2] = static_cast<float>(p.blue);
        k[3] = static_cast<float>(q.red), k[4] = static_cast<float>(q.green), k[5] = static_cast<float>(q.blue);
        storeColour(f.LeeComp1Perp, f.LeeComp2Perp, f.LeeComp3Perp, r, f.StepIndex, p);
        storeColour(f.LeeComp1Para, f.LeeComp2Para, f.LeeComp3Para, r, f.StepIndex, q);
    }
    const float* base = kept.data();
    const colour::StoredColumn keptPerp{base, base + 1, base + 2, 6, rows};
    const colour::StoredColumn keptPara{base + 3, base + 4, base + 5, 6, rows};
    colour::ImageColumnRules rules;
    rules.firstCalc = firstCalc;
    rules.sun = s.rules.rows.sun;
    rules.disc = s.rules.rows.disc;
    rules.difference = s.difference;

    colour::Normalisers n = s.normalisers;
    if (normaliserSettings(f, true).columnByColumn) {
        // Each column by its own maxima, kept as the image keeps them.
        const colour::ColourMaxima m = colour::imageColumnMaxima(keptPerp, keptPara, rules, s.first, s.last);
        const float kept3[] = {static_cast<float>(m.perp), static_cast<float>(m.par), static_cast<float>(m.unpol)};
        for (std::int32_t k = 1; k <= 3; ++k)
            if (f.LeeStepValues.contains(f.StepIndex, k))
                f.LeeStepValues(f.StepIndex, k) = kept3[k - 1];
        n = {std::max(kept3[0], kept3[1]), std::max(kept3[0], kept3[1]), kept3[2]};
    }
    f.ColourNormMax = n.perp;

    const double panel = f.MapPanelWidth;
    // A Lee diagram is drawn column by column as it is computed: its cells are kept as the redraw
    // of the whole image keeps them, for the text export and the readout.
    const bool lee = kinds::isLeeDiagram(f.GraphType);
    const std::int64_t columns = clampedInt32(f.MapParamSteps) + 1, shownRows = s.last - s.first + 1;
    std::optional<ShownImageKeeper> shown;
    if (lee)
        shown.emplace(f, columns, shownRows, panel, f.StepIndex == 0);
    // Cells no one will see: the whole map is drawn again from the kept colours straight after.
    const bool unpainted = ImageColumnsUnpainted::active() && !shown && !out.capture;
    // The column's cells as a drawn column of three panels (the canvas converts each row's pixels
    // once): the same pixels and figure as its boxes filled one after the other.
    const auto cellRows = static_cast<std::size_t>(std::max<std::int64_t>(shownRows, 0));
    const std::size_t paintedRows = out.capture || unpainted ? 0 : cellRows;
    std::vector<tk::Colour> colours(3 * paintedRows);
    std::vector<double> top(paintedRows), bottom(paintedRows);
    // (Unpainted, only the last cell's colours are formed: its pixels are kept.)
    const auto firstFormed = static_cast<std::int32_t>(unpainted ? std::max(s.first, s.last) : s.first);
    for (std::int32_t i = firstFormed; i <= s.last; ++i) {
        const colour::ImageCell c = colour::imageCell(keptPerp, keptPara, rules, i);
        if (lee) {
            storeColour(f.LeeOut1Perp, f.LeeOut2Perp, f.LeeOut3Perp, i - firstCalc, f.StepIndex, c.perp);
            storeColour(f.LeeOut1Para, f.LeeOut2Para, f.LeeOut3Para, i - firstCalc, f.StepIndex, c.para);
        }
        colour::Rgb p, q, u;
        if (s.saturated) {
            p = colour::finishedCell(c.perp, c.perp.largest(), 1.0, s.finish);
            q = colour::finishedCell(c.para, c.para.largest(), s.brightness, s.finish);
            u = colour::finishedCell(c.unpol, c.unpol.largest(), s.brightness, s.finish);
        } else {
            p = colour::finishedCell(c.perp, n.perp, s.brightness, s.finish);
            q = colour::finishedCell(c.para, n.par, s.brightness, s.finish);
            u = colour::finishedCell(c.unpol, n.unpol, s.brightness, s.finish);
        }
        const colour::Span y = colour::cellSpan(i, s.first, s.last, s.lo, s.hi);
        if (out.capture) {
            const colour::Span boxes[3][2] = {{column, y},
                                              {{column.from + panel, column.to + panel}, y},
                                              {{column.from + 2 * panel, column.to + 2 * panel}, y}};
            out.put(i, p, q, u, boxes);
        } else if (!unpainted) {
            const auto k = static_cast<std::size_t>(i - s.first);
            top[k] = y.from;
            bottom[k] = y.to;
            colours[k] = paintColour(p);
            colours[cellRows + k] = paintColour(q);
            colours[2 * cellRows + k] = paintColour(u);
        }
        if (shown) {
            const std::int64_t k = i - s.first;
            if (f.StepIndex == 0)
                shown->row(k, y.from, y.to, (i - 1) * f.PlotStep);
            shown->cell(0, f.StepIndex, k, paintColour(p), c.perp);
            shown->cell(1, f.StepIndex, k, paintColour(q), c.para);
            shown->cell(2, f.StepIndex, k, paintColour(u), c.unpol);
        }
        if (i == s.last)
            keepPixels(f, p, q, u);
    }
    if (paintedRows > 0) {
        const double left[] = {column.from, column.from + panel, column.from + 2 * panel};
        const double right[] = {column.to, column.to + panel, column.to + 2 * panel};
        const tk::Canvas::CellColumns cells{.columns = 1,
                                            .rows = static_cast<std::int64_t>(cellRows),
                                            .across = 3,
                                            .left = left,
                                            .right = right,
                                            .top = top,
                                            .bottom = bottom,
                                            .colours = colours};
        f.surface().fillCellColumns(cells, 0, 1);
    }
    if (shown) {
        shown->column(f.StepIndex, column.from, column.to, imageColumnValue(f, f.StepIndex));
        if (f.StepIndex == columns - 1)
            shown->done(false);
    }
}

bool imageColumnsUnpainted = false;

} // namespace

ImageColumnsUnpainted::ImageColumnsUnpainted() : before_(imageColumnsUnpainted) { imageColumnsUnpainted = true; }
ImageColumnsUnpainted::~ImageColumnsUnpainted() { imageColumnsUnpainted = before_; }
bool ImageColumnsUnpainted::active() { return imageColumnsUnpainted; }

void PlotBow(Form1& f)
{
    tk::DoEvents();
    const auto type = f.GraphType;
    const bool image = kinds::isPictureFamily(type) || kinds::isVolume(type);
    const bool inner = kinds::isTwoParameterMap(type);

    // The column of the current step: half columns at the first and last step.
    colour::Span column;
    if (image) {
        const std::int64_t s0 = kinds::isImpulseResponse(type) ? f.TimeIndexFirst : 0;
        const std::int64_t sLast =
            kinds::isImpulseResponse(type) ? f.TimeIndexLast : clampedInt32(f.MapParamSteps);
        column = colour::cellSpan(f.StepIndex, s0, sLast, f.PlotLeft, f.MapPanelWidth);
        f.MapColumnWidth = static_cast<float>(colour::cellPitch(s0, sLast, f.PlotLeft, f.MapPanelWidth));
    }

    // The index window of the displayed and computed angles.
    if (inner) {
        f.XMin = f.MapXmin;
        f.XMax = f.MapXmax;
        f.FirstPointIndex = f.FirstCalcIndex = 1;
        f.LastPointIndex = f.LastCalcIndex = clampedInt32(1 + f.MapXStep);
    } else if (!kinds::anglesPastTheGrid(f.CalcMethod)) {
        f.XMin = textValue(f.values().xmin);
        f.XMax = textValue(f.values().xmax);
        f.PlotStep = runStep(f);
        f.AnglePoints = 2.0 * f.AngleCount - 1;
        f.FirstPointIndex = clampedInt32(f.XMin / f.PlotStep + 1);
        f.LastPointIndex = clampedInt32(f.XMax / f.PlotStep + 1);
        const control::AngleWindow w =
            control::calculationWindow(f.FirstPointIndex, f.LastPointIndex, f.SunDiscSteps, f.AnglePoints);
        f.FirstCalcIndex = w.first;
        f.LastCalcIndex = w.last;
    }
    const std::int32_t first = f.FirstPointIndex, last = f.LastPointIndex;

    // The capture table: the displayed angles, sample 0 at the first.
    CellOutput out{f, f.SimulationCapture == 1, first, {}};
    if (out.capture) {
        f.SimColourTable.redim(8, std::max(last - first, -1));
        f.SimColourXMin = (first - 1) * f.PlotStep;
        f.SimColourXMax = (last - 1) * f.PlotStep;
        f.SimColourStep = f.PlotStep;
        f.SimLight = {};
    }
    if (!image)
        stripCaptions(f, tk::kBlack, "Unpolarized");

    colour::BowSettings s;
    s.rules = angleColourRules(f);
    s.first = first;
    s.last = last;
    s.lo = image ? f.PlotTop : f.PlotLeft;
    s.hi = image ? f.PlotBottom : f.PlotRight;
    s.normalisers = colour::stripNormalisers(normaliserSettings(f, image));
    s.brightness = colour::brightnessOf(textValue(f.values().bright));
    s.saturated = f.values().saturatedColours;
    s.difference = kinds::mapShowsEfficiencies(type, f.GraphSubtype);
    s.finish = colourFinishOf(f);
    f.ColourNormMax = s.normalisers.perp;

    colour::StripSource perp{waveTable(f.WaveIntensityPerp), {}};
    colour::StripSource para{waveTable(f.WaveIntensityPara), {}};
    if (image) {
        imageColumn(f, perp, para, s, column, out);
    } else {
        // One wavelength on an angle graph: the brightness of the curves as drawn.
        if (f.WavelengthCount == 1) {
            perp.curve = curveOf(f.IntensityPerp);
            para.curve = curveOf(f.IntensityPara);
        }
        // The light behind the captured colours, for a painting that shows part of the angles:
        // white light scaled by the run's maxima (a frozen or saturated scale stands as it is).
        colour::CapturedLight& captured = f.SimLight;
        if (out.capture && f.WavelengthCount > 1 && !s.saturated && !normaliserSettings(f, false).frozen) {
            captured.rescale = true;
            captured.size(std::max(last - first + 1, 0));
            captured.firstIndex = first;
            captured.step = f.PlotStep;
            captured.settings = normaliserSettings(f, false);
            captured.brightness = s.brightness;
            captured.finish = s.finish;
            captured.cones = colourScaleCones(f);
            captured.reach = colourScaleReach(f);
        }
        // A single angle makes no strip (an image's single row fills its column).
        bool lit = false;
        for (std::int32_t i = first; i <= last && last > first; ++i) {
            const colour::BowCell cell = colour::bowCell(perp, para, s, i);
            if (captured.rescale)
                captured.put(i - first, cell.light[0], cell.light[1], cell.light[2]);
            for (const colour::Rgb* c : {&cell.perp, &cell.para, &cell.unpol})
                lit = lit || c->red >= 0.5 || c->green >= 0.5 || c->blue >= 0.5;
            const colour::Span x = cell.span;
            const colour::Span boxes[3][2] = {{x, {kStripTop, kStripTop + kStripHeight}},
                                              {x, {kStripTop + kStripHeight, kStripTop + 2 * kStripHeight}},
                                              {x, {kStripTop + 2 * kStripHeight, kStripTop + 3 * kStripHeight}}};
            out.put(i, cell.perp, cell.para, cell.unpol, boxes);
            if (i == last)
                keepPixels(f, cell.perp, cell.para, cell.unpol);
        }
        out.fill();
        // White light that the scale leaves black everywhere is worth a word (no light at all, a
        // normaliser of 0, is black without one).
        const colour::Normalisers& n = s.normalisers;
        const bool light = n.perp > 0 || n.par > 0 || n.unpol > 0;
        if (!lit && light && !out.capture && f.WavelengthCount > 1 && last > first && !s.saturated)
            tk::MsgBox("The colour strips are black: the light is too faint for the scale of the colours. "
                       "Choose a larger Brightness, or switch Set normalisation off.",
                       tk::OkOnly, "Colour strips");
    }

    tk::Canvas& c = f.surface();
    c.setFontSize(8);
    c.setForeColor(tk::kBlack);
    if (f.values().sizeSpecial)
        c.setFontSize(16);
    showSimulationButton(f);
}

void PlotBow2(Form1& f)
{
    tk::DoEvents();
    f.XMin = textValue(f.values().xmin);
    f.XMax = textValue(f.values().xmax);
    f.PlotStep = runStep(f);
    stripCaptions(f, tk::RGB(0, 0, 255), "Unpolarised");

    // First pass: the scaled colours of the displayed angles of the stored result, in a table of
    // this routine's own.
    colour::BowSettings s;
    s.rules = angleColourRules(f);
    s.first = f.FirstPointIndex;
    s.last = f.LastPointIndex;
    s.normalisers = colour::stripNormalisers(normaliserSettings(f, false));
    s.brightness = colour::brightnessOf(textValue(f.values().bright));
    colour::StripSource perp{waveTable(f.WaveIntensityPerp), {}};
    colour::StripSource para{waveTable(f.WaveIntensityPara), {}};
    if (f.WavelengthCount == 1) {
        perp.curve = curveOf(f.IntensityPerp);
        para.curve = curveOf(f.IntensityPara);
    }
    const colour::CubicStrip strip(perp, para, s);

    // Second pass: the sub-steps, each strip finished and painted.
    const colour::ColourFinish finish = colourFinishOf(f);
    const colour::SubStepCells cells = colour::subStepCells(strip.samples(), f.PlotStep, f.PlotLeft, f.PlotRight);
    tk::Canvas& c = f.surface();
    colour::Rgb painted[3];
    for (std::int64_t k = 0; k < cells.count; ++k) {
        const colour::CubicStrip::Colours v = strip.interpolated(cells.position(k));
        const colour::Span x = cells.span(k);
        const colour::Rgb* colours[] = {&v.perp, &v.para, &v.unpol};
        for (int row = 0; row < 3; ++row) {
            painted[row] = colour::finishScaled(*colours[row], finish);
            colour::raiseNegatives(painted[row]);
            const double y = kStripTop + row * kStripHeight;
            c.fillBox(x.from, y, x.to, y + kStripHeight, paintColour(painted[row]));
        }
    }
    if (cells.count > 0)
        keepPixels(f, painted[0], painted[1], painted[2]);
    c.setForeColor(tk::kBlack);
    showBrightnessBesideStrips(f, true);
    if (kinds::isAngleGraph(f.GraphType) && f.ExpertMode == 2)
        showSimulation(f, true);
}

void PlotNColour(Form1& f)
{
    const colour::ColourSumRules rules = colourSumRules(f);
    Array2<double>& perp = f.WaveIntensityPerp;
    Array2<double>& para = f.WaveIntensityPara;
    Array2<double>& unpol = f.WaveIntensityUnpol;
    // The unpolarised rows are this routine's to form: they get the bounds of the stored ones.
    if (unpol.upper1() < perp.upper1() || unpol.upper2() < perp.upper2())
        unpol.redim(perp.upper1(), perp.upper2());
    const std::int32_t firstCalc = std::max(f.FirstCalcIndex, 0);
    const std::int32_t lastCalc =
        std::min({f.LastCalcIndex, perp.upper2(), para.upper2(), f.IntensityPerp.upper(), f.IntensityPara.upper(),
                  f.IntensityUnpol.upper(), f.PlotPerp.upper(), f.PlotPara.upper(), f.PlotUnpol.upper()});
    const auto formRow = [&](std::int32_t k, bool curves) {
        if (k > perp.upper1() || k > para.upper1())
            return;
        for (std::int32_t j = firstCalc; j <= lastCalc; ++j) {
            unpol(k, j) = (perp(k, j) + para(k, j)) / 2;
            if (curves) {
                f.IntensityPerp[j] = perp(k, j);
                f.IntensityPara[j] = para(k, j);
                f.IntensityUnpol[j] = unpol(k, j);
            }
        }
    };

    // The graph on show drawn again at another size draws the curves it shows, overplotted ones
    // too, instead of the last run's; the strips are the last run's.
    const bool fromShownGraph = redrawingShownGraph(f) && !f.values().intPol;
    // A run drawn over the graph opens a drawing of its own, for all its curves.
    beginShownDrawing(f);

    // 1. The single wavelengths, each in its own colour, when the rows hold them.
    if (f.values().components == 1 && rules.rows == colour::WaveRows::SingleWavelengths && !redrawingShownGraph(f)) {
        for (f.WavelengthIndex = 1; f.WavelengthIndex <= f.WavelengthCount; ++f.WavelengthIndex) {
            formRow(f.WavelengthIndex, true);
            Display(f, f.IntensityPerp, f.IntensityPara, f.IntensityUnpol);
        }
    } else {
        // Every stored row, since the colour curves read them all.
        for (std::int32_t k = 1; k <= storedRows(rules); ++k)
            formRow(k, false);
    }

    // 2. The totals of row 0, smoothed over the sun's disc on angle graphs.
    f.AnglePoints = 2.0 * f.AngleCount - 1;
    const colour::SunDisc disc = sunDiscOf(f);
    const bool sun = f.values().lightSource == settings::LightSource::Sun && kinds::isAngleGraph(f.GraphType);
    const colour::WaveTable perpRows = waveTable(perp), paraRows = waveTable(para);
    for (std::int32_t j = firstCalc; j <= lastCalc; ++j) {
        double p = perpRows.at(0, j), q = paraRows.at(0, j);
        if (sun) {
            p = colour::smoothOverSunDisc(disc, j, p, [&](std::int64_t n) { return perpRows.at(0, n); });
            q = colour::smoothOverSunDisc(disc, j, q, [&](std::int64_t n) { return paraRows.at(0, n); });
        }
        f.IntensityPerp[j] = p;
        f.IntensityPara[j] = q;
        f.IntensityUnpol[j] = (p + q) / 2;
    }
    tk::DoEvents();

    // 3. "Intensity + Polarisation": the totals in the top 45 % of the plot, their degree of
    // polarisation in the bottom 45 %.
    if (f.values().intPol) {
        if (f.RunState != kRunOverplot)
            f.surface().cls();
        const float top = f.PlotTop, bottom = f.PlotBottom;
        // The two panels are a graph of their own: framed whichever wavelength was drawn last.
        f.WavelengthIndex = 1;
        f.KeepYLimits = 0;
        f.PlotBottom = top + 0.45f * (bottom - top);
        Display(f, f.IntensityPerp, f.IntensityPara, f.IntensityUnpol);
        f.PlotBottom = bottom;
        f.PlotTop = top + 0.55f * (bottom - top);
        f.KeepYLimits = 1;
        for (std::int32_t j = firstCalc; j <= lastCalc; ++j) {
            const double p = f.IntensityPerp[j], q = f.IntensityPara[j];
            f.PlotPerp[j] = (p != 0 || q != 0) ? (p - q) / (q + p) : 0;
            f.PlotPara[j] = 0;
            f.PlotUnpol[j] = 0;
        }
        Display(f, f.PlotPerp, f.PlotPara, f.PlotUnpol);
        f.KeepYLimits = 0;
        f.PlotTop = top;
        f.PlotBottom = bottom;
        return;
    }

    // 4. The colour curves of the chosen polarisations, then the strips.
    const QString pol = QString::fromStdString(f.values().polarisation);
    const bool all = pol == QStringLiteral("All 3"), both = pol == QStringLiteral("Both");
    if (fromShownGraph) {
        drawKeptCurves(f);
    } else {
        if (all || both || pol == QStringLiteral("Perpendicular")) {
            f.CurveMode = 1;
            f.ShownSeries = 1;
            PlotColour(f, perp, f.IntensityPerp, f.XMin, f.XMax, f.YMin, f.YMax);
        }
        if (all || both || pol == QStringLiteral("Parallel")) {
            f.CurveMode = 0;
            f.ShownSeries = 2;
            PlotColour(f, para, f.IntensityPara, f.XMin, f.XMax, f.YMin, f.YMax);
        }
        if (all || pol == QStringLiteral("Unpolarised")) {
            f.ShownSeries = 3;
            PlotColour(f, unpol, f.IntensityUnpol, f.XMin, f.XMax, f.YMin, f.YMax);
        }
        f.ShownSeries = 0;
        if (beginShownDrawing(f) > 0)
            drawShownLegend(f);
    }
    if (f.values().interpolate)
        PlotBow2(f);
    else
        PlotBow(f);
}
