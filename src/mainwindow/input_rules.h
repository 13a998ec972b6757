#pragma once
// The rules New plot applies to the main window's inputs before a run, as pure functions of the
// window's and the dialogs' settings values and of the kinds chosen: each gives the refusal (its
// message, its title, the boxes to mark red, the dialog it opens) or nothing. The window
// (check_input.cpp) shows what a rule gives, marks the boxes, opens the dialog, and does the few
// corrections that go with a refusal (unticking a menu item, the plane wave, a point source); the
// rules themselves read no control and change nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/number_entry.h"
#include "settings/coated_values.h"
#include "scattering/models/heiligenschein.h"
#include "settings/kind_traits.h"
#include "settings/kinds.h"
#include "settings/settings.h"

namespace input_rules {

// The inputs a refusal can mark, each one control of the main window.
enum class Field : std::int16_t {
    Xmin, Xmax, Step, F9min, F9max, F9step, F9fixed, Angle, Lambda, Radius, Rmax, Rstep, Qmin, Qmax, Rays,
    RefractReal, RefractImag, RefractMedium, Ymin, Ymax, Wave, Graph, Type, Deviation, Distribution, Samples,
    // Boxes of dialogs: the band's ends, the pulse's wavelength, the Heiligenschein's N and beam
    // width.
    BandMin, BandMax, PulseWavelength, HeiligenscheinN, HeiligenscheinWidth,
    // The coated sphere's dialog: the core's radius, the typed indices of core and coating.
    CoreRadius, CoreReal, CoreImag, CoatingReal, CoatingImag,
};

// The dialog a verdict opens: the band dialog after its message (to edit the band), the impulse
// dialog before it (it shows the pulse's band), the Sellmeier dialog after it, modal, the coated
// sphere's before it (it holds the boxes the message speaks of).
enum class Opens : std::int16_t { Nothing, BandDialog, PulseDialog, SellmeierDialog, CoatedDialog };

// How a verdict bears on the run: it ends it; it fails the run but the checks go on (the run is
// refused when they are over); it only warns.
enum class Severity : std::int16_t { Refuse, RefuseLater, Warn };

struct Refusal {
    std::string prompt;
    std::string title = "Input error";
    std::vector<Field> marks = {};
    // The marked boxes turn white again once the message is closed.
    bool unmarkAfter = false;
    Severity severity = Severity::Refuse;
    Opens opens = Opens::Nothing;
    // The boxes are marked once the message is closed (while it shows, they are as they were).
    bool marksAfterMessage = false;
    // What the first marked box accepts ("a number greater than 0"): the window names the box by
    // its caption and adds this after the prompt (withAcceptance). Empty: the prompt says all.
    std::string accepts = {};
    friend bool operator==(const Refusal&, const Refusal&) = default;
};
using Verdict = std::optional<Refusal>;

// A layer material of the coated sphere known over a band only (micrometres): the layer's name
// ("core", "coating") and its material's.
struct LayerBand {
    float lower = 0, upper = 0;
    std::string layer, material;
};

// What the rules read: the main window's inputs, the graph and method they name, and the few
// figures the checks before them have settled.
struct Inputs {
    const settings::WindowValues& w;
    kinds::GraphFamily type = kinds::GraphFamily::Angle;
    std::int16_t subtype = 1;
    kinds::Method method = kinds::Method::Mie;
    std::int16_t count = 1;           // wavelengths of the coming calculation
    double xMin = 0, xMax = 0;        // the x range the run takes
    double yMin = 0, yMax = 0;        // the amplitude limits the run takes
    bool loadingFile = false;         // a result file is being drawn again
    bool waveListShown = true;        // the "Number of wavelengths" list is on the window
    double lastMediumIndex = 1;       // the medium's index of the last run (size parameter unit)
    // The dialogs' values (their defaults when none are given).
    const settings::Settings* dialogs = nullptr;
    // What the window holds beside the settings: the band of the last run, or of the pulse of an
    // impulse response (micrometres); the bands of the index data files read for sphere and
    // medium; their names; whether a spectrum file with samples has been read; the coated
    // sphere's layer materials known over a band only; the impulse's time window (fs, 0 none) is
    // below.
    float lambdaMin = 0.38f, lambdaMax = 0.7f;
    float sphereFileMin = 0, sphereFileMax = 0, mediumFileMin = 0, mediumFileMax = 0;
    std::string sphereMaterial = "Water", mediumName = "a vacuum";
    bool spectrumFileRead = false;
    std::vector<LayerBand> layerBands = {};
    // The coated sphere's dialog value (its defaults when none is given), and whether a layer's
    // material absorbs (the dialog knows its Sellmeier materials).
    const layered::CoatedValues* coated = nullptr;
    bool coatedLayersAbsorb = false;
    // The deviation box is marked red (a deviation its handler found too large for the normal
    // distribution); a size-distribution file with classes has been read.
    bool deviationMarked = false;
    bool sizeFileRead = false;
    float timeWindowFs = 0;
    // The size box is on the window (the graph reads it).
    bool radiusShown = true;
    bool angleShown = false;  // txtAngle is on the window: what it holds is a number the run reads
    bool sphereTyped = false; // the sphere's index is the one typed in its boxes
};

// ---- The number boxes New plot reads, and what each accepts. One row serves the judging of
// the entry (number_entry::judge) and the words of its refusal, so the two cannot disagree.
struct EntryRule {
    Field field;
    std::int16_t signRule = 0;    // number_entry::SignRule, 0 none
    bool refuseNegative = false;  // under a plane wave every negative entry is refused
    std::string accepts = {};     // what the box takes, where the sign rule does not say it all
    friend bool operator==(const EntryRule&, const EntryRule&) = default;
};
// The number boxes of the main window New plot judges before the ranges, in their order.
std::vector<EntryRule> numberEntryRules(const Inputs& in);
// The fixed scattering angle of the graphs against a variable (`graph`), judged after the number
// entries: a number, not negative under a plane wave; nothing for the other graphs and those
// whose angle box holds the drop's radius.
std::optional<EntryRule> fixedAngleEntry(const Inputs& in, kinds::Graph graph);
// The rule of one more box judged as a number on the way (the fixed angle, a Lee diagram's
// radius range): a number, not negative under a plane wave.
EntryRule plainEntry(const Inputs& in, Field field);
// What a rule accepts, as its refusal says it: "a number greater than 0".
std::string acceptedText(const EntryRule& rule);
// The box of the main window's value that a field names (nothing for the dialogs' boxes).
std::string settings::WindowValues::*boxOf(Field field);
// A number entry refused: its rule, and what is wrong with its text.
struct RefusedEntry {
    EntryRule rule;
    number_entry::Judgement why = number_entry::Judgement::NotANumber;
};
// The number entries of `rules` judged in their order on the texts of `v`, as New plot judges
// the boxes: each text as the judging leaves it (no "+", no blanks or zeros in front, a decimal
// comma turned to a point); the first entry refused, or nothing when every entry passed.
std::optional<RefusedEntry> judgeEntries(const std::vector<EntryRule>& rules, settings::WindowValues& v);
// The message of every refused number entry, the first line of each such refusal.
std::string incorrectEntryPrompt();
// A typed sphere index whose real part is 0: no index at all, refused on its box.
Verdict typedSphereIndex(const Inputs& in);
// The whole refusal of a number entry: that line, then the box by its caption, what is wrong with
// the text typed (empty, not a number, out of range) and what the box accepts.
std::string entryRefusal(number_entry::Judgement why, const std::string& caption, const std::string& typed,
                         const EntryRule& rule);
// A refusal's prompt followed by the box it marks, by its caption, and what the box accepts:
// "...\rWavelength (um) in vacuo: enter a number greater than 0." (the prompt alone when
// `accepts` is empty; "This box" when the box shows no caption).
std::string withAcceptance(const std::string& prompt, const std::string& caption, const std::string& accepts);
// The title of the question (or message) of a method that takes a real index about an index
// with an imaginary part.
inline constexpr const char* kRealIndexTitle = "Real refractive index";
// A message box's text as a batch's terminal says it: its lines trimmed and joined by blanks,
// without the empty ones and the window's words about red boxes.
std::string terminalLine(const std::string& prompt);

// The number a box's text means ("." the decimal sign, "Automatic" and "" 0).
double number(const std::string& text);

// The radius in micrometres that the size box means in the chosen unit.
double radiusOfBox(const Inputs& in);

// The refusals of the metal tables (for the sphere's material `name`) and of Segelstein's table.
std::string metalPrompt(const std::string& name);
std::string segelsteinPrompt();

// The band a run over many wavelengths computes (micrometres): the band dialog's (the x range of
// a graph against wavelength), the pulse's, or the span of the three wavelengths of "RGB".
struct Band {
    float lo = 0, hi = 0;
};
Band bandOf(const Inputs& in);
// The band the window keeps as the run's: the boxes' ends, or the pulse's band as it stands.
Band runBandOf(const Inputs& in);

// ---- The rules, in the order New plot applies them.
// The coated sphere: the graphs it computes, then its dialog's radii, typed indices and Debye
// paths.
Verdict coatedGraph(const Inputs& in);
// A coated or inhomogeneous sphere's map whose columns would step an index its layers never read.
Verdict layeredSphereMap(const Inputs& in);
Verdict coatedSphere(const Inputs& in);
// Shaped beams: only the methods that compute them (refused, the window turns to the plane
// wave) ...
Verdict beamMethods(const Inputs& in);
// ... the graphs a Gaussian beam's series form (the light is kept: the user turns it back) ...
Verdict beamGraphs(const Inputs& in);
// ... and a Gaussian beam its dialog can describe.
Verdict beamSettings(const Inputs& in);
Verdict negativeImaginaryIndex(const Inputs& in);
// A Sellmeier material beyond its stated range (a warning; its dialog opens).
Verdict sellmeierRange(const Inputs& in);
Verdict unknownMethod(const Inputs& in);
Verdict powerLogSteps(const Inputs& in);
Verdict powerAngleWindow(const Inputs& in);
// Maps and the impulse response: the second parameter's range and the fixed value (and the
// whole of an angle map's boxes) ...
Verdict secondParameterRange(const Inputs& in);
// The impulse response's last time within the pulse's time window (a warning: the window sets
// the box just inside it) ...
Verdict impulseTimeWindow(const Inputs& in);
// ... then the steps and the x range.
Verdict secondParameterSteps(const Inputs& in);
// A size distribution: its deviation, the sample counts of the normal shapes, the file of
// "Special" (the sampled shapes are judged by sampling them, which the window does).
Verdict distributionSettings(const Inputs& in);
// The sample count of the normal shapes (whatever the size mode: their picture judges it too).
Verdict sampleCount(const Inputs& in);
Verdict polarPlot(const Inputs& in);
Verdict cubicInterpolation(const Inputs& in);
Verdict angleGraphVariants(const Inputs& in);
// The scattering matrix (against angle or wavelength) by a run whose intensities carry no phases.
Verdict matrixMethods(const Inputs& in);
Verdict efficiencyGraphMethods(const Inputs& in);
// The models of the indices and the sun's spectra against the run's wavelength or band.
Verdict indexSources(const Inputs& in);
// The coated sphere's layer materials at the run's one wavelength.
Verdict layersAtTheWavelength(const Inputs& in);
// The fixed scattering angle of the graphs against a variable (its text a number already).
Verdict fixedAngleRange(const Inputs& in);
// The water and metal models over the x axis of graphs against wavelength and over the pulse.
Verdict wavelengthAxis(const Inputs& in);
// Every table of indices the run reads against every wavelength a run over many computes.
Verdict indexTables(const Inputs& in);
Verdict stepPositive(const Inputs& in);
// The radius range of a Lee diagram (its boxes numbers already).
bool leeDiagramRun(const Inputs& in);
Verdict leeRadiusSteps(const Inputs& in);
Verdict leeRadiusRange(const Inputs& in);
// The "Number of wavelengths" list: a choice it offers, 1 .. 2000.
Verdict colourCount(const Inputs& in);
// The light source of several wavelengths gives finite weights.
Verdict lightWeights(const Inputs& in);
Verdict leeDistribution(const Inputs& in);
Verdict debyeSeries(const Inputs& in);
// Airy theory: orders above 1, each with a rainbow at the relative index.
Verdict airyOrders(const Inputs& in);
Verdict diffraction(const Inputs& in);
Verdict surfaceWaves(const Inputs& in);
// van de Hulst: the two coefficients, each one number.
Verdict gloryCoefficients(const Inputs& in);
// The Heiligenschein's diffuse settings, and tables that fit in memory over the angles asked for
// (the run's last angle index), as the method and New plot judge them.
models::Reflection reflectionOf(settings::Reflection r);
Verdict heiligenscheinSettings(const settings::HeiligenscheinValues& h, std::int32_t lastAngle);
Verdict heiligenschein(const Inputs& in);
Verdict sizeGraphs(const Inputs& in);
Verdict wavelengthGraphs(const Inputs& in);
Verdict pointSource(const Inputs& in);
Verdict leeSteps(const Inputs& in);
Verdict leeDeviation(const Inputs& in);
Verdict variableGraphs(const Inputs& in);
Verdict sunDisc(const Inputs& in);
Verdict rayleighWarning(const Inputs& in);
Verdict angleRange(const Inputs& in);
Verdict apertureAngles(const Inputs& in);
// The amplitude limits of angle graphs: a minimum of 0 or less on a logarithmic scale first
// (the window turns to the linear scale with it), then the others.
Verdict logScaleMinimum(const Inputs& in);
Verdict amplitudeLimits(const Inputs& in);

} // namespace input_rules
