// The maps over two parameters of single spheres in a plane wave by the Mie series, the Debye
// series' ray orders or a ray or approximation method: the maps of Qext and Qsca (or Qext / x and
// (1 - g) Qsca) over the index and the size parameter, over the imaginary index and the size parameter, over the real and imaginary
// index, and the map of the intensities at one angle over the index and the size parameter. Every
// cell is one short series over one angle, the same kernel and the same input the window's cells
// have always had, summed on the workers a column a job: each job writes its own cells, so the map
// is the same bits for any thread count. By the Debye series a cell of the maps of efficiencies
// holds those of the light its orders scatter (as the graphs of efficiencies show them: over every
// order the Mie series' own; less their rays the same, as the graphs of efficiencies hold them: the
// rays form no efficiencies to take away), a cell at one angle the orders' amplitudes there. By a
// ray or approximation method each cell is its drop as a scan's point of that method sums it: the
// efficiencies it forms, or its amplitudes at the angle (a method or drop whose efficiencies it does
// not form, and the asymmetry parameter, refused before any cell as the graphs of efficiencies
// refuse them). Compared
// with another method the maps of efficiencies are refused, as the graphs of efficiencies refuse it
// (no amplitude to subtract). In a Gaussian beam
// the maps of the intensities at one angle take each cell's sphere through the beam's sums at that
// angle, on the grid from 0 degrees, as the window's cells do: the Mie series', or the Debye
// series' orders' as the beam's angle graph of one drop sums them (under the central beam the
// orders' rays added at the map's angle), or the orders compared with the Mie series or with
// geometrical optics, the reference's beam sums less the orders'. With one of the beam's
// convergence maps ticked every cell records its sums at that angle, and the map keeps its last
// cell's records. The maps of
// efficiencies are refused before: the beam's sums form none.
#include "engine/roads.h"
#include "engine/cell_grid.h"
#include "engine/map_series.h"
#include "engine/sized_unless_stopped.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "control/angle_grid.h"
#include "control/map_steps.h"
#include "numeric/sphere_size.h"
#include "parallel/jobs.h"
#include "scattering/mie/debye_efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

Axis cellColumnAxisOf(const RunRequest& r)
{
    if (kinds::axesOf(r.graph).x == kinds::XTitle::ImaginaryIndex)
        return {"Imaginary refractive index", ""};
    return {"Refractive index of sphere", ""};
}

// A cell's sphere of size parameter x and relative index m through the sums of an angle graph of
// that drop at the map's one angle (grid index `angle` of `angleCount` angles to 90 degrees), on the
// worker that runs its column: in the request's Gaussian beam its beam's sums, in a plane wave the
// Debye series' orders compared with the Mie series or with geometrical optics (the reference less
// the orders), or the orders less their rays. Refused (the reason in `cell`) where the sums refuse
// the sphere; Stopped.
Series gridCell(const RunRequest& one, double x, std::complex<double> m, std::int32_t angleCount, std::int32_t angle,
                parallel::JobControl& control, RunResult& cell, std::complex<double>& s1, std::complex<double>& s2)
{
    AngleGrid g;
    g.angleCount = angleCount;
    g.anglePoints = 2.0 * angleCount - 1;
    g.firstComputed = g.lastComputed = angle;
    const Series done = one.light.shaped() ? beamSampleAmplitudes(one, x, m, g, control, cell)
                                           : methodColumnOnWorker(one, x, m, g, control, cell);
    // (A plane wave's cell past the term limit names the cells' range, as the other cells do.)
    if (done == Series::Refused && !one.light.shaped() && cell.setting == "radius")
        cell.setting = "xmax";
    if (done == Series::Complete) {
        const auto at = static_cast<std::size_t>(angle);
        s1 = at < g.s1.size() ? g.s1[at] : std::complex<double>();
        s2 = at < g.s2.size() ? g.s2[at] : std::complex<double>();
    }
    return done;
}

// What one cell's series leaves in the map: its two values, its efficiencies, S1 and S2 at the map's
// angle, and a partial wave of its Debye orders that passes 1.
struct CellSums {
    control::QMapCell& value;
    Efficiencies& efficiencies;
    std::complex<double>& s1;
    std::complex<double>& s2;
    std::optional<OrderPastTheSphere>& past;
};

// A cell's sphere of size parameter x and relative index m in a plane wave, on the worker that runs
// its column: the Mie series, or the request's Debye orders (the efficiencies of the light they
// scatter on the maps of efficiencies, their amplitudes at the angle on the others). Refused (the
// reason in `why`) where the series cannot be summed; Stopped.
Series planeWaveCell(const RunRequest& r, control::QMapKind kind, double x, std::complex<double> m,
                     std::int32_t angleCount, std::int32_t angle, parallel::JobControl& control, CellSums out,
                     RunResult& why)
{
    if (!sumsDebyeOrders(r, x, m)) {
        const auto in = planeWaveWindowInput(x, m, angleCount, angle, angle, r.curves.divideBySize);
        if (!in) {
            why = refused(std::move(why), "Reduce radius or increase wavelength", "Error in BHMIE sub-routine", "xmax");
            return Series::Refused;
        }
        const MieSeriesResult s = SumMieSeries(*in);
        out.s1 = s.s1.empty() ? std::complex<double>() : s.s1.front();
        out.s2 = s.s2.empty() ? std::complex<double>() : s.s2.front();
        out.value = control::qMapCell(kind, s.qext, s.qsca, s.g, in->x, out.s1, out.s2);
        out.efficiencies = {s.qext, s.qsca, s.qext - s.qsca, s.qback, s.g};
        return Series::Complete;
    }
    DebyeSeriesInput in;
    SeriesLength len;
    if (const auto refusal = debyeInputFor(r, x, m, std::abs(m * x), angleCount, angle, angle, in, len)) {
        // (A cell past the term limit names the cells' range, as the Mie series' cells do.)
        const bool terms = std::string(refusal->setting) == "radius";
        why = refused(std::move(why), refusal->reason, refusal->title, terms ? "xmax" : refusal->setting);
        return Series::Refused;
    }
    DebyeStatus status = DebyeStatus::Complete;
    if (kind == control::QMapKind::FixedAngle) {
        const DebyeSeriesResult d = debyeOnWorker(in, control);
        status = d.status;
        if (status == DebyeStatus::Complete) {
            const auto at = static_cast<std::size_t>(angle);
            out.s1 = at < d.s1.size() ? d.s1[at] : std::complex<double>();
            out.s2 = at < d.s2.size() ? d.s2[at] : std::complex<double>();
            out.value = control::qMapCell(kind, 0, 0, 0, x, out.s1, out.s2);
            out.past = orderPastTheSphere(d, d.partialMin, d.partialMax, d.lastRayOrder);
        }
    } else {
        DebyeHooks hooks;
        hooks.mxOrder = TermHook::Of(control);
        hooks.angleDone = TermHook::Of(control);
        const mie::DebyeEfficiencies e = mie::debyeEfficiencies(in, hooks);
        status = e.status;
        if (e.complete) {
            out.value = control::qMapCell(kind, e.qext, e.qsca, e.g, x, {}, {});
            out.efficiencies = {e.qext, e.qsca, e.qext - e.qsca, e.qback, e.g};
            out.past = e.pastTheSphere;
        }
    }
    if (status == DebyeStatus::Refused) {
        why = refused(std::move(why), kDebyeAbsorption.reason, kDebyeAbsorption.title, kDebyeAbsorption.setting);
        return Series::Refused;
    }
    return status == DebyeStatus::Complete ? Series::Complete : Series::Stopped;
}

// A cell's drop by a ray or approximation method, through the function a scan's point of that
// method runs, on the worker that runs its column: the drop of size parameter x and the cell's
// indices at the request's wavelength, in the cells' medium, over the one angle the cell reads (on
// the maps of efficiencies the forward one of a grid of 2, whose amplitude gives them). Its
// efficiencies are those the method forms (a method or drop that forms none is refused before any
// cell, rayEfficiencyRefusalOf). Refused (the reason in `why`) where the method refuses the drop;
// Stopped.
Series rayCell(const RunRequest& r, control::QMapKind kind, const control::QMapCellInput& c, double medium,
               std::int32_t angleCount, std::int32_t angle, parallel::JobControl& control, CellSums out, RunResult& why)
{
    const double lambda = r.light.wavelengths.front();
    const RayPoint drop{c.sizeParameter,
                        {c.relIndexRe, c.relIndexIm},
                        radiusForSizeParameter(c.sizeParameter, lambda, medium),
                        lambda,
                        medium,
                        {c.refractReal, c.refractImag},
                        angleCount,
                        angle,
                        angle};
    RunResult one;
    const Series done = rayPointAmplitudes(r, drop, control, one);
    if (done == Series::Refused)
        why = std::move(one);
    if (done != Series::Complete)
        return done;
    const auto at = static_cast<std::size_t>(angle);
    out.s1 = at < one.angles.s1.size() ? one.angles.s1[at] : std::complex<double>();
    out.s2 = at < one.angles.s2.size() ? one.angles.s2[at] : std::complex<double>();
    out.efficiencies = one.efficiencies;
    out.value = control::qMapCell(kind, one.efficiencies.qext, one.efficiencies.qsca, one.efficiencies.g,
                                  c.sizeParameter, out.s1, out.s2);
    return Series::Complete;
}

// In a Gaussian beam a cell past the term limit of the series the beam sums (the Mie series', or
// the Debye series' length of its orders) refuses the map before any cell is summed (the beam's
// sums of the large cells before it would take long for nothing): false after the refusal, which
// names the cell.
bool beamCellsWithinTheTermLimit(const RunRequest& r, const control::QMapGrid& grid, const control::QMapLayout& layout,
                                 RunResult& out)
{
    for (std::int32_t i = 0; i < out.cellMap.columns; ++i)
        for (std::int32_t j = 0; j < out.cellMap.cells; ++j) {
            const double column = out.cellMap.parameter[static_cast<std::size_t>(i)];
            const control::QMapCellInput c = control::qMapCellInput(grid, layout, column, j);
            if (!beamTermsPass(r, c.sizeParameter, {c.relIndexRe, c.relIndexIm}, out)) {
                out.cellMap.refusedColumn = i;
                out.cellMap.refusedCell = j;
                return false;
            }
        }
    return true;
}

} // namespace

control::QMapGrid cellGridOf(const RunRequest& r)
{
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    control::QMapGrid g;
    g.graphType = row.family;
    g.graphSubtype = row.variant.value_or(kinds::kFirstVariant);
    g.logarithmicX = r.cells.logarithmic;
    g.innerMin = r.cells.min;
    g.innerMax = r.cells.max;
    g.innerSteps = r.cells.steps;
    g.factor = control::geometricFactor(r.cells.max, r.cells.min, r.cells.steps);
    g.indexRatio = static_cast<float>(g.factor);
    g.fixed = r.map.fixed;
    g.mediumIndex = r.sphere.medium.front();
    return g;
}

std::vector<double> cellMapColumnsOf(const RunRequest& r)
{
    std::vector<double> columns;
    for (std::int32_t i = 0; i <= r.map.steps && r.map.steps >= 1; ++i)
        columns.push_back(control::stepParameter(r.map.min, r.map.max, i, r.map.steps));
    return columns;
}

control::QMapCellInput cellSphereOf(const RunRequest& r, double column, std::int32_t cell)
{
    const control::QMapGrid grid = cellGridOf(r);
    return control::qMapCellInput(grid, control::qMapLayoutOf(grid), column, cell);
}

control::MapSeries cellMapSeriesOf(const RunRequest& r)
{
    control::MapSeries s;
    s.method = r.method;
    if (r.map.steps < 1 || !(r.cells.steps > 0) || !std::isfinite(r.cells.steps))
        return s;
    const control::QMapGrid grid = cellGridOf(r);
    const control::QMapLayout layout = control::qMapLayoutOf(grid);
    const std::int32_t columns = r.map.steps + 1;
    const std::int32_t cells = std::max(control::qMapCellCount(r.cells.steps), 0);
    for (std::int32_t i = 0; i < columns; ++i) {
        const double column = control::stepParameter(r.map.min, r.map.max, i, r.map.steps);
        for (std::int32_t j = 0; j < cells; ++j) {
            const control::QMapCellInput c = control::qMapCellInput(grid, layout, column, j);
            s.terms += control::seriesTerms(r.method, c.sizeParameter,
                                            std::hypot(c.relIndexRe, c.relIndexIm) * c.sizeParameter);
        }
    }
    s.spheres = static_cast<double>(columns) * cells;
    // The plane-wave series, and the ray and approximation methods, run on the workers a column a
    // job; another method cell after cell on the window thread.
    s.jobs = kinds::planeWaveOnWorkers(r.method) || isRayMethod(r.method) ? columns : 1;
    return s;
}

namespace {

// The map's last cell: its efficiencies and sphere, and under the beam's convergence maps its
// records with the limits of its sums (`last`, its run), as the angle graph of that cell's drop
// records them.
void keepTheLastCell(const RunRequest& r, const control::QMapGrid& grid, const control::QMapLayout& layout,
                     RunResult& last, RunResult& out)
{
    CellMapCells& m = out.cellMap;
    out.efficiencies = m.efficiencies.back();
    m.lastCell = control::qMapCellInput(grid, layout, m.parameter.back(), m.cells - 1);
    if (r.light.shaped() && r.light.beam.map != Light::Beam::Map::None) {
        out.beamMaps = std::move(last.beamMaps);
        out.beam = std::move(last.beam);
    }
}

} // namespace

namespace {

// The name of what the cells sum, as the progress says it.
std::string cellsStage(const RunRequest& r)
{
    if (isRayMethod(r.method))
        return std::string(kinds::rowOf(r.method).name);
    return debyeSumsAlone(r) || debyeLessRays(r) || cellComparesDebye(r) ? "Debye series" : "Mie series";
}

} // namespace

RunResult cellMapRoad(const RunRequest& r, Progress& progress)
{
    RunResult out;
    out.request = r;
    out.x = cellColumnAxisOf(r);
    const control::QMapGrid grid = cellGridOf(r);
    const control::QMapLayout layout = control::qMapLayoutOf(grid);
    out.y = layout.sizeRows ? Axis{"Size parameter", ""} : Axis{"Imaginary refractive index", ""};
    CellMapCells& m = out.cellMap;
    // (Before any cell, as the window refuses it at New plot.)
    if (refusesComparison(r))
        return comparisonRefused(std::move(out));
    // The columns are lo + (hi - lo) i / steps: no steps would give columns of no value.
    if (r.map.steps < 1)
        return refused(std::move(out), "The number of steps must be 1 or more", "Input error", "f9step");
    if (!(r.cells.steps > 0) || !std::isfinite(r.cells.steps))
        return refused(std::move(out), "Step size must be greater than zero", "Input error", "step");
    const control::QMapKind kind = control::qMapKindOf(grid.graphType, grid.graphSubtype);
    if (kind == control::QMapKind::FixedAngle) {
        const auto fit = control::alignAngleGrid(r.cells.angle);
        if (!fit) {
            std::ostringstream text;
            text << "No angle grid holds the scattering angle " << r.cells.angle
                 << " degrees.\rPlease type an angle with fewer decimals.";
            return refused(std::move(out), text.str(), "Input error", "angle");
        }
        m.angleIndex = fit->fixedAngleIndex;
        m.angleCount = fit->angleCount;
    }
    m.columns = r.map.steps + 1;
    m.cells = control::qMapCellCount(r.cells.steps);
    m.parameter = cellMapColumnsOf(r);
    if (r.light.shaped() && !beamCellsWithinTheTermLimit(r, grid, layout, out))
        return out;
    const std::size_t cells = static_cast<std::size_t>(m.columns) * static_cast<std::size_t>(std::max(m.cells, 0));
    if (!allSizedUnlessStopped(cells, progress, m.values, m.efficiencies, m.s1, m.s2))
        return stoppedBeforeItsColumns(std::move(out));

    // Per column: 1 complete, 0 not reached or stopped, -1 - j refused at cell j.
    std::vector<std::int32_t> state(static_cast<std::size_t>(m.columns), 0);
    std::atomic<std::int32_t> columnsDone{0};
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    // In a Gaussian beam each column's cells run the beam's jobs on the column's worker. A column's
    // refusal (its first cell that cannot be summed) is kept with its words; so is the first cell
    // of each column whose Debye orders pass 1.
    const bool beam = r.light.shaped(), rays = isRayMethod(r.method);
    const bool compared = cellComparesDebye(r);  // the orders compared, or less their rays, at the one angle
    RunRequest one = r;
    one.threads = 1;
    std::vector<RunResult> refusals(static_cast<std::size_t>(m.columns));
    std::vector<std::optional<OrderPastTheSphere>> past(static_cast<std::size_t>(m.columns));
    progress.stage(cellsStage(r));
    const bool stopped =
        parallel::runJobs(
            m.columns,
            [&](std::int32_t c, parallel::JobControl& control) {
                const double column = m.parameter[static_cast<std::size_t>(c)];
                RunResult& why = refusals[static_cast<std::size_t>(c)];
                for (std::int32_t j = 0; j < m.cells; ++j) {
                    // A cell is one short series: Stop is answered between cells.
                    if (control.stopRequested())
                        return;
                    const control::QMapCellInput c0 = control::qMapCellInput(grid, layout, column, j);
                    const std::complex<double> index(c0.relIndexRe, c0.relIndexIm);
                    const std::size_t at = m.at(c, j);
                    std::optional<OrderPastTheSphere> cellPast;
                    const CellSums sums{m.values[at], m.efficiencies[at], m.s1[at], m.s2[at], cellPast};
                    const Series done =
                        rays ? rayCell(r, kind, c0, grid.mediumIndex, m.angleCount, m.angleIndex, control, sums, why)
                        : beam || compared
                            ? gridCell(one, c0.sizeParameter, index, m.angleCount, m.angleIndex, control, why, m.s1[at],
                                       m.s2[at])
                            : planeWaveCell(r, kind, c0.sizeParameter, index, m.angleCount, m.angleIndex, control,
                                            sums, why);
                    if (done == Series::Refused)
                        state[static_cast<std::size_t>(c)] = -1 - j;
                    if (done != Series::Complete)
                        return;
                    // The cell holds the intensities at the angle: the beam's sums form no
                    // efficiencies; a comparison's are the reference's, the orders less their
                    // rays the orders'.
                    if (beam || compared)
                        m.values[at] = control::qMapCell(kind, 0, 0, 0, c0.sizeParameter, m.s1[at], m.s2[at]);
                    if (compared) {
                        m.efficiencies[at] = why.efficiencies;
                        cellPast = why.series.pastTheSphere;
                        why = {};
                    }
                    if (cellPast && !past[static_cast<std::size_t>(c)])
                        past[static_cast<std::size_t>(c)] = cellPast;
                }
                state[static_cast<std::size_t>(c)] = 1;
                columnsDone.fetch_add(1, std::memory_order_relaxed);
            },
            [&progress] { return progress.stopRequested(); },
            [&progress, &columnsDone, &m](std::int32_t, std::int32_t) {
                progress.fraction(static_cast<double>(columnsDone.load(std::memory_order_relaxed)) / m.columns);
            },
            threads)
            .stopped;
    const auto firstUnfinished = std::find_if(state.begin(), state.end(), [](std::int32_t v) { return v != 1; });
    m.complete = static_cast<std::int32_t>(firstUnfinished - state.begin());
    if (firstUnfinished != state.end() && *firstUnfinished < 0) {
        m.refusedColumn = m.complete;
        m.refusedCell = -1 - *firstUnfinished;
        const RunResult& cell = refusals[static_cast<std::size_t>(m.refusedColumn)];
        return refused(std::move(out), cell.reason, cell.title, cell.setting);
    }
    // The Debye orders' warning of the first cell, in column order, whose partial waves pass 1.
    for (std::int32_t i = 0; i < m.complete && !out.series.pastTheSphere; ++i)
        out.series.pastTheSphere = past[static_cast<std::size_t>(i)];
    if (stopped || m.complete < m.columns) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        return out;
    }
    if (cells > 0)
        keepTheLastCell(r, grid, layout, refusals.back(), out);
    progress.fraction(1);
    return out;
}

} // namespace engine
