// The calculation commands: New plot, Overplot and Stop, and two menu toggles read by the
// calculations.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <QImage>

#include "control/commands.h"
#include "parallel/job_control.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/run_display.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/method_caption.h"
#include "platform/core/numbers.h"
#include "platform/core/clock.h"
#include "platform/core/memory_limits.h"
#include "control/form_access.h"
#include "control/run_refusals.h"
#include "control/services.h"
#include "control/white_light_road.h"
#include "distributions/ui/distributions.h"
#include "graph/map_axes_window.h"
#include "platform/colour.h"
#include "platform/controls.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "settings/kinds_rows.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/txtLambda.h"

using kinds::GraphFamily;
using kinds::Method;

using namespace control;

namespace {

void pulseShapeProblem()
{
    tk::MsgBox("Select another pulse shape or higher cut-off", tk::OkOnly, "Pulse shape problem");
}

// What New plot and Overplot write before they judge whether the run can be computed at all.
// A run refused there was never started: these go back as they were, so that Replot still
// draws the results in memory as before.
auto writtenBeforeJudging(WindowState& s)
{
    return std::tie(s.RunState, s.InputsChanged, s.Qsca, s.SimulationCapture, s.OverplotFromFile, s.XMin, s.XMax,
                    s.CalcXMin, s.CalcXMax, s.YMin, s.YMax, s.WavelengthCount, s.CalcMethod, s.CalcVariant);
}

template <class... T>
std::tuple<T...> copies(const std::tuple<T&...>& refs)
{
    return refs;
}

class UnstartedRun {
public:
    explicit UnstartedRun(Form1& f)
        : f_(f), saved_(copies(writtenBeforeJudging(st(f)))), run_(f.ranWith()),
          simulation_(commandOffer(f))
    {
    }
    void restore()
    {
        writtenBeforeJudging(st(f_)) = saved_;
        putBackRunValues();
        showSimulation(f_, simulation_.simulationShown);
        enableSimulation(f_, simulation_.simulationEnabled);
    }
    // The results on show stay those of the last run: so do the values Replot and the exports
    // read with them, their scattering efficiency and the range of their rows, which a saved file
    // names with them.
    void putBackRunValues()
    {
        f_.putBackRanWith(run_);
        auto& s = st(f_);
        std::tie(s.Qsca, s.XMin, s.XMax, s.CalcXMin, s.CalcXMax) = std::tie(
            std::get<2>(saved_), std::get<5>(saved_), std::get<6>(saved_), std::get<7>(saved_), std::get<8>(saved_));
    }

private:
    Form1& f_;
    decltype(copies(writtenBeforeJudging(std::declval<WindowState&>()))) saved_;
    RunInputs run_;
    // The Simulation button's offer.
    window_layout::CommandOffer simulation_;
};

// The state of the command and of the run rather than of the results: a refused run's own.
auto runFlagsOf(ControlState& s)
{
    return std::tie(s.RunState, s.InputError, s.InputsChanged, s.LoadingFile, s.OverplotFromFile, s.SimulationCapture,
                    s.CalculationRunning, s.ReplotRunning, s.RunStopped, s.ResultsComplete, s.StopAsked, s.TempText2);
}

// The arrays the angle graphs size and fill.
auto resultArraysOf(ResultArrays& r)
{
    return std::tie(r.XValues, r.IntensityPerp, r.IntensityPara, r.IntensityUnpol, r.PlotPerp, r.PlotPara, r.PlotUnpol,
                    r.AngleCos, r.AngularPi, r.AngularPi0, r.AngularPi1, r.AngularTau, r.SunDiscWeights,
                    r.AmplitudeS1, r.AmplitudeS2, r.PartialS1, r.PartialS2, r.StoredPairA, r.StoredPairB,
                    r.WaveIntensityPerp, r.WaveIntensityPara, r.WaveIntensityUnpol);
}

// The labels of the Information frame, which describe the graph on show.
std::array<tk::Label*, 9> informationLabels(Form1& f)
{
    return {&lblSphere(f),  &lblRI_Medium(f), &lblSpectrum(f),  &lblSpectrumBand(f), &lblCubic(f),
            &lblAverage(f), &lblWatts(f),     &lblDistance(f), &lblDebyeRays(f)};
}

// The Information frame as it stands: the captions naming what the graph was computed for, the
// colour of each label, and the method's row as shown.
struct InformationPanel {
    InformationCaptions captions;
    std::vector<tk::Colour> colours;
    QString method;
};

InformationPanel informationPanelOf(Form1& f)
{
    InformationPanel p{informationCaptions(f), {}, lblDebyeRays(f).caption()};
    for (tk::Label* l : informationLabels(f))
        p.colours.push_back(l->foreColor());
    return p;
}
void showInformationPanel(Form1& f, const InformationPanel& p)
{
    // The captions are the window's state; the colours are the labels' own.
    showInformationCaptions(f, p.captions);
    const auto labels = informationLabels(f);
    for (std::size_t i = 0; i < labels.size() && i < p.colours.size(); ++i)
        labels[i]->setForeColor(p.colours[i]);
}

// The captions a choice left waiting for the next run.
auto waitingCaptionsOf(ControlState& s)
{
    return std::tie(s.WaitingMethodCaption, s.WaitingTitle, s.WaitingWattsRow, s.WaitingDistanceRow);
}

// A run describes what it computes as it starts: the captions a choice left waiting go up, and
// the rows of a result follow its choices. A run of an angle graph that was stopped (by the user,
// or refused from inside) leaves the graph on show as it was, and with it the frame and the title
// that describe it; the captions wait again for the next run. So does a response in time
// stopped by the user, whose drawing on show is the last complete map (its pulse and samples).
class InformationOfTheGraphOnShow {
public:
    explicit InformationOfTheGraphOnShow(Form1& f)
        : f_(f), shown_(informationPanelOf(f)), title_(f.windowTitle()), waiting_(copies(waitingCaptionsOf(st(f))))
    {
        showWaitingCaptions(f);
        showComputedWith(f);
    }
    void afterRun()
    {
        auto& s = st(f_);
        const bool keepsGraphOnShow =
            roadOf(s.GraphType, s.GraphSubtype) == Road::Angle || kinds::isImpulseResponse(s.GraphType);
        if (!s.RunStopped || !keepsGraphOnShow)
            return;
        showInformationPanel(f_, shown_);
        f_.setWindowTitle(title_);
        waitingCaptionsOf(s) = waiting_;
    }

private:
    Form1& f_;
    InformationPanel shown_;
    QString title_;
    decltype(copies(waitingCaptionsOf(std::declval<ControlState&>()))) waiting_;
};

// The results of the last run, for the angle graphs whose series can still refuse from inside the run
// (where the refusal depends on what the run computes, not on the inputs alone): the run sizes
// and zeroes the result arrays before its series refuse. A run so refused puts back the results
// and the values Replot draws them with, so that Replot draws the graph that stays on show. A
// stopped run keeps what it computed, and a completed one its own results. Only graphs of the
// type on show are kept: the results of another type cannot be drawn as this one.
class ResultsBeforeRun {
public:
    explicit ResultsBeforeRun(Form1& f) : f_(f)
    {
        const auto& s = st(f);
        if (s.GraphType != s.PrevGraphType || s.GraphSubtype != s.PrevGraphSubtype || !canRefuseInsideRun(f))
            return;
        // The run describes its sphere as it starts: a refused one must not stay described
        // beside the graph that stays on show.
        kept_.emplace(Kept{s, resultArraysOf(st(f)), {s.Qext, s.Qsca, s.Qback, s.Qabs, s.Asymmetry},
                           informationPanelOf(f)});
    }
    // After the run: the results come back when the run ended at a refusal from inside it. The
    // values the command wrote before it judged the run were kept as the press found them.
    void restoreIfRefused(UnstartedRun& unstarted)
    {
        auto& s = st(f_);
        if (!kept_ || !s.RunStopped || s.StopAsked)
            return;
        const auto flags = copies(runFlagsOf(s));
        static_cast<ControlState&>(s) = kept_->control;
        resultArraysOf(s) = kept_->arrays;
        std::tie(s.Qext, s.Qsca, s.Qback, s.Qabs, s.Asymmetry) = kept_->efficiencies;
        showInformationPanel(f_, kept_->information);
        unstarted.restore();
        runFlagsOf(s) = flags;
    }

private:
    // The angle graphs whose series can refuse from inside the run: the inhomogeneous sphere
    // (its term limit depends on its layer tables) and the shaped beam (its shape coefficients).
    static bool canRefuseInsideRun(const Form1& f)
    {
        const auto& s = st(f);
        if (roadOf(s.GraphType, s.GraphSubtype) != Road::Angle)
            return false;
        return kinds::hasRadialProfile(s.CalcMethod) || f.values().illumination == kinds::Illumination::Gaussian;
    }
    struct Kept {
        ControlState control;
        decltype(copies(resultArraysOf(std::declval<ResultArrays&>()))) arrays;
        std::tuple<double, double, double, double, double> efficiencies;
        InformationPanel information;
    };

    Form1& f_;
    std::optional<Kept> kept_;
};

// The run itself: lock, mark the calculation as running, run, unlock. The mark keeps redraws
// and further runs out while the calculation lets pending events run.
template <typename Run>
void runLocked(Form1& f, Run run)
{
    auto& s = st(f);
    LockON(f);
    s.CalculationRunning = true;
    s.RunStopped = false;
    s.StopAsked = false;
    s.ResultsComplete = false;
    s.ResultsAsRecorded = false;
    s.AmplitudesUnknown = false;
    s.RedrawOverRunRange = false;
    // Whatever started it (New plot, Overplot, a batch's run, a Replot that computes again), a
    // run tells once what it tells once a run.
    s.OrdersPastTheSphereTold = false;
    ++s.ShownRunCount;
    // Until the run's road takes in an engine's result, the arrays hold none.
    s.ShownRunResult.reset();
    // The memory check before the run refuses what cannot fit; a run that meets the end of the
    // memory all the same (another program took it meanwhile) ends here, as a run refused from
    // inside: its message, the window unlocked, the results it was making not offered to save.
    try {
        run();
    } catch (const std::bad_alloc&) {
        s.RunState = kRunStop;
        s.RunStopped = true;
        putAwayRunning(f);
        enableReplot(f, false);
        tk::MsgBox("This run needed more memory than the computer could give it, and was ended."
                   "\rChoose a coarser step, fewer steps or a smaller range, or close other programs.",
                   tk::OkOnly, "Not enough memory");
    }
    s.CalculationRunning = false;
    // The user closed the window during the run and agreed to stop it: it closes now.
    if (std::exchange(s.LeaveWhenRunEnds, false))
        f.unload();
    // A stopped run that put back the complete results it found leaves them whole.
    s.ResultsComplete = !s.RunStopped || s.ResultsComplete;
    if (!s.RunStopped)
        s.ShownUnsaved = true;
}

// After a run, whatever road it took: the progress display and Stop are put away (a road
// that returns early, such as a stopped wavelength loop, leaves them shown), and a stop
// request does not outlive the command that it stopped.
void endRun(Form1& f)
{
    auto& s = st(f);
    putAwayRunning(f);
    if (s.RunState == kRunStop) {
        s.RunState = kRunNewPlot;
        s.RunStopped = true;
    }
}

// The graph on show as it is: the surface's drawing with its figures and what it is read back
// as (the frame, curves and colour image), to be put back unchanged. The drawing is taken off
// the surface, which is left clear for the run.
class DrawingOnShow {
public:
    explicit DrawingOnShow(Form1& f)
        : canvas_(surface(f)), drawing_(canvas_.takeDrawing()), generation_(drawing_.list.generation()),
          shown_(takeShown(f))
    {
    }
    DrawingOnShow(const DrawingOnShow&) = delete;
    DrawingOnShow& operator=(const DrawingOnShow&) = delete;
    // Put back or not, the drawing's image goes back to the surface for the next New plot to
    // draw in.
    ~DrawingOnShow() { canvas_.giveBack(std::move(drawing_)); }
    // Only the picture, while the user is asked whether to stop: the run's state stays its own.
    void showPicture() const { canvas_.restore(drawing_); }
    // Once, as the run ends: what the graph is read back as is moved back, not copied (a large
    // map's cells run to gigabytes, whose copy kept the window from the user for seconds after
    // Stop); the drawing's image stays here to be given back.
    void putBack(Form1& f)
    {
        tk::Canvas& c = surface(f);
        c.restore(drawing_);
        const std::uint64_t now = c.displayList().generation();
        // What belonged to the drawing put back belongs to it again under its new count.
        const bool curves = shown_.ShownOnDrawing == generation_, map = shown_.ShownMapOnDrawing == generation_;
        static_cast<ShownGraphState&>(f) = std::move(shown_);
        shown_ = ShownGraphState{};
        if (curves)
            f.ShownOnDrawing = now;
        if (map)
            f.ShownMapOnDrawing = now;
    }

private:
    // What the graph on show is read back as, its colour image's cells (millions on a large
    // map) moved rather than copied: the run keeps its own image in arrays of its own.
    static ShownGraphState takeShown(Form1& f)
    {
        ShownImage image = std::exchange(f.ShownMap, ShownImage{});
        ShownGraphState shown = f;
        shown.ShownMap = std::move(image);
        return shown;
    }

    tk::Canvas& canvas_;
    tk::Canvas::Drawing drawing_;
    std::uint64_t generation_;
    ShownGraphState shown_;
};

// The graph on show that a run put aside and puts back if it is stopped, where the question
// whether to stop shows it instead of the run's half-made picture.
const DrawingOnShow* shownWhileAsked = nullptr;

// The complete impulse-response map in memory, held aside while a new run computes: its time
// rows and their column maxima (moved, not copied), the values it is read with (the angles,
// times and scale of its run, taken before the command writes the new run's) and the inputs of
// its run. A run that ends stopped (or refused from inside) puts them back with the drawing, so
// that Replot, a new graph size and the response of an angle read the map on show. Only what the
// map needs is held, and only where the machine can give the run its own arrays beside it; a
// completed run lets it go. A pulse chosen since the map was made (the pulse is then "ready", no
// longer "map done") leaves the map on show all the same: it is held too.
class ImpulseMapAside {
public:
    explicit ImpulseMapAside(Form1& f)
    {
        const auto& s = st(f);
        if (kinds::isImpulseResponse(s.GraphType) && s.ImpulseState >= 1 && s.MapFFTPoints > 0 &&
            s.LeeComp1Perp.upper2() == s.MapFFTPoints && s.LeeComp1Para.upper2() == s.MapFFTPoints)
            values_.emplace(Values{s, f.ranWith(), s.MapColumnWidth});
    }
    // As the run starts, before it sizes its arrays.
    void hold(Form1& f)
    {
        auto& s = st(f);
        const auto& fits = services().impulseMapHooks.mapFitsBesideRun;
        if (!values_ || !fits || !fits(f))
            return;
        rows_.emplace(Rows{std::move(s.LeeComp1Perp), std::move(s.LeeComp1Para), std::move(s.LeeStepValues)});
        for (Array2<float>* a : {&s.LeeComp1Perp, &s.LeeComp1Para, &s.LeeStepValues}) {
            *a = {};
            a->redim(1, 1);
        }
    }
    bool held() const { return rows_.has_value(); }
    void putBack(Form1& f)
    {
        if (!rows_)
            return;
        auto& s = st(f);
        const auto flags = copies(runFlagsOf(s));
        static_cast<ControlState&>(s) = values_->control;
        runFlagsOf(s) = flags;
        s.ResultsComplete = true;
        f.putBackRanWith(values_->run);
        s.MapColumnWidth = values_->columnWidth;
        s.LeeComp1Perp = std::move(rows_->perp);
        s.LeeComp1Para = std::move(rows_->para);
        s.LeeStepValues = std::move(rows_->stepValues);
        s.ImpulseState = 2;
        rows_.reset();
    }

private:
    struct Values {
        ControlState control;
        RunInputs run;
        float columnWidth;
    };
    struct Rows {
        Array2<float> perp, para, stepValues;
    };
    std::optional<Values> values_;
    std::optional<Rows> rows_;
};

// ---- The complete graph held aside while a new one of its kind computes.

// The complete graph on show, held aside while a new graph of the same kind computes: a map's or
// a Lee diagram's image rows (moved, not copied), or the curves of an x scan or of an angle graph
// (their result arrays and efficiencies, copied: the run refills them in place), or, while an
// overplot computes, the last calculation of the angle graph or scan it is drawn over (the drawings on
// show, their legend and what Save writes of them stay the graph's until the overplot completes;
// it draws nothing of its own before), the values it is
// drawn and read with (taken before the command writes the new run's) and the Information panel
// and title that describe it. A run the user stops (or one refused from inside) puts it back, a
// map with its drawing, so that the graph on show, its redraws (a new colour scale, another
// polarisation, over its own range) and the exports stay the complete graph's, and the stopped
// run's own arrays are given back; a completed run lets it go. It is held only where the machine
// has room for it beside the run.
class CompleteGraphAside {
public:
    // `overplot`: the run to come is an overplot over the graph on show.
    explicit CompleteGraphAside(Form1& f, bool overplot = false) : overplot_(overplot)
    {
        const auto& s = st(f);
        const Kind kind = kindOf(s, overplot_);
        if (kind != Kind::None && s.GraphType == s.PrevGraphType && s.GraphSubtype == s.PrevGraphSubtype &&
            s.ResultsComplete && (kind != Kind::Map || s.MapColumnsKept < 0))
            values_.emplace(Values{kind, s, s, f.ranWith(), {s.Qext, s.Qsca, s.Qback, s.Qabs, s.Asymmetry},
                                   informationPanelOf(f), f.windowTitle(), s.DistPanelOfGraph});
    }
    // As the run starts, before it sizes its arrays, once the run's own wavelengths are counted.
    void hold(Form1& f)
    {
        if (!values_ || kindOf(st(f), overplot_) != values_->kind)
            return;
        auto& s = st(f);
        const auto rows = rowsOf(s);
        double bytes = 0;
        if (values_->kind == Kind::Map) {
            for (const Array2<float>* a : rows)
                bytes += static_cast<double>(a->capacity()) * sizeof(float);
        } else {
            bytes = curveBytes(s);
        }
        // The run's own check counted a map's rows as given back, and the curves' copy comes on top
        // of the run's arrays: the graph stays aside only where a good part of the room is left to
        // the run beside it.
        const std::optional<double> room = memory_limits::roomLeftHere(0);
        if (room && bytes > *room / 4)
            return;
        s.CompleteMapAside = values_->kind == Kind::Map;
        if (values_->kind != Kind::Map) {
            curves_.emplace(copies(resultArraysOf(s)));
            return;
        }
        kept_.emplace();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            (*kept_)[i] = std::move(*rows[i]);
            *rows[i] = {};
            rows[i]->redim(1, 1);
        }
    }
    // Over the run: at its end, a run the user stopped puts back the graph held aside, a map with
    // the drawing on show (a graph of curves leaves the screen alone while it runs).
    class UntilRunEnds {
    public:
        UntilRunEnds(Form1& f, DrawingOnShow* shown, CompleteGraphAside& aside)
            : f_(f), shown_(shown), aside_(aside)
        {
        }
        UntilRunEnds(const UntilRunEnds&) = delete;
        UntilRunEnds& operator=(const UntilRunEnds&) = delete;
        ~UntilRunEnds() { aside_.putBackIfStopped(f_, shown_); }

    private:
        Form1& f_;
        DrawingOnShow* shown_;
        CompleteGraphAside& aside_;
    };

    bool held() const { return kept_.has_value() || curves_.has_value(); }

private:
    // The kinds of graph held: a map (of angles or over two parameters) or a Lee diagram, a scan
    // over size or wavelength, an angle graph of curves (one wavelength or white light), an angle
    // graph overplotted.
    enum class Kind { None, Map, Scan, AngleCurves, Overplot };
    static Kind kindOf(const WindowState& s, bool overplot)
    {
        if (kinds::isMap(s.GraphType) || kinds::isLeeDiagram(s.GraphType))
            return Kind::Map;
        const Road road = roadOf(s.GraphType, s.GraphSubtype);
        if (overplot)
            return (road == Road::Angle && !kinds::isColourImage(s.GraphType)) || road == Road::XScan ? Kind::Overplot
                                                                                                       : Kind::None;
        if (road == Road::XScan)
            return Kind::Scan;
        // One wavelength too: a redraw after the stop reads these arrays, not what is on screen.
        if (road == Road::Angle && !kinds::isColourImage(s.GraphType))
            return Kind::AngleCurves;
        return Kind::None;
    }

    void putBackIfStopped(Form1& f, DrawingOnShow* shown)
    {
        auto& s = st(f);
        s.CompleteMapAside = false;
        // Stopped by the user or refused from inside (a run that meets the end of the memory
        // leaves through here too): the complete graph is the graph on show again.
        const bool stopped = s.RunState == kRunStop || s.RunStopped || std::uncaught_exceptions() > 0;
        if (!held() || !stopped)
            return;
        // A map refused from inside has had its drawing put back already.
        if (shown && kept_ && s.StopAsked)
            shown->putBack(f);
        const auto flags = copies(runFlagsOf(s));
        static_cast<ControlState&>(s) = values_->control;
        static_cast<ColourState&>(s) = values_->colour;
        runFlagsOf(s) = flags;
        // A graph the user's Stop put back is whole and may be saved; beside a run refused from
        // inside, the boxes describe the refused run: saving still refuses, as for any graph kept
        // after such a run.
        s.ResultsComplete = s.StopAsked;
        f.putBackRanWith(values_->run);
        if (kept_) {
            const auto rows = rowsOf(s);
            for (std::size_t i = 0; i < rows.size(); ++i)
                *rows[i] = std::move((*kept_)[i]);
            kept_.reset();
        }
        if (curves_) {
            // (The graph on show is read back, by the readout and Copy, from what it drew: the
            // run, which draws nothing of its own before it completes, left that alone.)
            resultArraysOf(s) = std::move(*curves_);
            std::tie(s.Qext, s.Qsca, s.Qback, s.Qabs, s.Asymmetry) = values_->efficiencies;
            curves_.reset();
            s.RedrawOverRunRange = true;
        }
        showInformationPanel(f, values_->information);
        f.setWindowTitle(values_->title);
        // The distribution's picture goes back with the graph drawn with it.
        s.DistPanelOfGraph = values_->distributionPicture;
        DrawDistributionOfGraph(f);
        // The stopped run's arrays were freed: their memory goes back to the system.
        tk::releaseFreedMemory();
    }

    static constexpr std::size_t kRows = 13;
    static std::array<Array2<float>*, kRows> rowsOf(WindowState& s)
    {
        return {&s.LeeComp1Perp, &s.LeeComp1Para, &s.LeeComp2Perp, &s.LeeComp2Para, &s.LeeComp3Perp,
                &s.LeeComp3Para, &s.LeeOut1Perp,  &s.LeeOut1Para,  &s.LeeOut2Perp,  &s.LeeOut2Para,
                &s.LeeOut3Perp,  &s.LeeOut3Para,  &s.LeeStepValues};
    }
    // The bytes a copy of the curves' result arrays takes.
    static double curveBytes(WindowState& s)
    {
        double bytes = 0;
        std::apply([&](const auto&... a) { ((bytes += static_cast<double>(a.size()) * sizeof(*a.data())), ...); },
                   resultArraysOf(s));
        return bytes;
    }
    struct Values {
        Kind kind;
        ControlState control;
        ColourState colour;
        RunInputs run;
        std::tuple<double, double, double, double, double> efficiencies;
        InformationPanel information;
        QString title;
        std::optional<distributions::Panel> distributionPicture;
    };
    using Curves = decltype(copies(resultArraysOf(std::declval<ResultArrays&>())));
    bool overplot_ = false;
    std::optional<Values> values_;
    std::optional<std::array<Array2<float>, kRows>> kept_;
    std::optional<Curves> curves_;
};

// The three panels of maps and Lee diagrams, with their axes and captions.
void layOutMapPanels(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    auto& canvas = surface(f);
    const double xmin = runValue(f, &settings::WindowValues::xmin);
    const double xmax = runValue(f, &settings::WindowValues::xmax);
    const double w = s.MapPanelWidth;
    for (int k = 0; k < 3; ++k)
        svc.DrawMapAxes(f, s.PlotLeft + k * w, (k + 1) * w, s.PlotTop, s.PlotBottom, s.MapParamMin, s.MapParamMax,
                        xmin, xmax);
    tk::PictureBox* pictures[] = {&Picture1(f), &Picture2(f), &Picture3(f)};
    const bool hidePictures = kinds::isTwoParameterMap(s.GraphType);
    for (int k = 0; k < 3; ++k) {
        if (hidePictures)
            pictures[k]->setVisible(false);
        else
            PlaceAxisTitle(f, *pictures[k], s.PlotLeft + k * w - 700, (s.PlotTop + s.PlotBottom) / 2 - 1000, k * w + 15);
    }
    const bool efficiencies =
        kinds::isSizeParameterMap(s.GraphType) ||
        (kinds::imaginaryIndexInRows(s.GraphType) &&
         kinds::particleCellsOf(s.GraphType, s.GraphSubtype) == kinds::ParticleCells::Efficiencies);
    const QString captions[3] = {efficiencies ? "Qext" : "Perpendicular polarisation",
                                 efficiencies ? "Qsca" : "Parallel polarisation",
                                 efficiencies ? "Qabs" : "Unpolarised"};
    for (int k = 0; k < 3; ++k) {
        const double centre = (s.PlotLeft + w) / 2 + k * w;
        canvas.setCurrentX(centre - canvas.textWidth(captions[k]) / 2);
        canvas.setCurrentY(3100);
        canvas.print(captions[k]);
    }
}

// The radius or refractive index of Lee step k in the window.
void leeStepValues(Form1& f, std::int32_t k)
{
    auto& s = st(f);
    const LeeRange range{s.MapParamMin, s.MapParamMax, s.MapParamSteps, s.LogStepRatio};
    if (kinds::xAxisOf(s.graphKind()) == kinds::XTitle::Radius) {
        s.Radius = leeStepRadius(range, k);
    } else if (kinds::xAxisOf(s.graphKind()) == kinds::XTitle::RefractiveIndex) {
        // The step's own index, even where the sphere's source (water) sets another.
        s.RefractReal = leeStepIndex(range, k);
        f.boundValues().change(&settings::WindowValues::refractReal, plainText(s.RefractReal));
        // The step's index is the run's from here on.
        takeRunIndices(f);
        s.RefractMedium = runValue(f, &settings::WindowValues::refractMedium);
        s.RelRefractImag = runValue(f, &settings::WindowValues::refractImag) / s.RefractMedium;
    }
}

// One driver run for Lee step k: its caption beside the graph, then the column.
void leeStep(Form1& f, std::int32_t k)
{
    auto& s = st(f);
    auto& canvas = surface(f);
    s.StepIndex = k;
    leeStepValues(f, k);
    canvas.setForeColor(tk::kButtonFace);
    canvas.fillBox(9200, 950, 13000, 1250);
    canvas.setForeColor(tk::kBlack);
    if (kinds::xAxisOf(s.graphKind()) == kinds::XTitle::Radius) {
        canvas.setCurrentX(9200);
        canvas.setCurrentY(950);
        canvas.print("Step: " + qs(signedText(k)) + "   Radius = " + qs(formatNumber(s.Radius, "#,##0.####")));
    }
    s.WavelengthIndex = 1;
    Overplot(f);
}

// One driver run per radius or refractive-index step of a Lee diagram. The first step sets up what
// the steps share (wavelengths, angle window) and hands the engine the whole diagram where it
// computes it: every step then takes its column from the engine's run. Otherwise the first step
// runs on its own and, where the series allow, the workers compute the other steps' series ahead
// while the window thread runs each step in turn. A stop ends the diagram also where the step's own
// ending has answered it (a stop between two wavelengths ends that step as a stopped run).
void leeDiagramSteps(Form1& f)
{
    auto& s = st(f);
    auto stopped = [&s] { return s.RunState == kRunStop || s.RunStopped; };
    // The time under the diagram is that of all its steps.
    s.RunStartTime = static_cast<float>(currentClock().secondsSinceMidnight());
    const std::int32_t last = toInt32(s.MapParamSteps).value_or(0);
    std::int32_t next = 0;
    if (last >= 0 && !stopped()) {
        LeeDiagramOnEngine onEngine(last);
        leeStep(f, 0);
        next = 1;
        if (onEngine.held())
            next = onEngine.laterSteps(f, 1, [&f](std::int32_t k) { leeStep(f, k); });
        else if (last >= 1 && !stopped() && leeStepsCanRunAhead(f))
            next = leeStepsOnWorkers(f, 1, last, [&f](std::int32_t k) { leeStepValues(f, k); },
                                     [&f](std::int32_t k) { leeStep(f, k); });
    }
    for (s.StepIndex = next; s.StepIndex <= last; ++s.StepIndex) {
        if (stopped()) {
            s.StepIndex = last;
            continue;
        }
        leeStep(f, s.StepIndex);
    }
}

} // namespace

namespace {

// The window's controls marked red, as a refused input is.
std::vector<tk::Control*> markedInputs(Form1& f)
{
    std::vector<tk::Control*> marked;
    for (const QWidget* w : f.findChildren<QWidget*>())
        if (tk::Control* c = tk::controlOf(w); c && c->backColor() == tk::kRed)
            marked.push_back(c);
    return marked;
}

} // namespace

namespace {

// How the checks before a run end: the run goes ahead, is refused (the window is unlocked and
// the marked inputs keep their mark), or never started (what the press changed is put back).
enum class PreRun { Go, Refused, Unstarted };

// The checks of the inputs and the counts a run needs before it starts.
PreRun checkBeforeRun(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (svc.pulseForTheRun)
        svc.pulseForTheRun(f);
    if (kinds::isImpulseResponse(s.GraphType) && s.ImpulseState == 0) {
        pulseShapeProblem();
        return PreRun::Refused;
    }
    double xmin = textValue(f.values().xmin);
    double xmax = textValue(f.values().xmax);
    svc.CheckInput(f, xmin, xmax, s.YMin, s.YMax, s.InputError);
    if (s.CalcMethod == Method::None || s.RunState == kRunStop)
        return PreRun::Refused;
    // The run reads the inputs as they stand now, whatever is typed while it runs.
    f.takeRunValues();
    // The wavelength box marked red as it was typed: its sphere's source gives no index there. The
    // checks say so for a curve of one wavelength; where they judge no box of one wavelength (a Lee
    // diagram's white light) the run is refused with the look-up's words, never without a word. A
    // mark the source chosen since no longer bears out is taken away.
    if (txtLambda(f).backColor() == tk::kRed && s.InputError != 1) {
        if (wavelengthBoxRefused(f))
            s.InputError = 1;
        else
            txtLambda(f).setBackColor(tk::kWhite);
    }
    if (s.InputError == 1) {
        s.InputError = 0;
        return PreRun::Refused;
    }
    svc.NumberWavelengths(f);
    TypeCalc(f);
    // A method name no longer known (TypeCalc has said so) has nothing to compute.
    if (s.CalcMethod == Method::None)
        return PreRun::Refused;
    if (refusedBeforeRun(f))
        return PreRun::Unstarted;
    s.TempText2 = plainText(std::int16_t{0});  // no answer yet
    s.EstimatedSeconds = 0;
    if (kinds::isSphereSeries(s.CalcMethod))
        Duration(f);
    if (s.InputError == 1)
        return PreRun::Refused;
    return PreRun::Go;
}

// A map, Lee diagram or response in time. It starts on a clear window; one refused from inside
// its run (not stopped by the user) leaves the drawing it found, and so does a response in time
// stopped by the user, which keeps nothing of its half-made map.
void runPictureGraph(Form1& f, ImpulseMapAside& map, CompleteGraphAside& angleMap)
{
    auto& s = st(f);
    const auto gt = s.GraphType;
    DrawingOnShow shown(f);
    map.hold(f);
    angleMap.hold(f);
    // A stopped angle map gives way to the complete one held aside: its drawing and its rows.
    const CompleteGraphAside::UntilRunEnds angleMapBack(f, &shown, angleMap);
    // A response in time, or a map with a complete one held aside, shows its complete map, not
    // the half-made one, while Stop is asked.
    const auto asked = kinds::isImpulseResponse(gt) || angleMap.held() ? &shown : nullptr;
    struct WhileAsked {
        const DrawingOnShow* before;
        ~WhileAsked() { shownWhileAsked = before; }
    } whileAsked{std::exchange(shownWhileAsked, asked)};
    struct PutBack {
        Form1& f;
        DrawingOnShow& shown;
        ImpulseMapAside& map;
        ~PutBack()
        {
            const auto& s = st(f);
            // A run that meets the end of the memory leaves through here too.
            const bool stopped = s.RunState == kRunStop || s.RunStopped || std::uncaught_exceptions() > 0;
            if (stopped && (!s.StopAsked || kinds::isImpulseResponse(s.GraphType))) {
                const bool held = map.held();
                shown.putBack(f);
                map.putBack(f);
                // Stopped as its map was drawn, with no earlier map held to come back: the run's
                // own rows go as a half-made map's do, since the drawing on show is not theirs.
                auto& state = st(f);
                if (!held && kinds::isImpulseResponse(state.GraphType) && state.ImpulseState == 2 &&
                    services().impulseMapHooks.stopped) {
                    state.ImpulseState = 1;
                    services().impulseMapHooks.stopped(f);
                }
            }
        }
    } putBack{f, shown, map};
    surface(f).cls();
    s.InputsChanged = 1;
    if (kinds::isLeeDiagram(gt)) {
        const LeeRange lee = leeRangeOf(f.run());
        s.MapParamMin = lee.min;
        s.MapParamMax = lee.max;
        if (kinds::xAxisOf(s.graphKind()) == kinds::XTitle::RefractiveIndex)
            s.Radius = runValue(f, &settings::WindowValues::angle);
    } else if (kinds::isMap(gt)) {
        const double lowest = runValue(f, &settings::WindowValues::f9min);
        s.MapParamMin = static_cast<float>(lowest == 0 ? 1e-12 : lowest);
        s.MapParamMax = static_cast<float>(runValue(f, &settings::WindowValues::f9max));
    } else if (kinds::isImpulseResponse(gt)) {
        s.MapParamMin = s.TimeIndexFirst;
        s.MapParamMax = s.TimeIndexLast;
    }
    layOutMapPanels(f);
    if (kinds::isImpulseResponse(gt) || kinds::isMap(gt)) {
        Overplot(f);
    } else {
        s.MapParamSteps = static_cast<float>(runValue(f, &settings::WindowValues::rstep));
        s.LogStepRatio = static_cast<float>(
            std::pow(static_cast<double>(s.MapParamMax) / s.MapParamMin, 1.0 / s.MapParamSteps));
        Array_Size(f);
        if (kinds::isLeeDiagram(gt))
            leeDiagramSteps(f);
        s.LoadingFile = 0;
    }
}

// The axes of an angle graph of one wavelength on show, for a New plot of the same graph: such a
// run draws nothing before it completes, so when the user stops it the graph on show stays, and
// so must the range and limits its drawings are laid on. An Overplot after the stop is then drawn
// on the graph's axes, not stretched over them from the stopped run's range. (A graph of several
// wavelengths is held aside whole: `CompleteGraphAside`.)
class AxesOfTheGraphOnShow {
public:
    explicit AxesOfTheGraphOnShow(const WindowState& s)
    {
        if (oneWavelengthAngleGraph(s) && s.GraphType == s.PrevGraphType && s.GraphSubtype == s.PrevGraphSubtype &&
            s.ResultsComplete)
            axes_ = Axes{s.XMin, s.XMax, s.YMin, s.YMax};
    }
    void putBackIfStopped(WindowState& s) const
    {
        if (axes_ && s.RunStopped && s.StopAsked && oneWavelengthAngleGraph(s))
            std::tie(s.XMin, s.XMax, s.YMin, s.YMax) = std::tie(axes_->xMin, axes_->xMax, axes_->yMin, axes_->yMax);
    }

private:
    static bool oneWavelengthAngleGraph(const WindowState& s)
    {
        return roadOf(s.GraphType, s.GraphSubtype) == Road::Angle && s.WavelengthCount == 1 &&
               !kinds::isColourImage(s.GraphType);
    }
    struct Axes {
        double xMin, xMax, yMin, yMax;
    };
    std::optional<Axes> axes_;
};

// A graph of curves, without the pictures that hold the axis titles of maps, from the first
// wavelength on.
void runCurveGraph(Form1& f, CompleteGraphAside& complete)
{
    auto& s = st(f);
    const auto gt = s.GraphType;
    for (tk::PictureBox* p : {&Picture1(f), &Picture2(f), &Picture3(f)})
        p->setVisible(false);
    s.WavelengthIndex = 1;
    {
        // A stopped scan or white light gives way to the complete one held aside.
        complete.hold(f);
        const CompleteGraphAside::UntilRunEnds back(f, nullptr, complete);
        Overplot(f);
    }
    showOverplot(f, s.WavelengthCount == 1);
    if (kinds::isAngleGraph(gt))
        s.RunState = kRunNewPlot;
}

// New plot, or its checks alone (`compute` false): a run that the checks let go is then left as
// a refused one leaves the window, uncomputed.
RunOutcome newPlot(Form1& f, bool compute)
{
    auto& s = st(f);
    if (s.CalculationRunning)
        return RunOutcome::Refused;
    // A stop request left over from an earlier command (a stopped wavelength loop returns
    // without the common tail; the ray-order list refuses an empty choice with a stop) must
    // not end this run before it starts.
    if (s.RunState == kRunStop)
        s.RunState = kRunNewPlot;
    // Likewise a refusal or a declined long run of the last press: this press is checked anew.
    s.InputError = 0;
    UnstartedRun unstarted(f);
    ImpulseMapAside impulseMap(f);
    CompleteGraphAside completeGraph(f);
    const AxesOfTheGraphOnShow axesOnShow(s);
    const auto inputsChangedBefore = s.InputsChanged;

    s.InputsChanged = 1;
    s.Qsca = 0;
    s.SimulationCapture = 0;
    showSimulation(f, false);
    s.OverplotFromFile = 0;
    s.XMin = textValue(f.values().xmin);
    s.XMax = textValue(f.values().xmax);
    s.CalcXMin = s.XMin;
    s.CalcXMax = s.XMax;

    auto finish = [&] {
        LockOFF(f);
        tk::Beep();
        s.InputsChanged = 0;
    };
    // Ends a press that never started its run: the graph on screen is no more the graph of the
    // inputs than it was before the press (a choice of graph type after it lays its own out).
    // The inputs the checks marked red keep their mark, which unlocking the window would take:
    // the user sees which to mend.
    auto refuse = [&] {
        const std::vector<tk::Control*> marked = markedInputs(f);
        finish();
        for (tk::Control* c : marked)
            c->setBackColor(tk::kRed);
        s.InputsChanged = inputsChangedBefore;
        unstarted.putBackRunValues();
        return RunOutcome::Refused;
    };
    switch (checkBeforeRun(f)) {
    case PreRun::Refused:
        return refuse();
    case PreRun::Unstarted:
        unstarted.restore();
        return RunOutcome::Refused;
    case PreRun::Go:
        if (!compute) {
            refuse();
            return RunOutcome::Completed;
        }
        break;
    }

    s.RunStopped = false;
    ResultsBeforeRun previous(f);
    InformationOfTheGraphOnShow information(f);
    runLocked(f, [&] {
        s.RunState = kRunNewPlot;
        const auto gt = s.GraphType;
        if (kinds::isPictureFamily(gt))
            runPictureGraph(f, impulseMap, completeGraph);
        else
            runCurveGraph(f, completeGraph);
        endRun(f);
    });
    axesOnShow.putBackIfStopped(s);
    previous.restoreIfRefused(unstarted);
    information.afterRun();
    finish();
    return s.RunStopped ? RunOutcome::Stopped : RunOutcome::Completed;
}

} // namespace

RunOutcome cmdNewPlot_Click(Form1& f) { return newPlot(f, true); }

RunOutcome checkNewPlot(Form1& f) { return newPlot(f, false); }

void cmdOverPlot_Click(Form1& f)
{
    auto& s = st(f);
    auto& svc = services();
    if (s.CalculationRunning)
        return;
    const std::int16_t previousError = s.InputError;
    UnstartedRun unstarted(f);
    CompleteGraphAside drawingsOnShow(f, true);
    s.RunState = kRunOverplot;
    s.SimulationCapture = 0;
    if (previousError == 1)
        s.InputError = 0;
    bool refused = false;
    [&] {
        if (kinds::isImpulseResponse(s.GraphType) && s.ImpulseState == 0)
            return pulseShapeProblem();
        svc.NumberWavelengths(f);
        TypeCalc(f);
        double xmin = textValue(f.values().xmin);
        double xmax = textValue(f.values().xmax);
        svc.CheckInput(f, xmin, xmax, s.YMin, s.YMax, s.InputError);
        if (s.InputError == 1)
            return;
        f.takeRunValues();
        if (refusedBeforeRun(f)) {
            refused = true;
            return;
        }
        s.EstimatedSeconds = 0;
        if (f.values().illumination == kinds::Illumination::PlaneWave && kinds::isSphereSeries(s.CalcMethod))
            Duration(f);
        // A long run declined computes nothing: the results stay described as they were.
        if (s.InputError == 1)
            return unstarted.putBackRunValues();
        ResultsBeforeRun previous(f);
        InformationOfTheGraphOnShow information(f);
        runLocked(f, [&] {
            {
                // A stopped overplot gives way to the drawings on show.
                drawingsOnShow.hold(f);
                const CompleteGraphAside::UntilRunEnds back(f, nullptr, drawingsOnShow);
                Overplot(f);
            }
            endRun(f);
        });
        previous.restoreIfRefused(unstarted);
        information.afterRun();
        surface(f).setForeColor(tk::kBlack);
        LockOFF(f);
        svc.PolarLabel(f);
        if (s.WavelengthCount == 1)
            showOverplot(f, true);
    }();
    if (refused)
        return unstarted.restore();
    s.RunState = kRunNewPlot;
    s.InputsChanged = 0;
    LockOFF(f);
    if (kinds::isAngleGraph(s.GraphType) && (s.WavelengthCount >= 2 || s.ExpertMode == 2)) {
        showSimulation(f, true);
        enableSimulation(f, true);
    }
}

namespace {

// The run stops as the user asked: at the next term hook or event, no job on the workers begins
// again.
void stopAsked(Form1& f)
{
    auto& s = st(f);
    s.RunState = kRunStop;
    s.StopAsked = true;
    s.LoopIndexN = s.TermCount;
    s.AngleIndex = s.AngleCount;
    parallel::releaseWorkers(true);
}

} // namespace

void cmdStop_Click(Form1& f)
{
    auto& s = st(f);
    // A run the user has stopped already only takes in what it completed before the stop.
    if (s.StopAsked && s.RunState == kRunStop)
        return;
    // The jobs on the workers hold while the user decides: the run takes no more memory or
    // time, and after Yes none of them begins again.
    parallel::holdWorkers();
    // Nothing half-made on screen while the user decides: the graph on show the run would put
    // back stands there, and No gives the run its picture again.
    std::optional<tk::Canvas::Drawing> running;
    if (shownWhileAsked) {
        running = surface(f).drawing();
        shownWhileAsked->showPicture();
    }
    const int answer =
        tk::MsgBox("Do you want to stop the calculation?", tk::YesNo, "Calculation in progress!");
    s.TempText2 = plainText(static_cast<std::int16_t>(answer));
    if (answer != tk::Yes) {
        if (running)
            surface(f).restore(*running);
        parallel::releaseWorkers(false);
        return;
    }
    stopAsked(f);
}

void closeDuringRun(Form1& f)
{
    auto& s = st(f);
    if (!s.CalculationRunning || s.LeaveWhenRunEnds)
        return;
    parallel::holdWorkers();
    const QString unsaved = s.ShownUnsaved ? ", and the results on show have not been saved" : "";
    const int answer = tk::MsgBox("A calculation is in progress" + unsaved + "." + QString(QChar(13)) + QChar(13) +
                                      "Stop it and leave?",
                                  tk::YesNo | tk::IconQuestion, "Exit");
    if (answer != tk::Yes) {
        parallel::releaseWorkers(false);
        return;
    }
    s.LeaveWhenRunEnds = true;
    stopAsked(f);
}

void mnuConstantVolume_Click(Form1& f) { mnuConstantVolume(f).setChecked(!f.values().constantVolume); }

void mnuMapNormalise_Click(Form1& f)
{
    const bool checked = !f.values().mapNormalise;
    mnuMapNormalise(f).setChecked(checked);
    if (!checked) {
        showReplot(f, true);
        enableReplot(f, true);
    }
}
