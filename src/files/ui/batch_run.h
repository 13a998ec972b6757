#pragma once
// Batch runs: File > "Batch file ....." runs a batch input file (.min, files/batch_script.h).
// Its keywords set the main window's inputs as a user would; each "run" (or each value of a
// stepped run) presses New plot and appends the record of the completed calculation to the
// batch result file (.mut, files/batch_record.h). A batch file may instead list further batch
// files; each of them then writes its own result file, named after it.
//
// A batch file is read and checked whole before it acts (in list mode every listed file too,
// before the first of them runs): a refused one shows its message with the line at fault,
// changes nothing and creates no result file. Within a script, a keyword that lays the window
// out (a graph type, a method) does not undo what the script wrote before it: the script's
// settings are written again after the layout. A result file is written beside its target and
// takes the target's place when its batch file has run to its end (ReplacingFileWriter); a
// failed write ends the batch and leaves the old file. A run that did not complete (refused,
// stopped, failed) writes no record; the batch goes on. A batch file none of whose runs
// completed writes no result file, and a box says so. When the last run of a batch is refused,
// the window's settings go back to those of the graph on screen (batch_settings.h).

#include <cstdint>
#include <QString>

class Form1;
class TextFileWriter;

// What a batch came to: whether it started (its files were chosen and every script passed its
// checks), the runs it took (of its share, files::RunShare) and those that completed, and
// whether its result files were written (or left unwritten for want of a completed run).
struct BatchSummary {
    bool started = false;
    std::int64_t runs = 0, completed = 0;
    bool written = false;
};

// The menu entry: removes its check mark when shown (the running batch goes on), otherwise
// sets it and runs Read_Batch. While a batch or a calculation runs it starts nothing.
void mnuBatchFile_Click(Form1& f);

// Chooses a batch file and its result file, and runs it. A batch file that is accepted goes on
// top of the recent files (files/ui/recent_files.h).
BatchSummary Read_Batch(Form1& f);

// The Batch file command for the file at `path` (a recent file): the same run without the
// dialog that chooses the batch file. While a batch or a calculation runs it starts nothing.
void runBatchFile(Form1& f, const QString& path);

// Appends the record of the calculation just completed; false when the file could not be
// written. It changes nothing in the window but the values the record is computed from
// (the point range of the graphs against a variable; the wave number of the solar weighting).
bool Save_Batch(Form1& f, TextFileWriter& out);
