// The maps driver: the common head and tail, the maps over two parameters and the step loop of
// the angle maps and the impulse response.
#include "control/maps_driver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "control/angle_graphs.h"
#include "control/angle_results.h"
#include "control/commands.h"
#include "mainwindow/debye_label.h"
#include "control/engine_front.h"
#include "control/form_access.h"
#include "control/map_steps.h"
#include "control/method_dispatch.h"
#include "control/ordered_jobs.h"
#include "control/progress_kernel.h"
#include "control/run_refusals.h"
#include "control/term_limit.h"
#include "control/xscan_road.h"
#include "engine/debye_comparison.h"
#include "engine/roads.h"
#include "colour/colour_cells.h"
#include "colour/ui/colour_strips.h"
#include "colour/ui/colour_window.h"
#include "parallel/ui/run_jobs.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "refractive/ui/refrel.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/beams/ui/beam_steps.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/sphere_size.h"
#include "scattering/mie/debye_functions.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/mie/ui/series_routines.h"
#include "timedomain/impulse_memory.h"
#include "settings/kinds_rows.h"
#include "settings/method_routine_choice.h"
#include "settings/ray_efficiencies.h"
#include "mainwindow/method_caption.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/progress_controls.h"
#include "simulation/ui/plot_lee.h"

using kinds::GraphFamily;
using kinds::Method;

namespace control {

namespace {

// The parts of the progress bar the impulse response fills: its set-up up to the first figure,
// its steps up to the second, its transforms the rest.
constexpr float kImpulseSetUpPercent = 5;
constexpr float kImpulseStepsPercent = 60;

} // namespace

// ---- What every branch shares.

void mapProgress(Form1& f, float percent)
{
    auto& s = st(f);
    s.ProgressPercent = percent;
    if (!(s.ProgressShown + 1 < percent))
        return;
    auto& canvas = surface(f);
    canvas.setForeColor(kProgressBarColour);
    txtProgress(f).setText(qs(progressText(percent)));
    canvas.fillBox(kProgressBarLeft, kProgressBarTop, kProgressBarLeft + 30.0 * percent, kProgressBarBottom);
    canvas.setForeColor(tk::kBlack);
    s.ProgressShown = percent;
}

namespace {

void stageProgress(Form1& f, double percent, std::string (*textOf)(double))
{
    if (!st(f).CalculationRunning)
        return;
    const QString text = qs(textOf(std::floor(std::clamp(percent, 0.0, 100.0))));
    if (txtProgress(f).text() != text)
        txtProgress(f).setText(text);
}

} // namespace

void drawingProgress(Form1& f, double percent) { stageProgress(f, percent, drawingProgressText); }

void preparingProgress(Form1& f, double percent) { stageProgress(f, percent, preparingProgressText); }

void partsProgressShown(Form1& f, std::int64_t done, std::int64_t parts, double seconds, double expected)
{
    auto& s = st(f);
    const PartsProgress p = partsProgress(done, parts, seconds, expected);
    s.ProgressPercent = p.percent;
    const QString text = qs(p.text);
    if (txtProgress(f).text() != text)
        txtProgress(f).setText(text);
    if (!(s.ProgressShown + 1 < p.percent))
        return;
    auto& canvas = surface(f);
    canvas.setForeColor(kProgressBarColour);
    canvas.fillBox(kProgressBarLeft, kProgressBarTop, kProgressBarLeft + 30.0 * p.percent, kProgressBarBottom);
    canvas.setForeColor(tk::kBlack);
    s.ProgressShown = p.percent;
}

EstimatedPartsShown::EstimatedPartsShown(Form1& f, std::int64_t parts)
    : f_(f), parts_(parts), expected_(std::exchange(st(f).EstimatedSeconds, 0.0)),
      start_(std::chrono::steady_clock::now())
{
}

double EstimatedPartsShown::seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void EstimatedPartsShown::operator()(double done)
{
    if (!(done > 0))
        start_ = std::chrono::steady_clock::now();
    partsProgressShown(f_, std::llround(done * static_cast<double>(parts_)), parts_, seconds(), expected_);
}

void EstimatedPartsShown::done(std::int64_t parts) { partsProgressShown(f_, parts, parts_, seconds()); }

namespace {

// The step caption in its box of the button-face colour.
void mapCaption(Form1& f, double right, const QString& text)
{
    auto& canvas = surface(f);
    canvas.setForeColor(tk::kButtonFace);
    canvas.fillBox(9200, 2800, right, 3000);
    canvas.setForeColor(tk::kBlack);
    canvas.setCurrentX(9200);
    canvas.setCurrentY(2800);
    canvas.print(text);
}

// The step caption while a run's steps go: each step's replaces the one before in its box, and
// only the one on the screen at a repaint is seen, so the caption is drawn when the events are
// let run (or a message is shown), and at the end of the steps, rather than at every step (a
// text drawn some thousands of times in a run of the impulse response). Nothing else draws over
// its box while the steps go, so the screen at every repaint is the same.
class HeldCaption {
public:
    explicit HeldCaption(Form1& f) : f_(f)
    {
        current_ = this;
        tk::setBeforeEvents([this] { draw(); });
    }
    ~HeldCaption()
    {
        draw();
        tk::setBeforeEvents({});
        current_ = nullptr;
    }
    HeldCaption(const HeldCaption&) = delete;
    HeldCaption& operator=(const HeldCaption&) = delete;

    // The caption of the step now, held while a HeldCaption stands, else drawn at once.
    static void show(Form1& f, double right, QString text)
    {
        if (!current_)
            return mapCaption(f, right, text);
        current_->right_ = right;
        current_->text_ = std::move(text);
        current_->pending_ = true;
    }

private:
    void draw()
    {
        if (!pending_)
            return;
        pending_ = false;
        mapCaption(f_, right_, text_);
    }

    static inline HeldCaption* current_ = nullptr;
    Form1& f_;
    double right_ = 0;
    QString text_;
    bool pending_ = false;
};

// Columns 0 .. count - 1 computed on the worker threads and drawn on the window thread in
// column order (`draw(i)` returns false to draw no further column). True when every column was
// drawn.
template <class Compute, class Draw>
bool columnsOnWorkers(Form1& f, std::int32_t count, Compute&& compute, Draw&& draw)
{
    return orderedJobsOnWorkers(st(f).RunState, count, compute, draw);
}

// The plane-wave Mie series runs on the worker threads; the other methods, the shaped beams and
// the comparison passes of the Debye series stay on the window thread.
bool seriesOnWorkers(Form1& f) { return kinds::planeWaveOnWorkers(st(f).CalcMethod) && f.values().illumination != kinds::Illumination::Gaussian; }

// The map of a stopped run drawn once more from its arrays (all its columns, or those kept). The
// drawing of what was computed is no part of the stopped run: it must not stop at once. It is
// drawn at the screen's resolution, so that the window answers again at once however many
// columns there are.
void drawStoppedMap(Form1& f)
{
    auto& s = st(f);
    s.RunState = kRunReplot;
    const MapAtPixelColumns atPixels;
    services().replotWithinRun(f);
    s.RunState = kRunStop;
}

// A map the user stopped ends as a completed one does, for the columns computed before the
// stop: the step caption goes, and the map is drawn again from those columns with its colour
// scale, so that the scale tells what the colours of the kept part mean. (The impulse map
// keeps nothing of a stopped run: its columns are times, computed only after every wavelength.)
void endStoppedMap(Form1& f)
{
    auto& s = st(f);
    auto& canvas = surface(f);
    canvas.setForeColor(tk::kButtonFace);
    canvas.fillBox(9200, 2800, 13000, 3000);
    canvas.setForeColor(tk::kBlack);
    if (const auto most = StoppedMapColumns::most())
        s.MapColumnsKept = std::min(s.MapColumnsKept, *most);
    if (!kinds::isMap(s.GraphType) || s.MapColumnsKept <= 0)
        return;
    drawStoppedMap(f);
}

// ---- The step loop of the angle maps and the impulse response.

// What the steps of a graph add to the loop.
struct StepHooks {
    std::function<void(Form1&)> setUp;
    std::function<bool(Form1&)> parameter;  // false when the step's indices were refused
    std::function<QString(Form1&)> caption;
    std::function<void(Form1&)> afterColumn;
    // afterColumn's work on the workers, where the series run there (ImpulseMapHooks).
    std::function<void(Form1&, std::int32_t, double, const WorkerSeries&)> columnOnWorker;
    std::function<void(Form1&)> afterLoop;
    std::function<void(Form1&)> stopped;
};

// The steps of an angle map over StepCount3 intervals, from the second parameter's boxes.
AngleMapSettings angleMapSettingsOf(Form1& f, std::int32_t steps)
{
    const auto& s = st(f);
    AngleMapSettings a;
    a.graphType = s.GraphType;
    a.graphSubtype = s.GraphSubtype;
    a.lo = runValue(f, &settings::WindowValues::f9min);
    a.hi = runValue(f, &settings::WindowValues::f9max);
    a.steps = steps;
    a.fixed = runValue(f, &settings::WindowValues::f9fixed);
    a.refractRealBox = runValue(f, &settings::WindowValues::refractReal);
    a.refractImagBox = runValue(f, &settings::WindowValues::refractImag);
    a.refractMediumBox = runValue(f, &settings::WindowValues::refractMedium);
    a.radiusBox = runValue(f, &settings::WindowValues::angle);
    return a;
}

// The step count of the maps' second parameter.
std::int32_t mapStepCount(Form1& f) { return clampedInt32(runValue(f, &settings::WindowValues::f9step)); }

StepHooks angleMapHooks()
{
    StepHooks h;
    h.setUp = [](Form1& f) { st(f).StepIndexFirst = 0; };
    h.parameter = [](Form1& f) {
        auto& s = st(f);
        const AngleMapSettings a = angleMapSettingsOf(f, s.StepCount3);
        MapStepValues v = pointOf(s);
        const bool atWavelength = angleMapParameter(a, s.StepIndex, v);
        putPoint(v, s);
        if (atWavelength && kinds::looksUpIndexPerWavelength(s.CalcMethod)) {
            // The indices at the step's wavelength, written to the index boxes.
            if (!services().RefRel(f, s.Wavelength))
                return false;
            v = pointOf(s);
            v.refractMedium = runValue(f, &settings::WindowValues::refractMedium);
            relativeIndexOf(v);
            putPoint(v, s);
        }
        return true;
    };
    h.caption = [](Form1& f) { return qs(angleMapCaption(st(f).GraphType, pointOf(st(f)))); };
    return h;
}

StepHooks impulseHooks()
{
    const ImpulseMapHooks& i = services().impulseMapHooks;
    StepHooks h;
    h.setUp = i.setUp;
    h.parameter = [](Form1& f) {
        services().impulseMapHooks.stepParameter(f);
        return st(f).RunState != kRunStop;
    };
    h.caption = i.caption;
    h.afterColumn = i.afterColumn;
    h.columnOnWorker = i.columnOnWorker;
    h.afterLoop = i.afterLoop;
    h.stopped = i.stopped;
    return h;
}

// The intensities of the step's column into row 1 of the white-light tables, then the colour
// sums of its angles raising the colour maxima, then the column drawn.
void drawAngleColumn(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    const std::int32_t first = s.FirstCalcIndex, last = s.LastCalcIndex;
    auto modulusSq = [](const Array2<double>& a, std::int32_t j) { return a(0, j) * a(0, j) + a(1, j) * a(1, j); };
    if (kinds::xAxisOf(s.graphKind()) == kinds::XTitle::Wavelength) {
        // The solar spectrum's weight, and the moduli smoothed over the sun's disc.
        const double w = f.values().spectrum == settings::Spectrum::Lee ? sunLeeWeight(s.Spectra.SunLeeSpectrum, s.Wavelength) : 1.0;
        const auto n = static_cast<std::size_t>(last - first + 1);
        std::vector<double> m1(n), m2(n);
        for (std::int32_t j = first; j <= last; ++j) {
            m1[static_cast<std::size_t>(j - first)] = std::sqrt(modulusSq(s.AmplitudeS1, j));
            m2[static_cast<std::size_t>(j - first)] = std::sqrt(modulusSq(s.AmplitudeS2, j));
        }
        if (f.values().lightSource == settings::LightSource::Sun) {
            const colour::SunDisc disc = sunDiscOf(f);
            std::vector<double> smoothed(n);
            sunSmoothedModuli(disc, first, m1, smoothed);
            m1.swap(smoothed);
            sunSmoothedModuli(disc, first, m2, smoothed);
            m2.swap(smoothed);
        }
        const double scale = w / s.MediumWaveNumberSq;
        for (std::int32_t j = first; j <= last; ++j) {
            const auto k = static_cast<std::size_t>(j - first);
            s.IntensityPerp[j] = m1[k];
            s.IntensityPara[j] = m2[k];
            s.WaveIntensityPerp(1, j) = scale * m1[k] * m1[k];
            s.WaveIntensityPara(1, j) = scale * m2[k] * m2[k];
        }
    } else {
        for (std::int32_t j = first; j <= last; ++j) {
            s.WaveIntensityPerp(1, j) = modulusSq(s.AmplitudeS1, j);
            s.WaveIntensityPara(1, j) = modulusSq(s.AmplitudeS2, j);
        }
    }
    // The whole column first: the sun's disc takes each angle's colour from its neighbours on
    // both sides, and the column's maxima must not read a neighbour the column has not written
    // yet (the column before's, or none).
    raiseColumnColourMaxima(f, first, last);
    // (The angle reached is the column's last, which the progress shows.)
    if (last >= first)
        s.AngleIndex = last;
    s.MapValueMax = std::max(s.MapValueMax, s.ColourMax);
    svc.PlotBow(f);
    s.MapColumnsKept = s.StepIndex + 1;
}

// The impulse response's columns are frequencies, drawn while the run goes on only to show it
// going; its map is drawn from its time rows at the end. Thousands of them fall on the pixel
// columns of a panel: a column is drawn only where it reaches a pixel column of its own. (The
// other maps keep what their columns draw, and draw every one.)
class ColumnPreview {
public:
    bool due(const WindowState& s)
    {
        if (!kinds::isImpulseResponse(s.GraphType))
            return true;
        const colour::Span x = colour::cellSpan(s.StepIndex, s.TimeIndexFirst, s.TimeIndexLast, s.PlotLeft,
                                                s.MapPanelWidth);
        const double pixel = std::floor((x.from + x.to) / 2 / tk::kTwipsPerPixel);
        if (drawn_ && pixel == lastPixel_)
            return false;
        drawn_ = true;
        lastPixel_ = pixel;
        return true;
    }

private:
    bool drawn_ = false;
    double lastPixel_ = 0;
};

// The start of a step's column: progress, the step's values, fresh amplitudes, the colour
// maxima at 0, the caption.
void beginColumn(Form1& f, const StepHooks& h, const MapStepValues& v, bool stepProgress = true)
{
    auto& s = st(f);
    // The impulse response's steps fill part of the bar; its set-up and its transforms back to
    // time the rest.
    const float steps = mapProgressPercent(s.StepIndex, s.StepIndexFirst, s.StepCount3);
    if (stepProgress)
        mapProgress(f, kinds::isImpulseResponse(s.GraphType)
                           ? std::floor(kImpulseSetUpPercent +
                                        (kImpulseStepsPercent - kImpulseSetUpPercent) / 100.0f * steps)
                           : steps);
    putPoint(v, s);
    s.AmplitudeS1.redim(1, s.LastCalcIndex);
    s.AmplitudeS2.redim(1, s.LastCalcIndex);
    s.ColourComponentMax = s.ColourMax = s.ColourMaxPerp = s.ColourMaxPar = s.ColourMaxUnpol = 0;
    HeldCaption::show(f, 13000, qs(stepCaption(s.StepIndex, "")) + h.caption(f));
}

// A coated sphere's layers at the step: over radius they follow the step's radius, over
// wavelength they are the dialog's; their indices and the medium's at the step's wavelength. They
// come before the step's wave number, which is formed from the medium's index there (the map
// against wavelength divides each column by its square).
void stepLayers(Form1& f)
{
    auto& s = st(f);
    if (!kinds::hasCoreAndMantle(s.CalcMethod))
        return;
    if (kinds::xAxisOf(s.graphKind()) == kinds::XTitle::Radius)
        CoatedSphereLayers(f, s.Radius);
    else
        coatedSphereLayers(f, 1);
}

// A step's column by the method's routine; the Debye series compared with the Mie series or with
// geometrical optics, the reference's pass and then the reference less the orders. The method line
// stays the comparison's, which the orders' routine wrote: the Mie series' routine names its own
// series, and a run's record, which takes the line, would say the map was the Mie series'.
void stepColumn(Form1& f, std::int32_t first, std::int32_t last)
{
    runScatteringRoutine(f, first, last);
    if (comparesDebyeWithReference(f)) {
        const QString compared = nextMethodCaption(f);
        debyeReferencePass(f, first, last);
        subtractDebyeOrders(f, first, last);
        showMethodCaption(f, compared);
    }
}

// One step after the other on the window thread. False when stopped.
bool stepsOnWindowThread(Form1& f, const StepHooks& h)
{
    auto& s = st(f);
    const std::int32_t last = s.StepCount3;
    ColumnPreview preview;
    for (s.StepIndex = s.StepIndexFirst; s.StepIndex <= last; ++s.StepIndex) {
        if (!h.parameter(f))
            return false;
        stepLayers(f);
        MapStepValues v = pointOf(s);
        sizeAndWaveNumber(v);
        beginColumn(f, h, v);
        stepColumn(f, s.FirstCalcIndex, s.LastCalcIndex);
        // A column cut short by Stop is no result: the map ends before it.
        if (s.RunState == kRunStop)
            return false;
        if (preview.due(s))
            drawAngleColumn(f);
        if (h.afterColumn)
            h.afterColumn(f);
        if (s.RunState == kRunStop)
            return false;
    }
    return true;
}


// The steps' values and the inputs of their series, in step order.
struct PreparedSteps {
    std::vector<MapStepValues> values;
    std::vector<MieSeriesInput> inputs;
};

// The series of the prepared steps on the workers, each column drawn in step order on the window
// thread as soon as it can be. False when stopped.
bool preparedStepsOnWorkers(Form1& f, const StepHooks& h, const PreparedSteps& p)
{
    auto& s = st(f);
    const std::int32_t first = s.FirstCalcIndex, last = s.LastCalcIndex;
    showMethodCaption(f, "Mie (plane wave)");

    // The columns go to the workers a batch at a time, and the window takes each batch before the
    // next begins: however far the drawing lags behind the series, no more than a batch of
    // columns waits for it.
    const auto count = static_cast<std::int32_t>(p.inputs.size());
    const std::int32_t batch = timedomain::kImpulseColumnsPerBatch;
    const std::int32_t firstStep = s.StepIndexFirst;
    ColumnPreview preview;
    std::vector<WorkerSeries> results(static_cast<std::size_t>(std::min(count, batch)));
    for (std::int32_t from = 0; from < count; from += batch) {
        const std::int32_t columns = std::min(batch, count - from);
        auto draw = [&](std::int32_t j) {
            if (s.RunState == kRunStop)
                return false;
            auto& r = results[static_cast<std::size_t>(j)];
            const std::int32_t i = from + j;
            s.StepIndex = s.StepIndexFirst + i;
            beginColumn(f, h, p.values[static_cast<std::size_t>(i)]);
            takeSeries(s, first, last, r);
            r = WorkerSeries{};
            if (preview.due(s))
                drawAngleColumn(f);
            if (h.afterColumn && !h.columnOnWorker)
                h.afterColumn(f);
            return s.RunState != kRunStop;
        };
        auto compute = [&](std::int32_t j, parallel::JobControl& control) {
            const auto i = static_cast<std::size_t>(from + j);
            MieSeriesResult r = SumMieSeriesUnlessStopped(p.inputs[i], TermHook::Of(control));
            if (!r.complete)
                return false;
            WorkerSeries& out = results[static_cast<std::size_t>(j)];
            out = workerSeriesOf(std::move(r));
            // The column's own part of the run's arrays, off the window thread.
            if (h.columnOnWorker)
                h.columnOnWorker(f, firstStep + from + j, p.values[i].mediumWaveNumber, out);
            return true;
        };
        if (!columnsOnWorkers(f, columns, compute, draw))
            return false;
    }
    return true;
}


// The impulse response of a method whose own routine names the run and leaves the window's state
// at a step: a sphere of layers, a ray or approximation method, the Debye series (a method of ray
// orders), or a drop in a Gaussian beam (where `covers` says which methods, and which of the Debye
// series' choices, the engine sums).
bool impulseByOwnRoutine(Form1& f)
{
    const kinds::Method m = st(f).CalcMethod;
    return kinds::isLayeredSphere(m) || settings::isRayOrApproximation(m) || kinds::rowOf(m).rayOrders ||
           f.values().illumination == kinds::Illumination::Gaussian;
}

// The request of the run, where the engine computes it.
std::optional<engine::RunRequest> coveredRequest(Form1& f)
{
    engine::RequestOf r = runRequestOf(f);
    if (!r.request || !engine::covers(*r.request))
        return std::nullopt;
    return std::move(r.request);
}

// The request of the impulse response the engine computes (the window's hook takes its map in);
// nothing where the window's own steps compute it.
std::optional<engine::RunRequest> impulseRequestOnEngine(Form1& f)
{
    if (!(seriesOnWorkers(f) || impulseByOwnRoutine(f)) || !services().impulseMapHooks.takeEngineMap)
        return std::nullopt;
    std::optional<engine::RunRequest> request = coveredRequest(f);
    // (Only a request of the impulse response itself: the run's values name the graph.)
    if (!request || !kinds::isImpulseResponse(kinds::rowOf(request->graph).family))
        return std::nullopt;
    return request;
}

// A method other than the Mie series, or a drop in a Gaussian beam, whose impulse response the
// engine computes: the set-up forms its steps' wavelengths alone (its columns are the engine's).
bool ownRoutineImpulseOnEngine(Form1& f)
{
    return impulseByOwnRoutine(f) && impulseRequestOnEngine(f).has_value();
}

// The request of an angle map the engine computes, for a New plot of the plane-wave Mie series.
std::optional<engine::RunRequest> mapRequestOnEngine(Form1& f)
{
    if (kinds::isImpulseResponse(st(f).GraphType))
        return std::nullopt;
    engine::RequestOf r = runRequestOf(f);
    if (!r.request || !engine::covers(*r.request))
        return std::nullopt;
    // (Against wavelength what the index models say at the columns is the request's, said before
    // the engine's run: `sayLightIndexWarnings`; an index, or a coated sphere's medium, refused at a
    // column is the engine's refusal there.) A look-up of a test's standing in RefRel's place keeps
    // a sphere of layers on the window's own road, which looks its layers up at each column, as the
    // scans' points do.
    if (kinds::isLayeredSphere(r.request->method) && !lookUpIsRefRel())
        return std::nullopt;
    return std::move(r.request);
}

// Column i of the engine's map as the window's steps take a column in: S1 and S2 over the
// window's computed angles (none where the engine computed none), the efficiencies.
WorkerSeries mapColumnSeries(const engine::MapColumns& m, std::int32_t i, std::int32_t first, std::int32_t last)
{
    WorkerSeries w;
    w.s1.assign(static_cast<std::size_t>(std::max(last - first + 1, 0)), {});
    w.s2.assign(w.s1.size(), {});
    for (std::int32_t j = std::max(first, m.firstComputed); j <= std::min(last, m.lastComputed); ++j) {
        w.s1[static_cast<std::size_t>(j - first)] = m.s1[m.at(i, j)];
        w.s2[static_cast<std::size_t>(j - first)] = m.s2[m.at(i, j)];
    }
    const engine::Efficiencies& e = m.efficiencies[static_cast<std::size_t>(i)];
    w.qext = e.qext;
    w.qsca = e.qsca;
    w.qback = e.qback;
    w.g = e.g;
    return w;
}

// The columns of an engine's map that are whole, copied on the run's thread as they come, for
// the window thread to take in while the run makes the others.
class ColumnsAsTheyCome {
public:
    ColumnsAsTheyCome(std::int32_t first, std::int32_t last) : first_(first), last_(last) {}
    // On the run's thread: columns 0 .. complete - 1 are whole.
    void copy(const engine::MapColumns& m, std::int32_t complete)
    {
        std::vector<WorkerSeries> fresh;
        for (; copied_ < complete; ++copied_)
            fresh.push_back(mapColumnSeries(m, copied_, first_, last_));
        const std::lock_guard lock(mutex_);
        for (WorkerSeries& w : fresh)
            ready_.push_back(std::move(w));
    }
    // On the window thread: the columns copied since the last call, in column order.
    std::vector<WorkerSeries> take()
    {
        const std::lock_guard lock(mutex_);
        return std::exchange(ready_, {});
    }

private:
    std::int32_t first_, last_, copied_ = 0;
    std::mutex mutex_;
    std::vector<WorkerSeries> ready_;
};

// Column i of the map taken into the window's arrays and drawn as the window's own columns are.
void takeMapColumn(Form1& f, const StepHooks& h, const PreparedSteps& p, std::int32_t i, const WorkerSeries& w)
{
    auto& s = st(f);
    s.StepIndex = s.StepIndexFirst + i;
    beginColumn(f, h, p.values[static_cast<std::size_t>(i)], false);
    takeSeries(s, s.FirstCalcIndex, s.LastCalcIndex, w);
    drawAngleColumn(f);
}

// The map's columns summed on the engine, off the window thread, while the window shows how many
// are done and answers Stop, and takes in each column in step order as soon as the columns before
// it are whole (unpainted: the redraw of the whole map that follows paints them; a map refused at
// a column has none, and keeps the columns before it painted). False when stopped or refused.
bool preparedStepsOnEngine(Form1& f, const StepHooks& h, const PreparedSteps& p, const engine::RunRequest& request,
                           engine::Outcome* outcome = nullptr,
                           std::shared_ptr<const engine::RunResult>* lastColumn = nullptr)
{
    auto& s = st(f);
    const std::int32_t first = s.FirstCalcIndex, last = s.LastCalcIndex;
    // (Another method's caption is its routine's, shown when the last column is taken in.)
    if (request.method == Method::Mie)
        showMethodCaption(f, "Mie (plane wave)");
    const auto columns = static_cast<std::int64_t>(p.values.size());
    // Until the first columns are whole the box shows the estimate made before the start; the
    // time left is then told from the time the columns' series have taken (a large map's cells
    // take seconds to size, with nothing summed yet).
    EstimatedPartsShown shown(f, columns);
    ColumnsAsTheyCome coming(first, last);
    std::int32_t taken = 0;
    // The columns taken in while the run goes on are given the drawing's first passes then, in
    // the time the window thread would wait for the next; those taken after it are left to the
    // drawing, which forms them on the workers.
    const auto& svc = services();
    auto formAhead = [&](std::int64_t count) {
        if (svc.beginLeeColumnsAhead)
            svc.beginLeeColumnsAhead(f, count);
    };
    formAhead(columns);
    // A map the request knows to be refused at a column ends with no redraw of the whole map: the
    // columns before it are painted as they are taken in, as the window's own steps paint them.
    const bool refusedAtAColumn = request.map.refused.has_value();
    const engine::RunResult r = runOnEngine(
        f, request,
        [&](double done) {
            shown(done);
            std::vector<WorkerSeries> ready = coming.take();
            if (ready.empty() || s.RunState == kRunStop)
                return;
            std::optional<ImageColumnsUnpainted> unpainted;
            if (!refusedAtAColumn)
                unpainted.emplace();
            for (const WorkerSeries& w : ready) {
                takeMapColumn(f, h, p, taken++, w);
                if (svc.leeColumnAhead)
                    svc.leeColumnAhead(f, s.StepIndex);
            }
        },
        ProgressShown::ByRoad, [&coming](const engine::MapColumns& m, std::int32_t complete) { coming.copy(m, complete); });
    if (outcome)
        *outcome = r.outcome;
    if (lastColumn)
        *lastColumn = r.mapLastColumn;
    // A map not drawn whole in this run keeps nothing formed for it.
    if (!r.complete())
        formAhead(0);
    // A map refused at a column (its indices there) keeps the columns before it, drawn as the
    // window's own steps draw them before the refusal is said; a map refused before any column
    // keeps none.
    const bool refused = r.outcome == engine::Outcome::Refused;
    const auto sayRefusal = [&] {
        if (refused)
            tk::MsgBox(qs(r.reason), tk::OkOnly, qs(r.title));
    };
    // Stopped with a complete map held aside to come back: the columns done are not drawn.
    if (refused ? r.map.complete <= 0 : !r.complete() && s.CompleteMapAside) {
        sayRefusal();
        s.RunState = kRunStop;
        return false;
    }
    const engine::MapColumns& m = r.map;
    const std::int32_t complete = std::min<std::int32_t>(m.complete, static_cast<std::int32_t>(columns));
    // The bar stays at the part computed while the box tells how far the drawing has come.
    shown.done(complete);
    // Every column is computed: each is taken in for the redraw of the whole map that follows, which
    // paints it (its cells painted here as well would be painted over unseen).
    // The columns taken in while the run went on stay unpainted where the map is drawn again whole
    // (a complete map; a map the user stopped, which ends redrawn from its columns or gives way
    // to the map on show); a run stopped otherwise draws every complete column from the first.
    // A map the user stopped keeps every column whole at the stop, those before the first the
    // engine left unfinished, however long the window takes to take them in (it takes a column
    // in more slowly than the engine sums one on every core: a long map can have thousands whole
    // on the engine's side that the window has not taken): the same stop gives the same map on
    // a quick machine and a slow one. The events run meanwhile, so the box shows how far it has
    // come; the stop is taken, and a second Stop changes nothing.
    const bool userStopped = !r.complete() && s.StopAsked;
    std::optional<ImageColumnsUnpainted> unpainted;
    if (r.complete() || userStopped)
        unpainted.emplace();
    else if (!refusedAtAColumn)
        taken = 0;
    if (r.complete() && taken >= complete) {
        // The events after the last column, as below.
        tk::DoEvents();
        if (s.RunState == kRunStop) {
            formAhead(0);
            return false;
        }
    }
    for (std::int32_t i = taken; i < complete; ++i) {
        drawingProgress(f, 100.0 * i / complete);
        takeMapColumn(f, h, p, i, mapColumnSeries(m, i, first, last));
        if (userStopped)
            tk::DoEvents();
        // The events run after each column drawn, as they did after each column computed on the
        // window thread: the window repaints, and a Stop ends the drawing with the columns drawn.
        // (The columns complete before a Stop that came during the series are drawn at once.)
        if (r.complete()) {
            tk::DoEvents();
            if (s.RunState == kRunStop) {
                formAhead(0);
                return false;
            }
        }
    }
    sayRefusal();
    if (!r.complete())
        s.RunState = kRunStop;
    return r.complete();
}

// The Debye series' orders of a sample that pass the sphere, told once a run as the series' own
// routine tells them at the first step that has them.
void tellOrdersPastTheSphere(Form1& f, const engine::RunResult& r)
{
    auto& s = st(f);
    if (!r.series.pastTheSphere || s.OrdersPastTheSphereTold)
        return;
    s.OrdersPastTheSphereTold = true;
    tk::MsgBox(QString::fromStdString(orderPastTheSphereText(*r.series.pastTheSphere)), tk::OkOnly,
               kOrderPastTheSphereTitle);
}

// The impulse response computed on the engine off the window thread, while the window shows the
// step the series have reached and the bar, and answers Stop; then the last step set up as the
// window's own steps leave it (its point, its series summed once more here, its column drawn)
// and the engine's time rows taken into the window's. The memory of the time rows and the spectra
// goes back while the engine runs (it holds its own). False when stopped or refused.
bool impulseOnEngine(Form1& f, const StepHooks& h, const PreparedSteps& p, const engine::RunRequest& request)
{
    auto& s = st(f);
    const std::int32_t first = s.FirstCalcIndex, last = s.LastCalcIndex;
    // (A sphere of layers, a ray or approximation method, a drop in a beam: its own routine names
    // it at the last step.)
    const bool ownRoutine = impulseByOwnRoutine(f);
    if (!ownRoutine)
        showMethodCaption(f, "Mie (plane wave)");
    const std::int32_t rowsUpper = s.LeeComp1Perp.upper1();
    for (Array2<float>* a : {&s.LeeComp1Perp, &s.LeeComp1Para}) {
        *a = {};
        a->redim(1, 1);
    }
    // The window's spectra are the engine's to form.
    s.SpectrumImagPerp = {};
    s.SpectrumImagPara = {};
    const auto steps = static_cast<std::int32_t>(p.values.size());
    engine::RunResult r = runOnEngine(f, request, [&](double done) {
        // The series take the first nine tenths of the engine's run, the transforms the rest.
        const auto reached = static_cast<std::int32_t>(std::floor(std::min(done / 0.9, 1.0) * steps));
        const std::int32_t i = std::clamp(reached, 0, std::max(steps - 1, 0));
        if (steps > 0 && s.StepIndex != s.StepIndexFirst + i) {
            s.StepIndex = s.StepIndexFirst + i;
            s.Wavelength = p.values[static_cast<std::size_t>(i)].wavelength;
            HeldCaption::show(f, 13000, qs(stepCaption(s.StepIndex, "")) + h.caption(f));
        }
        // The bar as the window's own steps fill it (the series up to the steps' mark), the
        // transforms after them short of its end, which the map taken in brings it to.
        const double series = std::min(done / 0.9, 1.0), transforms = std::max(done - 0.9, 0.0) / 0.1;
        mapProgress(f, std::floor(static_cast<float>(kImpulseSetUpPercent +
                                                     (kImpulseStepsPercent - kImpulseSetUpPercent) * series +
                                                     (99 - kImpulseStepsPercent) * std::min(transforms, 1.0))));
    }, ProgressShown::ByRoad);
    if (r.outcome == engine::Outcome::Refused)
        tk::MsgBox(qs(r.reason), tk::OkOnly, qs(r.title));
    if (!r.complete() || steps == 0 || s.RunState == kRunStop) {
        s.RunState = kRunStop;
        return false;
    }
    s.StepIndex = s.StepIndexFirst + steps - 1;
    tellOrdersPastTheSphere(f, r);
    if (ownRoutine) {
        // The last step as the window's own steps leave it: its indices (a sphere of layers its
        // layers), its column by the method's routine (which names the run; in a beam the beam its
        // steps read before the run; the Debye series compared, the reference less the orders).
        if (!h.parameter(f))
            return false;
        stepLayers(f);
        MapStepValues v = pointOf(s);
        sizeAndWaveNumber(v);
        beginColumn(f, h, v, false);
        stepColumn(f, first, last);
        if (s.RunState == kRunStop)
            return false;
    } else {
        beginColumn(f, h, p.values.back(), false);
        takeSeries(s, first, last, workerSeriesOf(SumMieSeries(p.inputs.back())));
    }
    drawAngleColumn(f);
    // The events run after the column drawn, as after each column of the window's own steps: the
    // window repaints, and a Stop now ends the run without the map.
    tk::DoEvents();
    if (s.RunState == kRunStop)
        return false;
    mapProgress(f, 100);
    services().impulseMapHooks.takeEngineMap(f, r.impulse, rowsUpper);
    return true;
}

// The map against wavelength on the engine: its request holds each column's indices, so no column
// writes the index boxes; then the last column's indices go into the boxes once, which is where
// the window's own road, which looks every column up before the first is drawn, leaves them.
// False when stopped.
bool wavelengthColumnsOnEngine(Form1& f, const StepHooks& h, const engine::RunRequest& request)
{
    auto& s = st(f);
    PreparedSteps p;
    p.values = engine::mapColumnSpheres(request);
    sayLightIndexWarnings(request);
    engine::Outcome outcome = engine::Outcome::Refused;
    const bool done = preparedStepsOnEngine(f, h, p, request, &outcome);
    // A column past the term limit was refused with its message; the others were all within it.
    if (outcome == engine::Outcome::Refused || p.values.empty())
        return done;
    // (The point the window holds stays the last column drawn.)
    const MapStepValues drawn = pointOf(s);
    const std::int32_t step = s.StepIndex;
    s.StepIndex = s.StepCount3;
    {
        // (Its warnings were said before the run.)
        const IndexWarningsSaid said;
        h.parameter(f);
    }
    // The last column's series counts, as the window's road leaves them.
    const MapStepValues& lastColumn = p.values.back();
    PlaneWaveMieInput(f, lastColumn.sizeParameter, lastColumn.relIndexRe, lastColumn.relIndexIm, s.AngleCount,
                      s.FirstCalcIndex, s.LastCalcIndex);
    putPoint(drawn, s);
    s.StepIndex = step;
    return done;
}

// ---- The angle maps by the Debye series' ray orders and by the ray and approximation methods.

// The request of such a map the engine computes; nothing where the window's own steps compute it
// (the ray sums' diffraction term of a diffraction chosen other than the settings hold).
std::optional<engine::RunRequest> methodMapRequestOnEngine(Form1& f)
{
    if (seriesOnWorkers(f))
        return std::nullopt;
    std::optional<engine::RunRequest> request = mapRequestOnEngine(f);
    if (request && !diffractionAsChosen(f, *request))
        return std::nullopt;
    return request;
}

// In a Gaussian beam the window's beam steps of every column (its warnings, whose OK passes an
// edited beam on to the columns after it; the series-limits dialog; the checks before its sums),
// in column order before any column is summed, as the plane wave's map forms every column's
// series input first: each column's beam as read there, or nothing once a column's steps stop
// the run. A map refused at a column (its indices there) reads those before it; the columns from
// it on, which are not summed, keep the request's beam.
std::optional<std::vector<engine::Light::BeamDialogs>> beamsOfTheColumns(Form1& f, const StepHooks& h,
                                                                          const engine::RunRequest& request)
{
    auto& s = st(f);
    std::vector<engine::Light::BeamDialogs> beams;
    const std::int32_t end =
        request.map.refused ? std::min(s.StepIndexFirst + request.map.refused->column, s.StepCount3 + 1) : s.StepCount3 + 1;
    for (s.StepIndex = s.StepIndexFirst; s.StepIndex < end; ++s.StepIndex) {
        if (!h.parameter(f))
            return std::nullopt;
        MapStepValues v = pointOf(s);
        sizeAndWaveNumber(v);
        putPoint(v, s);
        const std::optional<engine::Light::BeamDialogs> beam =
            BeamColumnChecks(f, v.sizeParameter, v.relIndexRe, v.relIndexIm);
        if (!beam)
            return std::nullopt;
        beams.push_back(*beam);
    }
    beams.resize(static_cast<std::size_t>(std::max(s.StepCount3 - s.StepIndexFirst + 1, 0)), request.light.beam);
    return beams;
}

// The impulse response in a Gaussian beam on the engine: first the window's beam steps at every
// frequency sample in step order (its warnings, the series-limits dialog, the checks before the
// sums), as its own steps take them before each sample's sums; each sample's beam as read there
// goes with the request where one differs from the request's; then the run, whose last step's
// routine takes the beam read for it (no warning or dialog again). False when stopped or refused.
bool beamImpulseOnEngine(Form1& f, const StepHooks& h, const PreparedSteps& p, const engine::RunRequest& request)
{
    auto& s = st(f);
    std::optional<std::vector<engine::Light::BeamDialogs>> beams = beamsOfTheColumns(f, h, request);
    if (!beams || beams->empty()) {
        s.RunState = kRunStop;
        return false;
    }
    engine::RunRequest samples = request;
    const engine::Light::BeamDialogs& asked = request.light.beam;
    const engine::Light::BeamDialogs last = beams->back();
    const beam_steps::HeldBeamSteps lastRead(last);
    if (std::any_of(beams->begin(), beams->end(), [&asked](const auto& b) { return !(b == asked); }))
        samples.map.beams = std::move(*beams);
    return impulseOnEngine(f, h, p, samples);
}

// The map's columns on the engine, taken in as the Mie maps' are; then the last column set up once
// more on the window thread (against wavelength its indices looked up into the boxes) and its run
// taken in through the method's window routine, which leaves the window as its own steps do: the
// last column's amplitudes, efficiencies and counts (compared with the Mie series or geometrical
// optics, the orders' run through the Debye routine, then the reference's through its own and the
// difference). False when stopped or refused.
bool methodColumnsOnEngine(Form1& f, const StepHooks& h, const engine::RunRequest& request)
{
    auto& s = st(f);
    PreparedSteps p;
    p.values = engine::mapColumnSpheres(request);
    // The inhomogeneous sphere's routine forms no efficiencies: the window keeps those it held, as
    // its own steps leave them (the columns taken in bring the engine's).
    const std::array<double, 4> held{s.Qext, s.Qsca, s.Qback, s.Asymmetry};
    std::shared_ptr<const engine::RunResult> lastColumn;
    // In a beam each column's own beam goes with the request where one differs from the request's.
    engine::RunRequest columns = request;
    std::optional<engine::Light::BeamDialogs> lastBeam;
    // In a beam each column's look-up says its warnings before its beam's steps, as the window's
    // own road does; in a plane wave the request's are said before the run.
    if (!request.light.shaped())
        sayLightIndexWarnings(request);
    if (request.light.shaped()) {
        std::optional<std::vector<engine::Light::BeamDialogs>> beams = beamsOfTheColumns(f, h, request);
        if (!beams || beams->empty()) {
            s.RunState = kRunStop;
            return false;
        }
        lastBeam = beams->back();
        const engine::Light::BeamDialogs& asked = request.light.beam;
        if (std::any_of(beams->begin(), beams->end(), [&asked](const auto& b) { return !(b == asked); }))
            columns.map.beams = std::move(*beams);
    }
    if (!preparedStepsOnEngine(f, h, p, columns, nullptr, &lastColumn) || !lastColumn)
        return false;
    if (kinds::hasRadialProfile(request.method))
        std::tie(s.Qext, s.Qsca, s.Qback, s.Asymmetry) = std::tuple_cat(held);
    // (Its column is drawn already: the colour maxima stay those it left; its warnings were said
    // before the run.)
    s.StepIndex = s.StepCount3;
    {
        const IndexWarningsSaid said;
        if (!h.parameter(f))
            return false;
        stepLayers(f);
    }
    MapStepValues v = pointOf(s);
    sizeAndWaveNumber(v);
    putPoint(v, s);
    const engine::RunResult* orders = lastColumn->debyeOrders ? lastColumn->debyeOrders.get() : lastColumn.get();
    const auto run = [orders] { return orders; };
    // In a Gaussian beam the beam's steps of the last column take its run (the columns are the
    // engine's of the beams the steps read), and the beam they read before the columns were
    // summed, its warnings and dialog shown then.
    const auto beamRun = [orders](const engine::Light::BeamDialogs&) { return orders; };
    std::optional<beam_steps::HeldBeamSteps> beamRead;
    if (lastBeam)
        beamRead.emplace(*lastBeam);
    bool ran = methodRoutineOnEngine(f, s.CalcMethod, s.FirstCalcIndex, s.LastCalcIndex, run, beamRun);
    if (ran && lastColumn->debyeOrders && s.RunState != kRunStop)
        ran = debyeReferenceOnEngine(f, *lastColumn, s.FirstCalcIndex, s.LastCalcIndex);
    return ran && s.RunState != kRunStop;
}

// The steps' values and series inputs in step order on the window thread, the series on the
// workers. False when stopped.
bool stepsOnWorkers(Form1& f, const StepHooks& h)
{
    auto& s = st(f);
    const std::int32_t first = s.FirstCalcIndex, last = s.LastCalcIndex;
    const bool alongWavelength = kinds::xAxisOf(s.graphKind()) == kinds::XTitle::Wavelength;
    if (alongWavelength)
        if (const auto request = mapRequestOnEngine(f))
            return wavelengthColumnsOnEngine(f, h, *request);
    PreparedSteps p;
    for (s.StepIndex = s.StepIndexFirst; s.StepIndex <= s.StepCount3; ++s.StepIndex) {
        if (!h.parameter(f))
            return false;
        MapStepValues v = pointOf(s);
        sizeAndWaveNumber(v);
        // Beyond the term limit the size is refused with its message and the run stops.
        const auto in = PlaneWaveMieInput(f, v.sizeParameter, v.relIndexRe, v.relIndexIm, s.AngleCount, first, last);
        if (!in)
            return false;
        p.values.push_back(v);
        p.inputs.push_back(*in);
        p.inputs.back().windowOnly = true;
    }
    if (!alongWavelength)
        if (const auto request = mapRequestOnEngine(f))
            return preparedStepsOnEngine(f, h, p, *request);
    return preparedStepsOnWorkers(f, h, p);
}

// The impulse response's set-up, on the worker threads while the window shows its progress and
// answers Stop: its large arrays are sized with their elements unset (the time rows by Array_Size,
// the imaginary parts of the spectra by the set-up hook) for the steps to fill; and for the
// series on the workers (`withInputs`) every step's wavelength, indices and series input, from
// the index menus as they stood at the start (the index boxes are not written step by step); for
// a run the engine computes by a method's own columns (`wavelengths`) every step's wavelength alone. False
// when stopped, or when a step's index or size was refused: the step's own routine then says why
// on the window thread.
bool impulseSetUp(Form1& f, const StepHooks& h, bool withInputs, bool wavelengths, PreparedSteps& p)
{
    auto& s = st(f);
    // Until the first step's caption: what the run is doing while its bar moves to its first mark.
    mapCaption(f, 13000, "Preparing the arrays and the steps ...");
    // The band of the time rows and the imaginary parts are left unset: each step writes all of its
    // column (zeros where the pulse has no sample), and the transforms then write the rows of the
    // angles whole; zeroing them first (2.1 GB at 131,072 points) kept the bar at 0 for seconds
    // and committed memory that the steps commit anyway. A row past the angles, which no transform
    // writes, is zeroed here.
    const std::int32_t transformedRows = s.LastCalcIndex - s.FirstCalcIndex + 1;
    for (Array2<float>* a : {&s.LeeComp1Perp, &s.LeeComp1Para})
        if (a->upper1() >= transformedRows) {
            const auto width = static_cast<std::size_t>(a->upper2() + 1);
            std::fill(a->data() + static_cast<std::size_t>(transformedRows) * width, a->data() + a->size(), 0.0f);
        }

    // The steps' wavelengths are read from the boxes here, on the window thread.
    const std::int32_t steps = withInputs || wavelengths ? std::max(s.StepCount3 - s.StepIndexFirst + 1, 0) : 0;
    const auto& impulse = services().impulseMapHooks;
    p.values.assign(static_cast<std::size_t>(steps), pointOf(s));
    p.inputs.assign(static_cast<std::size_t>(steps), MieSeriesInput{});
    for (std::int32_t j = 0; j < steps; ++j)
        p.values[static_cast<std::size_t>(j)].wavelength = impulse.stepWavelength(f, s.StepIndexFirst + j);
    const IndexSource indices = withInputs ? quietIndices(f) : IndexSource{};
    const bool divideBySize = f.values().size;
    const std::int32_t nang = s.AngleCount, first = s.FirstCalcIndex, last = s.LastCalcIndex;
    std::vector<char> refused(static_cast<std::size_t>(steps), 0);
    constexpr std::int32_t kStepsPerJob = 64;
    const std::int32_t stepJobs = withInputs ? (steps + kStepsPerJob - 1) / kStepsPerJob : 0;

    const parallel::JobsResult run = parallel::runJobs(
        stepJobs,
        [&](std::int32_t i, parallel::JobControl& control) {
            const std::int32_t j0 = i * kStepsPerJob, j1 = std::min(steps, j0 + kStepsPerJob);
            for (std::int32_t j = j0; j < j1; ++j) {
                if (control.stopRequested())
                    return;
                const auto k = static_cast<std::size_t>(j);
                MapStepValues& v = p.values[k];
                const auto m = indices(IndexLookup::AtWavelength, v.wavelength);
                if (!m) {
                    refused[k] = 1;
                    continue;
                }
                v.refractReal = m->refractReal;
                v.refractImag = m->refractImag;
                v.refractMedium = m->refractMedium;
                relativeIndexOf(v);
                sizeAndWaveNumber(v);
                if (const auto in =
                        planeWaveWindowInput(v.sizeParameter, {v.relIndexRe, v.relIndexIm}, nang, first, last,
                                             divideBySize))
                    p.inputs[k] = *in;
                else
                    refused[k] = 1;
            }
        },
        {[&f] { return st(f).RunState == kRunStop; },
         [&f](std::int32_t done, std::int32_t count) {
             if (count > 0)
                 mapProgress(f, std::floor(kImpulseSetUpPercent * static_cast<float>(done) / count));
         }});
    if (run.stopped || s.RunState == kRunStop)
        return false;
    const auto bad = std::find(refused.begin(), refused.end(), 1);
    if (bad == refused.end())
        return true;
    // The step's own routines refuse it with their message.
    s.StepIndex = s.StepIndexFirst + static_cast<std::int32_t>(bad - refused.begin());
    if (h.parameter(f)) {
        const MapStepValues& v = p.values[static_cast<std::size_t>(bad - refused.begin())];
        PlaneWaveMieInput(f, v.sizeParameter, v.relIndexRe, v.relIndexIm, nang, first, last);
    }
    s.RunState = kRunStop;
    return false;
}

// The branch of the angle maps and the impulse response. False when stopped.
bool stepLoop(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    const StepHooks h = kinds::isImpulseResponse(s.GraphType) ? impulseHooks() : angleMapHooks();

    if (!informationShown(f))
        svc.cmdInfo_Click(f);
    s.XMin = runValue(f, &settings::WindowValues::xmin);
    s.XMax = runValue(f, &settings::WindowValues::xmax);
    s.XStep = runStep(f);
    s.AngleCount = clampedInt32(90 / s.XStep + 1);
    s.AnglePoints = 2.0 * s.AngleCount - 1;
    s.CalcXMin = s.XMin;
    s.CalcXMax = s.XMax;
    const double step = runStep(f);
    s.FirstPointIndex = clampedInt32(s.XMin / step + 1);
    s.LastPointIndex = clampedInt32(s.XMax / step + 1);
    svc.SunCorrection(f);
    const AngleWindow w = calculationWindow(s.FirstPointIndex, s.LastPointIndex, s.SunDiscSteps, s.AnglePoints);
    s.FirstCalcIndex = w.first;
    s.LastCalcIndex = w.last;
    const bool impulse = kinds::isImpulseResponse(s.GraphType);
    Array_Size(f, impulse);
    h.setUp(f);
    if (mnuHidden(f).visible() && s.CalcMethod == Method::Debye)
        f.dialog<dlogPartial>().showModal();
    // The inhomogeneous sphere's layer count as its dialog holds it now, as the angle graphs read it.
    inhomogeneousLayerCount(f);
    if (f.values().lightSource == settings::LightSource::Sun)
        svc.SunCorrection(f);
    // The moduli of the map against wavelength are kept per angle.
    for (auto* a : {&s.IntensityPerp, &s.IntensityPara})
        if (a->upper() < s.LastCalcIndex)
            a->redim(s.LastCalcIndex);
    s.WaveRowsPerWavelength = 1;

    bool done = false;
    bool onEngine = false;  // the engine's map is the window's: no afterLoop
    {
        HeldCaption caption(f);
        if (impulse) {
            PreparedSteps p;
            const bool workers = seriesOnWorkers(f);
            done = impulseSetUp(f, h, workers, ownRoutineImpulseOnEngine(f), p);
            const auto request = done ? impulseRequestOnEngine(f) : std::nullopt;
            onEngine = request.has_value();
            if (done && onEngine && request->light.shaped())
                done = beamImpulseOnEngine(f, h, p, *request);
            else if (done)
                done = onEngine ? impulseOnEngine(f, h, p, *request)
                                : (workers ? preparedStepsOnWorkers(f, h, p) : stepsOnWindowThread(f, h));
        } else if (const auto request = methodMapRequestOnEngine(f)) {
            done = methodColumnsOnEngine(f, h, *request);
        } else {
            done = seriesOnWorkers(f) ? stepsOnWorkers(f, h) : stepsOnWindowThread(f, h);
        }
    }
    if (done && h.afterLoop && !onEngine)
        h.afterLoop(f);
    if (done && s.RunState != kRunStop)
        return true;
    if (h.stopped)
        h.stopped(f);
    return false;
}

// ---- The maps over two parameters.

// The column's cells into row 1 of the white-light tables, the column drawn.
void drawCellColumn(Form1& f, QMapKind kind, const std::vector<QMapCell>& cells, const std::vector<double>& qsca)
{
    auto& s = st(f);
    double columnMax = 0;
    for (std::size_t j = 0; j < cells.size(); ++j) {
        const auto at = static_cast<std::int32_t>(j + 1);
        s.WaveIntensityPerp(1, at) = cells[j].first;
        s.WaveIntensityPara(1, at) = cells[j].second;
        columnMax = raisedColumnMax(kind, columnMax, cells[j], qsca[j]);
    }
    s.ColourMax = columnMax;
    s.MapLastRow = kinds::isSizeParameterMap(s.GraphType) &&
                           kinds::particleCellsOf(s.GraphType, s.GraphSubtype) == kinds::ParticleCells::FixedAngle
                       ? static_cast<std::int32_t>(cells.size()) - 1
                       : -1;
    s.MapValueMax = std::max(s.ColourMax, s.MapValueMax);
    services().PlotBow(f);
    s.MapColumnsKept = s.StepIndex + 1;
}

void putCell(WindowState& s, const QMapCellInput& c)
{
    s.SizeParameter = c.sizeParameter;
    s.RefractReal = c.refractReal;
    s.RefractImag = c.refractImag;
    s.RelIndexRe = c.relIndexRe;
    s.RelIndexIm = c.relIndexIm;
}

QString cellMapCaption(const WindowState& s, const QMapCellInput& c)
{
    if (!kinds::isSizeParameterMap(s.GraphType))
        return {};
    if (kinds::xAxisOf(kinds::graphOrFirst(s.GraphType, s.GraphSubtype)) == kinds::XTitle::ImaginaryIndex)
        return qs(stepCaption(s.StepIndex, "   Imaginary RI = " + formatNumber(c.relIndexIm, "#,##0.######")));
    return qs(stepCaption(s.StepIndex, "   Relative RI = " + formatNumber(c.relIndexRe, "#,##0.####")));
}

struct CellMap {
    QMapGrid grid;
    QMapKind kind = QMapKind::Efficiencies;
    double lo = 0, hi = 0;        // the stepped parameter's range
    std::int32_t columns = 0, cells = 0;
    std::int32_t angle = 1;       // the angle index every cell computes

    std::int32_t steps = 0;       // intervals of the stepped parameter

    double columnValue(std::int32_t i) const { return stepParameter(lo, hi, i, steps); }
};

// The grid of a map over two parameters, from its boxes (the fixed-angle maps' angle apart).
CellMap cellMapOf(Form1& f)
{
    const auto& s = st(f);
    CellMap m;
    m.steps = mapStepCount(f);
    const double xMax = runValue(f, &settings::WindowValues::xmax);
    const double xMin = runValue(f, &settings::WindowValues::xmin), xSteps = runStep(f);
    m.kind = qMapKindOf(s.GraphType, s.GraphSubtype);
    m.grid.graphType = s.GraphType;
    m.grid.graphSubtype = s.GraphSubtype;
    m.grid.logarithmicX = f.values().xScale == settings::Scale::Log;
    m.grid.innerMin = xMin;
    m.grid.innerMax = xMax;
    m.grid.innerSteps = xSteps;
    const bool fixedAngle = kinds::particleCellsOf(s.GraphType, s.GraphSubtype) == kinds::ParticleCells::FixedAngle;
    m.grid.factor = kinds::isSizeParameterMap(s.GraphType) || (kinds::imaginaryIndexInRows(s.GraphType) && fixedAngle)
                        ? geometricFactor(xMax, xMin, xSteps)
                        : s.MapXFactor;
    m.grid.indexRatio = kinds::imaginaryIndexInRows(s.GraphType)
                            ? static_cast<float>(geometricFactor(xMax, xMin, xSteps))
                            : s.LogStepRatio;
    m.grid.fixed = runValue(f, &settings::WindowValues::f9fixed);
    m.grid.mediumIndex = runValue(f, &settings::WindowValues::refractMedium);
    // The range is read once: the map keeps the axes New plot drew for it.
    m.lo = runValue(f, &settings::WindowValues::f9min);
    m.hi = runValue(f, &settings::WindowValues::f9max);
    m.columns = clampedInt32(static_cast<float>(m.steps)) + 1;
    m.cells = qMapCellCount(xSteps);
    return m;
}

// Progress and caption of column i; the window's values as its first cell sets them.
void beginCellColumn(Form1& f, const CellMap& m, std::int32_t i)
{
    auto& s = st(f);
    s.StepIndex = i;
    mapProgress(f, static_cast<float>(std::floor(100 / s.MapParamSteps * i)));
    const QMapCellInput first = qMapCellInput(m.grid, m.columnValue(i), 0);
    s.RefractMedium = m.grid.mediumIndex;
    putCell(s, first);
    // One caption a column: its text is the column's.
    HeldCaption::show(f, 12000, cellMapCaption(s, first));
}

// In a Gaussian beam the beam's steps once for the whole map, before any cell: its warnings (which
// tell of the beam, the wavelength and the radius box, the same at every cell) and the series-limits
// dialog, at the map's largest drop; limits typed there go to every cell. The beam as read, or
// nothing once the steps stopped the run. (Each cell taking its own steps showed the same warning,
// and the dialog while the data are shown, once a cell: hundreds of times a map.)
std::optional<engine::Light::BeamDialogs> mapBeamSteps(Form1& f, const CellMap& m)
{
    auto& s = st(f);
    std::vector<double> columns(static_cast<std::size_t>(std::max(m.columns, 0)));
    for (std::int32_t i = 0; i < m.columns; ++i)
        columns[static_cast<std::size_t>(i)] = m.columnValue(i);
    const QMapCellInput largest = qMapLargestCell(m.grid, columns, m.cells);
    putCell(s, largest);
    // The beam's spreading is weighed against that drop's radius (the radius box holds no drop of
    // the map's), as the engine's warnings weigh it.
    const double radius = s.Radius;
    s.Radius = radiusForSizeParameter(largest.sizeParameter, s.Wavelength, m.grid.mediumIndex);
    const std::optional<engine::Light::BeamDialogs> beam =
        BeamColumnChecks(f, largest.sizeParameter, largest.relIndexRe, largest.relIndexIm);
    s.Radius = radius;
    if (!beam)
        s.RunState = kRunStop;
    return beam;
}

// Cell after cell on the window thread through the method's routine (in a beam the beam's steps
// taken once before). False when stopped.
bool cellsOnWindowThread(Form1& f, const CellMap& m)
{
    auto& s = st(f);
    std::optional<engine::Light::BeamDialogs> beam;
    if (f.values().illumination == kinds::Illumination::Gaussian && !(beam = mapBeamSteps(f, m)))
        return false;
    std::optional<beam_steps::HeldBeamSteps> held;
    if (beam)
        held.emplace(*beam);
    std::vector<QMapCell> cells;
    std::vector<double> qsca;
    const QMapLayout layout = qMapLayoutOf(m.grid);
    for (std::int32_t i = 0; i < m.columns; ++i) {
        beginCellColumn(f, m, i);
        cells.clear();
        qsca.clear();
        const double column = m.columnValue(i);
        for (std::int32_t j = 0; j < m.cells; ++j) {
            putCell(s, qMapCellInput(m.grid, layout, column, j));
            s.FirstCalcIndex = s.LastCalcIndex = m.angle;
            // The Debye series compared with another method is the reference less the orders at the
            // map's angle, as an angle map's column is (a map of efficiencies refuses it at New plot).
            stepColumn(f, m.angle, m.angle);
            if (s.RunState == kRunStop)
                return false;
            const std::complex<double> s1(s.AmplitudeS1(0, m.angle), s.AmplitudeS1(1, m.angle));
            const std::complex<double> s2(s.AmplitudeS2(0, m.angle), s.AmplitudeS2(1, m.angle));
            cells.push_back(qMapCell(m.kind, s.Qext, s.Qsca, s.Asymmetry, s.SizeParameter, s1, s2));
            qsca.push_back(s.Qsca);
        }
        drawCellColumn(f, m.kind, cells, qsca);
        tk::DoEvents();
        if (s.RunState == kRunStop)
            return false;
    }
    return true;
}

// The window's term counts left as the last cell's input sets them, before the cells run off the
// window thread; false (the term-limit message said) when that cell's series is beyond the limit.
bool lastCellWithinLimit(Form1& f, const CellMap& m)
{
    if (m.columns <= 0 || m.cells <= 0)
        return true;
    const QMapCellInput last = qMapCellInput(m.grid, m.columnValue(m.columns - 1), m.cells - 1);
    return PlaneWaveMieInput(f, last.sizeParameter, last.relIndexRe, last.relIndexIm, st(f).AngleCount, m.angle,
                             m.angle)
        .has_value();
}

// The cells summed on the engine, off the window thread, while the window shows how many columns
// are done and answers Stop; then each complete column taken into the window's tables and drawn
// in column order as the window's own columns are, a cell past the term limit refused with its own
// message when its column's turn comes. False when stopped or refused.
bool cellsOnEngine(Form1& f, const CellMap& m, const engine::RunRequest& request)
{
    auto& s = st(f);
    // The plane wave's Mie series: the window's term counts as its last cell sets them, and its
    // caption. In a beam, the beam's steps once for the map; their beam goes with the request.
    const bool mie = kinds::planeWaveOnWorkers(request.method) && !request.light.shaped();
    if (mie && !lastCellWithinLimit(f, m))
        return false;
    engine::RunRequest cellsRequest = request;
    if (request.light.shaped()) {
        const std::optional<engine::Light::BeamDialogs> beam = mapBeamSteps(f, m);
        if (!beam)
            return false;
        static_cast<engine::Light::BeamDialogs&>(cellsRequest.light.beam) = *beam;
        // The method's caption names the beam as read, as the beam routine's steps write it.
        DebyeLabel(f);
    }
    if (mie)
        showMethodCaption(f, "Mie (plane wave)");
    EstimatedPartsShown shown(f, m.columns);
    const engine::RunResult r =
        runOnEngine(f, cellsRequest, [&shown](double done) { shown(done); }, ProgressShown::ByRoad);
    const engine::CellMapCells& c = r.cellMap;
    // The Debye orders' warning of partial waves that pass the sphere, once a run.
    if (r.series.pastTheSphere && !s.OrdersPastTheSphereTold) {
        s.OrdersPastTheSphereTold = true;
        tk::MsgBox(QString::fromStdString(orderPastTheSphereText(*r.series.pastTheSphere)), tk::OkOnly,
                   kOrderPastTheSphereTitle);
    }
    if (r.outcome == engine::Outcome::Refused && c.refusedColumn < 0) {
        tk::MsgBox(qs(r.reason), tk::OkOnly, qs(r.title));
        s.RunState = kRunStop;
        return false;
    }
    // Stopped with a complete map held aside to come back: the columns done are not drawn.
    if (r.outcome == engine::Outcome::Stopped && s.CompleteMapAside) {
        s.RunState = kRunStop;
        return false;
    }
    const QMapLayout layout = qMapLayoutOf(m.grid);
    const std::int32_t complete = std::min(c.complete, m.columns);
    std::vector<QMapCell> cells;
    std::vector<double> qsca;
    // Every column is computed: each is taken in for the redraw of the whole map that follows.
    std::optional<ImageColumnsUnpainted> unpainted;
    if (r.complete())
        unpainted.emplace();
    for (std::int32_t i = 0; i < complete && c.cells == m.cells; ++i) {
        cells.assign(c.values.begin() + static_cast<std::ptrdiff_t>(c.at(i, 0)),
                     c.values.begin() + static_cast<std::ptrdiff_t>(c.at(i, 0) + static_cast<std::size_t>(m.cells)));
        qsca.clear();
        for (std::int32_t j = 0; j < m.cells; ++j)
            qsca.push_back(c.efficiencies[c.at(i, j)].qsca);
        beginCellColumn(f, m, i);
        if (m.cells > 0) {
            putCell(s, qMapCellInput(m.grid, layout, m.columnValue(i), m.cells - 1));
            const engine::Efficiencies& e = c.efficiencies[c.at(i, m.cells - 1)];
            s.Qext = e.qext;
            s.Qsca = e.qsca;
            s.Qback = e.qback;
            s.Asymmetry = e.g;
        }
        drawCellColumn(f, m.kind, cells, qsca);
        // The events run after each column drawn: the window repaints, and a Stop ends the drawing
        // with the columns drawn.
        if (r.complete()) {
            tk::DoEvents();
            if (s.RunState == kRunStop)
                return false;
        }
    }
    if (c.refusedColumn >= 0) {
        // The Mie series' term-limit message of the cell's own input, on the window thread; the
        // other series' in the engine's words, which are their routines'.
        const QMapCellInput cell = qMapCellInput(m.grid, layout, m.columnValue(c.refusedColumn), c.refusedCell);
        if (mie)
            PlaneWaveMieInput(f, cell.sizeParameter, cell.relIndexRe, cell.relIndexIm, s.AngleCount, m.angle, m.angle);
        else
            tk::MsgBox(qs(r.reason), tk::OkOnly, qs(r.title));
        s.RunState = kRunStop;
        return false;
    }
    // The beam's convergence maps: the last cell's records, which the Replot that ends the map draws
    // in its place; the one row of "Angle v M" is the cells' angle.
    if (r.complete() && KeepEngineBeamMaps(f, r)) {
        s.XStep = 90.0 / (c.angleCount - 1);
        s.XMin = s.XMax = (c.angleIndex - 1) * s.XStep;
    }
    if (!r.complete())
        s.RunState = kRunStop;
    return r.complete();
}

// The branch of the maps over two parameters. False when stopped or refused.
bool cellMap(Form1& f)
{
    auto& s = st(f);
    s.AngleCount = 2;
    s.FirstCalcIndex = s.LastCalcIndex = 1;
    s.MediumWaveNumberSq = 1;
    s.XMin = runValue(f, &settings::WindowValues::f9min);
    s.XMax = runValue(f, &settings::WindowValues::f9max);
    CellMap m = cellMapOf(f);
    s.MapParamSteps = static_cast<float>(s.StepCount3);
    s.MapXmax = m.grid.innerMax;
    s.MapXmin = m.grid.innerMin;
    s.MapXStep = m.grid.innerSteps;
    s.LogStepRatio = m.grid.indexRatio;
    s.MapXFactor = m.grid.factor;
    s.AngleCount = 2;
    Array_Size(f);
    // The cells of a column in row 1, sized after the result arrays (which give these tables
    // the angle grid's size).
    s.WaveIntensityPerp.redim(clampedInt32(s.MapParamSteps + 1), clampedInt32(s.MapXStep + 1));
    s.WaveIntensityPara.redim(clampedInt32(s.MapParamSteps + 1), clampedInt32(s.MapXStep + 1));
    s.WaveRowsPerWavelength = 1;
    s.ColourComponentMax = s.ColourMax = s.ColourMaxPerp = s.ColourMaxPar = s.ColourMaxUnpol = 0;
    s.AutoMaxPar = 0;

    if (m.kind == QMapKind::FixedAngle) {
        if (!AngleDelta(f)) {
            s.RunState = kRunStop;
            return false;
        }
        m.angle = s.FixedAngleIndex;
        s.FirstCalcIndex = s.LastCalcIndex = s.FixedAngleIndex;
    }
    s.ProgressShown = 0;
    s.AmplitudeS1.redim(1, std::max(2 * s.AngleCount - 1, m.angle));
    s.AmplitudeS2.redim(1, std::max(2 * s.AngleCount - 1, m.angle));

    s.RefractMedium = m.grid.mediumIndex;
    HeldCaption caption(f);
    if (const auto request = mapRequestOnEngine(f))
        return cellsOnEngine(f, m, *request);
    return cellsOnWindowThread(f, m);
}

} // namespace

std::optional<Refusal> mapRoadRefusal(Form1& f)
{
    const auto& s = st(f);
    auto refuse = [](const QString& prompt) { return std::optional<Refusal>(Refusal{prompt}); };
    // The methods each kind of map has a routine for: the others would draw columns of zeros
    // or of the last calculation before the map.
    const auto m = s.CalcMethod;
    const bool dispatched =
        isTwoParameterMap(s.GraphType) ? kinds::rowOf(m).scanPoint : kinds::rowOf(m).angleMapColumn;
    if (!dispatched || !methodHasRoutine(m))
        return refuse(QString::fromStdString(settings::methodUnavailableText(m)));
    // A map of efficiencies has no amplitude to take the Debye orders' from: refused as the graphs of
    // efficiencies refuse it (its cells once held the orders' efficiencies under the comparison's name).
    const std::optional<kinds::Graph> graph = kinds::graphOrFirst(s.GraphType, s.GraphSubtype);
    if (isTwoParameterMap(s.GraphType) && comparesDebyeWithReference(f) && graph &&
        engine::refusesDebyeComparison(*graph))
        return Refusal{QString::fromStdString(engine::kScanComparisonReason),
                       QString::fromStdString(engine::kScanComparisonTitle)};
    // A ray or approximation method's efficiencies it does not form, of the map's quantity or of a
    // cell's drop: refused before the run, in the words of the graphs of efficiencies, so that no
    // cell shows what an earlier run left in them.
    if (isTwoParameterMap(s.GraphType))
        if (const auto why = rayEfficiencyRefusalOfValues(f))
            return Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)};
    const auto& impulse = services().impulseMapHooks;
    if (kinds::isImpulseResponse(s.GraphType) && impulse.refusal)
        return impulse.refusal(f);
    return std::nullopt;
}

bool impulseResponseOnEngine(Form1& f) { return impulseRequestOnEngine(f).has_value(); }

void forEachMapSphere(Form1& f, XScanPoint start, const PointIndices& boxes, const IndexSource& indices,
                      const std::function<bool(const XScanPoint&)>& visit)
{
    const auto& s = st(f);
    if (isTwoParameterMap(s.GraphType)) {
        const CellMap m = cellMapOf(f);
        const QMapLayout layout = qMapLayoutOf(m.grid);
        for (std::int32_t i = 0; i < m.columns; ++i)
            for (std::int32_t j = 0; j < m.cells; ++j) {
                const QMapCellInput c = qMapCellInput(m.grid, layout, m.columnValue(i), j);
                XScanPoint p = start;
                p.sizeParameter = c.sizeParameter;
                p.relIndexRe = c.relIndexRe;
                p.relIndexIm = c.relIndexIm;
                if (!visit(p))
                    return;
            }
        return;
    }
    // The angle maps hold the drop radius in the angle box.
    if (kinds::radiusInAngleBox(s.GraphType))
        start.radius = runValue(f, &settings::WindowValues::angle);
    const std::int32_t steps = mapStepCount(f);
    AngleMapSettings a = angleMapSettingsOf(f, steps);
    a.refractRealBox = boxes.refractReal;
    a.refractImagBox = boxes.refractImag;
    a.refractMediumBox = boxes.refractMedium;
    const auto& impulse = services().impulseMapHooks;
    const bool impulseMap = kinds::isImpulseResponse(s.GraphType);
    const std::int32_t first = impulseMap ? s.TimeIndexFirst : 0;
    const std::int32_t last = impulseMap ? s.TimeIndexLast : steps;
    if (impulseMap && !impulse.stepWavelength)
        return;
    MapStepValues v = start;
    for (std::int32_t i = first; i <= last; ++i) {
        bool atWavelength = impulseMap;
        if (impulseMap)
            v.wavelength = impulse.stepWavelength(f, i);
        else
            atWavelength = angleMapParameter(a, i, v);
        if (atWavelength && kinds::looksUpIndexPerWavelength(s.CalcMethod)) {
            const auto m = indices(IndexLookup::AtWavelength, v.wavelength);
            if (!m)
                return;
            v.refractReal = m->refractReal;
            v.refractImag = m->refractImag;
            v.refractMedium = m->refractMedium;
            relativeIndexOf(v);
        }
        sizeAndWaveNumber(v);
        if (!visit(v))
            return;
    }
}

void Overplot_Map(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();

    // The common head.
    s.StepCount3 = mapStepCount(f);
    if (!kinds::isClosedForm(s.CalcMethod)) {
        auto& canvas = surface(f);
        canvas.setForeColor(tk::kWhite);
        canvas.fillBox(kProgressBarLeft, kProgressBarTop, kProgressBarRight, kProgressBarBottom);
        canvas.setForeColor(tk::kBlack);
        s.ProgressShown = 0;
        s.ProgressPercent = 0;
    }
    svc.CheckInput(f, s.XMin, s.XMax, s.YMin, s.YMax, s.InputError);
    if (s.InputError == 1)
        return;
    // Writing the list forgets who chose it; a "Normalised" the user picked for a map is
    // replaced below, and the user is told once the map is drawn.
    const bool usersNormalised = s.MapScaleNormalisedByUser && !kinds::isImpulseResponse(s.GraphType);
    f.boundValues().change(&settings::WindowValues::lee,
                           kinds::isColourImage(s.GraphType) || kinds::isVolume(s.GraphType) ? "Absolute" : "Normalised");
    s.LeeColourMax = 0;
    s.MapValueMax = 0;
    s.MapColumnsKept = 0;

    const bool complete = isTwoParameterMap(s.GraphType) ? cellMap(f) : stepLoop(f);

    // The common tail: the whole map drawn again from its arrays. A map ended by Stop is no
    // result: the run ends as a stopped run does.
    surface(f).setForeColor(tk::kBlack);
    f.boundValues().change(&settings::WindowValues::lee, "Absolute");
    offerImageScale(f, false);
    if (!complete) {
        // No map is drawn: the user's pick is kept for the next run to report.
        s.MapScaleNormalisedByUser = usersNormalised;
        s.RunState = kRunStop;
        if (s.StopAsked && !s.CompleteMapAside)
            endStoppedMap(f);
        return;
    }
    s.MapColumnsKept = -1;
    svc.replotWithinRun(f);
    // A response in time stopped while its map is drawn ends as a stopped run, which puts the
    // last complete map back whole instead of leaving a part-drawn one.
    if (s.StopAsked && kinds::isImpulseResponse(s.GraphType)) {
        s.RunState = kRunStop;
        return;
    }
    // A map stopped while it is drawn, with no complete map of its kind to come back, shows the
    // whole map it computed, drawn again at once.
    if (s.StopAsked && kinds::isMap(s.GraphType) && !s.CompleteMapAside) {
        drawStoppedMap(f);
        return;
    }
    if (usersNormalised)
        tk::MsgBox("The new map is drawn with \"Absolute\" (the whole map scaled by its brightest cell). Pick "
                   "\"Normalised\" again to redraw it with each column set to its own maximum brightness.",
                   tk::OkOnly, Label26(f).caption());
}

namespace {
std::optional<std::int32_t> stoppedMapColumns;
} // namespace

StoppedMapColumns::StoppedMapColumns(std::int32_t most) : before_(stoppedMapColumns) { stoppedMapColumns = most; }

StoppedMapColumns::~StoppedMapColumns() { stoppedMapColumns = before_; }

std::optional<std::int32_t> StoppedMapColumns::most() { return stoppedMapColumns; }

} // namespace control
