#include "mainwindow/command_line_run.h"

#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "files/batch_parts.h"
#include "files/batch_script.h"
#include "files/ui/batch_run.h"
#include "colour/ui/light_source_menu.h"
#include "distributions/ui/distributions.h"
#include "files/ui/result_file_window.h"
#include "refractive/ui/refractive_menus.h"
#include "mainwindow/form1.h"
#include "mainwindow/input_rules.h"
#include "mainwindow/startup.h"
#include "platform/core/clock.h"
#include "platform/core/file_access.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"
#include "platform/core/text_file.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"

namespace {

using tk::CR;
using tk::qs;

enum class Kind { Results, Batch, Index, Sizes, Spectrum, Other };

Kind kindOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "mie" || suffix == "mut")
        return Kind::Results;
    if (suffix == "rix")
        return Kind::Index;
    if (suffix == "dis")
        return Kind::Sizes;
    if (suffix == "spe")
        return Kind::Spectrum;
    return suffix == "min" ? Kind::Batch : Kind::Other;
}

// A data file of an input, read as its menu item reads it (the file dialog taking the file
// named): the sphere's refractive index (.rix), the size distribution (.dis), the light source
// (.spe). The graph on show stays; the next New plot computes with the file.
void readInputFile(Form1& f, Kind kind)
{
    switch (kind) {
    case Kind::Index: mnuRI_File1_Click(f); break;
    case Kind::Sizes: mnuSizeDist_Click(f); break;
    case Kind::Spectrum: readSpectrumFileGiven(f); break;
    default: break;
    }
}

void refuse(const QString& name, const QString& why)
{
    tk::MsgBox(name + CR + why + CR + "The file was not opened.", tk::OkOnly | tk::IconExclamation, "Open a file");
}

// Runs the batch file at `path` after the user agreed; true when it ran.
bool offerBatch(Form1& f, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (tk::MsgBox("Run the batch file " + name + "?" + CR + "Its records go to a batch result file (.mut) that you choose next.",
                   tk::YesNo | tk::IconQuestion, "Batch file: " + name) != tk::Yes)
        return false;
    f.GivenFiles = {path.toStdString()};
    mnuBatchFile_Click(f);
    f.GivenFiles.clear();
    return true;
}

// The date and time that SOURCE_DATE_EPOCH fixes for the records, when it holds a number of
// seconds.
std::optional<std::string> sourceDate()
{
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr)
        return std::nullopt;
    const std::string_view digits(text);
    std::int64_t seconds = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || seconds < 0)
        return std::nullopt;
    return utcDateTimeText(seconds);
}

// The boxes of a batch without a window as lines of a terminal, each said once: a box that a
// run met is "FILE:LINE: ...", the line of that run's "run", without the window's words about
// red boxes; any other is "arcolux: TITLE: ...".
class TerminalMessages {
public:
    TerminalMessages(std::ostream& err, std::string batchFile) : err_(err), batchFile_(std::move(batchFile)) {}
    void watch(const Form1* f) { form_ = f; }
    void operator()(const QString& title, const QStringList& lines)
    {
        const QString windowWords = QString::fromStdString(input_rules::incorrectEntryPrompt()).trimmed();
        QStringList kept;
        for (const QString& l : lines)
            if (l.trimmed() != windowWords && !l.trimmed().isEmpty())
                kept << l.trimmed();
        std::string line;
        if (form_ != nullptr && form_->BatchShare.runLine > 0)
            line = scriptPath() + ":" + std::to_string(form_->BatchShare.runLine) + ": " + kept.join(' ').toStdString();
        else
            line = "arcolux: " + title.toStdString() + ": " + kept.join(' ').toStdString();
        if (said_.insert(line).second)
            err_ << line << '\n';
    }

private:
    // The script of the run under way: the batch file, or the listed file beside it.
    std::string scriptPath() const
    {
        if (form_->FileNamesMode != 1)
            return batchFile_;
        const std::string folder = std::filesystem::path(batchFile_).parent_path().string();
        return folder.empty() ? form_->ListedInputName : folder + "/" + form_->ListedInputName;
    }
    std::ostream& err_;
    std::string batchFile_;
    const Form1* form_ = nullptr;
    std::set<std::string> said_;
};

// A batch file read and checked as the batch checks it: its bytes and script, or nothing after
// its line on `err`.
struct ReadScript {
    std::string bytes;
    files::BatchScript script;
};
std::optional<ReadScript> readScript(const std::string& path, files::BatchHeader header, std::ostream& err)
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
    return ReadScript{std::move(file.bytes), std::get<files::BatchScript>(std::move(r))};
}

// The path from the root (as given where the current folder is gone).
std::string absolutePath(const std::filesystem::path& path)
{
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(path, ec);
    return (ec ? path : whole).string();
}

std::string inFolderOf(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : (std::filesystem::path(folder) / name).string();
}

// The runs of a script (those of `share`) as a dry run lists them, one line each.
void listRuns(const std::string& path, const files::BatchScript& script, const files::RunShare& share,
              std::ostream& out)
{
    const std::int64_t runs = files::batchRunCount(script);
    std::int64_t run = 0;
    files::forEachRun(script, [&](const files::PlannedRun& r) {
        if (share.contains(run)) {
            out << path << ':' << r.line << ": run " << run + 1 << " of " << runs;
            if (!r.parameter.empty())
                out << ": " << r.parameter << ' ' << plainText(r.value);
            out << '\n';
        }
        ++run;
    });
}

// A dry run's list: the runs of the batch (of its share, for a part), or of each listed file, and
// their count and the file they would go to.
void listBatch(const BatchCommand& c, const files::BatchScript& script,
               const std::vector<std::pair<std::string, files::BatchScript>>& listed,
               const std::vector<std::string>& outputs, const files::RunShare& share, std::ostream& out)
{
    if (!script.fileList) {
        const std::int64_t runs = files::batchRunCount(script);
        listRuns(c.batchFile, script, share, out);
        out << c.batchFile << ": ";
        if (c.parts > 0)
            out << "part " << c.part << " of " << c.parts << ": runs " << files::runsText(share) << " of ";
        out << runs << (c.parts > 0 ? "" : runs == 1 ? " run" : " runs") << ", records to " << outputs.front() << '\n';
        return;
    }
    std::int64_t total = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::int64_t n = files::batchRunCount(listed[i].second);
        listRuns(listed[i].first, listed[i].second, {}, out);
        out << listed[i].first << ": " << n << (n == 1 ? " run" : " runs") << ", records to " << outputs[i] << '\n';
        total += n;
    }
    out << c.batchFile << ": " << listed.size() << " batch files, " << total << " runs\n";
}

} // namespace

void openGivenFiles(Form1& f, const std::vector<std::string>& paths)
{
    bool first = true;
    for (const std::string& given : paths) {
        const QString path = QFileInfo(qs(given)).absoluteFilePath();
        const QString name = QFileInfo(path).fileName();
        const Kind kind = kindOf(path);
        if (kind == Kind::Other) {
            refuse(name, "Arcolux opens result files (.mie), batch result files (.mut), batch files (.min) and "
                         "the data files of refractive index (.rix), size distribution (.dis) and light source "
                         "(.spe).");
        } else if (kind == Kind::Index || kind == Kind::Sizes || kind == Kind::Spectrum) {
            f.GivenFiles = {path.toStdString()};
            readInputFile(f, kind);
        } else if (kind == Kind::Batch) {
            if (first)
                first = !offerBatch(f, path);
            else
                refuse(name, "A batch file runs only as the first file named.");
        } else if (first) {
            f.GivenFiles = {path.toStdString()};
            first = !Read_File(f);
        } else {
            f.GivenFiles = {path.toStdString()};
            mnuOverplot_Click(f);
        }
        f.GivenFiles.clear();
    }
}

int runBatchCommand(const BatchCommand& c, std::ostream& out, std::ostream& err)
{
    TerminalMessages messages(err, c.batchFile);
    tk::useUnattendedUi([&messages](const QString& title, const QStringList& lines) { messages(title, lines); });
    const auto read = readScript(c.batchFile, files::BatchHeader::Required, err);
    if (!read)
        return 1;
    const files::BatchScript& script = read->script;
    if (script.fileList && (c.parts > 0 || !c.outputFolder.empty())) {
        err << "arcolux: " << c.batchFile
            << ": a list of batch files writes each listed file's records beside it and is not cut into parts;"
               " run it without --output and --part, or run each listed file; nothing was written\n";
        return 1;
    }
    const std::filesystem::path input(c.batchFile);
    const std::string inputFolder = input.parent_path().string();
    const std::string folder = c.outputFolder.empty() ? inputFolder : c.outputFolder;
    std::string outputName = files::listedOutputName(input.filename().string());
    const std::int64_t runs = files::batchRunCount(script);
    files::RunShare share;
    if (c.parts > 0) {
        outputName = files::partFileName(outputName, c.part, c.parts);
        share = files::partShare(runs, c.part, c.parts);
    }
    const std::string output = inFolderOf(folder, outputName);

    // What the batch will write, each file's folder found writable and the file not there
    // (unless --force), before anything is computed. A listed file is checked as the window
    // checks it when the list runs; here it is read for its runs and its record file.
    std::vector<std::string> outputs;
    std::vector<std::pair<std::string, files::BatchScript>> listed;
    if (script.fileList) {
        for (const std::string& entry : script.fileNames) {
            const std::string path = inFolderOf(inputFolder, entry);
            auto listedScript = readScript(path, files::BatchHeader::AnyItem, err);
            if (!listedScript)
                return 1;
            listed.emplace_back(path, std::move(listedScript->script));
            outputs.push_back(inFolderOf(inputFolder, files::listedOutputName(entry)));
        }
    } else {
        outputs.push_back(output);
    }
    for (const std::string& o : outputs) {
        if (const auto why = unwritableFolderReason(std::filesystem::path(o).parent_path().string())) {
            err << "arcolux: " << *why << "; nothing was computed\n";
            return 1;
        }
        if (!c.force && somethingAt(o)) {
            err << "arcolux: " << o << " exists; give --force to replace it; nothing was computed\n";
            return 1;
        }
    }
    if (c.dryRun) {
        listBatch(c, script, listed, outputs, share, out);
        return 0;
    }
    if (c.parts > 0 && !c.quiet)
        err << "arcolux: " << c.batchFile << ": part " << c.part << " of " << c.parts << ", runs "
            << files::runsText(share) << " of " << runs << '\n';

    std::optional<FixedDateClock> fixedDate;
    if (const auto date = sourceDate())
        fixedDate.emplace(*date);
    std::optional<ScopedClock> clock;
    if (fixedDate)
        clock.emplace(*fixedDate);

    // The window as the program starts it, never shown: the batch computes and records as the
    // menu's Batch file does from a fresh start. It is laid out for the screen it is designed
    // for, whatever screen the platform reports (the offscreen one is smaller, and would be
    // warned about).
    tk::setScreenSize(1024, 768);
    auto f = std::make_unique<Form1>();
    messages.watch(f.get());
    if (!Form_Load(*f))
        return 1;
    f->GivenFiles = {absolutePath(input), absolutePath(output)};
    f->BatchShare.first = share.first;
    f->BatchShare.end = share.end;
    f->BatchShare.part = c.part;
    f->BatchShare.parts = c.parts;
    f->BatchShare.identity = files::batchIdentity(read->bytes);
    f->BatchShare.keepExisting = !c.force;
    if (!c.quiet)
        f->BatchShare.progress = [&err](const std::string& line) { err << "arcolux: " << line << '\n'; };
    const BatchSummary s = Read_Batch(*f);
    if (!s.started || !s.written)
        return 1;
    if (s.completed < s.runs) {
        err << "arcolux: " << s.runs - s.completed << " of " << s.runs
            << " runs did not complete: the records of those runs are missing\n";
        return 1;
    }
    if (!script.fileList && !c.quiet)
        err << "arcolux: " << s.completed << " records written to " << output << '\n';
    return 0;
}
