#pragma once
// Huygens wavefront integration. For ray order p (p = 0 reflected, p = 1 transmitted, p >= 2
// after p - 1 internal reflections) N + 1 rays of equally spaced impact parameters b = j/N are
// traced through the sphere; their exit points, moved on along each ray by a common distance
// clear of the rays' focal lines, make the surface the light of the order crosses. Each point
// of it stands for its ring about the axis and radiates in every direction with the ring's
// share of the light, its phase and the obliquity of the surface, and the sum over the points
// is the order's S1 (perpendicular) and S2 (parallel). The rays define the surface; the sum
// takes as many points between them as the phase needs at the size parameter, so that it
// converges with the rays (1000 rays as good as 20000 up to x = 2000).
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
    std::vector<double> wavefrontX, wavefrontY;  // the ray's point on the surface of the sum (radii)
    std::vector<double> deviation;               // D = 2i - 2p r + (p - 1) pi (radians)
    // Per ray, for the sum over the surface through the wavefront points (see
    // traceHuygensRays): the angle of incidence i (radians); the order's factor e of each
    // polarisation (the Fresnel coefficients' product, with its sign); the width across the
    // rays per step of i (stretch, signed: it changes sign at a focal line) and the surface's
    // move along the ray (slide), both in radii per radian; the ray's optical path beyond the
    // axial ray's (lag, radii); the focal lines the ray has met (each a quarter turn).
    std::vector<double> incidence, factorPerp, factorPara, stretch, slide, lag;
    std::vector<int> focalLines;
    double sizeParameter = 0;
    std::complex<double> phase;  // of the axial ray's light on the surface
};

// Traces the N + 1 rays of order p (N >= 1) of a sphere of size parameter x and real relative
// index m, and the light of each on the surface of the sum. The divergence of each ray's
// amplitude is taken at its own scattering angle. Rays whose deviation is exactly 0 take the fixed amplitudes x/2 (p = 0), 2x (p = 1) and x/128 (p = 3).
HuygensRays traceHuygensRays(double x, double m, std::int32_t p, std::int32_t n);

// The surface of one order prepared for the sums: its points, in equal steps of the angle of
// incidence fine enough for the phase at the size parameter, each with its complex strength
// per polarisation and the normal of the surface on the side the light goes to (facing: its
// cosine to the light's direction; normalX, normalR: its components along the axis and away
// from it).
struct HuygensWavefront {
    std::vector<double> px, py, facing, normalX, normalR;
    std::vector<std::complex<double>> perp, para;
};
HuygensWavefront huygensWavefront(const HuygensRays& rays);
// The order's contribution in the direction theta_j of angle index j of a grid of NANG angles:
// each point's ring, with its obliquity, times e^(i x (2 + X cos theta)) for directions up to
// 90 degrees (j <= NANG), e^(i x (X cos theta - 2)) beyond.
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
