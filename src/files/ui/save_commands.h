#pragma once
// Saving: every file we save goes one way. A command sets SaveType, SaveDispatch
// asks for the file's name through select_save_filename (the file dialog set up for that
// kind of file) and, unless the user cancelled, runs the writer of that kind; it beeps once
// when the writer has written the file.
//
//   SaveType 1 result file (Save_Data), 2 text export (Save_Text), 4 volume file
//   (save_Volume), 6 impulse-response text (Save_ImpulsePlot2); 3 is the batch result file,
//   for which the batch run calls select_save_filename itself and writes the file.
//
// A writer writes the file chosenFilePath(f) whole or not at all (ReplacingFileWriter,
// platform/core/replace_file.h) and returns true when the file holds what it wrote. When it
// cannot write, it says so (reportWriteFailure), leaves the old file as it was and returns
// false: there is no beep.

#include <string>

#include <QString>

#include "files/ui/save_file_name.h"

class Form1;

bool SaveDispatch(Form1& f);  // true when the file was written

// The commands that save.
void mnuSave_Click(Form1& f);      // "Save results as ..."

// Before results computed and not saved are replaced (the window closed, a result file read in
// their place) the user is asked, under `title`, whether to save them first: Yes saves them (and
// goes on only once they are saved), No goes on without them, Cancel stays. True to go on.
bool mayReplaceUnsaved(Form1& f, const QString& title, const QString& question);
// The same before a result file is read in their place ("Read previous results", a recent file).
bool mayReadInPlaceOfUnsaved(Form1& f);
// The same before a batch file runs and draws its runs in their place (the menu, a recent file).
bool mayRunBatchInPlaceOfUnsaved(Form1& f);
void mnuSaveText_Click(Form1& f);  // "Save numerical results as text file"
void Save_ImpulsePlot1(Form1& f);  // "Save as text file" of the impulse-response window

// Writers of this part.
bool Save_Data(Form1& f);    // the result file
bool save_Volume(Form1& f);  // the volume file


// Connects the File menu's save, read, overplot and batch entries.
void connectResultFileHandlers(Form1& f);
