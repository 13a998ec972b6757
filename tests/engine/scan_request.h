#pragma once
// A scan of single spheres of index m in a medium of index 1, at a wavelength of 1 um, by the Mie
// series: the request the scan checks start from.

#include <complex>

#include "engine/request.h"

inline engine::RunRequest scanRequest(kinds::Graph graph, std::complex<double> m, double min, double max, double step)
{
    engine::RunRequest r;
    r.graph = graph;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {1};
    r.sphere.radius = 1;
    r.sphere.index = {{m.real(), m.imag()}};
    r.sphere.medium = {1};
    r.scan = {min, max, step};
    return r;
}
