// The wavelength loop of white-light angle graphs and Lee diagrams, on the window thread or,
// for the plane-wave Mie series, with the wavelengths' series on the workers and their sums
// taken on the window thread in wavelength order.
#include "control/white_light_road.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <cmath>
#include <utility>
#include <vector>

#include "colour/ui/colour_window.h"
#include "colour/ui/wavelengths.h"
#include "distributions/ui/distributions.h"
#include "platform/core/clock.h"
#include "control/angle_graphs.h"
#include "control/commands.h"
#include "control/engine_front.h"
#include "control/scan_point_state.h"
#include "mainwindow/held_progress.h"
#include "control/form_access.h"
#include "control/maps_driver.h"
#include "control/method_dispatch.h"
#include "control/ordered_jobs.h"
#include "control/white_light.h"
#include "control/xscan_road.h"
#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "numeric/sphere_size.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/ui/series_routines.h"
#include "refractive/ui/refrel.h"
#include "mainwindow/run_numbers.h"
#include "settings/distribution_choice.h"
#include "settings/kinds_rows.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/optMono.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

namespace {

WaveSums sumsOf(Array2<double>& a) { return {a.data(), a.upper1() + 1, static_cast<std::int64_t>(a.upper2()) + 1}; }

AmplitudeParts partsOf(const WindowState& s)
{
    return {s.AmplitudeS1.row(0), s.AmplitudeS1.row(1), s.AmplitudeS2.row(0), s.AmplitudeS2.row(1)};
}

// One row per wavelength ("Show components", at most 7 wavelengths), else the colour sums.
bool rowsPerWavelength(const Form1& f) { return f.values().components == 1 && st(f).WavelengthCount <= 7; }

// The last angle index of the white-light tables: every angle index up to 180 degrees (the
// grid's last index) at least.
std::int32_t whiteLightTablesTop(const WindowState& s)
{
    return std::max<std::int32_t>(kStartPointLast, toInt32(s.AnglePoints).value_or(0));
}

// The white-light tables from zero, on the grid the angle block sized; rows 0 .. 7 whatever the
// rows hold.
void sizeWhiteLightTables(Form1& f)
{
    auto& s = st(f);
    const std::int32_t top = whiteLightTablesTop(s);
    for (auto* a : {&s.WaveIntensityPerp, &s.WaveIntensityPara, &s.WaveIntensityUnpol})
        a->redim(7, top);
}

// The angle indices first .. last of the white-light tables, where a step of a Lee diagram
// writes its sums; empty when not known.
struct TablesWindow {
    std::int32_t first = 0, last = -1;
};

// The white-light tables from zero for a step of a Lee diagram whose step before wrote only in
// `written` (its sums over its angle window, row 0 cleared everywhere else), on tables of the
// same size: only that window is cleared, not the tables of every angle at every step. Else
// the tables are sized from zero as for any run.
void clearWhiteLightTables(Form1& f, TablesWindow written)
{
    auto& s = st(f);
    const std::int32_t top = whiteLightTablesTop(s);
    Array2<double>* tables[] = {&s.WaveIntensityPerp, &s.WaveIntensityPara, &s.WaveIntensityUnpol};
    const bool sized = std::all_of(std::begin(tables), std::end(tables),
                                   [top](const Array2<double>* a) { return a->upper1() == 7 && a->upper2() == top; });
    if (!sized || written.first < 0 || written.last > top || written.first > written.last)
        return sizeWhiteLightTables(f);
    for (Array2<double>* a : tables)
        for (std::int32_t r = 0; r <= 7; ++r)
            std::fill(&(*a)(r, written.first), &(*a)(r, written.last) + 1, 0.0);
}

// The values of one wavelength: wavelength, relative index, size parameter and wave numbers.
// False when the refractive index has no value there (its message is shown, the run stops).
// With `quiet`, the indices are taken from it (the window's values set as RefRel sets them, the
// index boxes left as they are); else through RefRel.
bool wavelengthValues(Form1& f, std::int32_t j, const IndexSource* quiet = nullptr)
{
    auto& s = st(f);
    const bool leeAgainstIndex =
        kinds::isLeeDiagram(s.GraphType) && kinds::xAxisOf(s.graphKind()) == kinds::XTitle::RefractiveIndex;
    if (s.WavelengthCount == 1)
        s.Wavelength = runLambda(f);
    else
        s.Wavelength = s.Wavelengths[static_cast<std::size_t>(j)];
    if (leeAgainstIndex) {
        // The index of the diagram's step, the same at every wavelength (a water source would
        // give every column the index of water), and the imaginary part of its box, each taken
        // relative to the medium once (the run's relative imaginary part may already be).
        const LeeRange range{s.MapParamMin, s.MapParamMax, s.MapParamSteps, s.LogStepRatio};
        s.RelIndexRe = leeStepIndex(range, s.StepIndex) / s.RefractMedium;
        s.RelIndexIm = runValue(f, &settings::WindowValues::refractImag) / s.RefractMedium;
    } else if (kinds::hasCoreAndMantle(s.CalcMethod)) {
        // The coated sphere takes its layers' indices from its own materials.
        s.RelIndexRe = 0;
        s.RelIndexIm = 0;
    } else if (quiet) {
        const auto m = (*quiet)(IndexLookup::AtWavelength, s.Wavelength);
        if (!m) {
            s.RunState = kRunStop;
            return false;
        }
        s.RefractReal = m->refractReal;
        s.RefractImag = m->refractImag;
        s.RefractMedium = m->refractMedium;
        s.RelRefractImag = m->relIndexIm;
        s.RelIndexRe = m->relIndexRe;
        s.RelIndexIm = m->relIndexIm;
    } else {
        const auto m = services().RefRel(f, s.Wavelength);
        if (!m) {
            s.RunState = kRunStop;
            return false;
        }
        s.RelIndexRe = *m;
        s.RelIndexIm = s.RelRefractImag;
    }
    s.SizeParameter = sizeParameterFor(s.Radius, s.Wavelength, s.RefractMedium);
    s.MediumWaveNumber = f.values().inverseWavelength ? mediumWaveNumber(s.RefractMedium, s.Wavelength) : 1.0;
    s.MediumWaveNumberSq = f.values().amplitude ? s.MediumWaveNumber : s.MediumWaveNumber * s.MediumWaveNumber;
    return true;
}

// The line "Wavelength # j = ..." beside the graph.
void printWavelengthLine(Form1& f, std::int32_t j, double wavelength)
{
    auto& canvas = surface(f);
    canvas.setForeColor(tk::kButtonFace);
    canvas.fillBox(9200, 1150, 12000, 1350);
    canvas.setCurrentX(9200);
    canvas.setCurrentY(1150);
    canvas.setForeColor(tk::kBlack);
    canvas.print("Wavelength #" + tk::printedNumber(static_cast<std::int16_t>(j)) + " = " +
                 tk::printedNumber(RoundDecimals(wavelength, 6)));
}

// The wavelength's line, then the progress display.
void wavelengthLine(Form1& f, std::int32_t j)
{
    if (st(f).WavelengthCount == 1)
        return;
    printWavelengthLine(f, j, st(f).Wavelength);
    Progress(f);
}

// The wavelength lines and progress of a loop whose wavelengths reach the screen together (no
// events pass between them): each line fills the same box over the one before, so only the
// line of the wavelength shown last is printed, and the progress its counters end at drawn.
class HeldWavelengthLines {
public:
    void step(Form1& f, std::int32_t j)
    {
        if (st(f).WavelengthCount == 1)
            return;
        line_ = j;
        wavelength_ = st(f).Wavelength;
        progress_.step(f);
    }
    // Draws what is held; before events pass, or at the loop's end.
    void show(Form1& f)
    {
        if (line_ == 0)
            return;
        printWavelengthLine(f, line_, wavelength_);
        progress_.show(f);
        line_ = 0;
    }

private:
    std::int32_t line_ = 0;
    double wavelength_ = 0;
    HeldProgress progress_;
};

WavelengthTerm termOf(const Form1& f, std::int32_t j)
{
    const auto& s = st(f);
    WavelengthTerm t;
    t.perWavelength = s.WaveRowsPerWavelength == 1;
    t.row = j;
    const auto k = static_cast<std::size_t>(j);
    t.spectrumWeight = s.SpectrumWeight[k];
    t.waveNumberSq = s.MediumWaveNumberSq;
    t.red = s.RedWeights[k];
    t.green = s.GreenWeights[k];
    t.blue = s.BlueWeights[k];
    t.wavelengthCount = s.WavelengthCount;
    return t;
}

// The amplitudes of wavelength j, as the window holds them, into the rows.
void accumulate(Form1& f, std::int32_t j)
{
    auto& s = st(f);
    if (s.WaveRowsPerWavelength == 1 && s.WavelengthCount == 1)
        s.SpectrumWeight[1] = 1;
    addWavelength(termOf(f, j), partsOf(s), s.FirstCalcIndex, s.LastCalcIndex, sumsOf(s.WaveIntensityPerp),
                  sumsOf(s.WaveIntensityPara), s.IntensityPerp.span(), s.IntensityPara.span());
}

enum class LoopEnd { Done, StoppedBetween, StoppedDuring };

std::optional<LoopEnd> wavelengthsOnEngine(Form1& f);

// Wavelength after wavelength on the window thread, through the method's routine.
LoopEnd wavelengthsOnWindowThread(Form1& f)
{
    auto& s = st(f);
    if (const std::optional<LoopEnd> end = wavelengthsOnEngine(f))
        return *end;
    const std::int32_t count = s.WavelengthCount;
    for (std::int32_t j = 1; j <= count; ++j) {
        s.WavelengthIndex = static_cast<std::int16_t>(j);
        tk::DoEvents();
        if (s.RunState == kRunStop)
            return LoopEnd::StoppedBetween;
        s.SavedSampleIndex2 = static_cast<std::int16_t>(j);
        s.ProgressDone = 0;
        if (!wavelengthValues(f, j))
            return LoopEnd::StoppedBetween;
        wavelengthLine(f, j);
        tk::DoEvents();
        if (kinds::hasCoreAndMantle(s.CalcMethod))
            coatedSphereLayers(f, 1);
        runScatteringRoutine(f, s.FirstCalcIndex, s.LastCalcIndex);
        if (comparesDebyeWithReference(f) &&
            s.RunState != kRunStop) {
            debyeReferencePass(f, s.FirstCalcIndex, s.LastCalcIndex);
            if (s.RunState != kRunStop)
                subtractDebyeOrders(f, s.FirstCalcIndex, s.LastCalcIndex);
            s.CalcMethod = Method::Debye;
        }
        if (s.RunState == kRunStop)
            return LoopEnd::StoppedDuring;
        accumulate(f, j);
    }
    return LoopEnd::Done;
}

// What the window holds of one series (a wavelength, or a sample at a wavelength) while the
// workers compute it.
struct WavelengthValues {
    double wavelength, relIndexRe, relIndexIm, sizeParameter, mediumWaveNumber, mediumWaveNumberSq;
};

// Series whose inputs the window thread formed in loop order, computed on the workers and
// handed back in that order.
class SeriesBatch {
public:
    // The series of the window's current values; false after the term-limit message.
    bool add(Form1& f)
    {
        auto& s = st(f);
        const auto in =
            PlaneWaveMieInput(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.FirstCalcIndex,
                              s.LastCalcIndex);
        if (!in)
            return false;
        values_.push_back({s.Wavelength, s.RelIndexRe, s.RelIndexIm, s.SizeParameter, s.MediumWaveNumber,
                           s.MediumWaveNumberSq});
        inputs_.push_back(*in);
        inputs_.back().windowOnly = true;
        return true;
    }

    std::int32_t size() const { return static_cast<std::int32_t>(inputs_.size()); }
    void keepFirst(std::int32_t n)
    {
        values_.resize(static_cast<std::size_t>(n));
        inputs_.resize(static_cast<std::size_t>(n));
    }
    const MieSeriesInput& input(std::int32_t k) const { return inputs_[static_cast<std::size_t>(k)]; }

    // Computes the series on the workers; `ready(k)` runs on the window thread once series k
    // and every one before it are done, and returns false to take no further series. False
    // after a stop.
    template <class Ready>
    bool compute(Form1& f, Ready&& ready)
    {
        results_.assign(inputs_.size(), WorkerSeries{});
        auto series = [&](std::int32_t k, parallel::JobControl& control) {
            MieSeriesResult r = SumMieSeriesUnlessStopped(inputs_[static_cast<std::size_t>(k)], TermHook::Of(control));
            if (!r.complete)
                return false;
            results_[static_cast<std::size_t>(k)] = workerSeriesOf(std::move(r));
            return true;
        };
        return orderedJobsOnWorkers(st(f).RunState, size(), series, ready);
    }

    // Series k's amplitudes and efficiencies into the window over the angle window; its memory
    // is freed.
    void put(Form1& f, std::int32_t k)
    {
        auto& s = st(f);
        auto& r = results_[static_cast<std::size_t>(k)];
        takeSeries(s, s.FirstCalcIndex, s.LastCalcIndex, r);
        r = WorkerSeries{};
    }

    // As compute, and each series put into the window with its values (wavelength, index, size
    // parameter, wave numbers) before `take(k)`.
    template <class Take>
    bool run(Form1& f, Take&& take)
    {
        auto& s = st(f);
        return compute(f, [&](std::int32_t k) {
            if (s.RunState == kRunStop)
                return false;
            const WavelengthValues& v = values_[static_cast<std::size_t>(k)];
            s.Wavelength = v.wavelength;
            s.RelIndexRe = v.relIndexRe;
            s.RelIndexIm = v.relIndexIm;
            s.SizeParameter = v.sizeParameter;
            s.MediumWaveNumber = v.mediumWaveNumber;
            s.MediumWaveNumberSq = v.mediumWaveNumberSq;
            put(f, k);
            take(k);
            return true;
        });
    }

private:
    std::vector<WavelengthValues> values_;
    std::vector<MieSeriesInput> inputs_;
    std::vector<WorkerSeries> results_;
};

bool sameInput(const MieSeriesInput& a, const MieSeriesInput& b)
{
    return a.x == b.x && a.m == b.m && a.nang == b.nang && a.jMin == b.jMin && a.jMax == b.jMax &&
           a.termCount == b.termCount && a.logDerivativeTop == b.logDerivativeTop && a.trackIndex == b.trackIndex &&
           a.divideBySize == b.divideBySize && a.windowOnly == b.windowOnly;
}

// The later steps of a Lee diagram while the workers compute their series ahead: series
// (k - first) * perStep + j - 1 is wavelength j of step k.
struct LeeStepsAhead {
    std::int32_t first = 0, last = 0;
    std::int32_t perStep = 0;
    SeriesBatch batch;
    // The steps' indices (every step has the same wavelengths) without writing the boxes at
    // every wavelength of every step: the last step writes them as a step on its own does.
    IndexSource quiet;
    // Where the step before wrote the white-light tables, once it ended whole.
    TablesWindow written;
};

// A pointer that points at a value while this lives, and at nothing after.
template <typename T>
class PointedWhile {
public:
    PointedWhile(T*& pointer, T& value) : pointer_(pointer) { pointer_ = &value; }
    ~PointedWhile() { pointer_ = nullptr; }
    PointedWhile(const PointedWhile&) = delete;
    PointedWhile& operator=(const PointedWhile&) = delete;

private:
    T*& pointer_;
};

// Set while leeStepsOnWorkers runs its steps; the steps' wavelength loops take their series there.
LeeStepsAhead* stepsAhead = nullptr;

// The wavelengths of a Lee step whose series were computed ahead. The step's values and series
// input are formed again as the loop forms them (the term counts stay in the window as the
// loop leaves them) and the series taken when its input is the one computed; else (which the
// steps' shared set-up rules out) the series runs here, as on the window thread.
LoopEnd wavelengthsComputedAhead(Form1& f, LeeStepsAhead& ahead)
{
    auto& s = st(f);
    const std::int32_t base = (s.StepIndex - ahead.first) * ahead.perStep;
    const IndexSource* quiet = s.StepIndex < ahead.last ? &ahead.quiet : nullptr;
    HeldWavelengthLines lines;
    for (std::int32_t j = 1; j <= s.WavelengthCount; ++j) {
        s.WavelengthIndex = static_cast<std::int16_t>(j);
        if (s.RunState == kRunStop || !wavelengthValues(f, j, quiet))
            return LoopEnd::StoppedBetween;
        s.SavedSampleIndex2 = static_cast<std::int16_t>(j);
        s.ProgressDone = 0;
        const auto in = PlaneWaveMieInput(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount,
                                          s.FirstCalcIndex, s.LastCalcIndex);
        if (!in)
            return LoopEnd::StoppedBetween;
        MieSeriesInput windowed = *in;
        windowed.windowOnly = true;
        const std::int32_t k = base + j - 1;
        lines.step(f, j);
        if (j <= ahead.perStep && k >= 0 && k < ahead.batch.size() && sameInput(windowed, ahead.batch.input(k))) {
            ahead.batch.put(f, k);
        } else {
            // The routine lets events pass: the line and progress are shown first.
            lines.show(f);
            runScatteringRoutine(f, s.FirstCalcIndex, s.LastCalcIndex);
            if (s.RunState == kRunStop)
                return LoopEnd::StoppedDuring;
        }
        accumulate(f, j);
    }
    lines.show(f);
    return LoopEnd::Done;
}

// Whether the request's light is the one the window set up for the run: its wavelengths, their
// powers and colour weights, and the rows.
bool sameLight(const Form1& f, const engine::RunRequest& r)
{
    const auto& s = st(f);
    const engine::Light::Spectrum& sp = r.light.spectrum;
    const auto n = static_cast<std::size_t>(s.WavelengthCount);
    if (r.light.wavelengths.size() != n || sp.weights.size() != n || sp.components != (s.WaveRowsPerWavelength == 1))
        return false;
    for (std::size_t k = 0; k < n; ++k)
        if (r.light.wavelengths[k] != s.Wavelengths[k + 1] || sp.weights[k] != s.SpectrumWeight[k + 1] ||
            sp.red[k] != s.RedWeights[k + 1] || sp.green[k] != s.GreenWeights[k + 1] ||
            sp.blue[k] != s.BlueWeights[k + 1])
            return false;
    return true;
}

// Whether the request's light is the wavelength box's alone, as the window set a diagram of one
// wavelength up: a row of its own.
bool sameWavelength(Form1& f, const engine::RunRequest& r)
{
    const auto& s = st(f);
    return s.WavelengthCount == 1 && s.WaveRowsPerWavelength == 1 && !r.light.white() &&
           r.light.wavelengths.size() == 1 && r.light.wavelengths.front() == runLambda(f);
}

// The engine's white-light rows over the angle window into the window's tables, and the moduli the
// colour sums leave; angle index a at column a - offset of the rows (a Lee diagram's columns hold
// only the computed angles).
void takeWhiteLight(Form1& f, const engine::WhiteLight& w, std::int32_t offset = 0)
{
    auto& s = st(f);
    const std::int32_t last = static_cast<std::int32_t>(
        std::min<std::int64_t>({s.LastCalcIndex, s.WaveIntensityPerp.upper2(), w.columns - 1 + offset}));
    for (std::int32_t a = std::max({s.FirstCalcIndex, 0, offset}); a <= last; ++a) {
        const std::int64_t at = a - offset;
        // (Row 0, the totals, is formed again from the rows by whiteLightTotals, which clears it only
        // up to 180 degrees: the Heiligenschein's bins past it would count twice.)
        for (std::int32_t row = 1; row < w.rows && row <= s.WaveIntensityPerp.upper1(); ++row) {
            s.WaveIntensityPerp(row, a) = w.at(w.perp, row, at);
            s.WaveIntensityPara(row, a) = w.at(w.para, row, at);
        }
        if (!w.perWavelength && a <= s.IntensityPerp.upper() && a <= s.IntensityPara.upper()) {
            s.IntensityPerp[a] = w.modulusPerp[static_cast<std::size_t>(at)];
            s.IntensityPara[a] = w.modulusPara[static_cast<std::size_t>(at)];
        }
    }
}

} // namespace

// The engine's run of a Lee diagram over the diagram's steps, with the index source its steps
// before the last take their indices from.
struct LeeDiagramOnEngine::Run {
    std::int32_t last = 0;
    // Whether the first step has handed the engine the diagram.
    bool asked = false;
    std::optional<engine::RunResult> result;
    IndexSource quiet;
    // Held once the light's warnings were said before the engine's run: where the engine then
    // refuses the diagram and the window's steps compute it, their look-ups say them no more.
    std::optional<IndexWarningsSaid> warned;
};

namespace {

// Set while a Lee diagram's steps run (LeeDiagramOnEngine).
LeeDiagramOnEngine::Run* leeFromEngine = nullptr;

// The last wavelength's series of the engine's run into the window, as its own loop leaves it.
void takeLastSeries(Form1& f, const engine::RunResult& r)
{
    auto& s = st(f);
    WorkerSeries last;
    last.qext = r.efficiencies.qext;
    last.qsca = r.efficiencies.qsca;
    last.qback = r.efficiencies.qback;
    last.g = r.efficiencies.g;
    for (std::int32_t j = s.FirstCalcIndex; j <= s.LastCalcIndex; ++j) {
        const auto k = static_cast<std::size_t>(j);
        last.s1.push_back(k < r.angles.s1.size() ? r.angles.s1[k] : std::complex<double>());
        last.s2.push_back(k < r.angles.s2.size() ? r.angles.s2[k] : std::complex<double>());
    }
    takeSeries(s, s.FirstCalcIndex, s.LastCalcIndex, last);
}

LoopEnd lastSeriesOfEngine(Form1& f, const engine::RunResult& r, std::optional<double> sampleRadius = std::nullopt);
bool seriesOnWorkers(const Form1& f);

// The wavelengths of the Lee step the engine computed: its column's rows into the tables, then the
// last wavelength set up on the window thread (quietly but at the last step, whose indices go
// into the boxes as a step's loop leaves them), the last step with the engine's amplitudes as a
// white light's last wavelength takes them (the Debye series or a ray method through its routine's
// steps).
LoopEnd wavelengthsOfLeeColumn(Form1& f, const engine::RunResult& r, const IndexSource& quiet)
{
    auto& s = st(f);
    const engine::LeeDiagram& d = r.lee;
    const auto step = static_cast<std::size_t>(s.StepIndex);
    const bool lastStep = step + 1 == d.values.size();
    const std::int32_t count = s.WavelengthCount;
    takeWhiteLight(f, d.columnRows.at(step), d.firstAngle);
    s.WavelengthIndex = static_cast<std::int16_t>(count);
    if (!wavelengthValues(f, count, lastStep ? nullptr : &quiet))
        return LoopEnd::StoppedBetween;
    // The Mie series' counts at every step, as its loop sets them; the last step through the
    // method's routine's steps (the Debye series', a ray method's) or the Mie series' counts.
    if (!lastStep && seriesOnWorkers(f) &&
        !PlaneWaveMieInput(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.FirstCalcIndex,
                           s.LastCalcIndex))
        return LoopEnd::StoppedBetween;
    s.SavedSampleIndex2 = static_cast<std::int16_t>(count);
    s.ProgressDone = 0;
    wavelengthLine(f, count);
    return lastStep ? lastSeriesOfEngine(f, r) : LoopEnd::Done;
}

// The engine's run of the whole Lee diagram, once the first step has set up its light and angle
// window: nothing where the engine does not compute the diagram (a light other than the window's)
// or refused it (a drop past the term limit), which the window's steps then run and say what they
// have to say. What the index models say at the light's wavelengths is said once, before the run:
// every step has the same light and the same indices (`laterSteps` says nothing again).
std::optional<engine::RunResult> leeDiagramRun(Form1& f, std::int32_t last, std::optional<IndexWarningsSaid>& warned)
{
    // (An index look-up other than the models' own is the window's to ask at each step.)
    if (f.values().sizes == settings::Sizes::Disperse || last < 0 || !lookUpIsRefRel())
        return std::nullopt;
    engine::RequestOf made = runRequestOf(f);
    if (!made.request || !(sameLight(f, *made.request) || sameWavelength(f, *made.request)))
        return std::nullopt;
    sayLightIndexWarnings(*made.request);
    warned.emplace();
    const auto columns = static_cast<std::int64_t>(last) + 1;
    const auto start = std::chrono::steady_clock::now();
    engine::RunResult r = runOnEngine(f, *made.request, [&](double done) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        partsProgressShown(f, std::llround(done * static_cast<double>(columns)), columns, seconds.count());
    }, ProgressShown::ByRoad);
    if (r.outcome == engine::Outcome::Refused || static_cast<std::int64_t>(r.lee.values.size()) != columns)
        return std::nullopt;
    return r;
}

// The column of the Lee step in the window from the engine's run of the diagram, which the first
// step hands the engine; nothing where no run is held (the window's loop computes the step).
std::optional<LoopEnd> leeColumnOfEngine(Form1& f)
{
    auto& s = st(f);
    LeeDiagramOnEngine::Run* const e = leeFromEngine;
    if (e == nullptr || !kinds::isLeeDiagram(s.GraphType))
        return std::nullopt;
    if (!e->asked && s.StepIndex == 0) {
        e->asked = true;
        const auto runState = s.RunState;
        e->result = leeDiagramRun(f, e->last, e->warned);
        if (!e->result)
            return std::nullopt;
        e->quiet = quietIndicesAtWavelength(f);
        // Stopped with no complete diagram held aside to come back: the first column stays where the
        // run completed it and the diagram ends after it, as a diagram stopped after its first step
        // ends.
        if (!e->result->complete() && !s.CompleteMapAside && e->result->lee.columns >= 1 && s.RunState == kRunStop)
            s.RunState = runState;
    }
    if (!e->result)
        return std::nullopt;
    const engine::RunResult& r = *e->result;
    if (s.StepIndex >= r.lee.columns || (!r.complete() && s.CompleteMapAside)) {
        s.RunState = kRunStop;
        return LoopEnd::StoppedBetween;
    }
    // (The light's warnings were said before the run.)
    const IndexWarningsSaid said;
    return wavelengthsOfLeeColumn(f, r, e->quiet);
}

// The engine's last series (the last wavelength, or its last sample) into the window, whose values
// the window thread has set up: the Debye series through its own routine with the engine's sums
// (its ray-order check, its counts, the arrays it leaves; compared with another method, the
// reference's steps too), a ray or approximation method likewise (`rayRoutineOnEngine`: its window
// steps, the engine's amplitudes and efficiencies), the Heiligenschein through its model's steps,
// the coated sphere through its routine's steps (its layers the particle's, or following the last
// sample's radius), the Mie series with its counts.
LoopEnd lastSeriesOfEngine(Form1& f, const engine::RunResult& r, std::optional<double> sampleRadius)
{
    auto& s = st(f);
    if (engine::isRayMethod(s.CalcMethod)) {
        const engine::RunResult* result = &r;
        if (!rayRoutineOnEngine(f, s.CalcMethod, s.FirstCalcIndex, s.LastCalcIndex, [result] { return result; }) ||
            s.RunState == kRunStop)
            return LoopEnd::StoppedDuring;
        return LoopEnd::Done;
    }
    if (s.CalcMethod == Method::Debye) {
        // Compared with another method, the orders' own run, then the reference's steps with the
        // difference the engine formed, as an angle graph's comparison takes them.
        const engine::RunResult* result = r.debyeOrders ? r.debyeOrders.get() : &r;
        if (!DebyeSeriesOnEngine(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.AmplitudeS1,
                                 s.AmplitudeS2, s.Qext, s.Qsca, s.Qback, s.Asymmetry, s.FirstCalcIndex,
                                 s.LastCalcIndex, [result] { return result; }) ||
            s.RunState == kRunStop)
            return LoopEnd::StoppedDuring;
        if (r.debyeOrders &&
            (!debyeReferenceOnEngine(f, r, s.FirstCalcIndex, s.LastCalcIndex) || s.RunState == kRunStop))
            return LoopEnd::StoppedDuring;
        return LoopEnd::Done;
    }
    if (s.CalcMethod == Method::Heiligenschein) {
        // The model's window steps (its dialog's checks, the surface, the last ray and the survey or
        // spots the drawing reads) with the engine's bins of the last wavelength.
        const engine::RunResult* result = &r;
        if (!methodRoutineOnEngine(f, Method::Heiligenschein, s.FirstCalcIndex, s.LastCalcIndex,
                                   [result] { return result; }, {}) ||
            s.RunState == kRunStop)
            return LoopEnd::StoppedDuring;
        return LoopEnd::Done;
    }
    if (kinds::hasCoreAndMantle(s.CalcMethod)) {
        // The layers at the last wavelength, then the coated sphere's steps with its amplitudes.
        if (sampleRadius)
            CoatedSphereLayers(f, *sampleRadius);
        else
            coatedSphereLayers(f, 1);
        const engine::RunResult* result = &r;
        if (!CoatedSphereOnEngine(f, s.CoreRadius, s.CoreIndex, s.MantleRadius, s.ShellIndex, s.RefractMedium,
                                  s.Wavelength, s.AngleCount, s.AmplitudeS1, s.AmplitudeS2, s.Qext, s.Qsca, s.Qback,
                                  s.Asymmetry, s.FirstCalcIndex, s.LastCalcIndex, [result] { return result; }) ||
            s.RunState == kRunStop)
            return LoopEnd::StoppedDuring;
        return LoopEnd::Done;
    }
    if (!PlaneWaveMieInput(f, s.SizeParameter, s.RelIndexRe, s.RelIndexIm, s.AngleCount, s.FirstCalcIndex,
                           s.LastCalcIndex))
        return LoopEnd::StoppedBetween;
    takeLastSeries(f, r);
    return LoopEnd::Done;
}

// The engine's white-light rows into the window's tables; refused (the window's own loop then
// runs and says why), or stopped (the run stops, nothing taken).
enum class RowsTaken { Taken, Refused, Stopped };
RowsTaken takeRowsOfEngine(Form1& f, const engine::RunResult& r)
{
    auto& s = st(f);
    if (r.outcome == engine::Outcome::Refused)
        return RowsTaken::Refused;
    if (r.outcome == engine::Outcome::Stopped || s.RunState == kRunStop || !r.whiteLight) {
        s.RunState = kRunStop;
        return RowsTaken::Stopped;
    }
    takeWhiteLight(f, *r.whiteLight);
    return RowsTaken::Taken;
}

// The drawings of a run that ends as `end` keep its result, when complete, from which Replot draws
// them again.
LoopEnd keptForDrawings(Form1& f, LoopEnd end, engine::RunResult r)
{
    if (end == LoopEnd::Done && st(f).RunState != kRunStop)
        st(f).ShownRunResult = resultKeptForDrawings(std::move(r));
    return end;
}

// The request the window hands the engine for a white-light run it set up: made, computed by the
// engine, with the window's light (what the index models say at its wavelengths is the request's,
// said before the run). Nothing otherwise (an index look-up other than the models' own is the
// window's to ask at each wavelength).
std::optional<engine::RunRequest> whiteLightRequest(Form1& f)
{
    const auto& s = st(f);
    if (kinds::isLeeDiagram(s.GraphType) || kinds::isColourImage(s.GraphType) || !lookUpIsRefRel())
        return std::nullopt;
    engine::RequestOf made = runRequestOf(f);
    if (!made.request || !sameLight(f, *made.request))
        return std::nullopt;
    return std::move(made.request);
}

// The wavelengths on the engine, where it computes the run's light: its rows into the tables,
// then the last wavelength set up once more on the window thread (its indices into the boxes, its
// series' counts) and given the engine's amplitudes, so that the window holds what its own loop
// leaves. Nothing where the engine does not compute the run: the window's loop runs it and says
// what it has to say (an index's warning, the term limit).
std::optional<LoopEnd> wavelengthsOnEngine(Form1& f)
{
    auto& s = st(f);
    const std::optional<engine::RunRequest> request = whiteLightRequest(f);
    if (!request || !request->distribution.samples.empty())
        return std::nullopt;
    // The counters and the line of the last wavelength done, as the loop shows each one it adds.
    const std::int32_t count = s.WavelengthCount;
    std::int32_t lineShown = 0;
    // The loop looks every wavelength up before its series: its warnings come first.
    sayLightIndexWarnings(*request);
    engine::RunResult r = runOnEngine(f, *request, [&](double done) {
        const auto j = static_cast<std::int32_t>(std::lround(std::clamp(done, 0.0, 1.0) * count));
        if (j < 1 || j == lineShown)
            return;
        lineShown = j;
        s.WavelengthIndex = static_cast<std::int16_t>(j);
        s.SavedSampleIndex2 = static_cast<std::int16_t>(j);
        printWavelengthLine(f, j, s.Wavelengths[static_cast<std::size_t>(j)]);
    });
    if (const RowsTaken taken = takeRowsOfEngine(f, r); taken != RowsTaken::Taken)
        return taken == RowsTaken::Refused ? std::nullopt : std::optional<LoopEnd>(LoopEnd::StoppedDuring);
    s.WavelengthIndex = static_cast<std::int16_t>(count);
    const IndexWarningsSaid said;
    if (!wavelengthValues(f, count))
        return LoopEnd::StoppedBetween;
    s.SavedSampleIndex2 = static_cast<std::int16_t>(count);
    s.ProgressDone = 0;
    wavelengthLine(f, count);
    const LoopEnd end = lastSeriesOfEngine(f, r);
    return keptForDrawings(f, end, std::move(r));
}

// The wavelengths' values and series inputs in wavelength order on the window thread, the
// series on the workers, each wavelength added on the window thread in wavelength order.
LoopEnd wavelengthsOnWorkers(Form1& f)
{
    auto& s = st(f);
    if (stepsAhead != nullptr && kinds::isLeeDiagram(s.GraphType))
        return wavelengthsComputedAhead(f, *stepsAhead);
    if (const std::optional<LoopEnd> end = wavelengthsOnEngine(f))
        return *end;
    const std::int32_t count = s.WavelengthCount;
    SeriesBatch batch;
    // The wavelengths before the last take their indices from the models without writing them to
    // the index boxes and labels, where each would be drawn over by the next before any repaint;
    // the last, through RefRel, leaves the boxes as a wavelength loop does.
    const IndexSource quiet = quietIndicesAtWavelength(f);
    for (std::int32_t j = 1; j <= count; ++j) {
        s.WavelengthIndex = static_cast<std::int16_t>(j);
        // Beyond the term limit the size is refused with its message and the run stops.
        if (s.RunState == kRunStop || !wavelengthValues(f, j, j < count ? &quiet : nullptr) || !batch.add(f))
            return LoopEnd::StoppedBetween;
    }
    const bool whole = batch.run(f, [&](std::int32_t i) {
        const std::int32_t j = i + 1;
        s.WavelengthIndex = static_cast<std::int16_t>(j);
        s.SavedSampleIndex2 = static_cast<std::int16_t>(j);
        s.ProgressDone = 0;
        wavelengthLine(f, j);
        accumulate(f, j);
    });
    if (whole)
        return LoopEnd::Done;
    s.RunState = kRunStop;
    return LoopEnd::StoppedDuring;
}

bool seriesOnWorkers(const Form1& f) { return kinds::planeWaveOnWorkers(st(f).CalcMethod) && f.values().illumination != kinds::Illumination::Gaussian; }

// ---- Several wavelengths over a size distribution.

// How sample i enters: the equally weighted samples of "Normal" and "Log-normal" divided by
// their count, the others multiplied by their share.
SampleShare shareOf(const SampleList& list, std::size_t i)
{
    if (list.divisor != 1)
        return {SampleShare::Kind::DivideBy, list.divisor};
    return {SampleShare::Kind::MultiplyBy, list.samples[i].weight};
}

// "Radius = ..." and "Wavelength # j = ..." beside the graph.
void sampleLines(Form1& f, double radius, std::int32_t j)
{
    auto& s = st(f);
    auto& canvas = surface(f);
    canvas.setForeColor(tk::kButtonFace);
    canvas.fillBox(9200, 923, 13000, 1375);
    canvas.setForeColor(tk::kBlack);
    canvas.setCurrentX(9200);
    canvas.setCurrentY(925);
    canvas.print("Radius = " + tk::printedNumber(RoundDecimals(radius, 4)));
    canvas.setCurrentX(9200);
    canvas.setCurrentY(1125);
    canvas.print("Wavelength #" + tk::printedNumber(static_cast<std::int16_t>(j)) + " = " +
                 tk::printedNumber(s.Wavelengths[static_cast<std::size_t>(j)]));
}

// The values of sample radius r at wavelength j (its index through RefRel, as the wavelength
// loop takes it). False when the index has no value there.
bool sampleValues(Form1& f, std::int32_t j, double r)
{
    auto& s = st(f);
    const double lambda = s.Wavelengths[static_cast<std::size_t>(j)];
    const auto m = services().RefRel(f, lambda);
    if (!m && !kinds::hasCoreAndMantle(s.CalcMethod)) {
        s.RunState = kRunStop;
        return false;
    }
    s.RelIndexRe = m.value_or(0);
    s.RelIndexIm = s.RelRefractImag;
    s.Wavelength = lambda;
    s.SizeParameter = ((2 * r) * kPi / lambda) * s.RefractMedium;
    s.MediumWaveNumber = f.values().inverseWavelength ? mediumWaveNumber(s.RefractMedium, s.Wavelength) : 1.0;
    s.MediumWaveNumberSq = f.values().amplitude ? s.MediumWaveNumber : s.MediumWaveNumber * s.MediumWaveNumber;
    return true;
}

void addSampleOf(Form1& f, const SampleList& list, std::size_t i, std::int32_t j)
{
    auto& s = st(f);
    addSample(termOf(f, j), shareOf(list, i), partsOf(s), s.FirstCalcIndex, s.LastCalcIndex,
              sumsOf(s.WaveIntensityPerp), sumsOf(s.WaveIntensityPara), s.IntensityPerp.span(),
              s.IntensityPara.span());
}

LoopEnd samplesOnWindowThread(Form1& f, const SampleList& list)
{
    auto& s = st(f);
    const std::int32_t count = s.WavelengthCount;
    const auto n = static_cast<std::int32_t>(list.samples.size());
    for (std::int32_t j = 1; j <= count; ++j) {
        s.WavelengthIndex = static_cast<std::int16_t>(j);
        if (s.RunState == kRunStop)
            return LoopEnd::StoppedBetween;
        s.SavedSampleIndex2 = static_cast<std::int16_t>(j);
        for (std::int32_t i = 1; i <= n; ++i) {
            if (s.RunState == kRunStop)
                return LoopEnd::StoppedBetween;
            tk::DoEvents();
            s.SampleIndex = i;
            Progress(f);
            s.SavedSampleIndex = static_cast<std::int16_t>(i);
            const double r = list.samples[static_cast<std::size_t>(i - 1)].radius;
            sampleLines(f, r, j);
            if (!sampleValues(f, j, r))
                return LoopEnd::StoppedBetween;
            if (kinds::hasCoreAndMantle(s.CalcMethod))
                CoatedSphereLayers(f, r);
            runScatteringRoutine(f, s.FirstCalcIndex, s.LastCalcIndex);
            // A sample cut short by a stop still adds what its routine left, as the loop does.
            addSampleOf(f, list, static_cast<std::size_t>(i - 1), j);
        }
    }
    return s.RunState == kRunStop ? LoopEnd::StoppedBetween : LoopEnd::Done;
}

// The same with the plane-wave Mie series of every (wavelength, sample) on the workers, taken in
// the loop's order on the window thread.
LoopEnd samplesOnWorkers(Form1& f, const SampleList& list)
{
    auto& s = st(f);
    const std::int32_t count = s.WavelengthCount;
    const auto n = static_cast<std::int32_t>(list.samples.size());
    SeriesBatch batch;
    for (std::int32_t j = 1; j <= count; ++j)
        for (std::int32_t i = 1; i <= n; ++i) {
            const double r = list.samples[static_cast<std::size_t>(i - 1)].radius;
            if (s.RunState == kRunStop || !sampleValues(f, j, r) || !batch.add(f))
                return LoopEnd::StoppedBetween;
        }
    const bool whole = batch.run(f, [&](std::int32_t k) {
        const std::int32_t j = k / n + 1, i = k % n + 1;
        s.WavelengthIndex = static_cast<std::int16_t>(j);
        s.SavedSampleIndex2 = static_cast<std::int16_t>(j);
        s.SampleIndex = i;
        s.SavedSampleIndex = static_cast<std::int16_t>(i);
        sampleLines(f, list.samples[static_cast<std::size_t>(i - 1)].radius, j);
        Progress(f);
        addSampleOf(f, list, static_cast<std::size_t>(i - 1), j);
    });
    if (whole)
        return LoopEnd::Done;
    s.RunState = kRunStop;
    return LoopEnd::StoppedBetween;
}

// Whether the request's samples are the window's.
bool sameSamples(const SampleList& list, const distributions::SampleSet& set)
{
    if (list.samples.size() != set.samples.size() || list.divisor != set.divisor)
        return false;
    for (std::size_t i = 0; i < list.samples.size(); ++i)
        if (list.samples[i].radius != set.samples[i].radius || list.samples[i].weight != set.samples[i].weight)
            return false;
    return true;
}

// The samples at every wavelength on the engine, where it computes the run's light and samples:
// its rows into the tables, then the last sample at the last wavelength set up once more on the
// window thread (its index through RefRel into the boxes) with the engine's amplitudes, so that
// the window holds what its own loop leaves. Nothing where the engine does not compute the run.
std::optional<LoopEnd> samplesOnEngine(Form1& f, const SampleList& list)
{
    auto& s = st(f);
    const std::optional<engine::RunRequest> request = whiteLightRequest(f);
    if (!request || list.samples.empty() || !sameSamples(list, request->distribution))
        return std::nullopt;
    const std::int32_t count = s.WavelengthCount;
    const auto n = static_cast<std::int64_t>(list.samples.size());
    // The counters and lines of the last sample done, as the loop shows each one it adds.
    auto showSample = [&](std::int64_t k) {
        const auto j = static_cast<std::int32_t>((k - 1) / n + 1);
        const auto i = static_cast<std::int32_t>((k - 1) % n + 1);
        s.WavelengthIndex = static_cast<std::int16_t>(j);
        s.SavedSampleIndex2 = static_cast<std::int16_t>(j);
        s.SampleIndex = i;
        s.SavedSampleIndex = static_cast<std::int16_t>(i);
        sampleLines(f, list.samples[static_cast<std::size_t>(i - 1)].radius, j);
    };
    std::int64_t shown = 0;
    // The loop looks each sample's index up at each wavelength: a wavelength's warnings once a sample.
    sayLightIndexWarnings(*request, static_cast<std::int32_t>(n));
    engine::RunResult r = runOnEngine(f, *request, [&](double done) {
        const std::int64_t k = std::llround(std::clamp(done, 0.0, 1.0) * static_cast<double>(count * n));
        if (k >= 1 && k != shown)
            showSample(shown = k);
    });
    if (const RowsTaken taken = takeRowsOfEngine(f, r); taken != RowsTaken::Taken)
        return taken == RowsTaken::Refused ? std::nullopt : std::optional<LoopEnd>(LoopEnd::StoppedBetween);
    showSample(count * n);
    const IndexWarningsSaid said;
    if (!sampleValues(f, count, list.samples.back().radius))
        return LoopEnd::StoppedBetween;
    s.ProgressDone = 0;
    const LoopEnd end = lastSeriesOfEngine(f, r, list.samples.back().radius);
    return keptForDrawings(f, end, std::move(r));
}

// Several wavelengths over the samples of the chosen size distribution.
LoopEnd polydisperseLoop(Form1& f)
{
    auto& s = st(f);
    const std::int32_t top = static_cast<std::int32_t>(std::min<std::int64_t>(2LL * s.AngleCount - 1, INT32_MAX));
    for (auto* a : {&s.IntensityPerp, &s.IntensityPara, &s.IntensityUnpol, &s.PlotPerp, &s.PlotPara, &s.PlotUnpol})
        for (std::int32_t j = 1; j <= std::min(top, a->upper()); ++j)
            (*a)[j] = 0;
    const SampleList list = DistributionSamples(f);
    s.NumberSamples = static_cast<std::int16_t>(std::min<std::size_t>(list.samples.size(), INT16_MAX));
    if (!kinds::isLeeDiagram(s.GraphType))
        s.RunStartTime = static_cast<float>(currentClock().secondsSinceMidnight());
    if (const std::optional<LoopEnd> end = samplesOnEngine(f, list))
        return *end;
    return seriesOnWorkers(f) ? samplesOnWorkers(f, list) : samplesOnWindowThread(f, list);
}

} // namespace

bool takeWhiteLightResult(Form1& f, const engine::RunResult& r)
{
    auto& s = st(f);
    if (!r.whiteLight)
        return false;
    // Every column of the run, whatever window of angles a redraw since has left in the indices.
    const std::int32_t first = std::exchange(s.FirstCalcIndex, 0);
    const std::int32_t last = std::exchange(s.LastCalcIndex, clampedInt32(r.whiteLight->columns - 1));
    takeWhiteLight(f, *r.whiteLight);
    s.FirstCalcIndex = first;
    s.LastCalcIndex = last;
    return true;
}

RoadEnd whiteLightRoad(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (runInputs(f).wavelengths == "RGB" || s.WavelengthCount <= 7)
        chkComponents(f).setValue(1);
    if (f.values().sizes == settings::Sizes::Disperse && kinds::isLeeDiagram(s.GraphType)) {
        // The single drops are computed (a run without a window refuses the samples, in the same
        // words); the spread is the drawing's.
        const settings::DistributionRefusal why = settings::leeDistributionRefusal();
        tk::MsgBox(QString::fromStdString(why.text), tk::OkOnly, QString::fromStdString(why.title));
        optMono(f).setValue(true);
    }

    svc.NumberWavelengths(f);
    lambdaN(f);
    LeeStepsAhead* const ahead = stepsAhead != nullptr && kinds::isLeeDiagram(s.GraphType) ? stepsAhead : nullptr;
    if (ahead)
        clearWhiteLightTables(f, std::exchange(ahead->written, {}));
    else
        sizeWhiteLightTables(f);
    s.WaveRowsPerWavelength = rowsPerWavelength(f) ? 1 : 0;
    svc.SunCorrection(f);
    s.ProgressTotal = s.WavelengthCount;

    const bool polydisperse = f.values().sizes == settings::Sizes::Disperse;
    const std::optional<LoopEnd> engineColumn = leeColumnOfEngine(f);
    const LoopEnd end = engineColumn         ? *engineColumn
                        : polydisperse       ? polydisperseLoop(f)
                        : seriesOnWorkers(f) ? wavelengthsOnWorkers(f)
                                             : wavelengthsOnWindowThread(f);
    // A stop during a wavelength ends the run as a stop between two does: the progress lines
    // and bar go, and the common tail ends the run (left on screen they would stand half under
    // the controls, the bar at the stopped percentage).
    // (The strips of the graph on show lie below these lines: nothing of them is cleared.)
    auto& canvas = surface(f);
    canvas.setForeColor(tk::kButtonFace);
    canvas.fillBox(9200, 950, 12000, 1150);
    if (end != LoopEnd::Done || s.RunState == kRunStop)
        return RoadEnd::StopTest;
    canvas.setForeColor(tk::kBlack);
    whiteLightTotals(f);
    if (ahead)
        ahead->written = {std::max(s.FirstCalcIndex, 0), std::min(s.LastCalcIndex, s.WaveIntensityPerp.upper2())};
    return RoadEnd::WhiteLight;
}

bool leeStepsCanRunAhead(const Form1& f)
{
    return kinds::isLeeDiagram(st(f).GraphType) && seriesOnWorkers(f) && f.values().sizes != settings::Sizes::Disperse;
}

std::int32_t leeStepsOnWorkers(Form1& f, std::int32_t first, std::int32_t last,
                               const std::function<void(std::int32_t)>& stepValues,
                               const std::function<void(std::int32_t)>& runStep)
{
    auto& s = st(f);
    if (first > last || s.WavelengthCount < 1 || s.RunState == kRunStop)
        return first;
    LeeStepsAhead ahead;
    ahead.first = first;
    ahead.last = last;
    ahead.perStep = s.WavelengthCount;
    ahead.quiet = quietIndicesAtWavelength(f);
    // The series of every step, in the loop's order, up to the first step whose series exceeds
    // the term limit (that step runs on its own and shows its message).
    std::int32_t formed = first;
    for (; formed <= last; ++formed) {
        stepValues(formed);
        bool fits = true;
        for (std::int32_t j = 1; j <= ahead.perStep && fits; ++j)
            fits = wavelengthValues(f, j, &ahead.quiet) &&
                   PlaneWaveSeriesFits(s.SizeParameter, s.RelIndexRe, s.RelIndexIm) && ahead.batch.add(f);
        if (!fits)
            break;
    }
    // A refractive index without a value stops the run in wavelengthValues; the step runs on
    // its own and meets it there.
    if (s.RunState == kRunStop)
        s.RunState = kRunNewPlot;
    const std::int32_t count = (formed - first) * ahead.perStep;
    ahead.batch.keepFirst(count);
    std::int32_t next = first;
    if (count == 0)
        return next;
    const PointedWhile<LeeStepsAhead> active(stepsAhead, ahead);
    // A stop that a step's own ending has answered (RunStopped) ends the steps too.
    auto stopped = [&s] { return s.RunState == kRunStop || s.RunStopped; };
    ahead.batch.compute(f, [&](std::int32_t k) {
        if (stopped())
            return false;
        if ((k + 1) % ahead.perStep != 0)
            return true;
        const std::int32_t step = first + k / ahead.perStep;
        runStep(step);
        next = step + 1;
        if (!stopped())
            return true;
        // The workers end at their next term.
        s.RunState = kRunStop;
        return false;
    });
    return next;
}

LeeDiagramOnEngine::LeeDiagramOnEngine(std::int32_t last) : run_(std::make_unique<Run>())
{
    run_->last = last;
    leeFromEngine = run_.get();
}

LeeDiagramOnEngine::~LeeDiagramOnEngine() { leeFromEngine = nullptr; }

bool LeeDiagramOnEngine::held() const { return run_->result.has_value(); }

std::int32_t LeeDiagramOnEngine::laterSteps(Form1& f, std::int32_t first,
                                            const std::function<void(std::int32_t)>& runStep)
{
    auto& s = st(f);
    if (!run_->result)
        return first;
    // A stopped run ends the diagram after the first step.
    if (!run_->result->complete()) {
        s.RunState = kRunStop;
        return first;
    }
    auto stopped = [&s] { return s.RunState == kRunStop || s.RunStopped; };
    // Each step looks the indices of the box's wavelength and of the light up again, the same as the
    // first step's: what they say was said there.
    const IndexWarningsSaid said;
    std::int32_t next = first;
    for (; next <= run_->last && !stopped(); ++next)
        runStep(next);
    return next;
}

void whiteLightTotals(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    const bool automaticMinimum = f.values().ymin == "Automatic";
    const bool automaticMaximum = f.values().ymax == "Automatic";
    const std::int32_t resetLast = static_cast<std::int32_t>(std::min<std::int64_t>(2LL * s.AngleCount - 1, INT32_MAX));
    const TotalsMinima m =
        formTotals(sumsOf(s.WaveIntensityPerp), sumsOf(s.WaveIntensityPara), s.WaveRowsPerWavelength == 1,
                   s.WaveRowsPerWavelength == 1 ? s.WavelengthCount : 3, s.FirstCalcIndex, s.LastCalcIndex, resetLast,
                   automaticMinimum);
    s.AutoMinPerp = m.perp;
    s.AutoMinPar = m.par;
    s.ColourComponentMax = s.AutoMaxPar = 0;
    s.ColourMax = s.ColourMaxPerp = s.ColourMaxPar = s.ColourMaxUnpol = s.LeeColourMax = 0;
    s.MapValueMax = 0;
    const double step = runStep(f);
    s.FirstPointIndex = toInt32(runValue(f, &settings::WindowValues::xmin) / step + 1).value_or(0);
    s.LastPointIndex = toInt32(runValue(f, &settings::WindowValues::xmax) / step + 1).value_or(0);
    const std::int32_t last = std::min(s.LastCalcIndex, s.WaveIntensityPerp.upper2());
    const colour::ScaleAngles scale = colourScaleAngles(f);
    for (std::int32_t a = s.FirstCalcIndex; a <= last; ++a) {
        if (a < s.FirstPointIndex || a > s.LastPointIndex)
            continue;
        s.AngleIndex = a;
        if (scale.counts(a))
            svc.PlotN(f);
        if (automaticMaximum) {
            s.ColourComponentMax = std::max(s.ColourComponentMax, s.WaveIntensityPerp(0, a));
            s.AutoMaxPar = std::max(s.AutoMaxPar, s.WaveIntensityPara(0, a));
        }
    }
    s.AngleIndex = s.LastCalcIndex + 1;
}

bool wavelengthBoxRefused(Form1& f)
{
    const std::optional<std::string> why = uncoveredBoxWavelength(f);
    if (why)
        tk::MsgBox(qs(*why), tk::OkOnly, refractive::kIndexErrorTitle);
    return why.has_value();
}

} // namespace control
