#pragma once
// The program's command line, read without Qt (and tested alone): what to do, with the files
// and numbers it names. main() acts on it.
//
//   arcolux [FILE...]                         the window; FILEs opened as File > Read previous
//                                             results opens them, the further ones overplotted
//   arcolux --batch FILE.min [--output DIR] [--part K/N] [--threads N] [--force] [--quiet]
//           [--dry-run]                       the batch without a window
//   arcolux --join OUT.mut PART.mut... [--script FILE.min] [--force]
//                                             the record files of the parts joined
//   arcolux --help | --version

#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
    enum class Action { Window, Help, Version, Batch, Join, Wrong };
    Action action = Action::Window;
    std::vector<std::string> files;  // Window: the files to open; Join: the part files
    std::string batchFile;           // Batch
    std::string outputFolder;        // Batch: empty for the batch file's folder
    int part = 0, parts = 0;         // Batch: 0 for the whole batch
    int threads = 0;                 // Batch: 0 for as many as ARCOLUX_THREADS or the cores give
    bool force = false;              // Batch, Join: an output file that exists is replaced
    bool quiet = false;              // Batch: no line for each run
    bool dryRun = false;             // Batch: checked and its runs listed, nothing computed
    std::string joinOutput;          // Join
    std::string joinScript;          // Join: the batch file the parts must come from (optional)
    std::string error;               // Wrong: what is wrong
};

// Reads the arguments after the program's name. `maxThreads` is the most --threads takes.
CommandLine parseCommandLine(const std::vector<std::string>& args, int maxThreads);

// The usage, as --help prints it.
std::string usageText();

// The one line a wrong command line gets: what is wrong, and where to look.
std::string wrongCommandLineText(const std::string& error);
