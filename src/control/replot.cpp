// Replot: draws the results kept from the last calculation again with the current display
// options, without calculating; a range outside the calculated one runs New plot instead.
#include <algorithm>

#include "colour/ui/colour_window.h"
#include "mainwindow/command_offer.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "control/amplitude_limits.h"
#include "control/angle_graphs.h"
#include "control/angle_results.h"
#include "control/commands.h"
#include "distributions/ui/distributions.h"
#include "control/form_access.h"
#include "control/road_of.h"
#include "control/services.h"
#include "control/white_light_road.h"
#include "control/xscan_road.h"
#include "engine/result.h"
#include "graph/display_plan.h"
#include "graph/graph_window.h"
#include "graph/series_layout.h"
#include "graph/shown_curves_window.h"
#include "numeric/elementary.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/run_numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

using namespace control;

namespace {

bool efficiencyResponse(const WindowState& s)
{
    return kinds::efficiencyOf(s.GraphType, s.GraphSubtype) == kinds::Efficiency::Impulse && s.SampleIntervalFs > 0 &&
           s.FFTPoints > 0;
}

QString graphTitle(const WindowState& s, bool gaussian)
{
    const QString names = qs(s.SphereMaterial) + " in " + qs(s.MediumName);
    // No one material names the sphere of a curve or an angle map over its index.
    const bool shortTitle = kinds::stepsAnIndex(s.GraphType) && !kinds::isTwoParameterMap(s.GraphType);
    switch (s.CalcMethod) {
    case Method::Mie:
        if (shortTitle)
            return "Mie scattering";
        return (gaussian ? "Mie scattering (Gaussian beam):  " : "Mie scattering:  ") + names;
    case Method::Debye: return "Debye series (p =";
    case Method::Rayleigh: return shortTitle ? QString("Rayleigh") : "Rayleigh:  " + names;
    case Method::Diffraction: return shortTitle ? QString("Diffraction") : "Diffraction:  " + names;
    case Method::Airy: return "Airy theory (p =";
    case Method::Descartes: return "Geometric Optics: Descartes (p =";
    case Method::Young: return "Ray tracing: Young (p =";
    case Method::YoungMod: return "Ray tracing: Young mod. (p =";
    case Method::Huygens: return "Ray tracing: Huygens (p =";
    default: return qs(s.TempText);
    }
}

// The memory a New plot of the map on show takes again: the engine's amplitudes (two complex
// figures a cell), the drawing's cells (three panels of three doubles) and their figures (three
// of 20 bytes), some 200 bytes a kept cell in all. Freed memory up to that stays with the heaps
// after its drawing, for the next map to take again without a page fault a page (given back
// after every map, those faults were a quarter of the window's work on a map against
// wavelength); no more than kMostMapMemoryKept, and beside an impulse response (whose time rows
// the next run seldom takes again) only what any other drawing keeps.
constexpr double kMapBytesPerCell = 200;
constexpr double kMostMapMemoryKept = 128.0 * 1024 * 1024;

double mapMemoryTakenAgain(const WindowState& s)
{
    if (!kinds::isMap(s.GraphType) || kinds::isImpulseResponse(s.GraphType))
        return tk::kFreedMemoryKept;
    return std::min(kMapBytesPerCell * static_cast<double>(s.LeeComp1Perp.size()), kMostMapMemoryKept);
}

// Which displayed and calculated point indices the range to show covers.
void pointIndices(Form1& f)
{
    auto& s = st(f);
    const double step = runStep(f);
    if (!kinds::isAngleGraph(s.GraphType)) {
        if (f.values().logSteps) {
            const double span = SafeLog10(s.CalcXMax / s.CalcXMin);
            s.FirstPointIndex = clampedInt32(step * SafeLog10(s.XMin / s.CalcXMin) / span + 1);
            s.LastPointIndex = clampedInt32(step * SafeLog10(s.XMax / s.CalcXMin) / span + 1);
        } else {
            s.FirstPointIndex = clampedInt32((s.XMin - s.CalcXMin) / step + 1);
            s.LastPointIndex = clampedInt32((s.XMax - s.CalcXMin) / step + 1);
            if (efficiencyResponse(s)) {
                // Samples of the transform, time 0 in its middle.
                s.XMin = textValue(f.values().f9min);
                s.XMax = textValue(f.values().f9max);
                const graph::IndexRange samples =
                    graph::responseSamples(s.XMin, s.XMax, s.SampleIntervalFs, s.FFTPoints);
                s.FirstPointIndex = clampedInt32(samples.first);
                s.LastPointIndex = clampedInt32(samples.last);
            }
        }
        return;
    }
    if (f.values().illumination == kinds::Illumination::PlaneWave) {
        s.FirstPointIndex = clampedInt32(s.XMin / step + 1);
        s.LastPointIndex = clampedInt32(s.XMax / step + 1);
    } else {
        s.FirstPointIndex = clampedInt32((s.XMin - s.CalcXMin) / s.XStep + 1);
        s.LastPointIndex = clampedInt32((s.XMax - s.CalcXMin) / s.XStep + 1);
    }
    const AngleWindow w = calculationWindow(s.FirstPointIndex, s.LastPointIndex, s.SunDiscSteps, s.AnglePoints,
                                            kinds::anglesPastTheGrid(s.CalcMethod));
    s.FirstCalcIndex = w.first;
    s.LastCalcIndex = w.last;
}

// White light: the totals over the wavelengths per angle, their extremes and the colours.
void replotSeveralWavelengths(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (f.values().wavelengths == "RGB")
        s.WavelengthCount = 3;
    showOverplot(f, false);
    s.ColourMax = s.ColourMaxPerp = s.ColourMaxPar = s.ColourMaxUnpol = s.LeeColourMax = s.MapValueMax = 0;
    double minPerp = 1e30, minPara = 1e31, maxPerp = 0, maxPara = 0;
    for (std::int32_t a = s.FirstCalcIndex; a <= s.LastCalcIndex; ++a) {
        s.WaveIntensityPerp(0, a) = 0;
        s.WaveIntensityPara(0, a) = 0;
    }
    s.FirstPointIndex = clampedInt32(textValue(shownRangeValues(f).xmin) / runStep(f) + 1);
    s.LastPointIndex = clampedInt32(textValue(shownRangeValues(f).xmax) / runStep(f) + 1);
    const colour::ScaleAngles scale = colourScaleAngles(f);
    for (s.AngleIndex = s.FirstCalcIndex; s.AngleIndex <= s.LastCalcIndex; ++s.AngleIndex) {
        const std::int32_t a = s.AngleIndex;
        tk::DoEvents();
        if (s.WavelengthCount <= 7) {
            for (s.WavelengthIndex = 1; s.WavelengthIndex <= s.WavelengthCount; ++s.WavelengthIndex) {
                const std::int16_t j = s.WavelengthIndex;
                s.IntensityPerp[a] = s.WaveIntensityPerp(j, a);
                s.IntensityPara[a] = s.WaveIntensityPara(j, a);
                s.IntensityUnpol[a] = (s.IntensityPerp[a] + s.IntensityPara[a]) / 2;
                s.WaveIntensityPerp(0, a) += s.IntensityPerp[a];
                s.WaveIntensityPara(0, a) += s.IntensityPara[a];
                minPerp = std::min(minPerp, s.IntensityPerp[a]);
                minPara = std::min(minPara, s.IntensityPara[a]);
                maxPerp = std::max(maxPerp, s.IntensityPerp[a]);
                maxPara = std::max(maxPara, s.IntensityPara[a]);
            }
        } else {
            for (auto* w : {&s.WaveIntensityPerp, &s.WaveIntensityPara})
                (*w)(0, a) = (*w)(1, a) + (*w)(2, a) + (*w)(3, a);
            minPerp = std::min(minPerp, s.WaveIntensityPerp(0, a));
            minPara = std::min(minPara, s.WaveIntensityPara(0, a));
            maxPerp = std::max(maxPerp, s.WaveIntensityPerp(0, a));
            maxPara = std::max(maxPara, s.WaveIntensityPara(0, a));
        }
        if (a >= s.FirstPointIndex && a <= s.LastPointIndex && scale.counts(a))
            svc.PlotN(f);
    }
    s.DataMin = std::min(minPerp, minPara);
    s.DataMax = std::max(maxPerp, maxPara);
    if (s.OverplotFromFile != 1) {
        // The graph on show drawn again takes its limits from what it shows.
        if (redrawingShownGraph(f)) {
            shownGraphLimits(f);
        } else {
            svc.GridYmax(f, s.DataMax, s.YMax);
            svc.GridYmin(f, s.DataMin, s.YMin);
        }
        svc.Grid(f, s.PlotLeft, s.PlotRight, s.PlotTop, s.PlotBottom, s.XMin, s.XMax, s.YMin, s.YMax);
    }
    svc.PlotNColour(f);
}

void replotOneWavelength(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    // A file's curves drawn over the graph take the graph's axes, as an Overplot's do: the
    // automatic limits are those of a graph drawn afresh.
    if (s.OverplotFromFile != 1) {
        if (!typedAmplitudeLimit(f.values().ymin))
            s.YMin = s.AutoYMin;
        if (!typedAmplitudeLimit(f.values().ymax))
            s.YMax = s.AutoYMax;
    }
    if (s.OverplotFromFile != 1 && f.values().sizes == settings::Sizes::Disperse) {
        surface(f).cls();
        svc.Grid(f, s.PlotLeft, s.PlotRight, s.PlotTop, s.PlotBottom, s.XMin, s.XMax, s.YMin, s.YMax);
    }
    svc.replotSingleWavelength(f);
}

// The drawing after the gates: the indices of the range to show, then the curves. False when
// the range was not calculated and New plot has been run instead.
bool redraw(Form1& f, bool straightToDrawing)
{
    auto& s = st(f);
    auto& svc = services();
    if (!straightToDrawing) {
        for (tk::Control* c : std::initializer_list<tk::Control*>{&txtXmin(f), &txtXmax(f), &cboYmax(f), &cboYmin(f),
                                                                   &cboPol(f)})
            c->setBackColor(tk::kWhite);
        enableOverplot(f, true);
        tk::setMousePointer(tk::MousePointer::Hourglass);
        s.XMin = textValue(f.values().xmin);
        s.XMax = graph::shownXMax(s.GraphType, textValue(f.values().xmax), s.CalcXMax);
        takeTypedAmplitudeLimits(f.values(), s.YMin, s.YMax);
        svc.CheckInput(f, s.XMin, s.XMax, s.YMin, s.YMax, s.InputError);
        if (s.InputError == 1 && s.LoadingFile != 1) {
            s.InputError = 0;
            return true;
        }
        // (The checks read the range boxes again.)
        if (s.RedrawOverRunRange) {
            s.XMin = textValue(shownRangeValues(f).xmin);
            s.XMax = graph::shownXMax(s.GraphType, textValue(shownRangeValues(f).xmax), s.CalcXMax);
        }
        if (kinds::curvesOf(s.graphKind()) == kinds::Curves::Matrix && kinds::isXScan(s.GraphType)) {
            svc.Mueller(f);
            return true;
        }
        pointIndices(f);
        // The response in time holds every sample its pulse gives: a time range beyond them
        // shows what there is, as no new calculation would give more.
        if (!efficiencyResponse(s) && (s.XMin < s.CalcXMin || s.XMax > s.CalcXMax)) {
            cmdNewPlot_Click(f);
            return false;
        }
    }
    if (s.WavelengthCount > 1)
        replotSeveralWavelengths(f);
    else
        replotOneWavelength(f);
    return true;
}

void finish(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    LockOFF(f);
    // A convergence map has no polarisation label: it would cover the map's colour bar.
    if (!f.values().gaussianConvergenceLM && !f.values().gaussianConvergenceAngle) {
        svc.PolarLabel(f);
        svc.VisibleData(f);
    }
    enableReplot(f, false);
    showReplot(f, false);
    s.RunState = kRunNewPlot;
    if (f.values().sizes == settings::Sizes::Disperse)
        svc.DistDisplay(f);
    keepDistributionOfGraph(f, f.values().sizes == settings::Sizes::Disperse);
    if (!kinds::isLeeDiagram(s.GraphType))
        s.LoadingFile = 0;
    s.InputsChanged = 0;
    offerImageScale(f, true);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&cboGraph(f), &txtRefractReal(f), &txtRefractImag(f),
                                                               &txtRefractMedium(f)})
        c->setBackColor(tk::kWhite);
}

void replot(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (f.values().sizeVariable) {
        const double inner = surface(f).width() * tk::kTwipsPerPixel;
        if (0.9 * tk::screen().widthTwips > inner)
            s.PlotRight = static_cast<float>(inner - 500);
    }
    s.SimulationCapture = 0;
    s.PrevGraphType = s.GraphType;
    s.PrevGraphSubtype = s.GraphSubtype;
    if (kinds::isImpulseResponse(s.GraphType) && s.ImpulseState == 0) {
        // Nothing to draw. A batch presses no Replot: the redraw one of its steps sets off (a
        // display option its graph's defaults write) says nothing, and each of its runs says
        // why it is refused.
        if (!f.BatchRunning)
            tk::MsgBox("Select another pulse shape or higher cut-off", tk::OkOnly, "Pulse shape problem");
        return;
    }
    if (f.values().gaussianConvergenceLM || f.values().gaussianConvergenceAngle) {
        // Both ticked (a settings file may hold them so): "Angle v M", as New plot ran it.
        svc.replotConvergenceMaps(f, f.values().gaussianConvergenceAngle);
        return finish(f);
    }
    if (s.OverplotFromFile == 1 && s.LoadingFile == 0)
        svc.mnuOverplot_Click(f);
    if (f.values().sizes == settings::Sizes::Disperse)
        svc.DistDisplay(f);
    keepDistributionOfGraph(f, f.values().sizes == settings::Sizes::Disperse);
    s.TempText = graphTitle(s, f.values().illumination == kinds::Illumination::Gaussian).toStdString();
    if (kinds::keepsRayChoice(s.CalcMethod))
        svc.RaysCheck(f);
    if (kinds::isPictureFamily(s.GraphType) || kinds::isVolume(s.GraphType)) {
        svc.CheckInput(f, s.XMin, s.XMax, s.YMin, s.YMax, s.InputError);
        if (s.InputError == 1) {
            s.InputError = 0;
            return finish(f);
        }
    }
    LockON(f);
    if (roadOf(s.GraphType, s.GraphSubtype) == Road::DebyeAnalysis) {
        svc.replotDebyeAnalysis(f);
        return finish(f);
    }
    if (kinds::isPictureFamily(s.GraphType)) {
        svc.PlotLee(f);
        // The cells of the drawing (tens of megabytes for a large map or impulse response) were
        // freed: the allocator gives their memory back rather than keep it, but for what the next
        // map of this size takes again.
        tk::releaseFreedMemory(mapMemoryTakenAgain(s));
        if (kinds::isImpulseResponse(s.GraphType) && f.dialog<dlogImpulse>().values().timePlot == 1)
            f.dialog<dlogTimePlot>().showWithMap();
        return finish(f);
    }
    for (tk::PictureBox* p : {&Picture1(f), &Picture2(f), &Picture3(f)})
        p->setVisible(false);
    if (s.InputsChanged == 1) {
        // The stored results no longer match the inputs: only New plot can show them.
        enableReplot(f, false);
        showReplot(f, false);
        LockOFF(f);
        return;
    }
    if (kinds::isAngleGraph(s.GraphType) || kinds::isLeeDiagram(s.GraphType)) {
        if (f.values().illumination == kinds::Illumination::PlaneWave) {
            s.AngleCount = clampedInt32(90 / runStep(f) + 1);
            s.AnglePoints = 2.0 * s.AngleCount - 1;
        } else {
            // A shaped beam's points count from the graph's minimum, the last at its maximum,
            // as New plot laid them out: the redraw keeps every one of them.
            s.AnglePoints = clampedInt32((s.CalcXMax - s.CalcXMin) / s.XStep + 1.0);
        }
        svc.SunCorrection(f);
    }
    bool straightToDrawing = false;
    if (s.LoadingFile == 1 && s.OverplotFromFile == 1) {
        s.RunState = kRunOverplot;
        straightToDrawing = true;
    } else if (s.LoadingFile != 1) {
        s.RunState = kRunReplot;
        // These inputs change the layout of the stored arrays.
        for (tk::Control* c : std::initializer_list<tk::Control*>{&cboWave(f), &cboStep(f), &txtRadius(f)}) {
            if (c->backColor() == tk::kYellow) {
                // Unlocking whitens the inputs: the mark comes after it, so that it shows.
                LockOFF(f);
                c->setBackColor(tk::kRed);
                return;
            }
        }
    }
    if (redraw(f, straightToDrawing))
        finish(f);
}

} // namespace

namespace {

// A Replot of the graph on show as it is (not a file's drawing being added, not a resize, which
// draws it from what it shows itself): with overplotted drawings on show it is drawn from them,
// every drawing's curves, when they hold what the display options draw now. Otherwise only the
// last calculation is in memory to draw: the user is asked before the others leave the graph.
enum class ReplotFrom { LastCalculation, GraphOnShow, Nothing };
ReplotFrom replotSource(Form1& f)
{
    const auto& s = st(f);
    if (s.ShownRedrawing || s.LoadingFile == 1 || s.OverplotFromFile == 1 || s.InputsChanged != 0 ||
        !overplotsOnShow(f) || s.ShownAxes.graphType != s.GraphType || s.ShownAxes.graphSubtype != s.GraphSubtype)
        return ReplotFrom::LastCalculation;
    if (shownGraphFitsOptions(f))
        return ReplotFrom::GraphOnShow;
    const int answer = tk::MsgBox("The graph shows " + QString::number(s.ShownSources.size()) +
                                      " results. Only the last calculation's are in memory: the others are kept as "
                                      "the curves drawn, which cannot be drawn again with these settings of the x "
                                      "range, polarisation, averaging, sun's disc or panels." + QChar(13) + QChar(13) +
                                      "Draw the last calculation alone?",
                                  tk::YesNo | tk::IconQuestion, "Replot");
    return answer == tk::Yes ? ReplotFrom::LastCalculation : ReplotFrom::Nothing;
}

// The graph on show is drawn from the result it holds: its run's result back in the arrays the
// drawing reads, whatever they hold since. A graph of one drawing whose result is of the graph
// chosen; the arrays of a file, of the window's own road or of several drawings are drawn as
// they are.
void takeBackShownResult(Form1& f)
{
    auto& s = st(f);
    if (s.ShownSources.size() != 1 || !s.ShownSources.front().result || s.LoadingFile == 1 ||
        s.OverplotFromFile == 1 || s.InputsChanged != 0)
        return;
    const engine::RunResult& r = *s.ShownSources.front().result;
    if (kinds::graphOf(s.GraphType, s.GraphSubtype) != r.request.graph)
        return;
    if (s.WavelengthCount == 1)
        takeDrawingResult(f, r);
    else
        takeWhiteLightResult(f, r);
}

} // namespace

void cmdReplot_Click(Form1& f)
{
    auto& s = st(f);
    // A display option chosen from a menu while a calculation or another redraw runs: the
    // running work draws with the options as they are when it gets there.
    if (s.CalculationRunning || s.ReplotRunning)
        return;
    const ReplotFrom from = replotSource(f);
    if (from == ReplotFrom::Nothing)
        return;
    s.ReplotRunning = true;
    ++s.ShownRunCount;
    if (from == ReplotFrom::GraphOnShow) {
        beginRedrawOfShownGraph(f, true);
        replot(f);
        endRedrawOfShownGraph(f);
    } else {
        takeBackShownResult(f);
        replot(f);
    }
    s.ReplotRunning = false;
}

void replotWithinRun(Form1& f)
{
    auto& s = st(f);
    if (s.ReplotRunning)
        return;
    s.ReplotRunning = true;
    // The first drawing of a newly computed impulse map brings the time-plot dialog with it.
    if (kinds::isImpulseResponse(s.GraphType))
        f.dialog<dlogTimePlot>().offerAgain();
    replot(f);
    s.ReplotRunning = false;
}
