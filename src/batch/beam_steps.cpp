#include "batch/beam_steps.h"

#include "batch/script_state.h"
#include "engine/roads.h"
#include "mainwindow/input_rules.h"
#include "numeric/constants.h"
#include "scattering/beams/beam_rules.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace batch {

namespace {

// The beam dialog's warnings of the run of one drop, in the window's order: the dialog closed as it
// stands passes each once, the half-width's, then the spreading's.
std::vector<std::string> beamWarnings(const engine::RunRequest& request)
{
    std::vector<std::string> warnings;
    const engine::Light::Beam& b = request.light.beam;
    const double lambda = request.light.wavelengths.front();
    const double medium = request.sphere.medium.front() > 0 ? request.sphere.medium.front() : 1.0;
    // The beam's wavelength and wave number are the medium's, as the window's beam steps take them.
    const double inMedium = lambda / medium;
    const double s = 1 / (kTwoPi / inMedium * b.w0);
    if (const auto warning = beams::HalfWidthWarning(s, inMedium))
        warnings.push_back(input_rules::terminalLine(*warning));
    if (const auto spreading = beams::SpreadingCheck(b.w0, b.z0, inMedium, request.sphere.radius))
        warnings.push_back(input_rules::terminalLine(spreading->text));
    return warnings;
}

} // namespace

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
    // An angle map's steps are taken at every column, its drop's, before any is summed: each
    // column's warnings are said in column order, naming the column.
    if (kinds::isAngleMap(kinds::rowOf(request.graph).family)) {
        for (std::int32_t c = 0; c <= request.map.steps; ++c)
            for (const std::string& warning : beamWarnings(engine::mapColumnRequest(request, c)))
                says.warnings.push_back("column " + std::to_string(c + 1) + ": " + warning);
        return says;
    }
    says.warnings = beamWarnings(request);
    return says;
}

} // namespace batch
