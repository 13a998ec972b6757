#pragma once
// The rays of order p in a sphere of relative index m: p = 0 is reflected at the outer
// surface, p >= 1 crosses the sphere p times (p - 1 internal reflections). A ray entering at
// incidence i (impact parameter b = sin i) is refracted to r, sin r = sin i / m, and turned by
// the deviation D = 2i - 2p r + (p - 1) pi (pi - 2i for p = 0); its scattering angle is D folded
// into 0 .. pi.
//
// Here: the search for the ray of a wanted deviation, the table of the monotonic branches of
// D(b) of an order, and what each found ray brings to the amplitudes (Fresnel factor,
// divergence, absorption, the phase of the interference methods). The geometrical-optics sums
// of geometrical_optics.h and debye_rays.h are built on them.

#include <complex>
#include <cstdint>
#include <vector>

namespace rays {

// Bisection on b for the ray of order p (real index m) whose deviation, folded into 0 .. pi
// when fold is 1 and mode is not positive (p > 0 only), equals target within 1e-7 radians.
// End a is the one whose compared angle is not below the target. Each round takes the
// midpoint s with i = ArcSin(s), r = ArcSin(s / m) and stops when the midpoint is one of the
// ends (the bracket has shrunk to neighbouring numbers) or the tolerance is met; otherwise a (compared angle >= target) or b moves to the midpoint. On
// return s, i, r are those of the last midpoint, a and b the narrowed bracket, and compared
// the angle last compared (left alone when a = b on entry).
void GOAngleCalc(int fold, std::int32_t p, double m, double target, double& a, double& b, double& s, double& i,
                 double& r, int mode, double& compared);

// D = 2i - 2p r + (p - 1) pi.
double rayDeviation(std::int32_t p, double i, double r);

// Points (b_k, D_k), k = 0 .. I, of the deviation of one order against b, in order of b;
// between neighbours D is monotonic. Segment n runs from point n to point n + 1.
struct RayTable {
    std::vector<double> sinI, deviation;
    double rainbowSin = 0;  // b of the rainbow ray of the order (0 where it has none)

    std::int32_t lastSegment() const { return static_cast<std::int32_t>(sinI.size()) - 2; }
};

// The table of order p over 0 <= b <= 1 with raw deviations: the axial ray, the points where D
// passes a multiple of pi between the axis and the rainbow ray, the rainbow ray, the point
// beyond it where D comes back to the axial deviation (when it does) and the grazing ray.
// A sphere less dense than the medium (m <= 1) has no rainbow: its table ends at the critical
// ray b = m, with the points where D passes a multiple of pi before it. Order 0 is (0, pi),
// (1, 0).
RayTable rayTable(double m, std::int32_t p);

// Every deviation folded into a scattering angle 0 .. pi.
void foldDeviations(RayTable& t);

// The table over -1 <= b <= 1 for shaped beams, deviations kept whole: the rays below the axis
// are the mirror images of those above (b -> -b, D -> 2 (p - 1) pi - D). Order 0 of a sphere
// denser than the medium is (-1, 0), (0, pi), (1, 2 pi); of a less dense one (0, pi), (1, 0).
RayTable beamRayTable(double m, std::int32_t p);

// The factor of order p per polarisation, for the real cosines of i and r and the complex
// index: -r for p = 0, (1 - r^2) (-r)^(p - 1) for p >= 1, with the Fresnel coefficients
// r_perp = (cos i - m cos r)/(cos i + m cos r) and r_para = (m cos i - cos r)/(m cos i + cos r).
struct RayFactors {
    std::complex<double> perp, para;
};
RayFactors rayFactors(std::complex<double> m, std::int32_t p, double cosI, double cosR);

// The divergence of the ray bundle at the scattering angle theta: x sqrt(|sin 2i / G|) with
// G = (2p tan r / tan i - 2) 2 sin theta; 1e-6 where G is 0 or i is 0 (the axial ray, whose
// focus has no finite amplitude).
double divergenceAmplitude(double x, std::int32_t p, double i, double r, double theta);

// The decay over the p chords of the ray, exp(-2 p x Im m cos r).
double absorptionFactor(double x, double mIm, std::int32_t p, double r);

// The phase of a ray in the interference sums: the optical path 2x (cos i - p Re m cos r)
// and quarter turns for the turns of D (K), its half turn (q) and the focal lines (f, only
// when focalLine is true and Re m > 1: +1 beyond the rainbow ray and for p < 2, -1 else).
// The reflected ray (p = 0) takes i = (theta - pi)/2 < 0 (and sin i, r of that sign), so that
// its deviation 2i - pi lies below -pi.
double youngPhase(double x, double mRe, std::int32_t p, double sinI, double i, double r, double rainbowSin,
                  bool focalLine);

// What a ray of complex coefficient c and phase phi adds to an amplitude: c (-i e^(-i phi)),
// or its complex conjugate for the central beam.
inline std::complex<double> rayTerm(std::complex<double> c, double phi, bool conjugate)
{
    const double sn = std::sin(phi), cs = std::cos(phi);
    const std::complex<double> t(c.real() * -sn + c.imag() * cs, -(c.real() * cs + c.imag() * sn));
    return conjugate ? std::conj(t) : t;
}

} // namespace rays
