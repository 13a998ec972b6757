// The angle graphs of a size distribution at one wavelength in a plane wave: the Mie series (or the
// Debye series' ray orders) of every sample on the workers, the squared moduli summed with the samples' weights in sample order (the
// same bits for any number of threads), the means and the curves of the graph's variant.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/roads.h"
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
        return SumMieSeries(in.mie, TermHook::Of(control));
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
    // The phase function's norm is taken over the whole grid, whatever the range shown.
    if (kinds::curvesOf(r.graph) == kinds::Curves::PhaseFunction) {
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
    progress.stage(r.method == kinds::Method::Debye ? "Debye series" : "Mie series");
    std::optional<DebyeSeriesResult> lastDebye;
    std::atomic<bool> debyeRefused{false};
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    const parallel::JobsResult jobs = parallel::runJobs(
        n,
        [&](std::int32_t i, parallel::JobControl& control) {
            const auto s = static_cast<std::size_t>(i);
            MieSeriesResult result = sampleSums(inputs[s], control, i == n - 1 ? &lastDebye : nullptr, debyeRefused);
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
    if (jobs.stopped || jobs.done < n) {
        // Half a sum over the samples is no average: nothing of it is a result.
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        return out;
    }
    addFinished();

    // The last sample's series: its amplitudes, efficiencies and length.
    MieSeriesResult& lastSample = results.back();
    out.series.sizeParameter = inputs.back().mie.x;
    out.series.lastTerm = lastSample.lastTerm;
    out.efficiencies = {lastSample.qext, lastSample.qsca, lastSample.qext - lastSample.qsca, lastSample.qback,
                        lastSample.g};
    g.s1 = std::move(lastSample.s1);
    g.s2 = std::move(lastSample.s2);
    g.s1.resize(size);
    g.s2.resize(size);

    for (auto* v : {&g.perp, &g.para, &g.unpol, &g.curvePerp, &g.curvePara, &g.curveUnpol})
        v->assign(size, 0.0);
    const double divisor = r.distribution.divisor;
    for (std::int32_t j = first; j <= last && j < static_cast<std::int32_t>(size); ++j) {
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
        angleVariantCurves(r, g, lambda, medium);
    }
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
