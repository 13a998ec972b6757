#pragma once
// File > Recent files: the eight files last read, saved or run by the File menu's commands
// (result files .mie and batch record files .mut read back or saved, batch files .min run),
// most recent first, remembered between sessions (platform/remembered.h). An entry opens its
// file as the matching command does (Read previous results for .mie and .mut, Batch file for
// .min). A file that has gone away is named in a message and leaves the list.

#include <QString>
#include <QStringList>

class Form1;

inline constexpr int kRecentFileCount = 8;

// Puts the file at `path` on top of the list (once), the oldest beyond eight falling off, and
// shows the list in the menu.
void addRecentFile(Form1& f, const QString& path);
// The list as remembered, most recent first.
QStringList recentFiles();
// Writes the remembered list into the menu (start-up, and after every change).
void showRecentFiles(Form1& f);

// The entry `index` (0: the most recent) of the menu.
void mnuRecentFile_Click(Form1& f, int index);

// Connects the menu's entries and shows the list.
void connectRecentFileHandlers(Form1& f);
