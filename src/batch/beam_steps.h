#pragma once
// What the window's steps of a run in a Gaussian beam say before its sums: a beam it cannot
// compute, the half-width and spreading warnings (its beam dialog, waiting for OK or Cancel),
// the series-limits dialog it shows for many azimuthal orders or while the values are listed.
// A batch whose run meets one of them runs in the window, which asks there. Qt-free.
#include <optional>
#include <string>

#include "engine/request.h"

namespace batch {

class ScriptState;

// The first of those the run of `request` meets, in the window's order, as what the window does
// ("says \"...\"", "warns \"...\"", "shows ..."); nothing for a plane wave or a beam the window
// computes without a word, and nothing for the ray sums of Young mod, which take none of these
// steps.
std::optional<std::string> beamStepsSay(const ScriptState& state, const engine::RunRequest& request);

} // namespace batch
