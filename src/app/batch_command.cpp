/*
 * Takes a batch from its path to a plan ready to run, or to a dry run's list; no run is computed
 * here. planBatch leads: it reads the script through readBatchFile, derives the record names and
 * the share of the runs, checks each output, and only then returns. A refusal is a line on `err`
 * and an empty optional. A dry run returns empty too, so callers must read `status` to tell the
 * two apart.
 */
#include "app/batch_command.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/file_access.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"
#include "platform/core/text_file.h"

namespace {

// With folder "runs" and name "a.mut" this gives "runs/a.mut". An absolute name replaces the
// folder, as the path operator / does.
std::string inFolderOf(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : (std::filesystem::path(folder) / name).string();
}

// The runs of a script (those of `share`) as a dry run lists them, one line each.
void listRuns(const std::string& path, const files::BatchScript& script, const files::RunShare& share,
              std::ostream& out)
{
    const std::int64_t runs = files::batchRunCount(script);
    // Counted from 0, as the share is asked; the printed number is one more.
    std::int64_t run = 0;
    files::forEachRun(script, [&](const files::PlannedRun& r) {
        if (share.contains(run)) {
            out << path << ':' << r.line << ": run " << run + 1 << " of " << runs;
            if (!r.parameter.empty())
                out << ": " << r.parameter << ' ' << plainText(r.value);
            out << '\n';
        }
        // Runs outside the share count too, so a part's lines carry the run numbers of the whole
        // batch.
        ++run;
    });
}

// A dry run's list: the runs of the batch (of its share, for a part), or of each listed file, and
// their count and the file they would go to.
void listBatch(const BatchCommand& c, const BatchPlan& p, std::ostream& out)
{
    const files::BatchScript& script = p.read.script;
    if (!script.fileList) {
        listRuns(c.batchFile, script, p.share, out);
        out << c.batchFile << ": ";
        // For a part the word "runs" already stands before the range, so the line below prints the
        // bare total: "10" for a part, "10 runs" or "1 run" for a whole batch.
        if (c.parts > 0)
            out << "part " << c.part << " of " << c.parts << ": runs " << files::runsText(p.share) << " of ";
        out << p.runs << (c.parts > 0 ? "" : p.runs == 1 ? " run" : " runs") << ", records to " << p.outputs.front()
            << '\n';
        return;
    }
    std::int64_t total = 0;
    for (std::size_t i = 0; i < p.listed.size(); ++i) {
        const std::int64_t n = files::batchRunCount(p.listed[i].second);
        // A list is not cut into parts, so this is the same default share that a whole batch keeps
        // in its plan.
        listRuns(p.listed[i].first, p.listed[i].second, {}, out);
        // outputs[i] belongs to listed[i] because planBatch adds to both in the same turn of its
        // loop.
        out << p.listed[i].first << ": " << n << (n == 1 ? " run" : " runs") << ", records to " << p.outputs[i] << '\n';
        total += n;
    }
    out << c.batchFile << ": " << p.listed.size() << " batch files, " << total << " runs\n";
}

} // namespace

std::string wayWithoutWindow() { return "runs without a window: the engine computes every run"; }

// `why` is a piece of a line: planBatch puts the batch file's name before it and the line's end
// after it.
std::string wayInTheWindow(const std::string& why) { return "runs in the window: " + why; }

std::optional<std::string> sourceDate()
{
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    // Tested first, as a string_view must not be made from a null pointer.
    if (text == nullptr)
        return std::nullopt;
    const std::string_view digits(text);
    std::int64_t seconds = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // The number must fill the whole text: "12x", " 12", an empty value, a negative number and one
    // too large for 64 bits all count as no date, while "0" is a valid one.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || seconds < 0)
        return std::nullopt;
    return utcDateTimeText(seconds);
}

std::optional<ReadScript> readBatchFile(const std::string& path, files::BatchHeader header, std::ostream& err)
{
    FileBytes file = readFileBytes(path);
    if (!file.ok()) {
        err << "arcolux: " << path << ": the file cannot be read: " << file.error << "; nothing was written\n";
        return std::nullopt;
    }
    TextFileReader in = TextFileReader::fromBytes(file.bytes);
    files::BatchReadResult r = files::readBatchScript(in, header);
    if (const auto* refusal = std::get_if<files::BatchRefusal>(&r)) {
        err << files::batchRefusalLine(*refusal, path) << "; nothing was written\n";
        return std::nullopt;
    }
    // The bytes are moved out only now that the reader has gone through them.
    return ReadScript{std::move(file.bytes), std::get<files::BatchScript>(std::move(r))};
}

std::string absolutePath(const std::string& path)
{
    std::error_code ec;
    // The form with an error code reports failure without throwing. The file need not exist, and
    // symbolic links are not resolved.
    const std::filesystem::path whole = std::filesystem::absolute(path, ec);
    return ec ? path : whole.string();
}

std::optional<BatchPlan> planBatch(const BatchCommand& c, std::ostream& out, std::ostream& err, int& status)
{
    // Set before anything can fail, so that each refusal below leaves 1; only a finished dry run
    // and a finished plan set 0.
    status = 1;
    auto read = readBatchFile(c.batchFile, files::BatchHeader::Required, err);
    if (!read)
        return std::nullopt;
    BatchPlan p{std::move(*read)};
    const files::BatchScript& script = p.read.script;
    if (script.fileList && (c.parts > 0 || !c.outputFolder.empty())) {
        err << "arcolux: " << c.batchFile
            << ": a list of batch files writes each listed file's records beside it and is not cut into parts;"
               " run it without --output and --part, or run each listed file; nothing was written\n";
        return std::nullopt;
    }
    const std::filesystem::path input(c.batchFile);
    const std::string inputFolder = input.parent_path().string();
    const std::string folder = c.outputFolder.empty() ? inputFolder : c.outputFolder;
    std::string outputName = files::listedOutputName(input.filename().string());
    // Counted before the share, which partShare cuts out of this number.
    p.runs = files::batchRunCount(script);
    if (c.parts > 0) {
        outputName = files::partFileName(outputName, c.part, c.parts);
        p.share = files::partShare(p.runs, c.part, c.parts);
    }
    p.output = inFolderOf(folder, outputName);

    // What the batch will write, each file's folder found writable and the file not there
    // (unless --force), before anything is computed. A listed file is checked as the window
    // checks it when the list runs; here it is read for its runs and its record file.
    if (script.fileList) {
        // Entries are taken from the list's own folder, not the current one. One entry that cannot
        // be read refuses the whole list, before any of its files has run.
        for (const std::string& entry : script.fileNames) {
            const std::string path = inFolderOf(inputFolder, entry);
            auto listedScript = readBatchFile(path, files::BatchHeader::AnyItem, err);
            if (!listedScript)
                return std::nullopt;
            p.listed.emplace_back(path, std::move(listedScript->script));
            p.outputs.push_back(inFolderOf(inputFolder, files::listedOutputName(entry)));
        }
    } else {
        p.outputs.push_back(p.output);
    }
    // All outputs are checked before the plan is returned, so a list is refused at the start and
    // not halfway through.
    for (const std::string& o : p.outputs) {
        if (const auto why = unwritableFolderReason(std::filesystem::path(o).parent_path().string())) {
            err << "arcolux: " << *why << "; nothing was computed\n";
            return std::nullopt;
        }
        if (!c.force && somethingAt(o)) {
            err << "arcolux: " << o << " exists; give --force to replace it; nothing was computed\n";
            return std::nullopt;
        }
    }
    // Placed after the checks, so that a dry run meets the same refusals as a real one.
    if (c.dryRun) {
        listBatch(c, p, out);
        status = 0;
        return std::nullopt;
    }
    // Progress lines go to `err`, which keeps `out` for the dry run's list.
    if (!c.quiet && !c.way.empty())
        err << "arcolux: " << input.filename().string() << ": " << c.way << '\n';
    if (c.parts > 0 && !c.quiet)
        err << "arcolux: " << c.batchFile << ": part " << c.part << " of " << c.parts << ", runs "
            << files::runsText(p.share) << " of " << p.runs << '\n';
    status = 0;
    return p;
}
