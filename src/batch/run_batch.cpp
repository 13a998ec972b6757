#include "batch/run_batch.h"

#include <filesystem>
#include <set>
#include <string_view>

#include "batch/beam_steps.h"
#include "batch/record_of.h"
#include "batch/script_state.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "files/batch_parts.h"
#include "files/batch_record.h"
#include "platform/core/clock.h"
#include "platform/core/replace_file.h"
#include "platform/core/text_file.h"
#include "settings/kinds_rows.h"

namespace batch {

namespace {

using files::BatchItem;
using K = files::BatchKeyword;

// Each run of a script in its order: the state's values written for it (a stepped run's value),
// then `visit(run, line)` with the run's index from 0; after every "run", the range it used
// belongs to its graph. Stops when `visit` says false.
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
            if (!visit(run++, item.line))
                return false;
        } else {
            files::StepValues values(*s.side().step);
            float v = 0;
            while (values.next(v)) {
                s.writeStepValue(v);
                if (!visit(run++, item.line))
                    return false;
            }
        }
        s.runTook();
    }
    return true;
}

std::string runAsked(std::int64_t run, const std::string& what)
{
    return "the script's run " + std::to_string(run + 1) + " asks for " + what + ", which runs in the window";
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
    if (const auto place = s.wrote(r.setting))
        return file + ":" + std::to_string(place->line) + ": \"" + place->keyword + "\": " + r.reason + run;
    return file + ":" + std::to_string(runLine) + ": " + r.reason + run;
}

} // namespace

std::optional<std::string> windowReason(const files::BatchScript& script)
{
    if (script.fileList)
        return std::string("a list of batch files runs in the window");
    ScriptState s;
    std::optional<std::string> why;
    walkRuns(s, script, [&](std::int64_t run, int) {
        if (!s.windowOnly().empty()) {
            why = runAsked(run, s.windowOnly());
            return false;
        }
        // The window writes no record of the Debye analysis: its runs are computed, or refused
        // with their reason, here.
        if (s.side().graph == kinds::Graph::DebyeAnalysis)
            return true;
        if (s.judgeEntries()) {
            why = "the script's run " + std::to_string(run + 1) + " has an entry the window refuses, which it reports";
            return false;
        }
        // The window's later checks: a run they refuse is refused here with the window's words,
        // unless the window does more than refuse it; a warning is said, and the run computed.
        if (const auto says = s.checksSay(); says.refusal) {
            if (!says.windowActs)
                return true;
            why = "the script's run " + std::to_string(run + 1) + " has settings of which the window says \"" +
                  *says.refusal + "\"";
            return false;
        }
        const engine::RequestOf r = engine::requestOf(s.settings(), s.indexData());
        // The inhomogeneous sphere's dialog holds layers it cannot form: the run is refused here
        // with the keyword that wrote them.
        if (profileRefusal(s, r, {}, 0))
            return true;
        if (!r.request || !r.messages.empty()) {
            why = "the script's run " + std::to_string(run + 1) + " has a refractive index the window reports on";
            return false;
        }
        // A beam the window's steps before its sums cannot take is refused here with their words;
        // their warnings are said and the run computed.
        if (beamStepsSay(s, *r.request).refusal)
            return true;
        // The efficiencies' impulse response at another carrier than its dialog's pulse.
        if (s.pulseOfAnotherBand(*r.request)) {
            why = "the script's run " + std::to_string(run + 1) +
                  " asks for the efficiencies' impulse response at another carrier than the pulse its dialog "
                  "formed, which the window computes";
            return false;
        }
        if (!engine::covers(*r.request) || !recordedFromResult(s, *r.request)) {
            why = runAsked(run, std::string(kinds::rowOf(r.request->graph).text) + "/" +
                                    std::string(kinds::rowOf(r.request->method).name));
            return false;
        }
        s.ran(*r.request);
        return true;
    });
    if (!why && !s.windowOnly().empty())
        why = "the script asks for " + s.windowOnly() + ", which runs in the window";
    return why;
}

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
    const std::string name = std::filesystem::path(c.batchFile).filename().string();
    const std::string outputName = std::filesystem::path(plan->output).filename().string();
    Said said(err);

    ReplacingFileWriter file(plan->output, c.force ? ReplacingFileWriter::Existing::Replace
                                                   : ReplacingFileWriter::Existing::Keep);
    const auto writeFailure = [&](const std::string& reason) {
        said("arcolux: File error: The file " + outputName + " could not be written (" + reason +
             "). An existing file of that name is unchanged.");
        return 1;
    };
    if (!file.ok())
        return writeFailure(file.error());
    std::optional<files::PartFileLines> part;
    if (c.parts > 0) {
        part.emplace(files::PartLabel{files::batchIdentity(plan->read.bytes), c.part, c.parts, plan->runs,
                                      {plan->share.first, std::min(plan->share.end, plan->runs)}});
        part->begin(file.out());
    }

    ScriptState s;
    std::int64_t taken = 0, records = 0;
    const bool written = walkRuns(s, plan->read.script, [&](std::int64_t run, int line) {
        if (!plan->share.contains(run))
            return true;
        ++taken;
        const std::string where = c.batchFile + ":" + std::to_string(line) + ": ";
        const char* outcome = "refused";
        // The window's checks, in New plot's order: a refused entry, then its later checks, whose
        // warnings are said before the run is computed.
        std::optional<std::string> refusal = s.judgeEntries();
        if (!refusal) {
            const ScriptState::CheckSays says = s.checksSay();
            for (const std::string& warning : says.warnings)
                said(where + warning);
            refusal = says.refusal;
        }
        if (refusal) {
            said(where + *refusal);
        } else if (const engine::RequestOf r = engine::requestOf(s.settings(), s.indexData()); !r.request) {
            said(profileRefusal(s, r, c.batchFile, line).value_or(where + r.reason));
        } else if (const BeamStepsSay beam = beamStepsSay(s, *r.request); beam.refusal) {
            said(where + *beam.refusal);
        } else {
            for (const std::string& warning : beam.warnings)
                said(where + warning);
            const engine::RunResult result = engine::run(*r.request);
            if (result.complete()) {
                s.ran(result);
                files::writeBatchRecord(file.out(), recordOf(s, result, clock.dateTimeText()));
                outcome = "completed";
                ++records;
                if (part)
                    part->completed();
            } else {
                said(where + result.reason);
                if (result.outcome == engine::Outcome::Stopped)
                    outcome = "stopped";
            }
        }
        if (part && outcome != std::string_view("completed"))
            part->failed(file.out(), run, outcome);
        if (!c.quiet)
            err << "arcolux: " << name << ": run " << run + 1 << " of " << plan->runs << ": " << outcome << '\n';
        return file.ok();
    });
    if (!written) {
        const std::string reason = file.error();
        file.abandon();
        return writeFailure(reason);
    }
    if (records == 0 && c.parts == 0) {
        const bool kept = std::filesystem::exists(plan->output);
        file.abandon();
        said("arcolux: Batch file: " + name + ": No run of the batch completed, so " + outputName + " was not written." +
             (kept ? " The file of that name is left as it was." : ""));
    } else {
        if (part)
            part->end(file.out());
        if (!file.commit()) {
            const std::string reason = file.error();
            file.abandon();
            return writeFailure(reason);
        }
    }
    if (records < taken) {
        err << "arcolux: " << taken - records << " of " << taken
            << " runs did not complete: the records of those runs are missing\n";
        return 1;
    }
    if (!c.quiet)
        err << "arcolux: " << records << " records written to " << plan->output << '\n';
    return 0;
}

} // namespace batch
