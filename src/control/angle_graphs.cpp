// The angle road: preparation of the grid and window, choice of road, method dispatch and the
// second pass of the comparisons with the Debye series.
#include "control/angle_graphs.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>

#include "control/angle_results.h"
#include "control/commands.h"
#include "mainwindow/debye_label.h"
#include "control/engine_front.h"
#include "control/form_access.h"
#include "mainwindow/method_caption.h"
#include "control/method_dispatch.h"
#include "control/run_refusals.h"
#include "control/white_light_road.h"
#include "distributions/ui/distributions.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "refractive/ui/refrel.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/layered/ui/inhomogeneous_routine.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/models/ui/heiligenschein_routine.h"
#include "scattering/mie/ui/series_routines.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "mainwindow/run_numbers.h"
#include "settings/kinds_rows.h"
#include "settings/distribution_choice.h"
#include "settings/method_routine_choice.h"
#include "settings/white_light_choice.h"
#include "mainwindow/controls/mnuHidden.h"

using kinds::Method;

namespace control {

// What the angle road cannot compute of the settings.
std::optional<Refusal> angleGraphRefusal(Form1& f)
{
    const auto& s = st(f);
    const auto& svc = services();
    auto refuse = [](const QString& prompt) { return std::optional<Refusal>(Refusal{prompt}); };
    // A comparison with the Debye series is one drop's difference of amplitudes, not a mean over a
    // size distribution's drops (at one wavelength or under white light).
    if (const auto why = settings::distributionComparisonRefusal(f.values().sizes == settings::Sizes::Disperse &&
                                                                     !kinds::isColourImage(s.GraphType),
                                                                 comparesDebyeWithReference(f), s.GraphType))
        return std::optional<Refusal>(Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)});
    // The beam's convergence maps record one drop's sums.
    if (const auto why = settings::distributionBeamMapRefusal(
            f.values().sizes == settings::Sizes::Disperse && !kinds::isColourImage(s.GraphType),
            f.values().illumination == kinds::Illumination::Gaussian &&
                (f.values().gaussianConvergenceLM || f.values().gaussianConvergenceAngle)))
        return std::optional<Refusal>(Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)});
    // A mean of intensities has no phase for the lower panel of "Intensity + Phase".
    const auto graph = f.graphKind();
    if (const auto why = settings::distributionPhaseRefusal(
            f.values().sizes == settings::Sizes::Disperse && !kinds::isColourImage(s.GraphType),
            f.values().ampPhase && graph && kinds::offersAmplitudes(*graph)))
        return std::optional<Refusal>(Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)});
    if (f.values().sizes == settings::Sizes::Disperse && s.WavelengthCount == 1 && !kinds::isColourImage(s.GraphType)) {
        if (svc.DispCalcRefuses)
            return svc.DispCalcRefuses(f);
        return std::nullopt;
    }
    if (kinds::isColourImage(s.GraphType) || s.WavelengthCount != 1) {
        if (f.values().sizes == settings::Sizes::Disperse && !kinds::isColourImage(s.GraphType)) {
            // A spread so wide that samples reach radii of zero or below has no series for them.
            const SampleList list = DistributionSamples(f);
            for (const Sample& sample : list.samples)
                if (!(sample.radius > 0))
                    return std::optional<Refusal>(Refusal{
                        "The size distribution gives drops of radius 0 or below: choose a smaller spread.",
                        "Input error"});
        }
        // Aperture, van de Hulst and the inhomogeneous sphere have no routine in the wavelength
        // loop (in the engine's words too); the Burgeroid's own words follow below.
        if (const auto why = settings::whiteLightMethodRefusal(s.CalcMethod, s.GraphType, s.WavelengthCount != 1))
            return std::optional<Refusal>(
                Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)});
        // Under a shaped beam the beam's grid and the wavelength loop's rows do not meet (in the
        // engine's words too).
        if (const auto why = settings::whiteLightBeamRefusal(f.values().illumination, s.GraphType,
                                                             s.WavelengthCount != 1))
            return std::optional<Refusal>(
                Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)});
    }
    if (!methodHasRoutine(s.CalcMethod))
        return refuse(QString::fromStdString(settings::methodUnavailableText(s.CalcMethod)));
    return std::nullopt;
}

namespace {

// Size parameter, angle grid, displayed range, wave numbers, result arrays and the window of
// angle indices to compute.
void prepareAngleGrid(Form1& f)
{
    auto& s = st(f);
    s.SizeParameter = sizeParameterFor(s.Radius, s.Wavelength, s.RefractMedium);
    s.XStep = runStep(f);
    // A shaped beam's grid spans the range shown, and under the sun's disc the disc's angles on
    // either side of it, which a plane wave's grid holds as it holds every angle.
    const bool planeWave = f.values().illumination == kinds::Illumination::PlaneWave;
    const BeamGridSpan span =
        beamGridSpan(s.XStep, s.XMin, s.XMax, !planeWave && f.values().lightSource == settings::LightSource::Sun);
    const AnglePointRange range =
        planeWave ? anglePointRange(s.XStep, s.XMin, s.XMax, s.CalcXMin, true, kinds::anglesPastTheGrid(s.CalcMethod))
                  : beamPointRange(s.XStep, s.XMin, s.XMax, span);
    s.AngleCount = range.angleCount;
    s.FirstPointIndex = range.firstPoint;
    s.LastPointIndex = range.lastPoint;
    s.AnglePoints = range.anglePoints;
    s.MediumWaveNumber = f.values().inverseWavelength ? mediumWaveNumber(s.RefractMedium, s.Wavelength) : 1.0;
    s.MediumWaveNumberSq =
        f.values().amplitude ? s.MediumWaveNumber : s.MediumWaveNumber * s.MediumWaveNumber;

    const std::int32_t n = toInt32(s.AnglePoints).value_or(0);
    array_detail::ZerosToCome later;
    s.AmplitudeS1.redim(1, n, &later);
    s.AmplitudeS2.redim(1, n, &later);
    for (auto* a : {&s.XValues, &s.IntensityPerp, &s.IntensityPara, &s.IntensityUnpol, &s.PlotPerp, &s.PlotPara,
                    &s.PlotUnpol})
        a->redim(n, &later);
    s.AngleCos.redim(s.AngleCount, &later);
    zeroKeptArrays(f, later);

    services().SunCorrection(f);
    // An overplot is computed and drawn over the axes of the graph underneath, which the range
    // boxes need not hold (a New plot over another range stopped before it leaves them so).
    if (s.RunState != kRunOverplot) {
        s.XMin = runValue(f, &settings::WindowValues::xmin);
        s.XMax = runValue(f, &settings::WindowValues::xmax);
    }
    s.XStep = runStep(f);
    s.CalcXMin = planeWave ? s.XMin : span.min;
    s.CalcXMax = planeWave ? s.XMax : span.max;
    const AngleWindow w = calculationWindow(s.FirstPointIndex, s.LastPointIndex, s.SunDiscSteps, s.AnglePoints);
    s.FirstCalcIndex = w.first;
    s.LastCalcIndex = w.last;

    if (kinds::hasCoreAndMantle(s.CalcMethod)) {
        // The coated sphere: its layers and the medium's index at the wavelength of the box;
        // its amplitudes are not divided by a wave number.
        const layered::CoatedValues coated = f.dialog<dlogCoatedSphere>().values();
        s.Wavelength = runLambda(f);
        s.CoreRadius = valueOf(qs(coated.coreRadius));
        s.MantleRadius = valueOf(qs(coated.overallRadius));
        CoatedLayerIndices(f, s.Wavelength);
        s.SizeParameter = sizeParameterFor(s.MantleRadius, s.Wavelength, s.RefractMedium);
        s.MediumWaveNumberSq = 1;
    }
    // The inhomogeneous sphere's series takes its layers in a medium of index 1 (its profile's
    // indices are absolute), whatever the medium's box holds: its size parameter is the one the
    // series computes with.
    if (kinds::hasRadialProfile(s.CalcMethod))
        s.SizeParameter = sizeParameterFor(s.Radius, s.Wavelength, 1.0);
}

} // namespace

namespace {

// What the scattering routine of a run asks first: the hidden dialog of the Debye series' partial
// waves, the inhomogeneous sphere's layer count from its dialog's box.
void beforeTheRoutine(Form1& f)
{
    if (st(f).CalcMethod == Method::Debye && mnuHidden(f).enabled()) {
        f.dialog<dlogPartial>().showModal();
        DebyeLabel(f);
    }
    inhomogeneousLayerCount(f);
}

} // namespace

void inhomogeneousLayerCount(Form1& f)
{
    if (kinds::hasRadialProfile(st(f).CalcMethod))
        st(f).InhomLayers = f.dialog<dlogInhomSphere>().layerCount();
}

void dispatch(Form1& f, std::int32_t first, std::int32_t last)
{
    beforeTheRoutine(f);
    runScatteringRoutine(f, first, last);
}

bool diffractionAsChosen(Form1& f, const engine::RunRequest& request)
{
    // The ray sums' diffraction term is the one of the diffraction chosen last, which the settings
    // value holds and the method's choice copies into the window's state; a state set apart from
    // the value (as a routine's own caller may) keeps the window's road.
    return !request.rays.diffraction || request.method == Method::Diffraction ||
           (st(f).CalcVariant == 1) == (request.rays.variant == engine::DiffractionKind::PartialWaves);
}

std::optional<engine::RunRequest> angleEngineRequest(Form1& f, const engine::AngleRange& shown)
{
    // (The engine says which illuminations and which of the beam's convergence maps it covers.) An
    // overplot is computed over the axes of the graph underneath, computed or read from a result
    // file (a beam's grid, too, begins at their least angle), whatever the range boxes hold since.
    engine::RequestOf r =
        st(f).RunState == kRunOverplot ? runRequestOver(f, {shown.min, shown.max}) : runRequestOf(f);
    if (!r.request || !engine::covers(*r.request))
        return std::nullopt;
    if (!diffractionAsChosen(f, *r.request))
        return std::nullopt;
    // A look-up of the indices of its own in RefRel's place (a test's) keeps the matrix's panels on
    // the window's own routine, as it keeps a scan there.
    if (kinds::curvesOf(r.request->graph) == kinds::Curves::Matrix && !lookUpIsRefRel())
        return std::nullopt;
    return std::move(r.request);
}

bool methodRoutineOnEngine(Form1& f, Method method, std::int32_t first, std::int32_t last, const EngineRun& run,
                           const BeamEngineRun& beamRun)
{
    auto& s = st(f);
    if (method == Method::Mie && f.values().illumination == kinds::Illumination::Gaussian)
        return MIE_GaussianOnEngine(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1,
                                    s.AmplitudeS2, first, last, beamRun);
    if (method == Method::Debye && f.values().illumination == kinds::Illumination::Gaussian)
        return DebyeGaussianOnEngine(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1,
                                     s.AmplitudeS2, first, last, beamRun);
    switch (method) {
    case Method::Mie:
    case Method::Debye: {
        const auto routine = method == Method::Debye ? DebyeSeriesOnEngine : BHMIEOnEngine;
        return routine(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2,
                       s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last, run);
    }
    case Method::CoatedSphere:
        return CoatedSphereOnEngine(f, s.CoreRadius, s.CoreIndex, s.MantleRadius, s.ShellIndex, s.RefractMedium,
                                    s.Wavelength, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback,
                                    s.Asymmetry, first, last, run);
    case Method::Inhomogeneous:
        return InhomogeneousOnEngine(f, s.Radius, s.InhomLayers, s.Wavelength, s.AmplitudeS1, s.AmplitudeS2, first,
                                     last, run);
    case Method::Heiligenschein:
        return HeiligenscheinOnEngine(f, s.SizeParameter, s.RelIndexRe, s.AmplitudeS1, s.AmplitudeS2, first, last,
                                      run);
    default:
        return rayRoutineOnEngine(f, method, first, last, run);
    }
}

engine::RunRequest underBeamAsRead(const engine::RunRequest& request, const engine::Light::BeamDialogs& read)
{
    engine::RunRequest shaped = request;
    static_cast<engine::Light::BeamDialogs&>(shaped.light.beam) = read;
    return shaped;
}

BeamEngineRun beamEngineRun(Form1& f, const engine::RunRequest& request, std::optional<engine::RunResult>& result)
{
    return [&f, &request, &result](const engine::Light::BeamDialogs& beam) -> const engine::RunResult* {
        result = runOnEngine(f, underBeamAsRead(request, beam));
        return &*result;
    };
}

bool debyeReferenceOnEngine(Form1& f, const engine::RunResult& result, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    // The orders less their rays: the Debye routine's steps took the engine's rays in already.
    if (result.request.debye.comparison == engine::DebyeComparison::None)
        return true;
    const engine::RunResult* reference = result.debyeReference.get();
    if (reference == nullptr)
        return false;
    const auto run = [reference]() { return reference; };
    // The method line stays the comparison's, which the orders' routine wrote: the reference's
    // routine names its own method, and a run's record, which takes the line, would say the graph
    // was the reference's.
    const QString compared = nextMethodCaption(f);
    bool ran = false;
    if (result.request.debye.comparison == engine::DebyeComparison::GeometricOptics) {
        s.CalcMethod = Method::YoungMod;
        ran = GOOnEngine(f, s.SizeParameter, s.AngleCount, s.PartialS1, s.PartialS2, s.Qext, s.Qsca, first, last,
                         run);
    } else if (f.values().illumination == kinds::Illumination::Gaussian) {
        // The Mie series' beam steps (the beam read and checked for its own series), its sums the
        // reference's run under the beam the orders' steps handed the engine. With the beam's
        // convergence maps ticked the maps are the orders' (below): the steps take the reference's
        // sums without its records.
        s.CalcMethod = Method::Mie;
        std::int32_t from = first, to = last;
        engine::RunResult unmapped;
        const engine::RunResult* sums = reference;
        if (reference->beamMaps.rows > 0) {
            unmapped = *reference;
            unmapped.beamMaps = {};
            sums = &unmapped;
        }
        ran = MIE_GaussianOnEngine(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.PartialS1,
                                   s.PartialS2, from, to,
                                   [sums](const engine::Light::BeamDialogs&) { return sums; });
    } else {
        s.CalcMethod = Method::Mie;
        ran = BHMIEOnEngine(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.PartialS1, s.PartialS2,
                            s.Qext, s.Qsca, s.Qback, s.Asymmetry, first, last, run);
    }
    s.CalcMethod = Method::Debye;
    showMethodCaption(f, compared);
    if (!ran || !reference->complete())
        return false;
    // The beam's convergence maps of a comparison are the orders' records, which the orders' steps
    // drew: drawn again over what the reference's steps listed, their limits the orders'.
    if (result.beamMaps.rows > 0)
        DrawEngineBeamMaps(f, result);
    const auto held = static_cast<std::int32_t>(result.angles.s1.size()) - 1;
    for (std::int32_t j = first; j <= std::min(last, held); ++j) {
        const std::complex<double> d1 = result.angles.s1[j], d2 = result.angles.s2[j];
        for (std::int32_t k = 0; k <= 1; ++k) {
            if (!s.AmplitudeS1.contains(k, j) || !s.PartialS1.contains(k, j))
                continue;
            s.AmplitudeS1(k, j) = k == 0 ? d1.real() : d1.imag();
            s.AmplitudeS2(k, j) = k == 0 ? d2.real() : d2.imag();
        }
    }
    return true;
}

namespace {

// The single calculation on the engine: the window's steps of the series around the engine's
// run, then the curves drawn from its amplitudes. Nothing when the engine does not compute it.
std::optional<RoadEnd> angleRunOnEngine(Form1& f, const engine::AngleRange& shown)
{
    const std::optional<engine::RunRequest> request = angleEngineRequest(f, shown);
    if (!request)
        return std::nullopt;
    auto& s = st(f);
    std::optional<engine::RunResult> result;
    // A comparison with the Debye series: the series' steps take the orders' own run.
    const auto run = [&]() -> const engine::RunResult* {
        result = runOnEngine(f, *request);
        return result->debyeOrders ? result->debyeOrders.get() : &*result;
    };
    // A beam's run takes the beam as the window's steps read it (its dialogs may change it).
    bool ran = methodRoutineOnEngine(f, request->method, s.FirstCalcIndex, s.LastCalcIndex, run,
                                     beamEngineRun(f, *request, result));
    if (ran && result && result->debyeOrders && s.RunState != kRunStop)
        ran = debyeReferenceOnEngine(f, *result, s.FirstCalcIndex, s.LastCalcIndex);
    if (result && result->outcome == engine::Outcome::Refused) {
        tk::MsgBox(qs(result->reason), tk::OkOnly, qs(result->title));
        s.RunState = kRunStop;
    }
    if (!ran || s.RunState == kRunStop || (result && !result->complete()))
        return RoadEnd::StopTest;
    // A beam's convergence map is drawn instead of the graph (the beam's routine drew it). The
    // run's intensities are its result all the same: they stay in the arrays that a batch's
    // record and a saved file read, which would otherwise hold the zeros the grid began with.
    if (f.values().gaussianConvergenceLM || f.values().gaussianConvergenceAngle) {
        takeAngleResult(f, *result);
        return RoadEnd::StopTest;
    }
    // The drawings of the run keep its result, from which Replot draws them again.
    s.ShownRunResult = resultKeptForDrawings(std::move(*result));
    showAngleResult(f, *s.ShownRunResult);
    return RoadEnd::CommonTail;
}

} // namespace

RoadEnd angleGraphRoad(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    // The range of the axes the run is drawn on: the boxes', or the graph's underneath an overplot.
    const engine::AngleRange shown{s.XMin, s.XMax, 0};
    prepareAngleGrid(f);
    s.PhaseFunctionNormKept = false;  // until a run forms it over the whole sphere
    // The input checks refuse a wavelength, size or step that gives no grid or size parameter,
    // with their own messages, before a run; the road never computes from such values.
    // (Or Stop was answered while the grid's arrays were zeroed.)
    if (!(s.XStep > 0) || !std::isfinite(s.SizeParameter) || s.AngleCount < 2 || s.RunState == kRunStop) {
        s.RunState = kRunStop;
        return RoadEnd::StopTest;
    }

    if (f.values().sizes == settings::Sizes::Disperse && s.WavelengthCount == 1 && !kinds::isColourImage(s.GraphType)) {
        svc.DispCalc(f);
        return RoadEnd::CommonTail;
    }
    if (kinds::isColourImage(s.GraphType) || s.WavelengthCount != 1) {
        // A Lee diagram of a size distribution is computed for single drops (the white-light
        // stage says so and selects "Mono"); the spread is applied when the image is drawn.
        if (kinds::isColourImage(s.GraphType))
            f.boundValues().change(&settings::WindowValues::lee, "Normalised");
        return whiteLightRoad(f);
    }

    beforeTheRoutine(f);
    if (const std::optional<RoadEnd> end = angleRunOnEngine(f, shown))
        return *end;
    runScatteringRoutine(f, s.FirstCalcIndex, s.LastCalcIndex);
    if (f.values().gaussianConvergenceLM || f.values().gaussianConvergenceAngle || s.RunState == kRunStop)
        return RoadEnd::StopTest;
    if (comparesDebyeWithReference(f)) {
        debyeReferencePass(f, s.FirstCalcIndex, s.LastCalcIndex);
        // A stop in the reference pass leaves half a reference: nothing is drawn from it.
        if (s.RunState == kRunStop) {
            s.CalcMethod = Method::Debye;
            return RoadEnd::StopTest;
        }
        subtractDebyeOrders(f, s.FirstCalcIndex, s.LastCalcIndex);
    }
    angleGraphResults(f);
    return RoadEnd::CommonTail;
}

} // namespace control
