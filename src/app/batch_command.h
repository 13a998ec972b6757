#pragma once
// arcolux --batch up to its first run, without Qt: the batch file read and checked, the files it
// will write found writable and not there (unless --force), its share of the runs for a part,
// and a dry run's list. The window's batch (mainwindow/command_line_run.h) and the batch without
// a window (batch/run_batch.h) both start here.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "files/batch_parts.h"
#include "files/batch_script.h"

// The batch of the command line: its records written into `outputFolder` (empty: the batch
// file's folder); with parts > 0 only part `part` of `parts` of the runs is computed, into its
// part file (files/batch_parts.h). An output file that exists is refused unless `force`;
// `quiet` leaves out the line of each run; `dryRun` stops after the checks and lists the runs.
// `way` says, before the first run, whether the batch runs in a window or without one, and why.
struct BatchCommand {
    std::string batchFile;
    std::string outputFolder;
    int part = 0, parts = 0;
    bool force = false, quiet = false, dryRun = false;
    std::string way;
};
// The way of a batch that runs without a window, and of one that runs in the window because of `why`.
std::string wayWithoutWindow();
std::string wayInTheWindow(const std::string& why);

// A batch file read and checked: its bytes and its script.
struct ReadScript {
    std::string bytes;
    files::BatchScript script;
};
// Reads and checks the batch file at `path`; nothing, after its line on `err`, when it cannot
// be read or is refused.
std::optional<ReadScript> readBatchFile(const std::string& path, files::BatchHeader header, std::ostream& err);

// A batch ready to run: its script, the record file of a script (`output`), the record files of
// a list's scripts with those scripts, its share of the runs and their number.
struct BatchPlan {
    ReadScript read;
    std::string output;
    std::vector<std::string> outputs;
    std::vector<std::pair<std::string, files::BatchScript>> listed;
    files::RunShare share;
    std::int64_t runs = 0;
};
// The plan of the command's batch, or, when it does not run (refused: a line on `err`; a dry
// run: its list on `out`), the exit status in `status`.
std::optional<BatchPlan> planBatch(const BatchCommand& c, std::ostream& out, std::ostream& err, int& status);

// The date and time that SOURCE_DATE_EPOCH fixes for the records, when it holds a number of
// seconds.
std::optional<std::string> sourceDate();

// The path from the root (as given where the current folder is gone).
std::string absolutePath(const std::string& path);
