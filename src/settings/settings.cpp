#include "settings/settings.h"

#include <cmath>

#include "platform/core/numbers.h"
#include "settings/kind_traits.h"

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



std::string exponentialFormula(const std::string& j, const std::string& k, const std::string& l)
{
    return "n(r) = " + j + " + " + k + " r^" + l;
}

std::string polynomialFormula(const std::string& j, const std::string& k, const std::string& l, const std::string& m)
{
    // A negative coefficient shows its sign in place of the "+"; a zero constant is left out.
    const double J = textValue(j), K = textValue(k), L = textValue(l), M = textValue(m);
    const std::string SJ = J < 0 ? "-" + plainText(std::fabs(J)) : J == 0 ? std::string() : j;
    const std::string SK = SJ.empty() ? k : K < 0 ? "-" + plainText(std::fabs(K)) : " + " + k;
    const std::string SL = L < 0 ? " - " + plainText(std::fabs(L)) : " + " + l;
    const std::string SM = M < 0 ? " - " + plainText(std::fabs(M)) : " + " + m;
    return "n(r) = " + SJ + " " + SK + " r" + SL + " r^2 " + SM + " r^3";
}

std::int16_t diffractionChosenLast(const WindowValues& w)
{
    const auto named = kinds::methodOfName(w.method);
    return named && named->variant ? *named->variant : w.diffractionVariant;
}

} // namespace settings
