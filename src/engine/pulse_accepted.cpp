// The pulse dialog's step on the main window's values.
#include "engine/impulse.h"

#include <array>
#include <cstdio>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "timedomain/impulse_graph.h"

namespace engine {

// Works on a copy of the window's values, replacing only the wavelength and the time axis;
// unusable pulse settings give nothing at all.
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
    out.carrierBin = band.carrierBin;
    // An unusable band does not fail the call: the bins and wavelength limits stay unset, while
    // the time axis below is still filled in.
    if (band.usable) {
        out.first = band.first;
        out.last = band.last;
        const timedomain::BandLimits limits =
            timedomain::bandLimits(band.carrierBin, band.first, band.last, textValue(pulse.wavelength));
        out.lambdaMin = limits.lambdaMin;
        out.lambdaMax = limits.lambdaMax;
    }
    // The window's time axis in single precision, as the dialog has always formed it.
    const auto sampleFs = static_cast<float>(timedomain::sampleIntervalSec(p.wavelengthUm, p.samplingFactor) * 1e15);
    const float windowFs = sampleFs * static_cast<float>(p.n);
    out.window.f9max = timedomain::timeBoxText(RoundDecimals(windowFs, 2));
    out.window.f9min = "0";
    return out;
}

std::string cutOffTooLow(const std::string& cutOff)
{
    return "Cut-off of " + cutOff + "dB is too low for this pulse shape";
}

settings::WindowValues withPulseRange(settings::WindowValues w, float lambdaMin, float lambdaMax)
{
    // Two decimals of the exact value, as the window's number format writes them.
    const auto nm = [](float um) {
        std::array<char, 64> text{};
        // Widened to double before scaling, so the digits come from the float's exact value: 0.4
        // um gives "400.00".
        std::snprintf(text.data(), text.size(), "%.2f", static_cast<double>(um) * 1000.0);
        return std::string(text.data());
    };
    // A lower limit of 0 or an empty or reversed range falls back to 200 to 1000; limits of 0.4
    // and 0.7 give 400.00 to 700.00.
    const bool band = lambdaMin > 0 && lambdaMax > lambdaMin;
    w.xmin = band ? nm(lambdaMin) : "200";
    w.xmax = band ? nm(lambdaMax) : "1000";
    w.step = "1";
    return w;
}

// Compares the two boxes as numbers, so "0.5" and "0.50" count as the same wavelength; a window
// value of 0 or less never counts as moved.
bool pulseCarrierMoved(const settings::WindowValues& w, const settings::ImpulseValues& pulse)
{
    const double box = textValue(w.lambda);
    return box > 0 && box != textValue(pulse.wavelength);
}

} // namespace engine
