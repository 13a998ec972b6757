#include "files/ui/save_commands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "files/ui/batch_run.h"
#include "files/ui/file_dialog.h"
#include "files/ui/recent_files.h"
#include "files/ui/result_file_window.h"
#include "files/volume_file.h"
#include "graph/shown_curves.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/form1.h"
#include "files/ui/text_export_window.h"
#include "platform/core/clock.h"
#include "platform/core/replace_file.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/lblDebyeRays.h"

using kinds::GraphFamily;

bool SaveDispatch(Form1& f)
{
    select_save_filename(f);
    if (f.CancelFlag == 1)
        return false;
    bool written = false;
    switch (f.SaveType) {
    case 1: written = Save_Data(f); break;
    case 2: written = Save_Text(f); break;
    case 6: written = Save_ImpulsePlot2(f); break;
    case 4: written = save_Volume(f); break;
    default: break;
    }
    if (written) {
        // The results (as a result file, a text table or the volume's rows) are kept; with
        // overplotted results on show only the last calculation is, until the curves on show
        // are written too.
        if (f.SaveType != 6 && !overplotsOnShow(f))
            f.ShownUnsaved = false;
        tk::Beep();
        // A result file can be read back: it goes on top of the recent files.
        if (f.SaveType == 1)
            addRecentFile(f, chosenFilePath(f));
    }
    return written;
}

namespace {

// A run that was stopped or refused leaves arrays that hold no result (zeros, or a series cut
// short): nothing is saved of them, and no name is asked for.
bool resultsHeld(const Form1& f)
{
    if (!f.ResultsComplete)
        tk::MsgBox("There are no results to save", tk::OkOnly | tk::IconExclamation, "File error");
    return f.ResultsComplete;
}

} // namespace

// With overplotted results on show, a result file and the text export hold the last calculation
// only (the earlier ones are kept as the curves drawn, not as their runs' results): the user is
// told so and offered the curves on show as one table, as Copy curves as text gives them:
// beside the result file, or as the text export's file. Nothing to ask (false, no table) for a
// graph of one calculation; nothing to save on Cancel.
namespace {

enum class TableOfferFor { ResultFile, TextExport };
std::optional<bool> curvesTableOffer(Form1& f, TableOfferFor kind)
{
    if (!overplotsOnShow(f))
        return false;
    const QString count = QString::number(f.ShownSources.size());
    const bool resultFile = kind == TableOfferFor::ResultFile;
    const QString prompt =
        resultFile ? "The graph shows " + count + " results, and a result file holds one: the last calculation." +
                         QChar(13) + QChar(13) +
                         "Save all the curves on show as one table as well (a text file of the same name ending "
                         "in .txt)?"
                   : "The graph shows " + count + " results, and the text export writes one: the last calculation." +
                         QChar(13) + QChar(13) +
                         "Write all the curves on show as one table instead (the columns of Copy curves as text)?";
    const int answer = tk::MsgBox(prompt, tk::YesNoCancel | tk::IconQuestion,
                                  resultFile ? "Save results" : "Save numerical results as text file");
    if (answer == tk::Cancel)
        return std::nullopt;
    return answer == tk::Yes;
}

// Writes the curves on show as one table to `path`; once written, every result on show is saved.
bool writeCurvesTableFile(Form1& f, const std::string& path)
{
    const std::string text = graph::curvesTable(f.ShownAxes, shownCurvesToCopy(f), shownLegends(f));
    std::string error;
    const auto lines = [&](TextFileWriter& out) {
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t end = text.find('\n', from);
            if (end == std::string::npos)
                end = text.size();
            std::string_view line = std::string_view(text).substr(from, end - from);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            out.line(line);
            from = end + 1;
        }
    };
    if (!writeFileWhole(path, lines, &error)) {
        reportWriteFailure(f, error);
        return false;
    }
    f.ShownUnsaved = false;
    return true;
}

} // namespace

bool mayReplaceUnsaved(Form1& f, const QString& title, const QString& question)
{
    if (!f.ShownUnsaved || f.CalculationRunning)
        return true;
    const int answer = tk::MsgBox("The results on show have not been saved." + QString(QChar(13)) + QChar(13) + question,
                                  tk::YesNoCancel | tk::IconQuestion, title);
    if (answer == tk::No)
        return true;
    if (answer != tk::Yes)
        return false;
    mnuSave_Click(f);
    return !f.ShownUnsaved;
}

bool mayReadInPlaceOfUnsaved(Form1& f)
{
    return mayReplaceUnsaved(f, "Read previous results", "Save them before reading a file in their place?");
}

bool mayRunBatchInPlaceOfUnsaved(Form1& f)
{
    return mayReplaceUnsaved(f, "Batch file", "Save them before a batch runs in their place?");
}

void mnuSave_Click(Form1& f)
{
    // Results that no longer fit the window are refused before a name is asked for.
    if (!resultsHeld(f) || !resultsSavable(f))
        return;
    const std::optional<bool> table = curvesTableOffer(f, TableOfferFor::ResultFile);
    if (!table)
        return;
    f.SaveType = 1;
    if (!SaveDispatch(f) || !*table)
        return;
    std::string path = chosenFile(f);
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && path.find_first_of("/\\", dot) == std::string::npos)
        path.erase(dot);
    path += ".txt";
    writeCurvesTableFile(f, path);
}

void mnuSaveText_Click(Form1& f)
{
    if (!resultsHeld(f))
        return;
    const std::optional<bool> table = curvesTableOffer(f, TableOfferFor::TextExport);
    if (!table)
        return;
    f.SaveType = 2;
    if (!*table) {
        SaveDispatch(f);
        return;
    }
    select_save_filename(f);
    if (f.CancelFlag != 1 && writeCurvesTableFile(f, chosenFile(f)))
        tk::Beep();
}

void Save_ImpulsePlot1(Form1& f)
{
    // Without a chosen angle there is nothing to save: refused before a name is asked for.
    if (!impulseAngleChosen(f))
        return;
    f.SaveType = 6;
    SaveDispatch(f);
}

bool save_Volume(Form1& f)
{
    tk::setMousePointer(tk::MousePointer::Hourglass);
    files::VolumeFile v;
    v.dateTime = currentClock().dateTimeText();
    v.methodCaption = lblDebyeRays(f).caption().toStdString();
    // The inputs the results were computed with, whatever has been typed or chosen since.
    v.sphereMaterial = f.ranWith().sphereMaterial;
    v.mediumName = f.ranWith().mediumName;
    v.refractReal = f.run().refractReal;
    v.refractImag = f.run().refractImag;
    v.wavelength = f.run().lambda;
    v.oneWavelength = f.ranWith().wavelengthCount == 1;
    v.graphType = f.GraphType;
    // The points the calculation stored; only those the arrays hold.
    std::int32_t first = 1, last = f.VolumePoints - 1;
    if (f.GraphType == GraphFamily::VolumeN || f.GraphType == GraphFamily::VolumeRadius) {
        first = 0;
        last = clampedInt32(f.AnglePoints) - 1;
    }
    const bool positionScan = f.GraphType == GraphFamily::VolumeX || f.GraphType == GraphFamily::VolumeTime;
    for (std::int32_t i = first; i <= last; ++i) {
        if (!f.VolumeX.contains(i) || !f.IntensityPerp.contains(i))
            break;
        files::VolumeRow r;
        r.x = f.VolumeX[i];
        r.e1 = f.IntensityPerp[i];
        if (f.GraphType != GraphFamily::VolumeRadius) {
            if (!f.IntensityPara.contains(i) || !f.IntensityUnpol.contains(i))
                break;
            r.e2 = f.IntensityPara[i];
            r.e3 = f.IntensityUnpol[i];
        }
        if (positionScan) {
            if (!f.VolumeD1.contains(i) || !f.VolumeD2.contains(i) || !f.VolumeTheta.contains(i))
                break;
            r.d1 = f.VolumeD1[i];
            r.d2 = f.VolumeD2[i];
            r.theta = f.VolumeTheta[i];
        }
        v.rows.push_back(r);
    }
    std::string error;
    const bool written = writeFileWhole(chosenFile(f), [&](TextFileWriter& out) { files::writeVolumeFile(out, v); },
                                        &error);
    tk::setMousePointer(tk::MousePointer::Default);
    if (!written)
        reportWriteFailure(f, error);
    return written;
}

void connectResultFileHandlers(Form1& f)
{
    mnuRead(f).onClick = [&f] { mnuRead_Click(f); };
    mnuSave(f).onClick = [&f] { mnuSave_Click(f); };
    mnuSaveText(f).onClick = [&f] { mnuSaveText_Click(f); };
    mnuOverplot(f).onClick = [&f] { mnuOverplot_Click(f); };
    mnuBatchFile(f).onClick = [&f] { mnuBatchFile_Click(f); };
    connectRecentFileHandlers(f);
}
