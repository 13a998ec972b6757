// The Debye series' ray orders compared with the whole Mie series or with geometrical optics: both
// summed over the same grid of angles, the graph drawn from the reference's amplitudes minus the
// orders'. Summed every order, the difference from the Mie series is nothing but rounding. Less
// geometrical optics the other way round: the orders less the rays of the same orders.
#include "engine/roads.h"

#include "engine/debye_comparison.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {

bool debyeCompared(const RunRequest& r)
{
    // (Under the central beam geometrical optics' rays come each with its conjugate.)
    return r.method == kinds::Method::Debye && r.debye.comparison != DebyeComparison::None &&
           !r.debye.subtractGeometricOptics;
}

bool debyeLessRays(const RunRequest& r)
{
    return r.method == kinds::Method::Debye && r.debye.comparison == DebyeComparison::None &&
           r.debye.subtractGeometricOptics;
}

RunRequest debyeReferenceRequest(const RunRequest& r)
{
    RunRequest reference = r;
    reference.method =
        r.debye.comparison == DebyeComparison::Mie ? kinds::Method::Mie : kinds::Method::YoungMod;
    // A request that names no rays (a script's) compares with the rays of the orders summed.
    if (reference.method == kinds::Method::YoungMod && reference.rays.orders.empty()) {
        reference.rays.orders = r.debye.orders;
        reference.rays.highestOrder = r.debye.highestOrder;
    }
    reference.debye = {};
    return reference;
}

bool scanComparesDebye(const RunRequest& r)
{
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    return debyeCompared(r) && (kinds::intensityAtFixedAngle(family) || kinds::integratesOverAngles(family));
}

bool refusesComparison(const RunRequest& r) { return debyeCompared(r) && refusesDebyeComparison(r.graph); }

RunResult comparisonRefused(RunResult out)
{
    const char* ticked = out.request.debye.comparison == DebyeComparison::GeometricOptics ? "goDebye" : "mieDebye";
    return refused(std::move(out), kScanComparisonReason, kScanComparisonTitle, ticked);
}

bool cellComparesDebye(const RunRequest& r)
{
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    // In a Gaussian beam each cell is the reference's beam sums less the orders' at the map's angle
    // (the orders less their rays are refused there, and the beam's convergence maps would record
    // one series' sums under the other's name).
    const bool light = r.light.illumination == kinds::Illumination::PlaneWave ||
                       (r.light.illumination == kinds::Illumination::Gaussian && debyeCompared(r) &&
                        r.light.beam.map == Light::Beam::Map::None);
    return (debyeCompared(r) || debyeLessRays(r)) && light && kinds::isTwoParameterMap(row.family) &&
           kinds::particleCellsOf(row.family, row.variant.value_or(kinds::kFirstVariant)) ==
               kinds::ParticleCells::FixedAngle;
}

namespace {

// The reference's amplitudes minus the orders' at each computed angle both hold.
void subtractOrders(const AngleGrid& reference, AngleGrid& g)
{
    const auto held = static_cast<std::int32_t>(std::min(g.s1.size(), reference.s1.size())) - 1;
    const std::int32_t last = std::min(g.lastComputed, held);
    for (std::int32_t j = std::max(g.firstComputed, 0); j <= last; ++j) {
        g.s1[j] = reference.s1[j] - g.s1[j];
        g.s2[j] = reference.s2[j] - g.s2[j];
    }
}

// The orders alone, as the Debye series' road sums them (in a Gaussian beam the beam's sums of them),
// over a grid of their own sized as an angle graph keeps it: their facts and amplitudes taken into
// `out` and `g`, their run into `orders` (stopped where the sums were, and then kept in `out` as the
// comparison's `debyeOrders`).
Series ordersRun(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                 Progress& progress, std::shared_ptr<RunResult>& orders)
{
    orders = std::make_shared<RunResult>(out);
    AngleGrid ordersGrid = g;
    RunRequest alone = r;
    alone.debye.comparison = DebyeComparison::None;
    const Series summed = r.light.shaped() ? beamAmplitudes(alone, x, m, ordersGrid, *orders, progress)
                                           : debyeAmplitudes(r, x, m, ordersGrid, *orders, progress);
    if (summed == Series::Refused) {
        out = std::move(*orders);
        return Series::Refused;
    }
    sizeAngleAmplitudes(r, ordersGrid);
    out.series = orders->series;
    out.debyeSeries = orders->debyeSeries;
    out.efficiencies = orders->efficiencies;
    out.beam = orders->beam;
    // The beam's convergence maps are the orders' records, beside the limits `beam` holds; "L v M"
    // sums the map's one angle, the reference's too.
    out.beamMaps = orders->beamMaps;
    if (r.light.shaped() && r.light.beam.map == Light::Beam::Map::Terms) {
        g.firstComputed = ordersGrid.firstComputed;
        g.lastComputed = ordersGrid.lastComputed;
    }
    g.s1 = ordersGrid.s1;
    g.s2 = ordersGrid.s2;
    orders->angles = std::move(ordersGrid);
    if (summed == Series::Stopped) {
        orders->outcome = Outcome::Stopped;
        out.debyeOrders = orders;
    }
    return summed;
}

} // namespace

Series debyeComparedAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                               Progress& progress)
{
    std::shared_ptr<RunResult> orders;
    if (const Series summed = ordersRun(r, x, m, g, out, progress, orders); summed != Series::Complete)
        return summed;

    // The reference over the same grid (in a Gaussian beam, under the same beam).
    const RunRequest rr = debyeReferenceRequest(r);
    auto reference = std::make_shared<RunResult>(angleResultOf(rr));
    reference->series.sizeParameter = x;
    reference->series.relativeIndex = m;
    AngleGrid referenceGrid = g;
    referenceGrid.s1.clear();
    referenceGrid.s2.clear();
    const Series referred = rr.light.shaped()                ? beamAmplitudes(rr, x, m, referenceGrid, *reference, progress)
                            : rr.method == kinds::Method::Mie ? mieAmplitudes(rr, x, m, referenceGrid, *reference, progress)
                                                              : rayAmplitudes(rr, x, m, referenceGrid, *reference, progress);
    out.debyeOrders = std::move(orders);
    if (referred == Series::Refused) {
        out = refused(std::move(out), reference->reason, reference->title, reference->setting);
        return Series::Refused;
    }
    sizeAngleAmplitudes(rr, referenceGrid);
    if (referred == Series::Stopped)
        reference->outcome = Outcome::Stopped;
    else
        subtractOrders(referenceGrid, g);
    out.efficiencies = reference->efficiencies;
    out.series.efficiencies = reference->series.efficiencies;
    reference->angles = std::move(referenceGrid);
    out.debyeReference = std::move(reference);
    return referred;
}

Series debyeLessRaysAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                               Progress& progress)
{
    // The reflection alone of a strongly absorbing sphere is its whole Mie series: no order's rays
    // are summed, none are taken away.
    if (!sumsDebyeOrders(r, x, m))
        return debyeAmplitudes(r, x, m, g, out, progress);
    std::shared_ptr<RunResult> orders;
    if (const Series summed = ordersRun(r, x, m, g, out, progress, orders); summed != Series::Complete)
        return summed;

    // The rays over the same window, on the grid's indices.
    DebyeSeriesInput in;
    in.x = x;
    in.m = m;
    in.nang = g.angleCount;
    in.jMin = g.firstComputed;
    in.jMax = g.lastComputed;
    debyeOrdersOf(r, in);
    progress.stage("Rays");
    const auto selected = std::count(in.rayFlags.begin(), in.rayFlags.end(), std::int16_t{1});
    const double total = std::max<double>(1, static_cast<double>(g.lastComputed - g.firstComputed + 1) * selected);
    double done = 0;
    auto angle = [&](std::int32_t) {
        done += 1;
        progress.fraction(std::min(1.0, done / total));
        return !progress.stopRequested();
    };
    std::vector<std::complex<double>> window1, window2;
    const bool complete = subtractedRays(r, in, window1, window2, TermHook::Of(angle)) && !progress.stopRequested();
    auto rays = std::make_shared<RunResult>(angleResultOf(debyeReferenceRequest(r)));
    rays->series.sizeParameter = x;
    rays->series.relativeIndex = m;
    AngleGrid raysGrid = g;
    raysGrid.s1.assign(g.s1.size(), {0, 0});
    raysGrid.s2.assign(g.s2.size(), {0, 0});
    const std::int32_t from = std::max(in.jMin, 1);
    const auto held = static_cast<std::int32_t>(std::min(raysGrid.s1.size(), raysGrid.s2.size())) - 1;
    const std::int32_t to = std::min({in.jMax, held, from + static_cast<std::int32_t>(window1.size()) - 1});
    for (std::int32_t j = from; complete && j <= to; ++j) {
        raysGrid.s1[static_cast<std::size_t>(j)] = window1[static_cast<std::size_t>(j - from)];
        raysGrid.s2[static_cast<std::size_t>(j)] = window2[static_cast<std::size_t>(j - from)];
    }
    // The axial rays have no finite amplitude at 0 and 180 degrees: an axis that ends there takes
    // its neighbour's, as every ray sum does.
    auto copy = [&](std::int32_t into, std::int32_t of) {
        if (of < from || of > to || into < 0 || into > held)
            return;
        raysGrid.s1[static_cast<std::size_t>(into)] = raysGrid.s1[static_cast<std::size_t>(of)];
        raysGrid.s2[static_cast<std::size_t>(into)] = raysGrid.s2[static_cast<std::size_t>(of)];
    };
    if (complete && r.angles.min == 0)
        copy(0, 1);
    if (complete && r.angles.max == 180)
        copy(2 * g.angleCount - 1, 2 * g.angleCount - 2);
    if (!complete)
        rays->outcome = Outcome::Stopped;
    // The orders less their rays at every angle the orders summed.
    for (std::int32_t j = from; complete && j <= std::min(g.lastComputed, held); ++j) {
        g.s1[static_cast<std::size_t>(j)] -= raysGrid.s1[static_cast<std::size_t>(j)];
        g.s2[static_cast<std::size_t>(j)] -= raysGrid.s2[static_cast<std::size_t>(j)];
    }
    rays->angles = std::move(raysGrid);
    orders->debyeReference = rays;
    out.debyeOrders = std::move(orders);
    out.debyeReference = std::move(rays);
    return complete ? Series::Complete : Series::Stopped;
}

} // namespace engine
