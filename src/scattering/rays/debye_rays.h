#pragma once
// The geometrical-optics rays that the Debye series takes away from its orders to leave their
// surface waves: per ray order, every ray that leaves at a grid angle, with the phases of the
// Young-mod sum. The grid is the plane-wave one of angle_window.h; the forward half
// (index j <= NANG, 0 .. 90 degrees) takes a ray on a branch whose angles include the grid
// angle, the backward half (from 180 degrees down) one whose angles include it above their
// lower end. At the outer end of each half (0 and 180 degrees), where the divergence has no
// finite value, some orders take fixed amplitudes.
//
// Each ray adds the term of the Young-mod sum (geometrical_optics.h): the complex Fresnel factor
// (with its sign in both polarisations) times the divergence and the absorption, at the same phase;
// the fixed amplitudes at the ends take the factor's sign, or its phase in an absorbing sphere.

#include <complex>
#include <cstdint>

#include "scattering/mie/term_hook.h"
#include "scattering/rays/angle_window.h"
#include "scattering/rays/ray_geometry.h"

namespace rays {

struct DebyeRaySettings {
    double x = 0;
    std::complex<double> m{1, 0};
    std::int32_t nang = 2;
    bool conjugate = false;  // central beam: the complex conjugate of each ray is added
};

// The folded deviation table of order p (scattering angles 0 .. pi).
RayTable debyeRayTable(double m, std::int32_t p);

// Adds the rays of order p (table from debyeRayTable) at index j.
void addDebyeRaysAngle(const DebyeRaySettings& s, std::int32_t p, const RayTable& t, std::int32_t j,
                       std::complex<double>& s1, std::complex<double>& s2);

// Adds the order at the indices from .. to of the window (clipped to it), in increasing j; the
// hook as in addRaySumAngles.
bool addDebyeRayAngles(const DebyeRaySettings& s, std::int32_t p, const RayTable& t, WindowAmplitudes& w,
                       std::int32_t from, std::int32_t to, TermHook angleDone = {});

} // namespace rays
