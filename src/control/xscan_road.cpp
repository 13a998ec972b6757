// The x scans: the head (angle grid, point count, logarithmic steps), the loop over the points
// (inputs, scattering routine, results of the point) and the display of the scan.
#include "platform/core/numbers.h"
#include "control/xscan_road.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <utility>
#include <vector>

#include "control/angle_graphs.h"
#include "control/angle_results.h"
#include "control/commands.h"
#include "control/engine_front.h"
#include "control/form_access.h"
#include "mainwindow/method_caption.h"
#include "control/method_dispatch.h"
#include "control/run_refusals.h"
#include "control/scan_point_state.h"
#include "control/xscan_points.h"
#include "engine/debye_comparison.h"
#include "engine/impulse.h"
#include "engine/ray_efficiencies.h"
#include "graph/dlogIncident.h"
#include "refractive/index_sources.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/series_routines.h"
#include "platform/messages.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/efficiency_response.h"
#include "mainwindow/run_numbers.h"
#include "numeric/sphere_size.h"
#include "settings/distribution_choice.h"
#include "settings/kinds_rows.h"
#include "settings/method_routine_choice.h"
#include "mainwindow/apply_layout.h"
#include "settings/window_ids.h"
#include "mainwindow/controls/mnuIntPol.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

namespace {

bool impulseOfEfficiencies(const WindowState& s)
{
    return kinds::efficiencyOf(s.GraphType, s.GraphSubtype) == kinds::Efficiency::Impulse;
}

// The intensity at the fixed angle against the drop's size (radius, size parameter, diameter).
bool xscanIntensityOverSize(const WindowState& s)
{
    return kinds::intensityAtFixedAngle(s.GraphType) && kinds::isAgainstSize(s.GraphType, s.GraphSubtype);
}

// The intensity at the fixed angle against wavelength, with the scattering matrix and the Debye
// analysis of its family.
bool xscanIntensityOverWavelength(const WindowState& s)
{
    return kinds::intensityAtFixedAngle(s.GraphType) && kinds::isAgainstWavelength(s.GraphType, s.GraphSubtype);
}


// The pulse's sampling factor as the impulse set-up left it: a quarter of the period at the
// pulse's wavelength (light travels 0.3 um per femtosecond) over the sample interval, a power
// of two. 1 before any pulse has been set up.
double impulseSamplingFactor(Form1& f)
{
    const auto& s = st(f);
    const double lambda0 = textValue(f.dialog<dlogImpulse>().values().wavelength);
    if (!(s.SampleIntervalFs > 0) || !(lambda0 > 0))
        return 1;
    return std::max<std::int32_t>(1, clampedInt32(lambda0 / 0.3 / 4 / s.SampleIntervalFs));
}

// An overplot's points are those of the axes of the graph underneath, which it is drawn on, computed
// or read from a result file, whatever the boxes hold since (its points counted from those boxes
// and laid from the axes' least value would stop short of the axes or run past them); the
// efficiencies' response in time is the run of its pulse's band whatever axes are on show.
bool overTheAxesOnShow(const WindowState& s) { return s.RunState == kRunOverplot && !impulseOfEfficiencies(s); }

// The x range a run's points cover: the boxes' for New plot; an overplot's the axes on show.
using PointsRange = engine::AxesShown;
PointsRange pointsRange(Form1& f)
{
    const auto& s = st(f);
    if (overTheAxesOnShow(s))
        return {s.XMin, s.XMax};
    const settings::WindowValues& run = runInputs(f);
    return {textValue(run.xmin), textValue(run.xmax)};
}

XScanSettings readSettings(Form1& f)
{
    const auto& s = st(f);
    XScanSettings c;
    c.graphType = s.GraphType;
    c.graphSubtype = s.GraphSubtype;
    c.xMin = s.XMin;
    c.xMax = s.XMax;
    c.xMinBox = pointsRange(f).min;
    c.step = runStep(f);
    c.logStepRatio = s.LogStepRatio;
    c.logarithmicMenu = f.values().logSteps;
    c.inverseWavelength = f.values().inverseWavelength;
    c.amplitude = f.values().amplitude;
    c.lambdaBox = runLambda(f);
    c.refractRealBox = runValue(f, &settings::WindowValues::refractReal);
    c.refractImagBox = runValue(f, &settings::WindowValues::refractImag);
    c.refractMediumBox = runValue(f, &settings::WindowValues::refractMedium);
    c.angleBox = runValue(f, &settings::WindowValues::angle);
    c.powerAngleMin = runValue(f, &settings::WindowValues::f9min);
    c.powerAngleMax = runValue(f, &settings::WindowValues::f9max);
    c.powerAngleStep = runValue(f, &settings::WindowValues::f9step);
    c.fftPoints = s.FFTPoints;
    if (impulseOfEfficiencies(s))
        c.samplingFactor = impulseSamplingFactor(f);
    return c;
}


// The points first .. last of the scan, and the count and logarithmic steps of its range; the
// efficiencies' impulse response runs over its frequency samples.
ScanPoints scanRangeOf(Form1& f)
{
    const auto& s = st(f);
    const settings::WindowValues& run = runInputs(f);
    const PointsRange x = pointsRange(f);
    ScanPoints r = scanPoints(s.GraphType, s.GraphSubtype, x.min, x.max, runStep(f), run.logSteps, s.XMin, s.XMax);
    if (impulseOfEfficiencies(s)) {
        r.first = s.TimeIndexFirst;
        r.last = s.TimeIndexLast;
    }
    return r;
}

// The indices at a point's wavelength: the models through RefRel, or (the power graph against
// wavelength) the wavelength box rewritten, whose change handling looks them up.
std::optional<PointIndices> indicesAt(Form1& f, IndexLookup how, double wavelength)
{
    auto& s = st(f);
    if (how == IndexLookup::AtWavelength) {
        s.Wavelength = wavelength;
        // The coated sphere's layers take their indices from their own materials at the point.
        if (kinds::hasCoreAndMantle(s.CalcMethod))
            return PointIndices{0, 0, 0, 0, s.RefractMedium};
        const auto m = services().RefRel(f, wavelength);
        if (!m)
            return std::nullopt;
        return PointIndices{*m, s.RelRefractImag, s.RefractReal, s.RefractImag, s.RefractMedium};
    }
    // The point's wavelength is the loop's own: its indices are looked up as for a wavelength
    // typed in the box, which keeps what the user typed.
    s.Wavelength = wavelength;
    services().indicesAtWavelength(f, wavelength);
    if (s.RunState == kRunStop)
        return std::nullopt;
    return PointIndices{s.RelIndexRe, s.RelIndexIm, s.RefractReal, s.RefractImag, s.RefractMedium};
}

// The indices of the points that the workers compute, as `window` finds them through RefRel but
// without writing them to the index boxes and labels, which cost a point far more than its series:
// the boxes show the indices of the last point, which the window thread computes through `window`.
// Where the models have something to say at a wavelength (a refusal, a warning), or the index is
// not the models' at the wavelength, `window` looks it up and says it; so it does everywhere when
// a look-up of its own stands in the place of RefRel (a test's).
IndexSource quietPointIndices(Form1& f, const IndexSource& window)
{
    if (kinds::hasCoreAndMantle(st(f).CalcMethod) || !lookUpIsRefRel())
        return window;
    auto sources = std::make_shared<const refractive::IndexSources>(indexSourcesOf(f));
    if (sources->layeredSphere)
        return window;
    return [&f, sources, window](IndexLookup how, double wavelength) -> std::optional<PointIndices> {
        if (how != IndexLookup::AtWavelength)
            return window(how, wavelength);
        const refractive::IndexOutcome out = refractive::evaluate_indices(*sources, wavelength);
        if (!out.values || out.fromBoxes || !out.messages.empty())
            return window(how, wavelength);
        st(f).Wavelength = wavelength;
        const auto& v = *out.values;
        return PointIndices{v.m.re, v.m.im, v.n, v.k, v.medium};
    };
}

template <typename A>
void atLeast(A& array, std::int32_t upper)
{
    if (array.upper() < upper)
        array.redim(upper);
}

std::complex<double> amplitudeAt(const Array2<double>& a, std::int32_t j)
{
    if (!a.contains(1, j))
        return {0, 0};
    return {a(0, j), a(1, j)};
}

// The layers of the coated sphere at a point: on an axis of size they follow the point's radius
// as "Variation of radius" has them, otherwise the dialog's radii; the materials' indices at the
// point's wavelength.
void coatedPointLayers(Form1& f)
{
    auto& s = st(f);
    if (kinds::isAgainstSize(s.GraphType, s.GraphSubtype)) {
        CoatedSphereLayers(f, s.Radius);
    } else {
        const layered::CoatedValues coated = f.dialog<dlogCoatedSphere>().values();
        s.CoreRadius = valueOf(qs(coated.coreRadius));
        s.MantleRadius = valueOf(qs(coated.overallRadius));
        CoatedLayerIndices(f, s.Wavelength);
    }
    // The cross sections are those of the particle computed; an absorbing layer draws
    // extinction, scattering and absorption apart.
    s.Radius = s.MantleRadius;
    if (s.CoreIndexImag != 0 || s.ShellIndexImag != 0)
        s.CurveMode = 2;
}

// Under a Gaussian beam the Debye series' routine sums the orders (and under the central beam adds
// their rays) over the window FirstCalcIndex .. LastCalcIndex, which the angle graphs set: at a
// point of a scan that window is the point's own, not what an earlier graph left there (which may
// miss the fixed angle or part of the power's angles).
void beamWindowOfThePoint(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    if (f.values().illumination != kinds::Illumination::Gaussian)
        return;
    s.FirstCalcIndex = first;
    s.LastCalcIndex = last;
}

// The scattering calculation of one point over the angle indices first .. last.
void dispatchPoint(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    beamWindowOfThePoint(f, first, last);
    if (f.values().sizes == settings::Sizes::Disperse) {
        services().DispCalc(f);
    } else {
        if (kinds::hasCoreAndMantle(s.CalcMethod))
            coatedPointLayers(f);
        amplitudeGrid(s);
        runScatteringRoutine(f, first, last);
    }
    if (comparesDebyeWithReference(f)) {
        amplitudeGrid(s);
        debyeReferencePass(f, first, last);
        // The difference over every angle the point's result reads: the fixed angle, or the
        // whole window of the power graph, whose power sums every angle of it.
        subtractDebyeOrders(f, first, last);
    }
}

// Reusable amplitudes of a point's window by angle index, so that no point allocates.
struct PowerWindow {
    std::vector<std::complex<double>> s1, s2;
};

void store(const PointValues& v, Array1<double>& perp, Array1<double>& para, Array1<double>& unpol, std::int32_t x)
{
    perp[x] = v.perp;
    para[x] = v.para;
    unpol[x] = v.unpol;
}

// The efficiencies' impulse response: the samples of the spectra of Qext and Qsca.
void impulseResults(Form1& f, std::int32_t x)
{
    auto& s = st(f);
    PointValues v{s.IntensityPerp[x], s.IntensityPara[x], s.IntensityUnpol[x]};
    // The spectra of the impulse response: the pulse's spectrum times k times Qext and Qsca.
    const double re = x <= s.PulseRealOut.upper() ? s.PulseRealOut[x] : 0;
    const double im = x <= s.PulseImagOut.upper() ? s.PulseImagOut[x] : 0;
    const std::complex<float> ext = spectrumSample(re, im, s.MediumWaveNumber, s.Qext);
    const std::complex<float> sca = spectrumSample(re, im, s.MediumWaveNumber, s.Qsca);
    if (s.LeeComp1Perp.contains(x, 0)) {
        s.LeeComp1Perp(x, 0) = ext.real();
        s.LeeComp2Perp(x, 0) = ext.imag();
        s.LeeComp1Para(x, 0) = sca.real();
        s.LeeComp2Para(x, 0) = sca.imag();
    }
    if (f.values().constantVolume)
        scaleToConstantVolume(v, s.Radius, s.Asymmetry, s.Qsca, s.Qext);
    store(v, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol, x);
}

// What the window's arrays hold of the point at x, as the graph and the exports read them.
void keepPoint(WindowState& s, std::int32_t x, const PointOnGraph& p)
{
    if (p.values)
        store(*p.values, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol, x);
    if (p.power)
        store(*p.power, s.PlotPerp, s.PlotPara, s.PlotUnpol, x);
    if (p.polarisation)
        s.PlotPerp[x] = *p.polarisation;
    if (p.amplitudes) {
        const auto& [s1, s2] = *p.amplitudes;
        s.StoredPairA(0, x) = s1.real();
        s.StoredPairA(1, x) = s1.imag();
        s.StoredPairB(0, x) = s2.real();
        s.StoredPairB(1, x) = s2.imag();
    }
    if (p.backscatteredPower)
        s.BackscatteredPower = *p.backscatteredPower;
}

// What the graph reads of a point besides its series.
PointRule pointRuleOf(Form1& f)
{
    const auto& s = st(f);
    const dlogIncident& d = f.dialog<dlogIncident>();
    return {s.GraphType, s.GraphSubtype, f.values().amplitude, f.values().constantVolume,
            textValue(d.values().distance), textValue(d.values().intensity)};
}

// The point's series as the window holds it: its amplitudes over first .. last and efficiencies.
PointSeries pointSeriesOf(const WindowState& s, std::int32_t first, std::int32_t last, PowerWindow& w)
{
    const auto size = static_cast<std::size_t>(std::max(last, 0)) + 1;
    if (w.s1.size() < size) {
        w.s1.resize(size);
        w.s2.resize(size);
    }
    for (std::int32_t j = std::max(first, 0); j <= last; ++j) {
        w.s1[static_cast<std::size_t>(j)] = amplitudeAt(s.AmplitudeS1, j);
        w.s2[static_cast<std::size_t>(j)] = amplitudeAt(s.AmplitudeS2, j);
    }
    return {w.s1, w.s2, first, last, s.AngleStep, s.Qext, s.Qsca, s.Qback, s.Asymmetry};
}

// What the point's amplitudes and efficiencies are on the graph.
void pointResults(Form1& f, std::int32_t first, std::int32_t last, PowerWindow& w)
{
    auto& s = st(f);
    const std::int32_t x = clampedInt32(s.XPointIndex);
    const auto gt = s.GraphType;
    const bool polydisperse = f.values().sizes == settings::Sizes::Disperse;
    if (kinds::scansSeriesTerms(gt))
        return;
    if (impulseOfEfficiencies(s)) {
        if (!polydisperse)
            impulseResults(f, x);
        return;
    }
    if (!polydisperse || kinds::integratesOverAngles(gt)) {
        // Single spheres (and the power of a size distribution, from the amplitudes of its sums).
        keepPoint(s, x,
                  pointOnGraph(pointRuleOf(f), pointOf(s), pointSeriesOf(s, first, last, w), s.IntensityPerp.span(),
                               s.IntensityPara.span(), s.IntensityUnpol.span()));
    } else if (kinds::dropQuantityOf(gt) != kinds::DropQuantity::None) {
        // A size distribution's albedo or asymmetry: the distribution's own (its sums leave it).
        s.IntensityPerp[x] = kinds::dropQuantityOf(gt) == kinds::DropQuantity::Albedo ? albedo(s.Qsca, s.Qext)
                                                                                      : s.PlotPerp[x];
        s.IntensityPara[x] = 0;
        s.IntensityUnpol[x] = 0;
    }
    if (amplitudesPerSection(gt, s.GraphSubtype)) {
        // The amplitudes the window keeps at the point, per unit of cross-section as the graph has them.
        const double area = geometricSection(s.Radius);
        for (auto* a : {&s.AmplitudeS1, &s.AmplitudeS2})
            if (a->contains(1, first)) {
                (*a)(0, first) /= area;
                (*a)(1, first) /= area;
            }
    }
}

} // namespace

IndexSource quietIndicesAtWavelength(Form1& f)
{
    return quietPointIndices(f, [&f](IndexLookup how, double wavelength) { return indicesAt(f, how, wavelength); });
}

void forEachScanPoint(Form1& f, XScanPoint start, PointIndices boxes, const IndexSource& indices,
                      const std::function<bool(const XScanPoint&)>& visit)
{
    const ScanPoints range = scanRangeOf(f);
    XScanSettings settings = readSettings(f);
    if (range.count.logarithmic)
        settings.logStepRatio = range.count.logStepRatio;
    settings.refractRealBox = boxes.refractReal;
    settings.refractImagBox = boxes.refractImag;
    settings.refractMediumBox = boxes.refractMedium;
    XScanPoint p = start;
    for (double i = range.first; i <= range.last; i += 1)
        if (!setUpPoint(settings, i, p, indices) || !visit(p))
            return;
}

std::optional<Refusal> xScanRefusal(Form1& f)
{
    const auto& s = st(f);
    const auto& svc = services();
    auto refuse = [](const QString& prompt) { return std::optional<Refusal>(Refusal{prompt}); };
    if (f.values().sizes == settings::Sizes::Disperse) {
        if (svc.DispCalcRefuses) {
            if (auto refusal = svc.DispCalcRefuses(f))
                return refusal;
        }
    }
    // Aperture, van de Hulst, the Burgeroid, the Heiligenschein and the inhomogeneous sphere
    // have no routine for a point of a scan.
    const auto m = s.CalcMethod;
    if (!kinds::rowOf(m).scanPoint || !methodHasRoutine(m))
        return refuse(QString::fromStdString(settings::methodUnavailableText(m)));
    // A graph of a series' terms by a method without a series, in the words the engine answers a
    // request of it with: refused before the run, not ended by the engine's answer in the middle.
    if (const auto graph = kinds::graphOf(s.GraphType, s.GraphSubtype))
        if (const auto why = settings::methodRoutineRefusal(m, *graph))
            return Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)};
    // A ray or approximation method's efficiencies it does not form, of the graph's quantity or of a
    // drop the run would meet: refused before the run, so that no graph shows what an earlier run
    // left in them.
    if (const auto why = rayEfficiencyRefusalOfValues(f))
        return Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)};
    return std::nullopt;
}

std::optional<settings::RayEfficiencyRefusal> rayEfficiencyRefusalOfValues(Form1& f)
{
    const auto method = st(f).CalcMethod;
    const std::optional<kinds::Graph> graph = f.graphKind();
    if (!graph || !settings::isRayOrApproximation(method) || !settings::readsDropEfficiencies(*graph))
        return std::nullopt;
    // The engine's rule over the drops of the request of the values the run would take; where they
    // give no request (the run then refuses them itself), what the method and the graph settle.
    const engine::RequestOf r = requestOfValues(f, runInputs(f));
    if (r.request)
        return engine::rayEfficiencyRefusalOf(*r.request);
    return settings::rayEfficiencyRefusal(method, runInputs(f).centralBeam, *graph);
}

namespace {

// The angle window of a point (the fixed angle, or the power graph's range of angles), the arrays
// of the power graph's angular values reaching it.
PointAngles angleRangeOf(WindowState& s, const XScanPoint& p)
{
    const PointAngles r = pointAngles(s.GraphType, p, s.FixedAngleIndex);
    if (kinds::integratesOverAngles(s.GraphType))
        for (auto* a : {&s.IntensityPerp, &s.IntensityPara, &s.IntensityUnpol})
            atLeast(*a, r.last);
    return r;
}

// The scan so far: the inputs of each point and the state between points.
struct Scan {
    XScanSettings settings;
    IndexSource indices;
    XScanPoint point;
    PowerWindow power;
};

// Sets up the point at XPointIndex; false when its wavelength has no index (the scan ends).
bool setUpNextPoint(Form1& f, Scan& scan)
{
    auto& s = st(f);
    s.XScanFraction = scanFraction(s.GraphType, s.XPointIndex, s.FirstPointIndex, s.LastPointIndex);
    if (xscanIntensityOverWavelength(s))
        mnuIntPol(f).setChecked(false);
    const bool indexed = setUpPoint(scan.settings, s.XPointIndex, scan.point, scan.indices);
    putPoint(scan.point, s);
    if (!indexed) {
        // The models have no index at the point's wavelength (their message is shown): the
        // scan ends rather than compute with an index of 0.
        s.RunState = kRunStop;
    }
    return indexed;
}

// One point on the window thread: its method's routine, then its results.
void computePoint(Form1& f, Scan& scan)
{
    const PointAngles r = angleRangeOf(st(f), scan.point);
    dispatchPoint(f, r.first, r.last);
    pointResults(f, r.first, r.last, scan.power);
}

// Every point on the window thread, one after the other.
void scanOnWindowThread(Form1& f, Scan& scan)
{
    auto& s = st(f);
    const double lastPoint = s.LastPointIndex;
    for (s.XPointIndex = s.FirstPointIndex; s.XPointIndex <= lastPoint; s.XPointIndex += 1) {
        if (s.RunState == kRunStop) {
            s.XPointIndex = s.LastPointIndex;
            continue;
        }
        if (!setUpNextPoint(f, scan))
            return;
        computePoint(f, scan);
    }
}

// ---- The scan on the engine.

// The light of a scan the engine computes: the plane wave, or a Gaussian beam on the convergence
// graph and the graphs of the intensity at the fixed angle and of the scattered power.
bool engineIllumination(const WindowState& s, const settings::WindowValues& run)
{
    return run.illumination == kinds::Illumination::PlaneWave ||
           (run.illumination == kinds::Illumination::Gaussian &&
            (kinds::scansSeriesTerms(s.GraphType) || kinds::intensityAtFixedAngle(s.GraphType) ||
             kinds::integratesOverAngles(s.GraphType)));
}

// A scan whose graph, method and light the engine computes: its request (an overplot's over the axes
// on show, `pointsRange`). Nothing where the window's own road computes the scan, point by point: a
// look-up standing in RefRel's place. (A count of wavelengths a result file left in the greyed list
// is no light of the scan's: its points are at the wavelength box's, or the axis', as the request's.
// The efficiencies' response in time is the run of its pulse's band whatever axes it is overplotted
// on: its window draws it on the time axis on show.)
std::optional<engine::RequestOf> coveredScanRequest(Form1& f)
{
    const auto& s = st(f);
    const settings::WindowValues& run = runInputs(f);
    if (!engineIllumination(s, run) || !lookUpIsRefRel())
        return std::nullopt;
    std::optional<engine::RequestOf> r = overTheAxesOnShow(s) ? runRequestOver(f, pointsRange(f)) : runRequestOf(f);
    if (!r->request)
        return std::nullopt;
    return r;
}

std::optional<engine::RunRequest> scanEngineRequest(Form1& f)
{
    const auto& s = st(f);
    std::optional<engine::RequestOf> r = coveredScanRequest(f);
    if (!r)
        return std::nullopt;
    const engine::RunRequest& q = *r->request;
    // The points the head counted are the request's.
    const kinds::GraphRow& row = kinds::rowOf(q.graph);
    const ScanPoints points = scanPoints(row.family, row.variant.value_or(kinds::kFirstVariant), q.scan.min,
                                         q.scan.max, q.scan.step, q.scan.logarithmic, q.scan.min, q.scan.max);
    if (row.family != s.GraphType || points.first != s.FirstPointIndex || points.last != s.LastPointIndex)
        return std::nullopt;
    return std::move(r->request);
}

// The engine's points first .. upTo in the window's arrays, each where the window keeps it.
void takeScanColumns(WindowState& s, const engine::ScanColumns& c, std::int32_t upTo)
{
    const bool power = kinds::integratesOverAngles(s.GraphType);
    const bool intensity = kinds::intensityAtFixedAngle(s.GraphType);
    for (std::int32_t i = c.first; i <= upTo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (power) {
            store({c.plotPerp[k], c.plotPara[k], c.plotUnpol[k]}, s.PlotPerp, s.PlotPara, s.PlotUnpol, i);
            continue;
        }
        store({c.perp[k], c.para[k], c.unpol[k]}, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol, i);
        if (!intensity)
            continue;
        s.PlotPerp[i] = c.plotPerp[k];
        s.StoredPairA(0, i) = c.s1[k].real();
        s.StoredPairA(1, i) = c.s1[k].imag();
        s.StoredPairB(0, i) = c.s2[k].real();
        s.StoredPairB(1, i) = c.s2[k].imag();
    }
    if (!power || upTo < c.first)
        return;
    // The power graph's angular values of the last point taken, and its backscattered power.
    for (auto* a : {&s.IntensityPerp, &s.IntensityPara, &s.IntensityUnpol})
        atLeast(*a, c.angleLast);
    for (std::int32_t j = std::max(c.angleFirst, 0); j <= c.angleLast; ++j) {
        const auto k = static_cast<std::size_t>(j);
        store({c.perp[k], c.para[k], c.unpol[k]}, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol, j);
    }
    s.BackscatteredPower = c.backscatteredPower;
}

// The drawings of a complete run keep its result, from which Replot draws them again.
void keepForDrawings(WindowState& s, engine::RunResult result)
{
    if (s.RunState != kRunStop)
        s.ShownRunResult = resultKeptForDrawings(std::move(result));
}

// A size distribution's points first .. upTo in the window's arrays: the last drop's values and the
// means, as its own sums leave them at each point.
void takeDistributionColumns(WindowState& s, const engine::ScanColumns& c, std::int32_t upTo)
{
    for (std::int32_t i = c.first; i <= upTo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        store({c.perp[k], c.para[k], c.unpol[k]}, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol, i);
        store({c.plotPerp[k], c.plotPara[k], c.plotUnpol[k]}, s.PlotPerp, s.PlotPara, s.PlotUnpol, i);
    }
}

// What the drops' loop leaves at the last point, from the engine's run: the loop's counters at
// its last drop, and that drop's series as the method leaves it. The Mie series' jobs leave its
// efficiencies, size parameter and amplitudes at the fixed angle (where they were summed); another
// method's routine takes the last drop's sums from the run through its window steps (its
// checks, captions and arrays), the coated sphere's layers following the drop's radius; then the
// point's values are formed as every point's.
// The radius of the last drop of a point of radius `pointRadius`: the request's last sample, or
// its factor times the point's radius.
double lastDropRadius(const engine::RunRequest& r, double pointRadius)
{
    if (r.distribution.samples.empty())
        return pointRadius;
    return r.distributionScale.empty() ? r.distribution.samples.back().radius
                                       : r.distributionScale.back() * pointRadius;
}

// The drops' loop's counters as it leaves them after the last of the request's drops.
void dropCountersAtTheEnd(WindowState& s, const engine::RunRequest& r)
{
    const auto n = static_cast<std::int32_t>(r.distribution.samples.size());
    s.SavedSampleIndex = clampedInt16(n);
    s.SavedSampleIndex2 = clampedInt16(n);
    s.SampleStart = n;
    s.SampleIndex = n;
    s.ProgressDone = n;
    s.ProgressTotal = n;
}

void keepLastDrop(Form1& f, Scan& scan, const engine::RunResult& result)
{
    auto& s = st(f);
    const engine::RunRequest& r = result.request;
    const auto n = static_cast<std::int32_t>(r.distribution.samples.size());
    dropCountersAtTheEnd(s, r);
    const PointAngles a = angleRangeOf(s, scan.point);
    s.SizeParameter = result.series.sizeParameter;
    if (kinds::planeWaveOnWorkers(s.CalcMethod)) {
        s.Qext = result.efficiencies.qext;
        s.Qsca = result.efficiencies.qsca;
        s.Qback = result.efficiencies.qback;
        s.Asymmetry = result.efficiencies.g;
        const engine::AngleGrid& g = result.angles;
        for (std::int32_t j = std::max(g.firstComputed, 0); j <= g.lastComputed; ++j) {
            const auto k = static_cast<std::size_t>(j);
            if (k >= g.s1.size() || k >= g.s2.size() || !s.AmplitudeS1.contains(1, j) || !s.AmplitudeS2.contains(1, j))
                continue;
            s.AmplitudeS1(0, j) = g.s1[k].real();
            s.AmplitudeS1(1, j) = g.s1[k].imag();
            s.AmplitudeS2(0, j) = g.s2[k].real();
            s.AmplitudeS2(1, j) = g.s2[k].imag();
        }
        showMethodCaption(f, "Mie (plane wave)");
    } else {
        if (kinds::hasCoreAndMantle(s.CalcMethod) && n > 0)
            CoatedSphereLayers(f, lastDropRadius(r, scan.point.radius));
        // (With geometrical optics subtracted the Debye series' steps take the orders' own run and
        // subtract the rays as they always have.)
        const auto run = [&result] { return result.debyeOrders ? result.debyeOrders.get() : &result; };
        if (!methodRoutineOnEngine(f, s.CalcMethod, a.first, a.last, run, {}) || s.RunState == kRunStop)
            return;
    }
    pointResults(f, a.first, a.last, scan.power);
}

// A size distribution's scan on the engine, which computes every point; the window keeps them in
// its arrays, sets the last point up once more (its indices looked up into the boxes, as its own
// road does) and keeps what its own loop leaves there from the engine's result, with no sums of
// its own.
void distributionScanOnEngine(Form1& f, Scan& scan, const engine::RunRequest& request)
{
    auto& s = st(f);
    engine::RunResult result = runOnEngine(f, request);
    const engine::ScanColumns& c = result.scan;
    if (result.outcome == engine::Outcome::Refused) {
        tk::MsgBox(qs(result.reason), tk::OkOnly, qs(result.title));
        s.RunState = kRunStop;
        return;
    }
    if (!result.complete()) {
        takeDistributionColumns(s, c, c.complete);
        s.RunState = kRunStop;
        return;
    }
    takeDistributionColumns(s, c, c.last);
    s.XPointIndex = s.LastPointIndex;
    scan.point = result.scan.lastPoint;
    if (setUpNextPoint(f, scan))
        keepLastDrop(f, scan, result);
    keepForDrawings(s, std::move(result));
}

// A size distribution's scan in a Gaussian beam: the last point set up on the window thread and the
// method's beam steps run for its last drop (the beam read and checked, its warnings, the series
// limits, as the window's own loop runs them at each drop), which hand the engine the beam as they
// leave it; the engine computes every drop of every point with that beam, the window keeps the
// points in its arrays, and the last drop's amplitude comes from the engine's run through the
// steps, with the loop's counters as it leaves them.
void beamDistributionScanOnEngine(Form1& f, Scan& scan, const engine::RunRequest& request)
{
    auto& s = st(f);
    s.XPointIndex = s.LastPointIndex;
    if (!setUpNextPoint(f, scan))
        return;
    s.SizeParameter = sizeParameterFor(lastDropRadius(request, scan.point.radius), s.Wavelength, s.RefractMedium);
    const PointAngles a = angleRangeOf(s, scan.point);
    std::optional<engine::RunResult> result;
    const bool ran = methodRoutineOnEngine(f, s.CalcMethod, a.first, a.last, {}, beamEngineRun(f, request, result));
    if (!result)
        return;
    const engine::ScanColumns& c = result->scan;
    if (result->outcome == engine::Outcome::Refused) {
        tk::MsgBox(qs(result->reason), tk::OkOnly, qs(result->title));
        s.RunState = kRunStop;
        return;
    }
    if (!result->complete()) {
        takeDistributionColumns(s, c, c.complete);
        s.RunState = kRunStop;
        return;
    }
    takeDistributionColumns(s, c, c.last);
    dropCountersAtTheEnd(s, result->request);
    if (ran && s.RunState != kRunStop) {
        pointResults(f, a.first, a.last, scan.power);
        keepForDrawings(s, std::move(*result));
    }
}

// The last point set up on the window thread once more (its indices looked up into the boxes, as
// the window's own road does), its series taken from the engine's run through the method's window
// routine and its values formed as every point's, so that the window holds its state afterwards.
void lastPointOnTheWindow(Form1& f, Scan& scan, const engine::RunResult& result)
{
    auto& s = st(f);
    s.XPointIndex = s.LastPointIndex;
    scan.point = result.scan.lastPoint;
    if (!setUpNextPoint(f, scan))
        return;
    const PointAngles a = angleRangeOf(s, scan.point);
    if (kinds::hasCoreAndMantle(s.CalcMethod))
        coatedPointLayers(f);
    amplitudeGrid(s);
    // A comparison with the Debye series: the series' steps take the orders' own run, the
    // reference's steps the reference's, and the difference is the engine's.
    const auto run = [&result] { return result.debyeOrders ? result.debyeOrders.get() : &result; };
    bool ran = methodRoutineOnEngine(f, s.CalcMethod, a.first, a.last, run, {});
    if (ran && result.debyeOrders && s.RunState != kRunStop)
        ran = debyeReferenceOnEngine(f, result, a.first, a.last);
    if (ran && s.RunState != kRunStop)
        pointResults(f, a.first, a.last, scan.power);
}

// A scan in a Gaussian beam: its last point set up on the window thread, then the method's beam
// steps (the beam read and checked at that point, its warnings, the series limits) hand the engine
// the beam as they leave it; the engine computes every point with that beam, the window keeps the
// points in its arrays, and the last point's amplitude (on the convergence graph its terms) comes
// from the engine's run through the steps and is formed as every point's.
bool beamScanOnEngine(Form1& f, Scan& scan, const engine::RunRequest& request)
{
    auto& s = st(f);
    s.XPointIndex = s.LastPointIndex;
    if (!setUpNextPoint(f, scan))
        return true;
    const PointAngles a = angleRangeOf(s, scan.point);
    amplitudeGrid(s);
    beamWindowOfThePoint(f, a.first, a.last);
    std::optional<engine::RunResult> result;
    bool ran = methodRoutineOnEngine(f, s.CalcMethod, a.first, a.last, {}, beamEngineRun(f, request, result));
    if (!result)
        return true;
    // Compared with another method: the reference's beam steps take its run, and the difference is
    // the engine's.
    if (ran && result->debyeReference && s.RunState != kRunStop)
        ran = debyeReferenceOnEngine(f, *result, a.first, a.last);
    const bool terms = kinds::scansSeriesTerms(s.GraphType);
    if (result->outcome == engine::Outcome::Refused) {
        tk::MsgBox(qs(result->reason), tk::OkOnly, qs(result->title));
        s.RunState = kRunStop;
    } else if (!result->complete()) {
        if (!terms)
            takeScanColumns(s, result->scan, result->scan.complete);
        s.RunState = kRunStop;
    } else if (!terms) {
        takeScanColumns(s, result->scan, result->scan.last - 1);
        if (ran && s.RunState != kRunStop) {
            pointResults(f, a.first, a.last, scan.power);
            keepForDrawings(s, std::move(*result));
        }
    }
    return true;
}

// The scan on the engine, which computes every point; the window keeps them in its arrays. The last
// point is then set up on the window thread once more (its indices looked up into the boxes, as
// the window's own road does), its series taken from the engine's run through the method's window
// routine and its values formed as every point's, so that the window holds its state afterwards.
// False when the engine does not compute the scan.
bool scanOnEngine(Form1& f, Scan& scan)
{
    const std::optional<engine::RunRequest> request = scanEngineRequest(f);
    if (!request)
        return false;
    // What the index models say at the points' wavelengths, in point order, as the window's own loop
    // said it at each point's look-up; the last point's look-up on the window thread afterwards
    // says nothing again.
    sayLightIndexWarnings(*request);
    const IndexWarningsSaid said;
    if (request->light.shaped() && !request->distribution.samples.empty()) {
        beamDistributionScanOnEngine(f, scan, *request);
        return true;
    }
    if (request->light.shaped())
        return beamScanOnEngine(f, scan, *request);
    if (!request->distribution.samples.empty()) {
        distributionScanOnEngine(f, scan, *request);
        return true;
    }
    auto& s = st(f);
    engine::RunResult result = runOnEngine(f, *request);
    const engine::ScanColumns& c = result.scan;
    if (result.outcome == engine::Outcome::Refused) {
        tk::MsgBox(qs(result.reason), tk::OkOnly, qs(result.title));
        s.RunState = kRunStop;
        return true;
    }
    if (!result.complete()) {
        takeScanColumns(s, c, c.complete);
        s.RunState = kRunStop;
        return true;
    }
    // (The convergence graph's columns are its terms, which its one point's series leaves below.)
    if (!kinds::scansSeriesTerms(s.GraphType))
        takeScanColumns(s, c, c.last - 1);
    lastPointOnTheWindow(f, scan, result);
    if (!kinds::scansSeriesTerms(s.GraphType))
        keepForDrawings(s, std::move(result));
    return true;
}

// The efficiencies' impulse response on the engine, which computes every frequency sample of the
// band the pulse dialog set up and the responses: the window keeps the spectra where its exports
// read them and the responses where its impulse-response window draws them, and the last sample is
// set up on the window thread once more, as after its own road. A stopped run keeps nothing (part
// of a band is no spectrum). What the index models say at the samples' wavelengths is said before
// the run, in sample order, as the window's own road said each at its sample's look-up; the last
// sample's look-up afterwards says nothing again. False when the engine does not compute it: the
// window's own road then does, under the same conditions as the other scans, or where the request's
// band is not the one the dialog set up.
bool efficiencyImpulseOnEngine(Form1& f, Scan& scan)
{
    auto& s = st(f);
    const std::optional<engine::RequestOf> r = coveredScanRequest(f);
    if (!r)
        return false;
    const engine::RunRequest& request = *r->request;
    const engine::PulseSpectrum pulse = engine::pulseSpectrum(request.impulse);
    if (request.impulse.n != s.FFTPoints || pulse.band.first != s.FirstPointIndex ||
        pulse.band.last != s.LastPointIndex)
        return false;
    sayLightIndexWarnings(request);
    const IndexWarningsSaid said;
    const engine::RunResult result = runOnEngine(f, request);
    if (result.outcome == engine::Outcome::Refused)
        tk::MsgBox(qs(result.reason), tk::OkOnly, qs(result.title));
    if (!result.complete()) {
        s.RunState = kRunStop;
        return true;
    }
    const engine::EfficiencyImpulse& e = result.efficiencyImpulse;
    for (std::int32_t x = e.bandFirst; x <= e.bandLast; ++x) {
        const auto i = static_cast<std::size_t>(x);
        if (!s.LeeComp1Perp.contains(x, 0) || i >= e.extinctionRe.size())
            continue;
        s.LeeComp1Perp(x, 0) = e.extinctionRe[i];
        s.LeeComp2Perp(x, 0) = e.extinctionIm[i];
        s.LeeComp1Para(x, 0) = e.scatteringRe[i];
        s.LeeComp2Para(x, 0) = e.scatteringIm[i];
    }
    lastPointOnTheWindow(f, scan, result);
    if (s.RunState != kRunStop)
        takeEfficiencyResponses(f, e);
    return true;
}

} // namespace

RoadEnd xScanRoad(Form1& f)
{
    auto& s = st(f);
    const auto gt = s.GraphType;

    // The comparisons with the Debye series are differences of amplitudes: a graph of
    // efficiencies, g or albedo would show the reference's own values under the comparison's name.
    if (comparesDebyeWithReference(f) && engine::scanRefusesDebyeComparison(gt)) {
        tk::MsgBox(qs(std::string(engine::kScanComparisonReason)), tk::OkOnly, qs(std::string(engine::kScanComparisonTitle)));
        s.RunState = kRunStop;
        return RoadEnd::StopTest;
    }
    // Nor is a comparison a mean over a size distribution's drops.
    if (const auto why = settings::distributionComparisonRefusal(f.values().sizes == settings::Sizes::Disperse,
                                                                 comparesDebyeWithReference(f), gt)) {
        tk::MsgBox(qs(why->text), tk::OkOnly, qs(why->title));
        s.RunState = kRunStop;
        return RoadEnd::StopTest;
    }

    // The head: the grid of the fixed angle (the power graph has a grid of its own), the
    // number of points and the ratio of logarithmic steps.
    if (!kinds::integratesOverAngles(gt) && !AngleDelta(f)) {
        s.RunState = kRunStop;
        return RoadEnd::StopTest;
    }
    const ScanPoints range = scanRangeOf(f);
    const XScanCount& count = range.count;
    if (count.logarithmic)
        s.LogStepRatio = count.logStepRatio;

    // The points.
    s.CalcXMin = s.XMin;
    s.CalcXMax = s.XMax;
    s.FirstPointIndex = range.first;
    s.LastPointIndex = range.last;
    if (range.skipsNoSize)
        s.FirstCalcIndex = 2;
    s.StoredPairA.redim(1, s.LastPointIndex);
    s.StoredPairB.redim(1, s.LastPointIndex);
    for (auto* a : {&s.IntensityPerp, &s.IntensityPara, &s.IntensityUnpol, &s.PlotPerp, &s.PlotPara, &s.PlotUnpol})
        atLeast(*a, s.LastPointIndex);

    Scan scan;
    scan.settings = readSettings(f);
    scan.indices = [&f](IndexLookup how, double wavelength) { return indicesAt(f, how, wavelength); };
    scan.point = pointOf(s);
    const bool responsesTaken = impulseOfEfficiencies(s) && efficiencyImpulseOnEngine(f, scan);
    if (!responsesTaken && !scanOnEngine(f, scan))
        scanOnWindowThread(f, scan);

    if (impulseOfEfficiencies(s)) {
        // A stopped run gives way to the complete graph (held aside as the run began): the spectra
        // of part of the band are no response.
        if (s.RunState == kRunStop)
            return RoadEnd::StopTest;
        if (!responsesTaken)
            efficiencyImpulseResponse(f);
        // The responses are drawn on a window of their own. The main window keeps no earlier
        // graph, nor the logo label, which would lie over that graph and its printed logos.
        surface(f).cls();
        layoutControls(f, {window_layout::ControlId::lblLogo});
        IPgraph(f);
        tk::showModal(f.dialog<ImpulsePlot>());
        return RoadEnd::CommonTail;
    }
    if (s.RunState == kRunStop)
        return RoadEnd::StopTest;
    displayXScan(f);
    return RoadEnd::CommonTail;
}

namespace {

// The phases of the stored amplitudes at the displayed points, for the lower panel.
void phasesOfStoredAmplitudes(WindowState& s)
{
    s.FirstCalcIndex = s.FirstPointIndex;
    s.LastCalcIndex = std::min(s.LastPointIndex, s.StoredPairA.upper2());
    for (std::int32_t j = std::max(s.FirstCalcIndex, 0); j <= s.LastCalcIndex; ++j) {
        const AngleValues v = angleValues(amplitudeAt(s.StoredPairA, j), amplitudeAt(s.StoredPairB, j), false, true);
        s.PlotPerp[j] = v.perp2;
        s.PlotPara[j] = v.para2;
        s.PlotUnpol[j] = v.unpol2;
    }
}

// The degree of polarisation of the stored intensities, for the lower panel.
void polarisationOfStoredIntensities(WindowState& s)
{
    const std::int32_t last = std::min({s.LastPointIndex, s.IntensityPerp.upper(), s.PlotPerp.upper()});
    for (std::int32_t j = std::max(s.FirstPointIndex, 0); j <= last; ++j)
        s.PlotPerp[j] = degreeOfPolarisation(s.IntensityPerp[j], s.IntensityPara[j]);
}

void displayFirstSet(Form1& f)
{
    auto& s = st(f);
    services().Display(f, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol);
}

void displaySecondSet(Form1& f)
{
    auto& s = st(f);
    services().Display(f, s.PlotPerp, s.PlotPara, s.PlotUnpol);
}

// Whether the graph shows two panels: the intensities above, their phases or degree of
// polarisation below.
bool twoPanelsShown(Form1& f)
{
    return (f.values().ampPhase || f.values().intPol) && !f.values().polarPlot;
}

// The one set of curves the graph shows: the second for size distributions and the power.
void displayOneSet(Form1& f)
{
    const auto& s = st(f);
    if (f.values().sizes == settings::Sizes::Disperse || kinds::integratesOverAngles(s.GraphType))
        displaySecondSet(f);
    else
        displayFirstSet(f);
}

} // namespace

bool takeScanResult(Form1& f, const engine::RunResult& r)
{
    auto& s = st(f);
    const engine::ScanColumns& c = r.scan;
    if (kinds::scansSeriesTerms(s.GraphType) || c.last < c.first || c.complete < c.last ||
        s.IntensityPerp.upper() < c.last || s.PlotPerp.upper() < c.last)
        return false;
    // A size distribution's columns hold the means beside the last drop's values.
    if (r.request.distribution.samples.empty())
        takeScanColumns(s, c, c.last);
    else
        takeDistributionColumns(s, c, c.last);
    return true;
}

bool takeDrawingResult(Form1& f, const engine::RunResult& r)
{
    auto& s = st(f);
    const bool panels = twoPanelsShown(f);
    if (kinds::isAngleGraph(s.GraphType)) {
        // (The result's curves hold the lower panel of the two panels; Replot of one drawing
        // forms it from the amplitudes again.)
        takeAngleResult(f, r);
        if (panels)
            takeAngleAmplitudes(f, r);
        return true;
    }
    if (!kinds::isXScan(s.GraphType) || !takeScanResult(f, r))
        return false;
    // The lower panel of a scan's two panels is formed from its amplitudes (or intensities).
    if (panels && xscanIntensityOverSize(s) && f.values().sizes != settings::Sizes::Disperse &&
        !kinds::integratesOverAngles(s.GraphType)) {
        if (f.values().ampPhase)
            phasesOfStoredAmplitudes(s);
        else
            polarisationOfStoredIntensities(s);
    }
    return true;
}

void displayXScan(Form1& f)
{
    auto& s = st(f);
    if (xscanIntensityOverWavelength(s)) {
        if (kinds::curvesOf(s.graphKind()) == kinds::Curves::Matrix)
            services().Mueller(f);
        else
            displayOneSet(f);
        return;
    }
    if (f.values().sizes == settings::Sizes::Disperse || kinds::integratesOverAngles(s.GraphType) || !twoPanelsShown(f))
        return displayOneSet(f);
    // (The degree of polarisation of the lower panel is the engine's, taken in with the columns.)
    if (xscanIntensityOverSize(s) && f.values().ampPhase)
        phasesOfStoredAmplitudes(s);
    drawTwoPanels(f);
}

void replotXScan(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (kinds::integratesOverAngles(s.GraphType))
        return displaySecondSet(f);
    // A size distribution's graph shows the means, never the last drop's values beside them.
    if (f.values().sizes == settings::Sizes::Disperse)
        return displayXScan(f);
    if (xscanIntensityOverSize(s)) {
        if (!twoPanelsShown(f)) {
            if (f.values().fft)
                svc.FFTcalc(f);
            else
                displayFirstSet(f);
            return;
        }
        if (f.values().ampPhase)
            phasesOfStoredAmplitudes(s);
        else
            polarisationOfStoredIntensities(s);
        return drawTwoPanels(f);
    }
    if (f.values().fft)
        return svc.FFTcalc(f);
    displayXScan(f);
}

} // namespace control
