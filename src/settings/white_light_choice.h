#pragma once
// The methods, lights and graphs white light and the Lee diagrams cannot take. Qt-free: the window's New plot check
// and the engine's run answer with the same words.
#include <optional>
#include <string>

#include "settings/kinds.h"

namespace settings {

// White light (several wavelengths) on a graph of the angle grid, or a Lee diagram, sums each
// wavelength's amplitudes in a loop over the wavelengths; the aperture, the van de Hulst glory
// and the inhomogeneous sphere have no routine in that loop, so their sums would stay 0 and draw
// a blank result. Such a run is refused in these words, which concern the method. (The Burgeroid
// draws no graph at all and has words of its own.)
struct WhiteLightMethodRefusal {
    std::string text, title, setting;
};
std::optional<WhiteLightMethodRefusal> whiteLightMethodRefusal(kinds::Method method, kinds::GraphFamily family,
                                                               bool severalWavelengths);

// White light, or a Lee diagram, under a shaped beam (Gaussian or top hat): a beam's sums lay their
// angles on a grid of their own from the least angle shown, while the wavelength loop adds every
// wavelength into the rows of the plane wave's angle grid and forms the colours there; the two do
// not meet, and the window drew a blank result (no angle shown held any light). Such a run is
// refused in these words, which concern the light, at New plot and in a run without a window alike.
std::optional<WhiteLightMethodRefusal> whiteLightBeamRefusal(kinds::Illumination light, kinds::GraphFamily family,
                                                             bool severalWavelengths);

// White light on a graph against scattering angle other than the intensity (the phase function, the
// irradiance, the differential cross-section, the cumulative distribution, the scattering matrix):
// the wavelength loop adds up each wavelength's intensities into colours and totals, while these
// graphs are formed from one wavelength's amplitudes (a norm, a scale by that wavelength, a sum over
// the angles, the matrix's products), which the loop forms for none. Such a run is refused in these
// words, which concern the count of wavelengths. (The differential cross-section and the cumulative
// distribution once drew the white light's intensities under their own names.)
std::optional<WhiteLightMethodRefusal> whiteLightGraphRefusal(kinds::Graph graph, bool severalWavelengths);

} // namespace settings
