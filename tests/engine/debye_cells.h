#pragma once
// The maps over two parameters' checks by the Debye series start from these: a map by the Mie
// series at the wavelength 1 um in a medium of index 1, and the Qext of one drop's orders by the
// optical theorem of their angle graph (a window-less run of that drop alone).
#include <complex>
#include <cstdint>
#include <numbers>

#include <gtest/gtest.h>

#include "debye_request.h"
#include "engine/engine.h"
#include "scan_request.h"

// A map whose columns step from `min` to `max` in `steps` intervals with `fixed` held, its cells
// over `cellMin` .. `cellMax` in `cellSteps` (at `angle` degrees on the maps at one angle).
inline engine::RunRequest mieCells(kinds::Graph graph, double min, double max, std::int32_t steps, double fixed,
                                   double cellMin, double cellMax, double cellSteps, double angle = 0)
{
    engine::RunRequest r;
    r.graph = graph;
    r.method = kinds::Method::Mie;
    r.light.wavelengths = {1};
    r.sphere.index = {{1.33, 0}};
    r.sphere.medium = {1};
    r.map = {min, max, steps, fixed};
    r.cells = {cellMin, cellMax, cellSteps, false, angle};
    return r;
}

// 4 / x^2 Re S1(0) of the orders first .. last of the drop of size parameter x and relative index
// m, from their angle graph; x as that run sizes the drop (through its radius) in `sized`.
inline double ordersForwardQext(std::complex<double> m, double x, int first, int last, double& sized)
{
    engine::RunRequest one = debyeOf(scanRequest(kinds::Graph::IntensityAngle, m, 0, 0, 0), first, last);
    one.sphere.radius = x / (2 * std::numbers::pi);
    one.angles = {0, 10, 1};
    const engine::RunResult angle = completedRun(one);
    sized = angle.series.sizeParameter;
    return 4 / (sized * sized) * angle.angles.s1[1].real();
}
