// The amplitudes of the ray and approximation methods over the grid's window: Rayleigh scattering,
// Fraunhofer diffraction, the ray sums of geometrical optics (Descartes, Young, Young mod,
// Young + Airy) and Airy theory. Each calls its kernel with the inputs and in the order the
// window's routines always have, so that the numbers are the same bits.
#include <algorithm>
#include <cmath>

#include "engine/roads.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "parallel/jobs.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/geometrical_optics.h"
#include "scattering/rays/rayleigh.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

using kinds::Method;

// Angles per job of the ray sums: some tens of ray searches each.
constexpr std::int32_t kAnglesPerJob = 32;

rays::DiffractionVariant diffractionVariant(const RunRequest& r)
{
    return r.rays.variant == DiffractionKind::PartialWaves ? rays::DiffractionVariant::PartialWaves
                                                          : rays::DiffractionVariant::Disc;
}

bool orderSelected(const RunRequest& r, std::int32_t p)
{
    return p >= 0 && static_cast<std::size_t>(p) < r.rays.orders.size() && r.rays.orders[static_cast<std::size_t>(p)] == 1;
}

std::int32_t selectedOrderCount(const RunRequest& r)
{
    std::int32_t n = 0;
    for (std::int32_t p = 0; p <= r.rays.highestOrder; ++p)
        n += orderSelected(r, p) ? 1 : 0;
    return n;
}

// The window's amplitudes on the grid's vectors, indexed by angle index.
void keep(const rays::WindowAmplitudes& w, AngleGrid& g)
{
    const auto size = static_cast<std::size_t>(std::max(2 * g.angleCount, w.last + 1));
    g.s1.assign(size, {});
    g.s2.assign(size, {});
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        g.s1[static_cast<std::size_t>(j)] = w.S1(j);
        g.s2[static_cast<std::size_t>(j)] = w.S2(j);
    }
}

// The axial rays have no finite amplitude at 0 and 180 degrees: index 0 takes index 1 when the
// range starts at 0 degrees, the window's last index the one before it when the range ends at 180,
// each only from an index the window computed.
void copyEndValues(const RunRequest& r, AngleGrid& g, std::int32_t first, std::int32_t last)
{
    auto copy = [&](std::int32_t to, std::int32_t from) {
        if (from < first || from > last || to < 0 || to >= static_cast<std::int32_t>(g.s1.size()))
            return;
        g.s1[static_cast<std::size_t>(to)] = g.s1[static_cast<std::size_t>(from)];
        g.s2[static_cast<std::size_t>(to)] = g.s2[static_cast<std::size_t>(from)];
    };
    if (r.angles.min == 0)
        copy(0, 1);
    if (r.angles.max == 180)
        copy(last, last - 1);
}

Series refuseNoRays(RunResult& out)
{
    out = refused(std::move(out), "No rays selected", "Error", "rays");
    return Series::Refused;
}

Series rayleigh(double x, std::complex<double> m, AngleGrid& g, RunResult& out)
{
    keep(rays::rayleighAmplitudes(x, m.real(), g.angleCount, g.firstComputed, g.lastComputed), g);
    const double q = rays::rayleighEfficiency(x, m.real());
    out.efficiencies = {q, q, 0, 0, 0};
    return Series::Complete;
}

Series diffraction(const RunRequest& r, double x, AngleGrid& g, RunResult& out)
{
    keep(rays::diffractionAmplitudes(x, diffractionVariant(r), g.angleCount, g.firstComputed, g.lastComputed), g);
    // The optical theorem with the forward amplitude x^2 / 2 of an opaque disc of the sphere's
    // outline: a clear sphere's extinction is twice its cross section, all of it scattered.
    out.series.efficiencies = r.sphere.index.front().k == 0;
    if (out.series.efficiencies)
        out.efficiencies = {rays::kDiffractionEfficiency, rays::kDiffractionEfficiency, 0, 0, 0};
    return Series::Complete;
}

Series raySums(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
               Progress& progress)
{
    const bool withDiffraction = r.rays.diffraction;
    if (selectedOrderCount(r) == 0 && !withDiffraction)
        return refuseNoRays(out);
    const double lambda = r.light.wavelengths.front();
    const double medium = r.sphere.medium.front();
    rays::RaySumSettings s;
    s.x = x;
    s.m = m;
    s.method = r.method == Method::Descartes ? rays::RaySum::Descartes
               : r.method == Method::Young   ? rays::RaySum::Young
               : r.method == Method::YoungAiry ? rays::RaySum::YoungAiry
                                               : rays::RaySum::YoungMod;
    s.nang = g.angleCount;
    s.conjugate = r.rays.conjugate;
    s.radius = radiusForSizeParameter(x, lambda, medium);  // a = x / k
    s.wavelength = lambda;
    s.thetaStart = r.angles.min * kPi / 180;

    const std::int32_t first = g.firstComputed, last = g.lastComputed;
    rays::WindowAmplitudes w = withDiffraction
                                   ? rays::diffractionAmplitudes(x, diffractionVariant(r), g.angleCount, first, last)
                                   : rays::WindowAmplitudes(g.angleCount, first, last);
    // The forward amplitude of the efficiencies, kept apart when the window leaves index 1 out.
    const bool clear = r.sphere.index.front().k == 0;
    const bool forwardApart = clear && !w.contains(1);
    std::complex<double> forward1, forward2;
    if (forwardApart && withDiffraction)
        forward1 = rays::diffractionAmplitude(x, 0, diffractionVariant(r)).s1;

    progress.stage("Ray sums");
    const std::int32_t count = w.last - w.first + 1;
    const double total = std::max(1.0, static_cast<double>(std::max(count, 0)) * selectedOrderCount(r));
    double before = 0;
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    bool stopped = false;
    for (std::int32_t p = 0; p <= r.rays.highestOrder && !stopped; ++p) {
        if (!orderSelected(r, p))
            continue;
        const rays::RaySumOrder order = rays::prepareRaySumOrder(s, p);
        if (count > 0) {
            const std::int32_t jobs = (count + kAnglesPerJob - 1) / kAnglesPerJob;
            const parallel::JobsResult run = parallel::runJobs(
                jobs,
                [&](std::int32_t job, parallel::JobControl& control) {
                    const std::int32_t from = w.first + job * kAnglesPerJob;
                    rays::addRaySumAngles(s, order, w, from, from + kAnglesPerJob - 1, TermHook::Of(control));
                },
                [&progress] { return progress.stopRequested(); },
                [&](std::int32_t done, std::int32_t) {
                    progress.fraction((before + std::min(count, done * kAnglesPerJob)) / total);
                },
                threads);
            stopped = run.stopped || progress.stopRequested();
            before += count;
        }
        if (forwardApart)
            rays::addRaySumAngle(s, order, 1, forward1, forward2);
    }
    if (stopped)
        return Series::Stopped;
    keep(w, g);
    copyEndValues(r, g, first, last);
    out.series.efficiencies = clear;
    if (clear) {
        const double re = forwardApart ? forward1.real() : g.s1[1].real();
        const double qext = (4 / (x * x)) * re;
        out.efficiencies = {qext, qext, 0, 0, 0};
    }
    return Series::Complete;
}

Series airy(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out, Progress& progress)
{
    if (selectedOrderCount(r) == 0)
        return refuseNoRays(out);
    const double lambda = r.light.wavelengths.front();
    // The radius of the size parameter, as a sample of a size distribution has its own.
    const double radius = radiusForSizeParameter(x, lambda, r.sphere.medium.front());
    rays::WindowAmplitudes s(g.angleCount, g.firstComputed, g.lastComputed);
    progress.stage("Airy theory");
    const double total = std::max(1.0, static_cast<double>(s.last - s.first + 1) * selectedOrderCount(r));
    double done = 0;
    auto angle = [&](std::int32_t) {
        done += 1;
        progress.fraction(done / total);
        return !progress.stopRequested();
    };
    for (std::int32_t p = 0; p <= r.rays.highestOrder; ++p) {
        if (!orderSelected(r, p))
            continue;
        const auto bow = rays::airyRainbow(m.real(), p, radius, lambda);
        if (!bow)
            continue;  // no rainbow of this order at this index
        rays::addAiryOrder(*bow, x, s, TermHook::Of(angle));
        if (progress.stopRequested())
            return Series::Stopped;
    }
    keep(s, g);
    out.series.efficiencies = false;
    return Series::Complete;
}

} // namespace

bool isRayMethod(kinds::Method m)
{
    switch (m) {
    case Method::Rayleigh:
    case Method::Diffraction:
    case Method::Descartes:
    case Method::Young:
    case Method::YoungMod:
    case Method::YoungAiry:
    case Method::Airy:
        return true;
    default:
        return false;
    }
}

Series rayAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                     Progress& progress)
{
    if (kinds::rowOf(r.method).realIndexOnly && r.sphere.index.front().k != 0) {
        const std::string_view name = kinds::rowOf(r.method).sentenceName;
        out = refused(std::move(out), std::string(name) + " takes a real refractive index.", "Real refractive index",
                      "refractImag");
        return Series::Refused;
    }
    switch (r.method) {
    case Method::Rayleigh: return rayleigh(x, m, g, out);
    case Method::Diffraction: return diffraction(r, x, g, out);
    case Method::Airy: return airy(r, x, m, g, out, progress);
    default: return raySums(r, x, m, g, out, progress);
    }
}

} // namespace engine
