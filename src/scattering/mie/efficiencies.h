#pragma once
// The efficiencies of a homogeneous sphere in a plane wave, and nothing else: no amplitudes on an
// angle grid. Scripts and the scans over many particles ask for these alone.
//
// m is the sphere's index relative to the medium; an absorbing sphere has Im m > 0 (the time
// factor exp(-i omega t)). x = 2 pi r n_medium / lambda.
//
// The series are summed as SumMieSeries sums them (the coefficients a_n, b_n from the logarithmic
// derivative D_n(m x) and the Riccati-Bessel functions of x), with three differences that change
// only the last digits: D_n(m x) is started a margin of 7 |m x|^(1/3) + 5 orders above the last
// order it is needed at, or above |m x|, rather than far above; psi_n(x) beyond n = x comes from
// its ratios found downward with D_n, so that the tiny terms past the sphere's edge are true
// rather than rounding noise; and the sum ends at the first term past n = x whose share of the
// forward and backward amplitudes is below 1e-17 (never later than the term count of
// MieSeriesLength). docs/numeric.md gives the agreement with the stored references.

#include <complex>
#include <span>

#include "scattering/mie/mie_series.h"

#include "numeric/constants.h"

namespace mie {

struct SphereEfficiencies {
    double qext = 0, qsca = 0, qabs = 0;
    // Backscattering efficiency |S1(180 deg)|^2 / (pi x^2) = |sum (2n+1)(-1)^n (a_n - b_n)|^2 /
    // (4 pi x^2): the radar efficiency divided by 4 pi.
    double qback = 0;
    double g = 0;  // asymmetry parameter <cos theta>
    // False when |m x| or the term count passes the series' limit, or when the sphere is not one
    // the series take (x negative or not finite, m not finite, Im m < 0): nothing is formed.
    bool withinLimit = false;
};

// x >= 0, finite; Im m >= 0. x = 0 gives zeros. Allocates nothing up to some 250 terms (x of about
// 150); above that each thread keeps one growing workspace.
SphereEfficiencies sphereEfficiencies(double x, std::complex<double> m);

// out[i] = sphereEfficiencies(x[i], m[i]) bit for bit for every i, several spheres at a time in
// the lanes of the vector units (two, four or eight as the instruction set offers). x and m hold
// one value a sphere, or a single value for every sphere. On one thread; the batch form over the
// workers is mie::sphereEfficienciesBatch (scattering/mie/batch/efficiency_batch.h).
void sphereEfficienciesOfMany(std::span<const double> x, std::span<const std::complex<double>> m,
                              std::span<SphereEfficiencies> out);

// The efficiencies of the series `in` describes (its x, m, term count and divideBySize), as
// SumMieSeries forms them but without any angle: qext, qsca, qback, g, complete and lastTerm
// (the terms summed) are set, nothing else. For the roads that show efficiencies alone; the
// input's limit test has been made by whoever formed it.
MieSeriesResult seriesEfficiencies(const MieSeriesInput& in);

// The radar (backscattering) efficiency from the backscattering efficiency above: the radar
// cross-section 4 pi dCsca/dOmega at 180 degrees over pi r^2, that is 4 pi Qback =
// |sum (2n+1)(-1)^n (a_n - b_n)|^2 / x^2 (4 x^4 |(m^2 - 1)/(m^2 + 2)|^2 for a small sphere).
inline double radarEfficiency(double qback) { return 4 * kPi * qback; }

} // namespace mie
