#pragma once
// The two steps every save shares, apart from the save commands and writers that use them
// (save_commands.h, the batch run): asking for the file's name and saying that a file could
// not be written.
#include <string>

class Form1;

// The file dialog set up for the kind of file SaveType names; CancelFlag is 1 when nothing was
// chosen (or the type names no kind of file).
void select_save_filename(Form1& f);

// The message of a writer that could not write the chosen file, or the file of that name.
void reportWriteFailure(const Form1& f, const std::string& reason);
void reportWriteFailure(const std::string& fileName, const std::string& reason);
