// The graphs against an x quantity of a size distribution by the Mie series in a plane wave. Each
// point's drops are the request's samples (or, for "Normal" and "Log-normal", its factors times the
// point's radius); every drop of every point is a series on the workers, and each point's values
// are formed afterwards in point and sample order, so the bits are the same for any thread count.
#include "engine/scan_distribution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "distributions/polydisperse.h"
#include "engine/scan_parts.h"
#include "engine/roads.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/sphere_size.h"
#include "parallel/jobs.h"
#include "scattering/mie/efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/mie/term_hook.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

bool scanDistributionCovers(const RunRequest& r)
{
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    const bool wavelengths =
        r.light.wavelengths.size() == 1 || kinds::scannedOf(r.graph) == kinds::Scanned::Wavelength;
    return kinds::planeWaveOnWorkers(r.method) && r.light.illumination == kinds::Illumination::PlaneWave &&
           !r.light.white() && wavelengths && kinds::averagedOverSizes(r.graph) && !kinds::isAngleGraph(family) &&
           r.layers.radii.empty() &&
           (r.distributionScale.empty() || r.distributionScale.size() == r.distribution.samples.size());
}

namespace {

// What a drop's series leaves for the point's values.
struct DropValues {
    double radius = 0;  // um
    distributions::SampleResult values;
    MieSeriesInput series;
};

// A drop's radius at the point: the request's sample, or its factor times the point's radius.
double dropRadius(const RunRequest& r, std::size_t k, const control::XScanPoint& p)
{
    return r.distributionScale.empty() ? r.distribution.samples[k].radius : r.distributionScale[k] * p.radius;
}

// The series of a drop of size x at the point, over the fixed angle alone, with the plane wave's
// term counts; why it cannot be summed otherwise.
std::optional<SeriesRefusal> dropSeries(const RunRequest& r, double radius, double x, const control::XScanPoint& p,
                                        const control::AngleGridFit& grid, MieSeriesInput& in)
{
    if (!(radius > 0) || !std::isfinite(x))
        return SeriesRefusal{"The size distribution gives drops of radius 0 or below: choose a smaller spread.",
                             "Input error", "distribution"};
    const SeriesRefusal tooLong{"Reduce radius or increase wavelength", "Error in BHMIE sub-routine", "radius"};
    double absMx = 0;
    ComplexAbs(x * p.relIndexRe, x * p.relIndexIm, absMx);
    if (!(absMx <= kTermCountLimit))
        return tooLong;
    const SeriesLength len = MieSeriesLength(x, absMx, false);
    if (len.tooLong)
        return tooLong;
    in = MieSeriesInput{};
    in.x = x;
    in.m = {p.relIndexRe, p.relIndexIm};
    in.nang = grid.angleCount < 2 ? 2 : grid.angleCount;
    in.jMin = grid.fixedAngleIndex;
    in.jMax = grid.fixedAngleIndex;
    in.termCount = len.termCount;
    in.logDerivativeTop = len.nMx;
    in.divideBySize = r.curves.divideBySize;
    return std::nullopt;
}

// |S|^2 at angle index j of a series over the whole grid; 0 where it holds none.
double squaredAt(const std::vector<std::complex<double>>& s, std::int32_t j)
{
    const auto k = static_cast<std::size_t>(j);
    if (j < 0 || k >= s.size())
        return 0;
    return s[k].real() * s[k].real() + s[k].imag() * s[k].imag();
}

// The point's columns from its drops' values in sample order: the weighted mean in the second set,
// the last drop's values in the first (g and the albedo there: the mean g, the last drop's albedo).
void pointColumns(const RunRequest& r, const control::XScanPoint& p, const DropValues* drops, ScanColumns& c,
                  std::size_t i)
{
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    const int variant = row.variant.value_or(kinds::kFirstVariant);
    double mean[3] = {0, 0, 0};
    const distributions::SampleResult* last = nullptr;
    for (std::size_t k = 0; k < r.distribution.samples.size(); ++k) {
        const std::optional<distributions::PointValues> v =
            distributions::samplePointValues(row.family, variant, drops[k].values, drops[k].radius);
        if (!v)
            continue;
        const double w = r.distribution.samples[k].weight;
        c.perp[i] = v->perp;
        c.para[i] = v->para;
        c.unpol[i] = v->unpol;
        mean[0] += w * v->perp;
        mean[1] += w * v->para;
        mean[2] += w * v->unpol;
        last = &drops[k].values;
    }
    const bool overWaveNumber = distributions::scaledByWaveNumber(row.family) && p.mediumWaveNumberSq != 0;
    double* plot[3] = {&c.plotPerp[i], &c.plotPara[i], &c.plotUnpol[i]};
    for (int a = 0; a < 3; ++a) {
        *plot[a] = mean[a] / r.distribution.divisor;
        if (overWaveNumber)
            *plot[a] /= p.mediumWaveNumberSq;
    }
    const kinds::DropQuantity quantity = kinds::dropQuantityOf(row.family);
    if (quantity == kinds::DropQuantity::None)
        return;
    c.perp[i] = quantity == kinds::DropQuantity::Albedo && last != nullptr ? control::albedo(last->qsca, last->qext)
                                                                           : c.plotPerp[i];
    c.para[i] = 0;
    c.unpol[i] = 0;
}

} // namespace

RunResult scanDistributionOf(const RunRequest& r, const control::XScanSettings& settings,
                             const control::ScanPoints& points, control::XScanPoint p,
                             const control::IndexSource& indices, const control::AngleGridFit& grid, RunResult out,
                             Progress& progress)
{
    const kinds::GraphFamily gt = kinds::rowOf(r.graph).family;
    const std::size_t n = r.distribution.samples.size();
    // Every point's inputs and each of its drops' series, point by point in sample order.
    std::vector<control::XScanPoint> set;
    std::vector<DropValues> drops;
    for (std::int32_t i = points.first; i <= points.last; ++i) {
        if (!control::setUpPoint(settings, i, p, indices)) {
            out.scan.lastPoint = p;
            return refused(std::move(out), "The request holds no index at the wavelength of a point", "Input error",
                           "lambda");
        }
        for (std::size_t k = 0; k < n; ++k) {
            const double radius = dropRadius(r, k, p);
            DropValues d;
            d.radius = radius;
            if (auto why = dropSeries(r, radius, sizeParameterFor(radius, p.wavelength, p.refractMedium), p, grid,
                                      d.series)) {
                out.scan.lastPoint = p;
                return refused(std::move(out), why->reason, why->title, why->setting);
            }
            drops.push_back(std::move(d));
        }
        set.push_back(p);
    }
    out.scan.lastPoint = p;

    // The drops on the workers, runs of consecutive drops of about equal cost a job.
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    std::vector<double> cost(drops.size());
    for (std::size_t k = 0; k < drops.size(); ++k)
        cost[k] = control::scanSeriesCost(drops[k].series.termCount, drops[k].series.logDerivativeTop, 1);
    const std::vector<std::int32_t> runs = control::scanJobRuns(cost, threads);
    // The graphs of Q and C, g and albedo read each drop's efficiencies alone.
    const bool efficienciesAlone = kinds::isEfficiencyFamily(gt) || kinds::isSingleQuantity(gt);
    std::vector<std::uint8_t> done(drops.size(), 0);
    const auto total = static_cast<std::int32_t>(drops.size());
    progress.stage("Mie series");
    const bool stopped = pointRunsOnWorkers(runs, total, threads, progress, [&](std::int32_t i, parallel::JobControl& control) {
        DropValues& d = drops[static_cast<std::size_t>(i)];
        const MieSeriesResult s =
            efficienciesAlone ? mie::seriesEfficiencies(d.series) : SumMieSeries(d.series, TermHook::Of(control));
        if (control.stopped())
            return false;
        d.values = {s.qext, s.qsca, s.qback, s.g, squaredAt(s.s1, d.series.jMin), squaredAt(s.s2, d.series.jMin)};
        done[static_cast<std::size_t>(i)] = 1;
        return true;
    });

    // The points whose every drop was summed, before the first that was not, in point order.
    const auto firstUndone =
        static_cast<std::size_t>(std::find(done.begin(), done.end(), std::uint8_t{0}) - done.begin());
    const auto finished = static_cast<std::int32_t>(n == 0 ? set.size() : firstUndone / n);
    ScanColumns& c = out.scan;
    openColumns(c, points, finished, grid);
    const bool logarithmic = control::logarithmicPoints(gt, kinds::rowOf(r.graph).variant.value_or(kinds::kFirstVariant),
                                                        settings.logarithmicMenu);
    for (std::int32_t k = 0; k < finished; ++k) {
        const std::int32_t point = points.first + k;
        const auto i = static_cast<std::size_t>(point);
        c.x[i] = control::xValue(settings.xMin, settings.step, settings.logStepRatio, point, logarithmic);
        pointColumns(r, set[static_cast<std::size_t>(k)], &drops[static_cast<std::size_t>(k) * n], c, i);
    }
    if (stopped || finished < static_cast<std::int32_t>(set.size())) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        scanCurvesOf(r, out);
        return out;
    }
    // The last drop summed: its efficiencies and size, as a run of one drop leaves them.
    if (!drops.empty()) {
        const DropValues& last = drops.back();
        out.efficiencies = {last.values.qext, last.values.qsca, last.values.qext - last.values.qsca,
                            last.values.qback, last.values.asymmetry};
        out.series.sizeParameter = last.series.x;
        out.series.relativeIndex = last.series.m;
        out.series.termCount = last.series.termCount;
        out.series.nMx = last.series.logDerivativeTop;
    }
    scanCurvesOf(r, out);
    progress.fraction(1);
    return out;
}

} // namespace engine
