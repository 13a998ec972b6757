// The angle graphs of one sphere at one wavelength in a plane wave: the series over the grid of
// scattering angles, the intensities and the curves of the graph's variant.
#include "engine/roads.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "colour/sun_disc.h"
#include "control/angle_results.h"
#include "engine/beam_whole_sphere.h"
#include "engine/matrix_curves.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "settings/kinds_rows.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"

namespace engine {

namespace {

using kinds::Curves;

} // namespace

control::BeamGridSpan beamGridSpanOf(const RunRequest& r)
{
    return control::beamGridSpan(r.angles.step, r.angles.min, r.angles.max, r.light.sunDisc);
}

// The range shown, widened by the steps of the sun's disc on either side.
AngleGrid angleGridOf(const RunRequest& r)
{
    AngleGrid g;
    g.step = r.angles.step;
    const control::AnglePointRange range =
        r.light.shaped() ? control::beamPointRange(g.step, r.angles.min, r.angles.max, beamGridSpanOf(r))
                         : control::anglePointRange(g.step, r.angles.min, r.angles.max, r.angles.min, true,
                                                    kinds::anglesPastTheGrid(r.method));
    g.angleCount = range.angleCount;
    g.anglePoints = range.anglePoints;
    g.firstPoint = range.firstPoint;
    g.lastPoint = range.lastPoint;
    g.sunDiscSteps = colour::sunDiscSteps(g.step);
    const control::AngleWindow w =
        control::calculationWindow(g.firstPoint, g.lastPoint, g.sunDiscSteps, g.anglePoints);
    g.firstComputed = w.first;
    g.lastComputed = w.last;
    return g;
}

namespace {

// The intensities and the second set of curves at every computed angle.
void intensities(const RunRequest& r, AngleGrid& g)
{
    const auto n = static_cast<std::size_t>(std::max<double>(g.anglePoints, 0)) + 1;
    for (auto* v : {&g.perp, &g.para, &g.unpol, &g.curvePerp, &g.curvePara, &g.curveUnpol})
        v->assign(n, 0.0);
    const std::int32_t last = std::min<std::int32_t>(g.lastComputed, static_cast<std::int32_t>(n) - 1);
    for (std::int32_t j = g.firstComputed; j <= last; ++j) {
        const control::AngleValues v = control::angleValues(g.s1[j], g.s2[j], r.curves.amplitude, r.curves.phases);
        g.perp[j] = v.perp;
        g.para[j] = v.para;
        g.unpol[j] = v.unpol;
        g.curvePerp[j] = v.perp2;
        g.curvePara[j] = v.para2;
        g.curveUnpol[j] = v.unpol2;
    }
}

// The angle of the grid's index 1 in radians: a shaped beam's grid begins at the least angle of its
// span (the least shown, or under the sun's disc up to its radius before it), a plane wave's at 0
// degrees.
double gridOrigin(const RunRequest& r)
{
    return r.light.shaped() ? beamGridSpanOf(r).min * kPi / 180 : 0.0;
}

// The curves of the graph's variant from the intensities.
void variantCurves(const RunRequest& r, AngleGrid& g, double wavelength, double medium)
{
    auto in = [](const std::vector<double>& a) { return std::span<const double>(a.data(), a.size()); };
    auto out = [](std::vector<double>& a) { return std::span<double>(a.data(), a.size()); };
    const control::CurvePairs pairs{control::CurvePair{in(g.perp), out(g.curvePerp)},
                                    control::CurvePair{in(g.para), out(g.curvePara)},
                                    control::CurvePair{in(g.unpol), out(g.curveUnpol)}};
    const std::int32_t last = control::lastGridIndex(g.angleCount, static_cast<std::int32_t>(g.perp.size()) - 1);
    const double angleStep = kHalfPi / (g.angleCount - 1);
    switch (kinds::curvesOf(r.graph)) {
    case Curves::Irradiance: {
        const control::PowerSums p = control::irradianceCurves(pairs, last, g.angleCount, angleStep,
                                                               r.incident.irradiance, r.incident.distance,
                                                               g.mediumWaveNumberSq, gridOrigin(r));
        g.scatteredPower = p.scattered;
        g.backscatteredPower = p.backscattered;
        break;
    }
    case Curves::PhaseFunction:
        // Under a shaped beam, or over a part of a plane wave's grid, the norm was formed over the
        // whole sphere beforehand.
        g.phaseFunctionNorm = normsOverWholeSphere(r) || planeWaveNormApart(r, g)
                                  ? control::phaseFunctionCurvesNormed(pairs, last, g.phaseFunctionNorm)
                                  : control::phaseFunctionCurves(pairs, last, angleStep);
        break;
    case Curves::CrossSection: {
        const double k = mediumWaveNumber(medium, wavelength);
        control::crossSectionCurves(pairs, last, angleStep, gridOrigin(r), r.incident.irradiance,
                                    r.incident.distance, k * k);
        break;
    }
    case Curves::Cumulative:
        control::cumulativeCurves(pairs, last, angleStep, gridOrigin(r));
        break;
    default:
        break;
    }
}

// The curves of the result, over the range shown, with their legends.
void shownCurves(const RunRequest& r, RunResult& out)
{
    const AngleGrid& g = out.angles;
    const bool variant = kinds::curvesOf(r.graph) != Curves::Intensity;
    const bool secondPanel = !variant && (r.curves.phases || r.curves.polarisation);
    const std::int32_t last = std::min<std::int32_t>(g.lastPoint, static_cast<std::int32_t>(g.perp.size()) - 1);
    // A shaped beam's grid begins at the least angle of its span, a plane wave's at 0 degrees.
    const double origin = r.light.shaped() ? beamGridSpanOf(r).min : 0.0;
    auto curve = [&](const char* legend, const std::vector<double>& v) {
        Curve c;
        c.legend = legend;
        for (std::int32_t j = std::max(g.firstPoint, 1); j <= last; ++j) {
            c.x.push_back(origin + (j - 1) * g.step);
            c.y.push_back(v[j]);
        }
        out.curves.push_back(std::move(c));
    };
    if (kinds::curvesOf(r.graph) == Curves::Matrix) {
        // The panels' four elements at each angle, from the amplitudes there.
        for (std::size_t k = 0; k < kMatrixLegends.size(); ++k) {
            std::vector<double> element(g.s1.size(), 0.0);
            for (std::size_t j = 0; j < element.size() && j < g.s2.size(); ++j)
                element[j] = matrixElementsOf(g.s1[j], g.s2[j])[k];
            curve(kMatrixLegends[k], element);
        }
        return;
    }
    if (variant) {
        curve("Perpendicular", g.curvePerp);
        curve("Parallel", g.curvePara);
        curve("Unpolarised", g.curveUnpol);
        return;
    }
    curve("Perpendicular", g.perp);
    curve("Parallel", g.para);
    curve("Unpolarised", g.unpol);
    if (!secondPanel)
        return;
    if (r.curves.phases) {
        curve("Phase of S1", g.curvePerp);
        curve("Phase of S2", g.curvePara);
        curve("Phase of (S1 + S2) / 2", g.curveUnpol);
    } else {
        curve("Degree of polarisation", g.curvePerp);
    }
}

// The series' length kept in the result; false (the run refused, the message under `title`) where
// |m x| or the terms pass the limit.
bool withinTermLimit(RunResult& out, double absMx, const SeriesLength& len, const char* title)
{
    if (absMx > kTermCountLimit || len.tooLong) {
        out = refused(std::move(out), "Reduce radius or increase wavelength", title, "radius");
        return false;
    }
    out.series.nStop = len.nStop;
    out.series.nMx = len.nMx;
    out.series.termCount = len.termCount;
    return true;
}

// The sphere and the grid's window, as both series take them.
template <class SeriesInput>
void seriesOverTheWindow(SeriesInput& in, double x, std::complex<double> m, const AngleGrid& g, std::int32_t terms)
{
    in.x = x;
    in.m = m;
    in.nang = g.angleCount;
    in.jMin = g.firstComputed;
    in.jMax = g.lastComputed;
    in.termCount = terms;
}

} // namespace

bool mieInputOf(const RunRequest& r, double x, std::complex<double> m, const AngleGrid& g, RunResult& out,
                MieSeriesInput& in)
{
    const double absMx = std::abs(m * x);
    const SeriesLength len = MieSeriesLength(x, absMx, false);
    if (!withinTermLimit(out, absMx, len, "Error in BHMIE sub-routine"))
        return false;
    in = MieSeriesInput{};
    seriesOverTheWindow(in, x, m, g, len.termCount);
    in.logDerivativeTop = len.nMx;
    in.divideBySize = r.curves.divideBySize;
    return true;
}

namespace {

// A typed partial-wave order as a whole number; -1 below 0.
std::int32_t wholeOrder(double v)
{
    const double r = std::nearbyint(v);
    if (!(r > -1))
        return -1;
    return r < 2147483647.0 ? static_cast<std::int32_t>(r) : 2147483647;
}

} // namespace

void debyeOrdersOf(const RunRequest& r, DebyeSeriesInput& in)
{
    in.rayFlags = r.debye.orders;
    in.rayOrderMax = r.debye.highestOrder;
    if (r.debye.partialWaves) {
        in.partialMin = wholeOrder(r.debye.partialMin * in.x);
        in.partialMax = wholeOrder(r.debye.partialMax * in.x);
    } else {
        in.partialMin = 0;
        in.partialMax = in.termCount;
    }
    in.recursion = r.debye.recursion;
}

bool sumsDebyeOrders(const RunRequest& r, double x, std::complex<double> m)
{
    return r.method == kinds::Method::Debye && !(r.debye.reflectionAlone && x * m.imag() > 700);
}

std::optional<SeriesRefusal> debyeInputFor(const RunRequest& r, double x, std::complex<double> m, double absMx,
                                           std::int32_t nang, std::int32_t jMin, std::int32_t jMax,
                                           DebyeSeriesInput& in, SeriesLength& len)
{
    const SeriesRefusal tooLong{"Reduce radius or increase wavelength", "Error", "radius"};
    if (!(absMx <= kTermCountLimit))
        return tooLong;
    len = DebyeSeriesLength(x, absMx, false);
    if (len.tooLong)
        return tooLong;
    if (std::find(r.debye.orders.begin(), r.debye.orders.end(), 1) == r.debye.orders.end())
        return SeriesRefusal{"No rays selected", "Error", "rays"};
    in = DebyeSeriesInput{};
    in.x = x;
    in.m = m;
    in.nang = nang;
    in.jMin = jMin;
    in.jMax = jMax;
    in.termCount = len.termCount;
    debyeOrdersOf(r, in);
    return std::nullopt;
}

DebyeSeriesResult debyeOnWorker(const DebyeSeriesInput& in, parallel::JobControl& control)
{
    DebyeHooks hooks;
    hooks.mxOrder = TermHook::Of(control);
    hooks.angleDone = TermHook::Of(control);
    return SumDebyeSeries(in, hooks);
}

void keepLastDebyeSums(bool clear, double x, DebyeSeriesResult&& d, RunResult& out)
{
    out.efficiencies = {};
    out.series.efficiencies = false;
    const AngleGrid& g = out.angles;
    if (clear && g.s1.size() > 1 && g.firstComputed <= 1 && g.lastComputed >= 1) {
        const double qext = g.s1[1].real() * (4 / (x * x));
        out.efficiencies = {qext, qext, 0, 0, 0};
        out.series.efficiencies = true;
    }
    // What the window's routine tells of the last drop it takes in, the result carries.
    if (d.status == DebyeStatus::Complete)
        out.series.pastTheSphere = orderPastTheSphere(d, d.partialMin, d.partialMax, d.lastRayOrder);
    d.s1 = g.s1;
    d.s2 = g.s2;
    out.debyeSeries = std::move(d);
}

// The plane-wave Mie series over the grid's window.
Series mieAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                     Progress& progress)
{
    MieSeriesInput in;
    if (!mieInputOf(r, x, m, g, out, in))
        return Series::Refused;

    progress.stage("Mie series");
    const double terms = std::max(in.termCount, 1);
    auto term = [&progress, terms](std::int32_t n) {
        progress.fraction(n / terms);
        return !progress.stopRequested();
    };
    MieSeriesResult s = SumMieSeries(in, TermHook::Of(term));
    out.series.lastTerm = s.lastTerm;
    g.s1 = std::move(s.s1);
    g.s2 = std::move(s.s2);
    if (!s.complete)
        return Series::Stopped;
    out.efficiencies = {s.qext, s.qsca, s.qext - s.qsca, s.qback, s.g};
    return Series::Complete;
}

// The plane-wave Debye series of the selected ray orders over the grid's window.
Series debyeAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                       Progress& progress)
{
    // The reflection alone of a strongly absorbing sphere is the whole Mie series.
    if (r.debye.reflectionAlone && x * m.imag() > 700)
        return mieAmplitudes(r, x, m, g, out, progress);
    const double absMx = std::abs(m * x);
    const SeriesLength len = DebyeSeriesLength(x, absMx, false);
    if (!withinTermLimit(out, absMx, len, "Error"))
        return Series::Refused;
    if (std::find(r.debye.orders.begin(), r.debye.orders.end(), 1) == r.debye.orders.end()) {
        out = refused(std::move(out), "No rays selected", "Error", "rays");
        return Series::Refused;
    }

    DebyeSeriesInput in;
    seriesOverTheWindow(in, x, m, g, len.termCount);
    debyeOrdersOf(r, in);

    progress.stage("Debye series");
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    const auto orders = std::count(r.debye.orders.begin(),
                                   r.debye.orders.begin() + std::min<std::ptrdiff_t>(
                                                                static_cast<std::ptrdiff_t>(r.debye.orders.size()),
                                                                std::max(r.debye.highestOrder, 0) + 1),
                                   std::int16_t{1});
    const double total = std::max(1.0, static_cast<double>(g.lastComputed - g.firstComputed + 1) * orders);
    double done = 0;
    // The end of each stage: the functions of x, those of m x, the last ray order's terms.
    out.series.stageSeconds.assign(3, 0.0);
    auto stage = [&](std::int32_t id) {
        out.series.stageSeconds[static_cast<std::size_t>(std::clamp(id, 1, 3) - 1)] = seconds();
        return true;
    };
    auto mxOrder = [&progress](std::int32_t) { return !progress.stopRequested(); };
    auto angle = [&](std::int32_t) {
        done += 1;
        progress.fraction(done / total);
        return !progress.stopRequested();
    };
    DebyeHooks hooks;
    hooks.stage = TermHook::Of(stage);
    hooks.mxOrder = TermHook::Of(mxOrder);
    hooks.angleDone = TermHook::Of(angle);
    DebyeSeriesResult d = SumDebyeSeries(in, hooks);
    out.series.stageSeconds.push_back(seconds());
    if (d.status == DebyeStatus::Refused) {
        out = refused(std::move(out), "Absorption too strong for the Debye series: select the order 0 alone", "Error",
                      "rays");
        return Series::Refused;
    }
    if (d.status == DebyeStatus::Abandoned)
        return Series::Stopped;
    g.s1 = d.s1;
    g.s2 = d.s2;
    const bool complete = d.status == DebyeStatus::Complete;
    // A clear sphere's efficiencies from the forward amplitude; an absorbing one's are not formed.
    out.series.efficiencies = false;
    if (complete && r.sphere.index.front().k == 0 && g.s1.size() > 1) {
        const double qext = g.s1[1].real() * (4 / (x * x));
        out.efficiencies = {qext, qext, 0, 0, 0};
        out.series.efficiencies = true;
    }
    if (complete)
        out.series.pastTheSphere = orderPastTheSphere(d, d.partialMin, d.partialMax, d.lastRayOrder);
    out.debyeSeries = std::move(d);
    return complete ? Series::Complete : Series::Stopped;
}

RunResult angleResultOf(const RunRequest& r)
{
    RunResult out;
    out.request = r;
    out.x = {"Scattering angle", "deg"};
    out.y = axisOfAngleGraph(r);
    return out;
}

RunResult angleRoad(const RunRequest& r, Progress& progress)
{
    RunResult out = angleResultOf(r);
    const double lambda = r.light.wavelengths.front();
    const double medium = r.sphere.medium.front();
    const ComplexIndex index = r.sphere.index.front();
    const double x = sizeParameterFor(r.sphere.radius, lambda, medium);
    const std::complex<double> m(index.n / medium, index.k / medium);
    out.series.sizeParameter = x;
    out.series.relativeIndex = m;

    AngleGrid g = angleGridOf(r);
    if (!(g.step > 0) || !std::isfinite(x) || g.angleCount < 2)
        return refused(std::move(out), "The angle step or the size gives no angle grid", "Input error", "step");
    const double k = r.curves.inverseWavelength ? mediumWaveNumber(medium, lambda) : 1.0;
    g.mediumWaveNumberSq = r.curves.amplitude ? k : k * k;
    const bool coated = kinds::hasCoreAndMantle(r.method);
    if (coated)
        g.mediumWaveNumberSq = 1;  // a coated sphere's amplitudes are not divided by a wave number

    auto amplitudes = [&](const RunRequest& w, AngleGrid& grid, RunResult& into) {
        return coated                                      ? coatedAmplitudes(w, grid, into, progress)
               : kinds::hasRadialProfile(w.method)         ? inhomogeneousAmplitudes(w, grid, into, progress)
               : w.light.shaped()                          ? beamAmplitudes(w, x, m, grid, into, progress)
               : debyeCompared(w)                          ? debyeComparedAmplitudes(w, x, m, grid, into, progress)
               : debyeLessRays(w)                          ? debyeLessRaysAmplitudes(w, x, m, grid, into, progress)
               : w.method == kinds::Method::Debye          ? debyeAmplitudes(w, x, m, grid, into, progress)
               : w.method == kinds::Method::Heiligenschein ? heiligenscheinAmplitudes(w, x, m, grid, into, progress)
               : isRayMethod(w.method)                     ? rayAmplitudes(w, x, m, grid, into, progress)
                                                           : mieAmplitudes(w, x, m, grid, into, progress);
    };
    Series series = amplitudes(r, g, out);
    if (series == Series::Complete && normsOverWholeSphere(r))
        series = wholeSphereNorm(
            r, r.curves.amplitude,
            [&](const RunRequest& w, AngleGrid& grid) { return beamAmplitudes(w, x, m, grid, out, progress); },
            g.phaseFunctionNorm);
    if (series == Series::Complete && planeWaveNormApart(r, g)) {
        // The whole grid's own facts (its efficiencies, traced rays) stay apart from the run's.
        RunResult whole = out;
        series = wholeSphereNorm(
            r, r.curves.amplitude, [&](const RunRequest& w, AngleGrid& grid) { return amplitudes(w, grid, whole); },
            g.phaseFunctionNorm);
    }
    if (series == Series::Refused)
        return out;
    sizeAngleAmplitudes(r, g);
    if (series == Series::Stopped) {
        // A stopped series holds partial sums at every angle: nothing of it is a result.
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        out.angles = std::move(g);
        return out;
    }
    intensities(r, g);
    variantCurves(r, g, lambda, medium);
    out.angles = std::move(g);
    shownCurves(r, out);
    progress.fraction(1);
    return out;
}

void sizeAngleAmplitudes(const RunRequest& r, AngleGrid& g)
{
    // (The Heiligenschein's bins reach past the grid: they keep their length.)
    const auto size = std::max(static_cast<std::size_t>(2 * g.angleCount),
                               kinds::anglesPastTheGrid(r.method) ? g.s1.size() : std::size_t{0});
    g.s1.resize(size);
    g.s2.resize(size);
}

void angleVariantCurves(const RunRequest& r, AngleGrid& g, double wavelength, double medium)
{
    variantCurves(r, g, wavelength, medium);
}

void angleShownCurves(const RunRequest& r, RunResult& out) { shownCurves(r, out); }

} // namespace engine
