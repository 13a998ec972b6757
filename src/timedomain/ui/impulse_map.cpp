#include "timedomain/ui/impulse_map.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <utility>
#include <vector>

#include "control/array_sizing.h"
#include "control/commands.h"
#include "control/form_access.h"
#include "control/maps_driver.h"
#include "control/run_memory.h"
#include "engine/result.h"
#include "mainwindow/form1.h"
#include "mainwindow/run_memory_check.h"
#include "mainwindow/selection_services.h"
#include "parallel/ui/run_jobs.h"
#include "platform/core/memory_limits.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "timedomain/impulse_memory.h"
#include "timedomain/impulse_pulse.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/run_numbers.h"
#include "settings/kind_traits.h"

using kinds::Method;

using control::qs;
using control::st;

namespace {

// The imaginary parts of the spectra go with the run: a stopped run, or one whose rows are back
// in time, holds none.
void releaseSpectra(Form1& f)
{
    auto& s = st(f);
    s.SpectrumImagPerp = {};
    s.SpectrumImagPara = {};
}

void setUp(Form1& f)
{
    auto& s = st(f);
    s.StepIndexFirst = s.TimeIndexFirst;
    s.StepCount3 = s.TimeIndexLast;
    // The arrays are sized anew: an earlier map is gone, the pulse is still ready.
    s.ImpulseState = 1;
    // The time rows hold the real parts of the spectra at their own samples; the imaginary
    // parts need the band's samples only. Like the time rows they are zeroed by the run's set-up
    // on the worker threads.
    const std::int32_t rows = s.LeeComp1Perp.upper1();
    const std::int32_t band = s.TimeIndexLast - s.TimeIndexFirst;
    s.SpectrumImagPerp.redimUnset(rows, band);
    s.SpectrumImagPara.redimUnset(rows, band);
    ImpulsePlot& w = f.dialog<ImpulsePlot>();
    w.txtXmin.setText(qs(plainText(textValue(f.values().f9min))));
    w.txtXmax.setText(qs(plainText(textValue(f.values().f9max))));
}

double stepWavelength(Form1& f, std::int32_t k)
{
    const double factor = textValue(f.dialog<dlogImpulse>().values().sampling);
    return timedomain::bandWavelength(st(f).FFTPoints, k, factor, runLambda(f));
}

void stepParameter(Form1& f)
{
    auto& s = st(f);
    s.Wavelength = stepWavelength(f, s.StepIndex);
    if (kinds::looksUpIndexPerWavelength(s.CalcMethod)) {
        if (!control::services().RefRel(f, s.Wavelength)) {
            s.RunState = kRunStop;
            return;
        }
        s.RelIndexRe = s.RefractReal / s.RefractMedium;
        s.RelIndexIm = s.RefractImag / s.RefractMedium;
    }
}

QString caption(Form1& f)
{
    return "   Wavelength = " + qs(formatNumber(st(f).Wavelength, "#,##0.######")) + " " + QChar(0xB5) + "m";
}

// The scattered spectrum of step k: the pulse spectrum times K (the medium's wave number k0) times
// S1 (S2), per angle; `amplitudes(i)` gives S1 and S2 at angle index i. Only column k is written,
// and all of it: the run's set-up leaves the band of the arrays unset for the steps to fill.
template <class Amplitudes>
void writeSpectrumColumn(WindowState& s, std::int32_t k, double k0, Amplitudes&& amplitudes)
{
    // A pulse spectrum shorter than the band (none computed since a file was read) gives nothing.
    const bool pulse = s.PulseRealOut.contains(k) && s.PulseImagOut.contains(k);
    const double pr = pulse ? s.PulseRealOut[k] * k0 : 0, pi = pulse ? s.PulseImagOut[k] * k0 : 0;
    const std::int32_t b = k - s.TimeIndexFirst;
    for (std::int32_t i = s.FirstCalcIndex; i <= s.LastCalcIndex; ++i) {
        const std::int32_t a = i - s.FirstCalcIndex;
        if (!s.LeeComp1Perp.contains(a, k) || !s.LeeComp1Para.contains(a, k) || !s.SpectrumImagPerp.contains(a, b) ||
            !s.SpectrumImagPara.contains(a, b))
            continue;
        if (!pulse) {
            s.LeeComp1Perp(a, k) = s.SpectrumImagPerp(a, b) = s.LeeComp1Para(a, k) = s.SpectrumImagPara(a, b) = 0;
            continue;
        }
        const auto [s1, s2] = amplitudes(i);
        const timedomain::SpectrumCell perp = timedomain::scatteredSpectrum(pr, pi, s1);
        const timedomain::SpectrumCell para = timedomain::scatteredSpectrum(pr, pi, s2);
        s.LeeComp1Perp(a, k) = perp.re;
        s.SpectrumImagPerp(a, b) = perp.im;
        s.LeeComp1Para(a, k) = para.re;
        s.SpectrumImagPara(a, b) = para.im;
    }
}

using AmplitudePair = std::pair<std::complex<double>, std::complex<double>>;

// The column of step StepIndex from the amplitudes in the window's arrays.
void afterColumn(Form1& f)
{
    auto& s = st(f);
    writeSpectrumColumn(s, s.StepIndex, s.MediumWaveNumber, [&s](std::int32_t i) {
        return AmplitudePair{{s.AmplitudeS1(0, i), s.AmplitudeS1(1, i)}, {s.AmplitudeS2(0, i), s.AmplitudeS2(1, i)}};
    });
}

// The same column on the worker of the step, from its series: the time rows are written by the
// workers, each its own columns, while the window thread draws the columns before.
void columnOnWorker(Form1& f, std::int32_t step, double mediumWaveNumber, const control::WorkerSeries& r)
{
    auto& s = st(f);
    const std::int32_t first = s.FirstCalcIndex;
    writeSpectrumColumn(s, step, mediumWaveNumber, [&r, first](std::int32_t i) {
        const auto j = static_cast<std::size_t>(i - first);
        return AmplitudePair{j < r.s1.size() ? r.s1[j] : std::complex<double>(),
                             j < r.s2.size() ? r.s2[j] : std::complex<double>()};
    });
}

// Each angle's two spectra back to time on the workers; each job writes its own rows only.
void afterLoop(Form1& f)
{
    auto& s = st(f);
    const std::int32_t n = s.FFTPoints;
    const bool reference = f.dialog<dlogImpulse>().values().timeReference == 1;
    // The time light takes across the particle in the medium (a coated sphere's is computed in
    // the medium too).
    const double radius = kinds::hasCoreAndMantle(s.CalcMethod) ? s.MantleRadius : s.Radius;
    const double crossing = 2 * radius / timedomain::kLightMicronsPerFs * s.RefractMedium;
    const std::int64_t shift = timedomain::responseShift(n, crossing, s.SampleIntervalFs, reference);
    s.StepIndexFirst = static_cast<std::int32_t>(std::clamp<std::int64_t>(shift, INT32_MIN, INT32_MAX));
    const std::int32_t rows = s.LastCalcIndex - s.FirstCalcIndex + 1;
    const std::int32_t first = s.TimeIndexFirst, last = s.TimeIndexLast;
    const auto width = static_cast<std::size_t>(n) + 1;

    const auto bandWidth = static_cast<std::size_t>(std::max(last - first + 1, 0));
    auto transform = [&](Array2<float>& re, const Array2<float>& im, std::int32_t a,
                         timedomain::ResponseScratch& scratch, std::vector<float>& out) {
        const std::span<const float> r = re.row(a), m = im.row(a);
        const std::size_t from = std::min(static_cast<std::size_t>(std::max(first, 0)), r.size());
        timedomain::bandResponse(n, first, last, r.subspan(from, std::min(bandWidth, r.size() - from)), m, shift, out,
                                 scratch);
        std::copy(out.begin(), out.end(), re.data() + static_cast<std::size_t>(a) * width);
    };
    // A job takes a block of angles, so that its scratch is sized (and zeroed) once for the block.
    constexpr std::int32_t kAnglesPerJob = 16;
    // The bar goes on from where the steps left it to its end.
    const float from = s.ProgressPercent;
    auto progress = [&f, from](std::int32_t done, std::int32_t count) {
        if (count > 0)
            control::mapProgress(f, std::floor(from + (100 - from) * static_cast<float>(done) / count));
    };
    const parallel::JobsResult run = parallel::runJobs(
        (rows + kAnglesPerJob - 1) / kAnglesPerJob,
        [&](std::int32_t job, parallel::JobControl& control) {
            timedomain::ResponseScratch scratch;
            std::vector<float> out(width);
            const std::int32_t end = std::min(rows, (job + 1) * kAnglesPerJob);
            for (std::int32_t a = job * kAnglesPerJob; a < end; ++a) {
                if (!s.LeeComp1Perp.contains(a, n) || !s.LeeComp1Para.contains(a, n))
                    continue;
                if (control.stopRequested())
                    return;
                transform(s.LeeComp1Perp, s.SpectrumImagPerp, a, scratch, out);
                transform(s.LeeComp1Para, s.SpectrumImagPara, a, scratch, out);
            }
        },
        {[&f] { return st(f).RunState == kRunStop; }, progress});
    releaseSpectra(f);
    if (run.stopped || s.RunState == kRunStop) {
        // Some angles are still spectra: no map.
        s.RunState = kRunStop;
        return;
    }
    keepImpulseMapScale(f, n, s.SampleIntervalFs);
    s.ImpulseState = 2;
    selection::services().txtLambda_change(f);
}

// The engine's time rows into the window's, one polarisation at a time (each of the engine's rows
// freed once copied), the rows past the angles zeroed; then the map's frame as afterLoop leaves it.
void takeEngineMap(Form1& f, engine::ImpulseMap& map, std::int32_t rowsUpper)
{
    auto& s = st(f);
    releaseSpectra(f);
    const std::size_t cells = static_cast<std::size_t>(std::max(map.rows(), 0)) * (static_cast<std::size_t>(map.n) + 1);
    for (auto [window, rows] : {std::pair{&s.LeeComp1Perp, &map.perp}, std::pair{&s.LeeComp1Para, &map.para}}) {
        window->redim(rowsUpper, map.n);
        const std::size_t copied = std::min({rows->size(), cells, window->size()});
        std::copy(rows->begin(), rows->begin() + static_cast<std::ptrdiff_t>(copied), window->data());
        std::vector<float>().swap(*rows);
    }
    s.StepIndexFirst = static_cast<std::int32_t>(std::clamp<std::int64_t>(map.shift, INT32_MIN, INT32_MAX));
    keepImpulseMapScale(f, map.n, s.SampleIntervalFs);
    s.ImpulseState = 2;
    selection::services().txtLambda_change(f);
}

// A stopped run keeps no map: neither its spectra nor its half-made rows are held. The index
// boxes show the indices at the wavelength of its box again, not those of the last step.
void stopped(Form1& f)
{
    auto& s = st(f);
    releaseSpectra(f);
    if (s.ImpulseState != 2)
        for (auto* rows : {&s.LeeComp1Perp, &s.LeeComp1Para}) {
            *rows = {};
            rows->redim(1, 1);
        }
    if (kinds::looksUpIndexPerWavelength(s.CalcMethod))
        selection::services().txtLambda_change(f);
    // What the run's steps and workers took and freed goes back to the system.
    tk::releaseFreedMemory();
}

QString memoryText(double bytes) { return qs(memory_limits::bytesText(bytes)); }

// What a run of the window's settings needs, what the machine can give now and what the arrays
// of the last result hold (bytes).
struct ImpulseRunMemory {
    std::int64_t angles = 0;
    std::int32_t n = 0;
    double needed = 0, available = 0, held = 0;
};

// `step`: the run's figure with that angle step instead of the box's.
std::optional<ImpulseRunMemory> impulseRunMemory(Form1& f, std::optional<double> step = std::nullopt)
{
    const auto& s = st(f);
    control::ArraySizingInputs sizing = resultArraySizingInputs(f);
    if (step)
        sizing.stepBox = *step;
    const control::ArraySizing z = control::sizeResultArrays(sizing);
    if (!z.image)
        return std::nullopt;
    timedomain::ImpulseRunShape shape;
    shape.rows = static_cast<std::int64_t>(z.image->first) + 1;
    shape.n = s.FFTPoints;
    shape.bandFirst = s.TimeIndexFirst;
    shape.bandLast = s.TimeIndexLast;
    shape.threads = parallel::threadCount();
    shape.pendingColumns = std::min(timedomain::kImpulseColumnsPerBatch, s.TimeIndexLast - s.TimeIndexFirst + 1);
    // A panel is at most a third of the window wide; the drawing keeps a cell per pixel column.
    shape.drawnColumns = static_cast<std::int64_t>(tk::windowWidth(f) / tk::kTwipsPerPixel / 3) + 2;
    // The engine's road holds its own spectra and rows: the peak of the road New plot takes.
    shape.onEngine = control::impulseResponseOnEngine(f);
    const auto available = tk::availableMemoryBytes();
    if (!available)
        return std::nullopt;
    ImpulseRunMemory m;
    m.angles = shape.rows - 1;
    m.n = shape.n;
    m.needed = timedomain::impulsePeakBytes(shape);
    m.available = *available;
    for (const Array2<float>* a : {&s.LeeComp1Perp, &s.LeeComp1Para, &s.LeeComp2Perp, &s.LeeComp2Para, &s.LeeComp3Perp,
                                   &s.LeeComp3Para, &s.LeeOut1Perp, &s.LeeOut1Para, &s.LeeOut2Perp, &s.LeeOut2Para,
                                   &s.LeeOut3Perp, &s.LeeOut3Para})
        m.held += static_cast<double>(a->capacity()) * sizeof(float);
    return m;
}

// The run's figure against what the machine can give now, with what the arrays of the last
// result hold (the run gives them back before it takes its own).
std::optional<control::Refusal> memoryRefusal(Form1& f)
{
    const std::optional<ImpulseRunMemory> m = impulseRunMemory(f);
    if (!m)
        return std::nullopt;
    const double needed = m->needed;
    const double given = m->available + m->held;
    if (needed <= given)
        return std::nullopt;
    control::Refusal r;
    r.title = "Impulse response";
    r.prompt = "The impulse response of " + qs(formatNumber(static_cast<double>(m->angles), "#,##0")) +
               " angles with a " + qs(formatNumber(static_cast<double>(m->n), "#,##0")) + "-point FFT needs about " +
               memoryText(needed) + " of memory; this computer can give it about " + memoryText(given) + " now.";
    // The finest angular resolution whose run fits, in the box it names (marked).
    const double stepBox = resultArraySizingInputs(f).stepBox;
    const std::optional<double> step = control::finestAngleStepThatFits(stepBox, [&f, given](double value) {
        const std::optional<ImpulseRunMemory> k = impulseRunMemory(f, value);
        return k && k->needed <= given;
    });
    const auto ask =
        step ? memorySizeAsk(f, control::RunSize::AngleStep, control::angleStepTakenAsQuoted(*step))
             : std::nullopt;
    if (ask) {
        r.marks = ask->second;
        r.prompt += QChar(13) + ask->first + "." + QChar(13) +
                    QString("Or choose a smaller N-point FFT in the pulse dialog, or a narrower range of angles.");
    } else {
        r.prompt += QChar(13) + QString("Choose a smaller N-point FFT in the pulse dialog, or fewer angles (a "
                                        "narrower range or a larger angular resolution).");
    }
    return r;
}

// The complete map's time rows and column maxima stay beside the run's arrays when the machine
// can give both; the run takes the room of the other arrays of the last result. Where the machine
// does not say what it can give, the map stays as the run goes ahead (as the refusal lets it).
bool impulseMapFitsBesideRun(Form1& f)
{
    const auto& s = st(f);
    const std::optional<ImpulseRunMemory> m = impulseRunMemory(f);
    if (!m)
        return true;
    double kept = 0;
    for (const Array2<float>* a : {&s.LeeComp1Perp, &s.LeeComp1Para, &s.LeeStepValues})
        kept += static_cast<double>(a->capacity()) * sizeof(float);
    return m->needed + kept <= m->available + m->held;
}

} // namespace

void keepImpulseMapScale(Form1& f, std::int32_t n, float sampleIntervalFs)
{
    f.MapFFTPoints = n;
    f.MapSampleIntervalFs = sampleIntervalFs;
    f.MapTimeWindowFs = sampleIntervalFs * static_cast<float>(n);
    f.MapConvolved = false;
    const settings::ImpulseValues& d = f.dialog<dlogImpulse>().values();
    f.MapPulse = {d.wavelength, d.pulseShape, d.pulseDuration, d.cutOff, d.sampling, f.LambdaMin, f.LambdaMax};
}

control::ImpulseMapHooks impulseResponseHooks()
{
    control::ImpulseMapHooks h;
    h.setUp = setUp;
    h.stepParameter = stepParameter;
    h.stepWavelength = stepWavelength;
    h.caption = caption;
    h.afterColumn = afterColumn;
    h.columnOnWorker = columnOnWorker;
    h.afterLoop = afterLoop;
    h.stopped = stopped;
    h.refusal = memoryRefusal;
    h.mapFitsBesideRun = impulseMapFitsBesideRun;
    h.takeEngineMap = takeEngineMap;
    return h;
}
