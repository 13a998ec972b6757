// The polydisperse calculation: the chosen method once per sample radius of the distribution,
// the weighted sums of the results and their mean.
//
// The plane-wave Mie series of the samples run as independent jobs on worker threads (the
// facility of the workers); their results are added on the window thread in sample
// order, so the sums are the same bit for bit for any number of threads. The other methods run
// one sample after the other on the window thread, through the same routines as a single-size
// calculation, and are added the same way.
#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "control/angle_graphs.h"
#include "control/commands.h"
#include "control/engine_front.h"
#include "control/run_refusals.h"
#include "control/xscan_road.h"
#include "engine/beam_whole_sphere.h"
#include "control/services.h"
#include "distributions/polydisperse.h"
#include "distributions/ui/distributions.h"
#include "mainwindow/form1.h"
#include "numeric/elementary.h"
#include "numeric/complex_arithmetic.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "parallel/ui/run_jobs.h"
#include "platform/core/numbers.h"
#include "mainwindow/run_numbers.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "scattering/layered/ui/coated_sphere_routine.h"
#include "scattering/mie/efficiencies.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/moduli_squared.h"
#include "scattering/mie/ui/series_routines.h"
#include "settings/distribution_choice.h"
#include "settings/kinds_rows.h"
#include "settings/method_routine_choice.h"
#include "mainwindow/method_caption.h"
#include "mainwindow/run_display.h"

using kinds::GraphFamily;
using kinds::Method;

using namespace distributions;

SampleList DistributionSamples(Form1& f)
{
    SampleList list;
    const Shape shape = shapeOf(f.values().distribution);
    switch (shape) {
    case Shape::Normal:
    case Shape::LogNormal: {
        Disperse(f);
        const int n = f.NumberSamples;
        if (!hasOffsets(n))
            return list;
        for (int i = 1; i <= n; ++i) {
            const float t = f.DistSampleTable[static_cast<std::size_t>(i)];
            const double r = shape == Shape::Normal ? normalSampleRadius(f.Radius, f.RelativeSD, t)
                                                    : logNormalSampleRadius(f.Radius, f.RelativeSD, t);
            list.samples.push_back({r, 1});
        }
        list.divisor = n;
        return list;
    }
    case Shape::Special: {
        f.NumberSamples = clampedInt16(f.SizeFileCount);
        const SizeTable table = sizeTableOf(f);
        for (std::size_t i = 0; i < table.radius.size(); ++i)
            list.samples.push_back({table.radius[i], table.number[i]});
        return list;
    }
    case Shape::Unknown:
        return list;
    default: {
        const SampledDistribution d = MakeSamples(f, runRadius(f));
        if (!d.made)
            return list;
        for (std::size_t i = 1; i < d.radius.size(); ++i)
            list.samples.push_back({d.radius[i], d.weight[i]});
        return list;
    }
    }
}

SizeTable sizeTableOf(Form1& f)
{
    SizeTable table;
    const std::int32_t n = f.SizeFileCount;
    const Array1<float>& radii = f.DistFileUniform != 0 ? f.DistFileRadius : f.DistFileMidRadius;
    for (std::int32_t i = 1; i <= n && radii.contains(i) && f.DistFileNumber.contains(i); ++i) {
        table.radius.push_back(radii[i]);
        table.number.push_back(f.DistFileNumber[i]);
    }
    return table;
}

std::optional<control::Refusal> DispCalcRefusal(Form1& f)
{
    if (!formsPolydisperseGraph(f.GraphType, f.GraphSubtype)) {
        const settings::DistributionRefusal why = settings::distributionGraphRefusal();
        return control::Refusal{QString::fromStdString(why.text), QString::fromStdString(why.title)};
    }
    if (const auto why = settings::distributionMethodRefusal(f.CalcMethod))
        return control::Refusal{QString::fromStdString(why->text), QString::fromStdString(why->title)};
    // (The aperture and van de Hulst's glory are each drop's sums, averaged on the engine over the
    // drops of an angle graph; a graph against an x quantity refuses them as it does for one drop.)
    if (!control::methodHasRoutine(f.CalcMethod))
        return control::Refusal{
            QString::fromStdString(settings::methodUnavailableText(f.CalcMethod, "size distributions"))};
    return std::nullopt;
}

std::optional<std::string> DistributionInputRefusal(Form1& f)
{
    if (f.values().sizes != settings::Sizes::Disperse)
        return std::nullopt;
    switch (shapeOf(f.values().distribution)) {
    case Shape::Multimodal:
    case Shape::Gamma:
    case Shape::CumulusCloud:
    case Shape::Haze: {
        // Judged before the run takes its values: the window's.
        const SampledDistribution d = MakeSamples(f, textValue(f.values().radius));
        if (!d.made)
            return d.problem;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

namespace {

// The window and the point of the run, and the sums of the samples into the window-level arrays.
class SampleSums {
public:
    SampleSums(Form1& f, std::int32_t first, std::int32_t last) : f_(f), first_(first), last_(last)
    {
        k_ = clampedInt32(f.XPointIndex);
    }

    // Adds what the last calculation left (amplitudes, efficiencies) of the sample of `radius`
    // with its weight.
    void add(double w, double radius)
    {
        if (kinds::isAngleGraph(f_.GraphType)) {
            addAngles(w, [this](std::int32_t j) { return squared(f_.AmplitudeS1, j); },
                      [this](std::int32_t j) { return squared(f_.AmplitudeS2, j); });
            return;
        }
        SampleResult r;
        r.qext = f_.Qext;
        r.qsca = f_.Qsca;
        r.qback = f_.Qback;
        r.asymmetry = f_.Asymmetry;
        if (f_.AmplitudeS1.contains(1, first_) && f_.AmplitudeS2.contains(1, first_)) {
            r.perpSquared = squared(f_.AmplitudeS1, first_);
            r.paraSquared = squared(f_.AmplitudeS2, first_);
        }
        const auto v = samplePointValues(f_.GraphType, f_.GraphSubtype, r, radius);
        if (!v || !f_.PlotUnpol.contains(k_) || !f_.IntensityUnpol.contains(k_))
            return;
        f_.IntensityPerp[k_] = v->perp;
        f_.IntensityPara[k_] = v->para;
        f_.IntensityUnpol[k_] = v->unpol;
        f_.PlotPerp[k_] += w * v->perp;
        f_.PlotPara[k_] += w * v->para;
        f_.PlotUnpol[k_] += w * v->unpol;
    }

    // The means: over the angle window of an angle graph, or at the point of a graph against
    // another variable (intensities also over the wave number squared).
    void mean(double divisor)
    {
        if (!kinds::isAngleGraph(f_.GraphType)) {
            if (!f_.PlotUnpol.contains(k_))
                return;
            for (Array1<double>* a : {&f_.PlotPerp, &f_.PlotPara, &f_.PlotUnpol}) {
                (*a)[k_] /= divisor;
                if (scaledByWaveNumber(f_.GraphType) && f_.MediumWaveNumberSq != 0)
                    (*a)[k_] /= f_.MediumWaveNumberSq;
            }
            return;
        }
        for (std::int32_t j = first_; j <= last_ && f_.PlotPerp.contains(j) && f_.IntensityUnpol.contains(j); ++j) {
            f_.IntensityPerp[j] = f_.PlotPerp[j] / divisor;
            f_.IntensityPara[j] = f_.PlotPara[j] / divisor;
            f_.IntensityUnpol[j] = (f_.IntensityPerp[j] + f_.IntensityPara[j]) / 2;
        }
    }

    // Adds an angle graph's sample from the squared moduli its job formed (moduliSquared).
    void addSquares(double w, const ModuliSquared& q)
    {
        auto at = [this](const std::vector<double>& v, std::int32_t j) {
            const auto k = static_cast<std::size_t>(j - first_);
            return k < v.size() ? v[k] : 0.0;
        };
        const auto end = first_ + static_cast<std::int32_t>(std::min(q.perp.size(), q.para.size()));
        addAngles(w, [&](std::int32_t j) { return at(q.perp, j); }, [&](std::int32_t j) { return at(q.para, j); },
                  end);
    }

private:
    static double squared(const Array2<double>& s, std::int32_t j) { return s(0, j) * s(0, j) + s(1, j) * s(1, j); }

    // |S1|^2 and |S2|^2 of angle j from perp(j) and para(j), over the window up to `end`
    // (excluded), into the intensities and, with the weight, into the sums.
    template <class Perp, class Para>
    void addAngles(double w, Perp&& perp, Para&& para, std::int32_t end = INT32_MAX)
    {
        for (std::int32_t j = first_; j <= last_ && j < end; ++j) {
            if (!f_.AmplitudeS1.contains(1, j) || !f_.AmplitudeS2.contains(1, j) || !f_.PlotPerp.contains(j) ||
                !f_.IntensityPerp.contains(j))
                break;
            f_.IntensityPerp[j] = perp(j);
            f_.IntensityPara[j] = para(j);
            f_.PlotPerp[j] += w * f_.IntensityPerp[j];
            f_.PlotPara[j] += w * f_.IntensityPara[j];
        }
    }

    Form1& f_;
    std::int32_t first_, last_, k_ = 0;
};

// Before sample i (from 1): the counters that the progress display and the series read, the
// event pump, and the radius in the label. False when Stop has been pressed.
bool beginSample(Form1& f, std::int32_t i, double radius, bool logNormal)
{
    f.SavedSampleIndex = clampedInt16(i);
    f.SavedSampleIndex2 = clampedInt16(i);
    f.SampleStart = i;
    f.SampleIndex = i;
    f.ProgressDone = i;
    tk::DoEvents();
    Progress(f);
    nameSampleRadius(f, "Radius = " + plainText(RoundDecimals(radius, 4)));
    // The log-normal distribution shows the radius of every size, whatever the graph.
    if (logNormal && runDisplay(f).sampleRadius == window_layout::SampleRadius::Hidden)
        showSampleRadius(f, window_layout::SampleRadius::Shown);
    return f.RunState != kRunStop;
}

// One sample after the other through the method's routine. False when stopped.
bool runInTurn(Form1& f, const SampleList& list, std::int32_t first, std::int32_t last, SampleSums& sums, bool logNormal)
{
    for (std::size_t i = 0; i < list.samples.size(); ++i) {
        const Sample& sample = list.samples[i];
        f.SizeParameter = sizeParameterFor(sample.radius, f.Wavelength, f.RefractMedium);
        if (!beginSample(f, static_cast<std::int32_t>(i + 1), sample.radius, logNormal))
            return false;
        if (kinds::hasCoreAndMantle(f.CalcMethod))
            CoatedSphereLayers(f, sample.radius);
        control::dispatch(f, first, last);
        sums.add(sample.weight, sample.radius);
    }
    return true;
}

// What the sums write into the window (the amplitudes and intensity arrays over the indices the
// run uses, the efficiencies, the size parameter, the angle step), kept so that a stopped run
// can leave the window as it found it.
class WindowSnapshot {
public:
    WindowSnapshot(Form1& f, std::int32_t first, std::int32_t last) : f_(f), first_(first), last_(last)
    {
        // An angle graph's sums write over the window, a graph at one angle at its point.
        lo_ = kinds::isAngleGraph(f.GraphType) ? first : clampedInt32(f.XPointIndex);
        hi_ = kinds::isAngleGraph(f.GraphType) ? last : lo_;
        for (std::size_t a = 0; a < kRows; ++a)
            for (std::int32_t j = lo_; j <= hi_; ++j)
                rows_[a].push_back(row(a).contains(j) ? row(a)[j] : 0.0);
        for (std::int32_t j = first_; j <= last_; ++j)
            for (const Array2<double>* s : {&f.AmplitudeS1, &f.AmplitudeS2})
                for (std::int32_t c = 0; c <= 1; ++c)
                    amplitudes_.push_back(s->contains(c, j) ? (*s)(c, j) : 0.0);
        scalars_ = {f.AngleStep, f.Qext, f.Qsca, f.Qback, f.Asymmetry, f.SizeParameter};
    }

    void restore()
    {
        for (std::size_t a = 0; a < kRows; ++a)
            for (std::int32_t j = lo_; j <= hi_; ++j)
                if (row(a).contains(j))
                    row(a)[j] = rows_[a][static_cast<std::size_t>(j - lo_)];
        std::size_t k = 0;
        for (std::int32_t j = first_; j <= last_; ++j)
            for (Array2<double>* s : {&f_.AmplitudeS1, &f_.AmplitudeS2})
                for (std::int32_t c = 0; c <= 1; ++c, ++k)
                    if (s->contains(c, j))
                        (*s)(c, j) = amplitudes_[k];
        f_.AngleStep = scalars_[0];
        f_.Qext = scalars_[1];
        f_.Qsca = scalars_[2];
        f_.Qback = scalars_[3];
        f_.Asymmetry = scalars_[4];
        f_.SizeParameter = scalars_[5];
    }

private:
    static constexpr std::size_t kRows = 6;
    Array1<double>& row(std::size_t a)
    {
        Array1<double>* const rows[kRows] = {&f_.IntensityPerp, &f_.IntensityPara, &f_.IntensityUnpol,
                                             &f_.PlotPerp,      &f_.PlotPara,      &f_.PlotUnpol};
        return *rows[a];
    }

    Form1& f_;
    std::int32_t first_, last_, lo_ = 0, hi_ = -1;
    std::vector<double> rows_[kRows];
    std::vector<double> amplitudes_;
    std::array<double, 6> scalars_{};
};

// An angle graph's run of a size distribution that the engine computes: its request, or nothing
// (what the engine does not compute stays on the window's road). New plot's and Overplot's are one:
// an overplot keeps the axes of the graph underneath, which the grid left in XMin and XMax, and its
// request asks for their angles, as one drop's overplot does. (A look-up of the window's own
// standing in RefRel's place keeps the samples on the window's own loop, as it keeps a scan's
// points and a map's columns.)
std::optional<engine::RunRequest> distributionRequest(Form1& f)
{
    if (!kinds::isAngleGraph(f.GraphType) || !control::lookUpIsRefRel())
        return std::nullopt;
    std::optional<engine::RunRequest> r = control::angleEngineRequest(f, {f.XMin, f.XMax, 0});
    if (!r || r->distribution.samples.empty())
        return std::nullopt;
    return r;
}

// The engine's means over the window (and, on the intensity graph, the weighted sums) into the
// window's arrays.
void takeMeans(Form1& f, const engine::AngleGrid& g, std::int32_t first, std::int32_t last)
{
    const auto means = static_cast<std::int32_t>(std::min(g.perp.size(), g.curvePerp.size()));
    for (std::int32_t j = first; j <= last && j < means && f.PlotPerp.contains(j) && f.IntensityUnpol.contains(j);
         ++j) {
        f.IntensityPerp[j] = g.perp[j];
        f.IntensityPara[j] = g.para[j];
        f.IntensityUnpol[j] = g.unpol[j];
        f.PlotPerp[j] = g.curvePerp[j];
        f.PlotPara[j] = g.curvePara[j];
    }
}

// The samples' sums by the engine, the window's counters and label following its progress; the
// window keeps what its own jobs leave of the last sample (its amplitudes, efficiencies and size
// parameter; the means are taken after the window's steps, in DispCalc). Nothing when refused
// (the message shown) or stopped.
std::optional<engine::RunResult> sumsOnEngine(Form1& f, const engine::RunRequest& request, const SampleList& list,
                                              std::int32_t first, std::int32_t last, bool logNormal)
{
    const auto n = static_cast<std::int32_t>(list.samples.size());
    std::int32_t shown = 0;
    auto sample = [&](std::int32_t next) {
        shown = next;
        f.LoopIndexN = 0;
        beginSample(f, next, list.samples[static_cast<std::size_t>(next - 1)].radius, logNormal);
    };
    // The counters and the label pass every sample the engine has begun since the last look, as
    // the window's own loop does; a Stop pressed meanwhile ends the walk.
    engine::RunResult result = control::runOnEngine(f, request, [&](double done) {
        const std::int32_t next = std::clamp(static_cast<std::int32_t>(done * n) + 1, 1, n);
        while (shown < next && f.RunState != kRunStop)
            sample(shown + 1);
    });
    if (result.outcome == engine::Outcome::Refused) {
        tk::MsgBox(QString::fromStdString(result.reason), tk::OkOnly, QString::fromStdString(result.title));
        f.RunState = kRunStop;
        return std::nullopt;
    }
    // The counters pass the samples the last look missed; a Stop pressed as they pass them (the
    // question answered) stops the run as between samples: nothing is kept.
    while (result.complete() && shown < n && f.RunState != kRunStop)
        sample(shown + 1);
    if (!result.complete() || f.RunState == kRunStop)
        return std::nullopt;
    f.AngleStep = kHalfPi / (std::max(f.AngleCount, 2) - 1);
    const engine::AngleGrid& g = result.angles;
    const auto computed = static_cast<std::int32_t>(std::min(g.s1.size(), g.s2.size()));
    for (std::int32_t j = first; j <= last && j < computed && f.AmplitudeS1.contains(1, j); ++j) {
        f.AmplitudeS1(0, j) = g.s1[j].real();
        f.AmplitudeS1(1, j) = g.s1[j].imag();
        f.AmplitudeS2(0, j) = g.s2[j].real();
        f.AmplitudeS2(1, j) = g.s2[j].imag();
    }
    f.Qext = result.efficiencies.qext;
    f.Qsca = result.efficiencies.qsca;
    f.Qback = result.efficiencies.qback;
    f.Asymmetry = result.efficiencies.g;
    f.SizeParameter = result.series.sizeParameter;
    return result;
}

// The plane-wave Mie series of every sample as jobs on worker threads. The sums take the
// samples in sample order as soon as every sample before them has finished, and each result is
// freed once added: the next series reuses its memory instead of touching fresh pages, and a run
// holds only the results that finished ahead of an earlier sample. A stopped run puts back what
// the sums wrote. False when stopped (or refused by the series' term limit).
bool runMieJobs(Form1& f, const SampleList& list, std::int32_t first, std::int32_t last, SampleSums& sums, bool logNormal,
                const std::optional<engine::RunRequest>& request, std::optional<engine::RunResult>& fromEngine)
{
    const auto n = static_cast<std::int32_t>(list.samples.size());
    std::vector<MieSeriesInput> inputs;
    inputs.reserve(list.samples.size());
    for (const Sample& sample : list.samples) {
        const double x = sizeParameterFor(sample.radius, f.Wavelength, f.RefractMedium);
        const std::optional<MieSeriesInput> in =
            PlaneWaveMieInput(f, x, f.RelIndexRe, f.RelIndexIm, f.AngleCount, first, last);
        if (!in)
            return false;
        inputs.push_back(*in);
    }
    showMethodCaption(f, "Mie (plane wave)");
    if (request) {
        fromEngine = sumsOnEngine(f, *request, list, first, last, logNormal);
        return fromEngine.has_value();
    }
    WindowSnapshot before(f, first, last);
    f.AngleStep = kHalfPi / (std::max(f.AngleCount, 2) - 1);
    std::vector<MieSeriesResult> results(inputs.size());
    std::vector<std::atomic<bool>> finished(inputs.size());
    // An angle graph's samples bring their squared moduli, formed by their jobs: the window
    // thread only adds them, and only the last sample's amplitudes are written to the window.
    const bool angleGraph = kinds::isAngleGraph(f.GraphType);
    std::vector<ModuliSquared> squares(angleGraph ? inputs.size() : 0);
    // The averages of Q and C, asymmetry and albedo need each sample's efficiencies alone.
    const bool efficienciesAlone = kinds::isEfficiencyFamily(f.GraphType) || kinds::isSingleQuantity(f.GraphType);
    std::int32_t added = 0;
    // Each sample's efficiencies (and, but on an angle graph, its amplitudes) pass through the
    // window-level values as a calculation of one size leaves them.
    auto addFinished = [&] {
        for (; added < n && finished[static_cast<std::size_t>(added)].load(std::memory_order_acquire); ++added) {
            const auto k = static_cast<std::size_t>(added);
            MieSeriesResult& r = results[k];
            if (!angleGraph || added == n - 1)
                for (std::int32_t j = first; j <= last; ++j) {
                    if (!f.AmplitudeS1.contains(1, j) || j >= static_cast<std::int32_t>(r.s1.size()))
                        break;
                    f.AmplitudeS1(0, j) = r.s1[j].real();
                    f.AmplitudeS1(1, j) = r.s1[j].imag();
                    f.AmplitudeS2(0, j) = r.s2[j].real();
                    f.AmplitudeS2(1, j) = r.s2[j].imag();
                }
            f.Qext = r.qext;
            f.Qsca = r.qsca;
            f.Qback = r.qback;
            f.Asymmetry = r.g;
            f.SizeParameter = inputs[k].x;
            if (angleGraph) {
                sums.addSquares(list.samples[k].weight, squares[k]);
                squares[k] = ModuliSquared{};
            } else {
                sums.add(list.samples[k].weight, list.samples[k].radius);
            }
            r = MieSeriesResult{};
        }
    };
    const parallel::JobsResult run = parallel::runJobs(
        n,
        [&](std::int32_t i, parallel::JobControl& control) {
            const auto k = static_cast<std::size_t>(i);
            MieSeriesResult& r = results[k];
            r = efficienciesAlone ? mie::seriesEfficiencies(inputs[k]) : SumMieSeriesUnlessStopped(inputs[k], TermHook::Of(control));
            // A stopped series is partial: it is never added.
            if (control.stopped())
                return;
            if (angleGraph) {
                squares[k] = moduliSquared(r, first, last);
                if (i != n - 1) {
                    r.s1 = {};
                    r.s2 = {};
                }
            }
            finished[k].store(true, std::memory_order_release);
        },
        {[&f] { return f.RunState == kRunStop; },
         [&](std::int32_t done, std::int32_t) {
             addFinished();
             const std::int32_t next = std::min(done + 1, n);
             f.LoopIndexN = 0;
             beginSample(f, next, list.samples[static_cast<std::size_t>(next - 1)].radius, logNormal);
         }});
    if (run.stopped || f.RunState == kRunStop) {
        before.restore();
        return false;
    }
    addFinished();
    return true;
}

// The Debye series' ray orders of every sample on the engine: the engine's sums into the window's
// arrays (sumsOnEngine), then the last sample's series set up once more through the window's
// routine with the engine's sums (its ray-order check, the arrays the series leaves; less their
// rays, the last drop's orders' own run, whose rays the routine takes away), so that the window
// holds what its own loop leaves. False when stopped or refused (the message shown).
bool debyeSamplesOnEngine(Form1& f, const SampleList& list, std::int32_t first, std::int32_t last, bool logNormal,
                          const engine::RunRequest& request, std::optional<engine::RunResult>& fromEngine)
{
    fromEngine = sumsOnEngine(f, request, list, first, last, logNormal);
    if (!fromEngine)
        return false;
    f.SizeParameter = sizeParameterFor(list.samples.back().radius, f.Wavelength, f.RefractMedium);
    const engine::RunResult* result = fromEngine->debyeOrders ? fromEngine->debyeOrders.get() : &*fromEngine;
    const bool ran = DebyeSeriesOnEngine(f, f.SizeParameter, f.RelIndexRe, f.RelIndexIm, f.AngleCount, f.AmplitudeS1,
                                         f.AmplitudeS2, f.Qext, f.Qsca, f.Qback, f.Asymmetry, first, last,
                                         [result] { return result; });
    return ran && f.RunState != kRunStop;
}

// Under a beam the window's own loop sums the drops over the points shown alone; the phase
// function's norm over the whole sphere is the engine's (each drop summed again over 0 .. 180
// degrees), kept for the curves and their redraws. That pass is as long as the loop: it runs off
// the window thread with the progress of its drops shown, and Stop ends it. False when stopped.
bool keepWholeSphereNorm(Form1& f)
{
    if (kinds::curvesOf(f.graphKind()) != kinds::Curves::PhaseFunction || !kinds::isAngleGraph(f.GraphType))
        return true;
    const std::optional<engine::RunRequest> r = control::angleEngineRequest(f, {f.XMin, f.XMax, 0});
    if (!r || !engine::normsOverWholeSphere(*r))
        return true;
    f.ProgressTotal = std::max<double>(1, static_cast<double>(r->distribution.samples.size()));
    engine::Series done = engine::Series::Stopped;
    double norm = 0;
    // The drop being summed again, named as the loop names its drops.
    const auto& drops = r->distribution.samples;
    const auto dropOf = [&](double part) {
        if (drops.empty())
            return;
        const auto i = std::min(drops.size() - 1, static_cast<std::size_t>(part * static_cast<double>(drops.size())));
        nameSampleRadius(f, "Norm over the sphere: radius = " + plainText(RoundDecimals(drops[i].radius, 4)));
    };
    dropOf(0);
    control::runOffTheWindowThread(
        f, [&](engine::Progress& progress) { done = engine::wholeSphereNormOf(*r, progress, norm); }, dropOf);
    if (done == engine::Series::Stopped || f.RunState == kRunStop)
        return false;
    if (done != engine::Series::Complete)
        return true;
    f.PhaseFunctionNorm = norm;
    f.PhaseFunctionNormKept = true;
    return true;
}

// A ray or approximation method over every sample, or every sample under a shaped beam, on the
// engine: the method's window steps (its ray orders, arrays and captions; under a Gaussian beam the
// beam read and checked, its limits and listings) around the engine's run as for one drop of the
// last sample's size, the run giving the samples' sums into the window's arrays (sumsOnEngine) and
// the last sample's amplitudes to the steps, so that the window holds what its own loop leaves.
// The efficiencies stay the window's where the method forms none. False when stopped or refused
// (the message shown).
bool methodSamplesOnEngine(Form1& f, const SampleList& list, std::int32_t first, std::int32_t last, bool logNormal,
                           const engine::RunRequest& request, std::optional<engine::RunResult>& fromEngine)
{
    f.SizeParameter = sizeParameterFor(list.samples.back().radius, f.Wavelength, f.RefractMedium);
    const auto sums = [&](const engine::RunRequest& asked) -> const engine::RunResult* {
        // (The method's steps count its angles; the run counts the samples.)
        f.ProgressTotal = static_cast<double>(list.samples.size());
        const std::array<double, 4> held = {f.Qext, f.Qsca, f.Qback, f.Asymmetry};
        fromEngine = sumsOnEngine(f, asked, list, first, last, logNormal);
        f.Qext = held[0];
        f.Qsca = held[1];
        f.Qback = held[2];
        f.Asymmetry = held[3];
        return fromEngine ? &*fromEngine : nullptr;
    };
    const auto run = [&] { return sums(request); };
    const auto beamRun = [&](const engine::Light::BeamDialogs& beam) {
        return sums(control::underBeamAsRead(request, beam));
    };
    const bool ran = control::methodRoutineOnEngine(f, f.CalcMethod, first, last, run, beamRun);
    return ran && fromEngine && f.RunState != kRunStop;
}

// The Mie series of the phase function covers the whole grid whatever the range shown.
bool dispcalcMieOverWholeGrid(const Form1& f)
{
    return kinds::curvesOf(f.graphKind()) == kinds::Curves::PhaseFunction && f.CalcMethod == Method::Mie;
}

} // namespace

void DispCalc(Form1& f)
{
    auto& svc = control::services();
    const bool angleGraph = kinds::isAngleGraph(f.GraphType);
    if (angleGraph) {
        for (std::int32_t j = 1; j <= 2 * f.AngleCount - 1; ++j)
            for (Array1<double>* a : {&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol, &f.PlotPerp, &f.PlotPara,
                                      &f.PlotUnpol})
                if (a->contains(j))
                    (*a)[j] = 0;
    }
    const SampleList list = DistributionSamples(f);
    const auto n = static_cast<std::int32_t>(list.samples.size());
    if (n < 1) {
        // The input checks refuse such a distribution before a run; nothing to average.
        f.RunState = kRunStop;
        return;
    }
    const auto type = f.GraphType;
    // The radius of the size being computed, except over the graphs against wavelength and
    // index; over the graphs against radius above the radius range boxes.
    const bool radiusShown =
        !(kinds::rowOf(type).againstWavelength || (kinds::intensityAtFixedAngle(type) && kinds::stepsAnIndex(type)));
    const bool aboveRange =
        kinds::intensityAtFixedAngle(type) && kinds::isAgainstSize(type, f.GraphSubtype) && f.values().sizes == settings::Sizes::Disperse;
    {
        using enum window_layout::SampleRadius;
        showSampleRadius(f, !radiusShown ? Hidden : aboveRange ? ShownAboveRange : Shown);
    }
    const bool logNormal = f.values().distribution == "Log-normal";

    if (dispcalcMieOverWholeGrid(f)) {
        f.FirstCalcIndex = 1;
        f.LastCalcIndex = 2 * f.AngleCount - 1;
    }
    const std::int32_t first = angleGraph ? f.FirstCalcIndex : f.FixedAngleIndex;
    const std::int32_t last = angleGraph ? f.LastCalcIndex : f.FixedAngleIndex;
    if (angleGraph) {
        // The amplitudes of the window, whatever a calculation before left in them.
        f.AmplitudeS1.redim(1, std::max(last, 2 * f.AngleCount - 1));
        f.AmplitudeS2.redim(1, std::max(last, 2 * f.AngleCount - 1));
    }
    SampleSums sums(f, first, last);
    f.ProgressTotal = n;
    const bool mieJobs = kinds::planeWaveOnWorkers(f.CalcMethod) && f.values().illumination != kinds::Illumination::Gaussian;
    // The Debye series' ray orders in a plane wave are the engine's too, where it covers them.
    const bool debye = f.CalcMethod == Method::Debye && f.values().illumination == kinds::Illumination::PlaneWave;
    // So are the ray and approximation methods (their kernels take each sample's size alone).
    const bool rays = engine::isRayMethod(f.CalcMethod) && f.values().illumination == kinds::Illumination::PlaneWave;
    // And the drops under a shaped beam, where the engine covers the method in it.
    const bool beamed = f.values().illumination != kinds::Illumination::PlaneWave && !mieJobs;
    const std::optional<engine::RunRequest> request =
        mieJobs || debye || rays || beamed ? distributionRequest(f) : std::nullopt;
    std::optional<engine::RunResult> fromEngine;
    const bool complete = mieJobs ? runMieJobs(f, list, first, last, sums, logNormal, request, fromEngine)
                          : request && (rays || beamed)
                              ? methodSamplesOnEngine(f, list, first, last, logNormal, *request, fromEngine)
                          : request         ? debyeSamplesOnEngine(f, list, first, last, logNormal, *request, fromEngine)
                                            : runInTurn(f, list, first, last, sums, logNormal);
    if (!complete) {
        // A stopped run leaves no progress on screen.
        showSampleRadius(f, window_layout::SampleRadius::Hidden);
        return;
    }
    if (fromEngine) {
        // The engine's means go into the window's arrays once, after every window step around the
        // run: those steps set the last drop up as a run of it alone would (its series once more,
        // the central beam's rays), and they size and fill the intensities for that drop.
        takeMeans(f, fromEngine->angles, first, last);
    } else {
        sums.mean(list.divisor);
        if (!keepWholeSphereNorm(f)) {
            showSampleRadius(f, window_layout::SampleRadius::Hidden);
            return;
        }
    }
    if (angleGraph) {
        // The drawings of the run keep its result (the means), from which Replot draws them again.
        if (fromEngine)
            f.ShownRunResult = control::resultKeptForDrawings(std::move(*fromEngine));
        if (kinds::curvesOf(f.graphKind()) == kinds::Curves::Intensity)
            svc.Display(f, f.IntensityPerp, f.IntensityPara, f.IntensityUnpol);
        else if (fromEngine)
            control::showAngleResult(f, *f.ShownRunResult);
        else
            control::drawAngleGraph(f);
    }
    showSampleRadius(f, window_layout::SampleRadius::Hidden);
}
