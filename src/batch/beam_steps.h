#pragma once
// What the window's steps of a run in a Gaussian beam say before its sums: a beam it cannot
// compute (refused with its message), the half-width and spreading warnings of its beam dialog
// (which a batch closes as it stands, so the run is computed with the beam as written), the
// series-limits dialog (closed as it stands: the limits the steps chose). Qt-free.
#include <optional>
#include <string>
#include <vector>

#include "engine/request.h"

namespace batch {

class ScriptState;

struct BeamStepsSay {
    std::optional<std::string> refusal;  // the run is not computed
    std::vector<std::string> warnings;   // in the window's order; the run is computed
};

// What the run of `request` meets, in the window's order; nothing for a plane wave, and nothing
// for the ray sums of Young mod, which take none of these steps.
BeamStepsSay beamStepsSay(const ScriptState& state, const engine::RunRequest& request);

} // namespace batch
