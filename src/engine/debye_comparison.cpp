// The Debye series' ray orders compared with the whole Mie series or with geometrical optics: both
// summed over the same grid of angles, the graph drawn from the reference's amplitudes minus the
// orders'. Summed every order, the difference from the Mie series is nothing but rounding.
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

bool scanRefusesComparison(const RunRequest& r)
{
    return debyeCompared(r) && scanRefusesDebyeComparison(kinds::rowOf(r.graph).family, kinds::efficiencyOf(r.graph));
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

} // namespace

Series debyeComparedAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                               Progress& progress)
{
    // The orders alone, as the Debye series' road sums them.
    auto orders = std::make_shared<RunResult>(out);
    AngleGrid ordersGrid = g;
    const Series summed = debyeAmplitudes(r, x, m, ordersGrid, *orders, progress);
    if (summed == Series::Refused) {
        out = std::move(*orders);
        return Series::Refused;
    }
    sizeAngleAmplitudes(r, ordersGrid);
    out.series = orders->series;
    out.debyeSeries = orders->debyeSeries;
    out.efficiencies = orders->efficiencies;
    g.s1 = ordersGrid.s1;
    g.s2 = ordersGrid.s2;
    orders->angles = std::move(ordersGrid);
    if (summed == Series::Stopped) {
        orders->outcome = Outcome::Stopped;
        out.debyeOrders = std::move(orders);
        return Series::Stopped;
    }

    // The reference over the same grid.
    const RunRequest rr = debyeReferenceRequest(r);
    auto reference = std::make_shared<RunResult>(angleResultOf(rr));
    reference->series.sizeParameter = x;
    reference->series.relativeIndex = m;
    AngleGrid referenceGrid = g;
    referenceGrid.s1.clear();
    referenceGrid.s2.clear();
    const Series referred = rr.method == kinds::Method::Mie
                                ? mieAmplitudes(rr, x, m, referenceGrid, *reference, progress)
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

} // namespace engine
