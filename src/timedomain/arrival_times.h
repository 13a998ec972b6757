#pragma once
// Arrival times and scattering angles of geometrical-optics rays, for the curves laid over the
// impulse-response map: 1001 impact parameters x = k / 1000 of the outer radius, through a
// coated sphere (a chosen path of p, q and b pieces) or a radially graded sphere (the modified
// Luneburg and the Luneburg profile). Times in femtoseconds, light covering 0.3 um per fs, with
// time zero at the ray reflected at the front of the sphere; angles in degrees, 0 to 180.
// Plain functions over plain values: no state, safe to call from any thread.

#include <cstdint>
#include <vector>

namespace timedomain {

constexpr int kArrivalSamples = 1001;
constexpr double kNoRay = -999;  // time and angle of a sample without a ray

struct ArrivalCurve {
    std::vector<double> time;   // kArrivalSamples entries (0 when nothing was computed)
    std::vector<double> angle;
    std::int16_t coreMissIndex = 0;  // first k whose ray misses the core; 0 when none
    double coreLimit = 0;            // bc: impact parameters above it miss the core
};

// Coated sphere: outer radius R, core radius rc (um), indices of the medium, the shell and the
// core, and the path: p shell chords of a ray that misses the core; q shell pieces (surface to
// core) and b core chords of one that meets it. p = q = b = 0: the external reflection.
struct CoatedRays {
    double outerRadius = 0, coreRadius = 0;
    double mediumIndex = 1, shellIndex = 1, coreIndex = 1;
    int p = 0, q = 0, b = 0;
};
ArrivalCurve coatedArrivalTimes(const CoatedRays& c);

// Homogeneous sphere of radius a (um), indices of the medium and the sphere: p <= 0 the
// external reflection, p >= 1 the ray of p chords (p - 1 reflections inside). A sample whose
// ray cannot enter (a sphere of lower index than the medium, beyond the critical angle) has
// no ray; every sample counts as inside (coreLimit 1).
ArrivalCurve sphereArrivalTimes(double radius, double mediumIndex, double sphereIndex, int p);

// Graded spheres of radius a (um), p passes (p <= 0: the external reflection; the grazing sample
// x = 1 has no ray for p > 0). Modified Luneburg n^2 = 1 + f - f r^2; Luneburg n^2 = 2B - C r^2,
// computed only for 0 < C < 1 and B > (1 + C)/2 (otherwise every sample stays 0).
ArrivalCurve modifiedLuneburgArrivalTimes(double radius, double f, int p);
ArrivalCurve luneburgArrivalTimes(double radius, double b, double c, int p);

} // namespace timedomain
