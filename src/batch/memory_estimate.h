#pragma once
// The memory a run without a window would take, judged before it is computed as the window's
// New plot judges its own (control/run_memory.h), from the run's request and the boxes it was
// made from: a run that would not fit in what this process may still use is refused with what it
// would need, the room, and the box (by the keyword that wrote it) to change. Qt-free.
#include <optional>
#include <string>

#include "batch/script_state.h"
#include "control/run_memory.h"
#include "engine/request.h"

namespace batch {

// The estimate's inputs for the run of `request`, made from the state that gave it. Nothing is
// held between the runs here (each result is written and let go), so no array is kept.
control::RunMemoryInputs runMemoryInputsOf(const ScriptState& s, const engine::RunRequest& request);

// The refusal of a run that would not fit, in a terminal's words; nothing where it fits or the
// system gives no limit.
std::optional<std::string> memoryRefusal(const ScriptState& s, const engine::RunRequest& request);

} // namespace batch
