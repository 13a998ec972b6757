// The angle graphs under white light: one sphere, the Mie series (the Debye series' ray orders,
// alone or compared with the Mie series or geometrical optics, a ray or approximation method) at
// every wavelength of the light on the workers, their intensities
// added in wavelength order into the white-light rows, the totals per angle and the colour of
// every angle shown.
#include "engine/roads.h"
#include "engine/sized_unless_stopped.h"
#include "engine/white_light_parts.h"

#include <atomic>
#include <cmath>
#include <string>

#include "colour/colour_sums.h"
#include "colour/sun_disc.h"
#include "control/white_light.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "parallel/jobs.h"
#include "refractive/relative_index.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

// The amplitudes of one wavelength by angle index over the grid's window, as the rows read them.
struct SplitAmplitudes {
    std::vector<double> s1re, s1im, s2re, s2im;
    control::AmplitudeParts view() const { return {s1re, s1im, s2re, s2im}; }
};

SplitAmplitudes splitAmplitudesOf(const MieSeriesResult& s, const AngleGrid& g)
{
    SplitAmplitudes p;
    const auto n = static_cast<std::size_t>(g.lastComputed) + 1;
    for (auto* v : {&p.s1re, &p.s1im, &p.s2re, &p.s2im})
        v->assign(n, 0.0);
    for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
        const auto k = static_cast<std::size_t>(j - g.firstComputed);
        const auto at = static_cast<std::size_t>(j);
        if (k < s.s1.size()) {
            p.s1re[at] = s.s1[k].real();
            p.s1im[at] = s.s1[k].imag();
        }
        if (k < s.s2.size()) {
            p.s2re[at] = s.s2[k].real();
            p.s2im[at] = s.s2[k].imag();
        }
    }
    return p;
}

// The weights of wavelength k (0-based) as the rows take them.
control::WavelengthTerm termOf(const RunRequest& r, std::size_t k, double waveNumberSq)
{
    const Light::Spectrum& s = r.light.spectrum;
    control::WavelengthTerm t;
    t.perWavelength = s.components;
    t.row = static_cast<std::int32_t>(k) + 1;
    t.spectrumWeight = s.weights[k];
    t.waveNumberSq = waveNumberSq;
    t.red = s.red[k];
    t.green = s.green[k];
    t.blue = s.blue[k];
    t.wavelengthCount = static_cast<std::int32_t>(r.light.wavelengths.size());
    return t;
}

// The colours of the angles shown, smoothed over the sun's disc where it is the light source.
void coloursOf(const RunRequest& r, const AngleGrid& g, WhiteLight& w)
{
    const ColourWeights weights = colourWeightsOf(r, g);
    const colour::ColourSumRules rules = colourRulesOf(r, g, w.perWavelength, weights);
    const colour::WaveTable perp{w.perp.data(), w.rows, w.columns};
    const colour::WaveTable para{w.para.data(), w.rows, w.columns};
    w.colourPerp.assign(static_cast<std::size_t>(w.columns), {});
    w.colourPara.assign(static_cast<std::size_t>(w.columns), {});
    const std::int64_t last = std::min<std::int64_t>({g.lastPoint, g.lastComputed, w.columns - 1});
    for (std::int64_t j = std::max(g.firstPoint, g.firstComputed); j <= last; ++j) {
        w.colourPerp[static_cast<std::size_t>(j)] = colour::colourAt(perp, rules, j);
        w.colourPara[static_cast<std::size_t>(j)] = colour::colourAt(para, rules, j);
    }
}

// The curves of the totals over the range shown.
void totalCurves(const AngleGrid& g, const WhiteLight& w, RunResult& out)
{
    Curve perp{"Perpendicular", {}, {}}, para{"Parallel", {}, {}}, unpol{"Unpolarised", {}, {}};
    const std::int64_t last = std::min<std::int64_t>(g.lastPoint, w.columns - 1);
    for (std::int64_t j = std::max(g.firstPoint, 1); j <= last; ++j) {
        const double x = static_cast<double>(j - 1) * g.step;
        const double p = w.at(w.perp, 0, j), q = w.at(w.para, 0, j);
        for (Curve* c : {&perp, &para, &unpol})
            c->x.push_back(x);
        perp.y.push_back(p);
        para.y.push_back(q);
        unpol.y.push_back((p + q) / 2);
    }
    out.curves = {std::move(perp), std::move(para), std::move(unpol)};
}

} // namespace

std::complex<double> relativeIndexAt(const RunRequest& r, std::size_t k)
{
    const refractive::RelativeIndex rel =
        refractive::relative_index(r.sphere.index[k].n, r.sphere.index[k].k, r.sphere.medium[k]);
    return {rel.re, rel.im};
}

Wavelength valuesOf(const RunRequest& r, std::size_t k, double radius, std::complex<double> m)
{
    const double lambda = r.light.wavelengths[k];
    const double medium = r.sphere.medium[k];
    Wavelength w;
    w.x = sizeParameterFor(radius, lambda, medium);
    w.m = m;
    const double kw = r.curves.inverseWavelength ? mediumWaveNumber(medium, lambda) : 1.0;
    w.waveNumberSq = r.curves.amplitude ? kw : kw * kw;
    return w;
}

std::optional<Wavelength> wavelengthOf(const RunRequest& r, std::size_t k, double radius, std::complex<double> m,
                                       const AngleGrid& g)
{
    Wavelength w = valuesOf(r, k, radius, m);
    const std::optional<MieSeriesInput> in =
        planeWaveWindowInput(w.x, w.m, g.angleCount, g.firstComputed, g.lastComputed, r.curves.divideBySize);
    if (!in)
        return std::nullopt;
    w.series = *in;
    return w;
}

namespace {

// The rows of the request's light, zero, over the grid's computed angles.
WhiteLight emptyRows(const RunRequest& r, const AngleGrid& g)
{
    WhiteLight w;
    w.perWavelength = r.light.spectrum.components;
    w.columns = static_cast<std::int64_t>(std::max<double>(g.anglePoints, g.lastComputed)) + 1;
    const auto cells = static_cast<std::size_t>(w.rows * w.columns);
    w.perp.assign(cells, 0.0);
    w.para.assign(cells, 0.0);
    w.modulusPerp.assign(static_cast<std::size_t>(w.columns), 0.0);
    w.modulusPara.assign(static_cast<std::size_t>(w.columns), 0.0);
    return w;
}

control::WaveSums sumsOf(std::vector<double>& table, const WhiteLight& w) { return {table.data(), w.rows, w.columns}; }

// Row 0, the totals, once every wavelength is in.
void totalsOf(const AngleGrid& g, std::size_t count, WhiteLight& w)
{
    control::formTotals(sumsOf(w.perp, w), sumsOf(w.para, w), w.perWavelength, static_cast<std::int32_t>(count),
                        g.firstComputed, g.lastComputed, static_cast<std::int32_t>(w.columns - 1), false);
}

} // namespace

WhiteLight whiteLightRows(const RunRequest& r, const AngleGrid& g, const std::vector<Wavelength>& waves,
                          const std::vector<MieSeriesResult>& series)
{
    WhiteLight w = emptyRows(r, g);
    for (std::size_t k = 0; k < waves.size(); ++k) {
        const SplitAmplitudes parts = splitAmplitudesOf(series[k], g);
        control::addWavelength(termOf(r, k, waves[k].waveNumberSq), parts.view(), g.firstComputed, g.lastComputed,
                               sumsOf(w.perp, w), sumsOf(w.para, w), w.modulusPerp, w.modulusPara);
    }
    totalsOf(g, waves.size(), w);
    return w;
}

void lastWavelengthSeries(AngleGrid g, const Wavelength& wave, const MieSeriesResult& s, RunResult& out)
{
    out.series.sizeParameter = wave.x;
    out.series.relativeIndex = wave.m;
    out.series.lastTerm = s.lastTerm;
    out.series.termCount = wave.series.termCount;
    out.series.nMx = wave.series.logDerivativeTop;
    out.efficiencies = {s.qext, s.qsca, s.qext - s.qsca, s.qback, s.g};
    g.s1.assign(static_cast<std::size_t>(2 * g.angleCount), {});
    g.s2.assign(static_cast<std::size_t>(2 * g.angleCount), {});
    for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
        const auto k = static_cast<std::size_t>(j - g.firstComputed);
        if (k < s.s1.size() && static_cast<std::size_t>(j) < g.s1.size()) {
            g.s1[static_cast<std::size_t>(j)] = s.s1[k];
            g.s2[static_cast<std::size_t>(j)] = s.s2[k];
        }
    }
    g.mediumWaveNumberSq = wave.waveNumberSq;
    out.angles = std::move(g);
}

ColourWeights colourWeightsOf(const RunRequest& r, const AngleGrid& g)
{
    const Light::Spectrum& s = r.light.spectrum;
    ColourWeights c;
    // The kernels read the colour weights of wavelength k at index k.
    c.red = {0};
    c.green = {0};
    c.blue = {0};
    c.red.insert(c.red.end(), s.red.begin(), s.red.end());
    c.green.insert(c.green.end(), s.green.begin(), s.green.end());
    c.blue.insert(c.blue.end(), s.blue.begin(), s.blue.end());
    c.disc = colour::sunDiscWeights(g.step, r.light.sunRectangular);
    return c;
}

colour::ColourSumRules colourRulesOf(const RunRequest& r, const AngleGrid& g, bool perWavelength,
                                     const ColourWeights& weights)
{
    const auto n = static_cast<std::int32_t>(r.light.spectrum.weights.size());
    colour::ColourSumRules rules;
    rules.rows = n == 1 ? colour::WaveRows::OneWavelength
                 : perWavelength ? colour::WaveRows::SingleWavelengths
                                 : colour::WaveRows::ColourSums;
    rules.wavelengthCount = n;
    rules.red = weights.red;
    rules.green = weights.green;
    rules.blue = weights.blue;
    rules.sun = r.light.sunDisc;
    rules.disc.steps = weights.disc.steps;
    rules.disc.weights = weights.disc.weights;
    rules.disc.weightSum = weights.disc.weightSum;
    rules.disc.anglePoints = static_cast<std::int64_t>(g.anglePoints);
    return rules;
}

namespace {


// The coated sphere, of one size or over a size distribution (each sample's layers following its
// radius), its layers' indices given at every wavelength of the light.
bool coatedUnderWhiteLight(const RunRequest& r)
{
    if (!kinds::hasCoreAndMantle(r.method) || r.layers.radii.size() != 2 || r.layers.index.size() != 2)
        return false;
    const std::size_t n = r.light.wavelengths.size();
    return r.layers.index[0].size() == n && r.layers.index[1].size() == n;
}

} // namespace

bool raysUnderWhiteLight(const RunRequest& r)
{
    return isRayMethod(r.method) && kinds::rowOf(r.method).wavelengthLoop;
}

bool ownRunAtEachWavelength(const RunRequest& r)
{
    return raysUnderWhiteLight(r) || r.method == kinds::Method::Heiligenschein || debyeCompared(r) ||
           debyeLessRays(r);
}

namespace {

// Whether each wavelength is the angle road's own run of its wavelength alone.
bool ownRunOfEachWavelength(const RunRequest& r)
{
    return ownRunAtEachWavelength(r) || coatedUnderWhiteLight(r);
}

} // namespace

bool whiteLightCovers(const RunRequest& r)
{
    const Light::Spectrum& s = r.light.spectrum;
    const std::size_t n = r.light.wavelengths.size();
    const bool spectrum = s.weights.size() == n && s.red.size() == n && s.green.size() == n && s.blue.size() == n &&
                          (!s.components || n <= 7);
    return spectrum &&
           (r.method == kinds::Method::Mie || debyeSumsAlone(r) || ownRunAtEachWavelength(r) ||
            coatedUnderWhiteLight(r)) &&
           r.light.illumination == kinds::Illumination::PlaneWave &&
           kinds::curvesOf(r.graph) == kinds::Curves::Intensity && kinds::rowOf(r.graph).family == kinds::GraphFamily::Angle;
}

std::optional<SeriesRefusal> dropSeriesOf(const RunRequest& r, std::size_t k, double radius, std::complex<double> m,
                                          const AngleGrid& g, Wavelength& w)
{
    static constexpr SeriesRefusal termLimit{"Reduce radius or increase wavelength", "Error in BHMIE sub-routine",
                                             "radius"};
    if (!sumsDebyeOrders(r, valuesOf(r, k, radius, m).x, m)) {
        const std::optional<Wavelength> mie = wavelengthOf(r, k, radius, m, g);
        if (!mie)
            return termLimit;
        w = *mie;
        return std::nullopt;
    }
    w = valuesOf(r, k, radius, m);
    DebyeSeriesInput in;
    SeriesLength len;
    if (auto why = debyeInputFor(r, w.x, m, std::abs(m * w.x), g.angleCount, g.firstComputed, g.lastComputed, in,
                                 len))
        return why;
    w.debye = std::move(in);
    return std::nullopt;
}

namespace {

// Wavelength k of the request's light for a drop of `radius`: the method's own run of it where
// each wavelength is one (a ray method, a comparison, the coated sphere), else the drop's series.
std::optional<SeriesRefusal> wavelengthSeriesOf(const RunRequest& r, std::size_t k, double radius,
                                                const AngleGrid& g, Wavelength& w)
{
    const std::complex<double> m = relativeIndexAt(r, k);
    if (ownRunOfEachWavelength(r)) {
        // The method's kernel (the comparison's two series) takes the drop's size and index alone.
        w = valuesOf(r, k, radius, m);
        w.rays = true;
        return std::nullopt;
    }
    return dropSeriesOf(r, k, radius, m, g, w);
}

// Amplitudes by angle index over the grid's window, as a windowed Mie series holds them.
MieSeriesResult windowOf(const std::vector<std::complex<double>>& s1, const std::vector<std::complex<double>>& s2,
                         const AngleGrid& g)
{
    MieSeriesResult s;
    for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
        const auto at = static_cast<std::size_t>(j);
        s.s1.push_back(at < s1.size() ? s1[at] : std::complex<double>());
        s.s2.push_back(at < s2.size() ? s2[at] : std::complex<double>());
    }
    return s;
}

// The Debye series' amplitudes over the grid's window.
MieSeriesResult windowOfDebye(const DebyeSeriesResult& d, const AngleGrid& g)
{
    MieSeriesResult s = windowOf(d.s1, d.s2, g);
    s.complete = d.status == DebyeStatus::Complete;
    return s;
}

} // namespace

MieSeriesResult raySums(const RunRequest& r, std::size_t k, double radius, const Wavelength& wave,
                        const AngleGrid& grid, parallel::JobControl& control, std::optional<LastRays>* last,
                        std::optional<RunRefusal>& why)
{
    const RunRequest one = rayWavelengthRequest(r, k, radius);
    LastRays run{grid, {}};
    run.kept.request = one;
    MieSeriesResult s;
    const Series done = wavelengthRunAmplitudes(one, wave.x, wave.m, run.grid, control, run.kept);
    if (done == Series::Refused)
        why = RunRefusal{run.kept.reason, run.kept.title, run.kept.setting};
    if (done != Series::Complete)
        return s;
    sizeAngleAmplitudes(one, run.grid);
    s = windowOf(run.grid.s1, run.grid.s2, grid);
    s.complete = true;
    if (last != nullptr)
        *last = std::move(run);
    return s;
}

namespace {

// The series of the run in the window's order: wavelength after wavelength, and at each the drop,
// or every sample of the size distribution in sample order (series p is wavelength p / n, sample
// p % n of n).
struct SeriesOrder {
    std::size_t wavelengths = 0, samples = 1;
    bool distribution = false;
    std::size_t count() const { return wavelengths * samples; }
};

SeriesOrder seriesOrderOf(const RunRequest& r)
{
    SeriesOrder o;
    o.wavelengths = r.light.wavelengths.size();
    o.distribution = !r.distribution.samples.empty();
    if (o.distribution)
        o.samples = r.distribution.samples.size();
    return o;
}

// How sample i enters the sums, its weight over the distribution's divisor: as the window's
// samples have always entered them, the equally weighted ("Normal", "Log-normal") divided by the
// divisor, the others (divisor 1) multiplied by their weight; a set of both (a script's) by the
// quotient.
control::SampleShare shareOf(const RunRequest& r, std::size_t i)
{
    const double weight = r.distribution.samples[i].weight, divisor = r.distribution.divisor;
    if (divisor == 1)
        return {control::SampleShare::Kind::MultiplyBy, weight};
    if (weight == 1)
        return {control::SampleShare::Kind::DivideBy, divisor};
    return {control::SampleShare::Kind::MultiplyBy, weight / divisor};
}

// Series p's intensities into the rows: a wavelength of the drop, or a sample at its wavelength.
void addSeries(const RunRequest& r, const AngleGrid& g, const SeriesOrder& o, std::size_t p, const Wavelength& wave,
               const MieSeriesResult& series, WhiteLight& w)
{
    const std::size_t k = p / o.samples;
    const SplitAmplitudes parts = splitAmplitudesOf(series, g);
    const control::WavelengthTerm term = termOf(r, k, wave.waveNumberSq);
    if (o.distribution)
        control::addSample(term, shareOf(r, p % o.samples), parts.view(), g.firstComputed, g.lastComputed,
                           sumsOf(w.perp, w), sumsOf(w.para, w), w.modulusPerp, w.modulusPara);
    else
        control::addWavelength(term, parts.view(), g.firstComputed, g.lastComputed, sumsOf(w.perp, w),
                               sumsOf(w.para, w), w.modulusPerp, w.modulusPara);
}

} // namespace

MieSeriesResult seriesSums(const Wavelength& wave, const AngleGrid& g, parallel::JobControl& control,
                           std::optional<DebyeSeriesResult>* whole, std::atomic<bool>& refused)
{
    if (!wave.debye)
        return SumMieSeriesUnlessStopped(wave.series, TermHook::Of(control));
    DebyeSeriesResult d = debyeOnWorker(*wave.debye, control);
    if (d.status == DebyeStatus::Refused)
        refused = true;
    MieSeriesResult s = windowOfDebye(d, g);
    if (whole != nullptr && s.complete)
        *whole = std::move(d);
    return s;
}

namespace {

// The radius of series p's drop: the drop's, or its sample's.
double radiusOf(const RunRequest& r, const SeriesOrder& o, std::size_t p)
{
    return o.distribution ? r.distribution.samples[p % o.samples].radius : r.sphere.radius;
}

} // namespace

void keepLastRays(const Wavelength& wave, LastRays&& last, RunResult& out)
{
    out.series.sizeParameter = wave.x;
    out.series.relativeIndex = wave.m;
    out.efficiencies = last.kept.efficiencies;
    out.series.efficiencies = last.kept.series.efficiencies;
    out.huygensRays = std::move(last.kept.huygensRays);
    // The Heiligenschein's survey or spots and its last ray, which the window's drawing reads.
    out.heiligenschein = std::move(last.kept.heiligenschein);
    if (last.kept.debyeOrders) {
        // A comparison: the orders' sums and both runs, as the angle road leaves them.
        out.series = last.kept.series;
        out.series.sizeParameter = wave.x;
        out.series.relativeIndex = wave.m;
        out.debyeSeries = std::move(last.kept.debyeSeries);
        out.debyeOrders = std::move(last.kept.debyeOrders);
        out.debyeReference = std::move(last.kept.debyeReference);
    }
    if (kinds::hasCoreAndMantle(last.kept.request.method)) {
        // The coated sphere's own size parameter (the particle's, as its series forms it) and terms.
        out.series.sizeParameter = last.kept.series.sizeParameter;
        out.series.termCount = last.kept.series.termCount;
        out.series.lastTerm = last.kept.series.lastTerm;
    }
    last.grid.mediumWaveNumberSq = wave.waveNumberSq;
    out.angles = std::move(last.grid);
}

namespace {

// What the run computes, as its progress names it.
std::string stageOf(const RunRequest& r)
{
    if (isRayMethod(r.method))
        return std::string(kinds::rowOf(r.method).sentenceName);
    if (r.method == kinds::Method::Heiligenschein)
        return "Heiligenschein";
    if (debyeCompared(r) || debyeLessRays(r))
        return debyeLessRays(r) ? "Debye series" : "Debye series compared";
    if (coatedUnderWhiteLight(r))
        return "Coated sphere";
    return debyeSumsAlone(r) ? "Debye series" : "Mie series";
}

} // namespace

RunResult whiteLightRoad(const RunRequest& r, Progress& progress)
{
    RunResult out;
    out.request = r;
    out.x = {"Scattering angle", "deg"};
    out.y = axisOfAngleGraph(r);
    AngleGrid g = angleGridOf(r);
    if (!(g.step > 0) || g.angleCount < 2)
        return refused(std::move(out), "The angle step or the size gives no angle grid", "Input error", "step");

    // Every series set up in the window's order before any is summed.
    const SeriesOrder order = seriesOrderOf(r);
    if (order.distribution && !(r.distribution.divisor > 0))
        return refused(std::move(out), "The size distribution's weights add up to no positive number", "Input error",
                       "distribution");
    const std::size_t count = order.count();
    std::vector<Wavelength> waves(count);
    for (std::size_t p = 0; p < count; ++p) {
        const double radius = radiusOf(r, order, p);
        if (order.distribution && !(radius > 0))
            return refused(std::move(out), "The size distribution gives drops of radius 0 or below: choose a smaller spread.",
                           "Input error", "distribution");
        if (isRayMethod(r.method) && refusesComplexIndex(r, r.sphere.index[p / order.samples], out))
            return out;
        if (const std::optional<SeriesRefusal> why = wavelengthSeriesOf(r, p / order.samples, radius, g, waves[p]))
            return refused(std::move(out), why->reason, why->title, why->setting);
    }

    // A Stop asked for before the first series ends the run here: a few short series could
    // otherwise all be summed before the workers look at it.
    if (progress.stopRequested())
        return stoppedBeforeItsColumns(std::move(out));
    // The series on the workers; each is added into the rows in the window's order as soon as it
    // and every one before it are done, and freed (the last kept: the result's own).
    WhiteLight w = emptyRows(r, g);
    std::vector<MieSeriesResult> series(count);
    std::vector<std::atomic<bool>> finished(count);
    std::size_t added = 0;
    auto addFinished = [&] {
        for (; added < count && finished[added].load(std::memory_order_acquire); ++added) {
            addSeries(r, g, order, added, waves[added], series[added], w);
            if (added + 1 < count)
                series[added] = MieSeriesResult{};
        }
    };
    std::optional<DebyeSeriesResult> lastDebye;
    std::optional<LastRays> lastRays;
    std::atomic<bool> debyeRefused{false};
    std::vector<std::optional<RunRefusal>> runRefusals(count);
    progress.stage(stageOf(r));
    const auto jobs = static_cast<std::int32_t>(count);
    const parallel::JobsResult ran = parallel::runJobs(
        jobs,
        [&](std::int32_t k, parallel::JobControl& control) {
            const auto p = static_cast<std::size_t>(k);
            const bool last = p + 1 == count;
            MieSeriesResult s =
                waves[p].rays
                    ? raySums(r, p / order.samples, radiusOf(r, order, p), waves[p], g, control, last ? &lastRays : nullptr,
                              runRefusals[p])
                    : seriesSums(waves[p], g, control, last ? &lastDebye : nullptr, debyeRefused);
            // A stopped series holds partial sums: it is never added.
            if (control.stopped() || !s.complete)
                return;
            series[p] = std::move(s);
            finished[p].store(true, std::memory_order_release);
        },
        [&progress] { return progress.stopRequested(); },
        [&](std::int32_t done, std::int32_t all) {
            addFinished();
            progress.fraction(static_cast<double>(done) / std::max(all, 1));
        },
        r.threads > 0 ? r.threads : parallel::threadCount());
    if (debyeRefused)
        return refused(std::move(out), kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting);
    // The first wavelength refused says why, as the window's loop would stop there.
    for (const std::optional<RunRefusal>& why : runRefusals)
        if (why)
            return refused(std::move(out), why->reason, why->title, why->setting);
    addFinished();
    if (ran.stopped || added < count) {
        // A white light of some wavelengths or samples only is no white light: nothing is kept.
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        return out;
    }
    totalsOf(g, order.wavelengths, w);
    coloursOf(r, g, w);

    // The last series (the last wavelength, its last sample), as a run of it alone leaves them.
    if (lastRays)
        keepLastRays(waves.back(), std::move(*lastRays), out);
    else
        lastWavelengthSeries(std::move(g), waves.back(), series.back(), out);
    if (lastDebye) {
        out.angles.s1 = lastDebye->s1;
        out.angles.s2 = lastDebye->s2;
        keepLastDebyeSums(r.sphere.index.back().k == 0, waves.back().x, std::move(*lastDebye), out);
    }
    totalCurves(out.angles, w, out);
    out.whiteLight = std::move(w);
    progress.fraction(1);
    return out;
}

} // namespace engine
