#include "batch/run_batch.h"

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "batch/beam_steps.h"
#include "batch/memory_estimate.h"
#include "batch/record_of.h"
#include "batch/script_state.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "files/batch_parts.h"
#include "files/batch_record.h"
#include "platform/core/clock.h"
#include "platform/core/replace_file.h"
#include "platform/core/text_file.h"
#include "scattering/mie/debye_functions.h"
#include "settings/kinds_rows.h"

namespace batch {

namespace {

using files::BatchItem;
using K = files::BatchKeyword;

// Each run of a script in its order: the state's values written for it (a stepped run's value)
// and the window's steps before its checks, then `visit(run, line)` with the run's index from 0;
// after every "run", the range it used belongs to its graph. Stops when `visit` says false.
template <class Visit>
bool walkRuns(ScriptState& s, const files::BatchScript& script, Visit visit)
{
    std::int64_t run = 0;
    for (const BatchItem& item : script.items) {
        if (item.keyword != K::Run) {
            s.perform(item);
            continue;
        }
        if (!s.side().step) {
            s.beforeRun();
            if (!visit(run++, item.line))
                return false;
        } else {
            files::StepValues values(*s.side().step);
            float v = 0;
            while (values.next(v)) {
                s.writeStepValue(v);
                s.beforeRun();
                if (!visit(run++, item.line))
                    return false;
            }
        }
        s.runTook();
    }
    return true;
}

std::string runAsked(const std::string& whose, std::int64_t run, const std::string& what)
{
    return whose + " run " + std::to_string(run + 1) + " asks for " + what + ", which runs in the window";
}

// The terminal's lines of a batch: each message once, "FILE:LINE: ..." for a run's.
class Said {
public:
    explicit Said(std::ostream& err) : err_(err) {}
    void operator()(const std::string& line)
    {
        if (said_.insert(line).second)
            err_ << line << '\n';
    }

private:
    std::ostream& err_;
    std::set<std::string> said_;
};

// A request refused for a setting of the inhomogeneous sphere's dialog: the refusal names the
// keyword that wrote the setting, at its line, and the run (its "run" line) it refuses; the
// window's dialog would name the box.
std::optional<std::string> profileRefusal(const ScriptState& s, const engine::RequestOf& r, const std::string& file, int runLine)
{
    if (r.request || r.setting.rfind("inhomogeneous.", 0) != 0)
        return std::nullopt;
    const std::string run = " (the run at line " + std::to_string(runLine) + " is not computed)";
    const std::string reason = input_rules::terminalLine(r.reason);
    if (const auto place = s.wrote(r.setting))
        return file + ":" + std::to_string(place->line) + ": \"" + place->keyword + "\": " + reason + run;
    return file + ":" + std::to_string(runLine) + ": " + reason + run;
}

} // namespace

namespace {

// Why the runs of one script go to the window (`whose` names the script in the reason: "the
// script's"), the state going on from the scripts before it.
std::optional<std::string> reasonOfRuns(ScriptState& s, const files::BatchScript& script, const std::string& whose)
{
    std::optional<std::string> why;
    s.startScript();
    walkRuns(s, script, [&](std::int64_t run, int) {
        s.takeRunNotes();
        if (!s.windowOnly().empty()) {
            why = runAsked(whose, run, s.windowOnly());
            return false;
        }
        // The window writes no record of the Debye analysis: its runs are computed, or refused
        // with their reason, here.
        if (s.side().graph == kinds::Graph::DebyeAnalysis)
            return true;
        // An impulse response without a pulse, a shaped beam for a method or graph without its sums
        // (the light turned back to the plane wave), an imaginary part typed below 0, a graph of
        // efficiencies without a method that computes them (the method set to Mie), or a box the
        // window's New plot refuses: the run is refused here, naming the keyword that wrote the box.
        if (s.pulseRefusal() || s.layeredGraphRefusal() || s.beamMethodRefusal() || s.imaginaryPartRefusal() || s.secondParameterRefusal() ||
            s.graphMethodRefusal() || s.judgeEntries())
            return true;
        // The window's later checks: a run they refuse is refused here with the window's words,
        // unless the window does more than refuse it; a warning is said, and the run computed.
        if (const auto says = s.checksSay(); says.refusal) {
            if (!says.windowActs)
                return true;
            why = whose + " run " + std::to_string(run + 1) + " has settings of which the window says \"" +
                  *says.refusal + "\"";
            return false;
        }
        if (s.uncoveredBoxRefusal())
            return true;
        const engine::RequestOf r = engine::requestOf(s.settings(), s.indexData());
        // A request the settings cannot form is refused here in the window's words: layers the
        // inhomogeneous sphere's dialog cannot form (naming the keyword that wrote them), an order
        // the ray-order selection refuses, an index the look-up cannot give at the run's
        // wavelength (the warnings that go with an index are said on the run's line, and the run
        // computed).
        // (The impulse response's pulse formed before its carrier was typed anew, about which no
        // pulse has a band: the window computes the pulse its dialog formed, which a request of
        // the box's carrier does not hold.)
        if (!r.request && r.setting == "impulse") {
            why = runAsked(whose, run, "an impulse response's pulse formed about another carrier");
            return false;
        }
        if (!r.request)
            return true;
        // A beam the window's steps before its sums cannot take is refused here with their words;
        // their warnings are said and the run computed.
        if (beamStepsSay(s, *r.request).refusal)
            return true;
        if (!engine::covers(*r.request) || !recordedFromResult(s, *r.request)) {
            why = runAsked(whose, run, std::string(kinds::rowOf(r.request->graph).text) + "/" +
                                    std::string(kinds::rowOf(r.request->method).name));
            return false;
        }
        s.ran(*r.request);
        return true;
    });
    return why;
}

} // namespace

std::optional<std::string> windowReason(const files::BatchScript& script, const std::vector<ListedScript>& listed)
{
    if (script.fileList && listed.size() != script.fileNames.size())
        return std::string("a list of batch files runs in the window");
    ScriptState s;
    std::optional<std::string> why;
    if (!script.fileList)
        why = reasonOfRuns(s, script, "the script's");
    for (std::size_t i = 0; !why && i < listed.size(); ++i)
        why = reasonOfRuns(s, listed[i].second, "the listed " + script.fileNames[i] + "'s");
    if (!why && !s.windowOnly().empty())
        why = "the script asks for " + s.windowOnly() + ", which runs in the window";
    return why;
}

std::optional<std::string> windowReasonOfFile(const std::string& batchFile)
{
    std::ostringstream ignored;
    const auto read = readBatchFile(batchFile, files::BatchHeader::Required, ignored);
    if (!read)
        return std::nullopt;
    if (!read->script.fileList)
        return windowReason(read->script);
    const auto listed = readListedScripts(batchFile, read->script);
    return listed ? windowReason(read->script, *listed) : std::nullopt;
}

std::optional<std::vector<ListedScript>> readListedScripts(const std::string& listFile, const files::BatchScript& list)
{
    std::vector<ListedScript> listed;
    std::ostringstream ignored;
    const std::filesystem::path folder = std::filesystem::path(listFile).parent_path();
    for (const std::string& entry : list.fileNames) {
        const std::string path = folder.empty() ? entry : (folder / entry).string();
        auto read = readBatchFile(path, files::BatchHeader::AnyItem, ignored);
        if (!read)
            return std::nullopt;
        listed.emplace_back(path, std::move(read->script));
    }
    return listed;
}


namespace {

// What one batch shares over its scripts: the command, its plan, the records' clock, the
// terminal, and what its runs came to.
struct BatchRun {
    const BatchCommand& c;
    const BatchPlan& plan;
    const Clock& clock;
    std::ostream& err;
    Said& said;
    std::int64_t taken = 0, records = 0;
};

// One script of the batch: the path its runs' messages name, the name each run's line gives, and
// the record file it writes, with the name its messages give it.
struct ScriptTarget {
    const files::BatchScript& script;
    std::string path, name, output, outputName;
};

enum class Wrote { Records, Nothing, Failed };

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// What the keywords met (their look-ups of the indices, the checks of a redraw), outside any run.
void sayNotes(BatchRun& b, ScriptState& s)
{
    for (const std::string& note : s.takeNotes())
        b.said(note);
}

} // namespace

std::optional<engine::RunRequest> checkedRequest(ScriptState& s, const std::string& path, int line,
                                                 const std::function<void(const std::string&)>& say)
{
    const std::string where = path + ":" + std::to_string(line) + ": ";
    for (const std::string& note : s.takeRunNotes())
        say(where + note);
    // The window's first checks of a run: an impulse response without a pulse refused, before
    // anything is corrected; a coated or an inhomogeneous sphere on a graph it has no calculation
    // for refused; a shaped beam for a method or graph without its sums refused, the
    // light turned back to the plane wave; an imaginary part below 0 refused, the box set to 0; the
    // second parameter of a map or an impulse response refused; a graph of efficiencies without a
    // method that computes them refused, the method set to Mie.
    std::optional<std::string> refusal = s.pulseRefusal();
    if (!refusal)
        refusal = s.layeredGraphRefusal();
    if (!refusal)
        refusal = s.beamMethodRefusal();
    if (!refusal)
        refusal = s.imaginaryPartRefusal();
    if (!refusal)
        refusal = s.secondParameterRefusal();
    if (!refusal)
        refusal = s.graphMethodRefusal();
    if (!refusal)
        refusal = s.judgeEntries();
    if (!refusal) {
        const ScriptState::CheckSays says = s.checksSay();
        for (const ScriptState::CheckSays::Message& m : says.said)
            say(where + m.text);
        if (says.refusal)
            return std::nullopt;
    }
    if (!refusal)
        refusal = s.uncoveredBoxRefusal();
    if (refusal) {
        say(where + *refusal);
        return std::nullopt;
    }
    engine::RequestOf r = engine::requestOf(s.settings(), s.indexData());
    if (!r.request) {
        // The engine's reason is the window's message (an index undefined at the run's wavelength
        // in three lines): the run's line says it on one.
        say(profileRefusal(s, r, path, line).value_or(where + input_rules::terminalLine(r.reason)));
        return std::nullopt;
    }
    // A warning that goes with an index (a Sellmeier material beyond its range, an imaginary
    // part of the relative index below 0, at a point of a scan) is said once on the run's line,
    // as the window's message box is; the run is computed with the index as found.
    for (const engine::IndexWarning& p : r.request->indexWarnings)
        say(where + input_rules::terminalLine(p.prompt));
    // A run that would not fit in memory is refused before anything is computed, as the window's
    // New plot refuses it.
    if (const auto tooLarge = memoryRefusal(s, *r.request)) {
        say(where + *tooLarge);
        return std::nullopt;
    }
    const BeamStepsSay beam = beamStepsSay(s, *r.request);
    if (beam.refusal) {
        say(where + *beam.refusal);
        return std::nullopt;
    }
    for (const std::string& warning : beam.warnings)
        say(where + warning);
    return std::move(r.request);
}

namespace {

// One run of a script: its checks, then the engine's run and its record. What it came to, as a
// run's line says it.
const char* runOnce(BatchRun& b, ScriptState& s, const std::string& path, int line, TextFileWriter& out)
{
    const auto request = checkedRequest(s, path, line, [&b](const std::string& said) { b.said(said); });
    if (!request)
        return "refused";
    const std::string where = path + ":" + std::to_string(line) + ": ";
    const engine::RunResult result = engine::run(*request);
    // The Debye series' orders drawn though a partial wave's grow without bound: said on the run's
    // line, as the window's message box says it once a run; the record is the run's as computed.
    if (const auto& past = result.series.pastTheSphere)
        b.said(where + orderPastTheSphereText(*past, " "));
    // The engine's reason is the window's message, whose line breaks the terminal's line does not take.
    if (!result.complete()) {
        b.said(where + input_rules::terminalLine(result.reason));
        return result.outcome == engine::Outcome::Stopped ? "stopped" : "refused";
    }
    s.ran(result);
    files::writeBatchRecord(out, recordOf(s, result, b.clock.dateTimeText()));
    return "completed";
}

// The runs of one script into its record file, the state going on from the scripts before it (a
// list's files run one after another in one window). Nothing: no run completed, and no file was
// written (a part's file is written whatever its runs came to); Failed: the file could not be
// written, which is said.
Wrote runScript(BatchRun& b, ScriptState& s, const ScriptTarget& t)
{
    const BatchCommand& c = b.c;
    ReplacingFileWriter file(t.output, c.force ? ReplacingFileWriter::Existing::Replace
                                               : ReplacingFileWriter::Existing::Keep);
    const auto writeFailure = [&](const std::string& reason) {
        b.said("arcolux: File error: The file " + t.outputName + " could not be written (" + reason +
               "). An existing file of that name is unchanged.");
        return Wrote::Failed;
    };
    if (!file.ok())
        return writeFailure(file.error());
    const std::int64_t runs = files::batchRunCount(t.script);
    const files::RunShare& share = b.plan.share;
    std::optional<files::PartFileLines> part;
    if (c.parts > 0) {
        part.emplace(files::PartLabel{files::batchIdentity(b.plan.read.bytes), c.part, c.parts, runs,
                                      {share.first, std::min(share.end, runs)}});
        part->begin(file.out());
    }
    const std::int64_t recordsBefore = b.records;
    s.startScript();
    const bool written = walkRuns(s, t.script, [&](std::int64_t run, int line) {
        sayNotes(b, s);
        // A run before the part's share is checked but not computed: the corrections its checks
        // make and what its run leaves in the settings carry on to the runs after it, so that the
        // share starts from the state the whole batch has there. Its messages are the whole
        // batch's to say.
        if (run < share.first) {
            if (const auto request = checkedRequest(s, t.path, line, [](const std::string&) {}))
                s.ran(*request);
            return true;
        }
        if (!share.contains(run))
            return true;
        ++b.taken;
        const std::string_view outcome = runOnce(b, s, t.path, line, file.out());
        if (outcome == "completed") {
            ++b.records;
            if (part)
                part->completed();
        } else if (part) {
            part->failed(file.out(), run, std::string(outcome));
        }
        if (!c.quiet)
            b.err << "arcolux: " << t.name << ": run " << run + 1 << " of " << runs << ": " << outcome << '\n';
        return file.ok();
    });
    sayNotes(b, s);
    if (written && b.records == recordsBefore && !part) {
        file.abandon();
        return Wrote::Nothing;
    }
    if (written && part)
        part->end(file.out());
    if (written && file.commit())
        return Wrote::Records;
    const std::string reason = file.error();
    file.abandon();
    return writeFailure(reason);
}

// The record files a batch did not write because none of their runs completed, said as the
// window's batch says them: files of those names are left as they were.
void sayUnwritten(BatchRun& b, const std::vector<const ScriptTarget*>& targets)
{
    if (targets.empty())
        return;
    std::string shown;
    bool kept = false;
    for (const ScriptTarget* t : targets) {
        shown += (shown.empty() ? "" : ", ") + t->outputName;
        kept = kept || std::filesystem::exists(t->output);
    }
    std::string text = targets.size() == 1 ? "No run of the batch completed, so " + shown + " was not written."
                                         : "No run completed for these result files, so they were not written: " +
                                               shown + ".";
    if (kept)
        text += targets.size() == 1 ? " The file of that name is left as it was." : " Files of those names are left as they were.";
    b.said("arcolux: Batch file: " + fileNameOf(b.c.batchFile) + ": " + text);
}

} // namespace

int runBatchWithoutWindow(const BatchCommand& c, std::ostream& out, std::ostream& err)
{
    int status = 1;
    const auto plan = planBatch(c, out, err, status);
    if (!plan)
        return status;
    std::optional<FixedDateClock> fixedDate;
    if (const auto date = sourceDate())
        fixedDate.emplace(*date);
    const Clock& clock = fixedDate ? static_cast<const Clock&>(*fixedDate) : currentClock();
    Said said(err);
    BatchRun b{c, *plan, clock, err, said};

    // A script's records go to its file; a list's files run in turn, each into the record file
    // beside it, from the state the one before left.
    std::vector<ScriptTarget> targets;
    const files::BatchScript& script = plan->read.script;
    if (!script.fileList)
        targets.push_back({script, c.batchFile, fileNameOf(c.batchFile), plan->output, fileNameOf(plan->output)});
    for (std::size_t i = 0; script.fileList && i < plan->listed.size(); ++i)
        targets.push_back({plan->listed[i].second, plan->listed[i].first, script.fileNames[i], plan->outputs[i],
                           files::listedOutputName(script.fileNames[i])});
    ScriptState s;
    std::vector<const ScriptTarget*> unwritten;
    bool failed = false;
    for (std::size_t i = 0; !failed && i < targets.size(); ++i) {
        const Wrote w = runScript(b, s, targets[i]);
        failed = w == Wrote::Failed;
        if (w == Wrote::Nothing)
            unwritten.push_back(&targets[i]);
    }
    sayUnwritten(b, unwritten);
    if (failed)
        return 1;
    if (b.records < b.taken) {
        err << "arcolux: " << b.taken - b.records << " of " << b.taken
            << " runs did not complete: the records of those runs are missing\n";
        return 1;
    }
    if (!c.quiet && !script.fileList)
        err << "arcolux: " << b.records << " records written to " << plan->output << '\n';
    return 0;
}

} // namespace batch
