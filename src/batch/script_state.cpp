#include "batch/script_state.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "colour/wavelength_grid.h"
#include "control/lee_range.h"
#include "files/batch_record.h"
#include "files/result_file.h"
#include "engine/coated_convergence.h"
#include "engine/impulse.h"
#include "engine/roads.h"
#include "mainwindow/graph_values.h"
#include "numeric/elementary.h"
#include "mainwindow/index_boxes.h"
#include "mainwindow/input_rules.h"
#include "platform/core/numbers.h"
#include "refractive/index_sources.h"
#include "refractive/source_names.h"
#include "scattering/mie/ray_order_limits.h"
#include "settings/beam_choice.h"
#include "settings/choices_of.h"
#include "settings/coated_paths.h"
#include "settings/kinds_rows.h"
#include "settings/layout_facts.h"
#include "settings/order_boxes.h"
#include "settings/polarisation_redraw.h"
#include "settings/profile_keywords.h"

namespace batch {

using files::BatchItem;
using files::SteppedBox;
using K = files::BatchKeyword;
using settings::SizeUnit;
using WindowInputs = settings::WindowValues;

// The settings value as the target of the rules of the values a graph writes (graph_values.h):
// each write does what the window's handler of the member does to the value, each menu item
// chosen what its click does.
class StateValues : public selection::ValuesTarget {
public:
    explicit StateValues(ScriptState& s) : s_(s) {}
    const settings::WindowValues& values() const override { return s_.settings_.window; }
    void write(const settings::WindowValues& next) override
    {
        settings::WindowValues& v = s_.settings_.window;
        const settings::WindowValues before = v;
        v = next;
        // The vertical scale's options put their limits back to automatic; the linear scale
        // takes 0 as its lower limit and no minor grid. The horizontal one ticks its minor grid
        // with the logarithmic scale.
        if (v.yScale != before.yScale) {
            v.ymax = "Automatic";
            v.ymin = v.yScale == settings::Scale::Linear ? "0" : "Automatic";
            if (v.yScale == settings::Scale::Linear)
                v.minorGridY = false;
        }
        if (v.xScale != before.xScale)
            v.minorGridX = v.xScale == settings::Scale::Log;
        if (v.radius != before.radius || v.angle != before.angle || v.sizes != before.sizes)
            s_.side_.inputsChanged = true;
        if (v.lambda != before.lambda)
            s_.lambdaChanged();
        if (v.polarisation != before.polarisation)
            s_.polarisationWritten();
        if (v.bright != before.bright)
            s_.colourScaleWritten();
    }
    settings::ValuesAside& aside() override { return s_.side_.aside; }
    kinds::Method method() const override { return s_.side_.method; }
    void waterByFormula() override
    {
        settings::WindowValues& v = s_.settings_.window;
        v.sphereIndex = settings::SphereIndex::IAPWS;
        s_.side_.sphereTyped = false;
        s_.side_.sphereMaterial = refractive::kSphereNames.water;
        s_.lambdaChanged();
    }
    void vacuumMedium() override
    {
        s_.settings_.window.mediumIndex = settings::MediumIndex::Vacuum;
        s_.side_.mediumTyped = false;
        s_.side_.mediumName = refractive::kMediumNames.vacuum;
        s_.lambdaChanged();
    }
    void fixedSphereIndex() override
    {
        s_.settings_.window.sphereIndex = settings::SphereIndex::Fixed;
        s_.side_.sphereTyped = false;
        if (!kinds::hasRadialProfile(s_.side_.method))
            s_.side_.sphereMaterial = refractive::kSphereNames.fixed;
    }
    void sizeUnit(SizeUnit unit) override { s_.sizeUnit(unit); }
    void wavelengthChanged() override { s_.lambdaChanged(); }
    void oneWavelength() override { s_.side_.wavelengthCount = 1; }
    void linearScaleClicked() override
    {
        settings::WindowValues& v = s_.settings_.window;
        v.ymax = "Automatic";
        v.ymin = "0";
        v.minorGridY = false;
    }
    void fixedMediumIndex() override
    {
        s_.settings_.window.mediumIndex = settings::MediumIndex::Fixed;
        s_.side_.mediumTyped = false;
        if (!kinds::hasRadialProfile(s_.side_.method))
            s_.side_.mediumName = refractive::kMediumNames.fixed;
    }
    void falseColours() override { s_.settings_.window.lineColour = settings::LineColour::False; }
    void trueColours() override
    {
        settings::LineColour& colour = s_.settings_.window.lineColour;
        if (colour == settings::LineColour::False || colour == settings::LineColour::None)
            colour = settings::LineColour::TrueColour;
    }
    // Without a screen, the size the window gives the colour images on a screen up to 1024
    // pixels wide.
    void colourImageSize() override { s_.settings_.window.graphSize = settings::GraphSize::Large; }
    void mieMethod() override
    {
        const std::string mie(kinds::methodEntries().front().name);
        if (s_.settings_.window.method != mie)
            s_.chooseMethod(mie);
    }
    std::string sphereRealIndexText() const override { return s_.settings_.window.refractReal; }
    void debyeAnalysis(const selection::GraphChoice&) override { s_.analysisStep(); }
    void otherFamilies(const selection::GraphChoice& c) override
    {
        // The defaults of the maps and the Lee diagrams are written by the shared rules
        // (map_values.cpp).
        if (kinds::isMap(c.now.family()) || kinds::isLeeDiagram(c.now.family()))
            return;

        switch (c.now.family()) {
        case kinds::GraphFamily::Angle:
        case kinds::GraphFamily::Wavelength:
        case kinds::GraphFamily::Radius:
        case kinds::GraphFamily::RefractiveIndex:
        case kinds::GraphFamily::Convergence:
        case kinds::GraphFamily::EfficiencyRadius:
        case kinds::GraphFamily::Asymmetry:
        case kinds::GraphFamily::Albedo:
        // The power graph's dialog asks for the incident power density, which no keyword sets: the
        // value it shows stays.
        case kinds::GraphFamily::ScatteredPower: return;
        // The impulse response: its pulse dialog, answered with the pulse it shows.
        case kinds::GraphFamily::ImpulseResponse: s_.acceptPulse(); return;
        // The impulse response of the efficiencies sets its band in the same dialog.
        case kinds::GraphFamily::EfficiencyWavelength:
            if (kinds::efficiencyOf(c.now.graph) == kinds::Efficiency::Impulse)
                s_.acceptEfficiencyPulse();
            return;
        // The scattering-volume graphs, read from files, are named by no keyword
        // (FollowsEveryGraphChosenAfterEveryOther): nothing else is left.
        default: return;
        }
    }

private:
    ScriptState& s_;
};

namespace {

// The medium's index as the coated sphere's layers keep it: six decimals, the text kept where
// its value is the same.
std::string coatedMediumText(double medium, const std::string& kept)
{
    const double rounded = RoundDecimals(medium, 6);
    return rounded == textValue(kept) ? kept : plainText(rounded);
}

} // namespace

ScriptState::ScriptState()
{
    side_.rayOrders.flags.assign(51, 0);
    composeCaption();
}

engine::IndexData ScriptState::indexData() const
{
    engine::IndexData d;
    d.previousMedium = side_.medium;
    d.sphereTyped = side_.sphereTyped && !side_.profileRowsShown;
    d.mediumTyped = side_.mediumTyped && !side_.profileRowsShown;
    d.sphereMaterial = side_.sphereMaterial;
    d.coated = side_.coated;
    return d;
}

window_layout::Choices ScriptState::choices() const
{
    return window_layout::choicesOf(settings_.window, side_.graph, side_.method, {});
}

void ScriptState::notFollowed(const BatchItem& item, const std::string& why)
{
    (void)item;
    if (windowOnly_.empty())
        windowOnly_ = why;
}

namespace {

// The number box of the main window that a keyword writes, which New plot judges.
std::optional<input_rules::Field> fieldOf(files::BatchKeyword k)
{
    using F = input_rules::Field;
    switch (k) {
    case K::Radius:
    case K::Diameter: return F::Radius;
    case K::Wavelength: return F::Lambda;
    case K::XMin: return F::Xmin;
    case K::XMax: return F::Xmax;
    case K::XStep: return F::Step;
    case K::Angle: return F::Angle;
    case K::RealIndex: return F::RefractReal;
    case K::ImagIndex: return F::RefractImag;
    case K::MediumIndex: return F::RefractMedium;
    case K::RayOrder: return F::Rays;
    case K::StandardDeviation: return F::Deviation;
    case K::SampleCount: return F::Samples;
    default: return std::nullopt;
    }
}

// The number box that a stepped parameter's values go into.
std::optional<input_rules::Field> fieldOf(SteppedBox box)
{
    using F = input_rules::Field;
    switch (box) {
    case SteppedBox::Size: return F::Radius;
    case SteppedBox::Wavelength: return F::Lambda;
    case SteppedBox::Angle: return F::Angle;
    case SteppedBox::RealIndex: return F::RefractReal;
    case SteppedBox::ImagIndex: return F::RefractImag;
    case SteppedBox::MediumIndex: return F::RefractMedium;
    case SteppedBox::RayOrder: return F::Rays;
    default: return std::nullopt;
    }
}

} // namespace

void ScriptState::perform(const BatchItem& item)
{
    line_ = item.line;
    if (const auto field = fieldOf(item.keyword))
        boxWriters_[*field] = {"\"" + files::keywordSpelling(item.keyword) + "\"", item.line};
    if (item.keyword == K::Step)
        stepLine_ = item.line;
    act(item);
    for (const BatchItem* again : written_.performed(item, side_.graph))
        act(*again);
    // (Several wavelengths come from a Lee diagram's defaults alone, which every graph chosen after
    // it gives back: no script reaches them on another graph, FollowsEveryGraphChosenAfterEveryOther.)
    layOut();
}

void ScriptState::layOut()
{
    window_layout::followLayout(settings_.window, choices());
}

void ScriptState::runTook() { written_.ran(side_.graph); }

void ScriptState::startScript() { written_ = {}; }

void ScriptState::act(const BatchItem& item)
{
    settings::WindowValues& w = settings_.window;
    const std::string number = plainText(item.number);
    switch (item.keyword) {
    case K::Method:
        if (item.text != w.method)
            chooseMethod(item.text);
        return;
    case K::Graph: chooseGraph(item.text); return;
    case K::Radius:
    case K::Diameter:
        // The Debye analysis' size box holds the size parameter x.
        if (side_.graph != kinds::Graph::DebyeAnalysis)
            sizeUnit(item.keyword == K::Radius ? SizeUnit::Radius : SizeUnit::Diameter);
        w.radius = number;
        side_.inputsChanged = true;
        return;
    case K::RayOrder: setRayOrder(number, true); return;
    case K::Wavelength:
        if (w.lambda != number) {
            w.lambda = number;
            lambdaChanged();
        }
        return;
    case K::XMin: w.xmin = number; return;
    case K::XMax: w.xmax = number; return;
    case K::XStep:
        // The step is an input of the calculation (only New plot can use a new one): the step
        // box's change marks the inputs changed, so no redraw follows.
        if (w.step != number)
            side_.inputsChanged = true;
        w.step = number;
        return;
    case K::Angle:
        w.angle = number;
        side_.inputsChanged = true;
        return;
    case K::MediumIndex: typeIndex(SteppedBox::MediumIndex, number, false); return;
    case K::RealIndex: typeIndex(SteppedBox::RealIndex, number, false); return;
    case K::ImagIndex: typeIndex(SteppedBox::ImagIndex, number, false); return;
    case K::CoreIndex: typeLayerIndex(1, false, number); return;
    case K::CoreImagIndex: typeLayerIndex(1, true, number); return;
    case K::CoatingIndex: typeLayerIndex(2, false, number); return;
    case K::CoatingImagIndex: typeLayerIndex(2, true, number); return;
    case K::CoreRadius: side_.coated = layered::withTypedRadius(side_.coated, 1, number); return;
    case K::ParticleRadius: side_.coated = layered::withTypedRadius(side_.coated, 2, number); return;
    case K::PlaneWave: planeWave(); return;
    case K::Gaussian: gaussian(); return;
    case K::Disperse:
        w.sizes = settings::Sizes::Disperse;
        side_.inputsChanged = true;
        return;
    case K::Monodisperse:
        w.sizes = settings::Sizes::Monodisperse;
        side_.inputsChanged = true;
        return;
    case K::NormalDistribution: w.distribution = "Normal"; return;
    case K::LogNormalDistribution: w.distribution = "Log-normal"; return;
    case K::StandardDeviation:
        w.deviation = number;
        side_.inputsChanged = true;
        return;
    case K::SampleCount:
        w.sizeCount = number;
        side_.inputsChanged = true;
        return;
    case K::BeamX0: settings_.beam.x0 = number; return;
    case K::BeamY0: settings_.beam.y0 = number; return;
    case K::BeamZ0: settings_.beam.z0 = number; return;
    case K::BeamW0: settings_.beam.w0 = number; return;
    case K::TopHat: topHat(); return;
    case K::CoatedPathN: side_.coated = layered::withTypedPath(side_.coated, 0, number); return;
    case K::CoatedPathA: side_.coated = layered::withTypedPath(side_.coated, 1, number); return;
    case K::CoatedPathB: side_.coated = layered::withTypedPath(side_.coated, 2, number); return;
    case K::CoatedWholeSeries: side_.coated = layered::withWholeSeries(side_.coated); return;
    case K::MultipleBeams:
        if (!w.multipleBeams)
            multipleBeams();
        return;
    case K::CentralBeam:
        if (!w.centralBeam)
            centralBeam();
        return;
    case K::ConvergenceTermsMap:
    case K::ConvergenceAnglesMap: {
        const bool anglesByM = item.keyword == K::ConvergenceAnglesMap;
        if (anglesByM ? w.gaussianConvergenceAngle : w.gaussianConvergenceLM)
            return;
        const settings::WindowValues next = settings::convergenceMapTicked(w, anglesByM);
        // The step box and the sizes are inputs of the calculation: their change marks the inputs
        // changed.
        if (next.step != w.step || next.sizes != w.sizes)
            side_.inputsChanged = true;
        w = next;
        return;
    }
    case K::Profile:
    case K::ProfileValue: typeIntoProfile(item, number); return;
    case K::Step:
        side_.step = item.step;
        // The Debye analysis' size box holds x whatever the step calls it.
        if (const auto unit = files::steppedSizeUnit(item.step.parameter); unit && side_.graph != kinds::Graph::DebyeAnalysis)
            sizeUnit(*unit == K::Diameter ? SizeUnit::Diameter : SizeUnit::Radius);
        return;
    case K::Run: return;
    case K::AnalysisRealIndex:
    case K::AnalysisImagIndex:
    case K::AnalysisWavelength:
    case K::AnalysisLowestOrder:
    case K::AnalysisHighestOrder: typeAnalysisBox(item, number); return;
    }
}

void ScriptState::writeStepValue(float value)
{
    if (!side_.step)
        return;
    const files::SteppedValue v = files::steppedValue(side_.step->parameter, value);
    line_ = stepLine_;
    if (const auto field = fieldOf(v.box))
        boxWriters_[*field] = {"\"Step\" of " + side_.step->parameter, stepLine_};
    settings::WindowValues& w = settings_.window;
    switch (v.box) {
    case SteppedBox::MediumIndex:
    case SteppedBox::RealIndex:
    case SteppedBox::ImagIndex: typeIndex(v.box, v.text, true); return;
    case SteppedBox::CoreReal: typeLayerIndex(1, false, v.text); return;
    case SteppedBox::CoreImag: typeLayerIndex(1, true, v.text); return;
    case SteppedBox::CoatingReal: typeLayerIndex(2, false, v.text); return;
    case SteppedBox::CoatingImag: typeLayerIndex(2, true, v.text); return;
    case SteppedBox::CoreRadius: side_.coated = layered::withTypedRadius(side_.coated, 1, v.text); return;
    case SteppedBox::ParticleRadius: side_.coated = layered::withTypedRadius(side_.coated, 2, v.text); return;
    case SteppedBox::Wavelength:
        if (w.lambda != v.text) {
            w.lambda = v.text;
            lambdaChanged();
        }
        return;
    case SteppedBox::Size:
        w.radius = v.text;
        side_.inputsChanged = true;
        return;
    case SteppedBox::Angle:
        w.angle = v.text;
        side_.inputsChanged = true;
        return;
    case SteppedBox::BeamX0: settings_.beam.x0 = v.text; return;
    case SteppedBox::BeamY0: settings_.beam.y0 = v.text; return;
    case SteppedBox::BeamZ0: settings_.beam.z0 = v.text; return;
    case SteppedBox::BeamW0: settings_.beam.w0 = v.text; return;
    // The box's own reaction runs as the user's entry: the next run computes that order.
    case SteppedBox::RayOrder:
        if (w.rays != v.text)
            setRayOrder(v.text, false);
        return;
    case SteppedBox::Keyword: stepKeyword(v); return;
    case SteppedBox::None: return;
    }
}

// A dialog's box that the step writes, typed as its keyword with the value would type it; the
// box's writer is the step, at its line.
void ScriptState::stepKeyword(const files::SteppedValue& v)
{
    BatchItem item = v.item;
    item.line = stepLine_;
    if (item.keyword == K::ProfileValue) {
        typeIntoProfile(item, v.text);
        return;
    }
    typeAnalysisBox(item, v.text);
    analysisWriters_[item.keyword] = {"\"Step\" of " + side_.step->parameter, stepLine_};
}

input_rules::Inputs ScriptState::entryInputs() const
{
    input_rules::Inputs in{settings_.window, kinds::rowOf(side_.graph).family, kinds::variantOf(side_.graph),
                           side_.method, static_cast<std::int16_t>(side_.wavelengthCount)};
    in.radiusShown = window_layout::layoutFactsOf(choices()).radiusShown;
    in.lastMediumIndex = side_.medium;
    return in;
}

std::optional<input_rules::RefusedEntry> ScriptState::judgeBoxes()
{
    const input_rules::Inputs in = entryInputs();
    std::vector<input_rules::EntryRule> rules = input_rules::numberEntryRules(in);
    if (const auto angle = input_rules::fixedAngleEntry(in, side_.graph))
        rules.push_back(*angle);
    settings::WindowValues judged = settings_.window;
    const auto refused = input_rules::judgeEntries(rules, judged);
    settings_.window = judged;
    return refused;
}

std::optional<std::string> ScriptState::judgeEntries()
{
    const auto refused = judgeBoxes();
    if (!refused)
    {
        if (auto angle = fixedAngleRefusal(entryInputs()))
            return angle;
        return analysisRefusal();
    }
    // The keyword that wrote the box refused, by its line, and the value as the box holds it.
    const auto writer = boxWriters_.find(refused->rule.field);
    const auto box = input_rules::boxOf(refused->rule.field);
    if (writer != boxWriters_.end() && box)
        return writer->second.keyword + " at line " + std::to_string(writer->second.line) + " gives " +
               settings_.window.*box + ", which is refused: " + input_rules::acceptedText(refused->rule);
    return input_rules::withAcceptance(input_rules::incorrectEntryPrompt(), "", input_rules::acceptedText(refused->rule));
}

std::optional<std::string> ScriptState::imaginaryPartRefusal()
{
    std::string& box = settings_.window.refractImag;
    if (!refractive::imaginaryPartRefused(textValue(box)))
        return std::nullopt;
    const std::string given = box;
    box = refractive::kImaginaryPartInPlace;
    const std::string why = std::string(", which is refused and the box set to ") + refractive::kImaginaryPartInPlace +
                            ": the imaginary part of the refractive index must not be negative";
    const auto writer = boxWriters_.find(input_rules::Field::RefractImag);
    if (writer == boxWriters_.end())
        return "The imaginary part " + given + why;
    return writer->second.keyword + " at line " + std::to_string(writer->second.line) + " gives " + given + why;
}

input_rules::Inputs ScriptState::ruleInputs() const
{
    return {settings_.window, kinds::rowOf(side_.graph).family, kinds::variantOf(side_.graph), side_.method,
            static_cast<std::int16_t>(side_.wavelengthCount)};
}

std::optional<input_rules::Refusal> ScriptState::graphMethodVerdict() const
{
    const input_rules::Inputs in = ruleInputs();
    return input_rules::efficiencyGraphMethods(in);
}

std::optional<input_rules::Refusal> ScriptState::secondParameterVerdict() const
{
    const input_rules::Inputs in = ruleInputs();
    if (const input_rules::Verdict v = input_rules::secondParameterRange(in))
        return v;
    return input_rules::secondParameterSteps(in);
}

std::optional<std::string> ScriptState::secondParameterRefusal() const
{
    const auto v = secondParameterVerdict();
    return v ? std::optional<std::string>(input_rules::terminalLine(v->prompt)) : std::nullopt;
}

std::optional<std::string> ScriptState::graphMethodRefusal()
{
    // The window's check comes before any road is asked for a routine: a method that has none for
    // the graph (the inhomogeneous sphere's scans) is refused in these words too, and set to Mie.
    const input_rules::Verdict v = graphMethodVerdict();
    if (!v)
        return std::nullopt;
    chooseMethod("Mie");
    return input_rules::terminalLine(v->prompt);
}

std::optional<std::string> ScriptState::layeredGraphRefusal() const
{
    const input_rules::Inputs in = ruleInputs();
    input_rules::Verdict v = input_rules::layeredSphereMap(in);
    if (!v)
        v = input_rules::coatedGraph(in);
    return v ? std::optional<std::string>(input_rules::terminalLine(v->prompt)) : std::nullopt;
}

std::optional<std::string> ScriptState::beamMethodRefusal()
{
    const input_rules::Inputs in = ruleInputs();
    if (input_rules::layeredSphereMap(in) || input_rules::coatedGraph(in))
        return std::nullopt;
    const input_rules::Verdict v = input_rules::beamMethods(in);
    if (!v)
        return std::nullopt;
    planeWave();
    return input_rules::terminalLine(v->prompt);
}

namespace {

// A message box of the window's batch outside any run, as its terminal line says it.
std::string asideLine(const std::string& title, const std::string& prompt)
{
    return "arcolux: " + title + ": " + input_rules::terminalLine(prompt);
}

} // namespace

void ScriptState::polarisationWritten()
{
    if (redrawing_ || !settings::polarisationRedraws(side_.inputsChanged, kinds::rowOf(side_.graph).family))
        return;
    redrawing_ = true;
    redrawChecks();
    redrawing_ = false;
}

void ScriptState::colourScaleWritten()
{
    const settings::WindowValues& w = settings_.window;
    const bool image = kinds::isPictureFamily(kinds::rowOf(side_.graph).family) || w.gaussianConvergenceLM ||
                       w.gaussianConvergenceAngle;
    if (redrawing_ || side_.inputsChanged || textValue(w.bright) < 0 || !image)
        return;
    redrawing_ = true;
    redrawChecks();
    redrawing_ = false;
}

// The window's Replot of the graph on show, as the polarisation list starts it (or the brightness
// list, on a colour image): New plot's input
// checks on the settings as they stand (a graph just chosen with the range and the method of the
// graph before it), their messages said outside any run, their corrections kept for the runs
// after it (a method without efficiencies set to Mie). A check that refuses ends the redraw there,
// whatever the range; a range beyond the one computed that the checks let pass (warnings said) is
// computed at once by New plot, whose checks say the same words again (each said once), and again
// by the next run, which leaves the settings as that calculation leaves them. Where the window does
// more (a box set or marked, a dialog, the convergence maps' own redraw), the script runs in the
// window.
void ScriptState::redrawChecks()
{
    const settings::WindowValues& w = settings_.window;
    const auto inTheWindow = [this] { notFollowed({}, "a graph chosen after a run that the window redraws at once"); };
    // The impulse response without a pulse formed has nothing to draw: its redraw checks nothing,
    // says nothing in a batch and leaves everything as it was. With a pulse, it is checked as the
    // other graphs are and draws the response it holds, which changes nothing a run reads.
    if (kinds::isImpulseResponse(kinds::rowOf(side_.graph).family) && !side_.pulseFormed)
        return;
    if (w.gaussianConvergenceLM || w.gaussianConvergenceAngle || refractive::imaginaryPartRefused(textValue(w.refractImag)))
        return inTheWindow();
    // The second parameter's checks come first and end the redraw (a map chosen after an impulse
    // response finds the response's time axis in its boxes).
    if (const auto v = secondParameterVerdict()) {
        notes_.push_back(asideLine(v->title, v->prompt));
        return;
    }
    if (const auto v = graphMethodVerdict()) {
        notes_.push_back(asideLine(v->title, v->prompt));
        chooseMethod("Mie");
        return;
    }
    // A range box the entry check refuses: its message box, the box's text as the judging left
    // it, and the redraw ends. (The other boxes a keyword writes, the step's too, change an input,
    // which leaves no redraw; those the checks judge on their own ask for the window.)
    if (const auto refused = judgeBoxes()) {
        using F = input_rules::Field;
        const F field = refused->rule.field;
        const auto box = input_rules::boxOf(field);
        if ((field != F::Xmin && field != F::Xmax && field != F::Step) || !box)
            return inTheWindow();
        notes_.push_back(asideLine("Input error", input_rules::entryRefusal(refused->why, captionOf(field),
                                                                          settings_.window.*box, refused->rule)));
        return;
    }
    if (fixedAngleRefusal(entryInputs()) || analysisRefusal())
        return inTheWindow();
    const CheckSays says = checksSay();
    if (says.windowActs)
        return inTheWindow();
    for (const CheckSays::Message& m : says.said)
        notes_.push_back(asideLine(m.title, m.text));
}

std::string ScriptState::boxNamed(input_rules::Field field) const
{
    const auto box = input_rules::boxOf(field);
    const std::string value = box ? settings_.window.*box : std::string();
    const auto writer = boxWriters_.find(field);
    if (writer != boxWriters_.end())
        return writer->second.keyword + " at line " + std::to_string(writer->second.line) + ", " + value;
    using F = input_rules::Field;
    const std::string name = field == F::Rstep ? "the Lee diagram's radius steps"
                             : field == F::F9step ? "the map's steps"
                                                  : "the step";
    return name + ", " + value;
}

std::vector<std::string> ScriptState::takeNotes() { return std::exchange(notes_, {}); }

std::vector<std::string> ScriptState::takeRunNotes() { return std::exchange(runNotes_, {}); }

// The fixed angle of a graph against a variable is a number within 0 .. 180 degrees, as the
// window's check has it: beyond, the series has no angle to sum and the record would be zeros.
std::optional<std::string> ScriptState::fixedAngleRefusal(const input_rules::Inputs& in) const
{
    if (!input_rules::fixedAngleEntry(in, side_.graph))
        return std::nullopt;
    const auto refused = input_rules::fixedAngleRange(in);
    if (!refused)
        return std::nullopt;
    const auto writer = boxWriters_.find(input_rules::Field::Angle);
    if (writer == boxWriters_.end())
        return refused->prompt;
    return writer->second.keyword + " at line " + std::to_string(writer->second.line) + " gives " +
           settings_.window.angle + ", which is refused: " + refused->prompt;
}

ScriptState::CheckSays ScriptState::checksSay() const
{
    const settings::WindowValues& w = settings_.window;
    input_rules::Inputs in = ruleInputs();
    // The x range and the amplitude limits as New plot reads them from their boxes; a limit
    // that reads "Automatic" is not read.
    in.xMin = textValue(w.xmin);
    in.xMax = textValue(w.xmax);
    if (w.ymin != "Automatic")
        in.yMin = textValue(w.ymin);
    if (w.ymax != "Automatic")
        in.yMax = textValue(w.ymax);
    in.lastMediumIndex = side_.medium;
    in.sphereMaterial = side_.sphereMaterial;
    in.mediumName = side_.mediumName;
    using Rule = input_rules::Verdict (*)(const input_rules::Inputs&);
    // The minimum of a logarithmic scale turns the window to the linear scale as it refuses.
    const Rule corrects = input_rules::logScaleMinimum;
    CheckSays says;
    const auto speaks = [&](const Rule rule) {
        const input_rules::Verdict v = rule(in);
        if (!v)
            return false;
        // The pulse dialog that a pulse's band beyond an index's band opens, its carrier marked,
        // changes no value: the run is refused, here as there.
        const bool later = v->severity == input_rules::Severity::RefuseLater;
        says.windowActs = says.windowActs || rule == corrects ||
                          (v->severity != input_rules::Severity::Refuse && !later) ||
                          (v->opens != input_rules::Opens::Nothing && v->opens != input_rules::Opens::PulseDialog);
        const std::string caption = v->marks.empty() ? std::string() : captionOf(v->marks.front());
        says.refusal = input_rules::terminalLine(v->marks.empty() ? v->prompt : input_rules::withAcceptance(v->prompt, caption, v->accepts));
        says.refusalTitle = v->title;
        says.said.push_back({says.refusalTitle, *says.refusal});
        // A box whose caption the layout does not give is named by the window alone.
        if (!v->accepts.empty() && caption.empty())
            says.windowActs = true;
        // A refusal that waits for the checks after it (too many points of a graph against a
        // variable): they still speak, their warnings said after it, and the run is refused
        // when they are over.
        return !later;
    };
    // The x range of a graph against wavelength (an impulse response's pulse band) beyond the
    // band of the index's formula or table, before the step, as New plot judges it.
    in.lambdaMin = side_.pulseLambdaMin;
    in.lambdaMax = side_.pulseLambdaMax;
    // Before it, the wavelength box (or the band of several wavelengths) against the index's
    // formula, then after it the tables over the run's band: refused before any index is looked
    // up, in the formula's words, where the look-up would find none or one the formula does not
    // vouch for. The band of a data file is known to the window alone, which judges its runs.
    const bool dataFile = w.sphereIndex == settings::SphereIndex::File || w.mediumIndex == settings::MediumIndex::File;
    in.dialogs = &settings_;
    if (side_.wavelengthCount >= 2 || kinds::isAgainstWavelength(in.type, in.subtype)) {
        const input_rules::Band band = input_rules::runBandOf(in);
        in.lambdaMin = band.lo;
        in.lambdaMax = band.hi;
    }
    if (!dataFile && speaks(input_rules::indexSources))
        return says;
    if (speaks(input_rules::wavelengthAxis) || (!dataFile && speaks(input_rules::indexTables)) ||
        speaks(input_rules::stepPositive))
        return says;
    // A method without absorption asks whether to drop the index's imaginary part: the batch's
    // answer is No, and the run is refused.
    if ((says.refusal = realIndexQuestion())) {
        says.refusalTitle = input_rules::kRealIndexTitle;
        says.said.push_back({says.refusalTitle, *says.refusal});
        return says;
    }
    // The ray methods' own settings: an Airy order below 2 or without a rainbow, a diffraction
    // index not above 1.
    for (const Rule rule : {Rule{input_rules::debyeSeries}, Rule{input_rules::airyOrders}, Rule{input_rules::diffraction},
                            Rule{input_rules::sizeGraphs}, Rule{input_rules::wavelengthGraphs},
                            Rule{input_rules::variableGraphs}})
        if (speaks(rule))
            return says;
    // A warning only: the run is computed, and the checks after it still speak.
    if (const input_rules::Verdict v = input_rules::rayleighWarning(in))
        says.said.push_back({v->title, input_rules::terminalLine(v->prompt)});
    for (const Rule rule : {Rule{input_rules::angleRange}, corrects, Rule{input_rules::amplitudeLimits}})
        if (speaks(rule))
            return says;
    return says;
}

std::optional<std::string> ScriptState::uncoveredBoxRefusal() const
{
    if (!kinds::isLeeDiagram(kinds::rowOf(side_.graph).family))
        return std::nullopt;
    const auto why = engine::uncoveredBoxWavelength(settings_, indexData());
    return why ? std::optional<std::string>(input_rules::terminalLine(*why)) : std::nullopt;
}

// The caption the layout gives a main window's box, as a refusal names it; empty for a box
// whose caption the layout does not give.
std::string ScriptState::captionOf(input_rules::Field field) const
{
    using F = input_rules::Field;
    // A redraw while a graph is chosen names the boxes as the window still shows them.
    const window_layout::LayoutFacts l = window_layout::layoutFactsOf(shownLayout_ ? *shownLayout_ : choices());
    switch (field) {
    case F::Xmin: return l.xminCaption;
    case F::Xmax: return l.xmaxCaption;
    case F::Step: return l.stepCaption;
    default: return {};
    }
}

void ScriptState::ran(const engine::RunRequest& request)
{
    // New plot looks the indices up at the run's wavelength and shows them in their boxes; a
    // graph against wavelength leaves those of its last point.
    const kinds::GraphFamily family = kinds::rowOf(side_.graph).family;
    if (kinds::isImpulseResponse(family)) {
        // The impulse response's run: the index boxes show the indices at the carrier (the
        // wavelength box) again, the time plot's axis takes the second parameter's boxes, the
        // colour scale is absolute.
        lookUpForTheBoxes(textValue(settings_.window.lambda));
        settings::ImpulsePlotValues& plot = settings_.impulsePlot;
        plot.tMin = plainText(textValue(settings_.window.f9min));
        plot.tMax = plainText(textValue(settings_.window.f9max));
        settings_.window.lee = "Absolute";
        // A sphere of layers leaves what the run of the band's last sample leaves, its layers there.
        if (kinds::isLayeredSphere(request.method) && !request.layers.radii.empty() &&
            !request.light.wavelengths.empty())
            layeredSphereRan(
                engine::rayWavelengthRequest(request, request.light.wavelengths.size() - 1, request.sphere.radius));
    } else if (kinds::efficiencyOf(side_.graph) == kinds::Efficiency::Impulse) {
        // The efficiencies' response in time computes its band's frequency samples first to last:
        // the boxes show the indices of the last sample, the band's shortest wavelength (not the
        // range boxes' last point, which hold the band in nm for the checks alone).
        if (!request.light.wavelengths.empty())
            lookUpForTheBoxes(request.light.wavelengths.back());
    } else if (kinds::isAgainstWavelength(family, kinds::variantOf(side_.graph))) {
        const settings::WindowValues& v = settings_.window;
        const double xmin = textValue(v.xmin), xmax = textValue(v.xmax), step = textValue(v.step);
        const std::int32_t last = files::xScanLastPoint(step, v.logSteps, xmin, xmax);
        const double lambda = files::batchXValue({v.logSteps, xmin, step, xmax, last}, last) / 1000;
        lookUpForTheBoxes(lambda);
        // The coated sphere's graph names the recursion its last point chose.
        if (!request.layers.radii.empty() && !request.light.wavelengths.empty())
            nameCoatedRecursion(request, request.light.wavelengths.size() - 1);
    } else if (request.light.white()) {
        // Under white light the components are ticked for up to seven wavelengths, and the boxes
        // show the indices of the last wavelength computed.
        if (settings_.window.wavelengths == "RGB" || side_.wavelengthCount <= 7)
            settings_.window.components = 1;
        if (!request.light.wavelengths.empty())
            lookUpForTheBoxes(request.light.wavelengths.back());
        // The Lee diagram against the index leaves its last step's index in the real part's box.
        if (kinds::isLeeDiagram(family) && kinds::axesOf(side_.graph).x == kinds::XTitle::RefractiveIndex) {
            const control::LeeRange range = control::leeRangeOf(settings_.window);
            settings_.window.refractReal = plainText(control::leeStepIndex(range, control::leeLastStep(range)));
        }
    } else if (kinds::isMap(family)) {
        // A map looks the indices up as New plot does, at the run's wavelength; the map against
        // wavelength leaves those of its last column.
        const std::vector<double> columns = engine::wavelengthsOfMap(request.map);
        const bool alongWavelength = kinds::axesOf(side_.graph).x == kinds::XTitle::Wavelength;
        if (!alongWavelength || !columns.empty())
            lookUpForTheBoxes(alongWavelength ? columns.back() : textValue(settings_.window.lambda));
        // The medium the last column computed in stays the medium last looked up (the columns of
        // the map against the medium's index step it).
        if (kinds::isAngleMap(family) && !alongWavelength && !request.sphere.index.empty() &&
            !request.sphere.medium.empty())
            if (const auto spheres = engine::mapColumnSpheres(request); !spheres.empty())
                side_.medium = spheres.back().refractMedium;
        // A sphere of layers' map leaves what the run of its last column leaves.
        if (kinds::isAngleMap(family) && kinds::isLayeredSphere(request.method) && !request.layers.radii.empty() &&
            request.map.steps >= 0)
            layeredSphereRan(engine::mapColumnRequest(request, request.map.steps));
    } else if (kinds::hasRadialProfile(request.method) || !request.layers.radii.empty()) {
        layeredSphereRan(request);
    } else if (!request.sphere.index.empty() && !request.sphere.medium.empty()) {
        const engine::ComplexIndex& m = request.sphere.index.front();
        settings_.window = index_boxes::withIndices(settings_.window, m.n, m.k, request.sphere.medium.front());
        side_.medium = request.sphere.medium.front();
        side_.userSphereIndex = false;
    }
    // A beam's run by the series names the beam in the caption (Young mod's ray sums leave the
    // caption the last menu step made).
    if (request.light.shaped() && kinds::isSphereSeries(request.method))
        composeCaption();
    // The run of a method of ray orders (the Debye series, the ray sums, Airy, Huygens, the surface
    // waves) reads its orders from the ray box after the caption is made (one order counts one, -n
    // the orders 0 to n; the dialog's orders, "Multiple", stay as they were chosen): the next
    // caption names them.
    if (kinds::rowOf(request.method).rayOrders)
        if (const auto count = control::boxOrderCount(settings_.window.rays))
            side_.rayOrders.count = *count;
    // The colour components are offered for two to seven wavelengths.
    if (kinds::anglesAlongX(family) &&
        (side_.wavelengthCount == 1 || side_.wavelengthCount > 7))
        settings_.window.components = 0;
    side_.inputsChanged = false;
    side_.graphOnScreen = side_.graph;
    side_.profileRowsShown = kinds::hasRadialProfile(request.method);
    layOut();
}

void ScriptState::ran(const engine::RunResult& result)
{
    ran(result.request);
    // A beam's run leaves its series' limits in their dialog's boxes (which the next run fills
    // afresh before it reads them).
    if (result.request.light.shaped() && result.beam) {
        settings::BeamLimitsValues& l = settings_.beamLimits;
        l.lmax = std::to_string(result.beam->lmax);
        l.mmax = std::to_string(result.beam->mmax);
        l.mmax1 = std::to_string(result.beam->mmax1);
        l.jmax1 = std::to_string(result.beam->jmax1);
    }
}

void ScriptState::layeredSphereRan(const engine::RunRequest& request)
{
    // The inhomogeneous sphere's run names its profile in the caption; the index boxes are not its
    // sources and stay as they are.
    if (kinds::hasRadialProfile(request.method)) {
        composeCaption();
        return;
    }
    // A coated sphere's run leaves the window's index boxes alone; the layers keep the medium they
    // were taken relative to, to six decimals, for the records.
    if (!request.sphere.medium.empty()) {
        side_.coated.mediumIndex = coatedMediumText(request.sphere.medium.front(), side_.coated.mediumIndex);
        side_.medium = request.sphere.medium.front();
    }
    nameCoatedRecursion(request, 0);
}

// The indices at `lambda` (in micrometres) from the sources, shown in their boxes as a run
// shows them, unless the boxes themselves are the sources.
// The caption of a coated sphere's run: the recursion the series chose at the request's
// wavelength `at`, or, for complex indices, none.
void ScriptState::nameCoatedRecursion(const engine::RunRequest& request, std::size_t at)
{
    const engine::Layers& l = request.layers;
    const layered::CoatedLayers layers{l.radii.front(),   l.radii.back(),   l.index[0][at].n,         l.index[0][at].k,
                                       l.index[1][at].n, l.index[1][at].k, request.sphere.medium[at]};
    const layered::CoatedSphereInput in = engine::coatedInputOf(request, layers, request.light.wavelengths[at]);
    side_.coatedVariant = static_cast<std::int16_t>(layered::ChosenRecursion(in));
    composeCaption();
    if (layered::Absorbing(in))
        side_.caption = "Coated sphere, absorbing";
}

void ScriptState::lookUpForTheBoxes(double lambda)
{
    const refractive::IndexOutcome out =
        refractive::evaluate_indices(engine::indexSourcesOf(settings_, indexData(), 1), lambda);
    if (out.values && !out.fromBoxes) {
        side_.medium = out.values->medium;
        settings_.window = index_boxes::withIndices(settings_.window, out.n, out.k, side_.medium);
        side_.userSphereIndex = false;
    }
}

// ---- The impulse response's pulse.

// The pulse dialog opened for the carrier of the wavelength box and its OK pressed: its step on
// the values (engine::pulseAccepted), which the window's dialog takes too. Where its cut-off
// leaves the pulse no band the dialog says so (outside any run for a graph chosen, on the run's
// line for a run that forms the pulse again: `atRun`), writes the carrier and the time axis all
// the same and keeps the band it had; an impulse response then has no pulse to compute with.
void ScriptState::acceptPulse(bool atRun)
{
    settings_.impulse.wavelength = settings_.window.lambda;
    const std::optional<engine::PulseAccepted> accepted = engine::pulseAccepted(settings_.window, settings_.impulse);
    // A wavelength of 0 or below forms no pulse: the dialog calculates nothing and says nothing,
    // and the pulse formed before, if any, stays (the impulse response's runs are refused without
    // one, and the wavelength box's 0 refused with one).
    if (!accepted)
        return;
    StateValues(*this).write(accepted->window);
    side_.pulseCarrierBin = accepted->carrierBin;
    if (!accepted->band) {
        const std::string said = engine::cutOffTooLow(settings_.impulse.cutOff);
        if (atRun)
            runNotes_.push_back(said);
        else
            notes_.push_back(asideLine("Pulse shape", said));
        side_.pulseFormed = false;
        return;
    }
    side_.pulseLambdaMin = accepted->lambdaMin;
    side_.pulseLambdaMax = accepted->lambdaMax;
    side_.pulseFirst = accepted->first;
    side_.pulseLast = accepted->last;
    side_.pulseFormed = true;
}

std::optional<std::string> ScriptState::pulseRefusal() const
{
    if (!kinds::isImpulseResponse(kinds::rowOf(side_.graph).family) || side_.pulseFormed)
        return std::nullopt;
    return std::string(engine::kNoPulseBand);
}

// The efficiencies' impulse response chosen: its drop and carrier, a linear time axis, the pulse
// dialog answered with the pulse it shows, and the pulse's band (nm) in the hidden range boxes,
// which the checks of the graphs against wavelength read.
void ScriptState::acceptEfficiencyPulse()
{
    settings::WindowValues defaults = settings_.window;
    defaults.logSteps = false;
    defaults.xScale = settings::Scale::Linear;
    defaults.radius = "10";
    defaults.lambda = "0.65";
    StateValues(*this).write(defaults);
    pulseAboutTheBox();
}

void ScriptState::pulseAboutTheBox(bool atRun)
{
    acceptPulse(atRun);
    // The band's bins at the box's carrier, as the window's graph takes them: a pulse the cut-off
    // leaves no band keeps the bins of the band before, at the new carrier.
    if (side_.pulseFirst != 0 && side_.pulseLast != 0) {
        const timedomain::BandLimits limits = timedomain::bandLimits(
            side_.pulseCarrierBin, side_.pulseFirst, side_.pulseLast, textValue(settings_.window.lambda));
        side_.pulseLambdaMin = limits.lambdaMin;
        side_.pulseLambdaMax = limits.lambdaMax;
    }
    if (windowOnly_.empty())
        StateValues(*this).write(engine::withPulseRange(settings_.window, side_.pulseLambdaMin, side_.pulseLambdaMax));
}

void ScriptState::beforeRun()
{
    nameRunOrders();
    if (kinds::efficiencyOf(side_.graph) == kinds::Efficiency::Impulse &&
        engine::pulseCarrierMoved(settings_.window, settings_.impulse))
        pulseAboutTheBox(true);
}

// ---- Sizes, indices, wavelength.

void ScriptState::sizeUnit(SizeUnit unit) { settings_.window.sizeUnit = unit; }

// The index boxes typed: the side's source turns to the typed index ("Fixed"), and the box
// takes the text. The real part names the sphere's index as the user's; the imaginary part and
// the medium name the fixed index.
void ScriptState::typeIndex(SteppedBox box, const std::string& text, bool userEdit)
{
    (void)userEdit;
    settings::WindowValues& w = settings_.window;
    const bool profiled = kinds::hasRadialProfile(side_.method);
    if (box == SteppedBox::MediumIndex) {
        w.mediumIndex = settings::MediumIndex::Fixed;
        side_.mediumTyped = profiled;
        if (!profiled)
            side_.mediumName = refractive::kMediumNames.fixed;
        w.refractMedium = text;
    } else {
        w.sphereIndex = settings::SphereIndex::Fixed;
        side_.sphereTyped = box == SteppedBox::RealIndex || profiled;
        if (!profiled)
            side_.sphereMaterial = refractive::kSphereNames.fixed;
        side_.userSphereIndex = true;
        (box == SteppedBox::RealIndex ? w.refractReal : w.refractImag) = text;
    }
    side_.inputsChanged = true;
}

void ScriptState::typeLayerIndex(int layer, bool imaginary, const std::string& text)
{
    side_.coated = layered::withTypedLayerIndex(side_.coated, layer, imaginary, text);
}

// The wavelength box changed, or a source of the indices was chosen (the window's menus
// recompute through the box's change): the indices are looked up at the box's wavelength, unless
// the sphere's source gives none there (the box turns red, and nothing is said) or several
// wavelengths are computed.
void ScriptState::lambdaChanged()
{
    const double w = textValue(settings_.window.lambda);
    if (!engine::sphereSourceCovers(settings_.window.sphereIndex, w))
        return;
    lookUpIndices();
}

void ScriptState::lookUpIndices()
{
    const settings::WindowValues& v = settings_.window;
    const double w = textValue(v.lambda);
    const double count = wholeNumber(textValue(v.wavelengths));
    side_.wavelengthCount = static_cast<int>(std::clamp(count, -32768.0, 32767.0));
    const bool several = side_.wavelengthCount > 1 || colour::isNamedWavelengthChoice(v.wavelengths);
    if (w == 0 || several)
        return;
    side_.inputsChanged = true;
    const refractive::IndexOutcome out =
        refractive::evaluate_indices(engine::indexSourcesOf(settings_, indexData(), side_.wavelengthCount), w);
    if (out.mediumEvaluated)
        side_.medium = out.medium;
    // The window shows each message as the boxes change (a band passed, a negative imaginary
    // part, a value refused) and goes on; its batch says each outside any run, once.
    for (const refractive::IndexProblem& p : out.messages)
        notes_.push_back(asideLine(p.title, p.prompt));
    if (!out.values || out.fromBoxes)
        return;
    settings_.window = index_boxes::withIndices(settings_.window, out.n, out.k, side_.medium);
    side_.userSphereIndex = false;
}

// ---- Method, graph, light, ray orders.

void ScriptState::composeCaption()
{
    control::CaptionInputs in = control::captionInputsOf(settings_, side_.method);
    in.coatedDebye = side_.coated.debye == 1;
    in.coatedN = side_.coated.pathN;
    in.coatedA = side_.coated.pathA;
    in.coatedB = side_.coated.pathB;
    in.coatedVariant = side_.coatedVariant;
    in.userSphereIndex = side_.userSphereIndex;
    in.sphereMaterial = side_.sphereMaterial;
    in.mediumName = side_.mediumName;
    const control::Caption c = control::composeCaption(in, side_.rayOrders);
    if (c.label)
        side_.caption = *c.label;
}

// A method of ray orders chosen by a keyword takes no orders there (the window reads its file with
// the box's reaction waiting), and its run reads them from the box: each run names its
// calculation with those orders, as choosing the method and the orders by hand names it.
void ScriptState::nameRunOrders()
{
    if (!kinds::takesRayOrders(side_.method))
        return;
    if (const auto count = control::boxOrderCount(settings_.window.rays))
        side_.rayOrders.count = *count;
    composeCaption();
}

void ScriptState::planeWave()
{
    settings::WindowValues& w = settings_.window;
    w.illumination = kinds::Illumination::PlaneWave;
    w.centralBeam = false;
    w.multipleBeams = false;
    composeCaption();
    side_.inputsChanged = true;
}

// The Gaussian beam chosen: the menu's step (the caption follows at the next run).
void ScriptState::gaussian()
{
    const settings::LightChoice c = settings::gaussianChosen(settings_.beam, side_.method);
    settings_.window.illumination = c.illumination;
    settings_.beam = c.beam;
    side_.inputsChanged = true;
}

// The top-hat beam chosen: the menu's step. For a method other than Young mod the menu says it is
// not available, in its own message box, and ticks it all the same: the next run's check refuses it
// and turns the light back to the plane wave.
void ScriptState::topHat()
{
    settings_.window.illumination = kinds::Illumination::TopHat;
    side_.inputsChanged = true;
    if (const auto refusal = settings::topHatRefusal(side_.method))
        notes_.push_back(asideLine("Error", *refusal));
}

// The multiple beams' menu item clicked: its tick, and the caption that names it.
void ScriptState::multipleBeams()
{
    settings_.window.multipleBeams = settings::multipleBeamsClicked(settings_.window);
    composeCaption();
    side_.inputsChanged = true;
}

// The central beam's menu item clicked when it is not ticked: its tick, and the caption that names
// it.
void ScriptState::centralBeam()
{
    settings_.window.centralBeam = true;
    composeCaption();
    side_.inputsChanged = true;
}

void ScriptState::setRayOrder(const std::string& text, bool keyword)
{
    settings::WindowValues& w = settings_.window;
    w.rays = text;
    control::RayOrders& o = side_.rayOrders;
    o.flags.assign(51, 0);
    // The ray-order dialog's ticks go, its diffraction term too.
    settings_.rayOrders.diffraction = 0;
    settings_.rayOrders.orders.fill(0);
    const auto p = mie::wholeRayOrder(textValue(text));
    if (!p) {
        // The selection refuses it in its message box and selects no order: a keyword's box is
        // said outside any run, a step's on its run's line. A run that reads the orders is
        // refused by its request in the same words, nothing computed; another (Mie) computes.
        if (keyword)
            notes_.push_back(asideLine("Input error", mie::singleOrderRefusal()));
        else
            runNotes_.push_back(mie::singleOrderRefusal());
        o.count = 0;
        o.max = 0;
    } else if (*p < 0) {
        const std::int32_t n = -*p;
        o.flags.assign(static_cast<std::size_t>(std::max(n, 50)) + 1, 0);
        std::fill(o.flags.begin(), o.flags.begin() + n + 1, std::int16_t{1});
        o.count = n + 1;
        o.max = n;
    } else {
        o.flags.assign(static_cast<std::size_t>(std::max(*p, 50)) + 1, 0);
        o.flags[static_cast<std::size_t>(*p)] = 1;
        o.count = 1;
        o.max = *p;
    }
    composeCaption();
    side_.inputsChanged = true;
}

void ScriptState::chooseMethod(const std::string& name)
{
    const auto chosen = kinds::methodOfName(name);
    if (!chosen)
        return;
    settings::WindowValues& w = settings_.window;
    const kinds::Method m = chosen->method;
    const kinds::Method previous = side_.method;
    w.method = name;
    side_.method = m;
    // A diffraction's name is the diffraction chosen last from now on (settings::diffractionChosenLast).
    if (chosen->variant)
        w.diffractionVariant = *chosen->variant;
    const kinds::MethodRow& row = kinds::rowOf(m);
    if (kinds::captionedByListName(m))
        side_.caption = name;
    if (!row.addsDiffraction)
        settings_.rayOrders.diffraction = 0;
    // A batch's coated sphere takes its layers as the keywords typed them, with no dialog: the
    // size box and the index boxes stay as they are. (No keyword names a method whose points stand
    // in the angle box: NoKeywordNamesAMethodThatCountsPointsInTheAngleBox.)
    // The illumination: a method of plane waves only turns a beam back to the plane wave; a
    // method of waves keeps a Gaussian beam, else takes the plane wave again.
    const bool beamless = w.illumination == kinds::Illumination::PlaneWave && !w.multipleBeams && !w.centralBeam;
    if (!kinds::takesBeams(m)) {
        if (!beamless)
            planeWave();
        w.illumination = kinds::Illumination::PlaneWave;
    } else if (row.beams == kinds::Beams::Wave) {
        if (w.illumination == kinds::Illumination::Gaussian)
            gaussian();
        else
            planeWave();
    } else if (w.illumination == kinds::Illumination::Gaussian) {
        // A method of rays takes the Gaussian beam untilted.
        settings_.beam.tilt = "90";
        gaussian();
    } else if (w.illumination == kinds::Illumination::TopHat) {
        // A method of ray sums takes the top-hat beam again, as the menu's step (the plane wave,
        // the one illumination left, it keeps as it is).
        topHat();
    }
    w = settings::orderBoxesChosen(w, previous, m);
    profileSources(previous);
    if (!kinds::offersDebyeOptions(m)) {
        w.mieDebye = false;
        w.goDebye = false;
    }
}

void ScriptState::chooseGraph(const std::string& text)
{
    const auto graph = kinds::graphOfText(text);
    if (!graph)
        return;
    settings::WindowValues& w = settings_.window;
    const window_layout::Choices before = choices();
    StateValues t(*this);
    t.write(selection::clearedForAGraph(w));
    w.graph = text;
    side_.graph = *graph;
    t.write(selection::entryValues(w, *graph, side_.wavelengthCount));

    const bool inputsChanged = side_.inputsChanged;
    const bool dropGivenBack = selection::giveBackHidden(t, *graph, before.graph, selection::Why::Batch);
    const window_layout::Choices now = choices();
    selection::GraphChoice c{now, before, selection::Why::Batch,
                             selection::defaultsRule(now, before, selection::Why::Batch, w.keepParameters, inputsChanged)};
    c.dropGivenBack = dropGivenBack;
    // The window lays itself out for the graph once its values are written.
    shownLayout_ = before;
    selection::writeGraphValues(t, c);
    shownLayout_.reset();
    // A size unit the graph's menu does not offer goes back to the radius.
    {
        using namespace window_layout;
        const LayoutFacts l = layoutFactsOf(choices());
        if (l.sizeMenuShown && w.sizeUnit == SizeUnit::SizeParameter && !l.sizeParameterOffered)
            selection::radiusUnit(t);
    }
    const kinds::GraphFamily family = kinds::rowOf(*graph).family;
    // The particle maps are computed by the Mie series, whatever the method list held.
    if (kinds::isSizeParameterMap(family) || kinds::methodListFixed(*graph))
        t.mieMethod();
    if ((kinds::isCurveFamily(family) || kinds::isImpulseResponse(family)) && side_.inputsChanged)
        w.graphSize = settings::GraphSize::Large;
    // The pictures put the logo in the top left corner.
    if (kinds::isPictureFamily(family))
        w.logoPosition = settings::LogoPosition::TopLeft;
    if (kinds::isCurveFamily(family) || kinds::isLeeDiagram(family)) {
        if (w.lineColour == settings::LineColour::False || w.lineColour == settings::LineColour::None)
            w.lineColour = settings::LineColour::TrueColour;
    }
    w.components = selection::colourComponents(w.wavelengths, family);
    w.interpolate = false;
    if (selection::ticksInverseWavelength(*graph, w.wavelengths))
        w.inverseWavelength = true;
    if (!side_.inputsChanged)
        side_.graphOnScreen = *graph;
}

// ---- The inhomogeneous sphere.

// A keyword of its dialog: the dialog's value takes it as the window's dialog does.
void ScriptState::typeIntoProfile(const BatchItem& item, const std::string& text)
{
    settings_.inhomogeneous = settings::withProfileKeyword(settings_.inhomogeneous, item, text);
    const bool code = item.text == "NewCode" || item.text == "OldCode";
    const std::string setting = item.keyword != K::Profile ? item.text
                                : code                      ? "inhomogeneous.code"
                                                            : "inhomogeneous.profile";
    profileWritten_[setting] = {item.line, files::profileKeywordOf(setting)};
}

std::optional<ScriptState::KeywordPlace> ScriptState::wrote(const std::string& setting) const
{
    const auto at = profileWritten_.find(setting);
    if (at == profileWritten_.end())
        return std::nullopt;
    return at->second;
}

// Choosing the sphere takes the index sources over (the plane wave, both sources fixed, its
// rows left to the profile), leaving it gives them back: the steps the window's method list takes
// (settings::sourceStepOf, settings::sourcesGivenBack).
void ScriptState::profileSources(kinds::Method previous)
{
    StateValues t(*this);
    switch (settings::sourceStepOf(previous, side_.method)) {
    case settings::SourceStep::None: return;
    case settings::SourceStep::TakeOver: {
        const settings::WindowValues& w = settings_.window;
        side_.sourcesTakenOver = WindowSide::Sources{w.sphereIndex, w.mediumIndex, side_.sphereMaterial,
                                                     side_.mediumName, side_.sphereTyped, side_.mediumTyped};
        // The sphere takes no beam: the plane wave's menu step (an input changed) only where a
        // beam or its options were ticked, as the method list takes it.
        if (w.illumination != kinds::Illumination::PlaneWave || w.multipleBeams || w.centralBeam)
            planeWave();
        t.fixedSphereIndex();
        t.fixedMediumIndex();
        composeCaption();
        return;
    }
    case settings::SourceStep::GiveBack: {
        const settings::WindowValues& w = settings_.window;
        const settings::SourcesGivenBack g =
            settings::sourcesGivenBack(side_.sourcesTakenOver.has_value(), w.sphereIndex, w.mediumIndex);
        if (g.putBack) {
            const WindowSide::Sources& s = *side_.sourcesTakenOver;
            settings_.window.sphereIndex = s.sphere;
            settings_.window.mediumIndex = s.medium;
            side_.sphereMaterial = s.sphereMaterial;
            side_.mediumName = s.mediumName;
            side_.sphereTyped = s.sphereTyped;
            side_.mediumTyped = s.mediumTyped;
            lambdaChanged();
            return;
        }
        if (g.sphereFixedAgain)
            t.fixedSphereIndex();
        if (g.mediumFixedAgain)
            t.fixedMediumIndex();
        return;
    }
    }
}

} // namespace batch
