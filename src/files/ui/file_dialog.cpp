/*
 * Turns a path, from a dialog or from the queue in GivenFiles, into a folder and a bare name, and
 * leaves both in the form for chosenFilePath to join again. The helpers hand on a Choice or
 * nothing, so a cancelled dialog and an unusable name end in the same branch of FileDialog.
 * FileDialog sets CancelFlag but does not clear it; openOperation and useFile clear it first. A
 * successful choice in FileDialog also moves the current folder and remembers the folder for the
 * next dialog of its kind.
 */
#include "files/ui/file_dialog.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

#include "files/file_names.h"
#include "mainwindow/form1.h"
#include "platform/messages.h"
#include "platform/remembered.h"
#include "platform/text_conversion.h"

namespace {

using tk::CR;

// One filter entry: the description, with the pattern in brackets unless it shows it already.
QString filterEntry(const QString& description, const QString& pattern)
{
    const QString bracketed = "(" + pattern + ")";
    // The exact bracketed text is looked for: "Picture files (*.jpg)" with "*.jpg" stays as it is,
    // while "Picture files" becomes "Picture files (*.jpg)".
    return description.contains(bracketed) ? description : description + " " + bracketed;
}

// The two parts stay separate because the extension rule works on the name alone.
struct Choice {
    QString folder;
    QString name;
};

// The name of the file at `path` as the dialog reports it, and its folder; nothing when the
// dialog ended without a file.
std::optional<Choice> splitChoice(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    Choice c{info.absolutePath(), QString::fromStdString(files::cleanFileTitle(info.fileName().toStdString()))};
    // Tested after the cleaning, so a path whose cleaned name is empty counts as no choice.
    if (c.name.isEmpty())
        return std::nullopt;
    return c;
}

QString withExtension(const QString& name, const QString& extension)
{
    return QString::fromStdString(files::withDefaultExtension(name.toStdString(), extension.toStdString()));
}

// The key of a kind of file's folder among the remembered values.
QString folderKey(const QString& extension)
{
    // ".MIE" and "mie" both give "folders/mie", so case and the leading dot do not split one kind
    // of file into several folders.
    QString kind = extension.toLower();
    if (kind.startsWith('.'))
        kind.remove(0, 1);
    return "folders/" + kind;
}

std::optional<Choice> askToSave(Form1& f, const QString& title, const QString& filter, const QString& extension)
{
    for (;;) {
        auto c = splitChoice(tk::SaveFileDialog(&f, title, filter, startFolder(extension)));
        if (!c)
            return std::nullopt;
        c->name = withExtension(c->name, extension);
        const QFileInfo target(QDir(c->folder).filePath(c->name));
        // A file cannot take the place of a folder, so this ends as a cancelled dialog does,
        // without the question about replacing.
        if (target.isDir())
            return std::nullopt;
        if (!target.exists())
            return c;
        const auto answer = tk::MsgBox(c->name + " already exists." + CR + "Do you want to replace it?",
                                       tk::YesNo | tk::IconExclamation, title);
        if (answer == tk::Yes)
            return c;
        // "No": the dialog comes back, as it does when the platform asks.
    }
}

std::optional<Choice> askToOpen(Form1& f, const QString& title, const QString& filter, const QString& extension)
{
    auto c = splitChoice(tk::OpenFileDialog(&f, title, filter, startFolder(extension)));
    // Looked up in the chosen folder, because the current folder is still that of an earlier
    // choice until FileDialog moves it.
    if (c && !QFileInfo::exists(QDir(c->folder).filePath(c->name)))
        c->name = withExtension(c->name, extension);
    return c;
}

void openOperation(Form1& f, const QString& description, const QString& pattern, const QString& extension)
{
    // Without this, a 1 left by an earlier cancelled dialog would make a successful choice look
    // cancelled.
    f.CancelFlag = 0;
    FileDialog(f, "load", "Open a file", description, pattern, extension);
}

} // namespace

void FileDialog(Form1& f, const QString& dialogMode, const QString& dialogTitle, const QString& filterDescription,
                const QString& filterPattern, const QString& defaultExtension)
{
    const QString filter = filterEntry(filterDescription, filterPattern);
    std::optional<Choice> choice;
    if (!f.GivenFiles.empty() && (dialogMode == "save" || dialogMode == "load")) {
        // A file named on the command line: taken as the dialog would take it, without a question.
        choice = splitChoice(QString::fromStdString(f.GivenFiles.front()));
        // Removed even when it gave no usable name, so that a bad entry ends one command and does
        // not block the files queued behind it.
        f.GivenFiles.pop_front();
        if (choice && dialogMode == "save")
            choice->name = withExtension(choice->name, defaultExtension);
    } else if (dialogMode == "save")
        choice = askToSave(f, dialogTitle, filter, defaultExtension);
    else if (dialogMode == "load")
        choice = askToOpen(f, dialogTitle, filter, defaultExtension);
    if (!choice) {
        tk::MsgBox("No file was selected", tk::OkOnly, dialogTitle);
        f.CancelFlag = 1;
        return;
    }
    f.FilePath = choice->name.toStdString();
    f.FileFolder = choice->folder.toStdString();
    QDir::setCurrent(choice->folder);
    // The key comes from the default extension, not from the chosen file: a .mut file opened as a
    // result file shares the folder of .mie.
    rememberFolder(defaultExtension, choice->folder);
}

// The name is taken as it stands, without cleaning or a default extension, and the remembered
// folder for its kind is left alone.
void useFile(Form1& f, const QString& path)
{
    const QFileInfo info(path);
    f.CancelFlag = 0;
    f.FilePath = info.fileName().toStdString();
    f.FileFolder = info.absolutePath().toStdString();
    QDir::setCurrent(info.absolutePath());
}

QString startFolder(const QString& extension)
{
    const QString folder = tk::rememberedText(folderKey(extension));
    // A folder that has gone away is passed over but not forgotten, so it serves again if it comes
    // back.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolder(const QString& extension, const QString& folder)
{
    // Stored as an absolute path, since a relative one would point elsewhere once the current
    // folder changes.
    tk::remember(folderKey(extension), QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

// Result files, and the record files of batch runs, which read back record by record.
void OpenResultFile(Form1& f) { openOperation(f, "Arcolux files (*.mie *.mut)", "*.mie *.mut", ".mie"); }
void OpenPictureFile(Form1& f) { openOperation(f, "Picture files (*.jpg)", "*.jpg", ".jpg"); }
void OpenSpectrumFile(Form1& f) { openOperation(f, "Arcolux spectrum data files (*.spe)", "*.spe", ".spe"); }
void OpenRIFile(Form1& f)
{
    openOperation(f, "Arcolux refractive index data files (*.rix)", "*.rix", ".rix");
}
void OpenBatchFile(Form1& f) { openOperation(f, "Arcolux batch input files (*.min)", "*.min", ".min"); }

// After a cancelled dialog this still gives the earlier choice, so CancelFlag has to be tested
// first.
QString chosenFilePath(const Form1& f)
{
    return QDir(QString::fromStdString(f.FileFolder)).filePath(QString::fromStdString(f.FilePath));
}

std::string chosenFile(const Form1& f) { return chosenFilePath(f).toStdString(); }
