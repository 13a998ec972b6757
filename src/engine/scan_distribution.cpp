// The graphs against an x quantity of a size distribution in a plane wave: by the Mie series, the
// Debye series' ray orders, the coated sphere (its layers following each drop's radius) or a ray or
// approximation method; and the intensity at the fixed angle in a Gaussian beam, each drop the
// beam's road by the Mie series or the Debye series' ray orders. Each point's drops are the request's samples (or, for "Normal" and
// "Log-normal", its factors times the point's radius); every drop of every point is a job's sums on
// the workers, and each point's values are formed afterwards in point and sample order, so the bits
// are the same for any thread count.
#include "engine/scan_distribution.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "distributions/polydisperse.h"
#include "engine/coated_convergence.h"
#include "engine/scan_parts.h"
#include "engine/roads.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/sphere_size.h"
#include "parallel/jobs.h"
#include "scattering/beams/series_limits.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/mie/debye_efficiencies.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/mie/term_hook.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"
#include "settings/ray_efficiencies.h"

namespace engine {

namespace {

// The coated sphere's drops: its two layers' indices and the medium's at each wavelength of the
// light, on the graphs its dialog offers.
bool coatedDrops(const RunRequest& r)
{
    const std::size_t n = r.light.wavelengths.size();
    const bool terms = !r.layers.debyePaths || r.layers.series != layered::CoatedSeries::Whole;
    const auto atEach = [n](const std::vector<ComplexIndex>& index) { return index.size() == n; };
    return kinds::hasCoreAndMantle(r.method) && kinds::computesGraph(r.method, r.graph) && terms &&
           r.layers.radii.size() == 2 && r.layers.index.size() == 2 &&
           std::all_of(r.layers.index.begin(), r.layers.index.end(), atEach) && r.sphere.medium.size() == n;
}

// The graphs of a distribution that read each drop's efficiencies alone: Q and C, Qback and Qradar,
// g and the albedo.
bool readsEfficienciesAlone(kinds::GraphFamily family)
{
    return kinds::isEfficiencyFamily(family) || kinds::isSingleQuantity(family);
}

// The ray and approximation methods a scan's point takes: on the intensity at the fixed angle, and
// on the graphs of efficiencies (offered in the expert mode), where a drop's are those the method
// forms (a drop or a graph it forms none for is refused before the run, `rayEfficiencyRefusalOf`).
bool rayDrops(const RunRequest& r)
{
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    return isRayMethod(r.method) && kinds::rowOf(r.method).scanPoint &&
           (kinds::intensityAtFixedAngle(family) || readsEfficienciesAlone(family));
}

// The series in a Gaussian beam, the Mie series or the Debye series' ray orders, on the intensity at
// the fixed angle: each drop the beam's road there (under the Debye series' central beam the drop's
// own rays added at that angle; not with the beam's convergence maps, which record one drop's sums).
bool beamDrops(const RunRequest& r)
{
    const bool series = kinds::planeWaveOnWorkers(r.method) || debyeSumsAlone(r);
    return r.light.illumination == kinds::Illumination::Gaussian && series &&
           r.light.beam.map == Light::Beam::Map::None && kinds::intensityAtFixedAngle(kinds::rowOf(r.graph).family);
}

} // namespace

bool scanDistributionCovers(const RunRequest& r)
{
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    const bool wavelengths =
        r.light.wavelengths.size() == 1 || kinds::scannedOf(r.graph) == kinds::Scanned::Wavelength;
    const bool coated = coatedDrops(r);
    // (The Debye series' orders with geometrical optics subtracted are summed as the orders alone.)
    const bool method =
        kinds::planeWaveOnWorkers(r.method) || debyeSumsAlone(r) || debyeLessRays(r) || coated || rayDrops(r);
    const bool light = (method && r.light.illumination == kinds::Illumination::PlaneWave) || beamDrops(r);
    return light && !r.light.white() && wavelengths &&
           kinds::averagedOverSizes(r.graph) && !kinds::isAngleGraph(family) && (r.layers.radii.empty() || coated) &&
           (r.distributionScale.empty() || r.distributionScale.size() == r.distribution.samples.size());
}

double distributionDropRadius(const RunRequest& r, std::size_t k, const control::XScanPoint& p)
{
    return r.distributionScale.empty() ? r.distribution.samples[k].radius : r.distributionScale[k] * p.radius;
}

namespace {

// A drop of a point: its sums' input by the request's method, and what they leave for the point's
// values. `series` holds the Mie series, or the drop's size, window and term count the cost reads.
struct DropValues {
    double radius = 0;  // um
    distributions::SampleResult values;
    MieSeriesInput series;
    std::optional<DebyeSeriesInput> debye;
    std::optional<layered::CoatedSphereInput> coated;
    std::optional<RayPoint> rays;
    // A drop in a Gaussian beam: the point whose light and indices it is summed with.
    std::optional<control::XScanPoint> beam;
    // The last drop's run in the beam: its amplitudes over the grid, its series, the beam's facts.
    std::unique_ptr<RunResult> beamRun;
    // The amplitudes at the fixed angle, where the drop's sums formed them; with geometrical optics
    // subtracted, the Debye series' orders' own besides.
    std::optional<std::pair<std::complex<double>, std::complex<double>>> amplitudes, ordersAmplitudes;
    // The efficiencies as a run of the drop alone gives them (whether it formed them), and of the
    // last drop what that run keeps besides: the Debye series' sums, Huygens' rays.
    Efficiencies efficiencies;
    bool efficienciesFormed = true;
    std::optional<DebyeSeriesResult> debyeSums;
    std::optional<rays::HuygensRays> huygensRays;
};

const SeriesRefusal kTooLong{"Reduce radius or increase wavelength", "Error in BHMIE sub-routine", "radius"};

// The Mie series of a drop of size x at the point, over the fixed angle alone, with the plane
// wave's term counts; why it cannot be summed otherwise.
std::optional<SeriesRefusal> mieDropSeries(const RunRequest& r, double x, double absMx, const control::XScanPoint& p,
                                           const control::AngleGridFit& grid, MieSeriesInput& in)
{
    if (!(absMx <= kTermCountLimit))
        return kTooLong;
    const SeriesLength len = MieSeriesLength(x, absMx, false);
    if (len.tooLong)
        return kTooLong;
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

// The sums of a drop at the point by the request's method, over the fixed angle alone; why they
// cannot be summed otherwise. `k` is the point's place in point order (its wavelength's).
std::optional<SeriesRefusal> dropSeries(const RunRequest& r, const control::XScanPoint& p, std::size_t k,
                                        const control::AngleGridFit& grid, DropValues& d)
{
    const double radius = d.radius;
    const double x = sizeParameterFor(radius, p.wavelength, p.refractMedium);
    if (!(radius > 0) || !std::isfinite(x))
        return SeriesRefusal{"The size distribution gives drops of radius 0 or below: choose a smaller spread.",
                             "Input error", "distribution"};
    const std::complex<double> m{p.relIndexRe, p.relIndexIm};
    const std::int32_t j = grid.fixedAngleIndex;
    const std::int32_t nang = grid.angleCount < 2 ? 2 : grid.angleCount;
    if (beamDrops(r)) {
        // The beam's road at the fixed angle for the drop alone (the beam refuses a drop itself);
        // the highest partial wave is what the drop's cost reads.
        d.beam = p;
        d.series.x = x;
        d.series.m = m;
        d.series.termCount = debyeSumsAlone(r) ? beams::DebyeBeamLmax(x) : beams::MieBeamLmax(x);
        return std::nullopt;
    }
    if (rayDrops(r)) {
        // The method's amplitudes at the fixed angle: no series, no term count.
        d.rays = RayPoint{x, m, radius, p.wavelength, p.refractMedium, {p.refractReal, p.refractImag}, nang, j, j};
        d.series.x = x;
        d.series.m = m;
        return std::nullopt;
    }
    if (kinds::hasCoreAndMantle(r.method)) {
        // The layers follow the drop's radius as "Variation of radius" has them.
        const layered::CoatedLayers layers = coatedPointLayers(r, radius, k);
        if (!(layers.medium > 0) || !std::isfinite(layers.medium))
            return SeriesRefusal{"The refractive index of the medium must not be 0", "Refractive index error",
                                 "lambda"};
        d.coated = coatedPointInput(r, p, layers, grid.angleCount, {j, j});
        d.series.x = d.coated->y;
        d.series.termCount = layered::CoatedTermCount(*d.coated);
        return std::nullopt;
    }
    double absMx = 0;
    ComplexAbs(x * p.relIndexRe, x * p.relIndexIm, absMx);
    if (sumsDebyeOrders(r, x, m)) {
        DebyeSeriesInput in;
        SeriesLength len;
        if (auto why = debyeInputFor(r, x, m, absMx, nang, j, j, in, len))
            return why;
        d.debye = std::move(in);
        d.series.x = x;
        d.series.m = m;
        d.series.termCount = len.termCount;
        d.series.logDerivativeTop = len.nMx;
        return std::nullopt;
    }
    return mieDropSeries(r, x, absMx, p, grid, d.series);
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

namespace {

// A drop whose sums refused it, the first in drop order: its message.
struct DropRefusal {
    std::mutex mutex;
    std::int32_t drop = -1;
    std::string reason, title, setting;

    void keep(std::int32_t i, std::string why, std::string heading, std::string where)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (drop >= 0 && drop < i)
            return;
        drop = i;
        reason = std::move(why);
        title = std::move(heading);
        setting = std::move(where);
    }
};

// The amplitudes at angle index j of sums held by angle index.
std::pair<std::complex<double>, std::complex<double>> amplitudesAt(const std::vector<std::complex<double>>& s1,
                                                                   const std::vector<std::complex<double>>& s2,
                                                                   std::int32_t j)
{
    const auto k = static_cast<std::size_t>(j);
    return {j >= 0 && k < s1.size() ? s1[k] : std::complex<double>(), j >= 0 && k < s2.size() ? s2[k] : std::complex<double>()};
}

void keepAmplitudes(DropValues& d, std::pair<std::complex<double>, std::complex<double>> a)
{
    d.amplitudes = a;
    d.values.perpSquared = std::norm(a.first);
    d.values.paraSquared = std::norm(a.second);
}

// A drop of the Debye series' orders on a worker: its amplitudes at the fixed angle and, on the
// graphs that read them, the efficiencies of the light its orders scatter. False where the sums
// did not end (stopped, or refused: `refusal` then holds why).
bool debyeDrop(const RunRequest& r, std::int32_t i, bool last, DropValues& d, bool efficienciesAlone,
               parallel::JobControl& control, DropRefusal& refusal)
{
    const DebyeSeriesInput& in = *d.debye;
    DebyeSeriesResult s = debyeOnWorker(in, control);
    if (s.status == DebyeStatus::Refused)
        refusal.keep(i, kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting);
    if (s.status != DebyeStatus::Complete || control.stopped())
        return false;
    std::pair<std::complex<double>, std::complex<double>> a = amplitudesAt(s.s1, s.s2, in.jMin);
    if (r.debye.subtractGeometricOptics) {
        // The waves beyond geometrical optics: the orders' sums less its rays, at the fixed angle,
        // as a point of one drop takes them away.
        std::vector<std::complex<double>> s1{a.first}, s2{a.second};
        if (!lessSubtractedRays(r, in, s1, s2, in.jMin, TermHook::Of(control)) || control.stopped())
            return false;
        d.ordersAmplitudes = a;
        a = {s1.front(), s2.front()};
    }
    keepAmplitudes(d, a);
    // The orders' sums form no efficiencies but on the graphs that read them.
    d.efficienciesFormed = false;
    if (last)
        d.debyeSums = std::move(s);
    if (!efficienciesAlone)
        return true;
    DebyeHooks hooks;
    hooks.mxOrder = TermHook::Of(control);
    hooks.angleDone = TermHook::Of(control);
    const mie::DebyeEfficiencies e = mie::debyeEfficiencies(in, hooks);
    if (e.status == DebyeStatus::Refused)
        refusal.keep(i, kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting);
    if (!e.complete)
        return false;
    d.values.qext = e.qext;
    d.values.qsca = e.qsca;
    d.values.qback = e.qback;
    d.values.asymmetry = e.g;
    d.efficiencies = {e.qext, e.qsca, e.qext - e.qsca, e.qback, e.g};
    d.efficienciesFormed = true;
    return true;
}

// A coated drop on a worker: its layers' series at the fixed angle. False where it did not end.
bool coatedDrop(std::int32_t i, DropValues& d, parallel::JobControl& control, DropRefusal& refusal)
{
    const layered::CoatedSphereResult s = layered::SumCoatedSphere(*d.coated, TermHook::Of(control));
    if (s.status == layered::CoatedStatus::Complete && !s.finite)
        refusal.keep(i, "This ray path has no finite terms for this coated sphere", "Error", "coated");
    if (s.status != layered::CoatedStatus::Complete && s.status != layered::CoatedStatus::Stopped) {
        RunResult why;
        coatedRefused(s.status, why);
        refusal.keep(i, why.reason, why.title, why.setting);
    }
    if (s.status != layered::CoatedStatus::Complete || !s.finite || control.stopped())
        return false;
    d.values.qext = s.qext;
    d.values.qsca = s.qsca;
    d.values.qback = s.qback;
    d.values.asymmetry = s.g;
    d.efficiencies = {s.qext, s.qsca, s.qabs, s.qback, s.g};
    keepAmplitudes(d, amplitudesAt(s.s1, s.s2, d.coated->first));
    return true;
}

// A drop of a ray or approximation method on a worker: its amplitudes at the fixed angle and the
// efficiencies the method forms. False where they did not end.
bool rayDrop(const RunRequest& r, std::int32_t i, bool last, DropValues& d, bool efficienciesAlone,
             parallel::JobControl& control, DropRefusal& refusal)
{
    RunResult one;
    const Series s = rayPointAmplitudes(r, *d.rays, control, one);
    if (s == Series::Refused)
        refusal.keep(i, one.reason, one.title, one.setting);
    // (The check before the run leaves no drop the method forms none for; one that slipped past it
    // is refused rather than averaged from nothing.)
    if (s == Series::Complete && efficienciesAlone && !one.series.efficiencies) {
        const settings::RayEfficiencyRefusal why = settings::noEfficienciesFor(r.method);
        refusal.keep(i, why.text, why.title, "method");
    }
    if (s != Series::Complete || control.stopped() || (efficienciesAlone && !one.series.efficiencies))
        return false;
    d.values.qext = one.efficiencies.qext;
    d.values.qsca = one.efficiencies.qsca;
    d.values.qback = one.efficiencies.qback;
    d.values.asymmetry = one.efficiencies.g;
    d.efficiencies = one.efficiencies;
    d.efficienciesFormed = one.series.efficiencies;
    if (last)
        d.huygensRays = std::move(one.huygensRays);
    keepAmplitudes(d, amplitudesAt(one.angles.s1, one.angles.s2, d.rays->first));
    return true;
}

// A drop in the Gaussian beam on a worker: the beam's road for the drop alone at the fixed angle, on
// the grid from 0 degrees as every scan's, with the limits the drop's size and the beam give (or
// those typed). False where it did not end.
bool beamDrop(const RunRequest& r, std::int32_t i, bool last, DropValues& d, const control::AngleGridFit& grid,
              parallel::JobControl& control, DropRefusal& refusal)
{
    RunRequest one = beamPointRequest(r, *d.beam);
    one.sphere.radius = d.radius;
    auto run = std::make_unique<RunResult>();
    AngleGrid& g = run->angles;
    const std::int32_t j = grid.fixedAngleIndex;
    g.angleCount = std::max(grid.angleCount, 2);
    g.anglePoints = 2.0 * g.angleCount - 1;
    g.firstPoint = g.firstComputed = j;
    g.lastPoint = g.lastComputed = j;
    run->series.sizeParameter = d.series.x;
    run->series.relativeIndex = d.series.m;
    const Series s = beamSampleAmplitudes(one, d.series.x, d.series.m, g, control, *run);
    if (s == Series::Refused)
        refusal.keep(i, run->reason, run->title, run->setting);
    if (s != Series::Complete || control.stopped())
        return false;
    keepAmplitudes(d, amplitudesAt(g.s1, g.s2, j));
    d.efficienciesFormed = false;  // the beam's sums form none
    if (last)
        d.beamRun = std::move(run);
    return true;
}

// A drop of the Mie series on a worker (its efficiencies alone where the graph reads no more).
bool mieDrop(DropValues& d, bool efficienciesAlone, parallel::JobControl& control)
{
    const MieSeriesResult s =
        efficienciesAlone ? mie::seriesEfficiencies(d.series) : SumMieSeriesUnlessStopped(d.series, TermHook::Of(control));
    if (control.stopped())
        return false;
    d.values = {s.qext, s.qsca, s.qback, s.g, squaredAt(s.s1, d.series.jMin), squaredAt(s.s2, d.series.jMin)};
    d.efficiencies = {s.qext, s.qsca, s.qext - s.qsca, s.qback, s.g};
    if (!efficienciesAlone)
        d.amplitudes = amplitudesAt(s.s1, s.s2, d.series.jMin);
    return true;
}

// What the last drop leaves as a run of that drop alone does: its efficiencies, its size, its
// amplitudes at the fixed angle (where its sums formed them) on the grid, the Debye series' sums,
// Huygens' rays.
void lastDrop(DropValues& last, const control::AngleGridFit& grid, RunResult& out)
{
    if (last.beamRun) {
        // As the single drop's beam scan keeps its last point's run.
        RunResult& run = *last.beamRun;
        out.angles = std::move(run.angles);
        out.series = run.series;
        out.beam = std::move(run.beam);
        out.debyeSeries = std::move(run.debyeSeries);
        return;
    }
    out.efficiencies = last.efficiencies;
    out.series.efficiencies = last.efficienciesFormed;
    out.series.sizeParameter = last.series.x;
    out.series.relativeIndex = last.series.m;
    out.series.termCount = last.series.termCount;
    out.series.nMx = last.series.logDerivativeTop;
    out.huygensRays = std::move(last.huygensRays);
    if (!last.amplitudes)
        return;
    AngleGrid& g = out.angles;
    const std::int32_t j = grid.fixedAngleIndex;
    g.angleCount = grid.angleCount;
    g.anglePoints = 2.0 * grid.angleCount - 1;
    g.firstPoint = g.firstComputed = j;
    g.lastPoint = g.lastComputed = j;
    g.s1.assign(static_cast<std::size_t>(std::max(j, 0)) + 1, {});
    g.s2.assign(g.s1.size(), {});
    g.s1.back() = last.amplitudes->first;
    g.s2.back() = last.amplitudes->second;
    if (last.debyeSums) {
        last.debyeSums->s1 = g.s1;
        last.debyeSums->s2 = g.s2;
        out.debyeSeries = std::move(last.debyeSums);
    }
    if (!last.ordersAmplitudes || !out.debyeSeries)
        return;
    // With geometrical optics subtracted the orders' own run besides, as a run of the orders alone
    // leaves it (the window's routine takes it in and subtracts the rays as it always has).
    auto orders = std::make_shared<RunResult>(out);
    orders->angles.s1.back() = last.ordersAmplitudes->first;
    orders->angles.s2.back() = last.ordersAmplitudes->second;
    orders->debyeSeries = *out.debyeSeries;
    orders->debyeSeries->s1 = orders->angles.s1;
    orders->debyeSeries->s2 = orders->angles.s2;
    out.debyeOrders = std::move(orders);
}

} // namespace

RunResult scanDistributionOf(const RunRequest& r, const control::XScanSettings& settings,
                             const control::ScanPoints& points, control::XScanPoint p,
                             const control::IndexSource& indices, const control::AngleGridFit& grid, RunResult out,
                             Progress& progress)
{
    const kinds::GraphFamily gt = kinds::rowOf(r.graph).family;
    const std::size_t n = r.distribution.samples.size();
    // Every point's inputs and each of its drops' sums, point by point in sample order.
    std::vector<control::XScanPoint> set;
    std::vector<DropValues> drops;
    for (std::int32_t i = points.first; i <= points.last; ++i) {
        if (!control::setUpPoint(settings, i, p, indices)) {
            out.scan.lastPoint = p;
            return refused(std::move(out), "The request holds no index at the wavelength of a point", "Input error",
                           "lambda");
        }
        for (std::size_t k = 0; k < n; ++k) {
            DropValues d;
            d.radius = distributionDropRadius(r, k, p);
            if (auto why = dropSeries(r, p, set.size(), grid, d)) {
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
    const bool efficienciesAlone = readsEfficienciesAlone(gt);
    std::vector<std::uint8_t> done(drops.size(), 0);
    DropRefusal refusal;
    const auto total = static_cast<std::int32_t>(drops.size());
    // The stage names the sums of the drops (a Debye drop may be its Mie series).
    const auto summed = [&drops](auto held) {
        return std::any_of(drops.begin(), drops.end(), [held](const DropValues& d) { return (d.*held).has_value(); });
    };
    progress.stage(summed(&DropValues::beam)     ? std::string(kinds::rowOf(r.method).name) + " series"
                   : summed(&DropValues::debye)  ? "Debye series"
                   : summed(&DropValues::coated) ? "Coated sphere"
                   : summed(&DropValues::rays)   ? std::string(kinds::rowOf(r.method).name)
                                                 : "Mie series");
    const bool stopped = pointRunsOnWorkers(runs, total, threads, progress, [&](std::int32_t i, parallel::JobControl& control) {
        DropValues& d = drops[static_cast<std::size_t>(i)];
        const bool last = i + 1 == total;
        const bool ended = d.beam     ? beamDrop(r, i, last, d, grid, control, refusal)
                           : d.debye  ? debyeDrop(r, i, last, d, efficienciesAlone, control, refusal)
                           : d.coated ? coatedDrop(i, d, control, refusal)
                           : d.rays   ? rayDrop(r, i, last, d, efficienciesAlone, control, refusal)
                                      : mieDrop(d, efficienciesAlone, control);
        if (!ended)
            return false;
        done[static_cast<std::size_t>(i)] = 1;
        return true;
    });

    // The points whose every drop was summed, before the first that was not, in point order; a
    // drop refused there refuses the run.
    const auto firstUndone =
        static_cast<std::size_t>(std::find(done.begin(), done.end(), std::uint8_t{0}) - done.begin());
    if (refusal.drop >= 0 && static_cast<std::size_t>(refusal.drop) == firstUndone)
        return refused(std::move(out), refusal.reason, refusal.title, refusal.setting);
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
    if (!drops.empty())
        lastDrop(drops.back(), grid, out);
    scanCurvesOf(r, out);
    progress.fraction(1);
    return out;
}

} // namespace engine
