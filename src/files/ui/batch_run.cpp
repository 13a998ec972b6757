// The batch runner: the menu entry, the choice of the batch file and of its result file, the
// keywords performed on the main window, and the runs with their records.
#include "files/ui/batch_run.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "control/commands.h"
#include "distributions/ui/distributions.h"
#include "files/batch_keywords.h"
#include "files/batch_parts.h"
#include "files/batch_script.h"
#include "files/ui/batch_settings.h"
#include "files/ui/file_dialog.h"
#include "files/ui/recent_files.h"
#include "files/ui/save_commands.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/selection.h"
#include "scattering/beams/ui/convergence_maps.h"
#include "scattering/beams/ui/illumination.h"
#include "platform/core/file_access.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "settings/coated_paths.h"
#include "settings/kinds_rows.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "settings/profile_keywords.h"
#include "scattering/mie/ui/ray_orders.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using files::BatchHeader;
using files::BatchItem;
using files::BatchScript;
using K = files::BatchKeyword;

using tk::CR;

using tk::qs;

void batchMessage(const Form1& f, const QString& text)
{
    tk::MsgBox(text, tk::OkOnly, "Error in batch file: " + qs(f.BatchInputName));
}

// A keyword's number as a user would type it ("0.65", "10").
QString keywordText(double value) { return qs(plainText(value)); }

// The path of a name given relative to a folder (an absolute name stays as it is).
std::string inFolder(const std::string& folder, const std::string& name)
{
    return QDir(qs(folder)).filePath(qs(name)).toStdString();
}

bool sameFile(const std::string& a, const std::string& b) { return QFileInfo(qs(a)) == QFileInfo(qs(b)); }

// The line of the first keyword of the Debye analysis (the graph or a box of its dialog), if any.
// This window writes no record of the analysis: the batch without a window does.
std::optional<int> analysisLine(const BatchScript& script)
{
    for (const BatchItem& item : script.items) {
        switch (item.keyword) {
        case K::AnalysisRealIndex:
        case K::AnalysisImagIndex:
        case K::AnalysisWavelength:
        case K::AnalysisLowestOrder:
        case K::AnalysisHighestOrder: return item.line;
        case K::Graph:
            if (kinds::graphOfText(item.text) == kinds::Graph::DebyeAnalysis)
                return item.line;
            break;
        default: break;
        }
    }
    return std::nullopt;
}

std::string analysisRefusal(int line, const std::string& name)
{
    return "The Debye analysis cannot be run from this window\r\rLine " + std::to_string(line) + " of " + name +
           ": the record of a Debye analysis is written by the batch without a window: run \"arcolux --batch " +
           name + "\".\rNothing of the batch has been run.";
}

// Reads and checks the batch file at `path`, shown as `name`: the script, or nothing after
// its message when the file cannot be read or is refused.
std::optional<BatchScript> checkedScript(const Form1& f, const std::string& path, const std::string& name,
                                         BatchHeader header)
{
    TextFileReader in(path);
    if (const auto why = unreadableFileReason(path); why || !in.ok()) {
        batchMessage(f, qs(name) + CR + "This file cannot be opened (" + qs(why.value_or(in.error().message)) + ").");
        return std::nullopt;
    }
    files::BatchReadResult r = files::readBatchScript(in, header);
    if (const auto* refusal = std::get_if<files::BatchRefusal>(&r)) {
        batchMessage(f, qs(files::batchRefusalText(*refusal, name)));
        return std::nullopt;
    }
    BatchScript script = std::get<BatchScript>(std::move(r));
    if (const auto line = analysisLine(script)) {
        batchMessage(f, qs(analysisRefusal(*line, name)));
        return std::nullopt;
    }
    return script;
}

// ---- The keywords.

// The boxes of the beam dialog: centre x0, y0, z0 and half-width w0.
void setBeamBox(Form1& f, int which, const QString& text)
{
    auto& beam = f.dialog<dlogGaussianBeam>();
    tk::TextBox* boxes[] = {&beam.txtBeamXF, &beam.txtBeamYF, &beam.txtBeamZF, &beam.txtBeamWo};
    boxes[which]->setText(text);
}

// A coated-sphere layer's index part typed: the layer takes the typed index ("Fixed").
void typeLayerIndex(Form1& f, int layer, bool imaginary, const QString& text)
{
    auto& d = f.dialog<dlogCoatedSphere>();
    d.setValues(layered::withTypedLayerIndex(d.values(), layer, imaginary, text.toStdString()));
}

// A coated-sphere radius typed (1 the core's, 2 the whole particle's).
void typeLayerRadius(Form1& f, int layer, const QString& text)
{
    auto& d = f.dialog<dlogCoatedSphere>();
    d.setValues(layered::withTypedRadius(d.values(), layer, text.toStdString()));
}

// A Debye path's N, A or B (0, 1, 2) typed into the coated-sphere dialog's lists.
void typeLayerPath(Form1& f, int part, const QString& text)
{
    auto& d = f.dialog<dlogCoatedSphere>();
    d.setValues(layered::withTypedPath(d.values(), part, text.toStdString()));
}

// The entry of a graph of the expert's list added to the graph list, as the expert mode adds it.
void offerExpertGraph(Form1& f, const std::string& text)
{
    const auto expert = kinds::textsOf(kinds::expertGraphs());
    if (std::find(expert.begin(), expert.end(), text) != expert.end())
        cboGraph(f).offer(qs(text));
}

// A method chosen in the list. One that the list offers in the expert mode alone (the
// inhomogeneous sphere) is offered as that mode offers it: the script names it.
void chooseMethod(Form1& f, const QString& name)
{
    cboType(f).offer(name);
    cboType(f).setText(name);
}

// A keyword of the inhomogeneous sphere's dialog: a profile's option, a box typed.
void typeIntoProfile(Form1& f, const BatchItem& item, const QString& number)
{
    auto& d = f.dialog<dlogInhomSphere>();
    d.bound.changeTo(settings::withProfileKeyword(d.values(), item, number.toStdString()));
}

// A keyword that ticks a menu item (the multiple beams, the central beam, the beam's convergence
// maps) clicks it when it is not ticked, so the keyword said again changes nothing.
void tickMenuItem(Form1& f, K keyword)
{
    const settings::WindowValues& v = f.values();
    switch (keyword) {
    case K::MultipleBeams:
        if (!v.multipleBeams)
            mnuMultBeams_Click(f);
        return;
    case K::CentralBeam:
        if (!v.centralBeam)
            mnuCentralBeam_Click(f);
        return;
    case K::ConvergenceTermsMap:
        if (!v.gaussianConvergenceLM)
            mnuMieGConv_Click(f);
        return;
    case K::ConvergenceAnglesMap:
        if (!v.gaussianConvergenceAngle)
            mnuMieGConv2_Click(f);
        return;
    default: return;
    }
}

void perform(Form1& f, const BatchItem& item)
{
    const QString number = keywordText(item.number);
    switch (item.keyword) {
    case K::Method: chooseMethod(f, qs(item.text)); return;
    case K::Graph:
        // A graph the expert's list holds is offered as that list offers it, so that the script
        // computes the graph it names whatever the list shows.
        offerExpertGraph(f, item.text);
        // The graph's own defaults whatever graph is on screen, so that a script computes the
        // same from any of them: the list runs its handler only when its entry changes, and
        // the graph on screen is laid out afresh here.
        if (cboGraph(f).text() == qs(item.text))
            cboGraph_Click(f);
        else
            cboGraph(f).setText(qs(item.text));
        return;
    case K::Radius:
        // As the menu item does: the tick with the size box's caption.
        mnuRadius_Click(f);
        txtRadius(f).setText(number);
        return;
    case K::Diameter:
        mnuDiameter_Click(f);
        txtRadius(f).setText(number);
        return;
    case K::RayOrder:
        // The box's own reaction waits while a file is applied; the order is a number, which
        // opens no dialog, so it is taken at once as a user's entry would be: the next run
        // computes that order.
        cboRays(f).setText(number);
        cborays_Click(f);
        return;
    case K::Wavelength: txtLambda(f).setText(number); return;
    case K::XMin:
        txtXmin(f).setText(number);
        f.BatchWroteRange.min = true;
        return;
    case K::XMax:
        txtXmax(f).setText(number);
        f.BatchWroteRange.max = true;
        return;
    case K::XStep:
        cboStep(f).setText(number);
        f.BatchWroteRange.step = true;
        return;
    case K::Angle: txtAngle(f).setText(number); return;
    // The index keywords act as typing into their boxes: the source turns to the fixed index,
    // so the run computes the number the script gives.
    case K::MediumIndex: typeIndexBox(f, txtRefractMedium(f), number); return;
    case K::RealIndex: typeIndexBox(f, txtRefractReal(f), number); return;
    case K::ImagIndex: typeIndexBox(f, txtRefractImag(f), number); return;
    case K::CoreIndex: typeLayerIndex(f, 1, false, number); return;
    case K::CoreImagIndex: typeLayerIndex(f, 1, true, number); return;
    case K::CoatingIndex: typeLayerIndex(f, 2, false, number); return;
    case K::CoatingImagIndex: typeLayerIndex(f, 2, true, number); return;
    case K::CoreRadius: typeLayerRadius(f, 1, number); return;
    case K::ParticleRadius: typeLayerRadius(f, 2, number); return;
    case K::PlaneWave: mnuPlaneWave_Click(f); return;
    case K::Gaussian: mnuGaussian_Click(f); return;
    case K::Disperse:
        optDisp_Click(f);
        optDisp(f).setValue(true);
        return;
    case K::Monodisperse:
        optMono_Click(f);
        optMono(f).setValue(true);
        return;
    case K::NormalDistribution: cboDistrib(f).setListIndex(0); return;
    case K::LogNormalDistribution: cboDistrib(f).setListIndex(1); return;
    case K::StandardDeviation: cboSD(f).setText(number); return;
    case K::SampleCount: cboN(f).setText(number); return;
    case K::BeamX0: setBeamBox(f, 0, number); return;
    case K::BeamY0: setBeamBox(f, 1, number); return;
    case K::BeamZ0: setBeamBox(f, 2, number); return;
    case K::BeamW0: setBeamBox(f, 3, number); return;
    case K::TopHat: mnuTopHat_Click(f); return;
    case K::CoatedPathN: typeLayerPath(f, 0, number); return;
    case K::CoatedPathA: typeLayerPath(f, 1, number); return;
    case K::CoatedPathB: typeLayerPath(f, 2, number); return;
    case K::CoatedWholeSeries: {
        auto& d = f.dialog<dlogCoatedSphere>();
        d.setValues(layered::withWholeSeries(d.values()));
        return;
    }
    case K::MultipleBeams:
    case K::CentralBeam:
    case K::ConvergenceTermsMap:
    case K::ConvergenceAnglesMap: tickMenuItem(f, item.keyword); return;
    // The inhomogeneous sphere's dialog: a profile's option, a box typed.
    case K::Profile:
    case K::ProfileValue: typeIntoProfile(f, item, number); return;
    case K::Step: {
        const files::StepDefinition& d = item.step;
        f.StepActive = 1;
        f.StepParameter = d.parameter;
        f.StepStart = d.start;
        f.StepEnd = d.end;
        f.StepIncrement = d.increment;
        if (const auto unit = files::steppedSizeUnit(d.parameter))
            (*unit == K::Diameter ? mnuDiameter_Click : mnuRadius_Click)(f);
        return;
    }
    case K::Run: return;
    // Scripts with the Debye analysis are refused before they act (analysisLine).
    case K::AnalysisRealIndex:
    case K::AnalysisImagIndex:
    case K::AnalysisWavelength:
    case K::AnalysisLowestOrder:
    case K::AnalysisHighestOrder: return;
    }
}

// Writes the value of a stepped run into the control of the stepped parameter.
void writeStepValue(Form1& f, float value)
{
    using files::SteppedBox;
    const files::SteppedValue v = files::steppedValue(f.StepParameter, value);
    const QString text = qs(v.text);
    switch (v.box) {
    case SteppedBox::MediumIndex: typeIndexBox(f, txtRefractMedium(f), text); return;
    case SteppedBox::RealIndex: typeIndexBox(f, txtRefractReal(f), text); return;
    case SteppedBox::ImagIndex: typeIndexBox(f, txtRefractImag(f), text); return;
    case SteppedBox::CoreReal: typeLayerIndex(f, 1, false, text); return;
    case SteppedBox::CoreImag: typeLayerIndex(f, 1, true, text); return;
    case SteppedBox::CoatingReal: typeLayerIndex(f, 2, false, text); return;
    case SteppedBox::CoatingImag: typeLayerIndex(f, 2, true, text); return;
    case SteppedBox::Wavelength: txtLambda(f).setText(text); return;
    case SteppedBox::Size: txtRadius(f).setText(text); return;
    case SteppedBox::Angle: txtAngle(f).setText(text); return;
    case SteppedBox::BeamX0: setBeamBox(f, 0, text); return;
    case SteppedBox::BeamY0: setBeamBox(f, 1, text); return;
    case SteppedBox::BeamZ0: setBeamBox(f, 2, text); return;
    case SteppedBox::BeamW0: setBeamBox(f, 3, text); return;
    case SteppedBox::RayOrder: cboRays(f).setText(text); return;
    case SteppedBox::CoreRadius: typeLayerRadius(f, 1, text); return;
    case SteppedBox::ParticleRadius: typeLayerRadius(f, 2, text); return;
    // The inhomogeneous sphere's boxes as their keywords type them; the Debye analysis' boxes
    // go with the analysis, whose scripts are refused before they act.
    case SteppedBox::Keyword:
        if (v.item.keyword == K::ProfileValue)
            typeIntoProfile(f, v.item, text);
        return;
    case SteppedBox::None: return;
    }
}

// ---- What the script wrote.

// The keywords a script has performed so far, written again after each keyword that lays the
// window out (files/batch_keywords.h).
class ScriptSettings {
public:
    void apply(Form1& f, const BatchItem& item)
    {
        perform(f, item);
        for (const BatchItem* again : written_.performed(item, choicesOf(f).graph))
            perform(f, *again);
    }
    // A run takes the range written so far for its graph.
    void ran(Form1& f)
    {
        written_.ran(choicesOf(f).graph);
        f.BatchWroteRange = {};
    }

private:
    files::WrittenKeywords written_;
};

// ---- Runs.

// What the runs of a batch came to: records written, and whether its last run was refused by
// the input checks. The window's settings are taken before the batch changes them, and again
// before it changes them after a completed run: a batch whose last run is refused puts them
// back, so that the window shows the settings of the graph on screen.
class BatchOutcome {
public:
    explicit BatchOutcome(Form1& f) : settings_(f) {}
    // Before a keyword or a step changes the window.
    void change(Form1& f)
    {
        if (!completedSinceTaken_)
            return;
        settings_ = WindowSettings(f);
        completedSinceTaken_ = false;
    }
    // Before the runs of a script of `total` runs: they are counted from 0 again.
    void startScript(std::int64_t total)
    {
        next_ = 0;
        total_ = total;
    }
    // Before a run: whether the batch computes it (its share, all runs for the menu's batch).
    bool takes(const Form1& f)
    {
        current_ = next_++;
        return current_ >= f.BatchShare.first && current_ < f.BatchShare.end;
    }
    // A run the batch does not compute that comes before its share.
    bool beforeShare(const Form1& f) const { return current_ < f.BatchShare.first; }
    // A part's file says what it holds (files/batch_parts.h): its first line now.
    void startPart(files::PartFileLines lines, TextFileWriter& out)
    {
        part_ = std::move(lines);
        part_->begin(out);
    }
    // Its last line, once its runs have ended.
    void endPart(TextFileWriter& out) const
    {
        if (part_)
            part_->end(out);
    }
    // After a run: a run that wrote no record says so in a part's file, in its place.
    void ran(const Form1& f, RunOutcome r, TextFileWriter& out)
    {
        ++taken_;
        refused_ = r == RunOutcome::Refused;
        const char* said = r == RunOutcome::Completed ? "completed" : r == RunOutcome::Stopped ? "stopped" : "refused";
        if (r == RunOutcome::Completed) {
            ++records_;
            completedSinceTaken_ = true;
            if (part_)
                part_->completed();
        } else if (part_) {
            part_->failed(out, current_, said);
        }
        if (f.BatchShare.progress) {
            const std::string& script = f.FileNamesMode == 1 ? f.ListedInputName : f.BatchInputName;
            f.BatchShare.progress(script + ": run " + std::to_string(current_ + 1) + " of " + std::to_string(total_) +
                                  ": " + said);
        }
    }
    int records() const { return records_; }
    std::int64_t taken() const { return taken_; }
    // At the end of the batch: true when the settings went back.
    bool putBackIfRefused(Form1& f) const
    {
        if (refused_)
            settings_.putBack(f);
        return refused_;
    }

private:
    WindowSettings settings_;
    bool completedSinceTaken_ = false;
    int records_ = 0;
    bool refused_ = false;
    std::int64_t next_ = 0, current_ = 0, total_ = 0, taken_ = 0;
    std::optional<files::PartFileLines> part_;
};

// One calculation and, when it completed, its record. False when the record could not be
// written.
bool calculateAndRecord(Form1& f, TextFileWriter& out, BatchOutcome& outcome)
{
    nameBatchRunOrders(f);
    if (!outcome.takes(f)) {
        // A run before the part's share is checked but not computed: the corrections its checks
        // make carry on to the runs after it, so that the share starts from the state the whole
        // batch has there. Its messages are the whole batch's to say.
        if (outcome.beforeShare(f)) {
            f.BatchShare.checkingOnly = true;
            checkNewPlot(f);
            f.BatchShare.checkingOnly = false;
        }
        return true;
    }
    const RunOutcome r = cmdNewPlot_Click(f);
    outcome.ran(f, r, out);
    if (r != RunOutcome::Completed)
        return true;
    return Save_Batch(f, out);
}

// A "run": one calculation, or one per value of the stepped parameter.
bool run(Form1& f, TextFileWriter& out, BatchOutcome& outcome)
{
    f.LoadingFile = 0;
    bool written = true;
    if (f.StepActive != 1) {
        written = calculateAndRecord(f, out, outcome);
    } else {
        files::StepValues values({f.StepParameter, f.StepStart, f.StepEnd, f.StepIncrement});
        while (written && values.next(f.StepValue)) {
            outcome.change(f);
            writeStepValue(f, f.StepValue);
            written = calculateAndRecord(f, out, outcome);
        }
    }
    f.LoadingFile = 1;
    return written;
}

// Runs a checked script into the result file at `path` (shown as `name`). False when the
// file could not be written: its message is shown and the old file is left. A script that
// recorded nothing leaves no result file (an old one stays as it was); `unwritten` then names
// it, with whether a file of that name stays.
bool runScript(Form1& f, const BatchScript& script, const std::string& path, const std::string& name,
               BatchOutcome& outcome, std::vector<std::string>& unwritten)
{
    const int before = outcome.records();
    const std::int64_t runs = files::batchRunCount(script);
    outcome.startScript(runs);
    ScriptSettings settings;
    // The file is claimed, and its folder found writable, before the first run.
    ReplacingFileWriter out(path, f.BatchShare.keepExisting ? ReplacingFileWriter::Existing::Keep
                                                            : ReplacingFileWriter::Existing::Replace);
    bool written = out.ok();
    const auto& share = f.BatchShare;
    if (written && share.part > 0)
        outcome.startPart(files::PartFileLines({share.identity, share.part, share.parts, runs,
                                                {share.first, std::min(share.end, runs)}}),
                          out.out());
    for (std::size_t i = 0; written && i < script.items.size(); ++i) {
        const BatchItem& item = script.items[i];
        if (item.keyword == K::Run) {
            f.BatchShare.runLine = item.line;
            written = run(f, out.out(), outcome) && out.ok();
            f.BatchShare.runLine = 0;
            settings.ran(f);
        } else {
            outcome.change(f);
            settings.apply(f, item);
        }
    }
    // A part's file is written whatever its runs came to: the join finds every part.
    if (written && outcome.records() == before && share.part == 0) {
        out.abandon();
        unwritten.push_back(name);
        return true;
    }
    if (written)
        outcome.endPart(out.out());
    if (written && out.commit()) {
        // The results on show are the last record's, written in the file: nothing to save.
        if (outcome.records() > before)
            f.ShownUnsaved = false;
        return true;
    }
    const std::string reason = out.error();
    out.abandon();
    reportWriteFailure(name, reason);
    return false;
}

// A result file must not take the place of the batch file it comes from.
bool refusedOutput(const Form1& f, const std::string& output, const std::string& outputName,
                   const std::string& batchFile)
{
    if (!sameFile(output, batchFile))
        return false;
    batchMessage(f, qs(outputName) + " is the batch file itself: its results cannot be written there");
    return true;
}

// List mode: every listed file is read and checked, and its result file judged, before the
// first of them runs (then the summary says the batch started); then each runs in turn into its
// own result file. False when a result file could not be written.
bool runList(Form1& f, const std::vector<std::string>& entries, const std::string& folder, const std::string& list,
             BatchOutcome& outcome, std::vector<std::string>& unwritten, BatchSummary& summary)
{
    f.FileNamesMode = 1;
    std::vector<BatchScript> scripts;
    for (const std::string& entry : entries) {
        auto script = checkedScript(f, inFolder(folder, entry), entry, BatchHeader::AnyItem);
        if (!script)
            return true;
        const std::string outputName = files::listedOutputName(entry);
        if (refusedOutput(f, inFolder(folder, outputName), outputName, list))
            return true;
        scripts.push_back(std::move(*script));
    }
    summary.started = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        f.ListedInputName = entries[i];
        f.ListedOutputName = files::listedOutputName(entries[i]);
        if (!runScript(f, scripts[i], inFolder(folder, f.ListedOutputName), f.ListedOutputName, outcome, unwritten))
            return false;
    }
    return true;
}

// Says which result files a batch did not write because none of their runs completed, and that
// files of those names (the user may have agreed to replace one) are left as they were.
void reportUnwritten(const Form1& f, const std::string& folder, const std::vector<std::string>& names)
{
    if (names.empty())
        return;
    QStringList shown;
    bool kept = false;
    for (const std::string& name : names) {
        shown << qs(name);
        kept = kept || QFileInfo::exists(qs(inFolder(folder, name)));
    }
    QString text = names.size() == 1 ? "No run of the batch completed, so " + shown.front() + " was not written."
                                     : "No run completed for these result files, so they were not written: " +
                                           shown.join(", ") + ".";
    if (kept)
        text += CR + (names.size() == 1 ? QString("The file of that name is left as it was.")
                                        : QString("Files of those names are left as they were."));
    tk::MsgBox(text, tk::OkOnly | tk::IconInformation, "Batch file: " + qs(f.BatchInputName));
}

} // namespace

void mnuBatchFile_Click(Form1& f)
{
    if (mnuBatchFile(f).checked()) {
        mnuBatchFile(f).setChecked(false);
        return;
    }
    // A batch under way whose mark was taken off, or a calculation of the user's own: a batch
    // started now would run inside it.
    if (f.BatchRunning || CalculationIsRunning(f))
        return;
    // The batch's runs take the place of the results on show: unsaved ones are asked about first.
    if (!mayRunBatchInPlaceOfUnsaved(f))
        return;
    mnuBatchFile(f).setChecked(true);
    Read_Batch(f);
}

namespace {

// A batch from its file, which `choose` names as the dialog does (CancelFlag 1: none).
BatchSummary readBatch(Form1& f, const std::function<void()>& choose)
{
    BatchSummary summary;
    f.BatchRunning = true;
    f.LoadingFile = 1;
    f.StepActive = 0;
    f.FileNamesMode = 0;
    f.BatchWroteRange = {};
    // The beam dialog holds boxes that keywords write: it is there when the settings are taken.
    f.dialog<dlogGaussianBeam>();
    BatchOutcome outcome(f);
    std::vector<std::string> unwritten;
    std::string folder;
    [&] {
        choose();
        if (f.CancelFlag == 1)
            return;
        f.BatchInputName = f.FilePath;
        folder = f.FileFolder;
        const std::string input = chosenFile(f);
        const auto script = checkedScript(f, input, f.BatchInputName, BatchHeader::Required);
        if (!script)
            return;
        addRecentFile(f, chosenFilePath(f));
        if (script->fileList) {
            summary.written = runList(f, script->fileNames, folder, input, outcome, unwritten, summary);
            return;
        }
        f.SaveType = 3;
        select_save_filename(f);
        if (f.CancelFlag == 1)
            return;
        f.BatchOutputName = f.FilePath;
        const std::string output = chosenFile(f);
        if (refusedOutput(f, output, f.BatchOutputName, input))
            return;
        folder = f.FileFolder;
        summary.started = true;
        summary.written = runScript(f, *script, output, f.BatchOutputName, outcome, unwritten);
    }();
    // The end of every batch, whatever the way to it. A batch that ended on a refused run puts
    // the window's settings back as its last completed run left them (as they were before the
    // batch when none completed). Otherwise, a batch that chose a graph type it did not draw
    // leaves the graph on screen out of date, so that the next choice of graph type starts
    // afresh rather than redrawing the other graph's results under its captions.
    const bool putBack = outcome.putBackIfRefused(f);
    mnuBatchFile(f).setChecked(false);
    if (!putBack) {
        const bool onScreen = f.PrevGraphType == f.GraphType && f.PrevGraphSubtype == f.GraphSubtype;
        f.InputsChanged = onScreen ? 0 : 1;
    }
    f.LoadingFile = 0;
    f.BatchRunning = false;
    reportUnwritten(f, folder, unwritten);
    summary.runs = outcome.taken();
    summary.completed = outcome.records();
    return summary;
}

} // namespace

BatchSummary Read_Batch(Form1& f)
{
    return readBatch(f, [&f] { OpenBatchFile(f); });
}

void runBatchFile(Form1& f, const QString& path)
{
    if (mnuBatchFile(f).checked() || f.BatchRunning || CalculationIsRunning(f))
        return;
    mnuBatchFile(f).setChecked(true);
    readBatch(f, [&f, &path] { useFile(f, path); });
}
