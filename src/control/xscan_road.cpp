// The x scans: the head (angle grid, point count, logarithmic steps), the loop over the points
// (inputs, scattering routine, results of the point) and the display of the scan.
#include "platform/core/numbers.h"
#include "control/xscan_road.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <memory>
#include <utility>
#include <vector>

#include "control/angle_graphs.h"
#include "control/angle_results.h"
#include "control/commands.h"
#include "control/form_access.h"
#include "control/method_dispatch.h"
#include "control/run_refusals.h"
#include "control/xscan_points.h"
#include "graph/dlogIncident.h"
#include "numeric/constants.h"
#include "numeric/vector_state.h"
#include "parallel/ui/run_jobs.h"
#include "refractive/index_sources.h"
#include "refractive/ui/refrel.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/ui/series_routines.h"
#include "platform/messages.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/efficiency_response.h"
#include "mainwindow/run_numbers.h"
#include "settings/kinds_rows.h"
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

XScanSettings readSettings(Form1& f)
{
    const auto& s = st(f);
    XScanSettings c;
    c.graphType = s.GraphType;
    c.graphSubtype = s.GraphSubtype;
    c.xMin = s.XMin;
    c.xMax = s.XMax;
    c.xMinBox = runValue(f, &settings::WindowValues::xmin);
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


// The points first .. last of the scan, and the count and logarithmic steps of its range.
struct ScanRange {
    XScanCount count;
    std::int32_t first = 1, last = 0;
    bool skipsNoSize = false; // the efficiencies from a size of 0 start at point 2
};
ScanRange scanRangeOf(Form1& f)
{
    const auto& s = st(f);
    const auto gt = s.GraphType;
    ScanRange r;
    const settings::WindowValues& run = runInputs(f);
    r.count = xScanCount(gt, textValue(run.xmin), textValue(run.xmax), runStep(f), run.logSteps, s.XMin, s.XMax);
    r.last = r.count.lastPointIndex;
    if (kinds::scansSeriesTerms(gt))
        r.last = 1;
    // A sphere of no size is not computed.
    if (kinds::isEfficiencyFamily(gt) && kinds::isAgainstSize(gt, s.GraphSubtype) && s.XMin == 0) {
        r.first = 2;
        r.skipsNoSize = true;
    }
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
    using LookUp = std::optional<double> (*)(Form1&, double);
    const LookUp* refRel = services().RefRel.target<LookUp>();
    if (kinds::hasCoreAndMantle(st(f).CalcMethod) || refRel == nullptr || *refRel != &::RefRel)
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

// The scattering calculation of one point over the angle indices first .. last.
void dispatchPoint(Form1& f, std::int32_t first, std::int32_t last)
{
    auto& s = st(f);
    if (f.values().sizes != settings::Sizes::Monodisperse) {
        services().DispCalc(f);
    } else {
        if (kinds::hasCoreAndMantle(s.CalcMethod)) {
            // The layers of the coated sphere: on an axis of size they follow the point's
            // radius as "Variation of radius" has them, otherwise the dialog's radii; the
            // materials' indices at the point's wavelength.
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

// Reusable amplitudes of the power graph's window, so that no point allocates.
struct PowerWindow {
    std::vector<std::complex<double>> s1, s2;
};

// The values per cubic centimetre of sphere material, with "Constant volume".
PointValues perVolume(Form1& f, PointValues v)
{
    if (!f.values().constantVolume)
        return v;
    const double n = spheresPerCubicCentimetre(st(f).Radius);
    return {v.perp * n, v.para * n, v.unpol * n};
}

void store(const PointValues& v, Array1<double>& perp, Array1<double>& para, Array1<double>& unpol, std::int32_t x)
{
    perp[x] = v.perp;
    para[x] = v.para;
    unpol[x] = v.unpol;
}

void intensityResults(Form1& f, std::int32_t x, std::int32_t angle)
{
    auto& s = st(f);
    const std::complex<double> s1 = amplitudeAt(s.AmplitudeS1, angle);
    const std::complex<double> s2 = amplitudeAt(s.AmplitudeS2, angle);
    const AngleIntensity a = intensityAtAngle(s1, s2, f.values().amplitude, s.MediumWaveNumberSq);
    s.StoredPairA(0, x) = s1.real();
    s.StoredPairA(1, x) = s1.imag();
    s.StoredPairB(0, x) = s2.real();
    s.StoredPairB(1, x) = s2.imag();
    s.PlotPerp[x] = a.polarisation;
    store(xscanIntensityOverSize(s) ? perVolume(f, a.values) : a.values, s.IntensityPerp, s.IntensityPara,
          s.IntensityUnpol, x);
}

void efficiencyResults(Form1& f, std::int32_t x)
{
    auto& s = st(f);
    PointValues v{s.IntensityPerp[x], s.IntensityPara[x], s.IntensityUnpol[x]};
    if (const auto e = efficiencyValues(kinds::efficiencyOf(s.GraphType, s.GraphSubtype), s.Radius, s.Qext, s.Qsca,
                                        s.Qback)) {
        v = *e;
    } else {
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
    }
    if (f.values().constantVolume)
        scaleToConstantVolume(v, s.Radius, s.Asymmetry, s.Qsca, s.Qext);
    store(v, s.IntensityPerp, s.IntensityPara, s.IntensityUnpol, x);
}

void powerResults(Form1& f, std::int32_t x, std::int32_t first, std::int32_t last, PowerWindow& w)
{
    auto& s = st(f);
    const auto size = static_cast<std::size_t>(std::max(last, 0)) + 1;
    if (w.s1.size() < size) {
        w.s1.resize(size);
        w.s2.resize(size);
    }
    for (std::int32_t j = first; j <= last; ++j) {
        w.s1[static_cast<std::size_t>(j)] = amplitudeAt(s.AmplitudeS1, j);
        w.s2[static_cast<std::size_t>(j)] = amplitudeAt(s.AmplitudeS2, j);
    }
    const dlogIncident& d = f.dialog<dlogIncident>();
    const PointValues p = ringPower(w.s1, w.s2, first, last, s.AngleStep, textValue(d.values().distance),
                                    textValue(d.values().intensity), s.MediumWaveNumberSq, f.values().amplitude,
                                    s.IntensityPerp.span(), s.IntensityPara.span(), s.IntensityUnpol.span());
    s.BackscatteredPower = p.perp;
    store(perVolume(f, p), s.PlotPerp, s.PlotPara, s.PlotUnpol, x);
}

// What the point's amplitudes and efficiencies are on the graph.
void pointResults(Form1& f, std::int32_t first, std::int32_t last, PowerWindow& w)
{
    auto& s = st(f);
    const std::int32_t x = clampedInt32(s.XPointIndex);
    const auto gt = s.GraphType;
    const bool polydisperse = f.values().sizes == settings::Sizes::Disperse;
    if (xscanIntensityOverSize(s) && kinds::scannedOf(gt, s.GraphSubtype) == kinds::Scanned::SizeParameter) {
        // Against the size parameter: the amplitude per unit of cross-section.
        const double area = geometricSection(s.Radius);
        for (auto* a : {&s.AmplitudeS1, &s.AmplitudeS2})
            if (a->contains(1, first)) {
                (*a)(0, first) /= area;
                (*a)(1, first) /= area;
            }
    }
    if (kinds::integratesOverAngles(gt))
        return powerResults(f, x, first, last, w);
    if (const auto q = kinds::dropQuantityOf(gt); q != kinds::DropQuantity::None) {
        s.IntensityPerp[x] = q == kinds::DropQuantity::Albedo ? albedo(s.Qsca, s.Qext)
                             : polydisperse                   ? s.PlotPerp[x]
                                                              : s.Asymmetry;
        s.IntensityPara[x] = 0;
        s.IntensityUnpol[x] = 0;
        return;
    }
    if (polydisperse || kinds::scansSeriesTerms(gt))
        return;
    if (kinds::isEfficiencyFamily(gt))
        return efficiencyResults(f, x);
    intensityResults(f, x, first);
}

} // namespace

IndexSource quietIndicesAtWavelength(Form1& f)
{
    return quietPointIndices(f, [&f](IndexLookup how, double wavelength) { return indicesAt(f, how, wavelength); });
}

void forEachScanPoint(Form1& f, XScanPoint start, PointIndices boxes, const IndexSource& indices,
                      const std::function<bool(const XScanPoint&)>& visit)
{
    const ScanRange range = scanRangeOf(f);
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
    if (f.values().sizes != settings::Sizes::Monodisperse) {
        if (svc.DispCalcRefuses) {
            if (auto refusal = svc.DispCalcRefuses(f))
                return refusal;
        }
    }
    // Aperture, van de Hulst, the Burgeroid, the Heiligenschein and the inhomogeneous sphere
    // have no routine for a point of a scan.
    const auto m = s.CalcMethod;
    if (!kinds::rowOf(m).scanPoint || !methodHasRoutine(m))
        return refuse(methodUnavailableText(QString::fromStdString(f.values().method), m));
    return std::nullopt;
}

namespace {

// The angle window of a point: the fixed angle, or the power graph's range of angles.
struct AngleRange {
    std::int32_t first = 1, last = 1;
};
AngleRange angleRangeOf(WindowState& s, const XScanPoint& p)
{
    AngleRange r{s.FixedAngleIndex, s.FixedAngleIndex};
    if (kinds::integratesOverAngles(s.GraphType)) {
        r.first = std::max(r.first, 1);
        r.last = lastWindowIndex(p.windowEnd, s.AnglePoints);
        for (auto* a : {&s.IntensityPerp, &s.IntensityPara, &s.IntensityUnpol})
            atLeast(*a, r.last);
    }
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
    const AngleRange r = angleRangeOf(st(f), scan.point);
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

// The plane-wave Mie series of single sizes runs on worker threads: a thread-safe kernel
// whose input the window reads point by point. The other methods, the size distributions and
// the convergence graph's one point stay on the window thread.
bool xscanSeriesOnWorkers(Form1& f)
{
    const auto& s = st(f);
    return kinds::planeWaveOnWorkers(s.CalcMethod) && f.values().sizes == settings::Sizes::Monodisperse && f.values().illumination != kinds::Illumination::Gaussian &&
           !kinds::scansSeriesTerms(s.GraphType);
}

// A point handed to a worker, and what the worker leaves of its series.
struct WorkerPoint {
    double index = 0;
    XScanPoint inputs;
    AngleRange angles;
    MieSeriesInput series;
};

// The points' inputs on the window thread in point order (the refractive indices of each
// wavelength among them, written to the boxes for the last point only), their series on the
// workers, their results in point order on the window thread again. The last point runs on the
// window thread as the sequential scan runs it, so that the window holds its state afterwards.
void scanOnWorkers(Form1& f, Scan& scan)
{
    auto& s = st(f);
    std::vector<WorkerPoint> points;
    const double lastPoint = s.LastPointIndex;
    const IndexSource window = scan.indices;
    const IndexSource quiet = quietPointIndices(f, window);
    for (s.XPointIndex = s.FirstPointIndex; s.XPointIndex <= lastPoint; s.XPointIndex += 1) {
        scan.indices = s.XPointIndex == lastPoint ? window : quiet;
        const bool indexed = setUpNextPoint(f, scan);
        scan.indices = window;
        if (!indexed)
            break;
        if (s.XPointIndex == lastPoint)
            break;
        const AngleRange r = angleRangeOf(s, scan.point);
        // Beyond the term limit the size is refused with its message and the run stops.
        const auto in = PlaneWaveMieInput(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, r.first,
                                          r.last);
        if (!in)
            break;
        points.push_back({s.XPointIndex, scan.point, r, *in});
        points.back().series.windowOnly = true;
    }
    if (s.XPointIndex > lastPoint)
        return; // no points
    const double windowPoint = s.XPointIndex;
    const XScanPoint windowInputs = scan.point;

    // A point's series takes some microseconds at the sizes of a rainbow's drops: a job is a run
    // of consecutive points, so that the handing of jobs to the workers is little beside them.
    // Each point's series is its own whatever the job it falls in.
    const auto count = static_cast<std::int32_t>(points.size());
    std::vector<double> cost(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MieSeriesInput& in = points[i].series;
        cost[i] = scanSeriesCost(in.termCount, in.logDerivativeTop, in.jMax - in.jMin + 1);
    }
    const std::vector<std::int32_t> runs = scanJobRuns(cost, parallel::threadCount());
    std::vector<WorkerSeries> results(points.size());
    // Which points' series ran to their end (each job writes its own points'), and how many.
    std::vector<std::uint8_t> whole(points.size(), 0);
    std::atomic<std::int32_t> pointsDone{0};
    // The graphs of Q and C, asymmetry and albedo read the efficiencies alone: no angle is summed.
    const bool efficienciesAlone = kinds::isEfficiencyFamily(s.GraphType) || kinds::isSingleQuantity(s.GraphType);
    const parallel::JobsResult run = parallel::runJobs(
        static_cast<std::int32_t>(runs.size()) - 1,
        [&](std::int32_t job, parallel::JobControl& control) {
            const std::int32_t begin = runs[static_cast<std::size_t>(job)];
            const std::int32_t end = runs[static_cast<std::size_t>(job) + 1];
            for (std::int32_t i = begin; i < end; ++i) {
                if (i > begin && control.stopRequested())
                    return;
                const auto k = static_cast<std::size_t>(i);
                // Each point's series starts with the upper vector state clear, as a job run on
                // the window thread (which paints between them) does.
                ClearUpperVectorState();
                results[k] = workerSeriesOf(efficienciesAlone ? mie::seriesEfficiencies(points[k].series)
                                                              : SumMieSeries(points[k].series, TermHook::Of(control)));
                if (control.stopped())
                    return;
                whole[k] = 1;
                pointsDone.fetch_add(1, std::memory_order_relaxed);
            }
        },
        {[&f] { return st(f).RunState == kRunStop; },
         [&f, &pointsDone, count](std::int32_t, std::int32_t) {
             const std::int32_t done = pointsDone.load(std::memory_order_relaxed);
             st(f).XScanFraction = static_cast<float>(done) / static_cast<float>(count + 1);
             Progress(f);
         }});

    // The results in point order: every point when the run went through, the points before
    // the first unfinished one after a stop.
    const auto finished =
        static_cast<std::int32_t>(std::find(whole.begin(), whole.end(), std::uint8_t{0}) - whole.begin());
    for (std::int32_t i = 0; i < finished; ++i) {
        const WorkerPoint& p = points[static_cast<std::size_t>(i)];
        s.XPointIndex = p.index;
        putPoint(p.inputs, s);
        takeSeries(s, p.angles.first, p.angles.last, results[static_cast<std::size_t>(i)]);
        pointResults(f, p.angles.first, p.angles.last, scan.power);
    }
    if (run.stopped || s.RunState == kRunStop)
        return;
    s.XPointIndex = windowPoint;
    scan.point = windowInputs;
    putPoint(scan.point, s);
    s.XScanFraction = scanFraction(s.GraphType, s.XPointIndex, s.FirstPointIndex, s.LastPointIndex);
    computePoint(f, scan);
}

} // namespace

RoadEnd xScanRoad(Form1& f)
{
    auto& s = st(f);
    const auto gt = s.GraphType;

    // The head: the grid of the fixed angle (the power graph has a grid of its own), the
    // number of points and the ratio of logarithmic steps.
    if (!kinds::integratesOverAngles(gt) && !AngleDelta(f)) {
        s.RunState = kRunStop;
        return RoadEnd::StopTest;
    }
    const ScanRange range = scanRangeOf(f);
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
    if (xscanSeriesOnWorkers(f))
        scanOnWorkers(f, scan);
    else
        scanOnWindowThread(f, scan);

    if (impulseOfEfficiencies(s)) {
        // The spectra so far, after a stop too, back to time.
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
    if (f.values().sizes == settings::Sizes::Disperse || kinds::integratesOverAngles(s.GraphType) || !f.values().ampPhase)
        return displayOneSet(f);
    if (xscanIntensityOverSize(s))
        phasesOfStoredAmplitudes(s);
    drawTwoPanels(f);
}

void replotXScan(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (kinds::integratesOverAngles(s.GraphType))
        return displaySecondSet(f);
    if (xscanIntensityOverSize(s)) {
        const bool panels = (f.values().ampPhase || f.values().intPol) && !f.values().polarPlot;
        if (!panels) {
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
