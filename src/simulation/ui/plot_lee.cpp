// PlotLee: the passes over the kept colours and the drawing of the cells (the arithmetic in
// simulation/lee_image.h and colour/colour_cells.h), and the panels around them.
#include "mainwindow/selection_services.h"
#include "simulation/ui/plot_lee.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "colour/false_colours.h"
#include "colour/ui/colour_window.h"
#include "colour/ui/kept_colours.h"
#include "control/commands.h"
#include "control/maps_driver.h"
#include "graph/display_options.h"
#include "graph/map_axes_window.h"
#include "graph/shown_image_window.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "numeric/elementary.h"
#include "parallel/job_control.h"
#include "parallel/ui/run_jobs.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/text_conversion.h"
#include "platform/user_pick.h"
#include "simulation/lee_image.h"
#include "timedomain/impulse_graph.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/run_numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;

namespace {

bool atPixelColumns = false;
std::int64_t columnsFormed = 0;

using tk::qs;

bool efficiencyMap(const Form1& f)
{
    return kinds::mapShowsEfficiencies(f.GraphType, f.GraphSubtype);
}

bool rowsAreAngles(const Form1& f) { return !kinds::isTwoParameterMap(f.GraphType); }

// The values a map is drawn with: those of the run that made it, whatever the boxes say now (they
// are the next run's). A stopped map that gave way to the complete one is drawn on that one's axes.
const settings::WindowValues& drawnWith(const Form1& f) { return kinds::isMap(f.GraphType) ? f.run() : f.values(); }

std::int32_t whole(double v) { return clampedInt32(v); }

// The panels: geometry by graph size, axes, vertical titles and captions.
void panels(Form1& f)
{
    auto& canvas = f.surface();
    f.PlotLeft = 1000;
    f.PlotTop = 3400;
    if (f.values().graphSize == settings::GraphSize::VeryLarge) {
        f.MapPanelWidth = tk::windowWidth(f) / 3.1;
    } else if (f.values().graphSize == settings::GraphSize::Large) {
        f.MapPanelWidth = 5000;
        if (kinds::isImpulseResponse(f.GraphType))
            f.PlotTop = 3900;
    } else if (f.values().graphSize == settings::GraphSize::Medium) {
        f.MapPanelWidth = 4000;
    } else if (f.values().graphSize == settings::GraphSize::Small) {
        f.MapPanelWidth = 3000;
    }
    const double L = f.PlotLeft, T = f.PlotTop, B = f.PlotBottom, W = f.MapPanelWidth;
    auto& svc = control::services();
    for (int k = 0; k < 3; ++k)
        svc.DrawMapAxes(f, k * W + L, (k + 1) * W, T, B, f.MapParamMin, f.MapParamMax, textValue(drawnWith(f).xmin),
                        textValue(drawnWith(f).xmax));

    tk::PictureBox* angle[] = {&Picture1(f), &Picture2(f), &Picture3(f)};
    tk::PictureBox* size[] = {&Picture1a(f), &Picture2a(f), &Picture3a(f)};
    tk::PictureBox* imag[] = {&Picture1b(f), &Picture2b(f), &Picture3b(f)};
    const auto t = f.GraphType;
    tk::PictureBox** shown = kinds::imaginaryIndexInRows(t) ? imag : kinds::isSizeParameterMap(t) ? size : angle;
    for (auto** row : {angle, size, imag})
        if (row != shown)
            for (int k = 0; k < 3; ++k)
                row[k]->setVisible(false);
    const double left = kinds::imaginaryIndexInRows(t) ? -800 : -700;
    const double top = kinds::imaginaryIndexInRows(t) ? -1200 : kinds::isSizeParameterMap(t) ? -600 : -1000;
    for (int k = 0; k < 3; ++k)
        PlaceAxisTitle(f, *shown[k], k * W + L + left, (B + T) / 2 + top, k * W + 15);
    const bool special = f.values().sizeSpecial;
    if (special)
        for (auto** row : {angle, size, imag})
            for (int k = 0; k < 3; ++k)
                row[k]->setVisible(false);
    if (special) {
        canvas.setFontSize(18);
        canvas.setFontBold(true);
    }
    const bool q = efficiencyMap(f);
    const QString captions[3] = {q ? "Qext" : special ? "Perpendicular polarization" : "Perpendicular polarisation",
                                 q ? "Qsca" : special ? "Parallel polarization" : "Parallel polarisation",
                                 q ? "Qabs" : special ? "Unpolarized" : "Unpolarised"};
    const int printed = mnuSpecial(f).enabled() ? 2 : 3;
    for (int k = 0; k < printed; ++k) {
        canvas.setCurrentX((W + L) / 2 + k * W - canvas.textWidth(captions[k]) / 2);
        canvas.setCurrentY(T - (special ? 300 : 200) - canvas.textHeight(captions[k]) / 2);
        canvas.print(captions[k]);
    }
}

// "Scale maximum = " and the value the scale is relative to; the impulse response's, which
// reaches far beyond a million, in the scientific form from there on.
QString scaleMaximum(const Form1& f)
{
    const double m = f.MapValueMax;
    const bool plain = m > 1 && !(kinds::isImpulseResponse(f.GraphType) && m >= 1e6);
    return "Scale maximum = " + (plain ? tk::printedNumber(RoundDecimals(m, 3)) : qs(scientificText(m)));
}

// The logarithmic false-colour scale over the third panel.
void logarithmicScale(Form1& f, double K)
{
    auto& canvas = f.surface();
    const double L = f.PlotLeft, T = f.PlotTop, W = f.MapPanelWidth;
    const bool special = f.values().sizeSpecial, vlarge = f.values().graphSize == settings::GraphSize::VeryLarge;
    const double y1 = special ? T - 900 : vlarge ? T - 700 : mnuSpecial(f).enabled() ? T - 600 : T - 600;
    const double y2 = special ? T - 600 : vlarge ? T - 400 : mnuSpecial(f).enabled() ? T - 200 : T - 400;
    auto x = [&](double v) { return 2 * W + L + (W - L) * std::fabs(v) / 2.8; };
    for (int i = 10; i <= 7000; ++i) {
        ColourScale(f, 0.4 * (-0.001 * i));
        const double xv = x(0.4 * (-0.001 * i));
        canvas.line(xv, y1, xv, y2);
    }
    canvas.setForeColor(tk::kBlack);
    canvas.box(2 * W + L, y1, 3 * W, y2);
    const double tickTop = special ? T - 1000 : vlarge ? T - 800 : T - 650;
    const double tickBottom = special ? T - 900 : vlarge ? T - 700 : T - 600;
    const double span = 2.8 * K;
    const double pitch = (W - L) / span;  // twips per decade
    // A label every q decades (the exponent in small figures after its "10"), far enough apart
    // that no two overprint at a large colour scale; a tick every decade, or as often as stays
    // apart on the screen.
    const QString font = canvas.fontName();
    const double size = canvas.fontSize();
    const bool bold = canvas.fontBold();
    auto smallFigures = [&] {
        canvas.setFontName("Small Fonts");
        canvas.setFontSize(special ? 12 : 7);
        canvas.setFontBold(false);
    };
    auto ownFont = [&] {
        canvas.setFontName(font);
        canvas.setFontSize(size);
        canvas.setFontBold(bold);
    };
    smallFigures();
    const double exponentWidth = canvas.textWidth(QString::number(-static_cast<int>(std::floor(span))));
    ownFont();
    const double labelWidth = canvas.textWidth("10") + (special ? 100 : 75) + exponentWidth + 60;
    const int steps[] = {1, 2, 3, 5, 6, 10, 20, 30, 50, 60, 100, 200, 300, 500, 600, 1000};
    int q = span < 9 ? 1 : span < 18 ? 3 : 6;
    for (int n : steps)
        if (n >= q && q * pitch < labelWidth)
            q = n;
    int tick = 1;
    for (int n : steps)
        if (n <= q && q % n == 0 && tick * pitch < 3 * tk::kTwipsPerPixel)
            tick = n;
    for (int d = -tick; d >= -span; d -= tick) {
        const double xd = 2 * W + L + (W - L) * std::fabs(d) / span;
        canvas.line(xd, tickTop, xd, tickBottom);
    }
    for (int d = -q; d >= -span; d -= q) {
        const double xd = 2 * W + L + (W - L) * std::fabs(d) / span;
        canvas.setCurrentX(xd - canvas.textWidth("10") / 2);
        canvas.setCurrentY(special ? T - 950 - canvas.textHeight("10") : vlarge ? T - 1000 : T - 850);
        canvas.printInline("10");
        smallFigures();
        canvas.setCurrentX(xd + (special ? 100 : 75));
        canvas.setCurrentY(special ? T - 1650 : vlarge ? T - 1100 : T - 950);
        canvas.printInline(QString::number(d));
        ownFont();
    }
    const double x0 = 2 * W + L;
    canvas.line(x0, vlarge ? T - 800 : T - 670, x0, vlarge ? T - 700 : T - 600);
    canvas.setCurrentX(x0 - canvas.textWidth("1") / 2);
    canvas.setCurrentY(special ? T - 950 - canvas.textHeight("10") : vlarge ? T - 1000 : T - 850);
    canvas.printInline("1");
    // The impulse response's colours are relative to its brightest cell, whose value is given
    // above the scale.
    if (kinds::isImpulseResponse(f.GraphType)) {
        const QString legend = scaleMaximum(f);
        canvas.setCurrentX(3 * W - 80 * legend.size());
        canvas.setCurrentY(special ? T - 1900 : vlarge ? T - 1350 : T - 1200);
        canvas.printInline(legend);
    }
}

// The linear scale of the efficiency maps over the third panel, with its legend.
void efficiencyScale(Form1& f, double K)
{
    auto& canvas = f.surface();
    const double L = f.PlotLeft, T = f.PlotTop, W = f.MapPanelWidth;
    const bool vlarge = f.values().graphSize == settings::GraphSize::VeryLarge;
    const double top = f.MapValueMax;
    // A scale without a top, or without a brightness, has no colours: no bar.
    if (top > 0 && K > 0) {
        auto x = [&](double t) { return 2 * W + L + (W - L) * t / top; };
        f.ScaleStep = static_cast<float>(top > 10 ? top / 10000 : 0.001);
        const auto steps = static_cast<std::int64_t>(std::floor(top / f.ScaleStep + 1e-9));
        for (std::int64_t i = 0; i <= steps; ++i) {
            const double t = i * static_cast<double>(f.ScaleStep);
            ColourScale(f, 4 * t / top / K);
            canvas.line(x(t), vlarge ? T - 700 : T - 400, x(t), vlarge ? T - 400 : T - 200);
        }
        canvas.setForeColor(tk::kBlack);
        for (double t = 0; t <= top; t += 0.5)
            canvas.line(x(t), vlarge ? T - 750 : T - 450, x(t), vlarge ? T - 700 : T - 400);
        for (double t = 0; t <= top; t += 1) {
            canvas.line(x(t), vlarge ? T - 780 : T - 480, x(t), vlarge ? T - 700 : T - 400);
            canvas.setCurrentX(x(t) - 100);
            canvas.setCurrentY(vlarge ? T - 1000 : T - 650);
            canvas.printInline(tk::printedNumber(t));
        }
    }
    canvas.setForeColor(tk::kBlack);
    if (f.MapCurrentMax == 0)
        f.MapCurrentMax = f.MapValueMax;
    const double y = vlarge ? T - 1300 : T - 950;
    if (f.values().mapNormalise && f.MapValueMax != f.MapCurrentMax) {
        const bool warning = f.MapCurrentMax > f.MapValueMax;
        if (warning)
            canvas.setForeColor(tk::kRed);
        canvas.setCurrentX(2 * W + L);
        canvas.setCurrentY(y);
        canvas.printInline((warning ? "WARNING: " : "") + QString("Current maximum = ") +
                           tk::printedNumber(RoundDecimals(f.MapCurrentMax, 3)));
        canvas.setForeColor(tk::kBlack);
    }
    const QString legend = scaleMaximum(f);
    canvas.setCurrentX(3 * W - 80 * legend.size());
    canvas.setCurrentY(y);
    canvas.printInline(legend);
    if (informationShown(f))
        control::services().cmdInfo_Click(f);
}

// The two lines of "Visible data" while "Map normalise" holds the scale.
void diagnosticLines(Form1& f)
{
    auto& canvas = f.surface();
    auto line = [&](double y, const QString& a, double v, const QString& b, double w) {
        canvas.setCurrentX(2000);
        canvas.setCurrentY(y);
        canvas.printInline(a + tk::printedNumber(v) + b + tk::printedNumber(w));
    };
    line(f.PlotBottom + 800, "f3maxmax = ", f.MapValueMax, "   f3maxmaxOLD = ", f.MapValueMaxOld);
    line(f.PlotBottom + 1000, "f3maxmax3 = ", f.MapUnpolMax, "   f3maxmax3OLD = ", f.MapUnpolMaxOld);
}

// What the drawing reads of the window before its passes: the second parameter's steps, the
// panels, the angle grid, the spread of sizes, the rows and the drawn columns.
struct LeeFrame {
    GraphFamily type{};
    std::int64_t s0 = 0, S = 0;            // the steps s0 .. S of the second parameter
    std::int32_t first = 0, last = 0;      // the displayed angle indices, one row each
    std::int64_t rows = 0, columns = 0;    // rows, and the steps with results
    std::int32_t storedFirst = 1;          // the first angle the calculation stored
    std::int32_t reach = 0;                // J of the spread of sizes (0: none)
    bool merged = false;                   // the impulse response: a drawn column per pixel
    bool pixelSteps = false;               // a map drawn one step a pixel column (MapAtPixelColumns)
    std::int32_t fftPoints = 0;
    double L = 0, T = 0, B = 0, W = 0;     // the first panel
    std::vector<simulation::LeeDrawnColumn> drawn;

    // The step whose values a drawn column shows: the largest of the impulse response's samples
    // is found over its steps, and a map at pixel columns shows its last step, the one a drawing
    // of every step leaves on top in that pixel column.
    std::int64_t shownStep(const simulation::LeeDrawnColumn& d) const { return pixelSteps ? d.to : d.from; }

    // The array column of step s: the impulse response's times wrap round its window.
    std::int64_t arrayColumn(std::int64_t s) const
    {
        if (!merged || fftPoints <= 0)
            return s;
        if (s < 0)
            return s + fftPoints;
        return s >= fftPoints ? s - fftPoints : s;
    }
};

// The times an impulse map is drawn over (fs): those of the time boxes, read with the samples and
// spacing of the run that made the map, whatever pulse the dialog has been given since, and no
// further than the map's own window (past it: the whole window, as its box reads).
struct ImpulseTimes {
    double min = 0, max = 0, dt = 0;
    std::int32_t n = 0;
};
ImpulseTimes impulseTimesOf(Form1& f)
{
    ImpulseTimes t{textValue(f.values().f9min), textValue(f.values().f9max), f.SampleIntervalFs, f.FFTPoints};
    if (f.MapFFTPoints > 0 && f.MapSampleIntervalFs > 0) {
        t.dt = f.MapSampleIntervalFs;
        t.n = f.MapFFTPoints;
        const double window = RoundDecimals(f.MapTimeWindowFs, 2);
        if (t.max > window)
            t.max = textValue(timedomain::timeBoxText(window));
    }
    return t;
}

void readSecondParameter(Form1& f, GraphFamily type)
{
    if (kinds::isLeeDiagram(type)) {
        f.MapParamMin = static_cast<float>(runRadius(f));
        f.MapParamMax = static_cast<float>(textValue(f.values().rmax));
        f.MapParamSteps = static_cast<float>(textValue(f.values().rstep));
        f.LogStepRatio = static_cast<float>(
            std::pow(static_cast<double>(f.MapParamMax) / f.MapParamMin, 1.0 / f.MapParamSteps));
    } else if (kinds::isImpulseResponse(type)) {
        const ImpulseTimes t = impulseTimesOf(f);
        f.MapParamMin = static_cast<float>(t.min);
        f.MapParamMax = static_cast<float>(t.max);
        f.MapParamSteps = static_cast<float>(textValue(f.values().f9step));
    } else if (kinds::isMap(type)) {
        f.MapParamMin = static_cast<float>(textValue(drawnWith(f).f9min));
        f.MapParamMax = static_cast<float>(textValue(drawnWith(f).f9max));
        f.MapParamSteps = static_cast<float>(textValue(drawnWith(f).f9step));
    }
}

// The spread of a size distribution over the columns, with its width bars above the panels.
std::int32_t sizeSpread(Form1& f)
{
    if (f.values().sizes != settings::Sizes::Disperse)
        return 0;
    auto& canvas = f.surface();
    f.RelativeSD = static_cast<float>(textValue(f.values().deviation) / 100);
    const simulation::LeeSizeSpread spread = simulation::leeSizeSpread(f.RelativeSD, f.LogStepRatio);
    if (f.MapParamSteps > 0) {
        canvas.line(1000, 3100, 1000 + spread.steps * 4000 / f.MapParamSteps, 3100);
        canvas.line(1000, 3000, 1000 + spread.steps * 4000 / f.MapParamSteps / 3, 3000);
    }
    return simulation::leeSizeWeights(f.RelativeSD, f.LogStepRatio, f.LeeSizeWeights);
}

// The displayed angles of an image whose rows are angles, one row each, and the first angle the
// calculation stored: the rows are stored from there, whatever the range boxes say now.
struct AngleRows {
    std::int32_t first = 0, last = 0, storedFirst = 1;
};
AngleRows angleRowsOf(const Form1& f)
{
    const double step = runStep(f);
    return {whole(textValue(drawnWith(f).xmin) / step + 1), whole(textValue(drawnWith(f).xmax) / step + 1),
            std::max(whole(f.CalcXMin / step + 1 - f.SunDiscSteps), 1)};
}

// The rows: the displayed angles, and the first angle the calculation stored.
void readRows(Form1& f, LeeFrame& fr)
{
    f.XMin = textValue(drawnWith(f).xmin);
    f.XMax = textValue(drawnWith(f).xmax);
    if (rowsAreAngles(f)) {
        f.PlotStep = runStep(f);
        const AngleRows rows = angleRowsOf(f);
        f.FirstPointIndex = rows.first;
        f.LastPointIndex = rows.last;
        f.FirstCalcIndex = std::max(f.FirstPointIndex - f.SunDiscSteps, 1);
        f.LastCalcIndex = std::min<std::int32_t>(f.LastPointIndex + f.SunDiscSteps, whole(f.AnglePoints));
        fr.storedFirst = rows.storedFirst;
        f.FirstCalcIndex = fr.storedFirst;
    } else {
        f.MapXStep = runStep(f);
        f.FirstPointIndex = f.FirstCalcIndex = 1;
        f.LastPointIndex = f.LastCalcIndex = whole(1 + f.MapXStep);
    }
}

LeeFrame readLeeFrame(Form1& f)
{
    LeeFrame fr;
    fr.type = f.GraphType;
    readSecondParameter(f, fr.type);
    panels(f);
    if (!efficiencyMap(f)) {  // the angle grid and the sun's disc
        f.AngleCount = whole(90 / runStep(f) + 1);
        f.AnglePoints = 2.0 * f.AngleCount - 1;
        SunCorrection(f);
    }
    fr.reach = sizeSpread(f);
    readRows(f, fr);
    tk::DoEvents();
    fr.fftPoints = f.FFTPoints;
    if (kinds::isImpulseResponse(fr.type)) {
        f.Wavelength = runLambda(f);
        const ImpulseTimes t = impulseTimesOf(f);
        fr.fftPoints = t.n;
        fr.s0 = static_cast<std::int64_t>(std::floor(t.min / t.dt));
        f.MapParamSteps = static_cast<float>(std::floor(t.max / t.dt));
    }
    fr.S = whole(f.MapParamSteps);
    fr.merged = kinds::isImpulseResponse(fr.type);
    fr.first = f.FirstPointIndex;
    fr.last = f.LastPointIndex;
    fr.rows = std::max<std::int64_t>(fr.last - fr.first + 1, 0);
    fr.columns = std::max<std::int64_t>(fr.S - fr.s0 + 1, 0);
    // A map stopped by the user holds results in its first columns only: the others stay blank.
    if (kinds::isMap(fr.type) && !f.ResultsComplete && f.MapColumnsKept >= 0)
        fr.columns = std::min<std::int64_t>(fr.columns, f.MapColumnsKept);
    fr.L = f.PlotLeft;
    fr.T = f.PlotTop;
    fr.B = f.PlotBottom;
    fr.W = f.MapPanelWidth;
    // Each step is a column of its own, except on the impulse response, whose time samples can
    // far outnumber the pixels of a panel: there the samples whose cells are centred in one pixel
    // column make one drawn column, which shows the largest value of each row among them (a short
    // arrival is not lost between pixels), and the drawing holds cells for the pixels of its
    // panels rather than for every sample.
    // A map stopped by the user is shown at once at the screen's resolution (a spread over sizes
    // mixes neighbouring steps, so such a map is drawn step by step as ever).
    fr.pixelSteps = MapAtPixelColumns::active() && kinds::isMap(fr.type) && !fr.merged && fr.reach == 0;
    if (fr.pixelSteps) {
        // The steps whose cells begin in one pixel column, as the canvas places them: the last of
        // them is the one a drawing of every step leaves there (each cell fills its pixels from
        // that of its left edge to that of its right, over those of the steps before it).
        const tk::Canvas& canvas = f.surface();
        int pixel = 0;
        for (std::int64_t c = 0; c < fr.columns; ++c) {
            const int at = canvas.toPixelX(colour::cellSpan(fr.s0 + c, fr.s0, fr.S, fr.L, fr.W).from);
            if (!fr.drawn.empty() && at == pixel)
                fr.drawn.back().to = c;
            else
                fr.drawn.push_back({c, c});
            pixel = at;
        }
        return fr;
    }
    fr.drawn = simulation::leeDrawnColumns(fr.columns, fr.s0, fr.S, fr.L, fr.W, tk::kTwipsPerPixel, fr.merged);
    return fr;
}

// The share of the drawing's progress ("Drawing: NN%") that pass 1 takes: it reads every
// sample the run kept, which at the impulse response's largest sizes takes seconds.
constexpr double kPassOneShare = 50;

// The drawing of a map at the end of its run ends at the user's Stop, between blocks of a pass:
// the run shows the map again at pixel columns, which takes a moment where this takes long.
bool stoppableMapDrawing(const Form1& f)
{
    return kinds::isMap(f.GraphType) && f.CalculationRunning && !MapAtPixelColumns::active();
}

// A pass over the drawn columns of the image's cells, a block of them a job of the workers
// (every block written by its job only). Given `stoppable`, a Stop ends it, and the blocks it
// did not form are left black there: true when stopped. Given `progressShare`, the progress box
// moves from 0 to that share of the drawing as the blocks are formed.
bool leeBlocksOnWorkers(Form1& f, const simulation::LeeCells& cells,
                        const std::function<void(simulation::LeeColumnBlock)>& pass,
                        simulation::LeeCells* stoppable = nullptr, double progressShare = 0)
{
    const std::vector<simulation::LeeColumnBlock> blocks = simulation::leeColumnBlocks(cells.columns);
    parallel::WindowSide window;
    if (stoppable || stoppableMapDrawing(f))
        window.stopRequested = [&f] { return f.RunState == kRunStop; };
    if (progressShare > 0)
        window.progress = [&f, progressShare](std::int32_t done, std::int32_t count) {
            control::drawingProgress(f, progressShare * static_cast<double>(done) / static_cast<double>(count));
        };
    const parallel::JobsResult run = parallel::runJobs(
        static_cast<std::int32_t>(blocks.size()),
        [&](std::int32_t i, parallel::JobControl&) { pass(blocks[static_cast<std::size_t>(i)]); }, window);
    for (std::size_t i = 0; i < blocks.size() && stoppable && run.stopped; ++i)
        if (run.state[i] != parallel::JobState::Done)
            stoppable->blacken(blocks[i].from, blocks[i].to);
    return run.stopped;
}

// How pass 1 smooths the kept colours of an image whose stored rows begin at `storedFirst`.
colour::ImageColumnRules passOneRules(const Form1& f, std::int32_t storedFirst)
{
    colour::ImageColumnRules rules;
    rules.firstCalc = storedFirst;
    rules.sun = f.values().lightSource == settings::LightSource::Sun && rowsAreAngles(f);
    rules.disc = sunDiscOf(f);
    rules.difference = efficiencyMap(f);
    return rules;
}

// The kept colours of array column `col` in each polarisation.
std::pair<colour::StoredColumn, colour::StoredColumn> keptColumns(const Form1& f, std::int64_t col)
{
    return {keptColumn(f.LeeComp1Perp, f.LeeComp2Perp, f.LeeComp3Perp, col),
            keptColumn(f.LeeComp1Para, f.LeeComp2Para, f.LeeComp3Para, col)};
}

// ---- The first passes of a map's columns, formed as its run takes them in.
//
// While the engine computes a map the window thread takes each column in as it becomes whole,
// and then waits for the next: there each column's first passes (its cells over the sun's disc,
// its third panel, its maxima) are formed from the colours just kept, and the drawing that
// follows the run forms only the columns left. Every cell comes from the same kept colours by
// the same rules whichever of the two forms it, so the image is the same bit for bit. The
// drawing uses them only within the run that formed them and where it reads the same arrays
// with the same rules, rows and columns, one step a drawn column (a stopped map drawn at pixel
// columns forms its own); anything else forms every column afresh.
struct ColumnsAhead {
    const Form1* window = nullptr;
    std::uint32_t run = 0;              // ShownRunCount of the run that formed them
    colour::ImageColumnRules rules;     // its disc reads `discWeights`
    std::vector<double> discWeights;
    std::int32_t firstRow = 0;
    std::array<const float*, 6> kept{}; // the kept arrays read, and their shape
    std::int64_t keptRows = 0, keptColumns = 0;
    std::unique_ptr<simulation::LeeCells> cells;
    std::vector<char> formed;
    std::vector<colour::ColourMaxima> maxima;
};

// The columns the last drawing took as formed ahead.
std::int64_t columnsTakenAhead = 0;

std::unique_ptr<ColumnsAhead>& columnsAhead()
{
    static std::unique_ptr<ColumnsAhead> ahead;
    return ahead;
}

std::array<const float*, 6> keptArrays(const Form1& f)
{
    return {f.LeeComp1Perp.data(), f.LeeComp2Perp.data(), f.LeeComp3Perp.data(),
            f.LeeComp1Para.data(), f.LeeComp2Para.data(), f.LeeComp3Para.data()};
}

bool sameRules(const colour::ImageColumnRules& a, const colour::ImageColumnRules& b)
{
    return a.firstCalc == b.firstCalc && a.sun == b.sun && a.difference == b.difference &&
           a.disc.steps == b.disc.steps && a.disc.weightSum == b.disc.weightSum &&
           a.disc.anglePoints == b.disc.anglePoints && a.disc.mirrorAt180 == b.disc.mirrorAt180 &&
           std::ranges::equal(a.disc.weights, b.disc.weights);
}

// What was formed ahead for the image of `fr` drawn by `rules`, taken out (nothing is kept for a
// later drawing); empty where it does not fit.
std::unique_ptr<ColumnsAhead> takeColumnsAhead(const Form1& f, const LeeFrame& fr,
                                               const colour::ImageColumnRules& rules)
{
    std::unique_ptr<ColumnsAhead> a = std::exchange(columnsAhead(), nullptr);
    const bool fits = a && a->window == &f && a->run == f.ShownRunCount && f.CalculationRunning && !fr.merged &&
                      !fr.pixelSteps && fr.s0 == 0 && a->firstRow == fr.first && a->cells->rows == fr.rows &&
                      a->cells->columns == static_cast<std::int64_t>(fr.drawn.size()) && a->kept == keptArrays(f) &&
                      a->keptRows == f.LeeComp1Perp.upper1() && a->keptColumns == f.LeeComp1Perp.upper2() &&
                      sameRules(a->rules, rules);
    return fits ? std::move(a) : nullptr;
}

// Pass 1 of a Lee diagram or map: each drawn column's kept colours smoothed over the sun's disc
// (the columns not formed ahead). True when a map's drawing was stopped.
bool sunDiscColumns(Form1& f, const LeeFrame& fr, simulation::LeeCells& cells, const colour::ImageColumnRules& rules,
                    const ColumnsAhead* ahead)
{
    simulation::LeeKeptColumns kept;
    for (const simulation::LeeDrawnColumn& d : fr.drawn) {
        const auto [perp, para] = keptColumns(f, fr.arrayColumn(fr.s0 + fr.shownStep(d)));
        kept.perp.push_back(perp);
        kept.para.push_back(para);
    }
    return leeBlocksOnWorkers(
        f, cells,
        [&](simulation::LeeColumnBlock b) {
            for (std::int64_t c = b.from; c < b.to; ++c)
                if (!ahead || !ahead->formed[static_cast<std::size_t>(c)])
                    simulation::sunDiscColumn(cells, kept.perp[static_cast<std::size_t>(c)],
                                              kept.para[static_cast<std::size_t>(c)], rules, fr.first, c);
        },
        nullptr, kPassOneShare);
}

// Pass 1 of the impulse response, which keeps one value per cell and polarisation, its intensity
// (or, after F11, its field) in time; it is computed for a point source (the input checks choose
// it), so no disc smooths its rows. Each drawn column the largest of its samples. True when
// stopped.
bool impulseColumns(Form1& f, const LeeFrame& fr, simulation::LeeCells& cells)
{
    simulation::LeeTimeRows rows;
    for (std::int64_t k = 0; k < fr.rows; ++k) {
        const std::int32_t r = static_cast<std::int32_t>(fr.first + k - fr.storedFirst);
        rows.perp.push_back(f.LeeComp1Perp.row(r));
        rows.para.push_back(f.LeeComp1Para.row(r));
    }
    for (std::int64_t c = 0; c < fr.columns; ++c)
        rows.stepColumn.push_back(fr.arrayColumn(fr.s0 + c));
    std::vector<colour::ColourMaxima> stepMax(static_cast<std::size_t>(fr.columns));
    const bool stopped = leeBlocksOnWorkers(
        f, cells, [&](simulation::LeeColumnBlock b) { simulation::impulseCells(cells, rows, fr.drawn, b, stepMax); },
        &cells, kPassOneShare);
    // A result file being read keeps the column maxima it stored.
    for (std::int64_t c = 0; c < fr.columns && f.LoadingFile != 1 && !stopped; ++c) {
        const std::int64_t col = fr.arrayColumn(fr.s0 + c);
        const colour::ColourMaxima& m = stepMax[static_cast<std::size_t>(c)];
        const float kept[] = {static_cast<float>(m.perp), static_cast<float>(m.par), static_cast<float>(m.unpol)};
        for (std::int32_t i = 1; i <= 3; ++i)
            if (f.LeeStepValues.contains(col, i))
                f.LeeStepValues(static_cast<std::int32_t>(col), i) = kept[i - 1];
    }
    return stopped;
}

// Jobs that write the drawing's pixels or the kept painted colours: on the workers, the window
// thread waiting without running events (a repaint reads those pixels).
void pixelJobs(std::int32_t count, const std::function<void(std::int32_t)>& job)
{
    parallel::WindowSide waiting;
    waiting.events = false;
    parallel::runJobs(count, [&job](std::int32_t i, parallel::JobControl&) { job(i); }, waiting);
}

// The painted colours of the first two panels, kept for the simulation window and the export:
// row by row, as the kept arrays lie in memory, a band of rows a job of the workers (each row's
// elements written by its job only), the window thread waiting without running events.
void keepPaintedColours(Form1& f, const LeeFrame& fr, const simulation::LeeCells& cells)
{
    std::vector<std::int64_t> arrayColumns(static_cast<std::size_t>(std::max<std::int64_t>(fr.columns, 0)));
    for (std::int64_t c = 0; c < fr.columns; ++c)
        arrayColumns[static_cast<std::size_t>(c)] = fr.arrayColumn(fr.s0 + c);
    const std::vector<simulation::LeeColumnBlock> bands = simulation::leeColumnBlocks(fr.rows);
    // Each row's six arrays found once (the same cells as storeColour's: one outside an array of
    // its polarisation is left alone there), not at every cell.
    const std::array<Array2<float>*, 6> out = {&f.LeeOut1Perp, &f.LeeOut2Perp, &f.LeeOut3Perp,
                                               &f.LeeOut1Para, &f.LeeOut2Para, &f.LeeOut3Para};
    pixelJobs(static_cast<std::int32_t>(bands.size()), [&](std::int32_t b) {
        for (std::int64_t k = bands[static_cast<std::size_t>(b)].from; k < bands[static_cast<std::size_t>(b)].to; ++k) {
            const std::int64_t r = fr.first + k - fr.storedFirst;
            for (int p = 0; p < 2; ++p) {
                Array2<float>& red = *out[3 * p];
                Array2<float>& green = *out[3 * p + 1];
                Array2<float>& blue = *out[3 * p + 2];
                if (!red.contains(r, 0) || !green.contains(r, 0) || !blue.contains(r, 0))
                    continue;
                const auto row = static_cast<std::int32_t>(r);
                float* reds = &red(row, 0);
                float* greens = &green(row, 0);
                float* blues = &blue(row, 0);
                const std::int64_t width = std::min({red.upper2(), green.upper2(), blue.upper2()}) + 1;
                for (std::int64_t c = 0; c < fr.columns; ++c) {
                    const std::int64_t col = arrayColumns[static_cast<std::size_t>(c)];
                    if (col < 0 || col >= width)
                        continue;
                    const colour::Rgb& cell = p == 0 ? cells.perp(k, c) : cells.para(k, c);
                    reds[col] = static_cast<float>(cell.red);
                    greens[col] = static_cast<float>(cell.green);
                    blues[col] = static_cast<float>(cell.blue);
                }
            }
        }
    });
}

// The maxima into the window: each column's (LeeStepValues; a result file being read keeps those
// it stored, and the impulse response's samples kept theirs in pass 1), the image's, and with
// "Map normalise" the false-colour scale of the last image drawn without it.
void keepMaxima(Form1& f, const LeeFrame& fr, const simulation::LeeMaxima& m)
{
    for (std::size_t g = 0; g < fr.drawn.size() && f.LoadingFile != 1 && !fr.merged; ++g) {
        const std::int64_t col = fr.arrayColumn(fr.s0 + fr.shownStep(fr.drawn[g]));
        const colour::ColourMaxima& c = m.columns[g];
        const double kept[] = {c.perp, c.par, c.unpol};
        for (std::int32_t i = 1; i <= 3; ++i)
            if (f.LeeStepValues.contains(col, i))
                f.LeeStepValues(static_cast<std::int32_t>(col), i) = static_cast<float>(kept[i - 1]);
    }
    if (!fr.drawn.empty()) {
        f.ColourMaxPerp = m.lastColumn.perp;
        f.ColourMaxPar = m.lastColumn.par;
        f.ColourMaxUnpol = m.lastColumn.unpol;
    }
    f.MapValueMax = std::max(m.perp, m.para);
    f.MapUnpolMax = m.unpol;
    tk::DoEvents();
    if (f.values().mapNormalise) {
        f.surface().setForeColor(tk::kBlack);
        if (f.values().dataVisible)
            diagnosticLines(f);
        f.MapCurrentMax = f.MapValueMax;
        f.MapValueMax = f.MapValueMaxOld;
        f.MapUnpolMax = f.MapUnpolMaxOld;
    } else {
        f.MapValueMaxOld = f.MapValueMax;
        f.MapUnpolMaxOld = f.MapUnpolMax;
    }
}

// The colours of the cells (pass 4's) and what the readout keeps of them, formed on the workers
// into the readout's arrays: panel p's cell (k, g) at (p x columns + g) x rows + k.
void cellColours(Form1& f, const simulation::LeeCells& cells, const simulation::LeeMaxima& m, double K,
                 const ShownImageKeeper::Cells& kept, bool valueOnly)
{
    simulation::LeeColourRules rules;
    rules.falseColours = f.values().lineColour == settings::LineColour::False;
    rules.saturated = f.values().saturatedColours;
    rules.byColumn = f.values().lee == "Normalised";
    rules.efficiencyMap = efficiencyMap(f);
    rules.greyBackground = f.values().background == settings::Background::Grey;
    rules.brightness = K;
    rules.mapValueMax = f.MapValueMax;
    rules.normaliser = std::max(m.perp, m.para);
    rules.normaliserUnpol = f.MapUnpolMax;
    rules.finish = colourFinishOf(f);
    rules.scale = colour::falseColourScale(textValue(f.values().bright), f.GraphType, f.GraphSubtype);
    // Every cell is written by the job of its block.
    leeBlocksOnWorkers(f, cells, [&](simulation::LeeColumnBlock b) {
        simulation::leeCellColours(cells, m, rules, b, kept.colours);
        simulation::leeShownValues(cells, b, valueOnly, kept.red, kept.green, kept.blue);
    });
}

// Pass 4: the cells in the colours formed for them, kept for the readout, drawn a few columns
// at a time (a hundredth of the drawing's progress, or a column) with the events between them.
// A stop ends it between them; a run stopped before it draws none.
void drawCells(Form1& f, const LeeFrame& fr, const simulation::LeeCells& cells, const simulation::LeeMaxima& m,
               double K, bool stopped)
{
    auto& canvas = f.surface();
    const bool falseColours = f.values().lineColour == settings::LineColour::False;
    const bool byColumn = f.values().lee == "Normalised";
    f.MapColumnWidth = static_cast<float>(colour::cellPitch(fr.s0, fr.S, fr.L, fr.W));
    simulation::LeeRows rowLayout;
    rowLayout.first = fr.first;
    rowLayout.last = fr.last;
    rowLayout.top = fr.T;
    rowLayout.bottom = fr.B;
    rowLayout.logarithmic = kinds::isLeeDiagram(fr.type) && f.values().logSteps;
    rowLayout.xMin = f.XMin;
    rowLayout.xMax = f.XMax;
    rowLayout.step = f.MapXStep;
    // What the image shows, kept for the readout: each drawn column's step value, each row's
    // angle (or x), each cell's colour and components.
    const auto D = static_cast<std::int64_t>(fr.drawn.size());
    ShownImageKeeper shown(f, D, fr.rows, fr.W);
    if (stopped)
        return;
    const ShownImageKeeper::Cells kept = shown.cells(falseColours);
    cellColours(f, cells, m, K, kept, falseColours);
    const double rowStep = rowsAreAngles(f) ? f.PlotStep : (f.MapXmax - f.MapXmin) / std::max(f.MapXStep, 1.0);
    const double rowStart = rowsAreAngles(f) ? 0 : f.MapXmin;
    const auto rows = static_cast<std::size_t>(std::max<std::int64_t>(fr.rows, 0));
    std::vector<double> top(rows), bottom(rows);
    for (std::size_t k = 0; k < rows; ++k) {
        const auto n = static_cast<std::int64_t>(k);
        const colour::Span y = simulation::leeRowSpan(rowLayout, fr.first + n);
        top[k] = y.from;
        bottom[k] = y.to;
        shown.row(n, y.from, y.to, rowStart + static_cast<double>(fr.first + n - 1) * rowStep);
    }
    // Each drawn column's cells in its three panels.
    const auto boxes = static_cast<std::size_t>(3 * D);
    std::vector<double> left(boxes), right(boxes);
    for (std::int64_t g = 0; g < D; ++g) {
        const simulation::LeeDrawnColumn& d = fr.drawn[static_cast<std::size_t>(g)];
        const colour::Span x = {colour::cellSpan(fr.s0 + d.from, fr.s0, fr.S, fr.L, fr.W).from,
                                colour::cellSpan(fr.s0 + d.to, fr.s0, fr.S, fr.L, fr.W).to};
        for (std::int64_t panel = 0; panel < 3; ++panel) {
            const auto b = static_cast<std::size_t>(panel * D + g);
            left[b] = x.from + static_cast<double>(panel) * fr.W;
            right[b] = x.to + static_cast<double>(panel) * fr.W;
        }
        shown.column(g, x.from, x.to, imageColumnValue(f, fr.s0 + fr.shownStep(d)));
    }
    tk::Canvas::CellColumns image;
    image.columns = D;
    image.rows = fr.rows;
    image.across = 3;
    image.left = left;
    image.right = right;
    image.top = top;
    image.bottom = bottom;
    image.colours = kept.colours;
    // Each step of the drawing one more percent of its progress (pass 1 took the first part).
    constexpr std::int64_t kSteps = static_cast<std::int64_t>(100 - kPassOneShare);
    const std::int64_t steps = std::min(D, kSteps);
    for (std::int64_t step = 0; step < steps; ++step) {
        if (f.RunState == kRunStop) {
            stopped = true;
            break;
        }
        const std::int64_t from = (D * step + steps - 1) / steps, to = (D * (step + 1) + steps - 1) / steps;
        canvas.fillCellColumns(image, from, to, pixelJobs);
        const std::int64_t g = to - 1;
        if (byColumn) {
            const colour::ColourMaxima& c = m.columns[static_cast<std::size_t>(g)];
            f.ColourMaxPerp = c.perp;
            f.ColourMaxPar = c.par;
            f.ColourMaxUnpol = c.unpol;
            f.ColourNormMax = c.all;
            f.ColourNormMaxUnpol = c.unpol;
        } else {
            f.ColourNormMax = std::max(m.perp, m.para);
            f.ColourNormMaxUnpol = f.MapUnpolMax;
        }
        control::drawingProgress(f, kPassOneShare + (100 - kPassOneShare) * static_cast<double>(to) / static_cast<double>(D));
        tk::DoEvents();
    }
    if (!stopped)
        shown.done(falseColours);
}

// The scale (logarithmic, efficiency, or the cleared area), the note of a convolved map, the
// logo and the controls the image leaves on.
void finishImage(Form1& f, const LeeFrame& fr, double K)
{
    auto& canvas = f.surface();
    canvas.setForeColor(tk::kBlack);
    if (f.values().lineColour == settings::LineColour::False &&
        (kinds::isImpulseResponse(fr.type) || kinds::isMap(fr.type) || kinds::isVolume(fr.type))) {
        if (efficiencyMap(f))
            efficiencyScale(f, K);
        else
            logarithmicScale(f, K);
    } else {
        canvas.setForeColor(tk::kButtonFace);
        canvas.fillBox(2 * fr.W + fr.L, fr.T - 700, 3 * fr.W, fr.T - 400);
        canvas.setForeColor(tk::kBlack);
    }
    if (kinds::isImpulseResponse(fr.type) && f.MapConvolved) {
        // After F11 the map holds the field of the pulse, which swings through zero at the
        // carrier's period: the scale shows its positive values. The line stands under the
        // panels' titles of time, above the row of the printed values (from 750 twips under
        // the panels): above the panels there is no free row at every graph size (the command
        // buttons end 540 twips above the panels' top).
        canvas.setForeColor(tk::kBlack);
        canvas.setCurrentX(fr.L);
        canvas.setCurrentY(f.PlotBottom + (f.values().sizeSpecial ? 900 : 520));
        canvas.printInline("F11: the field of the pulse, positive and negative; colours show its positive "
                           "values, black zero or negative");
    }
    control::services().LogoLee(f);
    // (Normalise, the brightness list and the size-mode options come back as the layout of the
    // diagram and the drawing on show give them, when the run unlocks the window.)
    offerBrightness(f, true);
}

} // namespace

void PlotLee(Form1& f)
{
    auto& canvas = f.surface();
    LockON(f);
    control::drawingProgress(f, 0);
    canvas.cls();
    canvas.setFontBold(false);
    f.MapValueMax = 0;
    const LeeFrame fr = readLeeFrame(f);

    // Pass 1 into the cells; then the spread of sizes across the columns (the impulse
    // response's columns are times, not sizes) and the third panel. Each pass forms the cells a
    // block of columns a job on the workers. Every cell is written before it is read: pass 1
    // writes the impulse response's cells whole and the first two panels of the others, the
    // third panel comes from those two.
    // A map's columns formed while its run went on are taken as they are.
    const bool spread = f.values().sizes == settings::Sizes::Disperse && fr.reach > 0 && !fr.merged;
    const colour::ImageColumnRules rules = passOneRules(f, fr.storedFirst);
    std::unique_ptr<ColumnsAhead> ahead = takeColumnsAhead(f, fr, rules);
    if (spread)
        ahead.reset();
    columnsTakenAhead = ahead ? std::ranges::count(ahead->formed, char{1}) : 0;
    auto formedAhead = [&ahead](std::int64_t c) { return ahead && ahead->formed[static_cast<std::size_t>(c)]; };
    std::optional<simulation::LeeCells> own;
    simulation::LeeCells& cells =
        ahead ? *ahead->cells : own.emplace(fr.rows, static_cast<std::int64_t>(fr.drawn.size()), false);
    columnsFormed += cells.columns - columnsTakenAhead;
    bool stopped = false;
    if (fr.merged)
        stopped = impulseColumns(f, fr, cells);
    else
        stopped = sunDiscColumns(f, fr, cells, rules, ahead.get());
    tk::DoEvents();
    if (spread && !stopped) {
        const simulation::LeeCells before = cells;
        const std::span<const float> weights = f.LeeSizeWeights;
        leeBlocksOnWorkers(f, cells, [&](simulation::LeeColumnBlock b) {
            simulation::spreadOverSizes(cells, before, weights, fr.reach, b);
        });
    }
    tk::DoEvents();
    stopped = stopped || (stoppableMapDrawing(f) && f.RunState == kRunStop);
    if (!fr.merged && !stopped) {
        const bool difference = efficiencyMap(f);
        stopped = leeBlocksOnWorkers(f, cells, [&](simulation::LeeColumnBlock b) {
            for (std::int64_t c = b.from; c < b.to; ++c)
                if (!formedAhead(c))
                    simulation::formThirdPanel(cells, difference, {c, c + 1});
        });
        // (A map at pixel columns has no cell for most of its steps: such a map is no result to
        // export, and it is drawn step by step at its next redraw.)
        if (!fr.pixelSteps && !stopped)
            keepPaintedColours(f, fr, cells);
    }

    // Pass 3 the maxima (each column's on the workers, joined in column order), pass 4 the
    // cells' colours on the workers, then their drawing and what stands around them.
    // (A map whose drawing was stopped keeps the maxima it had: its cells are not all formed.)
    const bool mapStopped = stopped && !fr.merged;
    std::vector<colour::ColourMaxima> columnMaxima(static_cast<std::size_t>(mapStopped ? 0 : cells.columns));
    leeBlocksOnWorkers(f, cells, [&](simulation::LeeColumnBlock b) {
        for (std::int64_t c = b.from; c < b.to && !mapStopped; ++c)
            columnMaxima[static_cast<std::size_t>(c)] = formedAhead(c) ? ahead->maxima[static_cast<std::size_t>(c)]
                                                                       : simulation::leeColumnMaxima(cells, c);
    });
    const simulation::LeeMaxima maxima = simulation::joinLeeMaxima(columnMaxima);
    if (!mapStopped)
        keepMaxima(f, fr, maxima);
    const double K = colour::brightnessOf(textValue(f.values().bright));
    drawCells(f, fr, cells, maxima, K, stopped);
    finishImage(f, fr, K);
    f.LoadingFile = 0;
    f.InputsChanged = 0;
    f.WavelengthIndex = 1;
    LockOFF(f);
}

void cboLee_Click(Form1& f)
{
    f.MapScaleNormalisedByUser = tk::userPicking(cboLee(f)) && f.values().lee == "Normalised";
    if (f.values().lineColour == settings::LineColour::False && kinds::isColourImage(f.GraphType)) {
        lockMapScaleForFalseColours(f, tk::userPicking(cboLee(f)));
        return;
    }
    if (f.InputsChanged == 0)
        selection::services().cmdReplot_Click(f);
}

void beginLeeColumnsAhead(Form1& f, std::int64_t columns)
{
    auto& slot = columnsAhead();
    slot.reset();
    const GraphFamily type = f.GraphType;
    if (columns <= 0 || !kinds::isMap(type) || kinds::isImpulseResponse(type) || !rowsAreAngles(f) ||
        f.values().sizes == settings::Sizes::Disperse)
        return;
    auto a = std::make_unique<ColumnsAhead>();
    a->window = &f;
    a->run = f.ShownRunCount;
    const AngleRows rows = angleRowsOf(f);
    a->firstRow = rows.first;
    a->rules = passOneRules(f, rows.storedFirst);
    a->discWeights.assign(a->rules.disc.weights.begin(), a->rules.disc.weights.end());
    a->rules.disc.weights = a->discWeights;
    a->kept = keptArrays(f);
    a->keptRows = f.LeeComp1Perp.upper1();
    a->keptColumns = f.LeeComp1Perp.upper2();
    a->cells = std::make_unique<simulation::LeeCells>(std::max(rows.last - rows.first + 1, 0), columns, false);
    // The cells' fresh pages are touched on the workers while they wait for the run, rather than
    // one by one on the window thread as its columns come (a tenth of a short map's New plot on
    // many threads). On one thread the window thread would touch them all the same, up front.
    if (parallel::threadCount() > 1) {
        simulation::LeeCells& cells = *a->cells;
        const std::vector<simulation::LeeColumnBlock> blocks = simulation::leeColumnBlocks(cells.columns);
        pixelJobs(static_cast<std::int32_t>(blocks.size()), [&](std::int32_t b) {
            cells.blacken(blocks[static_cast<std::size_t>(b)].from, blocks[static_cast<std::size_t>(b)].to);
        });
    }
    a->formed.assign(static_cast<std::size_t>(columns), 0);
    a->maxima.resize(static_cast<std::size_t>(columns));
    slot = std::move(a);
}

void leeColumnAhead(Form1& f, std::int64_t column)
{
    ColumnsAhead* a = columnsAhead().get();
    if (!a || a->window != &f || column < 0 || column >= a->cells->columns)
        return;
    // Arrays sized again since the run began: nothing formed from the old ones is used.
    if (a->kept != keptArrays(f) || a->keptRows != f.LeeComp1Perp.upper1() ||
        a->keptColumns != f.LeeComp1Perp.upper2()) {
        columnsAhead().reset();
        return;
    }
    const auto [perp, para] = keptColumns(f, column);
    simulation::LeeCells& cells = *a->cells;
    simulation::sunDiscColumn(cells, perp, para, a->rules, a->firstRow, column);
    simulation::formThirdPanel(cells, a->rules.difference, {column, column + 1});
    a->maxima[static_cast<std::size_t>(column)] = simulation::leeColumnMaxima(cells, column);
    a->formed[static_cast<std::size_t>(column)] = 1;
}

std::int64_t leeColumnsTakenFormedAhead() { return columnsTakenAhead; }

MapAtPixelColumns::MapAtPixelColumns() : before_(atPixelColumns) { atPixelColumns = true; }

MapAtPixelColumns::~MapAtPixelColumns() { atPixelColumns = before_; }

bool MapAtPixelColumns::active() { return atPixelColumns; }

std::int64_t leeColumnsFormed() { return columnsFormed; }
