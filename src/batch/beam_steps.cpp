#include "batch/beam_steps.h"

#include "batch/script_state.h"
#include "mainwindow/input_rules.h"
#include "numeric/constants.h"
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
    const engine::Light::Beam& b = light.beam;
    const double lambda = light.wavelengths.front();
    const double medium = request.sphere.medium.front() > 0 ? request.sphere.medium.front() : 1.0;
    // The beam's wavelength and wave number are the medium's, as the window's beam steps take them.
    const double inMedium = lambda / medium;
    const double s = 1 / (kTwoPi / inMedium * b.w0);
    // The dialog closed as it stands passes each warning once: the half-width's, then the
    // spreading's.
    if (const auto warning = beams::HalfWidthWarning(s, inMedium))
        says.warnings.push_back(input_rules::terminalLine(*warning));
    if (const auto spreading = beams::SpreadingCheck(b.w0, b.z0, inMedium, request.sphere.radius))
        says.warnings.push_back(input_rules::terminalLine(spreading->text));
    return says;
}

} // namespace batch
