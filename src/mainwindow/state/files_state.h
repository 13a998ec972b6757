#pragma once
// Window-level values of result files and batch runs.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "files/held_settings.h"

struct FilesState {
    std::int16_t SaveType = 0;          // 1 result file, 2 text export, 3 batch output, ...
    std::string DataFileName;           // path of the data file being read (UTF-8)

    // The outcome of the last file dialog: the chosen file's name without its folder (with
    // the default extension the dialog added) and the folder that holds it; CancelFlag 1
    // when the last dialog ended without a file (FilePath and FileFolder then keep the
    // previous choice). A successful dialog also makes FileFolder the current folder.
    std::string FilePath;
    std::string FileFolder;
    std::int16_t CancelFlag = 0;

    // The version code of the result file being read (0 while its first line is unknown).
    std::int16_t FileVersion = 0;
    // The results in memory are a batch record's: drawn as its file holds them (a batch with the
    // sun's disc and the spectrum weighting wrote them already weighted), with no smoothing over
    // the sun's disc added whatever the light source chosen. A run or another file read ends it.
    bool ResultsAsRecorded = false;
    // The results in memory are an angle graph's read from a result file saved without the
    // amplitudes S1 and S2: their phases are unknown, and the phase panel draws none for them
    // (the amplitude arrays hold no run's). A run or another file read ends it.
    bool AmplitudesUnknown = false;

    // The batch run. BatchInputName is the chosen batch file (in list mode the list), the name
    // in the caption of every batch message; BatchOutputName the chosen result file of a single
    // batch file; ListedInputName and ListedOutputName the listed file being run and its
    // result file. FileNamesMode is 1 while a list runs. StepActive is 1 from the first "Step"
    // item of a batch on, with the stepped parameter and its numbers; StepValue is the value
    // of the stepped run under way. BatchRunning is true from the start of a batch to its end,
    // whatever its menu item's check mark shows.
    std::string BatchInputName, BatchOutputName, ListedInputName, ListedOutputName;
    std::int16_t FileNamesMode = 0;
    std::int16_t StepActive = 0;
    std::string StepParameter;
    float StepStart = 0, StepEnd = 0, StepIncrement = 0, StepValue = 0;
    bool BatchRunning = false;
    // Which boxes of the x range (minimum, maximum, step) the batch under way has written; a
    // graph chosen later in the batch keeps them and may give the others its own range.
    struct {
        bool min = false, max = false, step = false;
    } BatchWroteRange;

    // Files named on the command line (mainwindow/command_line_run.h): the next open or save
    // dialogs take them in order instead of asking, a save dialog without asking before it
    // replaces a file.
    std::deque<std::string> GivenFiles;
    // A batch run from the command line: the runs it computes, counted from 0 in the order the
    // batch runs them (each value of a stepped run one run; the others are skipped, their
    // keywords still performed); for a part (part > 0), its number, the number of parts and the
    // batch's identity (files/batch_parts.h), its file written with the part's own lines even
    // when none of its runs completed; whether a result file that exists is kept (the command
    // line without --force: the batch is then refused); where a line on each run goes. The
    // menu's batch computes every run, replaces the file its dialog agreed to replace and
    // reports none. Any batch says where in its script the run under way stands.
    struct {
        std::int64_t first = 0, end = INT64_MAX;
        int part = 0, parts = 0;
        std::string identity;
        bool keepExisting = false;
        std::function<void(const std::string&)> progress;
        int runLine = 0;  // the line of the "run" under way in its script; 0 between runs
        // A run before a part's share, checked and not computed: its messages are not said.
        bool checkingOnly = false;
    } BatchShare;

    // What result files hold for dialogs we have not built yet.
    files::HeldDialogSettings HeldDialogs;
};
