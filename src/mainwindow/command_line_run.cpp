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

// The boxes of a batch without a window as lines of a terminal, each said once: a box that a
// run met is "FILE:LINE: ...", the line of that run's "run", without the window's words about
// red boxes; any other is "arcolux: TITLE: ...".
class TerminalMessages {
public:
    TerminalMessages(std::ostream& err, std::string batchFile) : err_(err), batchFile_(std::move(batchFile)) {}
    void watch(const Form1* f) { form_ = f; }
    void operator()(const QString& title, const QStringList& lines)
    {
        if (form_ != nullptr && form_->BatchShare.checkingOnly)
            return;
        const std::string said = input_rules::terminalLine(lines.join('\n').toStdString());
        std::string line;
        if (form_ != nullptr && form_->BatchShare.runLine > 0)
            line = scriptPath() + ":" + std::to_string(form_->BatchShare.runLine) + ": " + said;
        else
            line = "arcolux: " + title.toStdString() + ": " + said;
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
    int status = 1;
    const auto plan = planBatch(c, out, err, status);
    if (!plan)
        return status;
    const files::BatchScript& script = plan->read.script;
    const std::string& output = plan->output;
    const files::RunShare& share = plan->share;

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
    f->GivenFiles = {absolutePath(c.batchFile), absolutePath(output)};
    f->BatchShare.first = share.first;
    f->BatchShare.end = share.end;
    f->BatchShare.part = c.part;
    f->BatchShare.parts = c.parts;
    f->BatchShare.identity = files::batchIdentity(plan->read.bytes);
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
