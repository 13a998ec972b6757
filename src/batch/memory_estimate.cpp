/*
 * Turns a script's boxes and its request into the inputs of a memory estimate, and a shortfall
 * into the refusal's text. The sizes come from the box texts, while the method, the graph and the
 * pulse come from the request, so both arguments must describe the same run. checkedRequest asks
 * for the refusal after the index warnings and before the beam's steps, so a refused run never
 * reaches the engine.
 */
#include "batch/memory_estimate.h"

#include <algorithm>

#include "engine/impulse.h"
#include "parallel/job_control.h"
#include "platform/core/memory_limits.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

namespace batch {

control::RunMemoryInputs runMemoryInputsOf(const ScriptState& s, const engine::RunRequest& request)
{
    const settings::WindowValues& w = s.settings().window;
    const kinds::GraphFamily family = kinds::rowOf(request.graph).family;
    control::RunMemoryInputs in;
    // A reference into `in`: what is set through `z` is returned with it.
    control::ArraySizingInputs& z = in.sizing;
    z.graphType = family;
    z.graphSubtype = kinds::variantOf(request.graph);
    z.calcMethod = request.method;
    z.xMinBox = textValue(w.xmin);
    z.xMaxBox = textValue(w.xmax);
    z.stepBox = textValue(w.step);
    z.radiusStepsBox = textValue(w.rstep);
    z.mapStepsBox = textValue(w.f9step);
    z.logarithmicXSteps = w.logSteps;
    z.colourComponents = w.components == 1;
    in.threads = parallel::threadCount();
    // The size count matters only for a disperse sphere; otherwise one sample is counted, whatever
    // its box holds.
    const double samples = w.sizes == settings::Sizes::Disperse ? textValue(w.sizeCount) : 1.0;
    in.seriesAtOnce = control::seriesAtOnceOf(static_cast<double>(request.light.wavelengths.size()), samples,
                                              kinds::isLeeDiagram(family), in.threads);
    // Either kind of impulse graph takes this branch; for other graphs the transform and band
    // fields keep their defaults.
    if (kinds::isImpulseResponse(family) || kinds::efficiencyOf(request.graph) == kinds::Efficiency::Impulse) {
        z.fftPoints = request.impulse.n;
        const timedomain::PulseBand band = engine::pulseSpectrum(request.impulse).band;
        in.bandFirst = band.first;
        in.bandLast = band.last;
        // Computed on the engine, and drawn nowhere.
        in.impulseOnEngine = true;
    }
    return in;
}

std::optional<std::string> memoryRefusal(const ScriptState& s, const engine::RunRequest& request)
{
    const control::RunMemoryInputs in = runMemoryInputsOf(s, request);
    const auto room = memory_limits::roomLeftHere(0);
    // Without a known limit there is nothing to judge against, so the run goes on.
    if (!room)
        return std::nullopt;
    const auto shortfall = control::memoryShortfall(in, *room);
    if (!shortfall)
        return std::nullopt;
    std::string text = control::memoryNeedText(*shortfall) + " The run is not computed.";
    // No size is offered here, so no box can be named.
    if (shortfall->fits.empty())
        return text + " Choose a smaller range or a coarser step.";
    const auto boxOf = [](control::RunSize size) {
        using F = input_rules::Field;
        switch (size) {
        case control::RunSize::RadiusSteps: return F::Rstep;
        case control::RunSize::MapSteps: return F::F9step;
        default: return F::Step;
        }
    };
    // Each entry is an alternative: two read as " BOX: ask. Or BOX: ask."
    for (std::size_t i = 0; i < shortfall->fits.size(); ++i) {
        const auto& [size, value] = shortfall->fits[i];
        text += std::string(i == 0 ? " " : " Or ") + s.boxNamed(boxOf(size)) + ": " +
                control::memoryAskText(size, value) + ".";
    }
    return text;
}

} // namespace batch
