// A clear drop under a shaped beam, as the engine's tests of beams over angles take it.
#pragma once

#include "engine/request.h"

namespace beam_drops {

using engine::RunRequest;
using kinds::Graph;
using kinds::Illumination;
using kinds::Method;

// One clear drop under a beam 4 um off the axis, 6 um wide, by the method over the angles.
inline RunRequest drop(Method method, Illumination light, Graph graph, double radius)
{
    RunRequest r;
    r.graph = graph;
    r.method = method;
    r.light.illumination = light;
    r.light.wavelengths = {0.65};
    r.light.beam.y0 = -4;
    r.light.beam.w0 = 6;
    r.light.beam.tilt = 90;
    r.sphere.radius = radius;
    r.sphere.index = {{1.333, 0}};
    r.sphere.medium = {1};
    r.angles = {20, 170, 0.5};
    r.incident = {2, 3};
    if (method == Method::Debye) {
        r.debye.orders.assign(51, 0);
        r.debye.orders[2] = 1;
        r.debye.highestOrder = 2;
    }
    if (method == Method::YoungMod) {
        r.rays.orders.assign(51, 0);
        r.rays.orders[1] = r.rays.orders[2] = 1;
        r.rays.highestOrder = 2;
    }
    return r;
}

// A request on the axis of a Gaussian beam `w0` um wide, and the same request in a plane wave: a
// beam many wavelengths wide gives the plane wave's result.
struct WideAndPlane {
    RunRequest wide, plane;
};
inline WideAndPlane wideAndPlane(RunRequest r, double w0)
{
    r.light.beam.y0 = 0;
    r.light.beam.w0 = w0;
    RunRequest plane = r;
    plane.light.illumination = Illumination::PlaneWave;
    plane.light.beam = {};
    return {r, plane};
}

// The methods and beams the engine sums over angles under a shaped beam, with a drop size each.
struct BeamCase {
    const char* what;
    Method method;
    Illumination light;
    double radius;
    // Young mod's diffraction term; the central beam (its rays lit evenly, each with its conjugate).
    bool diffraction = false, central = false;
};

inline const BeamCase kCases[] = {
    {"Mie, Gaussian beam", Method::Mie, Illumination::Gaussian, 3},
    {"Debye's first rainbow, Gaussian beam", Method::Debye, Illumination::Gaussian, 3},
    {"Young mod, Gaussian beam", Method::YoungMod, Illumination::Gaussian, 20},
    {"Young mod, top hat", Method::YoungMod, Illumination::TopHat, 20},
};

// Young mod's ray sums under a beam with the diffraction term (added at the rays' angles, which
// follow the graph's axis) or under the central beam.
inline const BeamCase kRayOptionCases[] = {
    {"Young mod with the diffraction term, Gaussian beam", Method::YoungMod, Illumination::Gaussian, 20, true},
    {"Young mod, the central beam", Method::YoungMod, Illumination::Gaussian, 20, false, true},
    {"Young mod with the diffraction term, the central beam, top hat", Method::YoungMod, Illumination::TopHat, 20,
     true, true},
};

// The drop of a case, its ray options set.
inline RunRequest drop(const BeamCase& c, Graph graph)
{
    RunRequest r = drop(c.method, c.light, graph, c.radius);
    r.rays.diffraction = c.diffraction;
    r.rays.conjugate = c.central;
    r.light.beam.central = c.central;
    return r;
}

} // namespace beam_drops
