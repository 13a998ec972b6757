// The Lee diagrams: a column for each step of the radius (or of the sphere's real index), each
// the colour one drop gives under the request's white light at every computed angle, by the Mie
// series, the Debye series' ray orders, a ray or approximation method, the Heiligenschein or the
// Debye series compared with another method or less its rays (each wavelength its own run of the
// drop, as under white light). A job is a
// step: its wavelengths' series in wavelength order, their rows, the colour of each angle; each job
// writes only its own column, so the diagram is the same bits for any thread count.
#include "engine/roads.h"
#include "engine/white_light_parts.h"

#include <atomic>
#include <cstdint>

#include "colour/colour_of_wavelength.h"
#include "colour/colour_strips.h"
#include "control/lee_range.h"
#include "parallel/jobs.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

bool againstIndex(const RunRequest& r)
{
    return kinds::xAxisOf(r.graph) == kinds::XTitle::RefractiveIndex;
}

// The relative index of step value `value` at wavelength k: the step's real index over the
// medium's, the imaginary part over the medium's too, as the diagram against index has always
// divided them (each part on its own).
std::complex<double> stepIndexAt(const RunRequest& r, std::size_t k, double value)
{
    const double medium = r.sphere.medium[k];
    return {value / medium, r.sphere.index[k].k / medium};
}

// One column: the drop of step `step` at every wavelength, the rows, the unsmoothed colours.
// The rows of one drop cut to the rows the light fills and to the computed angles.
WhiteLight cutRows(const WhiteLight& w, const AngleGrid& g, std::size_t wavelengths)
{
    WhiteLight c;
    c.perWavelength = w.perWavelength;
    c.rows = w.perWavelength ? static_cast<std::int32_t>(wavelengths) + 1 : 4;
    c.columns = std::max<std::int64_t>(g.lastComputed - g.firstComputed + 1, 0);
    for (std::int32_t row = 0; row < c.rows; ++row)
        for (std::int64_t a = 0; a < c.columns; ++a) {
            c.perp.push_back(w.at(w.perp, row, g.firstComputed + a));
            c.para.push_back(w.at(w.para, row, g.firstComputed + a));
        }
    const auto from = static_cast<std::ptrdiff_t>(g.firstComputed);
    const auto to = from + static_cast<std::ptrdiff_t>(c.columns);
    c.modulusPerp.assign(w.modulusPerp.begin() + from, w.modulusPerp.begin() + to);
    c.modulusPara.assign(w.modulusPara.begin() + from, w.modulusPara.begin() + to);
    return c;
}

// What the job of the last column leaves besides its colours: its last wavelength's series (by the
// Debye series its whole sums too).
struct LastSeries {
    Wavelength wave;
    MieSeriesResult series;
    std::optional<DebyeSeriesResult> debye;
    // A ray or approximation method's own run of the last wavelength.
    std::optional<LastRays> rays;
};

// The request a ray or approximation method's wavelengths of column value `value` are run from:
// against index the sphere's real index the step's at every wavelength (its imaginary part the
// boxes'), against radius the request itself.
RunRequest columnRequest(const RunRequest& r, bool againstIndex, double value)
{
    RunRequest c = r;
    if (againstIndex)
        for (ComplexIndex& m : c.sphere.index)
            m.n = value;
    return c;
}

// Wavelength k of a column's drop by a ray or approximation method: its own run of that wavelength
// alone; false with the reason in `why` where the method refuses the drop.
bool rayWavelength(const RunRequest& column, std::size_t k, double radius, std::complex<double> m, const AngleGrid& g,
                   parallel::JobControl& control, std::optional<LastRays>* last, Wavelength& wave,
                   MieSeriesResult& series, std::optional<RunRefusal>& why)
{
    RunResult check;
    if (refusesComplexIndex(column, column.sphere.index[k], check)) {
        why = RunRefusal{check.reason, check.title, check.setting};
        return false;
    }
    wave = valuesOf(column, k, radius, m);
    wave.rays = true;
    series = raySums(column, k, radius, wave, g, control, last, why);
    return !why;
}

// One column: the drop of step `step` at every wavelength, the rows, the unsmoothed colours; a drop
// that cannot be summed (past the term limit, or refused by the Debye series) says why in `why`.
enum class Column { Done, Stopped, Refused };
Column columnOf(const RunRequest& r, const AngleGrid& g, LeeDiagram& d, std::int32_t step,
                parallel::JobControl& control, LastSeries* last, const std::function<void()>& wavelengthDone,
                std::optional<RunRefusal>& why)
{
    const std::size_t count = r.light.wavelengths.size();
    const double value = d.values[static_cast<std::size_t>(step)];
    const bool rays = ownRunAtEachWavelength(r);
    const RunRequest column = rays ? columnRequest(r, d.againstIndex, value) : RunRequest{};
    std::vector<Wavelength> waves(count);
    std::vector<MieSeriesResult> series(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double radius = d.againstIndex ? r.sphere.radius : value;
        const std::complex<double> m = d.againstIndex ? stepIndexAt(r, k, value) : relativeIndexAt(r, k);
        const bool kept = last != nullptr && k + 1 == count;
        if (rays) {
            if (!rayWavelength(column, k, radius, m, g, control, kept ? &last->rays : nullptr, waves[k], series[k],
                               why))
                return control.stopped() ? Column::Stopped : Column::Refused;
        } else {
            if (const std::optional<SeriesRefusal> no = dropSeriesOf(r, k, radius, m, g, waves[k])) {
                why = RunRefusal{no->reason, no->title, no->setting};
                return Column::Refused;
            }
            // The Mie series over the grid's window, or the Debye series of the request's orders.
            std::atomic<bool> refused{false};
            series[k] = seriesSums(waves[k], g, control, kept ? &last->debye : nullptr, refused);
            if (refused) {
                why = RunRefusal{kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting};
                return Column::Refused;
            }
        }
        if (control.stopped() || !series[k].complete)
            return Column::Stopped;
        wavelengthDone();
    }
    const WhiteLight rows = whiteLightRows(r, g, waves, series);
    d.columnRows[static_cast<std::size_t>(step)] = cutRows(rows, g, count);
    if (last) {
        last->wave = waves.back();
        last->series = series.back();
    }
    const ColourWeights weights = colourWeightsOf(r, g);
    colour::AngleColourRules rules;
    rules.rows = colourRulesOf(r, g, rows.perWavelength, weights);
    // One wavelength shows its intensity in the wavelength's own colour.
    if (count == 1)
        colRGB2(r.light.wavelengths.front(), rules.wavelengthColour.red, rules.wavelengthColour.green,
                rules.wavelengthColour.blue);
    const colour::StripSource perp{{rows.perp.data(), rows.rows, rows.columns}, {}};
    const colour::StripSource para{{rows.para.data(), rows.rows, rows.columns}, {}};
    for (std::int32_t a = d.firstAngle; a <= d.lastAngle; ++a) {
        const colour::Rgb p = colour::asSingle(colour::unsmoothedColour(perp, rules, a));
        const colour::Rgb q = colour::asSingle(colour::unsmoothedColour(para, rules, a));
        float* pc = &d.perp[d.at(step, a)];
        float* qc = &d.para[d.at(step, a)];
        pc[0] = static_cast<float>(p.red), pc[1] = static_cast<float>(p.green), pc[2] = static_cast<float>(p.blue);
        qc[0] = static_cast<float>(q.red), qc[1] = static_cast<float>(q.green), qc[2] = static_cast<float>(q.blue);
    }
    return Column::Done;
}

// The light of one wavelength (the wavelength box's alone, or a spectrum of one row, which only a
// script can ask for) as that wavelength's own light: its row of its own at the weight 1, each cell
// the drop's intensity in the wavelength's own hue. A row's share of the power and colour weights
// have nothing to share with and no colour to mix: the window's own diagram of one wavelength
// reads neither, and a one-row spectrum is that same light. The request as it is otherwise.
RunRequest lightOfOneWavelength(RunRequest r)
{
    Light::Spectrum& s = r.light.spectrum;
    if (r.light.wavelengths.size() != 1)
        return r;
    s.weights = {1};
    s.red = s.green = s.blue = {1};
    s.components = true;
    return r;
}

} // namespace

bool leeCovers(const RunRequest& r)
{
    const Light::Spectrum& s = r.light.spectrum;
    const std::size_t n = r.light.wavelengths.size();
    // White light of two wavelengths or more, or the light of one wavelength (monochromatic, or a
    // spectrum of that one row, which is the same light).
    const bool rows = s.weights.size() == n && s.red.size() == n && s.green.size() == n && s.blue.size() == n;
    const bool spectrum = (n >= 2 && rows && (!s.components || n <= 7)) || (n == 1 && (!r.light.white() || rows));
    return spectrum && (r.method == kinds::Method::Mie || debyeSumsAlone(r) || ownRunAtEachWavelength(r)) &&
           r.light.illumination == kinds::Illumination::PlaneWave &&
           r.distribution.samples.empty() && r.layers.radii.empty();
}

RunResult leeRoad(const RunRequest& asked, Progress& progress)
{
    const RunRequest r = lightOfOneWavelength(asked);
    RunResult out;
    out.request = asked;
    out.x = {"Scattering angle", "deg"};
    const AngleGrid g = angleGridOf(r);
    if (!(g.step > 0) || g.angleCount < 2)
        return refused(std::move(out), "The angle step or the size gives no angle grid", "Input error", "step");
    const control::LeeRange range = control::leeRangeOf(r.lee.min, r.lee.max, r.lee.steps);
    const std::int32_t last = control::leeLastStep(range);
    if (last < 0 || !(range.min > 0))
        return refused(std::move(out), "The Lee diagram needs a first value above 0 and a step count of 0 or more",
                       "Input error", "rstep");

    LeeDiagram d;
    d.againstIndex = againstIndex(r);
    out.y = d.againstIndex ? Axis{"Refractive index", ""} : Axis{"Radius", "um"};
    for (std::int32_t k = 0; k <= last; ++k)
        d.values.push_back(d.againstIndex ? control::leeStepIndex(range, k) : control::leeStepRadius(range, k));
    d.firstAngle = g.firstComputed;
    d.lastAngle = g.lastComputed;
    d.firstShown = g.firstPoint;
    d.lastShown = g.lastPoint;
    d.angleStep = g.step;
    const auto columns = static_cast<std::size_t>(last) + 1;
    const std::size_t cells = columns * static_cast<std::size_t>(std::max(d.rows(), 0)) * 3;
    d.perp.assign(cells, 0.0f);
    d.para.assign(cells, 0.0f);
    d.columnRows.assign(columns, {});

    // Each step on a worker; progress counts the wavelengths done over every step's.
    std::vector<Column> ends(columns, Column::Stopped);
    std::vector<std::optional<RunRefusal>> refusals(columns);
    std::atomic<std::int64_t> done{0};
    LastSeries lastSeries;
    const auto total = static_cast<double>(columns * r.light.wavelengths.size());
    progress.stage("Lee diagram");
    const parallel::JobsResult ran = parallel::runJobs(
        static_cast<std::int32_t>(columns),
        [&](std::int32_t step, parallel::JobControl& control) {
            LastSeries* keep = step == last ? &lastSeries : nullptr;
            const auto c = static_cast<std::size_t>(step);
            ends[c] = columnOf(r, g, d, step, control, keep, [&done] { done.fetch_add(1, std::memory_order_relaxed); },
                               refusals[c]);
        },
        [&progress] { return progress.stopRequested(); },
        [&progress, &done, total](std::int32_t, std::int32_t) {
            progress.fraction(static_cast<double>(done.load(std::memory_order_relaxed)) / total);
        },
        r.threads > 0 ? r.threads : parallel::threadCount());

    // The columns complete before the first unfinished one are the diagram's.
    std::size_t complete = 0;
    while (complete < columns && ends[complete] == Column::Done)
        ++complete;
    d.columns = static_cast<std::int32_t>(complete);
    d.columnRows.resize(complete);
    if (complete < columns && ends[complete] == Column::Refused && !ran.stopped) {
        // The term limit concerns the box of the drops' size: the last radius, or against index the
        // drop's radius of the angle box.
        const RunRefusal why = *refusals[complete];
        const std::string setting = why.setting != "radius" ? why.setting : d.againstIndex ? "angle" : "rmax";
        out.lee = std::move(d);
        return refused(std::move(out), why.reason, why.title, setting);
    }
    if (complete < columns) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
    }
    out.lee = std::move(d);
    if (complete == columns && lastSeries.rays) {
        keepLastRays(lastSeries.wave, std::move(*lastSeries.rays), out);
    } else if (complete == columns) {
        lastWavelengthSeries(g, lastSeries.wave, lastSeries.series, out);
        if (lastSeries.debye) {
            out.angles.s1 = lastSeries.debye->s1;
            out.angles.s2 = lastSeries.debye->s2;
            keepLastDebyeSums(r.sphere.index.back().k == 0, lastSeries.wave.x, std::move(*lastSeries.debye), out);
        }
    }
    progress.fraction(1);
    return out;
}

} // namespace engine
