#pragma once
// The record of a batch's run from the engine's result, as the window's record of the same run
// (files/ui/batch_record_save.cpp) holds it: the texts of the boxes and the names from the
// script's state, the numbers from the result. Qt-free.
#include <string>

#include "engine/result.h"
#include "files/batch_record.h"
#include "settings/kinds.h"

namespace batch {

class ScriptState;

// The methods whose records written from the engine's result are held byte for byte against the
// window's own (tests/batch/runner_against_window_test.cpp); a run of another method, even one the
// engine computes, goes to the window.
bool recordHeldAgainstWindow(kinds::Method m);

// Whether the record of a run of this request is written from the result alone: a method whose
// record is held against the window's, one wavelength (or the map's or the Lee diagram's own,
// whose records are their headings) and no solar weighting (whose record weighs the intensities
// over the sun's disc, in the window).
bool recordedFromResult(const ScriptState& state, const engine::RunRequest& request);

// The record of the run that gave `result`, the state as the run left it (its indices in the
// boxes), dated `dateTime`.
files::BatchRecord recordOf(const ScriptState& state, const engine::RunResult& result, const std::string& dateTime);

} // namespace batch
