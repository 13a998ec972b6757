// The phase function under a shaped beam, normed over the whole sphere as a plane wave's.
#pragma once

#include <complex>
#include <functional>
#include <vector>

#include "engine/roads.h"

namespace engine {

// True where the run's phase function is normed over a grid of its own: a shaped beam's grid
// begins at the least angle shown and covers only the range shown, so its own points cannot
// give the integral over the sphere (not for the convergence maps, drawn instead of the graph).
bool normsOverWholeSphere(const RunRequest& r);

// True where a plane wave's phase function is normed apart from its curves: its grid begins at 0
// degrees but the run computes only the range shown (with the sun's margin), whose points alone
// cannot give the integral over the sphere; the norm is then formed over the whole grid at the
// run's step, as the run over 0 .. 180 degrees forms it, so an angle's value does not depend on
// the range shown.
bool planeWaveNormApart(const RunRequest& r, const AngleGrid& g);

// The beam's amplitudes over the grid from 0 to 180 degrees at the run's step (`amplitudes` forms
// them for the request and grid it is handed), and in `norm` the phase function's norm of their
// unpolarised intensities (moduli where `amplitude`), formed as a plane wave's over its whole grid.
Series wholeSphereNorm(const RunRequest& r, bool amplitude,
                       const std::function<Series(const RunRequest&, AngleGrid&)>& amplitudes, double& norm);

// The weighted mean of a size distribution's drops' norms over its divisor (a norm is a sum over
// the angles, so this is the norm of the mean); `norms` in sample order.
double meanNorm(const RunRequest& r, const std::vector<double>& norms);

// The phase function's norm over the whole sphere of the request's drop under its beam, or of its
// size distribution's mean (each drop as the distribution road sums it): the same bits as the
// runs', for a front end whose own loop formed the curves.
Series wholeSphereNormOf(const RunRequest& r, Progress& progress, double& norm);

} // namespace engine
