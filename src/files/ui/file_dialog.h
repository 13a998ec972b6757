#pragma once
// The one file dialog through which every file is chosen.
//
// A caller clears CancelFlag (the open operations and select_save_filename do it), calls,
// then tests CancelFlag: 1 means the user has already been told "No file was selected" and
// the caller gives up without a message of its own; otherwise the chosen file is
// chosenFilePath(f) (FilePath, the bare name, in FileFolder, which is now also the current
// folder).
//
// Save dialogs apply the default extension first and then ask before replacing an existing
// file, so the question is about the name that will be written. Open dialogs keep the name
// of a file that exists ("photo.jpeg" stays) and apply the extension rule to a typed name
// that names none; they do not require the file to exist: the caller reports a missing one.

#include <string>

#include <QString>

class Form1;

// dialogMode "save" or "load" (exactly); any other mode shows nothing and counts as a
// dialog that ended without a file. The filter is the one entry description (pattern).
void FileDialog(Form1& f, const QString& dialogMode, const QString& dialogTitle, const QString& filterDescription,
                const QString& filterPattern, const QString& defaultExtension);

// The open operations, one per kind of input file, all titled "Open a file".
void OpenResultFile(Form1& f);    // result files (*.mie), read back or overplotted
void OpenPictureFile(Form1& f);   // photographs (*.jpg) of the simulation window
void OpenSpectrumFile(Form1& f);  // spectrum data files (*.spe)
void OpenRIFile(Form1& f);        // refractive-index data files (*.rix)
void OpenBatchFile(Form1& f);     // batch input files (*.min)

// Each kind of file, known by its default extension (".mie", ".txt", ...), has its own folder,
// remembered between sessions (platform/remembered.h): a dialog starts in the folder where the
// last dialog for that kind of file ended, or in the current folder when there was none or it
// has gone away.
QString startFolder(const QString& extension);
void rememberFolder(const QString& extension, const QString& folder);

// The file at `path` taken as if a dialog had chosen it (a recent file): FilePath, FileFolder
// and the current folder as FileDialog leaves them, CancelFlag 0.
void useFile(Form1& f, const QString& path);

// The full path of the file the last successful dialog chose.
QString chosenFilePath(const Form1& f);
std::string chosenFile(const Form1& f);
