#pragma once
// The Gaussian beam chosen, from the Illumination menu or by a method of waves that keeps it:
// what the window's values and the beam dialog hold after it. The window's menu and a batch
// script's keyword take this one step. Qt-free.
#include <optional>
#include <string>
#include <string_view>

#include "settings/kinds.h"
#include "settings/settings.h"

namespace settings {

struct LightChoice {
    kinds::Illumination illumination = kinds::Illumination::PlaneWave;
    BeamValues beam;
};

// The light turns to the Gaussian beam; Young mod's beam is centred on the axis and not tilted
// (its other centre boxes are then locked at those values).
LightChoice gaussianChosen(const BeamValues& beam, kinds::Method method);

// The top-hat beam chosen: the light turns to it whatever the method, but only Young mod's ray
// sums take its profile; for another method the menu says so, in these words.
std::optional<std::string> topHatRefusal(kinds::Method method);

// A run under the top-hat beam: only Young mod's ray sums take its profile, and they lay their
// angles along a graph against scattering angle (`anglesAlongX`). Any other method or graph is
// refused in these words (the same at New plot and in a run without a window): a drop narrower
// than the hat is lit as by a plane wave, but a partly lit drop is not, and no series of this
// program forms the field of a hat's edge.
struct TopHatRunRefusal {
    std::string text, title;
};
std::optional<TopHatRunRefusal> topHatRunRefusal(kinds::Method method, bool anglesAlongX);

// A run in a Gaussian beam of a graph of a number of the whole drop (Q, C, Qback, Qradar, g,
// albedo and the efficiencies' impulse response, and the maps whose cells hold Qext and Qsca over
// two parameters): the beam's series give the scattered field at each angle, not the drop's
// efficiencies, so the graph is refused in these words (the same at New plot and in a run without
// a window) rather than drawn from the values of an earlier run. `variant` tells the maps of
// efficiencies from those of the intensities at one angle in the same family.
struct BeamGraphRefusal {
    std::string text, title;
};
std::optional<BeamGraphRefusal> gaussianBeamGraphRefusal(kinds::Illumination light, kinds::GraphFamily family,
                                                         std::int16_t variant);

// A run in a Gaussian beam: the beam's series are the Mie and the Debye series', and Young mod's ray
// sums take its profile along a graph against scattering angle (`anglesAlongX`). Any other method
// (the surface waves, the other ray methods and approximations) or Young mod on another graph is
// refused in these words, the same at New plot and in a run without a window.
std::optional<BeamGraphRefusal> gaussianBeamMethodRefusal(kinds::Method method, bool anglesAlongX);

// "L v M" ticked (without "Angle v M") on an angle map in a Gaussian beam by the Mie or the Debye
// series (`sphereSeries`): the map records the terms of one drop's sums at the angle box's angle,
// and every column would be summed at that angle alone, a map of one row. Refused in these words
// (the same at New plot and in a run without a window); "Angle v M" records every angle of the last
// column's drop beside a whole map.
std::optional<BeamGraphRefusal> beamTermsMapRefusal(kinds::Illumination light, bool sphereSeries,
                                                    kinds::GraphFamily family, bool termsMap);

// The amplitude whose terms the Mie series' "L v M" records in a Gaussian beam: 1 (S1) for the
// polarisation Perpendicular or Both, 2 (S2) for Parallel, 0 for any other (Unpolarised, All 3),
// which leaves the map nothing of one amplitude to record.
std::int16_t termsMapAmplitude(std::string_view polarisation);

// "L v M" ticked (without "Angle v M") in a Gaussian beam recording no amplitude (`amplitude` 0: the
// Mie series' `termsMapAmplitude` of such a polarisation; the Debye series' maps record S1): the
// map would be empty. Refused before the run in these words, the same at New plot and in a run
// without a window.
std::optional<BeamGraphRefusal> termsMapAmplitudeRefusal(kinds::Illumination light, bool termsMap,
                                                         std::int16_t amplitude);

// "L v M" or "Angle v M" ticked for the impulse response in a Gaussian beam by the Mie or the Debye
// series (`sphereSeries`): the maps record the terms of one drop's sums at one wavelength, where the
// impulse response sums the drop at every frequency sample of the pulse's band ("L v M" at its one
// angle alone), and their records would take the place of the response's rows in time. Refused in
// these words (the same at New plot and in a run without a window).
std::optional<BeamGraphRefusal> beamImpulseMapRefusal(kinds::Illumination light, bool sphereSeries,
                                                      kinds::GraphFamily family, bool beamMaps);

// The Debye series' orders less geometrical optics ("Surface wave subtraction", `lessRays`) in a
// Gaussian beam: the beam's sums less Young mod's ray sums under the same beam are formed for one
// drop on a graph against scattering angle (`oneDropAngles`) with no convergence map (`beamMaps`)
// recorded. A size distribution's drops, a point of a graph against an x quantity, the convergence
// graph's terms and the maps' records would be the orders' whole sums under the subtraction's name,
// so any other graph is refused in these words (the same at New plot and in a run without a window).
std::optional<BeamGraphRefusal> beamLessRaysRefusal(kinds::Illumination light, kinds::Method method, bool lessRays,
                                                    bool oneDropAngles, bool beamMaps);

// The multiple beams' tick after a click on it: several beams belong to a shaped beam, so under
// the plane wave the tick goes.
bool multipleBeamsClicked(const WindowValues& v);

// A convergence map of the Gaussian beam ticked ("Angle v M" with `anglesByM`, else "L v M"), as
// its menu item ticks it when it is not ticked: the other map's tick goes (the two exclude each
// other), the sizes turn to one drop (the maps record the sums of one drop), and "L v M" puts the
// step box at 10. The window's menu takes these steps on its controls; a script without a window
// takes them on the value.
WindowValues convergenceMapTicked(const WindowValues& v, bool anglesByM);

} // namespace settings
