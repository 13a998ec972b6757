// The angle graphs under white light: one sphere, the Mie series at every wavelength of the
// light on the workers, their intensities added in wavelength order into the white-light rows,
// the totals per angle and the colour of every angle shown.
#include "engine/roads.h"
#include "engine/white_light_parts.h"

#include <atomic>
#include <cmath>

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
struct Parts {
    std::vector<double> s1re, s1im, s2re, s2im;
    control::AmplitudeParts view() const { return {s1re, s1im, s2re, s2im}; }
};

Parts partsOf(const MieSeriesResult& s, const AngleGrid& g)
{
    Parts p;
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

namespace {

// Wavelength k's size parameter, relative index and wave number for a drop of `radius`.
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

} // namespace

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

WhiteLight whiteLightRows(const RunRequest& r, const AngleGrid& g, const std::vector<Wavelength>& waves,
                          const std::vector<MieSeriesResult>& series)
{
    const std::size_t count = waves.size();
    WhiteLight w;
    w.perWavelength = r.light.spectrum.components;
    w.columns = static_cast<std::int64_t>(std::max<double>(g.anglePoints, g.lastComputed)) + 1;
    const auto cells = static_cast<std::size_t>(w.rows * w.columns);
    w.perp.assign(cells, 0.0);
    w.para.assign(cells, 0.0);
    w.modulusPerp.assign(static_cast<std::size_t>(w.columns), 0.0);
    w.modulusPara.assign(static_cast<std::size_t>(w.columns), 0.0);
    const control::WaveSums perp{w.perp.data(), w.rows, w.columns};
    const control::WaveSums para{w.para.data(), w.rows, w.columns};
    for (std::size_t k = 0; k < count; ++k) {
        const Parts parts = partsOf(series[k], g);
        control::addWavelength(termOf(r, k, waves[k].waveNumberSq), parts.view(), g.firstComputed, g.lastComputed,
                               perp, para, w.modulusPerp, w.modulusPara);
    }
    control::formTotals(perp, para, w.perWavelength, static_cast<std::int32_t>(count), g.firstComputed,
                        g.lastComputed, static_cast<std::int32_t>(w.columns - 1), false);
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

bool whiteLightCovers(const RunRequest& r)
{
    const Light::Spectrum& s = r.light.spectrum;
    const std::size_t n = r.light.wavelengths.size();
    const bool spectrum = s.weights.size() == n && s.red.size() == n && s.green.size() == n && s.blue.size() == n &&
                          (!s.components || n <= 7);
    return spectrum && (r.method == kinds::Method::Mie || debyeSumsAlone(r)) && r.light.illumination == kinds::Illumination::PlaneWave &&
           kinds::curvesOf(r.graph) == kinds::Curves::Intensity && kinds::rowOf(r.graph).family == kinds::GraphFamily::Angle;
}

namespace {

// Wavelength k of the request's light for its drop: the Debye series of the ray orders where the
// drop sums them (the reflection alone of a strongly absorbing drop is the Mie series), else the
// Mie series over the grid's window; the reason, its title and setting where it cannot be summed.
std::optional<SeriesRefusal> wavelengthSeriesOf(const RunRequest& r, std::size_t k, const AngleGrid& g,
                                                Wavelength& w)
{
    static constexpr SeriesRefusal termLimit{"Reduce radius or increase wavelength", "Error in BHMIE sub-routine",
                                             "radius"};
    const std::complex<double> m = relativeIndexAt(r, k);
    if (r.method != kinds::Method::Debye || !sumsDebyeOrders(r, valuesOf(r, k, r.sphere.radius, m).x, m)) {
        const std::optional<Wavelength> mie = wavelengthOf(r, k, r.sphere.radius, m, g);
        if (!mie)
            return termLimit;
        w = *mie;
        return std::nullopt;
    }
    w = valuesOf(r, k, r.sphere.radius, m);
    DebyeSeriesInput in;
    SeriesLength len;
    if (auto why = debyeInputFor(r, w.x, m, std::abs(m * w.x), g.angleCount, g.firstComputed, g.lastComputed, in,
                                 len))
        return why;
    w.debye = std::move(in);
    return std::nullopt;
}

// The Debye series' amplitudes over the grid's window, as a windowed Mie series holds them.
MieSeriesResult windowOfDebye(const DebyeSeriesResult& d, const AngleGrid& g)
{
    MieSeriesResult s;
    for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
        const auto at = static_cast<std::size_t>(j);
        s.s1.push_back(at < d.s1.size() ? d.s1[at] : std::complex<double>());
        s.s2.push_back(at < d.s2.size() ? d.s2[at] : std::complex<double>());
    }
    s.complete = d.status == DebyeStatus::Complete;
    return s;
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

    // Every wavelength's series, set up in wavelength order before any is summed.
    const std::size_t count = r.light.wavelengths.size();
    std::vector<Wavelength> waves(count);
    for (std::size_t k = 0; k < count; ++k)
        if (const std::optional<SeriesRefusal> why = wavelengthSeriesOf(r, k, g, waves[k]))
            return refused(std::move(out), why->reason, why->title, why->setting);

    // The series on the workers, each wavelength's amplitudes kept by its index (the last
    // wavelength's Debye sums whole, as a run of it alone leaves them).
    std::vector<MieSeriesResult> series(count);
    std::vector<std::uint8_t> whole(count, 0);
    std::optional<DebyeSeriesResult> lastDebye;
    std::atomic<bool> debyeRefused{false};
    std::atomic<std::int32_t> done{0};
    progress.stage(r.method == kinds::Method::Debye ? "Debye series" : "Mie series");
    const auto jobs = static_cast<std::int32_t>(count);
    const parallel::JobsResult ran = parallel::runJobs(
        jobs,
        [&](std::int32_t k, parallel::JobControl& control) {
            const auto i = static_cast<std::size_t>(k);
            if (waves[i].debye) {
                DebyeSeriesResult d = debyeOnWorker(*waves[i].debye, control);
                if (d.status == DebyeStatus::Refused)
                    debyeRefused = true;
                series[i] = windowOfDebye(d, g);
                if (i + 1 == count && series[i].complete)
                    lastDebye = std::move(d);
            } else {
                series[i] = SumMieSeries(waves[i].series, TermHook::Of(control));
            }
            if (control.stopped() || !series[i].complete)
                return;
            whole[i] = 1;
            done.fetch_add(1, std::memory_order_relaxed);
        },
        [&progress] { return progress.stopRequested(); },
        [&progress, &done, jobs](std::int32_t, std::int32_t) {
            progress.fraction(static_cast<double>(done.load(std::memory_order_relaxed)) / jobs);
        },
        r.threads > 0 ? r.threads : parallel::threadCount());
    if (debyeRefused)
        return refused(std::move(out), kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting);
    for (std::size_t k = 0; k < count; ++k)
        if (!whole[k] || ran.stopped) {
            // A white light of some wavelengths only is no white light: nothing is kept.
            out.outcome = Outcome::Stopped;
            out.reason = "The calculation was stopped";
            return out;
        }

    // The rows, wavelength after wavelength in their order: the same sums for any thread count.
    WhiteLight w = whiteLightRows(r, g, waves, series);
    coloursOf(r, g, w);

    // The last wavelength's series, as a run of it alone leaves them.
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
