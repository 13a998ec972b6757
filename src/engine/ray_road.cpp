// The amplitudes of the ray and approximation methods over the grid's window: Rayleigh scattering,
// Fraunhofer diffraction, the ray sums of geometrical optics (Descartes, Young, Young mod,
// Young + Airy), Airy theory, Huygens' wavefront sum, the aperture, the surface waves and the
// van de Hulst glory. Each calls its kernel with the inputs and in the order the
// window's routines always have, so that the numbers are the same bits.
#include <algorithm>
#include <cmath>

#include "control/angle_results.h"
#include "engine/roads.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "parallel/jobs.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/aperture.h"
#include "scattering/rays/glory.h"
#include "scattering/rays/huygens.h"
#include "scattering/rays/surface_waves.h"
#include "scattering/rays/debye_rays.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/geometrical_optics.h"
#include "scattering/rays/rayleigh.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"
#include "settings/ray_efficiencies.h"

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
// range starts at 0 degrees, the window's last index the one before it when the range ends at 180
// (a shaped beam's grid there under the sun's disc), each only from an index the window computed.
void copyEndValues(const RunRequest& r, AngleGrid& g, std::int32_t first, std::int32_t last)
{
    const double top = r.light.shaped() ? beamGridSpanOf(r).max : r.angles.max;
    auto copy = [&](std::int32_t to, std::int32_t from) {
        if (from < first || from > last || to < 0 || to >= static_cast<std::int32_t>(g.s1.size()))
            return;
        g.s1[static_cast<std::size_t>(to)] = g.s1[static_cast<std::size_t>(from)];
        g.s2[static_cast<std::size_t>(to)] = g.s2[static_cast<std::size_t>(from)];
    };
    if (r.angles.min == 0)
        copy(0, 1);
    if (top == 180)
        copy(last, last - 1);
}

// Whether the run's angles are a scan point's, on the grid from 0 degrees (the fixed angle, or the
// power's angles), or a cell's of a map over two parameters (the map's one angle), rather than
// along the graph's x axis.
bool onScanGrid(const RunRequest& r)
{
    return kinds::scannedOf(r.graph) != kinds::Scanned::None || kinds::isTwoParameterMap(kinds::rowOf(r.graph).family);
}

// Whether the beam's sums the rays are added to lie on the grid from 0 degrees: a scan point's or a
// cell's, an angle map's column, whose beam sums the map's grid from 0 degrees, or a frequency
// sample of the impulse response, whose beam sums its rows' grid from 0 degrees (an angle graph's
// begin at its least angle).
bool onGridFromZero(const RunRequest& r)
{
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    return onScanGrid(r) || kinds::isAngleMap(family) || kinds::isImpulseResponse(family);
}

// A shaped beam (Young mod under a Gaussian or top-hat beam): the rays keep their whole deviations
// and the angles follow the graph's x axis from its first point, indices 1 .. the graph's points
// (the window's arithmetic of the point count); each ray weighted by the beam's profile at its
// impact parameter, the centre (the dialog's y0, seen from below the axis) and half-width in radii.
// Multiple beams: the rays see a beam on the axis 2 um wide, whatever the dialog says.
// A point of a graph against an x quantity (the central beam's rays) has no angle axis, and an
// angle map's column sums the map's grid: their rays go where the beam's sums are, the window on
// the grid from 0 degrees.
void beamRays(const RunRequest& r, rays::RaySumSettings& s, std::int32_t& first, std::int32_t& last)
{
    const Light::Beam& b = r.light.beam;
    s.beam = true;
    // The central beam's rays are lit evenly.
    s.profile = r.light.illumination == kinds::Illumination::TopHat ? rays::BeamProfile::TopHat
                : b.central                                          ? rays::BeamProfile::Uniform
                                                                     : rays::BeamProfile::Gaussian;
    s.beamCentre = -b.y0 / s.radius;
    s.beamHalfWidth = b.w0 / s.radius;
    if (b.multiple) {
        s.beamCentre = 0;
        s.beamHalfWidth = 2 / s.radius;
    }
    if (onGridFromZero(r)) {
        s.thetaStart = 0;
        return;
    }
    // The angles shown reckoned from the least of them, as without the sun's disc, and the disc's
    // before and after them on the same steps.
    const AngleGrid g = angleGridOf(r);
    s.startIndex = g.firstPoint;
    first = 1;
    last = clampedInt32(g.anglePoints);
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

Series diffraction(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out)
{
    keep(rays::diffractionAmplitudes(x, diffractionVariant(r), g.angleCount, g.firstComputed, g.lastComputed), g);
    // The optical theorem with the forward amplitude x^2 / 2 of an opaque disc of the sphere's
    // outline: a clear sphere's extinction is twice its cross section, all of it scattered.
    out.series.efficiencies = settings::clearToRays(x, m.imag());
    if (out.series.efficiencies)
        out.efficiencies = {rays::kDiffractionEfficiency, rays::kDiffractionEfficiency, 0, 0, 0};
    return Series::Complete;
}

// The amplitudes the grid holds over the window's indices, those past its end 0.
void fillFrom(const AngleGrid& g, rays::WindowAmplitudes& w)
{
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        const auto i = static_cast<std::size_t>(j);
        if (j >= 0 && i < g.s1.size() && i < g.s2.size()) {
            w.S1(j) = g.s1[i];
            w.S2(j) = g.s2[i];
        }
    }
}

// The window's amplitudes written over the grid's, what the grid holds outside the window kept.
void keepOnto(const rays::WindowAmplitudes& w, AngleGrid& g)
{
    const auto size = std::max({static_cast<std::size_t>(std::max(2 * g.angleCount, w.last + 1)), g.s1.size(), g.s2.size()});
    g.s1.resize(size);
    g.s2.resize(size);
    for (std::int32_t j = w.first; j <= w.last; ++j) {
        g.s1[static_cast<std::size_t>(j)] = w.S1(j);
        g.s2[static_cast<std::size_t>(j)] = w.S2(j);
    }
}

// `onto`: the sums (and the diffraction term, where asked for) are added to what the grid holds
// over the window (the central beam's rays added to the beam's sums), not started from nothing or
// the diffraction term.
Series raySums(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
               Progress& progress, bool onto = false)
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

    std::int32_t first = g.firstComputed, last = g.lastComputed;
    if (r.light.shaped())
        beamRays(r, s, first, last);
    rays::WindowAmplitudes w = withDiffraction && !onto && !s.beam
                                   ? rays::diffractionAmplitudes(x, diffractionVariant(r), g.angleCount, first, last)
                               : s.beam ? rays::WindowAmplitudes::unclipped(first, last)
                                        : rays::WindowAmplitudes(g.angleCount, first, last);
    if (onto)
        fillFrom(g, w);
    // Under a shaped beam the angles follow the graph's axis, not the plane wave's grid from 0
    // degrees: the drop's shadow adds its diffraction term at the rays' angles, as the rays add
    // theirs (Descartes: the intensities), onto the beam's sums under the central beam.
    if (withDiffraction && (s.beam || onto))
        rays::addDiffractionTerm(s, diffractionVariant(r), w);
    // The forward amplitude of the efficiencies, kept apart when the window leaves index 1 out.
    const bool clear = settings::clearToRays(x, m.imag());
    const bool forwardApart = clear && !w.contains(1);
    std::complex<double> forward1, forward2;
    if (forwardApart && withDiffraction && !onto)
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
    if (onto)
        keepOnto(w, g);
    else
        keep(w, g);
    // (A scan point under a beam keeps the sums at its own angles: it has no axis with ends.)
    if (!(s.beam && onScanGrid(r)))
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

Series refuseInput(RunResult& out, std::string reason, const char* setting)
{
    out = refused(std::move(out), std::move(reason), "Input error", setting);
    return Series::Refused;
}

std::string mostRaysOrStrips() { return std::to_string(rays::kMostRaysOrStrips); }

// Huygens' sum over the wavefront of each selected order's rays: the angles of an order on all
// cores, a few at a time (each job worth some 20000 terms); each angle's sum is its own, added to
// the orders before it afterwards in the order one thread would, so that the amplitudes do not
// depend on the thread count. The rays of the last order traced are kept.
Series huygens(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
               Progress& progress)
{
    if (r.rays.count == 0)
        return refuseInput(out, "The number of rays must be a whole number from 1 to " + mostRaysOrStrips(), "angle");
    if (selectedOrderCount(r) == 0)
        return refuseNoRays(out);
    rays::WindowAmplitudes s(g.angleCount, g.firstComputed, g.lastComputed);
    const std::vector<std::int32_t> angles = rays::huygensAngles(s);
    const auto count = static_cast<std::int32_t>(angles.size());
    std::vector<rays::AmplitudePair> values(angles.size());
    std::vector<std::uint8_t> computed(angles.size());
    progress.stage("Huygens");
    const double total = std::max(1.0, static_cast<double>(count) * selectedOrderCount(r));
    double before = 0;
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    for (std::int32_t p = 0; p <= r.rays.highestOrder; ++p) {
        if (!orderSelected(r, p))
            continue;
        rays::HuygensRays traced = rays::traceHuygensRays(x, m.real(), p, r.rays.count);
        const rays::HuygensWavefront wave = rays::huygensWavefront(traced);
        out.huygensRays = std::move(traced);
        const auto points = static_cast<std::int64_t>(wave.px.size());
        const auto perJob =
            static_cast<std::int32_t>(std::max<std::int64_t>(1, 20000 / std::max<std::int64_t>(1, points)));
        const std::int32_t jobs = (count + perJob - 1) / perJob;
        std::fill(computed.begin(), computed.end(), 0);
        const parallel::JobsResult run = parallel::runJobs(
            jobs,
            [&](std::int32_t job, parallel::JobControl& control) {
                const std::int32_t end = std::min(count, (job + 1) * perJob);
                for (std::int32_t k = job * perJob; k < end; ++k) {
                    values[static_cast<std::size_t>(k)] = rays::huygensDirection(wave, x, g.angleCount, angles[k]);
                    computed[static_cast<std::size_t>(k)] = 1;
                    // Stop ends the sums after the angle being computed.
                    if (!control(k))
                        return;
                }
            },
            [&progress] { return progress.stopRequested(); },
            [&](std::int32_t done, std::int32_t) {
                progress.fraction((before + std::min(count, done * perJob)) / total);
            },
            threads);
        for (std::size_t k = 0; k < angles.size(); ++k) {
            if (!computed[k])
                continue;
            s.S1(angles[k]) += values[k].s1;
            s.S2(angles[k]) += values[k].s2;
        }
        if (run.stopped || progress.stopRequested())
            return Series::Stopped;
        before += count;
    }
    keep(s, g);
    out.series.efficiencies = false;
    return Series::Complete;
}

// The aperture's phasor sum over the strips of the angle box.
Series aperture(const RunRequest& r, double x, AngleGrid& g, RunResult& out)
{
    if (r.rays.count == 0)
        return refuseInput(out, "The number of strips must be a whole number from 1 to " + mostRaysOrStrips(), "angle");
    keep(rays::apertureAmplitudes(x, r.rays.count, g.angleCount, g.firstComputed, g.lastComputed), g);
    out.series.efficiencies = false;
    return Series::Complete;
}

// The van de Hulst glory over the backward half.
Series glory(const RunRequest& r, double x, AngleGrid& g, RunResult& out)
{
    if (!r.rays.gloryMin || !r.rays.gloryMax)
        return refuseInput(out, "The two van de Hulst coefficients must be numbers", "qmin");
    keep(rays::gloryAmplitudes(x, *r.rays.gloryMin, *r.rays.gloryMax, g.angleCount, g.firstComputed, g.lastComputed),
         g);
    out.series.efficiencies = false;
    return Series::Complete;
}

// The surface waves of the chord crossings p; the value at 0 degrees is the next angle's and the
// one at 180 degrees the angle's before, where the window holds them. Under the central beam they
// are added to Young mod's ray sums of the selected orders, each ray with its complex conjugate
// (and the efficiencies are the rays').
Series surfaceWaves(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                    Progress& progress)
{
    const RayOptions::Surface& o = r.rays.surface;
    if (o.p <= 0)
        return refuseInput(out, "Surface wave calculations are valid only for p > 0", "rays");
    const bool central = r.rays.conjugate;
    if (central) {
        RunRequest young = r;
        young.method = Method::YoungMod;
        if (const Series rays = raySums(young, x, m, g, out, progress); rays != Series::Complete)
            return rays;
    }
    const double lambda = r.light.wavelengths.front();
    rays::SurfaceWaveSettings s;
    s.x = x;
    s.m = m.real();
    // The radius of the size parameter, as a sample of a size distribution has its own.
    s.radius = radiusForSizeParameter(x, lambda, r.sphere.medium.front());
    s.wavelength = lambda;
    s.qMin = o.qMin;
    s.qMax = o.qMax;
    s.p = o.p;
    s.factor = o.factor;
    s.form = o.form;
    s.paths = o.paths;
    s.phaseCorrection = o.phaseCorrection;
    const std::int32_t first = g.firstComputed, last = g.lastComputed, end = 2 * g.angleCount - 1;
    rays::WindowAmplitudes w(g.angleCount, first, last);
    if (central)
        fillFrom(g, w);
    rays::addSurfaceWaves(s, w);
    if (central)
        keepOnto(w, g);
    else
        keep(w, g);
    auto copy = [&](std::int32_t to, std::int32_t from) {
        g.s1[static_cast<std::size_t>(to)] = g.s1[static_cast<std::size_t>(from)];
        g.s2[static_cast<std::size_t>(to)] = g.s2[static_cast<std::size_t>(from)];
    };
    if (end >= 2 && first == 1)
        copy(1, 2);
    if (end >= 2 && last == end)
        copy(end, end - 1);
    if (!central)
        out.series.efficiencies = false;
    return Series::Complete;
}

} // namespace

bool subtractedRays(const RunRequest& r, const DebyeSeriesInput& in, std::vector<std::complex<double>>& s1,
                    std::vector<std::complex<double>>& s2, TermHook angleDone)
{
    rays::WindowAmplitudes w = r.rays.diffraction
                                   ? rays::diffractionAmplitudes(in.x, diffractionVariant(r), in.nang, in.jMin, in.jMax)
                                   : rays::WindowAmplitudes(in.nang, in.jMin, in.jMax);
    rays::DebyeRaySettings s;
    s.x = in.x;
    s.m = in.m;
    s.nang = in.nang;
    s.conjugate = r.rays.conjugate;
    for (std::int32_t p = 0; p <= in.rayOrderMax; ++p) {
        if (static_cast<std::size_t>(p) >= in.rayFlags.size() || in.rayFlags[static_cast<std::size_t>(p)] != 1)
            continue;
        const rays::RayTable table = rays::debyeRayTable(s.m.real(), p);
        if (!rays::addDebyeRayAngles(s, p, table, w, w.first, w.last, angleDone))
            return false;
    }
    s1 = std::move(w.s1);
    s2 = std::move(w.s2);
    return true;
}

bool lessSubtractedRays(const RunRequest& r, const DebyeSeriesInput& in, std::vector<std::complex<double>>& s1,
                        std::vector<std::complex<double>>& s2, std::int32_t heldFrom, TermHook angleDone)
{
    std::vector<std::complex<double>> rays1, rays2;
    if (!subtractedRays(r, in, rays1, rays2, angleDone))
        return false;
    // (The rays' window begins at index 1: the axis at 0 degrees has no ray sum.)
    const std::int64_t first = std::max(in.jMin, 1);
    for (std::size_t n = 0; n < rays1.size() && n < rays2.size(); ++n) {
        const std::int64_t k = first + static_cast<std::int64_t>(n) - heldFrom;
        if (k < 0 || static_cast<std::size_t>(k) >= s1.size() || static_cast<std::size_t>(k) >= s2.size())
            continue;
        s1[static_cast<std::size_t>(k)] -= rays1[n];
        s2[static_cast<std::size_t>(k)] -= rays2[n];
    }
    return true;
}

Series centralBeamRays(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                       Progress& progress)
{
    // The rays of the Debye series' selected orders summed as Descartes sums them (intensities, no
    // phases), each with its complex conjugate, lit evenly, and the diffraction term where the
    // request asks for it: all of them added to the beam's sums, none written over them.
    RunRequest rays = r;
    rays.method = Method::Descartes;
    rays.rays.orders = r.debye.orders;
    rays.rays.highestOrder = r.debye.highestOrder;
    rays.rays.conjugate = true;
    const Series series = raySums(rays, x, m, g, out, progress, true);
    out.series.efficiencies = false;  // the sums under a beam form none
    out.efficiencies = {};
    return series;
}

bool isRayMethod(kinds::Method m) { return settings::isRayOrApproximation(m); }

bool refusesComplexIndex(const RunRequest& r, const ComplexIndex& index, RunResult& out)
{
    if (!kinds::rowOf(r.method).realIndexOnly || index.k == 0)
        return false;
    const std::string_view name = kinds::rowOf(r.method).sentenceName;
    out = refused(std::move(out), std::string(name) + " takes a real refractive index.", "Real refractive index",
                  "refractImag");
    return true;
}

Series rayAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                     Progress& progress)
{
    if (refusesComplexIndex(r, r.sphere.index.front(), out))
        return Series::Refused;
    switch (r.method) {
    case Method::Rayleigh: return rayleigh(x, m, g, out);
    case Method::Diffraction: return diffraction(r, x, m, g, out);
    case Method::Airy: return airy(r, x, m, g, out, progress);
    case Method::Huygens: return huygens(r, x, m, g, out, progress);
    case Method::Aperture: return aperture(r, x, g, out);
    case Method::VanDeHulst: return glory(r, x, g, out);
    case Method::SurfaceWave: return surfaceWaves(r, x, m, g, out, progress);
    default: return raySums(r, x, m, g, out, progress);
    }
}

} // namespace engine
