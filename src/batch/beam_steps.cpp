#include "batch/beam_steps.h"

#include "batch/script_state.h"
#include "engine/beam_limits.h"
#include "mainwindow/input_rules.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "scattering/beams/beam_rules.h"

namespace batch {

std::optional<std::string> beamStepsSay(const ScriptState& state, const engine::RunRequest& request)
{
    const engine::Light& light = request.light;
    if (!light.shaped() || light.wavelengths.empty() || request.sphere.medium.empty())
        return std::nullopt;
    const settings::BeamValues& t = state.settings().beam;
    if (const auto problem = beams::BeamProblem({t.x0, t.y0, t.z0, t.w0, t.tilt, t.lock == 1}))
        return "says \"" + *problem + "\"";
    const engine::Light::Beam& b = light.beam;
    const double lambda = light.wavelengths.front();
    const double s = 1 / (kTwoPi / lambda * b.w0);
    if (const auto warning = beams::HalfWidthWarning(s, lambda))
        return "warns \"" + input_rules::terminalLine(*warning) + "\"";
    if (const auto spreading = beams::SpreadingCheck(b.w0, b.z0, lambda, request.sphere.radius))
        return "warns \"" + input_rules::terminalLine(spreading->text) + "\"";
    const double x = sizeParameterFor(request.sphere.radius, lambda, request.sphere.medium.front());
    if (beams::SeriesLimitsDialogWanted(engine::mieBeamLimits(b, lambda, x).mmax, state.settings().window.dataVisible))
        return std::string("shows the series' limits in their dialog");
    return std::nullopt;
}

} // namespace batch
