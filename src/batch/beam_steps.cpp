#include "batch/beam_steps.h"

#include "batch/script_state.h"
#include "engine/beam_warnings.h"
#include "mainwindow/input_rules.h"
#include "scattering/beams/beam_rules.h"
#include "settings/kind_traits.h"

namespace batch {

BeamStepsSay beamStepsSay(const ScriptState& state, const engine::RunRequest& request)
{
    BeamStepsSay says;
    const engine::Light& light = request.light;
    if (!light.shaped() || light.wavelengths.empty() || request.sphere.medium.empty())
        return says;
    // The ray sums of Young mod take the beam's profile with none of the series' steps.
    if (!kinds::isSphereSeries(request.method))
        return says;
    const settings::BeamValues& t = state.settings().beam;
    if (const auto problem = beams::BeamProblem({t.x0, t.y0, t.z0, t.w0, t.tilt, t.lock == 1})) {
        says.refusal = input_rules::terminalLine(*problem);
        return says;
    }
    says.warnings = engine::beamWarnings(request);
    return says;
}

} // namespace batch
