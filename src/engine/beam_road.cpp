// The angle graphs of one sphere in a Gaussian beam by the Mie series: the beam-shape
// coefficients in the localized approximation, a row of partial waves to a job, then the beam
// sums over the grid's window of angles, a run of whole blocks of angles to a job. The beam is
// taken at its wavelength in the medium, as the size parameter is.
#include "engine/roads.h"
#include "engine/beam_limits.h"
#include "engine/beam_parts.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "numeric/constants.h"
#include "parallel/jobs.h"
#include "platform/core/numbers.h"
#include "scattering/beams/beam_convergence.h"
#include "scattering/beams/beam_rules.h"
#include "scattering/beams/beam_shape.h"
#include "scattering/beams/beam_sums.h"
#include "scattering/beams/mie_coefficients.h"
#include "scattering/beams/series_limits.h"
#include "scattering/mie/series_length.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace beam_parts {

using Complex = std::complex<double>;

beams::GaussianBeam gaussianBeam(const Light::Beam& b, double wavelength, double medium)
{
    return {beams::BeamWaveNumber(wavelength, medium), b.x0, b.y0, b.z0, b.w0};
}

beams::SeriesLimits beamLimits(const Light::Beam& b, const beams::GaussianBeam& beam, std::int32_t lmax, bool halved)
{
    if (b.limits)
        return {b.limits->lmax, b.limits->mmax, b.limits->mmax1, b.limits->jmax1};
    const beams::BeamFactors factors = beams::GaussianBeamFactors(beam, lmax);
    return {lmax, beams::BeamMmax(factors.besselArg[static_cast<std::size_t>(lmax)], halved), 70, 1000};
}

bool beamValuesPass(const Light::Beam& b, RunResult& out)
{
    if (!(b.w0 > 0) || !std::isfinite(b.w0)) {
        out = refused(std::move(out), "The beam half-width w0 must be greater than 0", "Input error", "beam");
        return false;
    }
    if (!std::isfinite(b.x0) || !std::isfinite(b.y0) || !std::isfinite(b.z0) || !std::isfinite(b.tilt)) {
        out = refused(std::move(out), "The beam centre and tilt must be numbers within the range of the program",
                      "Input error", "beam");
        return false;
    }
    return true;
}

beams::BeamShapeInput shapeInput(const beams::GaussianBeam& beam, const beams::SeriesLimits& limits, double minValue)
{
    beams::BeamShapeInput in;
    in.beam = beam;
    in.lmax = limits.lmax;
    in.mmax = limits.mmax;
    in.mmax1 = limits.mmax1;
    in.jmax1 = limits.jmax1;
    in.minValue = minValue;
    return in;
}

beams::BeamAngleRun angleRunOf(const RunRequest& r, const AngleGrid& g, const beams::SeriesLimits& limits)
{
    beams::BeamAngleRun run;
    // The grid of an angle graph begins at its least angle; a scan's fixed angle (the convergence
    // graph's as every graph's against an x quantity), an angle map's columns, the cells of a map
    // over two parameters and the impulse response's frequency samples are on the grid from 0
    // degrees, as the window's steps sum them.
    const kinds::GraphFamily family = kinds::rowOf(r.graph).family;
    const bool fromZero = kinds::scannedOf(r.graph) != kinds::Scanned::None || kinds::isAngleMap(family) ||
                          kinds::isTwoParameterMap(family) || kinds::isImpulseResponse(family);
    run.origin = fromZero ? 0.0 : r.angles.min * kPi / 180;
    // (Under the sun's disc the grid holds the disc's angles before the least shown.)
    run.originIndex = fromZero ? 1 : g.firstPoint;
    run.step = kHalfPi / (g.angleCount - 1);
    run.lmax = limits.lmax;
    run.mmax = limits.mmax;
    run.mmax1 = limits.mmax1;
    return run;
}

beams::BeamSumSettings sumSettingsOf(const Light::Beam& b, bool mie)
{
    beams::BeamSumSettings st;
    st.phi = b.tilt * kPi / 180;
    st.lock = b.lock;
    st.skipS1 = b.skipS1;
    st.skipS2 = b.skipS2;
    st.skipIncludesOrderZero = mie;
    st.termScale = mie ? 1.0 : -0.5;
    return st;
}

namespace {

int threadsOf(const RunRequest& r) { return r.threads > 0 ? r.threads : parallel::threadCount(); }

} // namespace

beams::BeamShapeCoefficients beamShape(const RunRequest& r, const beams::BeamShapeInput& in, Progress& progress)
{
    return beams::BeamShapeInJobs(in, [&](std::int32_t count, const std::function<void(std::int32_t)>& job) {
        return !parallel::runJobs(
                    count, [&job](std::int32_t i, parallel::JobControl&) { job(i); },
                    [&progress] { return progress.stopRequested(); }, {}, threadsOf(r))
                    .stopped;
    });
}

namespace {

// The sums of the angles first .. last, whole blocks of angles to a job, recording the maps where
// `records` is given.
bool sumAngleBlocks(const RunRequest& r, const beams::BeamAngleRun& run, std::int32_t first, std::int32_t last,
                    std::vector<Complex>& s1, std::vector<Complex>& s2, beams::BeamMapRecords* records,
                    Progress& progress, double from, double share)
{
    const std::int32_t count = last - first + 1;
    if (count <= 0)
        return true;
    const std::int32_t perJob = beams::BeamAnglesPerJob(count);
    const std::int32_t jobs = (count + perJob - 1) / perJob;
    const parallel::JobsResult result = parallel::runJobs(
        jobs,
        [&](std::int32_t job, parallel::JobControl& control) {
            beams::BeamBlockWork work;
            beams::BeamSumHooks hooks;
            hooks.order = beams::StepHook<beams::BeamOrderSum>::Of(control);
            const auto stopped = [&control] { return control.stopRequested(); };
            const std::int32_t to = std::min(count, (job + 1) * perJob);
            for (std::int32_t i = job * perJob; i < to; i += beams::kBeamAngleBlock) {
                const std::int32_t size = std::min(beams::kBeamAngleBlock, to - i);
                const auto at = static_cast<std::size_t>(first + i);
                const std::int32_t added =
                    records != nullptr
                        ? beams::AddRecordedBeamBlock(run, first + i, size, i, work, &s1[at], &s2[at], *records, stopped)
                        : beams::AddBeamAmplitudeBlock(run, first + i, size, work, &s1[at], &s2[at], hooks);
                if (added < size)
                    return;
            }
        },
        [&progress] { return progress.stopRequested(); },
        [&](std::int32_t done, std::int32_t total) {
            progress.fraction(from + share * static_cast<double>(done) / total);
        },
        threadsOf(r));
    return !result.stopped;
}

} // namespace

bool sumAngles(const RunRequest& r, const beams::BeamAngleRun& run, std::int32_t first, std::int32_t last,
               std::vector<Complex>& s1, std::vector<Complex>& s2, Progress& progress, double from, double share)
{
    return sumAngleBlocks(r, run, first, last, s1, s2, nullptr, progress, from, share);
}

bool sumAnglesRecorded(const RunRequest& r, const beams::BeamAngleRun& run, std::int32_t first, std::int32_t last,
                       std::vector<Complex>& s1, std::vector<Complex>& s2, beams::BeamMapRecords& records,
                       Progress& progress, double from, double share)
{
    return sumAngleBlocks(r, run, first, last, s1, s2, &records, progress, from, share);
}

} // namespace beam_parts

beams::SeriesLimits mieBeamLimits(const Light::Beam& b, double wavelength, double x, double medium)
{
    return beam_parts::beamLimits(b, beam_parts::gaussianBeam(b, wavelength, medium), beams::MieBeamLmax(x), true);
}

beams::SeriesLimits debyeBeamLimits(const Light::Beam& b, double wavelength, double x, double medium)
{
    return beam_parts::beamLimits(b, beam_parts::gaussianBeam(b, wavelength, medium), beams::DebyeBeamLmax(x), false);
}

namespace beam_parts {

using Map = Light::Beam::Map;

bool mapPasses(const Light::Beam& b, RunResult& out)
{
    if (b.map != Map::Terms)
        return true;
    if (!(b.mapAngle >= 0 && b.mapAngle <= 180)) {
        out = refused(std::move(out), "The angle of the convergence map must lie from 0 to 180 degrees.",
                      "Input error", "angle");
        return false;
    }
    return true;
}

beams::BeamMapRecords mapRecords(const Light::Beam& b, const beams::SeriesLimits& limits, std::int32_t angleRows)
{
    beams::BeamMapRecords rec;
    rec.terms = b.map == Map::Terms;
    rec.ratios = b.map == Map::Ratios;
    rec.termAmplitude = rec.ratioAmplitude = b.mapAmplitude;
    rec.rows = rec.ratios ? angleRows : limits.lmax + 1;
    rec.columns = limits.mmax + 1;
    for (auto& v : rec.record)
        v.assign(static_cast<std::size_t>(rec.rows) * static_cast<std::size_t>(rec.columns), 0.0);
    return rec;
}

void oneMapAngle(const RunRequest& r, AngleGrid& g)
{
    // A cell of a map over two parameters sums its map's one angle, which the same angle box gives:
    // its grid already holds that angle alone (the x range's step is the cells' count, no angle step).
    if (kinds::isTwoParameterMap(kinds::rowOf(r.graph).family))
        return;
    g.firstComputed = g.lastComputed =
        std::clamp(clampedInt32(r.light.beam.mapAngle / r.angles.step + 1), 1, 2 * g.angleCount - 1);
}

} // namespace beam_parts

namespace {

std::atomic<std::size_t> keptShapeBytes{kDefaultKeptBeamShapeBytes};

using beam_parts::MieBeamShape;

// The checks of the Mie sums in the beam and their beam-shape coefficients: Complete, or the
// refusal in `out`, or Stopped.
Series mieBeamShape(const RunRequest& r, double x, std::complex<double> m, RunResult& out, Progress& progress,
                    MieBeamShape& p)
{
    using namespace beam_parts;
    const Light::Beam& b = r.light.beam;
    if (!mieBeamTermsPass(x, m, out))
        return Series::Refused;
    if (!beamValuesPass(b, out) || !mapPasses(b, out))
        return Series::Refused;
    p.beam = gaussianBeam(b, r.light.wavelengths.front(), r.sphere.medium.front());
    p.s = 1 / (p.beam.waveNumber * b.w0);
    p.lmaxChosen = beams::MieBeamLmax(x);
    p.limits = beamLimits(b, p.beam, p.lmaxChosen, true);
    progress.stage("Beam-shape coefficients");
    p.shape = beamShape(r, shapeInput(p.beam, p.limits, b.minValue), progress);
    if (p.shape.status == beams::BeamShapeStatus::Stopped)
        return Series::Stopped;
    if (p.shape.status != beams::BeamShapeStatus::Complete) {
        out = refused(std::move(out),
                      "The beam-shape coefficients leave the range of numbers: raise Jmax1 or choose a wider beam",
                      "Error in MIE_Gaussian sub-routine", "beam");
        return Series::Refused;
    }
    return Series::Complete;
}

// The Debye series' ray orders take their own road in the beam; the reflection alone of a
// strongly absorbing sphere is the whole Mie series, as under a plane wave.
bool debyeOrdersInTheBeam(const RunRequest& r, double x, std::complex<double> m)
{
    return r.method == kinds::Method::Debye && !(r.debye.reflectionAlone && x * m.imag() > 700);
}

} // namespace

void setKeptBeamShapeBytes(std::size_t bytes) { keptShapeBytes.store(bytes); }

std::size_t BeamShapeSlot::bytes() const
{
    std::size_t held = shape ? shape->shape.Bytes() : 0;
    if (debye)
        for (const beams::BeamShapeCoefficients& pass : debye->passes)
            held += pass.Bytes();
    return held;
}

std::size_t keptBeamShapeBytes() { return keptShapeBytes.load(); }

bool mieBeamTermsPass(double x, std::complex<double> m, RunResult& out)
{
    if (std::abs(m * x) <= kTermCountLimit)
        return true;
    out = refused(std::move(out), "Reduce radius or increase wavelength", "Error in MIE_Gaussian sub-routine", "radius");
    return false;
}

bool beamTermsPass(const RunRequest& r, double x, std::complex<double> m, RunResult& out)
{
    if (isRayMethod(r.method))
        return true;
    if (debyeOrdersInTheBeam(r, x, m))
        return debyeBeamTermsPass(r, x, m, out);
    return mieBeamTermsPass(x, m, out);
}

Series beamChecks(const RunRequest& r, double x, std::complex<double> m, RunResult& out, Progress& progress,
                  BeamShapeSlot* kept)
{
    if (isRayMethod(r.method))
        return Series::Complete;
    if (debyeOrdersInTheBeam(r, x, m))
        return debyeBeamChecks(r, x, m, out, progress, kept);
    MieBeamShape p;
    const Series s = mieBeamShape(r, x, m, out, progress, p);
    if (s == Series::Complete && kept)
        kept->shape = std::move(p);
    return s;
}

Series beamAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                      Progress& progress, BeamShapeSlot* kept)
{
    using namespace beam_parts;
    // The Debye series' orders compared with another method: the other method's sums under the
    // same beam less the orders'.
    if (debyeCompared(r))
        return debyeComparedAmplitudes(r, x, m, g, out, progress);
    // The ray sums of Young mod under the beam's profile.
    if (isRayMethod(r.method))
        return rayAmplitudes(r, x, m, g, out, progress);
    if (debyeOrdersInTheBeam(r, x, m))
        return debyeBeamAmplitudes(r, x, m, g, out, progress, kept);
    const Light::Beam& b = r.light.beam;
    // The shape kept from this sphere's checks is the one they would form again here.
    MieBeamShape p;
    if (kept && kept->shape) {
        p = std::move(*kept->shape);
        kept->shape.reset();
    } else if (const Series checked = mieBeamShape(r, x, m, out, progress, p); checked != Series::Complete) {
        return checked;
    }
    out.beam = RunResult::BeamFacts{.lmax = p.limits.lmax, .mmax = p.limits.mmax, .mmax1 = p.limits.mmax1,
                                    .jmax1 = p.limits.jmax1, .jmaxFirstPass = p.shape.jmaxFirstPass,
                                    .jmax = p.shape.jmax, .s = p.s, .an2 = {}, .bn2 = {}};
    out.series.nStop = p.lmaxChosen;
    out.series.efficiencies = false;  // the sums under a beam form none

    const beams::MieCoefficients ab = beams::ChenAnBn(x, m, p.lmaxChosen, p.limits.lmax);
    beams::BeamAngleRun run = angleRunOf(r, g, p.limits);
    const beams::BeamSumSettings st = sumSettingsOf(b, true);
    run.sets.resize(1);
    run.sets[0].Build(p.shape, ab.an, ab.bn, st);
    run.forward = beams::ForwardBeam{p.s, b.x0, b.y0, b.z0, b.w0, st.phi, b.lock};

    progress.stage("Beam sums");
    if (b.map == Light::Beam::Map::Terms) {
        run.origin = 0;
        oneMapAngle(r, g);
    }
    const auto size = static_cast<std::size_t>(std::max(2 * g.angleCount - 1, g.lastComputed)) + 1;
    g.s1.assign(size, {0, 0});
    g.s2.assign(size, {0, 0});
    if (b.map != Light::Beam::Map::None) {
        // "Angle v M": a row per angle summed and two more, the rows the window's records of the
        // Mie sums have always had.
        beams::BeamMapRecords records = mapRecords(b, p.limits, g.lastComputed - g.firstComputed + 3);
        if (!sumAnglesRecorded(r, run, g.firstComputed, g.lastComputed, g.s1, g.s2, records, progress))
            return Series::Stopped;
        out.beamMaps = {records.rows, records.columns, std::move(records.record)};
        return Series::Complete;
    }
    if (!sumAngles(r, run, g.firstComputed, g.lastComputed, g.s1, g.s2, progress))
        return Series::Stopped;
    // The convergence graph: the fixed angle's intensities partial wave by partial wave.
    if (kinds::scansSeriesTerms(kinds::rowOf(r.graph).family)) {
        beams::BeamTermIntensities terms = beams::BeamTermIntensitiesAt(run, g.firstComputed);
        out.convergence = {std::move(terms.perp), std::move(terms.para)};
    }
    return Series::Complete;
}

} // namespace engine
