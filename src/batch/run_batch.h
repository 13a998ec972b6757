#pragma once
// arcolux --batch without a window, for the scripts whose every run the engine computes: the
// script's keywords walked as transitions of a settings value (batch/script_state.h), each run's
// request made from it and computed by the engine, each record written from the engine's result.
// The records are those the window's Batch file writes, byte for byte, with the same parts,
// identity, failed runs and terminal lines (mainwindow/command_line_run.h). Qt-free.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/batch_command.h"
#include "engine/request.h"
#include "files/batch_script.h"

namespace batch {

class ScriptState;

// A script a list of batch files names: its path (beside the list) and its script.
using ListedScript = std::pair<std::string, files::BatchScript>;

// Why a script runs in the window: the first run that asks for what the engine or this runner
// does not compute ("the script's run 3 asks for Intensity v. radius/Mie, which runs in the
// window"); nothing when every run is one the engine computes. A list of batch files is judged
// by its `listed` scripts in turn, each going on from the state the one before left, as the
// window runs them ("the listed b.min's run 2 asks for ..."); a list without them runs in the
// window. A dry pass over the script's keywords and requests: nothing is computed.
std::optional<std::string> windowReason(const files::BatchScript& script, const std::vector<ListedScript>& listed = {});

// The same for the batch file at `batchFile`, read with a list's files; nothing too when a file
// cannot be read or is refused: the batch's checks before its first run refuse it, alike whichever
// way it runs.
std::optional<std::string> windowReasonOfFile(const std::string& batchFile);

// The scripts of the list `list` read from beside the list file at `listFile`; nothing when one
// cannot be read or is refused (the batch's checks before its first run refuse it then, alike
// whichever way it runs).
std::optional<std::vector<ListedScript>> readListedScripts(const std::string& listFile, const files::BatchScript& list);

// The window's checks of a run of the state `s`, in New plot's order (an impulse response without
// a pulse, an imaginary part below 0, a graph without its method, the number boxes, then its later
// checks, whose warnings are said before the run is computed; the warnings of the index, the
// memory, the beam's steps), with the corrections they make to the state (an imaginary part below
// 0 set to 0, the method set to Mie, the boxes' texts tidied): the request to compute, or nothing
// where they refuse the run. Each line they say goes to `say`, "PATH:LINE: " before it (`line` the
// line of the run's "run"), as many times as it is met (the batch says each line once).
std::optional<engine::RunRequest> checkedRequest(ScriptState& s, const std::string& path, int line,
                                                 const std::function<void(const std::string&)>& say);

// Runs the batch of `c` without a window; the exit status as the window's batch gives it.
int runBatchWithoutWindow(const BatchCommand& c, std::ostream& out, std::ostream& err);

} // namespace batch
