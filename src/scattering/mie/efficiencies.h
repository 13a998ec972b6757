#pragma once
// The efficiencies of a homogeneous sphere in a plane wave, and nothing else: no amplitudes on an
// angle grid. Scripts and the scans over many particles ask for these alone.
//
// m is the sphere's index relative to the medium; an absorbing sphere has Im m > 0 (the time
// factor exp(-i omega t)). x = 2 pi r n_medium / lambda.

#include <complex>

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

} // namespace mie
