// The angle graphs of a size distribution at one wavelength in a plane wave: the Mie series (or the
// Debye series' ray orders, alone or less their rays, or a ray or approximation method) of every sample on the workers, the squared moduli summed with the samples' weights in sample order (the
// same bits for any number of threads), the means and the curves of the graph's variant. Under a
// shaped beam each sample's amplitudes are the drop's under that beam.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/roads.h"
#include "engine/beam_whole_sphere.h"
#include "numeric/sphere_size.h"
#include "parallel/jobs.h"
#include "settings/kinds_rows.h"
#include "scattering/mie/moduli_squared.h"
#include "scattering/mie/series_length.h"
#include "scattering/mie/term_hook.h"

namespace engine {

namespace {

// A sample's series: the Mie series' input (its sphere and window), and the Debye series' where the
// sample sums the request's ray orders.
struct SampleSeries {
    MieSeriesInput mie;
    std::optional<DebyeSeriesInput> debye;
};

// The Debye series of the request's ray orders for a drop of size x over the grid's window, where
// it sums them; false with `out` refused where its terms pass the limit or no order is chosen.
bool debyeInputOf(const RunRequest& r, double x, std::complex<double> m, const AngleGrid& g, RunResult& out,
                  std::optional<DebyeSeriesInput>& in)
{
    if (!sumsDebyeOrders(r, x, m))
        return true;
    DebyeSeriesInput d;
    SeriesLength len;
    if (auto why = debyeInputFor(r, x, m, std::abs(m * x), g.angleCount, g.firstComputed, g.lastComputed, d, len)) {
        out = refused(std::move(out), why->reason, why->title, why->setting);
        return false;
    }
    in = std::move(d);
    return true;
}

// A sample's series summed: the Mie series, or the Debye series' amplitudes as a series result
// (`whole` the Debye sums themselves, for the last sample). Incomplete where stopped; `refused`
// set where the Debye series refused the drop.
MieSeriesResult sampleSums(const SampleSeries& in, parallel::JobControl& control,
                           std::optional<DebyeSeriesResult>* whole, std::atomic<bool>& refused)
{
    if (!in.debye)
        return SumMieSeriesUnlessStopped(in.mie, TermHook::Of(control));
    DebyeSeriesResult d = debyeOnWorker(*in.debye, control);
    MieSeriesResult r;
    if (d.status == DebyeStatus::Refused)
        refused = true;
    r.complete = d.status == DebyeStatus::Complete;
    if (!r.complete)
        return r;
    r.s1 = d.s1;
    r.s2 = d.s2;
    if (whole != nullptr)
        *whole = std::move(d);
    return r;
}

// A sample's amplitudes by a ray or approximation method, by the Debye series' orders less their
// rays, or under a shaped beam, as a series result over a grid of its own; `kept` holds what the
// method forms besides (efficiencies, traced rays, the beam's facts, the orders' and the rays' own
// runs) or its refusal.
// Under a beam whose phase function is normed over the whole sphere, or where a plane wave's is
// normed apart from the range computed, `norm` receives the drop's.
MieSeriesResult amplitudeSums(const RunRequest& one, double x, std::complex<double> m, const AngleGrid& grid,
                              parallel::JobControl& control, RunResult& kept, double* norm)
{
    AngleGrid g = grid;
    MieSeriesResult r;
    Series done = one.light.shaped() ? beamSampleAmplitudes(one, x, m, g, control, kept)
                                     : wavelengthRunAmplitudes(one, x, m, g, control, kept);
    if (done == Series::Complete && normsOverWholeSphere(one))
        done = wholeSphereNorm(one, false, [&](const RunRequest& w, AngleGrid& whole) {
            return beamSampleAmplitudes(w, x, m, whole, control, kept);
        }, *norm);
    else if (done == Series::Complete && planeWaveNormApart(one, grid)) {
        RunResult whole;  // (the whole grid's own facts stay apart from the sample's)
        done = wholeSphereNorm(one, false, [&](const RunRequest& w, AngleGrid& all) {
            return wavelengthRunAmplitudes(w, x, m, all, control, whole);
        }, *norm);
    }
    r.complete = done == Series::Complete;
    if (!r.complete)
        return r;
    r.s1 = std::move(g.s1);
    r.s2 = std::move(g.s2);
    return r;
}

// Whether each sample is a run of its drop alone over the grid (one thread, the samples side by
// side): a ray or approximation method's, a drop's under a shaped beam, and the Debye series'
// orders less their rays, each drop's orders less its own rays as its own angle graph has them.
bool oneDropRuns(const RunRequest& r)
{
    return isRayMethod(r.method) || r.light.shaped() || debyeLessRays(r);
}

// Every sample's series input: each sample's length is judged before any is summed, the last
// one's staying in the result. False with `out` refused.
bool sampleInputs(const RunRequest& r, std::complex<double> m, const AngleGrid& g, RunResult& out,
                  std::vector<SampleSeries>& inputs)
{
    const double lambda = r.light.wavelengths.front();
    const double medium = r.sphere.medium.front();
    const std::vector<distributions::WeightedSample>& samples = r.distribution.samples;
    inputs.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = sizeParameterFor(samples[i].radius, lambda, medium);
        if (!(samples[i].radius > 0) || !std::isfinite(x)) {
            out = refused(std::move(out), "The size distribution gives drops of radius 0 or below: choose a smaller spread.",
                          "Input error", "distribution");
            return false;
        }
        if (oneDropRuns(r)) {
            inputs[i].mie.x = x;  // (the drop's own run takes the size alone)
            continue;
        }
        if (!debyeInputOf(r, x, m, g, out, inputs[i].debye))
            return false;
        if (inputs[i].debye) {
            inputs[i].mie.x = x;  // (the sample's size, as the result reads it)
            continue;
        }
        if (!mieInputOf(r, x, m, g, out, inputs[i].mie))
            return false;
    }
    return true;
}

// The request each sample of a ray method or under a beam runs: the distribution's, with one thread (the samples
// run side by side) and no samples.
RunRequest oneSampleRequest(const RunRequest& r)
{
    RunRequest one = r;
    one.threads = 1;
    one.distribution.samples.clear();
    return one;
}

// The means over the grid's window (the weighted sums over the divisor) and the curves of the
// graph's variant.
void meansOf(const RunRequest& r, AngleGrid& g, std::vector<double>& sumPerp, std::vector<double>& sumPara,
             double wavelength, double medium)
{
    const auto size = sumPerp.size();
    for (auto* v : {&g.perp, &g.para, &g.unpol, &g.curvePerp, &g.curvePara, &g.curveUnpol})
        v->assign(size, 0.0);
    const double divisor = r.distribution.divisor;
    for (std::int32_t j = g.firstComputed; j <= g.lastComputed && j < static_cast<std::int32_t>(size); ++j) {
        const auto i = static_cast<std::size_t>(j);
        g.perp[i] = sumPerp[i] / divisor;
        g.para[i] = sumPara[i] / divisor;
        g.unpol[i] = (g.perp[i] + g.para[i]) / 2;
    }
    if (kinds::curvesOf(r.graph) == kinds::Curves::Intensity) {
        // The intensity graph's second set holds the weighted sums before the divisor.
        g.curvePerp = std::move(sumPerp);
        g.curvePara = std::move(sumPara);
    } else {
        angleVariantCurves(r, g, wavelength, medium);
    }
}

// The last sample's own: its series' amplitudes, efficiencies and length, or by a ray method what
// the method formed besides its amplitudes (`kept`).
void keepLastSample(MieSeriesResult& last, std::optional<RunResult>* kept, AngleGrid& g, RunResult& out)
{
    out.series.lastTerm = last.lastTerm;
    out.efficiencies = {last.qext, last.qsca, last.qext - last.qsca, last.qback, last.g};
    if (kept != nullptr && *kept) {
        out.efficiencies = (*kept)->efficiencies;
        out.series.efficiencies = (*kept)->series.efficiencies;
        out.huygensRays = std::move((*kept)->huygensRays);
        // Under a beam: its limits and coefficients' facts, as the window lists the last drop's.
        out.beam = std::move((*kept)->beam);
        if (out.beam)
            out.series.nStop = (*kept)->series.nStop;
        // The orders less their rays: the last drop's orders' own run and its rays' (the window's
        // Debye steps take them in as after one drop's run), and what its sums tell.
        out.debyeSeries = std::move((*kept)->debyeSeries);
        out.debyeOrders = std::move((*kept)->debyeOrders);
        out.debyeReference = std::move((*kept)->debyeReference);
        out.series.pastTheSphere = (*kept)->series.pastTheSphere;
    }
    const std::size_t size = 2 * static_cast<std::size_t>(g.angleCount);
    g.s1 = std::move(last.s1);
    g.s2 = std::move(last.s2);
    g.s1.resize(size);
    g.s2.resize(size);
}

// What the run computes, as its progress names it.
std::string stageOf(const RunRequest& r)
{
    if (isRayMethod(r.method))
        return std::string(kinds::rowOf(r.method).sentenceName);
    const bool debye = r.method == kinds::Method::Debye;
    if (r.light.shaped())
        return debye ? "Debye series in the beam" : "Mie series in the beam";
    return debye ? "Debye series" : "Mie series";
}

// The beam's grid begins at the least angle shown: its means fill the points shown, as the
// window's arrays hold them. The phase function is normed over the whole sphere all the same: the
// mean's norm is the weighted mean of each drop's (`norms`), the norm being a sum over the angles.
void keepPointsShown(const RunRequest& r, AngleGrid& g, std::vector<double>& sumPerp, std::vector<double>& sumPara,
                     const std::vector<double>& norms)
{
    const auto points = static_cast<std::size_t>(std::max<double>(g.anglePoints, 0)) + 1;
    sumPerp.resize(points);
    sumPara.resize(points);
    g.phaseFunctionNorm = meanNorm(r, norms);
}

// Where each drop's phase function norm was formed apart from the points summed (under a beam, or
// by a ray method over a part of a plane wave's grid), the mean's is the weighted mean of theirs.
void keepNormsFormedApart(const RunRequest& r, AngleGrid& g, std::vector<double>& sumPerp,
                          std::vector<double>& sumPara, const std::vector<double>& norms)
{
    if (r.light.shaped())
        keepPointsShown(r, g, sumPerp, sumPara, norms);
    else if (planeWaveNormApart(r, g))
        g.phaseFunctionNorm = meanNorm(r, norms);
}

} // namespace

RunResult distributionRoad(const RunRequest& r, Progress& progress)
{
    RunResult out = angleResultOf(r);
    const double lambda = r.light.wavelengths.front();
    const double medium = r.sphere.medium.front();
    const ComplexIndex index = r.sphere.index.front();
    const std::complex<double> m(index.n / medium, index.k / medium);
    out.series.relativeIndex = m;

    AngleGrid g = angleGridOf(r);
    if (!(g.step > 0) || g.angleCount < 2)
        return refused(std::move(out), "The angle step gives no angle grid", "Input error", "step");
    // The series' phase function's norm is taken over the whole grid, whatever the range shown (a
    // drop's own run's over a whole grid of its own, as the angle road forms it; under a beam,
    // whose grid begins at the least angle shown, likewise).
    if (kinds::curvesOf(r.graph) == kinds::Curves::PhaseFunction && !oneDropRuns(r)) {
        g.firstComputed = 1;
        g.lastComputed = 2 * g.angleCount - 1;
    }
    const double k = r.curves.inverseWavelength ? mediumWaveNumber(medium, lambda) : 1.0;
    g.mediumWaveNumberSq = r.curves.amplitude ? k : k * k;

    const std::vector<distributions::WeightedSample>& samples = r.distribution.samples;
    const auto n = static_cast<std::int32_t>(samples.size());
    std::vector<SampleSeries> inputs;
    if (!sampleInputs(r, m, g, out, inputs))
        return out;

    const std::int32_t first = g.firstComputed, last = g.lastComputed;
    const auto size = static_cast<std::size_t>(2 * g.angleCount);
    std::vector<double> sumPerp(size, 0.0), sumPara(size, 0.0);
    std::vector<MieSeriesResult> results(samples.size());
    std::vector<ModuliSquared> squares(samples.size());
    std::vector<std::atomic<bool>> finished(samples.size());
    std::int32_t added = 0;
    // The samples finished in an unbroken run from the first not yet added, in sample order; each
    // sample's moduli are freed once added, so a run holds only those finished ahead of an earlier one.
    auto addFinished = [&] {
        for (; added < n && finished[static_cast<std::size_t>(added)].load(std::memory_order_acquire); ++added) {
            const auto i = static_cast<std::size_t>(added);
            const double w = samples[i].weight;
            const ModuliSquared& q = squares[i];
            const std::int32_t end = first + static_cast<std::int32_t>(std::min(q.perp.size(), q.para.size()));
            for (std::int32_t j = first; j <= last && j < end && j < static_cast<std::int32_t>(size); ++j) {
                sumPerp[static_cast<std::size_t>(j)] += w * q.perp[static_cast<std::size_t>(j - first)];
                sumPara[static_cast<std::size_t>(j)] += w * q.para[static_cast<std::size_t>(j - first)];
            }
            squares[i] = ModuliSquared{};
        }
    };
    // A sample's amplitudes by the one-drop kernel (the samples side by side, one thread each).
    const bool perSample = oneDropRuns(r);
    progress.stage(stageOf(r));
    std::optional<DebyeSeriesResult> lastDebye;
    std::atomic<bool> debyeRefused{false};
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    // The samples run side by side, each method's sums on the worker of its sample; a sample's
    // result is kept where it refused, and the last one's for what the method forms besides.
    const RunRequest one = perSample ? oneSampleRequest(r) : RunRequest{};
    std::vector<double> norms(samples.size(), 0.0);  // each drop's phase function norm, where formed apart
    std::vector<std::optional<RunResult>> kept(perSample ? samples.size() : 0);
    const parallel::JobsResult jobs = parallel::runJobs(
        n,
        [&](std::int32_t i, parallel::JobControl& control) {
            const auto s = static_cast<std::size_t>(i);
            MieSeriesResult result;
            if (perSample) {
                RunResult own;
                result = amplitudeSums(one, inputs[s].mie.x, m, g, control, own, &norms[s]);
                if (own.outcome == Outcome::Refused || i == n - 1)
                    kept[s] = std::move(own);
            } else {
                result = sampleSums(inputs[s], control, i == n - 1 ? &lastDebye : nullptr, debyeRefused);
            }
            // A stopped series holds partial sums: it is never added.
            if (control.stopped() || !result.complete)
                return;
            squares[s] = moduliSquared(result, first, last);
            // The last sample's series is the result's own; the others' amplitudes are not kept.
            if (i == n - 1)
                results[s] = std::move(result);
            finished[s].store(true, std::memory_order_release);
        },
        [&progress] { return progress.stopRequested(); },
        [&](std::int32_t done, std::int32_t count) {
            addFinished();
            progress.fraction(static_cast<double>(done) / std::max(count, 1));
        },
        threads);
    if (debyeRefused)
        return refused(std::move(out), kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting);
    // The first sample the method refused says why, as the window's loop would.
    for (std::optional<RunResult>& own : kept)
        if (own && own->outcome == Outcome::Refused)
            return refused(std::move(out), own->reason, own->title, own->setting);
    if (jobs.stopped || jobs.done < n) {
        // Half a sum over the samples is no average: nothing of it is a result.
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        return out;
    }
    addFinished();

    keepNormsFormedApart(r, g, sumPerp, sumPara, norms);
    out.series.sizeParameter = inputs.back().mie.x;
    keepLastSample(results.back(), perSample ? &kept.back() : nullptr, g, out);
    meansOf(r, g, sumPerp, sumPara, lambda, medium);
    out.angles = std::move(g);
    if (lastDebye)
        keepLastDebyeSums(r.sphere.index.front().k == 0, out.series.sizeParameter, std::move(*lastDebye), out);
    // The mean intensities have no phases and no second panel.
    RunRequest shown = r;
    shown.curves.phases = false;
    shown.curves.polarisation = false;
    angleShownCurves(shown, out);
    progress.fraction(1);
    return out;
}

} // namespace engine
