// The angle maps of single spheres in a plane wave by the Mie series: each column a sphere of the
// map's second axis (its index, imaginary index, radius or wavelength), its intensities over the
// angle grid. The columns' spheres are set up in column order with the window's arithmetic
// (control/map_steps.h), their series summed on the workers, a job a column.
#include "engine/beam_parts.h"
#include "engine/costed_parts.h"
#include "engine/roads.h"
#include "engine/sized_unless_stopped.h"
#include "engine/request_of.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "colour/sun_disc.h"
#include "control/angle_results.h"
#include "control/map_steps.h"
#include "parallel/jobs.h"
#include "platform/core/numbers.h"
#include "scattering/mie/mie_series.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

// The grid of the request's angle range as the maps lay it out: indices from 1 at 0 degrees, the
// range shown widened on either side by the steps of the sun's disc.
void gridOf(const RunRequest& r, MapColumns& m)
{
    const double step = r.angles.step;
    m.step = step;
    m.angleCount = clampedInt32(90 / step + 1);
    m.anglePoints = 2.0 * m.angleCount - 1;
    m.firstPoint = clampedInt32(r.angles.min / step + 1);
    m.lastPoint = clampedInt32(r.angles.max / step + 1);
    const control::AngleWindow w =
        control::calculationWindow(m.firstPoint, m.lastPoint, colour::sunDiscSteps(step), m.anglePoints);
    m.firstComputed = w.first;
    m.lastComputed = w.last;
}

} // namespace

// The stepped quantity over the values the request holds for the others.
std::vector<control::MapStepValues> mapColumnSpheres(const RunRequest& r)
{
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    control::AngleMapSettings a;
    a.graphType = row.family;
    a.graphSubtype = row.variant.value_or(kinds::kFirstVariant);
    a.lo = r.map.min;
    a.hi = r.map.max;
    a.steps = r.map.steps;
    a.fixed = r.map.fixed;
    a.refractRealBox = r.sphere.index.front().n;
    a.refractImagBox = r.sphere.index.front().k;
    a.refractMediumBox = r.sphere.medium.front();
    a.radiusBox = r.sphere.radius;
    control::MapStepValues v;
    v.wavelength = r.light.wavelengths.front();
    v.radius = r.sphere.radius;
    v.refractReal = a.refractRealBox;
    v.refractImag = a.refractImagBox;
    v.refractMedium = a.refractMediumBox;
    control::relativeIndexOf(v);
    std::vector<control::MapStepValues> spheres;
    spheres.reserve(static_cast<std::size_t>(std::max(r.map.steps, 0)) + 1);
    for (std::int32_t i = 0; i <= r.map.steps; ++i) {
        if (control::angleMapParameter(a, i, v)) {
            const auto k = std::min(static_cast<std::size_t>(i), r.light.wavelengths.size() - 1);
            v.refractReal = r.sphere.index[k].n;
            v.refractImag = r.sphere.index[k].k;
            v.refractMedium = r.sphere.medium[k];
            control::relativeIndexOf(v);
        }
        control::sizeAndWaveNumber(v);
        spheres.push_back(v);
    }
    return spheres;
}

void putMapColumn(MapColumns& m, std::int32_t c, const std::vector<std::complex<double>>& s1,
                  const std::vector<std::complex<double>>& s2, std::int32_t origin)
{
    for (std::int32_t j = m.firstComputed; j <= m.lastComputed; ++j) {
        const auto n = static_cast<std::size_t>(j - origin);
        const std::complex<double> a1 = n < s1.size() ? s1[n] : std::complex<double>();
        const std::complex<double> a2 = n < s2.size() ? s2[n] : std::complex<double>();
        const std::size_t at = m.at(c, j);
        m.s1[at] = a1;
        m.s2[at] = a2;
        m.perp[at] = a1.real() * a1.real() + a1.imag() * a1.imag();
        m.para[at] = a2.real() * a2.real() + a2.imag() * a2.imag();
    }
}

namespace {

// The plane-wave series of a column over the grid's window; nothing where |m x| or the terms pass
// the limit.
std::optional<MieSeriesInput> columnSeries(const RunRequest& r, const control::MapStepValues& v, const MapColumns& m)
{
    return planeWaveWindowInput(v.sizeParameter, {v.relIndexRe, v.relIndexIm}, m.angleCount, m.firstComputed,
                                m.lastComputed, r.curves.divideBySize);
}

// A column's Mie series into its cells and efficiencies.
void mieColumn(const MieSeriesResult& s, std::int32_t c, MapColumns& m)
{
    putMapColumn(m, c, s.s1, s.s2, m.firstComputed);
    m.efficiencies[static_cast<std::size_t>(c)] = {s.qext, s.qsca, s.qext - s.qsca, s.qback, s.g};
}

// The cost of a column's Debye sums, which run over as many terms as its size parameter and a few.
std::int64_t sizeCost(double x)
{
    return std::isfinite(x) && x > 0 ? static_cast<std::int64_t>(std::min(std::ceil(x), 1e12)) + 1 : 1;
}

// What the columns by another method than the Mie series leave beside their cells.
struct ColumnRuns {
    std::mutex mutex;
    std::int32_t refusedColumn = -1;
    std::optional<RunResult> refusal;
    std::shared_ptr<RunResult> last;
};

// Column c by the request's method; false where it is not whole (stopped, refused, or after a
// column that refused).
bool methodColumn(const RunRequest& r, MapColumns& m, std::int32_t c, parallel::JobControl& control, ColumnRuns& runs,
                  BeamShapeSlot* kept)
{
    {
        const std::lock_guard<std::mutex> lock(runs.mutex);
        if (runs.refusedColumn >= 0 && c > runs.refusedColumn)
            return false;
    }
    auto one = std::make_shared<RunResult>();
    const Series s = methodMapColumn(r, m, c, control, *one, kept);
    if (s == Series::Refused) {
        const std::lock_guard<std::mutex> lock(runs.mutex);
        if (runs.refusedColumn < 0 || c < runs.refusedColumn) {
            runs.refusedColumn = c;
            runs.refusal = std::move(*one);
        }
        return false;
    }
    if (s != Series::Complete || control.stopped())
        return false;
    if (c + 1 == m.columns)
        runs.last = std::move(one);
    return true;
}

// The columns' shapes of the beam their checks formed, kept for their sums while the bytes they
// hold stay within the bound (`keptBeamShapeBytes`); each column's slot is its own job's alone.
class KeptColumnShapes {
public:
    explicit KeptColumnShapes(std::size_t columns)
        : slots_(columns), left_(static_cast<std::int64_t>(std::min<std::size_t>(keptBeamShapeBytes(), INT64_MAX)))
    {
    }
    // The slot column c's checks fill, or none once the bound is reached.
    BeamShapeSlot* forChecks(std::int32_t c) { return left_.load() > 0 ? &slots_[static_cast<std::size_t>(c)] : nullptr; }
    // After column c's checks: its shape stays only if it fits in what is left.
    void settle(std::int32_t c)
    {
        BeamShapeSlot& slot = slots_[static_cast<std::size_t>(c)];
        if (!slot.shape && !slot.debye)
            return;
        const auto bytes = static_cast<std::int64_t>(slot.bytes());
        if (left_.fetch_sub(bytes) < bytes) {
            left_.fetch_add(bytes);
            slot.reset();
        }
    }
    BeamShapeSlot* forSums(std::int32_t c) { return &slots_[static_cast<std::size_t>(c)]; }

private:
    std::vector<BeamShapeSlot> slots_;
    std::atomic<std::int64_t> left_;
};

// The checks in the beam of columns 0 .. computed - 1, a job a column (none after a column
// refused): true where all pass; otherwise the first refused in column order, or a stop, in `refusal`. The shapes the
// checks form are offered to `kept`.
bool beamColumnsPass(const RunRequest& r, const MapColumns& m, std::int32_t computed, Progress& progress,
                     RunResult& refusal, KeptColumnShapes& kept)
{
    if (!r.map.beams.empty() && r.map.beams.size() != m.spheres.size()) {
        refusal = refused(std::move(refusal), "The beams are not those of the map's columns", "Input error", "beam");
        return false;
    }
    progress.stage("Beam checks");
    std::mutex mutex;
    std::int32_t first = m.columns;
    const bool stopped =
        parallel::runJobs(
            computed,
            [&](std::int32_t c, parallel::JobControl& control) {
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    if (c > first)
                        return;
                }
                RunResult one;
                const Series checked = beamMapColumnChecks(r, m, c, control, one, kept.forChecks(c));
                kept.settle(c);
                if (checked != Series::Refused)
                    return;
                const std::lock_guard<std::mutex> lock(mutex);
                if (c < first) {
                    first = c;
                    refusal = std::move(one);
                }
            },
            [&progress] { return progress.stopRequested(); }, {}, r.threads > 0 ? r.threads : parallel::threadCount())
            .stopped;
    if (first < m.columns)
        return false;
    if (stopped)
        refusal.outcome = Outcome::Stopped;
    return !stopped;
}

// The costs of columns 0 .. computed - 1, which the bar and the time left follow: their terms, not
// their count (the Mie series' inputs' where they are formed; the sums that grow with the size
// parameter as the Mie series' do, the Debye series' and the layered spheres', by it; a ray
// method's column costs alike whatever its drop).
std::vector<std::int64_t> columnCosts(const MapColumns& m, const std::vector<MieSeriesInput>& inputs, bool growsWithSize,
                                      std::int32_t computed)
{
    std::vector<std::int64_t> terms(static_cast<std::size_t>(computed));
    for (std::size_t k = 0; k < terms.size(); ++k)
        terms[k] = !inputs.empty() ? inputs[k].termCount
                   : growsWithSize ? sizeCost(m.spheres[k].sizeParameter)
                                   : 1;
    return terms;
}

// What a map cannot take of the request's step and columns: the reason and the setting.
std::optional<std::pair<const char*, const char*>> mapInputFault(const RunRequest& r)
{
    if (!(r.angles.step > 0) || !std::isfinite(r.angles.step))
        return std::pair{"Step size must be greater than zero", "step"};
    if (r.map.steps < 0)
        return std::pair{"The number of steps must be 0 or more", "f9step"};
    // Against wavelength the columns' wavelengths are the map's, each with its own indices.
    if (kinds::axesOf(r.graph).x == kinds::XTitle::Wavelength && r.light.wavelengths != wavelengthsOfMap(r.map))
        return std::pair{"The wavelengths are not those of the map's columns", "wavelengths"};
    return std::nullopt;
}

Axis columnAxisOf(const RunRequest& r)
{
    switch (kinds::axesOf(r.graph).x) {
    case kinds::XTitle::Radius: return {"Radius", "um"};
    case kinds::XTitle::Wavelength: return {"Wavelength", "nm"};
    case kinds::XTitle::ImaginaryIndex: return {"Imaginary refractive index", ""};
    default:
        return {kinds::indexAxisOf(r.graph) == kinds::IndexAxis::Sphere ? "Refractive index of sphere"
                                                                         : "Refractive index of medium",
                ""};
    }
}

} // namespace

RunResult mapRoad(const RunRequest& r, Progress& progress)
{
    RunResult out;
    out.request = r;
    out.x = columnAxisOf(r);
    out.y = {"Scattering angle", "deg"};
    MapColumns& m = out.map;
    if (const auto fault = mapInputFault(r))
        return refused(std::move(out), fault->first, "Input error", fault->second);
    gridOf(r, m);
    if (m.lastComputed < m.firstComputed)
        return refused(std::move(out), "The angle range holds no angle", "Input error", "xmax");

    m.spheres = mapColumnSpheres(r);
    m.columns = static_cast<std::int32_t>(m.spheres.size());
    // A column whose indices were refused ends the map there: the columns before it are computed,
    // and nothing of those from it on is formed or checked.
    const std::int32_t computed = r.map.refused ? std::clamp(r.map.refused->column, 0, m.columns) : m.columns;
    // The Debye series' orders and the ray methods sum each column as the angle graph sums its
    // sphere; the Mie series' inputs are formed first, where a column past the term limit refuses
    // the map before any is summed.
    // (In a Gaussian beam each column is the beam's run of its sphere, as a method's column.)
    const bool mie = r.method == kinds::Method::Mie && !r.light.shaped();
    std::vector<MieSeriesInput> inputs;
    inputs.reserve(static_cast<std::size_t>(computed));
    for (std::int32_t c = 0; mie && c < computed; ++c) {
        const std::optional<MieSeriesInput> in = columnSeries(r, m.spheres[static_cast<std::size_t>(c)], m);
        if (!in)
            return refused(std::move(out), "Reduce radius or increase wavelength", "Error in BHMIE sub-routine",
                           "radius");
        inputs.push_back(*in);
    }
    // In a beam every column's checks (and the coefficients they stand on) come before any column
    // is summed, as the Mie series' inputs do in a plane wave: a column refused leaves nothing
    // half-done.
    KeptColumnShapes kept(r.light.shaped() ? m.spheres.size() : 0);
    if (RunResult refusal; r.light.shaped() && !beamColumnsPass(r, m, computed, progress, refusal, kept))
        return refusal.outcome == Outcome::Refused ? refused(std::move(out), refusal.reason, refusal.title, refusal.setting)
                                                   : stoppedBeforeItsColumns(std::move(out));
    m.parameter.resize(m.spheres.size());
    for (std::int32_t i = 0; i < m.columns; ++i)
        m.parameter[static_cast<std::size_t>(i)] = control::stepParameter(r.map.min, r.map.max, i, r.map.steps);

    const std::size_t cells = static_cast<std::size_t>(m.columns) * static_cast<std::size_t>(m.rows());
    if (!allSizedUnlessStopped(cells, progress, m.s1, m.s2, m.perp, m.para))
        return stoppedBeforeItsColumns(std::move(out));
    m.efficiencies.assign(m.spheres.size(), {});
    // Each column's flag set once its cells are written; the columns whole from the first on are
    // handed to the progress as they come, for a front end to take in while the run goes on.
    std::vector<std::atomic<std::uint8_t>> whole(m.spheres.size());
    std::int32_t wholeFromFirst = 0;
    const bool growsWithSize =
        r.method == kinds::Method::Debye || kinds::isLayeredSphere(r.method) || r.light.shaped();
    CostedParts columnsDone(columnCosts(m, inputs, growsWithSize, computed));
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    progress.stage(mie ? "Mie series" : std::string(kinds::rowOf(r.method).name) + (r.light.shaped() ? " in the beam" : ""));
    // The method's column that refused first in column order (no column after it is summed), and
    // the last column's own run, which the window's routine of the method takes in.
    ColumnRuns runs;
    // Each column's series writes its own cells only, so the map is the same for any thread count.
    const bool stopped =
        parallel::runJobs(
            computed,
            [&](std::int32_t c, parallel::JobControl& control) {
                const auto k = static_cast<std::size_t>(c);
                if (!mie) {
                    if (!methodColumn(r, m, c, control, runs, r.light.shaped() ? kept.forSums(c) : nullptr))
                        return;
                } else {
                    const MieSeriesResult s = SumMieSeriesUnlessStopped(inputs[k], TermHook::Of(control));
                    if (!s.complete || control.stopped())
                        return;
                    mieColumn(s, c, m);
                }
                whole[k].store(1, std::memory_order_release);
                columnsDone.done(k);
            },
            [&progress] { return progress.stopRequested(); },
            [&progress, &columnsDone, &m, &whole, &wholeFromFirst](std::int32_t, std::int32_t) {
                progress.fraction(columnsDone.fraction());
                const std::int32_t before = wholeFromFirst;
                while (wholeFromFirst < m.columns &&
                       whole[static_cast<std::size_t>(wholeFromFirst)].load(std::memory_order_acquire) != 0)
                    ++wholeFromFirst;
                if (wholeFromFirst > before)
                    progress.mapColumnsWhole(m, wholeFromFirst);
            },
            threads)
            .stopped;
    m.complete = static_cast<std::int32_t>(
        std::find_if(whole.begin(), whole.end(), [](const std::atomic<std::uint8_t>& w) { return w.load() == 0; }) -
        whole.begin());
    if (runs.refusal)
        return refused(std::move(out), runs.refusal->reason, runs.refusal->title, runs.refusal->setting);
    if (!stopped && r.map.refused && m.complete == computed)
        return refused(std::move(out), r.map.refused->reason, r.map.refused->title, r.map.refused->setting);
    if (stopped || m.complete < m.columns) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        return out;
    }
    const Efficiencies& last = m.efficiencies.back();
    out.efficiencies = last;
    if (!mie) {
        out.series = runs.last->series;
        out.mapLastColumn = std::move(runs.last);
        progress.fraction(1);
        return out;
    }
    out.series.sizeParameter = inputs.back().x;
    out.series.relativeIndex = inputs.back().m;
    out.series.termCount = inputs.back().termCount;
    out.series.nMx = inputs.back().logDerivativeTop;
    progress.fraction(1);
    return out;
}

} // namespace engine
