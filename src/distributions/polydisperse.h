#pragma once
// The arithmetic of the polydisperse calculation: which graphs a loop over the sample radii can
// form, and the value of one sample at one point of a graph against another variable.

#include <optional>

#include "settings/kinds.h"

namespace distributions {

// Whether a polydisperse run forms the graph: the angle graphs (drawn from the mean
// intensities) and the graphs against wavelength, size and refractive index at one angle, the
// efficiencies, cross sections, asymmetry and albedo. Not the convergence graph, the impulse
// response of the efficiencies, the scattered power (whose window of angles a one-angle loop
// does not compute) nor the scattering matrix.
bool formsPolydisperseGraph(kinds::GraphFamily family, int graphSubtype);

// What one calculation left for the sample.
struct SampleResult {
    double qext = 0, qsca = 0, qback = 0, asymmetry = 0;
    double perpSquared = 0, paraSquared = 0;  // |S1|^2 and |S2|^2 at the graph's angle
};

// The values of one point of a graph against another variable, perpendicular, parallel and
// unpolarised; a polydisperse point is their weighted mean.
struct PointValues {
    double perp = 0, para = 0, unpol = 0;
};

// As a single calculation forms them: the intensities at the graph's angle (against wavelength,
// radius and index); the efficiencies with Qabs (against size or wavelength, variants 1, 3, 5),
// the cross sections of the sample's own radius (variants 2, 4, 6, square metres: their mean is
// the distribution's mean cross section), Qback (7 to 9)
// and Qradar = 4 pi Qback (10 to 12); the asymmetry parameter; the albedo Qsca / Qext, 0 when
// nothing is extinguished. Nothing for the graphs a polydisperse run does not form.
std::optional<PointValues> samplePointValues(kinds::GraphFamily family, int graphSubtype, const SampleResult& r,
                                             double sampleRadius);

// Whether the mean of a graph family is divided by the square of the wave number: the
// intensities against wavelength, radius and index are; efficiencies, cross sections, g and the
// albedo are not.
bool scaledByWaveNumber(kinds::GraphFamily family);

} // namespace distributions
