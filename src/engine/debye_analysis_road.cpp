// The Debye analysis: one sphere at one angle, the Mie series' amplitudes and those of each Debye
// order alone, as the dot plot draws them. Each series is the window's own series at the grid's
// angle index: the Mie series first, then the orders 0 .. highest, an order a job on the workers
// (each writes its own entry: the same bits for any thread count).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "control/angle_grid.h"
#include "control/debye_entries.h"
#include "engine/roads.h"
#include "parallel/jobs.h"
#include "platform/core/numbers.h"
#include "scattering/mie/debye_functions.h"

namespace engine {

namespace {

// Why the analysis cannot be computed and the setting concerned: the window's checks of its
// boxes, in their order.
std::optional<std::pair<std::string, std::string>> analysisProblem(const DebyeAnalysisRange& a, double x,
                                                                   std::complex<double> m)
{
    auto problem = control::debyeAnalysisProblem(a.highest, x, m);
    if (!problem)
        return std::nullopt;
    const bool radius = problem->input == control::DebyeAnalysisInput::SizeParameter;
    return std::pair{std::move(problem->text), std::string(radius ? "radius" : "debyeAnalysis")};
}

// The entries into the result with the range of moduli the plot's limits come from, and the
// curves: each entry's S1 and S2 as a point of modulus against phase (degrees).
void keepEntries(double highest, RunResult::DebyeAnalysis&& d, RunResult& out)
{
    std::vector<double> re1(d.s1.size()), im1(d.s1.size()), re2(d.s1.size()), im2(d.s1.size());
    for (std::size_t k = 0; k < d.s1.size(); ++k) {
        re1[k] = d.s1[k].real(), im1[k] = d.s1[k].imag();
        re2[k] = d.s2[k].real(), im2[k] = d.s2[k].imag();
    }
    const control::ModulusRange range = control::debyeModulusRange({re1, im1}, {re2, im2}, highest);
    d.dataMin = range.dataMin;
    d.dataMax = range.dataMax;
    const char* const names[] = {"S1", "S2"};
    for (int c = 0; c < 2; ++c) {
        Curve curve;
        curve.legend = names[c];
        for (const std::complex<double>& s : c == 0 ? d.s1 : d.s2) {
            curve.x.push_back(std::arg(s) * (180 / 3.14159265358979));
            curve.y.push_back(std::abs(s));
        }
        out.curves.push_back(std::move(curve));
    }
    out.debyeAnalysis = std::move(d);
}

} // namespace

RunResult debyeAnalysisRoad(const RunRequest& r, Progress& progress)
{
    RunResult out;
    out.request = r;
    out.x = {"Phase", "deg"};
    out.y = {"Modulus", ""};
    out.series.efficiencies = false;
    const DebyeAnalysisRange& a = r.debyeAnalysis;
    const double x = a.sizeParameter;
    const std::complex<double> m(r.sphere.index.front().n, r.sphere.index.front().k);
    out.series.sizeParameter = x;
    out.series.relativeIndex = m;
    if (const auto problem = analysisProblem(a, x, m))
        return refused(std::move(out), problem->first, "Input error", problem->second);
    const auto fit = control::alignAngleGrid(a.angle);
    if (!fit)
        return refused(std::move(out),
                       "No angle grid holds the scattering angle " + plainText(a.angle) +
                           " degrees.\rPlease type an angle with fewer decimals.",
                       "Input error", "angle");

    // The grid of the angle box: its series computes the one angle index.
    AngleGrid g;
    g.angleCount = std::max(fit->angleCount, 2);
    g.firstComputed = g.lastComputed = fit->fixedAngleIndex;
    const std::int32_t j = fit->fixedAngleIndex;
    MieSeriesInput mie;
    if (!mieInputOf(r, x, m, g, out, mie))
        return out;

    // Entry 0 the Mie series, entry p + 1 the order p, for p from 0 while p is not above `highest`.
    const std::int32_t entries = control::debyeLastEntry(a.highest) + 1;
    std::int32_t orders = 0;
    while (orders <= entries - 2 && orders <= a.highest)
        ++orders;
    RunResult::DebyeAnalysis d;
    d.sizeParameter = x;
    d.relativeIndex = m;
    d.angle = a.angle;
    d.angleIndex = j;
    d.angleCount = g.angleCount;
    d.s1.assign(static_cast<std::size_t>(std::max(entries, 1)), {});
    d.s2.assign(d.s1.size(), {});
    d.labels.resize(d.s1.size());
    for (std::size_t k = 0; k < d.labels.size(); ++k)
        d.labels[k] = k == 0 ? " Mie" : signedText(static_cast<std::int32_t>(k) - 1);

    // Each order's series as the window's sums it with the ray-order box holding p.
    std::vector<DebyeSeriesInput> inputs(static_cast<std::size_t>(orders));
    const double absMx = std::abs(m * x);
    for (std::int32_t p = 0; p < orders; ++p) {
        RunRequest one = r;
        one.debye.orders.assign(static_cast<std::size_t>(std::max(p, 50)) + 1, 0);
        one.debye.orders[static_cast<std::size_t>(p)] = 1;
        one.debye.highestOrder = p;
        SeriesLength len;
        if (const auto refusal = debyeInputFor(one, x, m, absMx, g.angleCount, j, j, inputs[static_cast<std::size_t>(p)], len))
            return refused(std::move(out), refusal->reason, refusal->title, refusal->setting);
    }

    progress.stage("Debye analysis");
    std::atomic<std::int32_t> done{0};
    std::atomic<bool> absorbing{false};
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    // Job 0 the Mie series, job p + 1 the order p.
    const bool stopped = parallel::runJobs(
        orders + 1,
        [&](std::int32_t job, parallel::JobControl& control) {
            const auto k = static_cast<std::size_t>(job);
            if (job == 0) {
                const MieSeriesResult s = SumMieSeriesUnlessStopped(mie, TermHook::Of(control));
                if (!s.complete)
                    return;
                d.s1[0] = s.s1[static_cast<std::size_t>(j)];
                d.s2[0] = s.s2[static_cast<std::size_t>(j)];
            } else {
                const DebyeSeriesResult s = debyeOnWorker(inputs[k - 1], control);
                if (s.status == DebyeStatus::Refused)
                    absorbing = true;
                if (s.status != DebyeStatus::Complete)
                    return;
                d.s1[k] = s.s1[static_cast<std::size_t>(j)];
                d.s2[k] = s.s2[static_cast<std::size_t>(j)];
            }
            done.fetch_add(1, std::memory_order_relaxed);
        },
        [&progress] { return progress.stopRequested(); },
        [&progress, &done, orders](std::int32_t, std::int32_t) {
            progress.fraction(static_cast<double>(done.load(std::memory_order_relaxed)) / (orders + 1));
        },
        threads).stopped;
    if (absorbing)
        return refused(std::move(out), kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting);
    if (stopped || done.load() != orders + 1) {
        // A stopped analysis has only some of its orders: it is no analysis.
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        return out;
    }

    keepEntries(a.highest, std::move(d), out);
    progress.fraction(1);
    return out;
}

} // namespace engine
