// The impulse response of one sphere in a plane wave or a Gaussian beam: the incident pulse's
// spectrum, the Mie series (or the method's own column: a sphere of layers, a ray or approximation
// method, the Debye series' ray orders alone, compared or less their rays, a drop in a beam) at each
// frequency sample of its band (the scattered spectrum is the pulse's times k S1, k S2 at each
// angle), and each angle's spectrum back in time.
#include "engine/roads.h"
#include "engine/impulse.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "numeric/sphere_size.h"
#include "numeric/vector_state.h"
#include "parallel/jobs.h"
#include "platform/core/numbers.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"
#include "timedomain/fourier_transform.h"
#include "timedomain/impulse_pulse.h"

namespace engine {

timedomain::PulseSettings pulseSettingsOf(const ImpulseOptions& o)
{
    timedomain::PulseSettings p;
    p.wavelengthUm = o.wavelength;
    p.samplingFactor = o.samplingFactor;
    p.durationFs = o.durationFs;
    p.shape = o.shape;
    p.n = o.n;
    return p;
}

ImpulseOptions impulseOptionsOf(const settings::ImpulseValues& v)
{
    ImpulseOptions o;
    o.shape = timedomain::pulseShapeOf(v.pulseShape);
    o.wavelength = textValue(v.wavelength);
    o.durationFs = textValue(v.pulseDuration);
    o.samplingFactor = textValue(v.sampling);
    const double n = textValue(v.fftPoints);
    o.n = n >= 0 && n <= 1 << 30 ? static_cast<std::int32_t>(n) : 0;
    o.cutOffDb = textValue(v.cutOff);
    o.timeReferenceZero = v.timeReference == 1;
    return o;
}

PulseSpectrum pulseSpectrum(const ImpulseOptions& o)
{
    PulseSpectrum s;
    const timedomain::PulseSettings p = pulseSettingsOf(o);
    if (!timedomain::pulseSettingsUsable(p))
        return s;
    const auto size = static_cast<std::size_t>(o.n) + 1;
    const std::vector<double> samples = timedomain::pulseSamples(p);
    const std::vector<double> zeros(size, 0.0);
    s.re.assign(size, 0.0);
    s.im.assign(size, 0.0);
    timedomain::fourierTransform<double>(o.n, samples, zeros, s.re, s.im, false);
    s.band = timedomain::pulseBand(s.re, s.im, o.n, o.samplingFactor, o.cutOffDb);
    return s;
}

namespace {

// The drop at sample b of the band: its size parameter and relative index at the sample's
// wavelength, formed as the window's steps form them.
struct SampleDrop {
    double x = 0;
    std::complex<double> m;
};

SampleDrop sampleDrop(const RunRequest& r, std::size_t b)
{
    const double medium = r.sphere.medium[b];
    return {sizeParameterFor(r.sphere.radius, r.light.wavelengths[b], medium),
            {r.sphere.index[b].n / medium, r.sphere.index[b].k / medium}};
}

// Each frequency sample's series input over the grid's window. False where a sample's size is
// past the term limit.
bool bandInputs(const RunRequest& r, const AngleGrid& g, std::vector<MieSeriesInput>& inputs)
{
    const std::size_t bandSize = r.light.wavelengths.size();
    inputs.assign(bandSize, MieSeriesInput{});
    for (std::size_t b = 0; b < bandSize; ++b) {
        const SampleDrop d = sampleDrop(r, b);
        const std::optional<MieSeriesInput> in =
            planeWaveWindowInput(d.x, d.m, g.angleCount, g.firstComputed, g.lastComputed, r.curves.divideBySize);
        if (!in)
            return false;
        inputs[b] = *in;
    }
    return true;
}

// The amplitudes of one frequency sample over the grid's window (index 0 the window's first):
// complete, or stopped, or refused.
struct SampleAmplitudes {
    std::vector<std::complex<double>> s1, s2;
    bool complete = false;
};

SampleAmplitudes mieSample(const MieSeriesInput& in, parallel::JobControl& control)
{
    MieSeriesResult m = SumMieSeriesUnlessStopped(in, TermHook::Of(control));
    return {std::move(m.s1), std::move(m.s2), m.complete};
}

// The scattered spectra by angle row and sample of the band, real and imaginary parts.
struct BandSpectra {
    BandSpectra(std::int32_t rows, std::size_t band)
        : bandSize(band), rePerp(static_cast<std::size_t>(rows) * band), imPerp(rePerp.size()), rePara(rePerp.size()),
          imPara(rePerp.size())
    {
    }
    // Sample b's column: the pulse's spectrum there (pr + i pi, times the wave number) times S1 and
    // S2 at each angle row, through the window's kernel.
    void putColumn(std::size_t b, double pr, double pi, const SampleAmplitudes& s)
    {
        const std::size_t rows = rePerp.size() / bandSize;
        for (std::size_t j = 0; j < rows; ++j) {
            const std::complex<double> s1 = j < s.s1.size() ? s.s1[j] : 0.0;
            const std::complex<double> s2 = j < s.s2.size() ? s.s2[j] : 0.0;
            const std::size_t cell = j * bandSize + b;
            const timedomain::SpectrumCell perp = timedomain::scatteredSpectrum(pr, pi, s1);
            const timedomain::SpectrumCell para = timedomain::scatteredSpectrum(pr, pi, s2);
            rePerp[cell] = perp.re;
            imPerp[cell] = perp.im;
            rePara[cell] = para.re;
            imPara[cell] = para.im;
        }
    }
    std::size_t bandSize;
    std::vector<float> rePerp, imPerp, rePara, imPara;
};

// The medium's wave number at each sample of the band.
std::vector<double> bandWaveNumbers(const RunRequest& r)
{
    std::vector<double> k(r.light.wavelengths.size());
    for (std::size_t b = 0; b < k.size(); ++b)
        k[b] = mediumWaveNumber(r.sphere.medium[b], r.light.wavelengths[b]);
    return k;
}

// Of a sample's complete run, what the front ends tell of the whole run (the Debye series' orders
// past the sphere): the sample's sums and series are not kept while the other samples run.
void keepWhatTheRunTells(RunResult& one)
{
    RunResult told;
    told.series.pastTheSphere = one.series.pastTheSphere;
    one = std::move(told);
}

// The first sample in band order whose Debye orders pass the sphere, which the window tells once a
// run (the same whatever the threads).
std::optional<OrderPastTheSphere> firstOrderPastTheSphere(const std::vector<RunResult>& samples)
{
    for (const RunResult& one : samples)
        if (one.series.pastTheSphere)
            return one.series.pastTheSphere;
    return std::nullopt;
}

// Sample b by the method's own column, over the grid's window as its angle graph sums it (one
// thread: the samples run side by side): a sphere of layers its layers at the sample's
// wavelength, a ray or approximation method or a drop in a Gaussian beam the drop's size
// parameter and relative index there, formed as the window's steps form them, in a beam the
// sample's own beam where the window's steps read one at each sample. A refusal of the method or
// of the beam in `one`.
SampleAmplitudes methodSample(const RunRequest& r, const AngleGrid& grid, std::size_t b, parallel::JobControl& control,
                              RunResult& one)
{
    SampleAmplitudes out;
    AngleGrid g = grid;
    RunRequest at = rayWavelengthRequest(r, b, r.sphere.radius);
    // (A sphere of layers holds its layers' indices and sizes: no drop of its own.)
    const SampleDrop d = kinds::isLayeredSphere(r.method) ? SampleDrop{} : sampleDrop(r, b);
    if (r.light.shaped() && b < r.map.beams.size())
        static_cast<Light::BeamDialogs&>(at.light.beam) = r.map.beams[b];
    const Series s = methodColumnOnWorker(at, d.x, d.m, g, control, one);
    if (s != Series::Complete)
        return out;
    keepWhatTheRunTells(one);
    for (std::int32_t j = g.firstComputed; j <= g.lastComputed; ++j) {
        const auto i = static_cast<std::size_t>(j);
        out.s1.push_back(i < g.s1.size() ? g.s1[i] : std::complex<double>());
        out.s2.push_back(i < g.s2.size() ? g.s2[i] : std::complex<double>());
    }
    out.complete = true;
    return out;
}

// The grid of the map's angles: from 0 degrees in a beam too, as the window's steps sum each
// sample's drop (an angle graph's grid in a beam begins at its least angle).
AngleGrid impulseGridOf(const RunRequest& r)
{
    RunRequest onTheGridFromZero;
    onTheGridFromZero.method = r.method;
    onTheGridFromZero.angles = r.angles;
    return angleGridOf(onTheGridFromZero);
}

// The light's wavelength, the medium's index and (but for a sphere of layers, whose layers hold
// theirs) the drop's at each of the band's samples.
bool heldAtEverySample(const RunRequest& r, std::size_t bandSize)
{
    return r.light.wavelengths.size() == bandSize && r.sphere.medium.size() == bandSize &&
           (kinds::isLayeredSphere(r.method) || r.sphere.index.size() == bandSize);
}

// The name of the stage that sums the samples: the method's where each sample is its own column
// (in a beam, "... in the beam"), else the Mie series'.
std::string seriesStage(const RunRequest& r, bool byColumn)
{
    if (!byColumn)
        return "Mie series";
    return std::string(kinds::rowOf(r.method).name) + (r.light.shaped() ? " in the beam" : "");
}

// A sphere of layers, a ray or approximation method, the Debye series' ray orders (alone, compared
// or less their rays) or a drop in a Gaussian beam: each sample by the method's own column, which
// refuses what that method refuses.
bool byOwnColumn(const RunRequest& r)
{
    return kinds::isLayeredSphere(r.method) || isRayMethod(r.method) || r.light.shaped() || debyeSumsAlone(r) ||
           debyeCompared(r) || debyeLessRays(r);
}

// The map's frame: its samples and their spacing, the shift that puts time 0 where the options
// say, the band and the grid's rows.
void frameOf(const RunRequest& r, const PulseSpectrum& pulse, const AngleGrid& g, ImpulseMap& map)
{
    const ImpulseOptions& o = r.impulse;
    const std::int32_t first = pulse.band.first, last = pulse.band.last;
    const auto bandSize = static_cast<std::size_t>(last - first + 1);
    map.n = o.n;
    const double dtFs = timedomain::sampleIntervalSec(o.wavelength, o.samplingFactor) * 1e15;
    map.sampleIntervalFs = static_cast<float>(dtFs);
    map.timeWindowFs = map.sampleIntervalFs * static_cast<float>(o.n);
    // The light's time across the drop in the medium, at the carrier's sample.
    const auto carrier = static_cast<std::size_t>(
        std::clamp<double>(std::nearbyint(pulse.band.carrierBin) - first, 0, static_cast<double>(bandSize - 1)));
    const double crossing = 2 * r.sphere.radius / timedomain::kLightMicronsPerFs * r.sphere.medium[carrier];
    map.shift = timedomain::responseShift(o.n, crossing, map.sampleIntervalFs, o.timeReferenceZero);
    map.bandFirst = first;
    map.bandLast = last;
    map.carrierBin = pulse.band.carrierBin;
    map.firstAngle = g.firstComputed;
    map.lastAngle = g.lastComputed;
    map.step = g.step;
}

} // namespace

RunResult impulseRoad(const RunRequest& r, Progress& progress)
{
    RunResult out;
    out.request = r;
    out.x = {"Time", "fs"};
    out.y = {"Intensity", ""};
    const ImpulseOptions& o = r.impulse;
    if (!timedomain::pulseSettingsUsable(pulseSettingsOf(o)))
        return refused(std::move(out), "The wavelength, the sampling factor and the pulse duration must be positive numbers.",
                       "Pulse shape", "impulse");
    const PulseSpectrum pulse = pulseSpectrum(o);
    if (!pulse.band.usable)
        return refused(std::move(out), "The cut-off is too low for this pulse shape", "Pulse shape", "impulse");
    const std::int32_t first = pulse.band.first, last = pulse.band.last;
    const auto bandSize = static_cast<std::size_t>(last - first + 1);
    if (!heldAtEverySample(r, bandSize))
        return refused(std::move(out),
                       "The request holds no wavelength and refractive index for each frequency sample of the pulse's band",
                       "Input error", "impulse");

    const AngleGrid g = impulseGridOf(r);
    if (!(g.step > 0) || g.angleCount < 2 || g.lastComputed < g.firstComputed)
        return refused(std::move(out), "The angle step gives no angle grid", "Input error", "step");
    const std::int32_t rows = g.lastComputed - g.firstComputed + 1;

    // Each sample by the method's own column, or by its series input, a size past the term limit
    // refusing the run before any series.
    const bool beam = r.light.shaped();
    const bool byColumn = byOwnColumn(r);
    if (beam && !r.map.beams.empty() && r.map.beams.size() != bandSize)
        return refused(std::move(out), "The beams are not those of the pulse's frequency samples", "Input error", "beam");
    std::vector<MieSeriesInput> inputs;
    const std::vector<double> waveNumbers = bandWaveNumbers(r);
    if (!byColumn && !bandInputs(r, g, inputs))
        return refused(std::move(out), "Reduce radius or increase wavelength", "Error in BHMIE sub-routine", "radius");
    // A sample's refusal by its own column, the first in band order (the same whatever the threads),
    // or what its complete run tells.
    std::vector<RunResult> refusals(byColumn ? bandSize : 0);

    // The scattered spectra by angle and sample of the band, each job writing its own sample's
    // column: the same values whatever the threads.
    BandSpectra spectra(rows, bandSize);
    const int threads = r.threads > 0 ? r.threads : parallel::threadCount();
    std::atomic<std::int32_t> done{0};
    const auto count = static_cast<std::int32_t>(bandSize);
    progress.stage(seriesStage(r, byColumn));
    const bool stopped = parallel::runJobs(
        count,
        [&](std::int32_t job, parallel::JobControl& control) {
            const auto b = static_cast<std::size_t>(job);
            ClearUpperVectorState();
            const SampleAmplitudes s = byColumn ? methodSample(r, g, b, control, refusals[b])
                                                : mieSample(inputs[b], control);
            if (!s.complete || control.stopped())
                return;
            const std::size_t k = static_cast<std::size_t>(first) + b;
            const double k0 = waveNumbers[b];
            spectra.putColumn(b, pulse.re[k] * k0, pulse.im[k] * k0, s);
            done.fetch_add(1, std::memory_order_relaxed);
        },
        [&progress] { return progress.stopRequested(); },
        [&progress, &done, count](std::int32_t, std::int32_t) {
            progress.fraction(0.9 * done.load(std::memory_order_relaxed) / count);
        },
        threads).stopped;
    for (RunResult& one : refusals)
        if (one.outcome == Outcome::Refused)
            return refused(std::move(out), std::move(one.reason), std::move(one.title), std::move(one.setting));
    out.series.pastTheSphere = firstOrderPastTheSphere(refusals);
    if (stopped || progress.stopRequested()) {
        // Some samples are missing: a response in time of part of the band is no result.
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        return out;
    }

    ImpulseMap& map = out.impulse;
    frameOf(r, pulse, g, map);
    const auto width = static_cast<std::size_t>(o.n) + 1;
    map.perp.assign(static_cast<std::size_t>(rows) * width, 0.0f);
    map.para.assign(map.perp.size(), 0.0f);

    // Each angle's two spectra back to time, a block of angles a job (its scratch sized once).
    constexpr std::int32_t kAnglesPerJob = 16;
    std::atomic<std::int32_t> anglesDone{0};
    const std::int32_t jobs = (rows + kAnglesPerJob - 1) / kAnglesPerJob;
    progress.stage("Responses in time");
    const bool stoppedInTime = parallel::runJobs(
        jobs,
        [&](std::int32_t job, parallel::JobControl& control) {
            timedomain::ResponseScratch scratch;
            const std::int32_t end = std::min(rows, (job + 1) * kAnglesPerJob);
            for (std::int32_t a = job * kAnglesPerJob; a < end; ++a) {
                if (control.stopRequested())
                    return;
                const std::size_t from = static_cast<std::size_t>(a) * bandSize;
                const std::size_t at = static_cast<std::size_t>(a) * width;
                timedomain::bandResponse(o.n, first, last, std::span(spectra.rePerp).subspan(from, bandSize),
                                         std::span(spectra.imPerp).subspan(from, bandSize), map.shift,
                                         std::span(map.perp).subspan(at, width), scratch);
                timedomain::bandResponse(o.n, first, last, std::span(spectra.rePara).subspan(from, bandSize),
                                         std::span(spectra.imPara).subspan(from, bandSize), map.shift,
                                         std::span(map.para).subspan(at, width), scratch);
                anglesDone.fetch_add(1, std::memory_order_relaxed);
            }
        },
        [&progress] { return progress.stopRequested(); },
        [&progress, &anglesDone, rows](std::int32_t, std::int32_t) {
            progress.fraction(0.9 + 0.1 * anglesDone.load(std::memory_order_relaxed) / rows);
        },
        threads).stopped;
    if (stoppedInTime || progress.stopRequested()) {
        out.outcome = Outcome::Stopped;
        out.reason = "The calculation was stopped";
        out.impulse = {};
        return out;
    }
    progress.fraction(1);
    return out;
}

} // namespace engine
