#include "mainwindow/command_line_run.h"

#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>

#include "files/batch_parts.h"
#include "files/batch_script.h"
#include "files/ui/batch_run.h"
#include "colour/ui/light_source_menu.h"
#include "distributions/ui/distributions.h"
#include "files/ui/result_file_window.h"
#include "refractive/ui/refractive_menus.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/core/clock.h"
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

// The script of the batch file, checked as the batch checks it; nothing after its line on `err`.
std::optional<files::BatchScript> checkedScript(const BatchCommand& c, std::ostream& err)
{
    TextFileReader in(c.batchFile);
    if (!in.ok() || QFileInfo(qs(c.batchFile)).isDir()) {
        err << "arcolux: " << c.batchFile << ": this file cannot be read; nothing was written\n";
        return std::nullopt;
    }
    files::BatchReadResult r = files::readBatchScript(in, files::BatchHeader::Required);
    if (const auto* refusal = std::get_if<files::BatchRefusal>(&r)) {
        err << files::batchRefusalLine(*refusal, c.batchFile) << "; nothing was written\n";
        return std::nullopt;
    }
    auto& script = std::get<files::BatchScript>(r);
    if (script.fileList && (c.parts > 0 || !c.outputFolder.empty())) {
        err << "arcolux: " << c.batchFile
            << ": a list of batch files writes each listed file's records beside it and is not cut into parts;"
               " run it without --output and --part, or run each listed file; nothing was written\n";
        return std::nullopt;
    }
    return std::move(script);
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

int runBatchCommand(const BatchCommand& c, std::ostream& err)
{
    tk::useUnattendedUi([&err](const QString& line) { err << "arcolux: " << line.toStdString() << '\n'; });
    const auto script = checkedScript(c, err);
    if (!script)
        return 1;
    const QFileInfo input(qs(c.batchFile));
    const QDir folder(c.outputFolder.empty() ? input.absolutePath() : qs(c.outputFolder));
    if (!folder.exists()) {
        err << "arcolux: the folder " << folder.path().toStdString() << " does not exist; nothing was written\n";
        return 1;
    }
    std::string outputName = files::listedOutputName(input.fileName().toStdString());
    const std::int64_t runs = files::batchRunCount(*script);
    files::RunShare share;
    if (c.parts > 0) {
        outputName = files::partFileName(outputName, c.part, c.parts);
        share = files::partShare(runs, c.part, c.parts);
        err << "arcolux: " << c.batchFile << ": part " << c.part << " of " << c.parts << ", runs " << share.first + 1
            << " to " << share.end << " of " << runs << '\n';
    }
    const std::string output = folder.absoluteFilePath(qs(outputName)).toStdString();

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
    if (!Form_Load(*f))
        return 1;
    f->GivenFiles = {input.absoluteFilePath().toStdString(), output};
    f->BatchShare.first = share.first;
    f->BatchShare.end = share.end;
    f->BatchShare.part = c.parts > 0;
    f->BatchShare.progress = [&err](const std::string& line) { err << "arcolux: " << line << '\n'; };
    const BatchSummary s = Read_Batch(*f);
    if (!s.started || !s.written)
        return 1;
    if (s.completed < s.runs) {
        err << "arcolux: " << s.runs - s.completed << " of " << s.runs
            << " runs did not complete: the records of those runs are missing\n";
        return 1;
    }
    if (!script->fileList)
        err << "arcolux: " << s.completed << " records written to " << output << '\n';
    return 0;
}
