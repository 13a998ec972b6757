#pragma once
// The efficiencies of the light the selected orders of the Debye series scatter: extinction by the
// optical theorem from their summed forward amplitude, backscattering from the summed amplitude at
// 180 degrees, scattering and the asymmetry parameter by integrating their summed intensities over
// every direction. Summed over every order they are the Mie series' own.
//
// The intensities |S1|^2 + |S2|^2 of partial waves up to n are polynomials of degree 2n in
// cos theta (2n + 1 with the cosine weighing g), so Gauss-Legendre quadrature over n + 2 nodes
// integrates them exactly: no angle grid, nothing lost between its angles.
#include <cstdint>
#include <optional>
#include <vector>

#include "scattering/mie/debye_functions.h"
#include "scattering/mie/debye_series.h"

namespace mie {

struct DebyeEfficiencies {
    double qext = 0, qsca = 0, qback = 0, g = 0;
    // False when the sums did not end (stopped, or refused: see status).
    bool complete = false;
    DebyeStatus status = DebyeStatus::Complete;
    // A partial wave whose highest order summed passes 1, as the sums' amplitudes tell it.
    std::optional<OrderPastTheSphere> pastTheSphere;
};

// The nodes and weights of Gauss-Legendre quadrature of `count` points over -1 .. 1, nodes from
// the largest down.
void gaussLegendre(std::int32_t count, std::vector<double>& nodes, std::vector<double>& weights);

// The efficiencies of the input's selected ray orders and partial waves (its angle grid and window
// are not read). Qabs is Qext - Qsca: the power the orders take from the incident light without
// scattering it (for the order 0 alone, what enters the sphere), the absorption once every order
// is summed.
DebyeEfficiencies debyeEfficiencies(const DebyeSeriesInput& in, const DebyeHooks& hooks = {});

} // namespace mie
