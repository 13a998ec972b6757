#pragma once
// A batch script's keywords as transitions of a settings value, without a window: each keyword
// does to the value what the window's keyword does to the window's (files/ui/batch_run.cpp), the
// defaults a graph type or a method writes included, so that a run made from the value is the
// run the window makes. Qt-free.
//
// Beside the settings value the state carries what the window keeps beside its own and a run or
// a record reads: the method and graph chosen, whether the index boxes were typed, the materials'
// names, the medium's index last looked up, the calculation caption and the ray orders it
// selected, the coated sphere's layers, the user's values a graph's defaults hid, the stepped
// parameter. It starts as the program starts (the window's start values, no settings file read).
//
// Not every keyword is a transition here: those whose window steps have no counterpart in the
// settings value (a graph chosen after a run whose redraw does more than check: a box its checks
// correct, a dialog, a beam's convergence map) leave the state marked, and a script that uses them
// runs in the window.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "control/calculation_caption.h"
#include "engine/request_of.h"
#include "engine/result.h"
#include "files/batch_keywords.h"
#include "files/batch_script.h"
#include "mainwindow/input_rules.h"
#include "settings/choices.h"
#include "settings/coated_values.h"
#include "settings/settings.h"
#include "settings/values_aside.h"

namespace batch {

// What the window keeps beside its settings value, as far as a batch's keywords change it and its
// runs and records read it.
struct WindowSide {
    kinds::Method method = kinds::Method::Mie;            // the method list's code
    kinds::Graph graph = kinds::Graph::IntensityAngle;    // the graph list's code
    kinds::Graph graphOnScreen = kinds::Graph::IntensityAngle;
    bool inputsChanged = false;                           // an input changed since the graph on screen
    int wavelengthCount = 1;                              // of the last look-up
    // The index boxes named as typed by the user (their captions), and the sphere's index typed.
    bool sphereTyped = false, mediumTyped = false;
    bool userSphereIndex = false;
    std::string sphereMaterial = " Water", mediumName = "a vacuum ";
    double medium = 1;  // the medium's index last looked up
    // The calculation caption and the ray orders it selected.
    std::string caption;
    control::RayOrders rayOrders;
    layered::CoatedValues coated;
    settings::ValuesAside aside;
    std::optional<files::StepDefinition> step;
    // The coated sphere's recursion (1 or 2) its last run chose, which the caption names.
    std::int16_t coatedVariant = 0;
    // The index sources as they stood when the inhomogeneous sphere took them over, given back
    // when it is left.
    struct Sources {
        settings::SphereIndex sphere;
        settings::MediumIndex medium;
        std::string sphereMaterial, mediumName;
        bool sphereTyped, mediumTyped;
    };
    std::optional<Sources> sourcesTakenOver;
    // The last run computed the inhomogeneous sphere: the index rows show its profile (until the
    // next run), not the sources' captions, so no box reads as typed.
    bool profileRowsShown = false;
    // The band (um) of the pulse its dialog last formed, which the checks of an impulse response
    // judge the index models over (the window's start values before any pulse).
    float pulseLambdaMin = 0.38f, pulseLambdaMax = 0.7f;
    // The pulse dialog has formed a pulse with a band (none at the start, whose dialog holds a
    // wavelength of 0): the impulse response has none to compute with until it has.
    bool pulseFormed = false;
    // The spectrum's carrier bin of the pulse last formed, and the first and last bins of the
    // last band (0 before any).
    double pulseCarrierBin = 0;
    std::int32_t pulseFirst = 0, pulseLast = 0;
};

class ScriptState {
public:
    // The program's start: the window's start values.
    ScriptState();
    // What the window's menus and dialogs choose and no keyword reaches (a Sellmeier material for
    // the sphere): the settings as they stand replaced by `chosen`, the rest of the state kept.
    void chooseInMenus(settings::Settings chosen) { settings_ = std::move(chosen); }

    const settings::Settings& settings() const { return settings_; }
    const WindowSide& side() const { return side_; }
    // The index data a run's request takes beside the settings.
    engine::IndexData indexData() const;

    // Performs a keyword (not "run"), and the keywords a layout writes again after it.
    void perform(const files::BatchItem& item);
    // Before each run of a stepped "run": its value into the stepped parameter's box.
    void writeStepValue(float value);
    // Before each run: the number boxes judged as New plot judges them (their texts tidied); the
    // refusal of an entry, when one is refused.
    std::optional<std::string> judgeEntries();
    // For the Debye analysis, its dialog's boxes as its run judges them: the refusal of the first
    // it refuses, naming the keyword that wrote it and its line.
    std::optional<std::string> analysisRefusal() const;
    // Before each run, first of the window's checks: an impulse response without a pulse formed
    // (its graph chosen with a wavelength of 0 or below, which the dialog forms none about) is
    // refused in the window's words, until the graph is chosen again with a pulse.
    std::optional<std::string> pulseRefusal() const;
    // Then an imaginary part typed below 0, which the
    // run refuses and the box takes 0 in its place (refractive::imaginaryPartRefused); the
    // refusal names the keyword that typed it, its line and the value.
    std::optional<std::string> imaginaryPartRefusal();
    // Then the second parameter of the maps and the impulse response (its range, its steps, the
    // cells of a map over two parameters), as the window's check judges it before the number
    // boxes: its refusal in the window's words (a map chosen after an impulse response finds the
    // response's time axis in its boxes).
    std::optional<std::string> secondParameterRefusal() const;
    // Then a graph of efficiencies with a method that computes none: the run is refused and the
    // method list set to Mie, as the window's check sets it, so the runs after it compute.
    std::optional<std::string> graphMethodRefusal();
    // Right after the pulse, the window's first checks: a coated or an inhomogeneous sphere on a
    // graph it has no calculation for (a map, the efficiencies' impulse response ...) refuses the
    // run in the window's words, before any request is formed (a pulse left without a band by
    // its cut-off says so when the request is formed, after this).
    std::optional<std::string> layeredGraphRefusal() const;
    // Before those, after the pulse: a shaped beam for a method or a graph that does not take it
    // (a top hat for another method than Young mod, or off a graph against scattering angle; a
    // Gaussian beam for a method without its sums). The run is refused in the window's words and
    // the light turned back to the plane wave, as the window's check turns it, so the runs after
    // it compute. The coated and the inhomogeneous sphere's refusals of the graph come first.
    std::optional<std::string> beamMethodRefusal();
    // The messages the keywords met since they were last taken, each a line as the window's batch
    // says a message box of no run ("arcolux: TITLE: ..."): what a look-up of the indices met (a
    // warning that goes with an index, or a refusal that left the boxes as they were), a menu's own
    // message box that a keyword opens (the top-hat beam for a method without its sums) and what
    // the checks of a redraw at a keyword said.
    std::vector<std::string> takeNotes();
    // What a box or a dialog said as a run's step wrote it (the ray-order box given an order its
    // selection refuses, the pulse dialog formed again about a carrier that leaves it no band),
    // each a line the window's batch says on the run's line, before the run's checks.
    std::vector<std::string> takeRunNotes();
    // A number box as a message names it: the keyword that last wrote it and its line ("\"xstep\"
    // at line 4, 0.0001"), or the box's own name where no keyword wrote it.
    std::string boxNamed(input_rules::Field field) const;
    // The fixed angle of a graph against a variable out of 0 .. 180 degrees, by its keyword and line.
    std::optional<std::string> fixedAngleRefusal(const input_rules::Inputs& in) const;
    // Then the window's checks that follow (the x range of a graph against wavelength within the
    // band of the index's formula or table, the step, a real index for a method without
    // absorption, the Debye series, the ray methods' own settings, the x range of the graphs
    // against a variable, the Rayleigh approximation's warning, the angle range, the amplitude
    // limits), in New plot's order: the warnings said before the first that refuses, and what
    // that one says, as the window's terminal line says it (the prompt's lines joined, a box
    // named by its caption); a refusal that waits for the checks after it (too many points of a
    // graph against a variable) is said, then theirs. `windowActs` where the window does more
    // than refuse the run (a correction of a box, a dialog): the script runs there.
    struct CheckSays {
        // A message as the window's box has it: its title and its terminal line.
        struct Message {
            std::string title, text;
        };
        // Every message in the window's order: the warnings, the refusal among them (the last,
        // unless it waits for the checks after it).
        std::vector<Message> said;
        std::optional<std::string> refusal;
        std::string refusalTitle;  // of the refusal's message box (or question)
        bool windowActs = false;
    };
    CheckSays checksSay() const;
    // After those, on a Lee diagram (whose checks judge no box of one wavelength): a wavelength box
    // its sphere's source gives no index at, which the window marked red as it was typed, refuses
    // the run in the look-up's words (engine::uncoveredBoxWavelength), as the window's New plot
    // refuses it.
    std::optional<std::string> uncoveredBoxRefusal() const;
    // A method without absorption and a sphere's index with an imaginary part: the window's
    // question (drop the water's imaginary part, or set the typed one to 0?) or its message,
    // which a batch answers No, refusing the run.
    std::optional<std::string> realIndexQuestion() const;
    // After a run that the engine computed from this state's request: what the window's New plot
    // leaves in the settings (the indices it looked up in their boxes).
    void ran(const engine::RunRequest& request);
    // The same after a run whose result is at hand: a Gaussian beam's run leaves the series
    // limits it used in the series-limits dialog's boxes too.
    void ran(const engine::RunResult& result);
    // After every run: the range written so far belongs to the run's graph.
    void runTook();
    // Before the first keyword of each script of a list: the keywords written again after a
    // graph's defaults are the script's own (the window's Batch file starts each listed file so),
    // while the settings go on as the file before left them.
    void startScript();

    // Before each run: a method of ray orders names its calculation with the orders the run reads
    // from the box; the efficiencies' impulse response whose wavelength box no longer holds
    // the carrier its pulse was formed about (a wavelength written or stepped since) forms the
    // pulse again about the box's carrier, as the window's run does (engine::pulseCarrierMoved).
    void beforeRun();

    // Why the script runs in the window from here on: the keyword, at its line, whose window
    // steps this state does not follow; empty while it follows them all.
    const std::string& windowOnly() const { return windowOnly_; }

    // The keyword that last wrote a setting of the inhomogeneous sphere's dialog ("inhomogeneous.r1"),
    // with its line, for a refusal that names it; nothing where no keyword wrote it.
    struct KeywordPlace {
        int line = 0;
        std::string keyword;
    };
    std::optional<KeywordPlace> wrote(const std::string& setting) const;

private:
    void act(const files::BatchItem& item);
    void chooseMethod(const std::string& name);
    void chooseGraph(const std::string& text);
    void typeIndex(files::SteppedBox box, const std::string& text, bool userEdit);
    void typeLayerIndex(int layer, bool imaginary, const std::string& text);
    // The ray-order box written by a keyword (`keyword`) or a step, and its reaction: the orders
    // selected, the caption.
    void setRayOrder(const std::string& text, bool keyword);
    void lambdaChanged();
    void lookUpIndices();
    // A polarisation written: the window's list redraws the graph on show at once where
    // settings::polarisationRedraws says so, checking the inputs as they stand.
    void polarisationWritten();
    // The colour scale written (a graph after the impulse response gives the user's back): the
    // window's brightness list redraws a colour image on show at once, no input changed since its
    // run, checking the inputs as they stand.
    void colourScaleWritten();
    void redrawChecks();
    // The number boxes as New plot's entry check reads them, and judged so (their texts tidied):
    // the first entry refused.
    input_rules::Inputs entryInputs() const;
    std::optional<input_rules::RefusedEntry> judgeBoxes();
    // The inputs of the window's rules as the settings and the choices stand (the window's own
    // state beside them left at the rules' defaults).
    input_rules::Inputs ruleInputs() const;
    std::optional<input_rules::Refusal> graphMethodVerdict() const;
    std::optional<input_rules::Refusal> secondParameterVerdict() const;
    void lookUpForTheBoxes(double lambda);
    void nameCoatedRecursion(const engine::RunRequest& request, std::size_t at);
    // What the run of a coated or an inhomogeneous sphere of one wavelength leaves: the caption,
    // the coated layers' medium.
    void layeredSphereRan(const engine::RunRequest& request);
    void planeWave();
    void gaussian();
    void topHat();
    void multipleBeams();
    void centralBeam();
    void acceptPulse(bool atRun = false);
    void acceptEfficiencyPulse();
    // The pulse dialog given the carrier of the wavelength box, and the pulse's band in the
    // hidden range boxes.
    void pulseAboutTheBox(bool atRun = false);
    void composeCaption();
    // Before each run: the calculation named with the orders the run reads from the ray-order box.
    void nameRunOrders();
    void layOut();
    void sizeUnit(settings::SizeUnit unit);
    void notFollowed(const files::BatchItem& item, const std::string& why);
    // The Debye analysis: a box of its dialog typed; the window's step as the graph is chosen.
    void typeAnalysisBox(const files::BatchItem& item, const std::string& text);
    // A dialog's box written by the stepped parameter that names its keyword.
    void stepKeyword(const files::SteppedValue& v);
    void analysisStep();
    void typeIntoProfile(const files::BatchItem& item, const std::string& text);
    void profileSources(kinds::Method previous);
    window_layout::Choices choices() const;
    std::string captionOf(input_rules::Field field) const;

    // The keyword that last wrote each number box, and its line, which a refusal of the box names.
    struct BoxWriter {
        std::string keyword;
        int line = 0;
    };
    std::map<input_rules::Field, BoxWriter> boxWriters_;
    int stepLine_ = 0;
    // The keyword that last wrote each box of the Debye analysis' dialog, and its line.
    std::map<files::BatchKeyword, BoxWriter> analysisWriters_;

    friend class StateValues;
    settings::Settings settings_;
    WindowSide side_;
    files::WrittenKeywords written_;
    int line_ = 0;
    std::vector<std::string> notes_, runNotes_;
    std::string windowOnly_;
    bool redrawing_ = false;
    // The choices the window is laid out for while a graph's values are written.
    std::optional<window_layout::Choices> shownLayout_;
    std::map<std::string, KeywordPlace> profileWritten_;
};

} // namespace batch
