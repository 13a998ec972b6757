#include "settings/settings.h"

namespace settings {

Settings withDefaultsRestored(const Settings& current)
{
    const Settings defaults;
    Settings s = current;
    s.band = defaults.band;
    s.water.temperature = defaults.water.temperature;
    // Water by its formula at the default wavelength gives the boxes of the sphere's index their
    // start-up texts; the water tables share the formula's complex-index tick.
    s.window.refractReal = defaults.window.refractReal;
    s.window.refractImag = defaults.window.refractImag;
    s.segelstein.complexIndex = s.water.complexIndex;
    WindowValues& w = s.window;
    const WindowValues& d = defaults.window;
    w.sphereIndex = d.sphereIndex;
    w.mediumIndex = d.mediumIndex;
    w.spectrum = d.spectrum;
    w.spectrumBand = d.spectrumBand;
    w.wavelengths = d.wavelengths;
    w.lambda = d.lambda;
    w.sizeUnit = d.sizeUnit;
    w.radius = d.radius;
    w.lineColour = d.lineColour;
    w.saturation = d.saturation;
    w.normalised = d.normalised;
    w.interpolate = d.interpolate;
    w.average = d.average;
    w.polarisation = d.polarisation;
    return s;
}

} // namespace settings
