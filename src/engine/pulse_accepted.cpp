// The pulse dialog's step on the main window's values.
#include "engine/impulse.h"

#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "timedomain/impulse_graph.h"

namespace engine {

std::optional<PulseAccepted> pulseAccepted(const settings::WindowValues& w, const settings::ImpulseValues& pulse)
{
    const ImpulseOptions o = impulseOptionsOf(pulse);
    const timedomain::PulseSettings p = pulseSettingsOf(o);
    if (!timedomain::pulseSettingsUsable(p))
        return std::nullopt;
    PulseAccepted out{w};
    out.window.lambda = pulse.wavelength;
    const timedomain::PulseBand band = pulseSpectrum(o).band;
    out.band = band.usable;
    if (band.usable) {
        const double lambda = textValue(pulse.wavelength);
        out.lambdaMin = static_cast<float>(band.carrierBin / band.last * lambda);
        out.lambdaMax = static_cast<float>(band.carrierBin / band.first * lambda);
    }
    // The window's time axis in single precision, as the dialog has always formed it.
    const auto sampleFs = static_cast<float>(timedomain::sampleIntervalSec(p.wavelengthUm, p.samplingFactor) * 1e15);
    const float windowFs = sampleFs * static_cast<float>(p.n);
    out.window.f9max = timedomain::timeBoxText(RoundDecimals(windowFs, 2));
    out.window.f9min = "0";
    return out;
}

} // namespace engine
