// The graphs against an x quantity (wavelength, size, the sphere's index) of single spheres in a
// plane wave by the Mie series or the Debye series' ray orders: the points set up from the request
// in point order, their series on the workers, then each point's values on the graph in point
// order again.
#include "engine/roads.h"
#include "engine/matrix_curves.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/angle_grid.h"
#include "control/angle_results.h"
#include "control/xscan_points.h"
#include "engine/coated_convergence.h"
#include "engine/debye_comparison.h"
#include "engine/engine.h"
#include "engine/impulse.h"
#include "engine/ray_efficiencies.h"
#include "engine/cell_grid.h"
#include "engine/scan_parts.h"
#include "engine/scan_distribution.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "numeric/vector_state.h"
#include "parallel/jobs.h"
#include "refractive/relative_index.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/mie/debye_efficiencies.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "settings/kinds_rows.h"
#include "timedomain/efficiency_impulse.h"
#include "timedomain/impulse_pulse.h"

namespace engine {

namespace {

using control::IndexLookup;
using control::PointAngles;
using control::PointIndices;
using control::XScanPoint;
using kinds::GraphFamily;

struct GraphCodes {
    GraphFamily family = GraphFamily::None;
    std::int16_t variant = kinds::kFirstVariant;
};

GraphCodes codesOf(kinds::Graph g)
{
    const kinds::GraphRow& row = kinds::rowOf(g);
    return {row.family, row.variant.value_or(kinds::kFirstVariant)};
}

// The efficiencies' impulse response, whose points are the frequency samples of its pulse's band.
bool efficiencyImpulse(const RunRequest& r) { return kinds::efficiencyOf(r.graph) == kinds::Efficiency::Impulse; }

// What the set-up of the points reads, from the request: the range, the menus, and the values of
// the boxes (the wavelength and the indices of the one wavelength of a scan that is not over
// wavelength; the power graph against wavelength takes its radius from the angle box).
control::XScanSettings scanSettingsOf(const RunRequest& r, const control::ScanPoints& points)
{
    const GraphCodes codes = codesOf(r.graph);
    control::XScanSettings c;
    c.graphType = codes.family;
    c.graphSubtype = codes.variant;
    c.xMin = c.xMinBox = r.scan.min;
    c.xMax = r.scan.max;
    c.step = r.scan.step;
    c.logStepRatio = points.count.logStepRatio;
    c.logarithmicMenu = r.scan.logarithmic;
    c.inverseWavelength = r.curves.inverseWavelength;
    c.amplitude = r.curves.amplitude;
    c.lambdaBox = r.light.wavelengths.front();
    c.refractRealBox = r.sphere.index.front().n;
    c.refractImagBox = r.sphere.index.front().k;
    c.refractMediumBox = r.sphere.medium.front();
    const bool powerAgainstWavelength =
        kinds::integratesOverAngles(codes.family) && kinds::scannedOf(r.graph) == kinds::Scanned::Wavelength;
    c.angleBox = powerAgainstWavelength ? r.sphere.radius : r.scan.angle;
    c.powerAngleMin = r.scan.power.min;
    c.powerAngleMax = r.scan.power.max;
    c.powerAngleStep = r.scan.power.step;
    if (efficiencyImpulse(r)) {
        // The frequency samples of the pulse about its carrier (the wavelength box's).
        c.fftPoints = r.impulse.n;
        c.samplingFactor = r.impulse.samplingFactor;
        c.lambdaBox = r.impulse.wavelength;
    }
    return c;
}

// The run's inputs before its first point: the sphere and the light of the request's first
// wavelength, the relative index as the boxes give it.
XScanPoint startOf(const RunRequest& r)
{
    XScanPoint p;
    p.wavelength = r.light.wavelengths.front();
    p.radius = r.sphere.radius;
    p.refractReal = r.sphere.index.front().n;
    p.refractImag = r.sphere.index.front().k;
    p.refractMedium = r.sphere.medium.front();
    p.relIndexRe = p.refractReal / p.refractMedium;
    p.relIndexIm = p.refractImag / p.refractMedium;
    p.sizeParameter = sizeParameterFor(p.radius, p.wavelength, p.refractMedium);
    return p;
}

// The indices at the points of a scan over wavelength, as the request holds them in point order;
// the relative index as the models form it.
class RequestIndices {
public:
    explicit RequestIndices(const RunRequest& r) : r_(r) {}
    std::optional<PointIndices> operator()(IndexLookup, double wavelength)
    {
        if (next_ >= r_.light.wavelengths.size() || r_.light.wavelengths[next_] != wavelength)
            return std::nullopt;
        const ComplexIndex n = r_.sphere.index[next_];
        const double medium = r_.sphere.medium[next_];
        ++next_;
        const refractive::RelativeIndex m = refractive::relative_index(n.n, n.k, medium);
        return PointIndices{m.re, m.im, n.n, n.k, medium};
    }

private:
    const RunRequest& r_;
    std::size_t next_ = 0;
};

// A point set up: its index, inputs, angle window and series. A point of the Debye series holds
// its sums in `debye`; `series` then holds the sphere, the window and the term count, which the
// cost and the point's values read.
struct Point {
    double i = 0;
    XScanPoint inputs;
    PointAngles angles;
    MieSeriesInput series;
    std::int32_t nStop = 0;
    std::optional<DebyeSeriesInput> debye;
    // A point of a ray or approximation method: its drop and window (no series).
    std::optional<RayPoint> rays;
    // A point of the Debye series compared with the Mie series: the Mie series over the same
    // window, with its own term count.
    std::optional<MieSeriesInput> reference;
    std::int32_t referenceStop = 0;
    // A point of the Debye series compared with geometrical optics: Young's modified ray sums of
    // the point's drop over the same window.
    std::optional<RayPoint> goReference;
};

// Whether the point sums the Debye series' ray orders.
bool debyePoint(const RunRequest& r, const XScanPoint& p)
{
    return sumsDebyeOrders(r, p.sizeParameter, {p.relIndexRe, p.relIndexIm});
}

// The Mie series a point of the Debye series is compared with: the point's window, the Mie
// series' own term count; why it cannot be summed where |m x| or its terms pass the limit.
std::optional<SeriesRefusal> referenceOf(double x, double absMx, const MieSeriesInput& point, Point& q)
{
    const SeriesRefusal tooLong{"Reduce radius or increase wavelength", "Error in BHMIE sub-routine", "radius"};
    if (!(absMx <= kTermCountLimit))
        return tooLong;
    const SeriesLength len = MieSeriesLength(x, absMx, false);
    if (len.tooLong)
        return tooLong;
    MieSeriesInput in = point;
    in.termCount = len.termCount;
    in.logDerivativeTop = len.nMx;
    in.trackIndex = 0;
    q.reference = in;
    q.referenceStop = len.nStop;
    return std::nullopt;
}

// The plane-wave series of a point over its angle window, with the window's term counts (the
// Debye series' in `q.debye` where the point sums its ray orders); why it cannot be summed where
// |m x| or the terms pass the limit or no ray order is chosen. The last point's series is the
// whole one (not the window's alone), whose amplitudes over its grid the result keeps.
std::optional<SeriesRefusal> seriesOf(const RunRequest& r, const XScanPoint& p, std::int32_t nang, PointAngles a,
                                      bool whole, Point& q)
{
    const bool debye = debyePoint(r, p);
    const SeriesRefusal tooLong{"Reduce radius or increase wavelength",
                                debye ? "Error" : "Error in BHMIE sub-routine", "radius"};
    const double x = p.sizeParameter;
    if (!std::isfinite(x))
        return tooLong;
    double absMx = 0;
    ComplexAbs(x * p.relIndexRe, x * p.relIndexIm, absMx);
    MieSeriesInput in;
    in.x = x;
    in.m = {p.relIndexRe, p.relIndexIm};
    in.nang = nang < 2 ? 2 : nang;
    in.jMin = a.first;
    in.jMax = a.last;
    in.divideBySize = r.curves.divideBySize;
    in.windowOnly = !whole;
    const RayPoint drop{x, in.m, p.radius, p.wavelength, p.refractMedium, {p.refractReal, p.refractImag},
                        nang, a.first, a.last};
    if (isRayMethod(r.method)) {
        // The method's amplitudes over the window: no series, no term count.
        q.rays = drop;
        q.series = in;
        return std::nullopt;
    }
    SeriesLength len;
    if (debye) {
        DebyeSeriesInput d;
        if (auto why = debyeInputFor(r, x, in.m, absMx, in.nang, a.first, a.last, d, len))
            return why;
        if (kinds::scansSeriesTerms(kinds::rowOf(r.graph).family)) {
            // The convergence graph sums further than the series needs, and records each partial
            // wave's terms of the last order.
            len = DebyeSeriesLength(x, absMx, true);
            if (len.tooLong)
                return tooLong;
            d.termCount = len.termCount;
            debyeOrdersOf(r, d);
            d.convergence = true;
        }
        q.debye = std::move(d);
    } else {
        if (!(absMx <= kTermCountLimit))
            return tooLong;
        // The convergence graph sums further than the series needs, and follows the fixed angle's
        // intensities term by term.
        const bool convergence = kinds::scansSeriesTerms(kinds::rowOf(r.graph).family);
        len = MieSeriesLength(x, absMx, convergence);
        if (len.tooLong)
            return tooLong;
        if (convergence)
            in.trackIndex = a.first;
    }
    q.nStop = len.nStop;
    in.termCount = len.termCount;
    in.logDerivativeTop = len.nMx;
    q.series = in;
    if (!scanComparesDebye(r))
        return std::nullopt;
    if (r.debye.comparison == DebyeComparison::Mie)
        return referenceOf(x, absMx, in, q);
    q.goReference = drop;
    return std::nullopt;
}

// The axes and the legends of the graph.
Axis xAxisOf(kinds::Scanned scanned)
{
    switch (scanned) {
    case kinds::Scanned::Wavelength: return {"Wavelength", "nm"};
    case kinds::Scanned::Radius: return {"Radius", "um"};
    case kinds::Scanned::Diameter: return {"Diameter", "um"};
    case kinds::Scanned::SizeParameter: return {"Size parameter x", ""};
    case kinds::Scanned::RefractiveIndex: return {"Refractive index", ""};
    case kinds::Scanned::Terms: return {"Convergence", ""};
    default: return {};
    }
}

struct Legends {
    Axis y;
    std::vector<const char*> names;  // of the first set's columns (the power graph: the second set)
};

Legends legendsOf(const RunRequest& r, GraphCodes codes)
{
    const char* const polarisations[] = {"Perpendicular", "Parallel", "Unpolarised"};
    if (kinds::integratesOverAngles(codes.family))
        return {{"Power", "W"}, {polarisations, polarisations + 3}};
    if (kinds::curvesOf(r.graph) == kinds::Curves::Matrix)
        return {kMatrixAxis, {kMatrixLegends.begin(), kMatrixLegends.end()}};
    if (const auto q = kinds::dropQuantityOf(codes.family); q != kinds::DropQuantity::None)
        return q == kinds::DropQuantity::Albedo ? Legends{{"Albedo", ""}, {"Albedo"}}
                                                : Legends{{"Asymmetry parameter", ""}, {"Asymmetry parameter g"}};
    switch (kinds::efficiencyOf(r.graph)) {
    case kinds::Efficiency::Q: return {{"Efficiency", ""}, {"Qext", "Qsca", "Qabs"}};
    case kinds::Efficiency::C: return {{"Cross section", "m2"}, {"Cext", "Csca", "Cabs"}};
    case kinds::Efficiency::Qback: return {{"Qback", ""}, {"Qback"}};
    case kinds::Efficiency::Qradar: return {{"Qradar", ""}, {"Qradar"}};
    default: break;
    }
    return {{r.curves.amplitude ? "Amplitude" : "Intensity", ""}, {polarisations, polarisations + 3}};
}

// The curves of the complete points: the columns the graph shows, and the intensity graphs
// against size with the second panel of phases or polarisation.
void scanCurves(const RunRequest& r, GraphCodes codes, RunResult& out)
{
    ScanColumns& c = out.scan;
    const Legends legends = legendsOf(r, codes);
    out.y = legends.y;
    // The power and a size distribution's means are the second set.
    const bool power = kinds::integratesOverAngles(codes.family) || !r.distribution.samples.empty();
    const std::vector<double>* columns[] = {power ? &c.plotPerp : &c.perp, power ? &c.plotPara : &c.para,
                                            power ? &c.plotUnpol : &c.unpol};
    auto curve = [&](const char* legend, auto value) {
        Curve k;
        k.legend = legend;
        for (std::int32_t i = c.first; i <= c.complete; ++i) {
            k.x.push_back(c.x[static_cast<std::size_t>(i)]);
            k.y.push_back(value(static_cast<std::size_t>(i)));
        }
        out.curves.push_back(std::move(k));
    };
    if (kinds::curvesOf(r.graph) == kinds::Curves::Matrix) {
        // The four elements the matrix's panels show, from each point's amplitudes at the fixed angle
        // by the kernel the window's panels are formed with.
        for (std::size_t k = 0; k < legends.names.size(); ++k)
            curve(legends.names[k], [&](std::size_t i) { return matrixElementsOf(c.s1[i], c.s2[i])[k]; });
        return;
    }
    for (std::size_t k = 0; k < legends.names.size(); ++k)
        curve(legends.names[k], [&](std::size_t i) { return (*columns[k])[i]; });
    if (!kinds::intensityAtFixedAngle(codes.family) || !kinds::isAgainstSize(codes.family, codes.variant) || power)
        return;
    if (r.curves.phases) {
        for (auto* v : {&c.phasePerp, &c.phasePara, &c.phaseUnpol})
            v->assign(c.x.size(), 0.0);
        for (std::int32_t i = c.first; i <= c.complete; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const control::AngleValues v = control::angleValues(c.s1[k], c.s2[k], false, true);
            c.phasePerp[k] = v.perp2;
            c.phasePara[k] = v.para2;
            c.phaseUnpol[k] = v.unpol2;
        }
        const char* names[] = {"Phase of S1", "Phase of S2", "Phase of (S1 + S2) / 2"};
        const std::vector<double>* phases[] = {&c.phasePerp, &c.phasePara, &c.phaseUnpol};
        for (int k = 0; k < 3; ++k)
            curve(names[k], [&](std::size_t i) { return (*phases[k])[i]; });
    } else if (r.curves.polarisation) {
        curve("Degree of polarisation", [&](std::size_t i) { return c.plotPerp[i]; });
    }
}

// The point's series by angle index, for its values on the graph.
control::PointSeries pointSeries(const MieSeriesResult& s, const MieSeriesInput& in,
                                 std::vector<std::complex<double>>& s1, std::vector<std::complex<double>>& s2)
{
    control::PointSeries p{{}, {}, in.jMin, in.jMax, kHalfPi / (in.nang - 1), s.qext, s.qsca, s.qback, s.g};
    if (!in.windowOnly) {
        p.s1 = s.s1;
        p.s2 = s.s2;
        return p;
    }
    const auto size = static_cast<std::size_t>(std::max(in.jMax, 0)) + 1;
    if (s1.size() < size) {
        s1.resize(size);
        s2.resize(size);
    }
    for (std::int32_t j = in.jMin; j <= in.jMax; ++j) {
        const auto k = static_cast<std::size_t>(j - in.jMin);
        s1[static_cast<std::size_t>(j)] = k < s.s1.size() ? s.s1[k] : std::complex<double>();
        s2[static_cast<std::size_t>(j)] = k < s.s2.size() ? s.s2[k] : std::complex<double>();
    }
    p.s1 = s1;
    p.s2 = s2;
    return p;
}

// The highest angle index of the points' own angle windows (the power graph's; 0 for the others).
template <class Points>
std::int32_t highestAngle(const Points& set)
{
    std::int32_t top = 0;
    for (const auto& q : set)
        top = std::max(top, q.angles.last);
    return top;
}

// Point i's value on the graph kept in the columns.
void keep(ScanColumns& c, std::size_t i, const control::PointOnGraph& g)
{
    if (g.values) {
        c.perp[i] = g.values->perp;
        c.para[i] = g.values->para;
        c.unpol[i] = g.values->unpol;
    }
    if (g.power) {
        c.plotPerp[i] = g.power->perp;
        c.plotPara[i] = g.power->para;
        c.plotUnpol[i] = g.power->unpol;
    }
    if (g.polarisation)
        c.plotPerp[i] = *g.polarisation;
    if (g.amplitudes) {
        c.s1[i] = (*g.amplitudes)[0];
        c.s2[i] = (*g.amplitudes)[1];
    }
    if (g.backscatteredPower)
        c.backscatteredPower = *g.backscatteredPower;
}

// The last point's series as the result of a single series: its amplitudes over the grid, its
// efficiencies and how far it went.
void lastSeries(const Point& last, MieSeriesResult&& s, RunResult& out)
{
    const MieSeriesInput& in = last.series;
    AngleGrid& g = out.angles;
    g.angleCount = in.nang;
    g.anglePoints = 2.0 * in.nang - 1;
    g.firstPoint = g.firstComputed = in.jMin;
    g.lastPoint = g.lastComputed = in.jMax;
    g.step = 90.0 / (in.nang - 1);
    g.s1 = std::move(s.s1);
    g.s2 = std::move(s.s2);
    out.efficiencies = {s.qext, s.qsca, s.qext - s.qsca, s.qback, s.g};
    out.series.sizeParameter = in.x;
    out.series.relativeIndex = in.m;
    out.series.nStop = last.nStop;
    out.series.termCount = in.termCount;
    out.series.nMx = in.logDerivativeTop;
    out.series.lastTerm = s.lastTerm;
    out.convergence = {std::move(s.trackPerp), std::move(s.trackPara)};
}

// The convergence graph's curves: the fixed angle's intensities after each term summed. The columns
// hold them by term too, as the window's arrays do (a record of the graph reads them there).
void convergenceCurves(RunResult& out)
{
    const RunResult::Convergence& c = out.convergence;
    ScanColumns& k = out.scan;
    const std::size_t terms = std::min(c.perp.size(), c.para.size());
    for (auto* v : {&k.x, &k.perp, &k.para, &k.unpol, &k.plotPerp, &k.plotPara, &k.plotUnpol})
        v->assign(std::max<std::size_t>(terms, 2), 0.0);
    k.s1.assign(k.x.size(), {});
    k.s2.assign(k.x.size(), {});
    for (std::size_t n = 1; n < terms; ++n) {
        k.x[n] = static_cast<double>(n);
        k.perp[n] = c.perp[n];
        k.para[n] = c.para[n];
        k.unpol[n] = (c.perp[n] + c.para[n]) / 2;
    }
    k.first = 1;
    k.last = k.complete = static_cast<std::int32_t>(std::max<std::size_t>(terms, 2)) - 1;
    const char* const names[] = {"Perpendicular", "Parallel", "Unpolarised"};
    for (int k = 0; k < 3; ++k) {
        Curve curve;
        curve.legend = names[k];
        for (std::size_t n = 1; n < c.perp.size() && n < c.para.size(); ++n) {
            curve.x.push_back(static_cast<double>(n));
            curve.y.push_back(k == 0 ? c.perp[n] : k == 1 ? c.para[n] : (c.perp[n] + c.para[n]) / 2);
        }
        out.curves.push_back(std::move(curve));
    }
}

// The Debye series' sums at a point as the point's values read them: the amplitudes of its angle
// window (the last point's over its whole grid, kept with its sums in `whole`). False where the
// sums did not end: stopped, or refused (`refused` then set).
bool debyeSums(const DebyeSeriesInput& in, bool last, parallel::JobControl& control, MieSeriesResult& out,
               std::optional<DebyeSeriesResult>& whole, std::atomic<bool>& refused)
{
    DebyeSeriesResult d = debyeOnWorker(in, control);
    if (d.status == DebyeStatus::Refused)
        refused = true;
    if (d.status != DebyeStatus::Complete)
        return false;
    out.complete = true;
    if (last) {
        out.s1 = d.s1;
        out.s2 = d.s2;
        whole = std::move(d);
        return true;
    }
    for (std::int32_t j = in.jMin; j <= in.jMax; ++j) {
        const auto k = static_cast<std::size_t>(j);
        out.s1.push_back(k < d.s1.size() ? d.s1[k] : std::complex<double>());
        out.s2.push_back(k < d.s2.size() ? d.s2[k] : std::complex<double>());
    }
    return true;
}

struct WorkerEnd;
bool debyeEfficienciesOf(const DebyeSeriesInput& in, parallel::JobControl& control, MieSeriesResult& out,
                         WorkerEnd& after);

// What the points' series on the workers leave besides each point's result: the last point's
// Debye sums over its grid, and whether the Debye series refused a point.
struct WorkerEnd {
    bool stopped = false;
    std::optional<DebyeSeriesResult> lastDebye;
    std::atomic<bool> debyeRefused{false};
    // The ray methods: the last point's run (its efficiencies, Huygens' rays), and the refusal of
    // the first point refused in point order.
    std::optional<RunResult> lastRays;
    std::mutex refusalMutex;
    std::int32_t refusedPoint = -1;
    std::optional<RunResult> rayRefusal;
    // The Debye series compared with the Mie series: the last point's Mie series over its grid.
    std::optional<MieSeriesResult> lastMie;
};

// The reference's amplitudes (by angle index from `referenceFirst`) minus the orders' sums `out`
// (from `ordersFirst`) at the angles first .. last both hold; the efficiencies the reference's.
void referenceLessOrders(const MieSeriesResult& reference, std::int32_t referenceFirst, std::int32_t ordersFirst,
                         std::int32_t first, std::int32_t last, MieSeriesResult& out)
{
    for (std::int32_t j = std::max(first, 0); j <= last; ++j) {
        const auto d = static_cast<std::size_t>(j - ordersFirst);
        const auto m = static_cast<std::size_t>(j - referenceFirst);
        if (j < referenceFirst || j < ordersFirst || d >= out.s1.size() || m >= reference.s1.size())
            continue;
        out.s1[d] = reference.s1[m] - out.s1[d];
        out.s2[d] = reference.s2[m] - out.s2[d];
    }
    out.qext = reference.qext;
    out.qsca = reference.qsca;
    out.qback = reference.qback;
    out.g = reference.g;
}

// The Mie series minus the orders' sums `out` over the point's window, as the window's comparison
// forms it; the efficiencies the Mie series'. The last point's Mie series over its grid is kept in
// `after` (the orders' are `out`'s). False where the series was stopped.
bool comparedWithMie(const Point& q, parallel::JobControl& control, MieSeriesResult& out, WorkerEnd& after)
{
    const MieSeriesInput& in = *q.reference;
    MieSeriesResult mie = SumMieSeriesUnlessStopped(in, TermHook::Of(control));
    if (!mie.complete || control.stopped())
        return false;
    referenceLessOrders(mie, mie.firstIndex, in.windowOnly ? in.jMin : 0, in.jMin, in.jMax, out);
    if (!in.windowOnly)
        after.lastMie = std::move(mie);
    return true;
}

// A ray method's point on a worker: its amplitudes over its window as the point's values read
// them (the last point's by angle index over its grid). False where they did not end: stopped,
// or refused (kept in `after` where it is the first refused point).
bool rayPoint(const RunRequest& r, const RayPoint& p, std::int32_t i, bool last, parallel::JobControl& control,
              MieSeriesResult& out, WorkerEnd& after)
{
    RunResult one;
    const Series s = rayPointAmplitudes(r, p, control, one);
    if (s == Series::Refused) {
        const std::lock_guard<std::mutex> lock(after.refusalMutex);
        if (after.refusedPoint < 0 || i < after.refusedPoint) {
            after.refusedPoint = i;
            after.rayRefusal = std::move(one);
        }
        return false;
    }
    if (s != Series::Complete || control.stopped())
        return false;
    out.complete = true;
    out.qext = one.efficiencies.qext;
    out.qsca = one.efficiencies.qsca;
    out.qback = one.efficiencies.qback;
    out.g = one.efficiencies.g;
    const std::vector<std::complex<double>>& s1 = one.angles.s1;
    const std::vector<std::complex<double>>& s2 = one.angles.s2;
    if (last) {
        out.s1 = s1;
        out.s2 = s2;
        after.lastRays = std::move(one);
        return true;
    }
    for (std::int32_t j = p.first; j <= p.last; ++j) {
        const auto k = static_cast<std::size_t>(j);
        out.s1.push_back(k < s1.size() ? s1[k] : std::complex<double>());
        out.s2.push_back(k < s2.size() ? s2[k] : std::complex<double>());
    }
    return true;
}

// Young's modified ray sums minus the orders' sums `out` over the point's window, as the window's
// comparison with geometrical optics forms it; the efficiencies the ray sums'. The last point's
// ray sums are kept in `after` (the orders' are `out`'s). False where the ray sums were stopped
// or refused (the refusal then kept in `after`).
bool comparedWithRays(const RunRequest& reference, const Point& q, std::int32_t i, bool last,
                      parallel::JobControl& control, MieSeriesResult& out, WorkerEnd& after)
{
    const RayPoint& p = *q.goReference;
    MieSeriesResult rays;
    if (!rayPoint(reference, p, i, last, control, rays, after))
        return false;
    referenceLessOrders(rays, last ? 0 : p.first, q.series.windowOnly ? q.series.jMin : 0, p.first, p.last, out);
    return true;
}

// The efficiencies of the light a point's Debye orders scatter, into its result. False where the
// sums did not end: stopped, or refused (`after` then says so).
bool debyeEfficienciesOf(const DebyeSeriesInput& in, parallel::JobControl& control, MieSeriesResult& out,
                         WorkerEnd& after)
{
    DebyeHooks hooks;
    hooks.mxOrder = TermHook::Of(control);
    hooks.angleDone = TermHook::Of(control);
    const mie::DebyeEfficiencies e = mie::debyeEfficiencies(in, hooks);
    if (e.status == DebyeStatus::Refused)
        after.debyeRefused = true;
    if (!e.complete)
        return false;
    out.qext = e.qext;
    out.qsca = e.qsca;
    out.qback = e.qback;
    out.g = e.g;
    return true;
}

// Runs `jobs` on the workers, Stop asked of `progress`, which follows the share of the `count`
// points that `done` counts as complete. Whether the run was stopped.
bool pointJobs(std::int32_t jobs, const std::function<void(std::int32_t, parallel::JobControl&)>& job,
               const std::atomic<std::int32_t>& done, std::int32_t count, int threads, Progress& progress)
{
    return parallel::runJobs(
               jobs, job, [&progress] { return progress.stopRequested(); },
               [&progress, &done, count](std::int32_t, std::int32_t) {
                   progress.fraction(static_cast<double>(done.load(std::memory_order_relaxed)) / count);
               },
               threads)
        .stopped;
}

// The points' series on the workers: a job is a run of consecutive points of about equal cost.
// Whether each point's series ran to its end (each job writes its own points'), and whether the
// run was stopped.
std::vector<std::uint8_t> seriesOnWorkers(const RunRequest& r, GraphFamily gt, const std::vector<Point>& set,
                                          std::vector<MieSeriesResult>& results, Progress& progress, WorkerEnd& after)
{
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    const auto count = static_cast<std::int32_t>(set.size());
    std::vector<double> cost(set.size());
    for (std::size_t k = 0; k < set.size(); ++k) {
        const MieSeriesInput& in = set[k].series;
        cost[k] = control::scanSeriesCost(in.termCount, in.logDerivativeTop, in.jMax - in.jMin + 1);
    }
    const std::vector<std::int32_t> runs = control::scanJobRuns(cost, threads);
    // The graphs of Q and C, asymmetry and albedo read the efficiencies alone: no angle is summed
    // but at the last point, whose amplitudes over its grid the result keeps. The Debye series'
    // points form those of the light their orders scatter on every graph of efficiencies, their
    // response in time among them.
    // (The Mie series' response in time keeps the whole series' efficiencies, as the window's road
    // has always formed its spectra from.)
    const bool ordersEfficiencies = kinds::isEfficiencyFamily(gt) || kinds::isSingleQuantity(gt);
    const bool efficienciesAlone = ordersEfficiencies && !efficiencyImpulse(r);
    // The comparison with geometrical optics: Young's modified ray sums of the orders.
    std::optional<RunRequest> goRequest;
    if (scanComparesDebye(r) && r.debye.comparison == DebyeComparison::GeometricOptics)
        goRequest = debyeReferenceRequest(r);
    const auto comparedWith = [&](std::int32_t i, parallel::JobControl& control) {
        const auto k = static_cast<std::size_t>(i);
        if (set[k].reference)
            return comparedWithMie(set[k], control, results[k], after);
        if (set[k].goReference)
            return comparedWithRays(*goRequest, set[k], i, i + 1 == count, control, results[k], after);
        return true;
    };
    const bool lessRays = debyeLessRays(r);
    results.assign(set.size(), {});
    std::vector<std::uint8_t> whole(set.size(), 0);
    progress.stage(r.method == kinds::Method::Debye ? "Debye series"
                   : isRayMethod(r.method)          ? std::string(kinds::rowOf(r.method).name)
                                                    : "Mie series");
    after.stopped = pointRunsOnWorkers(runs, count, threads, progress, [&](std::int32_t i, parallel::JobControl& control) {
        const auto k = static_cast<std::size_t>(i);
        const MieSeriesInput& in = set[k].series;
        if (set[k].rays) {
            if (!rayPoint(r, *set[k].rays, i, i + 1 == count, control, results[k], after))
                return false;
        } else if (set[k].debye) {
            if (!debyeSums(*set[k].debye, i + 1 == count, control, results[k], after.lastDebye, after.debyeRefused))
                return false;
            // Less geometrical optics: the orders' sums less their rays over the point's window
            // (the last point's held by angle index over its grid).
            if (lessRays && (!lessSubtractedRays(r, *set[k].debye, results[k].s1, results[k].s2,
                                                 in.windowOnly ? in.jMin : 0, TermHook::Of(control)) ||
                             control.stopped()))
                return false;
            if (ordersEfficiencies && !debyeEfficienciesOf(*set[k].debye, control, results[k], after))
                return false;
            if (!comparedWith(i, control))
                return false;
        } else {
            results[k] = efficienciesAlone && in.windowOnly ? mie::seriesEfficiencies(in)
                                                             : SumMieSeriesUnlessStopped(in, TermHook::Of(control));
            if (efficienciesAlone && !in.windowOnly && results[k].complete) {
                // The last point's efficiencies as every other point's: the whole series
                // loses digits of them at small x and m near 1.
                const MieSeriesResult e = mie::seriesEfficiencies(in);
                results[k].qext = e.qext;
                results[k].qsca = e.qsca;
                results[k].qback = e.qback;
                results[k].g = e.g;
            }
            if (control.stopped() || !comparedWith(i, control))
                return false;
        }
        whole[k] = 1;
        return true;
    });
    return whole;
}

// The last point of the Debye series compared with the Mie series or with geometrical optics, as
// the angle road keeps a comparison: `out` the difference over the point's window with the orders'
// series facts and the reference's efficiencies, the orders' run (`debyeOrders`, as the Debye
// series' scan keeps its last point) and the reference's (`debyeReference`, as the Mie series' or
// Young mod's scan keeps it).
void lastComparedPoint(const Point& last, WorkerEnd& after, RunResult& out)
{
    auto orders = std::make_shared<RunResult>(out);
    orders->scan = {};
    MieSeriesResult summed;
    summed.s1 = after.lastDebye->s1;
    summed.s2 = after.lastDebye->s2;
    summed.complete = true;
    lastSeries(last, std::move(summed), *orders);
    keepLastDebyeSums(last.inputs.refractImag == 0, last.series.x, std::move(*after.lastDebye), *orders);

    auto reference = std::make_shared<RunResult>(out);
    reference->scan = {};
    reference->request = debyeReferenceRequest(out.request);
    if (after.lastMie) {
        Point mie = last;
        mie.series = *last.reference;
        mie.nStop = last.referenceStop;
        lastSeries(mie, std::move(*after.lastMie), *reference);
        reference->series.efficiencies = true;
    } else {
        RunResult& rays = *after.lastRays;
        MieSeriesResult sums;
        sums.s1 = std::move(rays.angles.s1);
        sums.s2 = std::move(rays.angles.s2);
        sums.complete = true;
        lastSeries(last, std::move(sums), *reference);
        reference->efficiencies = rays.efficiencies;
        reference->series.efficiencies = rays.series.efficiencies;
        reference->huygensRays = std::move(rays.huygensRays);
    }

    out.series = orders->series;
    out.debyeSeries = orders->debyeSeries;
    out.efficiencies = reference->efficiencies;
    out.series.efficiencies = reference->series.efficiencies;
    out.debyeOrders = std::move(orders);
    out.debyeReference = std::move(reference);
}

// The last point's series as the result of a single series, with what its method forms besides:
// a ray method's efficiencies and Huygens' rays, the Debye series' sums (and on the graphs of
// efficiencies those of the light its orders scatter, as at every point).
void lastPoint(GraphFamily gt, const Point& last, MieSeriesResult&& s, WorkerEnd& after, RunResult& out)
{
    lastSeries(last, std::move(s), out);
    if (after.lastDebye && (after.lastMie || (after.lastRays && last.goReference))) {
        lastComparedPoint(last, after, out);
        return;
    }
    if (after.lastRays) {
        out.efficiencies = after.lastRays->efficiencies;
        out.series.efficiencies = after.lastRays->series.efficiencies;
        out.huygensRays = std::move(after.lastRays->huygensRays);
    }
    if (!after.lastDebye)
        return;
    if (kinds::scansSeriesTerms(gt))
        out.convergence = {after.lastDebye->convPerp, after.lastDebye->convPara};
    const Efficiencies summed = out.efficiencies;
    const bool clear = last.inputs.refractImag == 0;
    // Less geometrical optics, the orders' own run besides, as a run of the orders alone leaves it:
    // the window's Debye steps take it in and take the rays away as they always have.
    std::shared_ptr<RunResult> orders;
    if (debyeLessRays(out.request)) {
        orders = std::make_shared<RunResult>(out);
        orders->scan = {};
        orders->angles.s1 = after.lastDebye->s1;
        orders->angles.s2 = after.lastDebye->s2;
        keepLastDebyeSums(clear, last.series.x, DebyeSeriesResult(*after.lastDebye), *orders);
    }
    keepLastDebyeSums(clear, last.series.x, std::move(*after.lastDebye), out);
    // (The efficiencies read no amplitude: the orders' own, as the window's routine leaves them.)
    if (orders) {
        out.efficiencies = orders->efficiencies;
        out.series.efficiencies = orders->series.efficiencies;
    }
    if (kinds::isEfficiencyFamily(gt) || kinds::isSingleQuantity(gt)) {
        for (RunResult* run : {&out, orders.get()}) {
            if (run == nullptr)
                continue;
            run->efficiencies = summed;
            run->series.efficiencies = true;
        }
    }
    if (orders)
        out.debyeOrders = std::move(orders);
}

// The efficiencies' impulse response of the points: each frequency sample's spectra, the pulse's
// spectrum times k Qext and k Qsca through the kernel the window's road forms them with, and
// their responses in time (the window's transforms); the three responses as curves against time.
void efficiencyResponsesOf(const RunRequest& r, const PulseSpectrum& pulse, const std::vector<Point>& set,
                           const std::vector<MieSeriesResult>& results, RunResult& out)
{
    EfficiencyImpulse& e = out.efficiencyImpulse;
    const std::int32_t n = r.impulse.n;
    const auto samples = static_cast<std::size_t>(std::max(n, 0));
    e.n = n;
    e.bandFirst = pulse.band.first;
    e.bandLast = pulse.band.last;
    e.sampleIntervalFs =
        static_cast<float>(timedomain::sampleIntervalSec(r.impulse.wavelength, r.impulse.samplingFactor) * 1e15);
    for (auto* v : {&e.extinctionRe, &e.extinctionIm, &e.scatteringRe, &e.scatteringIm})
        v->assign(samples, 0.0f);
    for (std::size_t k = 0; k < set.size() && k < results.size(); ++k) {
        const auto i = static_cast<std::size_t>(set[k].i);
        if (i >= samples)
            continue;
        const double re = i < pulse.re.size() ? pulse.re[i] : 0, im = i < pulse.im.size() ? pulse.im[i] : 0;
        const double waveNumber = set[k].inputs.mediumWaveNumber;
        const std::complex<float> ext = control::spectrumSample(re, im, waveNumber, results[k].qext);
        const std::complex<float> sca = control::spectrumSample(re, im, waveNumber, results[k].qsca);
        e.extinctionRe[i] = ext.real();
        e.extinctionIm[i] = ext.imag();
        e.scatteringRe[i] = sca.real();
        e.scatteringIm[i] = sca.imag();
    }
    std::optional<timedomain::EfficiencyResponses> responses =
        timedomain::efficiencyResponses(n, e.extinctionRe, e.extinctionIm, e.scatteringRe, e.scatteringIm);
    if (!responses) {
        out = refused(std::move(out), "The number of samples must be a power of 2", "Fourier transform", "impulse");
        return;
    }
    e.halfLength = responses->halfLength;
    e.extinction = std::move(responses->extinction);
    e.scattering = std::move(responses->scattering);
    e.absorption = std::move(responses->absorption);
    const char* const names[] = {"Qext", "Qsca", "Qabs"};
    const std::vector<double>* const values[] = {&e.extinction, &e.scattering, &e.absorption};
    for (int c = 0; c < 3; ++c) {
        Curve curve;
        curve.legend = names[c];
        for (std::size_t t = 0; t < samples; ++t) {
            curve.x.push_back((static_cast<double>(t) - e.halfLength) * e.sampleIntervalFs);
            curve.y.push_back((*values[c])[t]);
        }
        out.curves.push_back(std::move(curve));
    }
}

// The convergence graphs of the coated sphere and of a sphere in a Gaussian beam: the one point
// set up as every scan's (the wavelength and the boxes' indices), then the layers' series at the
// fixed angle term by term, or the beam's series (the Mie series, or the Debye series' ray orders)
// at the fixed angle, whose terms the beam's road records.
RunResult convergenceOf(const RunRequest& r, const control::XScanSettings& settings, std::int32_t i, XScanPoint& p,
                        const control::IndexSource& indices, const control::AngleGridFit& grid, RunResult out,
                        Progress& progress)
{
    const bool set = control::setUpPoint(settings, i, p, indices);
    out.scan.lastPoint = p;
    if (!set)
        return refused(std::move(out), "The request holds no index at the wavelength of a point", "Input error",
                       "lambda");
    const PointAngles a = control::pointAngles(kinds::rowOf(r.graph).family, p, grid.fixedAngleIndex);
    Series s = Series::Refused;
    if (kinds::hasCoreAndMantle(r.method)) {
        s = coatedConvergence(r, grid.angleCount, a.first, a.last, out, progress);
    } else {
        AngleGrid& g = out.angles;
        g.angleCount = grid.angleCount < 2 ? 2 : grid.angleCount;
        g.anglePoints = 2.0 * g.angleCount - 1;
        g.firstPoint = g.firstComputed = a.first;
        g.lastPoint = g.lastComputed = a.last;
        out.series.sizeParameter = p.sizeParameter;
        out.series.relativeIndex = {p.relIndexRe, p.relIndexIm};
        s = beamAmplitudes(r, p.sizeParameter, {p.relIndexRe, p.relIndexIm}, g, out, progress);
        if (s == Series::Stopped) {
            out.outcome = Outcome::Stopped;
            out.reason = "The calculation was stopped";
        }
    }
    if (s == Series::Complete) {
        convergenceCurves(out);
        progress.fraction(1);
    }
    return out;
}

// ---- The intensity at the fixed angle in a Gaussian beam.

// A point set up for the beam's run: its index, inputs, angle grid (its points from 0 to 90
// degrees) and angle window.
struct BeamPoint {
    double i = 0;
    XScanPoint inputs;
    std::int32_t angleCount = 2;
    PointAngles angles;
};

// Each point's sums of the beam over its angle window (the fixed angle, or the power's window; the
// grid from 0 degrees), a point a job; each point's limits are those its size and the beam give
// (or those typed). Each job writes its own point's run.
std::vector<Series> beamPointsOnWorkers(const RunRequest& r, const std::vector<BeamPoint>& set,
                                        std::vector<RunResult>& runs,
                                        Progress& progress)
{
    const auto count = static_cast<std::int32_t>(set.size());
    runs.assign(set.size(), {});
    std::vector<Series> ends(set.size(), Series::Stopped);
    std::atomic<std::int32_t> pointsDone{0};
    progress.stage(std::string(kinds::rowOf(r.method).name) + " series");  // "Mie series", "Debye series"
    parallel::runJobs(
        count,
        [&](std::int32_t k, parallel::JobControl& control) {
            const auto n = static_cast<std::size_t>(k);
            const XScanPoint& p = set[n].inputs;
            RunResult& one = runs[n];
            AngleGrid& g = one.angles;
            g.angleCount = set[n].angleCount < 2 ? 2 : set[n].angleCount;
            g.anglePoints = 2.0 * g.angleCount - 1;
            g.firstPoint = g.firstComputed = set[n].angles.first;
            g.lastPoint = g.lastComputed = set[n].angles.last;
            one.series.sizeParameter = p.sizeParameter;
            one.series.relativeIndex = {p.relIndexRe, p.relIndexIm};
            ends[n] = beamSampleAmplitudes(beamPointRequest(r, p), p.sizeParameter, {p.relIndexRe, p.relIndexIm}, g,
                                           control, one);
            if (ends[n] == Series::Complete)
                pointsDone.fetch_add(1, std::memory_order_relaxed);
        },
        [&progress] { return progress.stopRequested(); },
        [&progress, &pointsDone, count](std::int32_t, std::int32_t) {
            progress.fraction(static_cast<double>(pointsDone.load(std::memory_order_relaxed)) / count);
        },
        r.threads > 0 ? r.threads : parallel::threadCount());
    return ends;
}

// The graphs of the intensity at the fixed angle and of the scattered power in a Gaussian beam:
// the points set up in point order, each point's beam run on the workers, then each point's values
// in point order with the kernel of every scan (the power summed over the beam's amplitudes in the
// point's window). The last point's run (its amplitudes over the grid, the beam's facts) is the
// result's, as the window's last point keeps it. The first refused point refuses the run (its
// message); Stop keeps the points complete before the first unfinished one. `grid` is the fixed
// angle's (none for the power, whose points carry their own grid and window).
RunResult beamScanOf(const RunRequest& r, const control::XScanSettings& settings, const control::ScanPoints& points,
                     XScanPoint p, const control::IndexSource& indices,
                     const std::optional<control::AngleGridFit>& grid, RunResult out, Progress& progress)
{
    const GraphCodes codes = codesOf(r.graph);
    std::vector<BeamPoint> set;
    set.reserve(static_cast<std::size_t>(points.last - points.first + 1));
    for (std::int32_t i = points.first; i <= points.last; ++i) {
        if (!control::setUpPoint(settings, i, p, indices)) {
            out.scan.lastPoint = p;
            return refused(std::move(out), "The request holds no index at the wavelength of a point", "Input error",
                           "lambda");
        }
        const std::int32_t nang = grid ? grid->angleCount : p.angleCount;
        set.push_back({static_cast<double>(i), p, nang,
                       control::pointAngles(codes.family, p, grid ? grid->fixedAngleIndex : p.firstAngle)});
    }
    out.scan.lastPoint = p;
    std::vector<RunResult> runs;
    const std::vector<Series> ends = beamPointsOnWorkers(r, set, runs, progress);
    const auto finished =
        static_cast<std::int32_t>(std::find_if(ends.begin(), ends.end(), [](Series s) { return s != Series::Complete; }) -
                                  ends.begin());
    const auto count = static_cast<std::int32_t>(set.size());
    if (finished < count && ends[static_cast<std::size_t>(finished)] == Series::Refused) {
        const RunResult& why = runs[static_cast<std::size_t>(finished)];
        return refused(std::move(out), why.reason, why.title, why.setting);
    }
    ScanColumns& c = out.scan;
    openColumns(c, points, finished, grid, grid ? 0 : highestAngle(set));
    const control::PointRule rule{codes.family, codes.variant, r.curves.amplitude, r.scan.constantVolume,
                                  r.incident.distance, r.incident.irradiance};
    const bool logarithmic = control::logarithmicPoints(codes.family, codes.variant, settings.logarithmicMenu);
    for (std::int32_t k = 0; k < finished; ++k) {
        const BeamPoint& q = set[static_cast<std::size_t>(k)];
        const AngleGrid& g = runs[static_cast<std::size_t>(k)].angles;
        const auto i = static_cast<std::size_t>(q.i);
        c.x[i] = control::xValue(settings.xMin, settings.step, settings.logStepRatio, q.i, logarithmic);
        const control::PointSeries s{g.s1, g.s2, q.angles.first, q.angles.last, kHalfPi / (g.angleCount - 1)};
        keep(c, i, control::pointOnGraph(rule, q.inputs, s, c.perp, c.para, c.unpol));
        if (!grid) {
            c.angleFirst = q.angles.first;
            c.angleLast = q.angles.last;
        }
    }
    if (finished < count) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        scanCurves(r, codes, out);
        return out;
    }
    RunResult& last = runs.back();
    out.angles = std::move(last.angles);
    out.series = last.series;
    out.beam = last.beam;
    out.debyeSeries = std::move(last.debyeSeries);
    // (Compared with another method: the orders' run and the reference's, as the angle road keeps them.)
    out.debyeOrders = std::move(last.debyeOrders);
    out.debyeReference = std::move(last.debyeReference);
    scanCurves(r, codes, out);
    progress.fraction(1);
    return out;
}

// ---- The coated sphere's efficiencies, cross sections and asymmetry against an x quantity.

// A point of the coated sphere set up: its index, the particle (its radius the whole particle's,
// as the point's values read it) and the layers' series at the fixed angle.
struct CoatedPoint {
    double i = 0;
    XScanPoint inputs;
    PointAngles angles;
    layered::CoatedSphereInput in;
};

// The coated sphere's graphs against an x quantity: the points set up in point order, each
// point's series on the workers (a point a job), then each point's values in point order with the
// kernel of every scan. The last point's series is the result's, as the window's last point keeps
// it. The first refused point refuses the run; Stop keeps the points complete before the first
// unfinished one.
RunResult coatedScanOf(const RunRequest& r, const control::XScanSettings& settings, const control::ScanPoints& points,
                       XScanPoint p, const control::IndexSource& indices, const control::AngleGridFit& grid,
                       RunResult out, Progress& progress)
{
    const GraphCodes codes = codesOf(r.graph);
    const bool againstSize = kinds::isAgainstSize(codes.family, codes.variant);
    std::vector<CoatedPoint> set;
    for (std::int32_t i = points.first; i <= points.last; ++i) {
        const bool indexed = control::setUpPoint(settings, i, p, indices);
        out.scan.lastPoint = p;
        if (!indexed)
            return refused(std::move(out), "The request holds no index at the wavelength of a point", "Input error",
                           "lambda");
        const PointAngles a = control::pointAngles(codes.family, p, grid.fixedAngleIndex);
        const layered::CoatedLayers layers =
            coatedPointLayers(r, againstSize ? std::optional<double>(p.radius) : std::nullopt, set.size());
        if (!(layers.medium > 0) || !std::isfinite(layers.medium))
            return refused(std::move(out), "The refractive index of the medium must not be 0",
                           "Refractive index error", "lambda");
        CoatedPoint q{static_cast<double>(i), p, a, coatedPointInput(r, p, layers, grid.angleCount, a)};
        q.inputs.radius = layers.overallRadius;
        q.inputs.sizeParameter = q.in.y;
        set.push_back(std::move(q));
    }
    const auto count = static_cast<std::int32_t>(set.size());
    std::vector<layered::CoatedSphereResult> results(set.size());
    std::vector<std::uint8_t> whole(set.size(), 0);
    std::atomic<std::int32_t> pointsDone{0};
    progress.stage("Coated sphere");
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    const bool stopped = pointJobs(
        count,
        [&](std::int32_t job, parallel::JobControl& control) {
            const auto k = static_cast<std::size_t>(job);
            results[k] = layered::SumCoatedSphere(set[k].in, TermHook::Of(control));
            if (results[k].status != layered::CoatedStatus::Complete || !results[k].finite)
                return;
            whole[k] = 1;
            pointsDone.fetch_add(1, std::memory_order_relaxed);
        },
        pointsDone, count, threads, progress);
    const auto finished =
        static_cast<std::int32_t>(std::find(whole.begin(), whole.end(), std::uint8_t{0}) - whole.begin());
    // The first point that did not end refuses the run where its series refused.
    if (finished < count) {
        const layered::CoatedSphereResult& first = results[static_cast<std::size_t>(finished)];
        if (coatedRefused(first.status, out))
            return out;
        if (first.status == layered::CoatedStatus::Complete && !first.finite)
            return refused(std::move(out), "This ray path has no finite terms for this coated sphere", "Error",
                           "coated");
    }

    ScanColumns& c = out.scan;
    openColumns(c, points, finished, grid);
    const control::PointRule rule{codes.family, codes.variant, r.curves.amplitude, r.scan.constantVolume,
                                  r.incident.distance, r.incident.irradiance};
    const bool logarithmic = control::logarithmicPoints(codes.family, codes.variant, settings.logarithmicMenu);
    const double angleStep = kHalfPi / (std::max(grid.angleCount, 2) - 1);
    for (std::int32_t k = 0; k < finished; ++k) {
        const CoatedPoint& q = set[static_cast<std::size_t>(k)];
        const layered::CoatedSphereResult& s = results[static_cast<std::size_t>(k)];
        const auto i = static_cast<std::size_t>(q.i);
        c.x[i] = control::xValue(settings.xMin, settings.step, settings.logStepRatio, q.i, logarithmic);
        const control::PointSeries series{s.s1, s.s2, q.angles.first, q.angles.last, angleStep,
                                          s.qext, s.qsca, s.qback, s.g};
        keep(c, i, control::pointOnGraph(rule, q.inputs, series, c.perp, c.para, c.unpol));
    }
    if (stopped || finished < count) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        scanCurves(r, codes, out);
        return out;
    }
    // The last point's series: its amplitudes over the grid, its efficiencies and how far it went.
    const CoatedPoint& last = set.back();
    layered::CoatedSphereResult& s = results.back();
    AngleGrid& g = out.angles;
    g.angleCount = grid.angleCount;
    g.anglePoints = 2.0 * grid.angleCount - 1;
    g.firstPoint = g.firstComputed = last.angles.first;
    g.lastPoint = g.lastComputed = last.angles.last;
    g.s1 = std::move(s.s1);
    g.s2 = std::move(s.s2);
    out.efficiencies = {s.qext, s.qsca, s.qabs, s.qback, s.g};
    out.series.sizeParameter = last.in.y;
    out.series.termCount = layered::CoatedTermCount(last.in);
    out.series.lastTerm = s.termCount;
    scanCurves(r, codes, out);
    progress.fraction(1);
    return out;
}

// The coated sphere's graphs against an x quantity, and the convergence graphs of the coated
// sphere and of a sphere in a Gaussian beam.
RunResult layersOrConvergenceOf(const RunRequest& r, const control::XScanSettings& settings,
                                const control::ScanPoints& points, XScanPoint p, const control::IndexSource& indices,
                                const control::AngleGridFit& grid, RunResult out, Progress& progress)
{
    if (!kinds::scansSeriesTerms(kinds::rowOf(r.graph).family))
        return coatedScanOf(r, settings, points, p, indices, grid, std::move(out), progress);
    return convergenceOf(r, settings, points.last, p, indices, grid, std::move(out), progress);
}

// The scans whose points are not the plane wave's series of one drop: a size distribution's, those
// under a beam, and the convergence graph in a beam or of the coated sphere.
RunResult scanApart(const RunRequest& r, const control::XScanSettings& settings, const control::ScanPoints& points,
                    XScanPoint& p, const control::IndexSource& indices,
                    const std::optional<control::AngleGridFit>& grid, RunResult out, Progress& progress)
{
    if (r.light.shaped() && r.distribution.samples.empty() && !kinds::scansSeriesTerms(kinds::rowOf(r.graph).family))
        return beamScanOf(r, settings, points, p, indices, grid, std::move(out), progress);
    // The others are at the fixed angle's grid: the power, which has none, is the beam's alone here.
    if (!grid)
        return refused(std::move(out), kNotCoveredReason, "Option not available", "method");
    if (!r.distribution.samples.empty())
        return scanDistributionOf(r, settings, points, p, indices, *grid, std::move(out), progress);
    return layersOrConvergenceOf(r, settings, points, p, indices, *grid, std::move(out), progress);
}

// Each point of the scan set up as the run sets it up (its drop at the point's wavelength and
// indices), in point order, through `visit` until it returns false; the points up to one the run
// cannot set up, which it refuses itself.
void forEachScanPoint(const RunRequest& r, const std::function<bool(const XScanPoint&)>& visit)
{
    const GraphCodes codes = codesOf(r.graph);
    const control::ScanPoints points = control::scanPoints(codes.family, codes.variant, r.scan.min, r.scan.max,
                                                           r.scan.step, r.scan.logarithmic, r.scan.min, r.scan.max);
    const control::XScanSettings settings = scanSettingsOf(r, points);
    RequestIndices requestIndices(r);
    const control::IndexSource indices = std::ref(requestIndices);
    XScanPoint p = startOf(r);
    for (std::int32_t i = points.first; i <= points.last; ++i)
        if (!control::setUpPoint(settings, i, p, indices) || !visit(p))
            return;
}

} // namespace

void scanCurvesOf(const RunRequest& r, RunResult& out) { scanCurves(r, codesOf(r.graph), out); }

std::optional<settings::RayEfficiencyRefusal> rayEfficiencyRefusalOf(const RunRequest& r)
{
    const bool centralBeam = r.rays.conjugate;
    if (auto why = settings::rayEfficiencyRefusal(r.method, centralBeam, r.graph))
        return why;
    if (!settings::isRayOrApproximation(r.method) || !settings::readsDropEfficiencies(r.graph) ||
        r.light.wavelengths.empty() || r.sphere.index.empty() || r.sphere.medium.empty())
        return std::nullopt;
    if (kinds::isTwoParameterMap(kinds::rowOf(r.graph).family)) {
        // Each cell's drop, in column order (no cells without steps: the road refuses those).
        if (!(r.cells.steps > 0) || !std::isfinite(r.cells.steps))
            return std::nullopt;
        const std::int32_t cells = control::qMapCellCount(r.cells.steps);
        for (const double column : cellMapColumnsOf(r))
            for (std::int32_t j = 0; j < cells; ++j) {
                const control::QMapCellInput c = cellSphereOf(r, column, j);
                if (auto why = settings::rayEfficiencyRefusal(r.method, centralBeam, r.graph,
                                                              settings::RayDrop{c.sizeParameter, c.relIndexIm}))
                    return why;
            }
        return std::nullopt;
    }
    if (efficiencyImpulse(r)) {
        // The drop at each frequency sample of the band, with that sample's indices: a sample of a
        // drop the method forms no efficiency for would be a hole in the spectra.
        for (std::size_t b = 0; b < r.light.wavelengths.size() && b < r.sphere.index.size() && b < r.sphere.medium.size();
             ++b) {
            const double medium = r.sphere.medium[b];
            const double x = sizeParameterFor(r.sphere.radius, r.light.wavelengths[b], medium);
            if (auto why = settings::rayEfficiencyRefusal(r.method, centralBeam, r.graph,
                                                          settings::RayDrop{x, r.sphere.index[b].k / medium}))
                return why;
        }
        return std::nullopt;
    }
    const std::size_t samples = r.distribution.samples.size();
    std::optional<settings::RayEfficiencyRefusal> refusal;
    forEachScanPoint(r, [&](const XScanPoint& p) {
        for (std::size_t k = 0; k < std::max<std::size_t>(samples, 1); ++k) {
            const double x = samples == 0 ? p.sizeParameter
                                          : sizeParameterFor(distributionDropRadius(r, k, p), p.wavelength,
                                                             p.refractMedium);
            refusal = settings::rayEfficiencyRefusal(r.method, centralBeam, r.graph, settings::RayDrop{x, p.relIndexIm});
            if (refusal)
                return false;
        }
        return true;
    });
    return refusal;
}

std::vector<RunRequest> scanPointRequests(const RunRequest& r)
{
    std::vector<RunRequest> out;
    if (kinds::scannedOf(r.graph) == kinds::Scanned::None || efficiencyImpulse(r) || r.light.wavelengths.empty() ||
        r.sphere.index.empty() || r.sphere.medium.empty())
        return out;
    forEachScanPoint(r, [&](const XScanPoint& p) {
        out.push_back(beamPointRequest(r, p));
        return true;
    });
    return out;
}

RunResult scanRoad(const RunRequest& r, Progress& progress)
{
    RunResult out;
    out.request = r;
    const GraphCodes codes = codesOf(r.graph);
    const GraphFamily gt = codes.family;
    out.x = xAxisOf(kinds::scannedOf(r.graph));
    out.y = legendsOf(r, codes).y;
    // (Before anything of the points, as the window refuses it before its head.)
    if (refusesComparison(r))
        return comparisonRefused(std::move(out));

    control::ScanPoints points = control::scanPoints(gt, codes.variant, r.scan.min, r.scan.max, r.scan.step,
                                                     r.scan.logarithmic, r.scan.min, r.scan.max);
    std::optional<PulseSpectrum> pulse;
    if (efficiencyImpulse(r)) {
        out.x = {"Time", "fs"};
        out.y = {"Response", ""};
        pulse = pulseSpectrum(r.impulse);
        if (!pulse->band.usable)
            return refused(std::move(out), kNoPulseBand, kNoPulseBandTitle, "impulse");
        points.first = pulse->band.first;
        points.last = pulse->band.last;
    }
    const control::XScanSettings settings = scanSettingsOf(r, points);
    const bool power = kinds::integratesOverAngles(gt);
    std::optional<control::AngleGridFit> grid;
    if (!power) {
        grid = control::alignAngleGrid(r.scan.angle);
        if (!grid)
            return refused(std::move(out), "No angle grid holds the scattering angle: type an angle with fewer decimals",
                           "Input error", "angle");
    }
    if (points.last < points.first)
        return refused(std::move(out), "The range and step give no point", "Input error", "step");

    // The points' inputs in point order.
    std::vector<Point> set;
    set.reserve(static_cast<std::size_t>(points.last - points.first + 1));
    RequestIndices requestIndices(r);
    const control::IndexSource indices = std::ref(requestIndices);
    XScanPoint p = startOf(r);
    if (!r.distribution.samples.empty() || r.light.shaped() || kinds::hasCoreAndMantle(r.method))
        return scanApart(r, settings, points, p, indices, grid, std::move(out), progress);
    for (std::int32_t i = points.first; i <= points.last; ++i) {
        if (!control::setUpPoint(settings, i, p, indices)) {
            out.scan.lastPoint = p;
            return refused(std::move(out), "The request holds no index at the wavelength of a point", "Input error",
                           "lambda");
        }
        const std::int32_t nang = power ? p.angleCount : grid->angleCount;
        const PointAngles a = control::pointAngles(gt, p, power ? p.firstAngle : grid->fixedAngleIndex);
        Point q{.i = static_cast<double>(i), .inputs = p, .angles = a};
        if (const std::optional<SeriesRefusal> why = seriesOf(r, p, nang, a, i == points.last, q)) {
            out.scan.lastPoint = p;
            return refused(std::move(out), why->reason, why->title, why->setting);
        }
        set.push_back(std::move(q));
    }
    out.scan.lastPoint = p;

    std::vector<MieSeriesResult> results;
    WorkerEnd after;
    const std::vector<std::uint8_t> whole = seriesOnWorkers(r, gt, set, results, progress, after);
    const bool stopped = after.stopped;
    if (after.debyeRefused)
        return refused(std::move(out), kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting);
    if (after.rayRefusal)
        return refused(std::move(out), after.rayRefusal->reason, after.rayRefusal->title, after.rayRefusal->setting);
    const auto count = static_cast<std::int32_t>(set.size());

    // Each point's values in point order: every point when the run went through, the points
    // before the first unfinished one after a stop.
    const auto finished =
        static_cast<std::int32_t>(std::find(whole.begin(), whole.end(), std::uint8_t{0}) - whole.begin());
    ScanColumns& c = out.scan;
    openColumns(c, points, finished, grid, grid ? 0 : highestAngle(set));
    const control::PointRule rule{gt, codes.variant, r.curves.amplitude, r.scan.constantVolume, r.incident.distance,
                                  r.incident.irradiance};
    const bool logarithmic = control::logarithmicPoints(gt, codes.variant, settings.logarithmicMenu);
    std::vector<std::complex<double>> s1, s2;
    for (std::int32_t k = 0; k < finished; ++k) {
        const Point& q = set[static_cast<std::size_t>(k)];
        const auto i = static_cast<std::size_t>(q.i);
        c.x[i] = control::xValue(settings.xMin, settings.step, settings.logStepRatio, q.i, logarithmic);
        const MieSeriesResult& s = results[static_cast<std::size_t>(k)];
        keep(c, i, control::pointOnGraph(rule, q.inputs, pointSeries(s, q.series, s1, s2), c.perp, c.para, c.unpol));
        if (power) {
            c.angleFirst = q.angles.first;
            c.angleLast = q.angles.last;
        }
    }
    if (stopped || finished < count) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        if (!pulse)
            scanCurves(r, codes, out);
        return out;
    }
    lastPoint(gt, set.back(), std::move(results.back()), after, out);
    if (kinds::scansSeriesTerms(gt))
        convergenceCurves(out);
    else if (pulse)
        efficiencyResponsesOf(r, *pulse, set, results, out);
    else
        scanCurves(r, codes, out);
    progress.fraction(1);
    return out;
}

} // namespace engine
