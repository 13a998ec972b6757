#pragma once
// A scan of single spheres of index m in a medium of index 1, at a wavelength of 1 um, by the Mie
// series: the request the scan checks start from.

#include <algorithm>
#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "debye_request.h"
#include "engine/request.h"
#include "stop_after.h"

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

// A drop scan in a Gaussian beam 4 um below the axis and 6 um wide at 0.65 um, by the Mie series or
// the Debye series' first rainbow order, drops 1.5 + 0.001i in water (the beam's wave number the
// medium's), the fixed angle `angle`.
inline engine::RunRequest gaussianBeamScan(kinds::Graph graph, kinds::Method method, double min, double max,
                                           double step, double angle)
{
    engine::RunRequest r = scanRequest(graph, {1.5, 0.001}, min, max, step);
    r.method = method;
    r.light.illumination = kinds::Illumination::Gaussian;
    r.light.wavelengths = {0.65};
    r.light.beam.y0 = -4;
    r.light.beam.w0 = 6;
    r.light.beam.tilt = 90;
    r.sphere.radius = 2;
    r.sphere.index = {{1.5, 0.001}};
    r.sphere.medium = {1.333};
    r.scan.angle = angle;
    if (method == kinds::Method::Debye) {
        r.debye.orders.assign(51, 0);
        r.debye.orders[2] = 1;
        r.debye.highestOrder = 2;
    }
    return r;
}

// The ray orders of a ray method (the orders 0 .. 50 visited).
inline void setRayOrders(engine::RunRequest& r, const std::vector<int>& orders)
{
    r.rays.orders.assign(51, 0);
    for (const int p : orders)
        r.rays.orders[static_cast<std::size_t>(p)] = 1;
    r.rays.highestOrder = 50;
}

// The run of a request that is expected to end complete.
inline engine::RunResult completedRun(const engine::RunRequest& r)
{
    engine::RunResult out = engine::run(r);
    EXPECT_EQ(out.outcome, engine::Outcome::Complete) << out.reason;
    return out;
}

// A run on one thread stopped after three reports keeps the points before the first unfinished one,
// each the whole run's.
inline void expectStopKeepsTheCompletePoints(engine::RunRequest r)
{
    r.threads = 1;
    StopAfter stop(3);
    const engine::RunResult out = engine::run(r, stop);
    EXPECT_EQ(out.outcome, engine::Outcome::Stopped);
    EXPECT_LT(out.scan.complete, out.scan.last);
    const engine::RunResult whole = completedRun(r);
    for (std::int32_t i = out.scan.first; i <= out.scan.complete; ++i)
        EXPECT_EQ(out.scan.unpol[static_cast<std::size_t>(i)], whole.scan.unpol[static_cast<std::size_t>(i)]);
}
