#pragma once
// arcolux --batch without a window, for the scripts whose every run the engine computes: the
// script's keywords walked as transitions of a settings value (batch/script_state.h), each run's
// request made from it and computed by the engine, each record written from the engine's result.
// The records are those the window's Batch file writes, byte for byte, with the same parts,
// identity, failed runs and terminal lines (mainwindow/command_line_run.h). Qt-free.
#include <optional>
#include <ostream>
#include <string>

#include "app/batch_command.h"
#include "files/batch_script.h"

namespace batch {

// Why a script runs in the window: the first run that asks for what the engine or this runner
// does not compute ("the script's run 3 asks for Intensity v. radius/Mie, which runs in the
// window"), a list of batch files; nothing when every run is one the engine computes. A dry
// pass over the script's keywords and requests: nothing is computed.
std::optional<std::string> windowReason(const files::BatchScript& script);

// Runs the batch of `c` without a window; the exit status as the window's batch gives it.
int runBatchWithoutWindow(const BatchCommand& c, std::ostream& out, std::ostream& err);

} // namespace batch
