#pragma once
// The Debye series' ray orders of a clear drop in a Gaussian beam, as the central beam's tests take
// it, and the external reflection of geometrical optics that its reflected rays carry.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/request.h"

// The intensity against angle (0 .. 180 degrees by 1) of a drop of radius `radius` and index n in a
// vacuum, the orders given, in a beam on the axis 30 um wide at 0.65 um.
inline engine::RunRequest debyeBeam(double radius, double n, std::vector<int> orders)
{
    engine::RunRequest r;
    r.graph = kinds::Graph::IntensityAngle;
    r.method = kinds::Method::Debye;
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {0.65};
    r.light.beam.w0 = 30;
    r.light.beam.tilt = 90;
    r.light.beam.minValue = 1e-20;
    r.sphere.radius = radius;
    r.sphere.index = {{n, 0}};
    r.sphere.medium = {1.0};
    r.angles = {0, 180, 1};
    r.debye.orders.assign(51, 0);
    for (const int p : orders)
        r.debye.orders[static_cast<std::size_t>(p)] = 1;
    r.debye.highestOrder = orders.back();
    return r;
}

// The Fresnel reflectances of a sphere of relative index m at the deviation theta (radians): the
// angle of incidence i = (pi - theta) / 2, Snell's law, Fresnel's coefficients squared. The
// reflected ray carries x^2/4 |r|^2 of the light.
struct Reflectance {
    double perp, para;
};

inline Reflectance fresnel(double theta, double m)
{
    const double i = (std::numbers::pi - theta) / 2;
    const double ci = std::cos(i), cr = std::sqrt(1 - std::sin(i) * std::sin(i) / (m * m));
    const double rPerp = (ci - m * cr) / (ci + m * cr), rPara = (m * ci - cr) / (m * ci + cr);
    return {rPerp * rPerp, rPara * rPara};
}
