#pragma once
// Huygens wavefront integration. For ray order p (p = 0 reflected, p = 1 transmitted, p >= 2
// after p - 1 internal reflections) N + 1 rays of equally spaced impact parameters b = j/N are
// traced through the sphere; their exit points, moved along each ray to the surface of the
// axial ray's phase, make the outgoing wavefront of the order. Each wavefront point stands for
// its ring about the axis and radiates in every direction with the ring's share of the light,
// and the sum over the points is the order's S1 (perpendicular) and S2 (parallel). The sum
// converges as the rays get more once they follow the wavefront's phase (some 5 x rays).
//
// Lengths are in radii of the sphere, so that the result depends on the size parameter x and
// the index m alone.

#include <complex>
#include <cstdint>
#include <vector>

#include "scattering/mie/term_hook.h"
#include "scattering/rays/angle_window.h"

namespace rays {

// The impact parameter of the rainbow ray of order p >= 2, sin(arccos(sqrt((m^2 - 1)/(p^2 - 1)))),
// or 0 where the order has none (p < 2, m <= 1, m >= p).
double rainbowImpactParameter(double m, std::int32_t p);

// The rays j = 0 .. N of one order.
struct HuygensRays {
    std::int32_t order = 0;
    // Amplitude (never negative: a negative one is turned round and pi added to its phase) and
    // phase (radians) of each polarisation.
    std::vector<double> ampPerp, phasePerp, ampPara, phasePara;
    std::vector<double> exitX, exitY;            // where the ray leaves the sphere (radii)
    std::vector<double> wavefrontX, wavefrontY;  // the ray's point on the wavefront (radii)
    std::vector<double> deviation;               // D = 2i - 2p r + (p - 1) pi (radians)
    // The complex strength of each wavefront point per polarisation: the ray amplitude
    // weighted by the point's share of the wavefront (see traceHuygensRays).
    std::vector<std::complex<double>> sourcePerp, sourcePara;
};

// Traces the N + 1 rays of order p (N >= 1) of a sphere of size parameter x and real relative
// index m, and forms the sources of its wavefront. The divergence of each ray's amplitude is
// taken at its own scattering angle. Rays whose
// deviation is exactly 0 take the fixed amplitudes x/2 (p = 0), 2x (p = 1) and x/128 (p = 3).
HuygensRays traceHuygensRays(double x, double m, std::int32_t p, std::int32_t n);

// The wavefront of one order prepared for the sums: each point's coordinates and complex
// amplitude per polarisation.
struct HuygensWavefront {
    std::vector<double> px, py;
    std::vector<std::complex<double>> perp, para;
};
HuygensWavefront huygensWavefront(const HuygensRays& rays);

// The order's contribution in the direction theta_j of angle index j of a grid of NANG angles:
// each source times J0(x |Y| sin theta) (its ring) and e^(i x (2 + X cos theta)) for directions
// up to 90 degrees (j <= NANG), e^(i x (X cos theta - 2)) beyond.
AmplitudePair huygensDirection(const HuygensWavefront& w, double x, std::int32_t nang, std::int32_t j);

// The angle indices of the window in the order the sums take them: 1 .. NANG, then
// 2 NANG - k for k = 1 .. NANG - 1 (from 180 degrees down).
std::vector<std::int32_t> huygensAngles(const WindowAmplitudes& s);

// Adds the order's contributions over the window, angle by angle in the order above. The hook
// runs after each angle; when it answers false the sums end there and the result is false.
// Each angle's value depends on nothing else, so the angles may be computed apart (on several
// threads) and added afterwards with the same result.
bool addHuygensOrder(const HuygensWavefront& w, double x, WindowAmplitudes& s, TermHook angleDone = {});

} // namespace rays
