/*
 * Keeps a list of absolute paths among the remembered values and shows it as menu entries that
 * open a file as results or run it as a batch. No copy is held in memory: each operation reads the
 * list afresh through recentFiles, and rememberList writes it before the menu is filled from it
 * again. An entry is bound to its position, so a click opens whichever path holds that place at
 * the time.
 */
#include "files/ui/recent_files.h"
#include "files/ui/save_commands.h"

#include <QDir>
#include <QFileInfo>

#include <array>

#include "files/ui/batch_run.h"
#include "files/ui/result_file_window.h"
#include "mainwindow/form1.h"
#include "platform/messages.h"
#include "platform/remembered.h"
#include "platform/text_conversion.h"
#include "mainwindow/controls/recent_files_menu.h"

namespace {

const QString kKey = "recent/files";

// The place in the array is the index a click reports. Eight entries are listed: with a larger
// kRecentFileCount the rest would be null pointers, which showRecentFiles dereferences.
std::array<tk::MenuItem*, kRecentFileCount> entries(Form1& f)
{
    return {&mnuRecent1(f), &mnuRecent2(f), &mnuRecent3(f), &mnuRecent4(f),
            &mnuRecent5(f), &mnuRecent6(f), &mnuRecent7(f), &mnuRecent8(f)};
}

// The kinds of file an entry can open, by their extension.
bool opensAsResults(const QString& path)
{
    // The suffix is the text after the last dot, without it: "run.2.MIE" gives "mie".
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == "mie" || ext == "mut";
}
bool opensAsBatch(const QString& path) { return QFileInfo(path).suffix().toLower() == "min"; }

void rememberList(Form1& f, const QStringList& list)
{
    tk::remember(kKey, list);
    showRecentFiles(f);
}

} // namespace

QStringList recentFiles()
{
    // What another version or a hand wrote there is taken only as far as it names files this
    // menu opens, each once.
    QStringList list;
    for (const QString& path : tk::rememberedTexts(kKey)) {
        // Counts accepted paths only, so a refused or repeated one does not use up a place.
        if (list.size() == kRecentFileCount)
            break;
        if (QFileInfo(path).isAbsolute() && (opensAsResults(path) || opensAsBatch(path)) && !list.contains(path))
            list.push_back(path);
    }
    return list;
}

void addRecentFile(Form1& f, const QString& path)
{
    // Brought to one absolute, cleaned form, so that the same file reached as "a/../b.mie" or
    // "b.mie" is found by the comparison below.
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!opensAsResults(file) && !opensAsBatch(file))
        return;
    QStringList list = recentFiles();
    // Removing before adding moves a known file to the top: A, B, C with C added becomes C, A, B.
    list.removeAll(file);
    list.push_front(file);
    while (list.size() > kRecentFileCount)
        list.pop_back();
    rememberList(f, list);
}

void showRecentFiles(Form1& f)
{
    const QStringList list = recentFiles();
    const auto items = entries(f);
    for (int i = 0; i < kRecentFileCount; ++i) {
        tk::MenuItem& item = *items[static_cast<std::size_t>(i)];
        const bool used = i < list.size();
        if (used) {
            // "&" in a name would mark an access key: doubled, it is shown as it is.
            QString name = QDir::toNativeSeparators(list[i]);
            name.replace('&', "&&");
            // This "&" is added after the doubling and so stays single, making the digit the
            // access key: "/d/a&b.mie" in second place is captioned "&2 /d/a&&b.mie" where "/" is
            // the native separator.
            item.setCaption("&" + QString::number(i + 1) + " " + name);
        }
        item.setVisible(used);
    }
    mnuRecent(f).setEnabled(!list.isEmpty());
}

void mnuRecentFile_Click(Form1& f, int index)
{
    const QStringList list = recentFiles();
    // The list is read again at the click and may be shorter than when the menu was filled.
    if (index < 0 || index >= list.size())
        return;
    const QString path = list[index];
    if (!QFileInfo(path).isFile()) {
        QStringList rest = list;
        rest.removeAt(index);
        // Done before the message, so the menu is already right while the box is open.
        rememberList(f, rest);
        tk::MsgBox(QDir::toNativeSeparators(path) + tk::CR + "This file no longer exists." + tk::CR +
                       "It has been taken off the list of recent files.",
                   tk::OkOnly | tk::IconExclamation, "File error");
        return;
    }
    if (opensAsBatch(path)) {
        if (mayRunBatchInPlaceOfUnsaved(f))
            runBatchFile(f, path);
    } else if (mayReadInPlaceOfUnsaved(f))
        Read_File(f, path);
}

void connectRecentFileHandlers(Form1& f)
{
    const auto items = entries(f);
    // The index is captured by value because the loop variable is gone when a click comes; the
    // form is captured by reference and must outlive these handlers.
    for (int i = 0; i < kRecentFileCount; ++i)
        items[static_cast<std::size_t>(i)]->onClick = [&f, i] { mnuRecentFile_Click(f, i); };
    showRecentFiles(f);
}
