// The angle graphs of one sphere in a Gaussian beam by the Debye series: the functions of x and
// m x and the surface coefficients of every partial wave, the selected ray orders' An2 and Bn2
// summed (the beam sums are linear in them), then for the beam (and, with multiple beams, for the
// beam mirrored through the axis, added) the beam-shape coefficients and the beam sums on the
// workers, as the Mie series' run under a beam does. The convergence maps take each order's
// coefficients as a set of their own, as the window's records have always had them. Less
// geometrical optics, Young mod's sums of the orders under the beam are taken away last.
#include <algorithm>
#include <cmath>

#include "engine/beam_parts.h"
#include "engine/roads.h"
#include "numeric/constants.h"
#include "scattering/beams/beam_convergence.h"
#include "scattering/beams/debye_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/mie/series_length.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

using Complex = std::complex<double>;

using Coefficients = std::pair<std::vector<Complex>, std::vector<Complex>>;

// The selected ray orders' An2 and Bn2 summed in order of p; the last order's kept in `facts`,
// and each order's in `each` where it is given.
void orderSums(const RunRequest& r, const beams::BeamDebyeFunctions& functions, std::vector<Complex>& aSum,
               std::vector<Complex>& bSum, RunResult::BeamFacts& facts, std::vector<Coefficients>* each)
{
    const auto size = static_cast<std::size_t>(functions.size) + 1;
    aSum.assign(size, {0, 0});
    bSum.assign(size, {0, 0});
    const std::int32_t highest = std::min(r.debye.highestOrder, static_cast<std::int32_t>(r.debye.orders.size()) - 1);
    for (std::int32_t p = 0; p <= highest; ++p) {
        if (r.debye.orders[static_cast<std::size_t>(p)] != 1)
            continue;
        beams::RayOrderAn2Bn2(functions, p, facts.an2, facts.bn2);
        if (each != nullptr)
            each->emplace_back(facts.an2, facts.bn2);
        for (std::size_t n = 0; n < size; ++n) {
            aSum[n] += facts.an2[n];
            bSum[n] += facts.bn2[n];
        }
    }
}

using beam_parts::DebyeBeamShape;

// The checks of the orders in the beam and their functions: Complete, or the refusal in `out`, or
// Stopped.
Series debyeBeamSeries(const RunRequest& r, double x, std::complex<double> m, RunResult& out, Progress& progress,
                       DebyeBeamShape& d)
{
    using namespace beam_parts;
    const Light::Beam& b = r.light.beam;
    if (!beamValuesPass(b, out) || !mapPasses(b, out))
        return Series::Refused;
    if (!debyeBeamTermsPass(r, x, m, out))
        return Series::Refused;
    d.len = debyeBeamLength(r, x, m);
    if (std::find(r.debye.orders.begin(), r.debye.orders.end(), 1) == r.debye.orders.end()) {
        out = refused(std::move(out), "No rays selected", "Error", "rays");
        return Series::Refused;
    }
    d.beam = gaussianBeam(b, r.light.wavelengths.front(), r.sphere.medium.front());
    d.s = 1 / (d.beam.waveNumber * b.w0);
    d.limits = beamLimits(b, d.beam, beams::DebyeBeamLmax(x), false);

    progress.stage("Debye coefficients");
    auto mxOrder = [&progress](std::int32_t) { return !progress.stopRequested(); };
    d.functions =
        beams::BeamDebyeCoefficients(x, m, d.limits.lmax, d.len.termCount, r.debye.recursion, TermHook::Of(mxOrder));
    if (d.functions.status == DebyeStatus::Refused) {
        out = refused(std::move(out), "Absorption too strong for the Debye series: select the order 0 alone", "Error",
                      "rays");
        return Series::Refused;
    }
    if (d.functions.status == DebyeStatus::Abandoned || progress.stopRequested())
        return Series::Stopped;
    return Series::Complete;
}

// The beam-shape coefficients of pass `pass` (1: the beam mirrored through the axis, of the same
// half-width, waist and distance from the axis).
Series passShape(const RunRequest& r, const DebyeBeamShape& d, int pass, RunResult& out, Progress& progress,
                 beams::BeamShapeCoefficients& shape)
{
    using namespace beam_parts;
    beams::GaussianBeam passBeam = d.beam;
    if (pass == 1) {
        passBeam.x0 = -d.beam.x0;
        passBeam.y0 = -d.beam.y0;
    }
    progress.stage("Beam-shape coefficients");
    shape = beamShape(r, shapeInput(passBeam, d.limits, r.light.beam.minValue), progress);
    if (shape.status == beams::BeamShapeStatus::Stopped)
        return Series::Stopped;
    if (shape.status != beams::BeamShapeStatus::Complete) {
        out = refused(std::move(out),
                      "The beam-shape coefficients leave the range of numbers: raise Jmax1 or choose a wider beam",
                      "Error", "beam");
        return Series::Refused;
    }
    return Series::Complete;
}

// The orders' waves beyond geometrical optics: Young mod's sums of the same orders under the same
// beam (its profile at each ray's impact parameter, the diffraction term where the ray-order dialog
// asks for it) taken away from the beam's sums at every angle both hold. In a plane wave the
// window's series takes them away too; under the beam it drew the orders' whole sums instead, as if
// the subtraction had not been asked for.
Series lessTheOrdersRays(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                         Progress& progress)
{
    const RunRequest young = debyeReferenceRequest(r);
    RunResult rays = out;
    AngleGrid raysGrid = g;
    raysGrid.s1.clear();
    raysGrid.s2.clear();
    const Series series = rayAmplitudes(young, x, m, raysGrid, rays, progress);
    if (series == Series::Refused)
        out = refused(std::move(out), rays.reason, rays.title, rays.setting);
    if (series != Series::Complete)
        return series;
    const auto held = static_cast<std::int32_t>(std::min({g.s1.size(), raysGrid.s1.size(), raysGrid.s2.size()})) - 1;
    for (std::int32_t j = std::max(g.firstComputed, 0); j <= std::min(g.lastComputed, held); ++j) {
        g.s1[static_cast<std::size_t>(j)] -= raysGrid.s1[static_cast<std::size_t>(j)];
        g.s2[static_cast<std::size_t>(j)] -= raysGrid.s2[static_cast<std::size_t>(j)];
    }
    return Series::Complete;
}

} // namespace

SeriesLength debyeBeamLength(const RunRequest& r, double x, std::complex<double> m)
{
    // The convergence graph sums further than the series needs.
    return DebyeSeriesLength(x, std::abs(m * x), kinds::scansSeriesTerms(kinds::rowOf(r.graph).family));
}

bool debyeBeamTermsPass(const RunRequest& r, double x, std::complex<double> m, RunResult& out)
{
    if (std::abs(m * x) <= kTermCountLimit && !debyeBeamLength(r, x, m).tooLong)
        return true;
    out = refused(std::move(out), "Reduce radius or increase wavelength", "Error", "radius");
    return false;
}

namespace {

// The functions and each pass's beam-shape coefficients of the orders in the beam: Complete, or the
// refusal in `out`, or Stopped.
Series debyeBeamShape(const RunRequest& r, double x, std::complex<double> m, RunResult& out, Progress& progress,
                      DebyeBeamShape& d)
{
    Series checked = debyeBeamSeries(r, x, m, out, progress, d);
    for (int pass = 0; checked == Series::Complete && pass < (r.light.beam.multiple ? 2 : 1); ++pass)
        checked = passShape(r, d, pass, out, progress, d.passes.emplace_back());
    return checked;
}

} // namespace

Series debyeBeamChecks(const RunRequest& r, double x, std::complex<double> m, RunResult& out, Progress& progress,
                       BeamShapeSlot* kept)
{
    DebyeBeamShape d;
    const Series checked = debyeBeamShape(r, x, m, out, progress, d);
    if (checked == Series::Complete && kept)
        kept->debye = std::move(d);
    return checked;
}

Series debyeBeamAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                           Progress& progress, BeamShapeSlot* kept)
{
    using namespace beam_parts;
    const Light::Beam& b = r.light.beam;
    // The functions and coefficients kept from this sphere's checks are those they would form again.
    DebyeBeamShape d;
    if (kept && kept->debye) {
        d = std::move(*kept->debye);
        kept->debye.reset();
    } else if (const Series checked = debyeBeamShape(r, x, m, out, progress, d); checked != Series::Complete) {
        return checked;
    }
    const beams::SeriesLimits& limits = d.limits;
    const beams::BeamDebyeFunctions& functions = d.functions;
    const SeriesLength& len = d.len;
    const double s = d.s;
    const bool convergence = kinds::scansSeriesTerms(kinds::rowOf(r.graph).family);
    RunResult::BeamFacts facts{limits.lmax, limits.mmax, limits.mmax1, limits.jmax1, 0, 0, s, {}, {}};
    std::vector<Complex> aSum, bSum;
    // The convergence maps record each order's terms: the orders are summed as sets of their own.
    const bool maps = b.map != Light::Beam::Map::None;
    std::vector<Coefficients> each;
    orderSums(r, functions, aSum, bSum, facts, maps ? &each : nullptr);
    if (b.map == Light::Beam::Map::Terms)
        oneMapAngle(r, g);

    const auto size = static_cast<std::size_t>(std::max(2 * g.angleCount - 1, g.lastComputed)) + 1;
    g.s1.assign(size, {0, 0});
    g.s2.assign(size, {0, 0});
    const int passes = b.multiple ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const beams::BeamShapeCoefficients& shape = d.passes[static_cast<std::size_t>(pass)];
        facts.jmaxFirstPass = shape.jmaxFirstPass;
        facts.jmax = shape.jmax;
        beams::BeamAngleRun run = angleRunOf(r, g, limits);
        progress.stage("Beam sums");
        const double from = static_cast<double>(pass) / passes, share = 1.0 / passes;
        if (maps) {
            if (b.map == Light::Beam::Map::Terms)
                run.origin = 0;
            for (const Coefficients& c : each)
                run.sets.emplace_back().Build(shape, c.first, c.second, sumSettingsOf(b, false));
            // Each pass records afresh: the maps show the last beam's, as the window's always have.
            // "Angle v M": a row per angle summed and one more.
            beams::BeamMapRecords records = mapRecords(b, limits, g.lastComputed - g.firstComputed + 2);
            if (!sumAnglesRecorded(r, run, g.firstComputed, g.lastComputed, g.s1, g.s2, records, progress, from,
                                   share))
                return Series::Stopped;
            out.beamMaps = {records.rows, records.columns, std::move(records.record)};
            continue;
        }
        run.sets.emplace_back().Build(shape, aSum, bSum, sumSettingsOf(b, false));
        if (!sumAngles(r, run, g.firstComputed, g.lastComputed, g.s1, g.s2, progress, from, share))
            return Series::Stopped;
    }
    if (convergence) {  // the last order's own terms
        beams::BeamTermIntensities terms = beams::RayOrderTermIntensities(facts.an2, facts.bn2, len.termCount);
        out.convergence = {std::move(terms.perp), std::move(terms.para)};
    }
    out.beam = std::move(facts);
    out.series.nStop = len.nStop;
    out.series.nMx = len.nMx;
    out.series.termCount = len.termCount;
    out.series.efficiencies = false;  // the sums under a beam form none
    // The central beam: its rays are added to the beam's sums.
    if (b.central) {
        if (const Series rays = centralBeamRays(r, x, m, g, out, progress); rays != Series::Complete)
            return rays;
    }
    if (r.debye.subtractGeometricOptics)
        return lessTheOrdersRays(r, x, m, g, out, progress);
    return Series::Complete;
}

} // namespace engine
