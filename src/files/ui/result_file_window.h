#pragma once
// The result file in the main window: saving the window's settings and results
// (Save_Data, files/ui/save_commands.h), reading a file back (Read_File) and drawing one over
// the graph (mnuOverplot_Click).

#include <optional>
#include <string>

#include <QString>

#include "files/result_file.h"

class Form1;

// "Read previous results" and "Overplot from file ...".
void mnuRead_Click(Form1& f);
void mnuOverplot_Click(Form1& f);

// Asks for a result file, checks it whole and applies it to the window, then redraws its
// graph; true when the file was applied. A file that is refused, damaged or (when
// overplotting) of other x values changes nothing but the first steps (the FFT display off,
// sizes shown as radii, the inputs marked changed); LoadingFile is 0 afterwards on every path.
bool Read_File(Form1& f);
// The same for the file at `path`, without the dialog (a recent file). A file read goes on top
// of the recent files (files/ui/recent_files.h).
bool Read_File(Form1& f, const QString& path);

// Why the stored results cannot be saved as the window now shows them (the graph type, the
// step or the number of wavelengths changed since they were calculated, or an index range
// lies outside the arrays), or nothing when they can.
std::optional<std::string> resultsNotSavable(const Form1& f);
// The same, telling the user why ("File error") when they cannot.
bool resultsSavable(const Form1& f);

// The result file of the window as it stands: settings and results. Empty when the results
// cannot be saved (resultsNotSavable).
std::optional<files::ResultFile> resultFileOf(Form1& f);

// Applies a result file that was read and checked to the window, step by step as the
// program's reader does, and redraws (the last step clears LoadingFile).
void applyResultFile(Form1& f, const files::ResultFile& r);

// The checks of a result file that was read against the window (its graph is one the list can
// show, an overplot's x range is the window's, its rows fit the arrays), each with its message,
// then applyResultFile; true when applied. LoadingFile is 1 while it works.
bool applyCheckedResultFile(Form1& f, const files::ResultFile& r);
