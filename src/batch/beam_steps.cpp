#include "batch/beam_steps.h"

#include "batch/script_state.h"
#include "engine/beam_limits.h"
#include "mainwindow/input_rules.h"
#include "numeric/constants.h"
#include "numeric/sphere_size.h"
#include "scattering/beams/beam_rules.h"
#include "settings/kind_traits.h"

namespace batch {

std::optional<std::string> beamStepsSay(const ScriptState& state, const engine::RunRequest& request)
{
    const engine::Light& light = request.light;
    if (!light.shaped() || light.wavelengths.empty() || request.sphere.medium.empty())
        return std::nullopt;
    // The ray sums of Young mod take the beam's profile with none of the series' steps.
    if (!kinds::isSphereSeries(request.method))
        return std::nullopt;
    const settings::BeamValues& t = state.settings().beam;
    if (const auto problem = beams::BeamProblem({t.x0, t.y0, t.z0, t.w0, t.tilt, t.lock == 1}))
        return "says \"" + *problem + "\"";
    const engine::Light::Beam& b = light.beam;
    const double lambda = light.wavelengths.front();
    const double medium = request.sphere.medium.front() > 0 ? request.sphere.medium.front() : 1.0;
    // The beam's wavelength and wave number are the medium's, as the window's beam steps take them.
    const double inMedium = lambda / medium;
    const double s = 1 / (kTwoPi / inMedium * b.w0);
    if (const auto warning = beams::HalfWidthWarning(s, inMedium))
        return "warns \"" + input_rules::terminalLine(*warning) + "\"";
    if (const auto spreading = beams::SpreadingCheck(b.w0, b.z0, inMedium, request.sphere.radius))
        return "warns \"" + input_rules::terminalLine(spreading->text) + "\"";
    // Over a size distribution the window chooses the limits for the last drop the distribution
    // lists (not the box's radius, against which it checks the spreading).
    const double limitsRadius =
        request.distribution.samples.empty() ? request.sphere.radius : request.distribution.samples.back().radius;
    const double x = sizeParameterFor(limitsRadius, lambda, request.sphere.medium.front());
    // The Debye series takes its own partial waves and the azimuthal orders whole.
    const beams::SeriesLimits limits = request.method == kinds::Method::Debye
                                           ? engine::debyeBeamLimits(b, lambda, x, medium)
                                           : engine::mieBeamLimits(b, lambda, x, medium);
    if (beams::SeriesLimitsDialogWanted(limits.mmax, state.settings().window.dataVisible))
        return std::string("shows the series' limits in their dialog");
    return std::nullopt;
}

} // namespace batch
