// The angle graphs of one sphere in a Gaussian beam by the Debye series: the functions of x and
// m x and the surface coefficients of every partial wave, the selected ray orders' An2 and Bn2
// summed (the beam sums are linear in them), then for the beam (and, with multiple beams, for the
// beam mirrored through the axis, added) the beam-shape coefficients and the beam sums on the
// workers, as the Mie series' run under a beam does. The convergence maps take each order's
// coefficients as a set of their own, as the window's records have always had them.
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

} // namespace

Series debyeBeamAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                           Progress& progress)
{
    using namespace beam_parts;
    const Light::Beam& b = r.light.beam;
    if (!beamValuesPass(b, out) || !mapPasses(b, out))
        return Series::Refused;
    const double absMx = std::abs(m * x);
    // The convergence graph sums further than the series needs.
    const bool convergence = kinds::scansSeriesTerms(kinds::rowOf(r.graph).family);
    const SeriesLength len = DebyeSeriesLength(x, absMx, convergence);
    if (absMx > kTermCountLimit || len.tooLong) {
        out = refused(std::move(out), "Reduce radius or increase wavelength", "Error", "radius");
        return Series::Refused;
    }
    if (std::find(r.debye.orders.begin(), r.debye.orders.end(), 1) == r.debye.orders.end()) {
        out = refused(std::move(out), "No rays selected", "Error", "rays");
        return Series::Refused;
    }
    const beams::GaussianBeam beam = gaussianBeam(b, r.light.wavelengths.front(), r.sphere.medium.front());
    const double s = 1 / (beam.waveNumber * b.w0);
    const beams::SeriesLimits limits = beamLimits(b, beam, beams::DebyeBeamLmax(x), false);

    progress.stage("Debye coefficients");
    auto mxOrder = [&progress](std::int32_t) { return !progress.stopRequested(); };
    const beams::BeamDebyeFunctions functions =
        beams::BeamDebyeCoefficients(x, m, limits.lmax, len.termCount, r.debye.recursion, TermHook::Of(mxOrder));
    if (functions.status == DebyeStatus::Refused) {
        out = refused(std::move(out), "Absorption too strong for the Debye series: select the order 0 alone", "Error",
                      "rays");
        return Series::Refused;
    }
    if (functions.status == DebyeStatus::Abandoned || progress.stopRequested())
        return Series::Stopped;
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
        beams::GaussianBeam passBeam = beam;
        if (pass == 1) {  // the beam mirrored through the axis: the same half-width, waist and distance
            passBeam.x0 = -beam.x0;
            passBeam.y0 = -beam.y0;
        }
        progress.stage("Beam-shape coefficients");
        const beams::BeamShapeCoefficients shape = beamShape(r, shapeInput(passBeam, limits, b.minValue), progress);
        if (shape.status == beams::BeamShapeStatus::Stopped)
            return Series::Stopped;
        if (shape.status != beams::BeamShapeStatus::Complete) {
            out = refused(std::move(out),
                          "The beam-shape coefficients leave the range of numbers: raise Jmax1 or choose a wider beam",
                          "Error", "beam");
            return Series::Refused;
        }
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
    if (b.central)
        return centralBeamRays(r, x, m, g, out, progress);
    return Series::Complete;
}

} // namespace engine
