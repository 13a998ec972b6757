#include "files/ui/text_export_window.h"

#include <algorithm>

#include "colour/ui/colour_window.h"
#include "control/lee_range.h"
#include "control/xscan_points.h"
#include "distributions/samples.h"
#include "distributions/ui/dlogMultiModal.h"
#include "files/export/text_export.h"
#include "files/ui/file_dialog.h"
#include "files/ui/save_commands.h"
#include "mainwindow/form1.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/run_numbers.h"
#include "settings/kinds_rows.h"

using kinds::GraphFamily;
using kinds::Method;

using textexport::Column;

namespace {

// The number of wavelengths and the method of the results: a count typed since, a method chosen
// since or read from the list by a press the checks refused are the window's alone (while a run
// computes, the window is locked and its count and method are the run's). The window lays itself
// out by CalcMethod, the method chosen; a run can leave a method of its own there (the Debye
// series' analysis leaves the Debye series), which the run's inputs keep.
std::int16_t resultsWavelengthCount(const Form1& f)
{
    return f.CalculationRunning ? f.WavelengthCount : f.ranWith().wavelengthCount;
}
kinds::Method resultsMethod(const Form1& f) { return f.CalculationRunning ? f.CalcMethod : f.ranWith().calcMethod; }

// The coated sphere's layers the results were computed with, not the dialog as it has been set
// since.
textexport::CoatedSphereTexts coatedTexts(Form1& f)
{
    const auto& ran = f.ranWith().coated;
    const layered::CoatedValues v = ran ? *ran : f.dialog<dlogCoatedSphere>().values();
    auto index = [](const layered::CoatedLayerValues& l) {
        return tk::valueOf(QString::fromStdString(l.imag)) == 0 ? l.real : l.real + " + " + l.imag + "i";
    };
    return {v.coreRadius, v.overallRadius, index(v.core), index(v.coating), v.mediumIndex};
}


using tk::str;

template <class T>
Column<T> column(const Array1<T>& a)
{
    return {a.span()};
}

template <class T>
textexport::Grid<T> grid(const Array2<T>& a)
{
    return {a.data(), a.upper1() + 1, a.upper2() + 1};
}

// The hourglass while a file is written, the arrow again on every way out.
struct Hourglass {
    Hourglass() { tk::setMousePointer(tk::MousePointer::Hourglass); }
    ~Hourglass() { tk::setMousePointer(tk::MousePointer::Default); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// The graphs whose rows carry the relative index at their wavelength.
bool indicesPerRow(kinds::GraphFamily type, int subtype)
{
    return kinds::isAgainstWavelength(type, static_cast<std::int16_t>(subtype));
}

void distribution(Form1& f, textexport::TextExport& s)
{
    s.numberSamples = f.NumberSamples;
    const distributions::Shape shape = distributions::shapeOf(s.distributionText);
    if (shape == distributions::Shape::Normal || shape == distributions::Shape::LogNormal) {
        // The radii of the samples as the calculation forms them.
        s.sampleRadii.assign(1, 0.0);
        const int last = std::min<int>(f.NumberSamples, static_cast<int>(f.DistSampleTable.size()) - 1);
        for (int i = 1; i <= last; ++i) {
            const float t = f.DistSampleTable[static_cast<std::size_t>(i)];
            s.sampleRadii.push_back(shape == distributions::Shape::Normal
                                        ? distributions::normalSampleRadius(f.Radius, f.RelativeSD, t)
                                        : distributions::logNormalSampleRadius(f.Radius, f.RelativeSD, t));
        }
    }
    s.sampleRadius = column(f.SampleRadius);
    s.sampleWeight = column(f.SampleWeight);
    s.modes = {{{f.Mode1Radius, f.Mode1SD, f.Mode1N}, {f.Mode2Radius, f.Mode2SD, f.Mode2N},
                {f.Mode3Radius, f.Mode3SD, f.Mode3N}}};
    if (shape == distributions::Shape::Multimodal) {
        const dlogMultiModal& d = f.dialog<dlogMultiModal>();
        s.mode2 = d.values().mode2 == 1;
        s.mode3 = d.values().mode3 == 1;
    }
    s.fileUniform = f.DistFileUniform;
    s.fileRadius = column(f.DistFileRadius);
    s.fileUpperRadius = column(f.DistFileUpperRadius);
    s.fileMidRadius = column(f.DistFileMidRadius);
    s.fileNumber = column(f.DistFileNumber);
}

void seriesFunctions(const Form1& f, textexport::TextExport& s)
{
    s.xp1 = f.Xp1;
    s.xp2 = f.Xp2;
    s.jnx = column(f.Jnx);
    s.ynx = column(f.Ynx);
    s.jnnx = grid(f.Jnnx);
    s.ynnx = grid(f.Ynnx);
    s.zeta1x = grid(f.Zeta1x);
    s.dzeta1x = grid(f.DZeta1x);
    s.zeta2x = grid(f.Zeta2x);
    s.dzeta2x = grid(f.DZeta2x);
    s.zeta1nx = grid(f.Zeta1nx);
    s.dzeta1nx = grid(f.DZeta1nx);
    s.zeta2nx = grid(f.Zeta2nx);
    s.dzeta2nx = grid(f.DZeta2nx);
    s.r11e = grid(f.R11e);
    s.r22e = grid(f.R22e);
    s.r11m = grid(f.R11m);
    s.r22m = grid(f.R22m);
    s.t12e = grid(f.T12e);
    s.t21e = grid(f.T21e);
    s.t12m = grid(f.T12m);
    s.t21m = grid(f.T21m);
    s.an2 = grid(f.An2);
    s.bn2 = grid(f.Bn2);
}

// The pulse, its spectrum and the maps of the last run. The maps are described by the pulse
// they were computed with; the listing of the spectrum ("Save all?") and an export without a
// computed map by the pulse its dialog describes now.
void impulseResponse(Form1& f, textexport::TextExport& s)
{
    const dlogImpulse& d = f.dialog<dlogImpulse>();
    textexport::ImpulseResponse& p = s.impulse;
    p.shapeText = str(QString::fromStdString(d.values().pulseShape));
    p.durationText = str(QString::fromStdString(d.values().pulseDuration));
    p.cutOffText = str(QString::fromStdString(d.values().cutOff));
    p.samplingText = d.values().sampling;
    if (!f.MapPulse.wavelength.empty() && d.values().saveAll != 1) {
        const auto& m = f.MapPulse;
        s.lambdaText = m.wavelength;
        p.shapeText = m.shape;
        p.durationText = m.duration;
        p.cutOffText = m.cutOff;
        p.samplingText = m.sampling;
        s.lambdaMin = m.lambdaMin;
        s.lambdaMax = m.lambdaMax;
    }
    p.lambda = runLambda(f);
    p.cutOffDb = textValue(d.values().cutOff);
    p.samplingFactor = textValue(d.values().sampling);
    p.saveAll = d.values().saveAll == 1;
    p.fftPoints = f.FFTPoints;
    p.spectrumReal = column(f.PulseRealOut);
    p.spectrumImag = column(f.PulseImagOut);
    p.bandFirst = f.TimeIndexFirst;
    p.bandLast = f.TimeIndexLast;
    p.refractReal = f.RefractReal;
    p.refractImag = f.RefractImag;
    p.perp = grid(f.LeeComp1Perp);
    p.para = grid(f.LeeComp1Para);
    p.mapPoints = f.MapFFTPoints;
    p.sampleInterval = f.MapSampleIntervalFs;
    p.timeMin = textValue(f.values().f9min);
    p.timeMax = textValue(f.values().f9max);
    p.rayOrder = textValue(f.values().rays);
}

// The working data of the ray models, where a run of theirs has filled it.
void methodListings(Form1& f, textexport::TextExport& s)
{
    const kinds::Method calcMethod = resultsMethod(f);
    if (calcMethod == Method::Huygens && f.HuygensRaysHeld) {
        const Array1<double>* arrays[] = {&f.RayAmpPerp, &f.RayPhasePerp, &f.RayAmpPara, &f.RayPhasePara, &f.RayExitX,
                                          &f.RayExitY,   &f.WavefrontX,   &f.WavefrontY, &f.RayDeviation};
        for (std::size_t c = 0; c < s.huygens.columns.size(); ++c)
            s.huygens.columns[c] = column(*arrays[c]);
    }
    textexport::HeiligenscheinTables& h = s.heiligenschein;
    h.expertMode = mnuHidden(f).visible();
    if (calcMethod == Method::Heiligenschein && h.expertMode) {
        h.semiIsotropic = (f.dialog<dlogHeiligenschein>().values().reflection == settings::Reflection::Isotropic);
        h.n = f.HeiligenscheinN;
        h.aux1 = column(f.HeiligenscheinAux1);
        h.aux2 = column(f.HeiligenscheinAux2);
        h.aux3 = column(f.HeiligenscheinAux3);
        h.rayTable = grid(f.HeiligenscheinRayTable);
        h.angleTable = grid(f.HeiligenscheinAngleTable);
    }
}

// The colours of a Lee diagram as it painted them, and the radius or index of each column.
void leeTables(Form1& f, textexport::TextExport& s)
{
    s.leePerp = {grid(f.LeeOut1Perp), grid(f.LeeOut2Perp), grid(f.LeeOut3Perp)};
    s.leePara = {grid(f.LeeOut1Para), grid(f.LeeOut2Para), grid(f.LeeOut3Para)};
    s.leeFirstRow = f.FirstCalcIndex;
    s.leeStep = f.PlotStep;
    const control::LeeRange range{f.MapParamMin, f.MapParamMax, f.MapParamSteps, f.LogStepRatio};
    const std::int32_t last = clampedInt32(f.MapParamSteps);
    const auto graph = f.graphKind();
    const bool againstIndex = graph && kinds::indexAxisOf(*graph) == kinds::IndexAxis::Sphere;
    for (std::int32_t k = 0; k <= last; ++k)
        s.leeColumns.push_back(againstIndex ? control::leeStepIndex(range, k) : control::leeStepRadius(range, k));
}

} // namespace

textexport::TextExport textExportOf(Form1& f)
{
    textexport::TextExport s;
    s.graphType = f.GraphType;
    s.graphSubtype = f.GraphSubtype;
    s.calcMethod = resultsMethod(f);
    s.wavelengthCount = resultsWavelengthCount(f);

    s.dateTime = currentClock().dateTimeText();
    s.methodCaption = str(lblDebyeRays(f).caption());
    s.graphCaption = f.values().graph;
    s.spectrumCaption = str(lblSpectrum(f).caption());
    s.sphereMaterial = f.SphereMaterial;
    s.mediumName = f.MediumName;
    // The texts of the inputs the results were computed with, whatever has been typed since.
    const settings::WindowValues& v = f.run();
    s.radiusText = v.radius;
    s.lambdaText = v.lambda;
    s.refractRealText = v.refractReal;
    s.refractImagText = v.refractImag;
    s.refractMediumText = v.refractMedium;
    s.angleText = v.angle;
    s.distributionText = v.distribution;
    s.sdText = v.deviation;
    s.samplesText = v.sizeCount;
    if (kinds::hasCoreAndMantle(s.calcMethod))
        s.coated = coatedTexts(f);

    s.monodisperse = f.values().sizes == settings::Sizes::Monodisperse;
    s.disperse = f.values().sizes == settings::Sizes::Disperse;
    s.sun = f.values().lightSource == settings::LightSource::Sun;
    s.pointSource = f.values().lightSource == settings::LightSource::Point;
    s.sizeRadius = f.values().sizeUnit == settings::SizeUnit::Radius;
    s.sizeDiameter = f.values().sizeUnit == settings::SizeUnit::Diameter;
    s.sizeX = f.values().sizeUnit == settings::SizeUnit::SizeParameter;
    s.planeWave = f.values().illumination == kinds::Illumination::PlaneWave;
    s.amplitude = f.values().amplitude;
    s.inverseWavelength = f.values().inverseWavelength;
    s.seriesListings = f.values().s1s2;
    s.logarithmicX = f.values().xScale == settings::Scale::Log;

    s.radius = f.Radius;
    s.sizeParameter = f.SizeParameter;
    s.lambdaMin = f.LambdaMin;
    s.lambdaMax = f.LambdaMax;
    s.refractMedium = f.RefractMedium;
    if (s.disperse)
        distribution(f, s);

    s.calcXMin = f.CalcXMin;
    s.calcXMax = f.CalcXMax;
    s.calcStep = f.XStep;
    s.calcLogSteps = control::logarithmicPoints(f.GraphType, f.GraphSubtype, f.CalcXStepLog == 1);
    s.firstPointIndex = f.FirstPointIndex;
    s.lastPointIndex = f.LastPointIndex;
    s.firstCalcIndex = f.FirstCalcIndex;
    s.lastCalcIndex = f.LastCalcIndex;

    s.intensityPerp = column(f.IntensityPerp);
    s.intensityPara = column(f.IntensityPara);
    s.intensityUnpol = column(f.IntensityUnpol);
    s.plotPerp = column(f.PlotPerp);
    s.plotPara = column(f.PlotPara);
    s.plotUnpol = column(f.PlotUnpol);
    s.muellerS11 = column(f.MuellerS11);
    s.muellerS12 = column(f.MuellerS12);
    s.muellerS33 = column(f.MuellerS33);
    s.muellerS34 = column(f.MuellerS34);
    s.amplitudeS1 = grid(f.AmplitudeS1);
    s.amplitudeS2 = grid(f.AmplitudeS2);
    s.storedPairA = grid(f.StoredPairA);
    s.storedPairB = grid(f.StoredPairB);
    s.partialS1 = grid(f.PartialS1);
    s.partialS2 = grid(f.PartialS2);
    s.waveIntensityPerp = grid(f.WaveIntensityPerp);
    s.waveIntensityPara = grid(f.WaveIntensityPara);
    const auto wavelengths = static_cast<std::size_t>(std::clamp<int>(s.wavelengthCount, 0, SpectrumLast)) + 1;
    s.wavelengths.assign(f.Wavelengths.begin(), f.Wavelengths.begin() + static_cast<std::ptrdiff_t>(wavelengths));
    s.sunDisc = sunDiscOf(f);
    s.colourRules = colourSumRules(f);
    s.colourRules.sun = false;

    if (f.graphKind() == kinds::Graph::DebyeAnalysis) {
        const settings::DebyeAnalysisValues& d = f.dialog<dlogDebyeSeq>().values();
        s.debyeN1 = textValue(d.lowestOrder);
        s.debyeN2 = textValue(d.highestOrder);
    }

    s.mapPerp = grid(f.LeeOut1Perp);
    s.mapPara = grid(f.LeeOut1Para);
    if (kinds::isLeeDiagram(f.GraphType))
        leeTables(f, s);
    s.rangePerp1 = grid(f.WaveIntensityPerp);
    s.rangePerp2 = grid(f.MapResultA);
    s.rangePara1 = grid(f.WaveIntensityPara);
    s.rangePara2 = grid(f.MapResultB);
    s.mapParamMin = f.CalcParamMin;
    s.mapParamMax = f.CalcParamMax;
    s.mapParamSteps = f.StepCount3;
    s.mapLastRow = f.MapLastRow;
    s.fixedParamText = f.values().f9fixed;
    s.fixedParam = textValue(f.values().f9fixed);

    seriesFunctions(f, s);
    if (kinds::isImpulseResponse(f.GraphType))
        impulseResponse(f, s);
    methodListings(f, s);
    if (indicesPerRow(f.GraphType, f.GraphSubtype) ||
        (kinds::isImpulseResponse(f.GraphType) && s.impulse.saveAll)) {
        s.indexSources = indexSourcesOf(f);
        // The rows' wavelengths are the graph's: a message about one names where they come from.
        if (const auto graph = f.graphKind())
            s.indexSources.wavelengthFrom = engine::wavelengthsFrom(*graph, false);
    }
    return s;
}

bool Save_Text(Form1& f)
{
    textexport::ExportOutcome outcome;
    std::string error;
    bool written = false;
    {
        Hourglass busy;
        const textexport::TextExport s = textExportOf(f);
        written = writeFileWhole(
            chosenFile(f), [&](TextFileWriter& out) { outcome = textexport::writeTextExport(out, s); }, &error);
    }
    if (!written) {
        reportWriteFailure(f, error);
        return false;
    }
    // The point range of the scans stays in the window (not for the frequency samples of the
    // efficiencies' impulse response, nor the impulse response itself, whose ranges are
    // indices of their own).
    const bool scan =
        kinds::isXScan(f.GraphType) && kinds::efficiencyOf(f.GraphType, f.GraphSubtype) != kinds::Efficiency::Impulse;
    if (scan && outcome.firstPoint && outcome.lastPoint) {
        f.FirstPointIndex = *outcome.firstPoint;
        f.LastPointIndex = *outcome.lastPoint;
    }
    // The pulse spectrum's band, then the index: in the order the rows met them.
    if (outcome.bandProblem)
        tk::MsgBox(QString::fromStdString(outcome.bandProblem->prompt), tk::OkOnly,
                   QString::fromStdString(outcome.bandProblem->title));
    if (outcome.indexProblem)
        showIndexProblem(*outcome.indexProblem);
    return true;
}

namespace {

// The texts of the pulse in the impulse-response file: the settings the map was computed with
// (those the window holds when no map was computed here).
void pulseTexts(Form1& f, textexport::ImpulsePlotFile& p)
{
    const auto& m = f.MapPulse;
    const bool kept = !m.wavelength.empty();
    p.wavelengthText = kept ? m.wavelength : f.dialog<dlogImpulse>().values().wavelength;
    p.pulseShapeText = kept ? m.shape : f.PulseShapeName;
    p.durationText = kept ? m.duration : plainText(f.PulseDuration * 1e15);
    p.limitText = kept ? m.cutOff : plainText(f.CutOffDB);
    p.fftText = plainText(f.MapFFTPoints);
}

} // namespace

bool impulseAngleChosen(Form1& f)
{
    if (!f.dialog<ImpulsePlot>().values().angle.empty())
        return true;
    tk::MsgBox("Choose a scattering angle in the list of the impulse-response window first.", tk::OkOnly,
               "No scattering angle");
    return false;
}

bool Save_ImpulsePlot2(Form1& f)
{
    if (!impulseAngleChosen(f))
        return false;
    ImpulsePlot& w = f.dialog<ImpulsePlot>();
    const int row = impulseMapRow(f);
    std::string error;
    bool written = false;
    {
        Hourglass busy;
        textexport::ImpulsePlotFile p;
        p.dateTime = currentClock().dateTimeText();
        p.methodCaption = str(lblDebyeRays(f).caption());
        pulseTexts(f, p);
        p.angleText = w.values().angle;
        p.angleRow = row;
        p.fftPoints = f.MapFFTPoints;
        p.sampleInterval = f.MapSampleIntervalFs;
        p.perp = grid(f.LeeComp1Perp);
        p.para = grid(f.LeeComp1Para);
        written = writeFileWhole(
            chosenFile(f), [&](TextFileWriter& out) { textexport::writeImpulsePlotFile(out, p); }, &error);
    }
    if (!written) {
        reportWriteFailure(f, error);
        return false;
    }
    f.DataFileName = chosenFile(f);
    return true;
}
