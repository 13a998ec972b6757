/*
 * Asks where a file is to be saved and reports a failed write. select_save_filename finds the row
 * of kSaveKinds whose type equals the form's SaveType and opens the save dialog with that row's
 * texts; the form's CancelFlag carries a refusal back to the caller. Both reportWriteFailure
 * overloads end in the same message box.
 */
#include "files/ui/save_file_name.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <QString>

#include "files/ui/file_dialog.h"
#include "mainwindow/form1.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"

namespace {

struct SaveKind {
    std::int16_t type;
    const char* title;
    const char* filter;
    const char* pattern;
    const char* extension;
};

// Rows are matched by type, not by position: there is no row for 5, so a SaveType of 5 ends as
// cancelled.
constexpr std::array<SaveKind, 5> kSaveKinds{{
    {1, "Select a file name for saving data", "Arcolux file(*.mie)", "*.mie", ".mie"},
    {2, "Select a file name for saving numerical data as a text file", "Text file(*.txt)", "*.txt", ".txt"},
    {3, "Select a file name for saving batch data", "Arcolux batch file(*.mut)", "*.mut", ".mut"},
    {4, "Select a file name for saving batch data", "Arcolux vol(*.txt)", "*.txt", ".txt"},
    {6, "Select a file name for saving impulse plot data as a text file", "Text file(*.txt)", "*.txt", ".txt"},
}};

using tk::CR;

using tk::qs;

} // namespace

void select_save_filename(Form1& f)
{
    // Cleared first, so that a 1 left by an earlier cancelled save does not count against this
    // one.
    f.CancelFlag = 0;
    const auto kind = std::find_if(kSaveKinds.begin(), kSaveKinds.end(),
                                   [&](const SaveKind& k) { return k.type == f.SaveType; });
    if (kind == kSaveKinds.end()) {
        // No kind of file is saved under this type: nothing can be chosen.
        f.CancelFlag = 1;
        return;
    }
    FileDialog(f, "save", kind->title, kind->filter, kind->pattern, kind->extension);
}

void reportWriteFailure(const Form1& f, const std::string& reason) { reportWriteFailure(f.FilePath, reason); }

void reportWriteFailure(const std::string& fileName, const std::string& reason)
{
    tk::MsgBox("The file " + qs(fileName) + " could not be written (" + qs(reason) + ")." + CR +
                   "An existing file of that name is unchanged.",
               tk::OkOnly | tk::IconExclamation, "File error");
}
