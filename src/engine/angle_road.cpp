// The angle graphs of one sphere at one wavelength in a plane wave: the series over the grid of
// scattering angles, the intensities and the curves of the graph's variant.
#include "engine/roads.h"

#include <algorithm>
#include <cmath>

#include "colour/sun_disc.h"
#include "control/angle_results.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "settings/kinds_rows.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"

namespace engine {

namespace {

using kinds::Curves;

// The grid of the request's angle range and the window of indices its series computes: the range
// shown, widened by the steps of the sun's disc on either side.
AngleGrid gridOf(const RunRequest& r)
{
    AngleGrid g;
    g.step = r.angles.step;
    const control::AnglePointRange range =
        control::anglePointRange(g.step, r.angles.min, r.angles.max, r.angles.min, true, false);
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
                                                               g.mediumWaveNumberSq);
        g.scatteredPower = p.scattered;
        g.backscatteredPower = p.backscattered;
        break;
    }
    case Curves::PhaseFunction:
        g.phaseFunctionNorm = control::phaseFunctionCurves(pairs, last, angleStep);
        break;
    case Curves::CrossSection: {
        const double k = mediumWaveNumber(medium, wavelength);
        control::crossSectionCurves(pairs, last, angleStep, r.incident.irradiance, r.incident.distance, k * k);
        break;
    }
    case Curves::Cumulative:
        control::cumulativeCurves(pairs, last, angleStep);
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
    auto curve = [&](const char* legend, const std::vector<double>& v) {
        Curve c;
        c.legend = legend;
        for (std::int32_t j = std::max(g.firstPoint, 1); j <= last; ++j) {
            c.x.push_back((j - 1) * g.step);
            c.y.push_back(v[j]);
        }
        out.curves.push_back(std::move(c));
    };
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

} // namespace

RunResult angleRoad(const RunRequest& r, Progress& progress)
{
    RunResult out;
    out.request = r;
    out.x = {"Scattering angle", "deg"};
    out.y = axisOfAngleGraph(r);
    const double lambda = r.light.wavelengths.front();
    const double medium = r.sphere.medium.front();
    const ComplexIndex index = r.sphere.index.front();
    const double x = sizeParameterFor(r.sphere.radius, lambda, medium);
    const std::complex<double> m(index.n / medium, index.k / medium);
    out.series.sizeParameter = x;
    out.series.relativeIndex = m;

    AngleGrid g = gridOf(r);
    if (!(g.step > 0) || !std::isfinite(x) || g.angleCount < 2)
        return refused(std::move(out), "The angle step or the size gives no angle grid", "Input error", "step");
    const double k = r.curves.inverseWavelength ? mediumWaveNumber(medium, lambda) : 1.0;
    g.mediumWaveNumberSq = r.curves.amplitude ? k : k * k;

    // The series' length, and its limit.
    const double absMx = std::abs(m * x);
    if (absMx > kTermCountLimit)
        return refused(std::move(out), "Reduce radius or increase wavelength", "Error in BHMIE sub-routine", "radius");
    const SeriesLength len = MieSeriesLength(x, absMx, false);
    if (len.tooLong)
        return refused(std::move(out), "Reduce radius or increase wavelength", "Error in BHMIE sub-routine", "radius");
    out.series.nStop = len.nStop;
    out.series.nMx = len.nMx;
    out.series.termCount = len.termCount;

    MieSeriesInput in;
    in.x = x;
    in.m = m;
    in.nang = g.angleCount;
    in.jMin = g.firstComputed;
    in.jMax = g.lastComputed;
    in.termCount = len.termCount;
    in.logDerivativeTop = len.nMx;
    in.divideBySize = r.curves.divideBySize;

    progress.stage("Mie series");
    const double terms = std::max(len.termCount, 1);
    auto term = [&progress, terms](std::int32_t n) {
        progress.fraction(n / terms);
        return !progress.stopRequested();
    };
    MieSeriesResult s = SumMieSeries(in, TermHook::Of(term));
    out.series.lastTerm = s.lastTerm;
    g.s1 = std::move(s.s1);
    g.s2 = std::move(s.s2);
    const auto size = static_cast<std::size_t>(2 * g.angleCount);
    g.s1.resize(size);
    g.s2.resize(size);
    if (!s.complete) {
        // A stopped series holds partial sums at every angle: nothing of it is a result.
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        out.angles = std::move(g);
        return out;
    }
    out.efficiencies = {s.qext, s.qsca, s.qext - s.qsca, s.qback, s.g};
    intensities(r, g);
    variantCurves(r, g, lambda, medium);
    out.angles = std::move(g);
    shownCurves(r, out);
    progress.fraction(1);
    return out;
}

} // namespace engine
