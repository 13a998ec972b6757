#pragma once
// The efficiencies of a homogeneous sphere in a plane wave, and nothing else: no amplitudes on an
// angle grid. Scripts and the scans over many particles ask for these alone.
//
// m is the sphere's index relative to the medium; an absorbing sphere has Im m > 0 (the time
// factor exp(-i omega t)). x = 2 pi r n_medium / lambda.

#include <complex>

#include "numeric/constants.h"

namespace mie {

struct SphereEfficiencies {
    double qext = 0, qsca = 0, qabs = 0;
    // Backscattering efficiency |S1(180 deg)|^2 / (pi x^2) = |sum (2n+1)(-1)^n (a_n - b_n)|^2 /
    // (4 pi x^2): the radar efficiency divided by 4 pi.
    double qback = 0;
    double g = 0;  // asymmetry parameter <cos theta>
    // False when |m x| or the term count passes the series' limit: nothing is formed.
    bool withinLimit = false;
};

// x >= 0, finite; Im m >= 0. x = 0 gives zeros.
SphereEfficiencies sphereEfficiencies(double x, std::complex<double> m);

// The radar (backscattering) efficiency from the backscattering efficiency above: the radar
// cross-section 4 pi dCsca/dOmega at 180 degrees over pi r^2, that is 4 pi Qback =
// |sum (2n+1)(-1)^n (a_n - b_n)|^2 / x^2 (4 x^4 |(m^2 - 1)/(m^2 + 2)|^2 for a small sphere).
inline double radarEfficiency(double qback) { return 4 * kPi * qback; }

} // namespace mie
