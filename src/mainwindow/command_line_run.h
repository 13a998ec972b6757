#pragma once
// The window's side of the command line (app/command_line.h): the files named there opened in
// the started window, and a batch run without a window.

#include <ostream>
#include <string>
#include <vector>

class Form1;

// Opens the files named on the command line in the started window, in order. The first is
// opened as File > Read previous results opens it (a result file, or a batch's record file with
// its list of records), or, for a batch file (.min), run through File > Batch file after a
// question (its result file is then chosen as there). Each later result or record file is drawn
// over the graph as Overplot from file draws it, refused with its message where it does not
// fit; a later batch file is refused. A file that could not be opened leaves the next one first.
void openGivenFiles(Form1& f, const std::vector<std::string>& paths);

// arcolux --batch: the batch file run in a window started as the program starts and never
// shown, its records written into `outputFolder` (empty: the batch file's folder) as the menu's
// Batch file writes them. With parts > 0 only part `part` of `parts` of the runs is computed, into
// its part file (files/batch_parts.h), which says what it holds. Before anything is computed
// the batch file is read and checked, the output folder found writable (a file made there and
// removed), and an output file that exists refused unless `force`. A message box becomes a
// line on `err` ("FILE:LINE: ..." for one that a run met, the line of its "run"), each once;
// each run as it ends becomes one too unless `quiet`. `dryRun` stops after the checks and lists
// the runs and their count on `out`. The exit status: 0 when every run computed and the records
// were written (or, for a dry run, the batch would run); 1 otherwise (a refused batch,
// "FILE:L: ...", writes nothing).
struct BatchCommand {
    std::string batchFile;
    std::string outputFolder;
    int part = 0, parts = 0;
    bool force = false, quiet = false, dryRun = false;
};
int runBatchCommand(const BatchCommand& c, std::ostream& out, std::ostream& err);
