#pragma once
// The impulse response's pulse as the engine reads it: its spectrum and band, the wavelengths of
// the band's frequency samples (a request lists the light's wavelengths there), and the options
// of the pulse dialog's values.

#include <optional>
#include <vector>

#include "engine/request.h"
#include "engine/request_of.h"
#include "settings/settings.h"
#include "timedomain/impulse_pulse.h"

namespace engine {

// What a run of an impulse response says when its pulse has no band to compute over.
inline constexpr const char* kNoPulseBand = "Select another pulse shape or higher cut-off";
inline constexpr const char* kNoPulseBandTitle = "Pulse shape problem";

// The pulse's own settings (carrier, sampling factor, duration, shape, N).
timedomain::PulseSettings pulseSettingsOf(const ImpulseOptions& o);

// The N-point forward transform of the pulse's N + 1 samples (re, im: N + 1 values, the last 0)
// and the band the cut-off gives; empty where the options give no pulse.
struct PulseSpectrum {
    std::vector<double> re, im;
    timedomain::PulseBand band;
};
PulseSpectrum pulseSpectrum(const ImpulseOptions& o);

// The vacuum wavelengths (um) of the band's frequency samples, first to last; empty where the
// options give no pulse or no band.
std::vector<double> impulseBandWavelengths(const ImpulseOptions& o);

// The options of the pulse dialog's values: its texts read as numbers (0 where one holds none),
// the shape by its name (None for an unknown one).
ImpulseOptions impulseOptionsOf(const settings::ImpulseValues& v);

// The impulse response's part of requestOf: the pulse of the dialog's values about the carrier of
// the wavelength box, the light's wavelengths those of its band with the sphere's and the
// medium's index at each. False (the reason in `out`) where the pulse gives no band or an index
// cannot be found at one of its wavelengths.
bool impulseOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out);

// The vacuum wavelengths (um) of the band's frequency samples as the efficiencies' impulse response
// steps through them (the scan's own arithmetic, control::impulseSampleWavelength), first to last;
// empty where the options give no pulse or no band.
std::vector<double> efficiencyImpulseWavelengths(const ImpulseOptions& o);

// The efficiencies' impulse response's part of requestOf: the pulse as for the map, the light's
// wavelengths those of efficiencyImpulseWavelengths with the sphere's and the medium's index at
// each. False (the reason in `out`) as impulseOf.
bool efficiencyImpulseOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out);

} // namespace engine

namespace engine {

// What the pulse dialog's calculation (its OK, and each change of its boxes) writes into the main
// window's values: the dialog's carrier into the wavelength box, and the time window its N samples
// span into the second parameter's boxes (0 to the window, in fs, as the time axis shows it).
// `band` false where the cut-off leaves the pulse no band (the dialog says so; the boxes are
// written all the same). Empty where the pulse is unusable: the dialog says so and writes nothing.
// The window's dialog and the batch without a window both take this step.
// `lambdaMin`, `lambdaMax`: the band's shortest and longest wavelengths (um, at the carrier), which
// the checks of a run over the pulse's band judge the index models against.
struct PulseAccepted {
    settings::WindowValues window;
    bool band = false;
    float lambdaMin = 0, lambdaMax = 0;
    // The carrier's bin of the spectrum, and the band's first and last bins (0 without a band).
    double carrierBin = 0;
    std::int32_t first = 0, last = 0;
};
std::optional<PulseAccepted> pulseAccepted(const settings::WindowValues& w, const settings::ImpulseValues& pulse);

// What the pulse dialog says when its cut-off (dB, as its box holds it) leaves the pulse no band.
std::string cutOffTooLow(const std::string& cutOff);

// The efficiencies' impulse response runs over its pulse's band: the hidden range boxes hold the
// band's ends (nm, two decimals) so that the checks of the graphs against wavelength judge it,
// "200" to "1000" where no band is known (`lambdaMin`, `lambdaMax` in um, as PulseAccepted has
// them), and the step box 1.
settings::WindowValues withPulseRange(settings::WindowValues w, float lambdaMin, float lambdaMax);

// The wavelength box holds a positive wavelength other than the carrier the pulse was formed
// about (a wavelength written since the dialog formed it): a run of the efficiencies' impulse
// response forms the pulse again about the box's carrier, as the dialog does for the wavelength
// it is given, so that the response's time axis, its pulse and the wavelengths of its samples
// all belong to the one carrier.
bool pulseCarrierMoved(const settings::WindowValues& w, const settings::ImpulseValues& pulse);

} // namespace engine
