// The calculation driver: preparation, the inputs of the run, the fork by graph type into
// the roads that compute, and the final drawing with the common tail.
#include <cmath>

#include "control/amplitude_limits.h"
#include "control/calculation_caption.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/run_display.h"
#include "control/commands.h"
#include "control/form_access.h"
#include "control/maps_driver.h"
#include "control/run_refusals.h"
#include "control/services.h"
#include "distributions/ui/distributions.h"
#include "numeric/elementary.h"
#include "numeric/sphere_size.h"
#include "platform/core/clock.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "mainwindow/run_numbers.h"
#include "settings/kinds_rows.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;
using kinds::Method;

using namespace control;

namespace {

// The radii, materials and indices of a coated sphere in the information frame; with one
// wavelength the index of each layer of a material other than "Fixed" is computed first at the
// run's wavelength (whatever the other layer is) and shown in the dialog's boxes, six decimals.
// The medium's index at that wavelength, which the layers' indices are taken relative to, goes
// to the dialog's value too, six decimals, for the records that name it. The window's own
// indices (sphere, medium) stay as they are.
void coatedSphereCaptions(Form1& f)
{
    auto& s = st(f);
    auto& coated = f.dialog<dlogCoatedSphere>();
    layered::CoatedValues v = coated.values();
    if (runInputs(f).wavelengths == "1") {
        for (const int layer : {1, 2}) {
            layered::CoatedLayerValues& l = layer == 1 ? v.core : v.coating;
            if (l.material == "Fixed")
                continue;
            // A material without an index at this wavelength keeps the index its box shows.
            double n = textValue(l.real);
            RIcoat(f, static_cast<std::int16_t>(layer), s.Wavelength, qs(l.material), n);
            const auto m = CoatedLayerIndex(f, layer, s.Wavelength);
            if (m)
                n = m->n;
            l.real = plainText(RoundDecimals(n, 6));
            if (m)
                l.imag = plainText(RoundDecimals(m->k, 6));
        }
    }
    const refractive::IndexOutcome medium = refractive::evaluate_medium(indexSourcesOf(f), runLambda(f));
    if (!medium.refused && RoundDecimals(medium.medium, 6) != textValue(v.mediumIndex))
        v.mediumIndex = plainText(RoundDecimals(medium.medium, 6));
    if (!(v == coated.values()))
        coated.setValues(v);
    showCoatedCaptions(f, v);
}

// Preparation, for every graph type. False when a result or batch file is being read: the
// driver then returns at once.
bool prepare(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    // The series' work arrays of the last run: their routines size them again.
    for (auto* a : {&s.Jnx, &s.Ynx, &s.Psix, &s.Chix})
        a->redim(0);
    for (auto* a : {&s.Jnnx, &s.Ynnx, &s.Psinx, &s.Chinx, &s.Zeta1x, &s.Zeta1nx, &s.DZeta1x, &s.DZeta1nx, &s.Zeta2x,
                    &s.Zeta2nx, &s.DZeta2x, &s.DZeta2nx, &s.R11m, &s.R11e, &s.R22m, &s.R22e, &s.T12m, &s.T12e,
                    &s.T21m, &s.T21e})
        a->redim(0, 0);
    // (The Fourier item is a command the run answers: it clears the tick it finds.)
    if (f.values().fft)
        svc.mnuFFT_Click(f);
    if (s.RefractMedium == 0)
        s.RefractMedium = 1;
    s.CurveMode = 0;
    s.PrevGraphType = s.GraphType;
    s.PrevGraphSubtype = s.GraphSubtype;
    auto& canvas = surface(f);
    if (runInputs(f).sizes == settings::Sizes::Disperse) {
        // The place where the size distribution is drawn.
        canvas.setForeColor(tk::kButtonFace);
        ClearDistributionPanel(f);
    }
    if (kinds::hasCoreAndMantle(s.CalcMethod)) {
        f.setWindowTitle("Coated sphere");
        coatedSphereCaptions(f);
    }
    if (s.LoadingFile == 1) {
        enableReplot(f, false);
        showReplot(f, false);
        return false;
    }
    // The volume graphs read the intensities of the last angle graph: whether they are there.
    if (roadOf(s.GraphType, s.GraphSubtype) != Road::Volume)
        s.AngleResultsHeld = kinds::isAngleGraph(s.GraphType) && kinds::curvesOf(s.graphKind()) != kinds::Curves::Contour;
    if (s.OverplotFromFile == 1 || s.RunState == kRunOverplot) {
        // Overplotting keeps the axes and limits of the graph underneath.
        s.RunState = kRunOverplot;
    } else {
        s.XMin = runValue(f, &settings::WindowValues::xmin);
        s.XMax = runValue(f, &settings::WindowValues::xmax);
        s.CalcXMin = s.XMin;
        s.CalcXMax = s.XMax;
        s.XStep = runStep(f);
        s.CalcXStepLog = runInputs(f).logSteps ? 1 : 0;
        s.CalcParamMin = runValue(f, &settings::WindowValues::f9min);
        s.CalcParamMax = runValue(f, &settings::WindowValues::f9max);
        takeTypedAmplitudeLimits(runInputs(f), s.YMin, s.YMax);
    }
    canvas.setForeColor(tk::kWhite);
    canvas.fillBox(12000, 1900, 15000, 2000);
    canvas.setForeColor(tk::kBlack);
    s.ProgressShown = 0;
    s.ProgressPercent = 0;
    if (kinds::isCurveFamily(s.GraphType)) {
        // The sizing of the arrays may take a while at the finest grids: the progress box and
        // Stop are shown from its start.
        if (!kinds::rowOf(s.CalcMethod).noProgress) {
            preparingProgress(f, 0);
            showRunning(f, true);
        }
        Array_Size(f);
    }
    return true;
}

// The run's inputs, and the display of a running calculation. False when the refractive
// index is refused (its message is shown and the run is stopped): nothing is computed.
bool readInputs(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    s.SavedSampleIndex2 = 1;
    s.SavedSampleIndex = 1;
    s.DataMin = s.AutoYMin;
    s.DataMax = s.AutoYMax;
    s.CalcXMin = s.XMin;
    s.CalcXMax = s.XMax;
    surface(f).setForeColor(tk::kBlack);
    if (informationShown(f) && f.width() * tk::kTwipsPerPixel <= 15825)
        svc.cmdInfo_Click(f);
    s.LoopIndexN = 0;
    const bool progress = !kinds::rowOf(s.CalcMethod).noProgress;
    if (progress)
        txtProgress(f).setText("0% complete");
    showRunning(f, progress);
    cmdStop(f).setDefault(true);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&txtLambda(f), &txtRadius(f), &txtRefractReal(f),
                                                               &txtRefractImag(f), &txtRefractMedium(f), &cboStep(f)})
        c->setBackColor(tk::kWhite);
    optMono(f).setBackColor(tk::kButtonFace);
    optDisp(f).setBackColor(tk::kButtonFace);

    s.Wavelength = runLambda(f);
    if (!kinds::isLayeredSphere(s.CalcMethod)) {
        if (!svc.RefRel(f, s.Wavelength))
            return false;
        s.RefractMedium = runValue(f, &settings::WindowValues::refractMedium);
        if (s.RefractMedium == 0 || !std::isfinite(s.RefractMedium)) {
            tk::MsgBox("The refractive index of the medium must not be 0", tk::OkOnly, "Refractive index error");
            s.RunState = kRunStop;
            return false;
        }
        s.RelIndexRe = runValue(f, &settings::WindowValues::refractReal) / s.RefractMedium;
        s.RelIndexIm = runValue(f, &settings::WindowValues::refractImag) / s.RefractMedium;
    }
    if (kinds::isCurveFamily(s.GraphType) || kinds::isImpulseResponse(s.GraphType)) {
        const double box = runRadius(f);
        switch (runInputs(f).sizeUnit) {
        case settings::SizeUnit::Radius: s.Radius = box; break;
        case settings::SizeUnit::Diameter: s.Radius = box / 2; break;
        case settings::SizeUnit::SizeParameter:
            s.Radius = radiusForSizeParameter(box, s.Wavelength, s.RefractMedium);
            break;
        case settings::SizeUnit::None: break;
        }
    }
    // A Lee diagram comes here once per radius step: its time runs from New plot.
    if (!kinds::isLeeDiagram(s.GraphType))
        s.RunStartTime = static_cast<float>(currentClock().secondsSinceMidnight());
    return true;
}

// The final drawing of white-light angle graphs and Lee diagrams.
void drawWhiteLight(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    const std::optional<double> typedMax = typedAmplitudeLimit(runInputs(f).ymax);
    if (!typedMax) {
        s.AutoYMax = std::max(s.ColourComponentMax, s.AutoMaxPar);
        s.DataMax = s.AutoYMax;
        svc.GridYmax(f, s.DataMax, s.YMax);
    } else if (s.OverplotFromFile != 1) {
        s.YMax = *typedMax;
    }
    const std::optional<double> typedMin = typedAmplitudeLimit(runInputs(f).ymin);
    if (!typedMin) {
        s.DataMin = std::min(s.AutoMinPerp, s.AutoMinPar);
        s.AutoYMin = s.DataMin;
        svc.GridYmin(f, s.DataMin, s.YMin);
    } else if (s.OverplotFromFile != 1) {
        s.YMin = *typedMin;
    }
    if (kinds::isLeeDiagram(s.GraphType)) {
        svc.PlotBow(f);
        return;
    }
    if (s.RunState != kRunOverplot) {
        surface(f).cls();
        svc.Grid(f, s.PlotLeft, s.PlotRight, s.PlotTop, s.PlotBottom, s.XMin, s.XMax, s.YMin, s.YMax);
    }
    svc.PlotNColour(f);
}

enum class TailEntry { Full, StopTest };

// A step of a Lee diagram that another step follows: not the last, and not stopped.
bool leeStepFollows(const WindowState& s)
{
    return kinds::isLeeDiagram(s.GraphType) && s.RunState != kRunStop && !s.RunStopped &&
           s.StepIndex < toInt32(s.MapParamSteps).value_or(0);
}

void commonTail(Form1& f, TailEntry entry)
{
    auto& s = st(f);
    auto& svc = services();
    auto& canvas = surface(f);
    if (entry == TailEntry::Full) {
        svc.VisibleData(f);
        if (kinds::isLeeDiagram(s.GraphType))
            svc.LogoLee(f);
        if (!f.values().polarPlot) {
            // The elapsed time at the lower right of the graph, on the screen alone: a fact of
            // the run, not of the graph, it stays out of the pictures, prints and copies, where
            // a bare number would be taken for one of the graph's.
            const double x = 0.95 * s.PlotRight;
            canvas.setCurrentX(x);
            canvas.setCurrentY(s.PlotBottom + 750);
            canvas.setForeColor(tk::kRed);
            double elapsed = currentClock().secondsSinceMidnight() - s.RunStartTime;
            // The start is kept at single precision (to 1/128 s near the end of a day): a run
            // shorter than that may seem to end before it began, which is no day's wrap.
            if (elapsed < 0 && elapsed > -1)
                elapsed = 0;
            while (elapsed < 0)
                elapsed += 86400;
            canvas.printNote(x, s.PlotBottom + 400, x + 1000, s.PlotBottom + 1000, tk::kButtonFace,
                             qs(formatNumber(elapsed, "#0.##")));
        }
        canvas.setForeColor(tk::kBlack);
    }
    // A stopped run leaves the window as it stands: the part drawn before the stop (the columns
    // of a map), or else the graph that was on show. Clearing it would leave the user nothing.
    if (s.RunState == kRunStop)
        s.RunStopped = true;
    // (The graphs against wavelength offer "Intensity + Polarisation" by their layout.)
    // Between the steps of a Lee diagram the run goes on: Stop and the progress box stay, and
    // Stop stays the default button (the end of the run puts them away in any case).
    const bool runGoesOn = leeStepFollows(s);
    if (!runGoesOn)
        putAwayRunning(f);
    txtProgress(f).setText("0% complete");
    canvas.setForeColor(tk::kButtonFace);
    canvas.fillBox(12000, 1900, 15000, 2000);
    // The radius and wavelength lines of the run are shown while it runs only: left behind
    // they would stand under the light frame's boxes.
    canvas.fillBox(9200, 923, 12000, 1375);
    canvas.setForeColor(tk::kBlack);
    enableOverplot(f, false);
    if (!runGoesOn)
        cmdNewPlot(f).setDefault(true);
    cboYmax(f).setBackColor(tk::kWhite);
    cboYmin(f).setBackColor(tk::kWhite);
    OptLog(f).setBackColor(tk::kButtonFace);
    optLinear(f).setBackColor(tk::kButtonFace);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&cboStep(f), &txtXmin(f), &txtXmax(f), &txtRadius(f),
                                                               &txtRmax(f), &txtRstep(f)})
        c->setBackColor(tk::kWhite);
    optMono(f).setBackColor(tk::kButtonFace);
    optDisp(f).setBackColor(tk::kButtonFace);
    for (tk::Control* c : std::initializer_list<tk::Control*>{&txtLambda(f), &txtRefractReal(f), &txtRefractImag(f),
                                                               &cboPol(f)})
        c->setBackColor(tk::kWhite);
    if (!f.values().gaussianConvergenceLM && !f.values().gaussianConvergenceAngle)
        svc.PolarLabel(f);
    cboWave(f).setBackColor(tk::kWhite);
    if (const auto title = control::closingTitle(s.CalcMethod, s.SphereMaterial, s.MediumName))
        f.setWindowTitle(qs(*title));
    svc.VisibleData(f);
    if (runInputs(f).sizes == settings::Sizes::Disperse)
        svc.DistDisplay(f);
    keepDistributionOfGraph(f, runInputs(f).sizes == settings::Sizes::Disperse);
    s.RunState = kRunNewPlot;
}

void finishRoad(Form1& f, RoadEnd end)
{
    switch (end) {
    case RoadEnd::CommonTail:
        return commonTail(f, TailEntry::Full);
    case RoadEnd::StopTest:
        return commonTail(f, TailEntry::StopTest);
    case RoadEnd::WhiteLight:
        drawWhiteLight(f);
        return commonTail(f, TailEntry::Full);
    case RoadEnd::Return:
        return;
    }
}

void overplotRoad(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    // New plot and Overplot have judged the run before locking the window; a caller that runs
    // the driver on its own meets the same refusal here, before anything is prepared.
    if (refusedBeforeRun(f)) {
        s.RunState = kRunStop;
        return;
    }
    if (!prepare(f))
        return;
    // Stop answered during the set-up ends the run before anything is computed.
    if (s.RunState == kRunStop)
        return commonTail(f, TailEntry::StopTest);
    if (!readInputs(f))
        return commonTail(f, TailEntry::StopTest);
    switch (roadOf(s.GraphType, s.GraphSubtype)) {
    case Road::Contour:
        svc.contourGraph(f);
        return putAwayRunning(f);
    case Road::Angle:
        return finishRoad(f, svc.angleRoad(f));
    case Road::Map:
        // The angle maps hold the drop radius in the angle box.
        if (kinds::radiusInAngleBox(s.GraphType))
            s.Radius = runValue(f, &settings::WindowValues::angle);
        svc.Overplot_Map(f);
        return commonTail(f, TailEntry::Full);
    case Road::Volume:
        svc.Volume1(f);
        return putAwayRunning(f);
    case Road::DebyeAnalysis:
        return finishRoad(f, svc.debyeAnalysis(f));
    case Road::XScan:
        return finishRoad(f, svc.xScanRoad(f));
    }
}

} // namespace

void Overplot(Form1& f)
{
    takeRunValuesOutsideARun(f);
    overplotRoad(f);
    // The materials the run's look-ups named and the ray orders it applied are the run's.
    if (st(f).CalculationRunning)
        f.putBackRunValues(f.run());
}
