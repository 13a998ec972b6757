#include "scattering/mie/debye_efficiencies.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "numeric/constants.h"

namespace mie {

void gaussLegendre(std::int32_t count, std::vector<double>& nodes, std::vector<double>& weights)
{
    const auto n = static_cast<std::size_t>(std::max(count, 1));
    nodes.assign(n, 0);
    weights.assign(n, 0);
    const double order = static_cast<double>(n);
    // The nodes are symmetric: Newton's method from Tricomi's estimate finds each of the upper
    // half, and its mirror image is the other.
    for (std::size_t i = 0; i < (n + 1) / 2; ++i) {
        double z = std::cos(std::numbers::pi * (static_cast<double>(i) + 0.75) / (order + 0.5));
        double derivative = 1;
        for (int iteration = 0; iteration < 100; ++iteration) {
            // P_n(z) by the three-term recurrence, and P_n'(z) from P_n and P_(n-1).
            double p0 = 1, p1 = z;
            for (std::size_t k = 2; k <= n; ++k) {
                const double kk = static_cast<double>(k);
                const double p2 = ((2 * kk - 1) * z * p1 - (kk - 1) * p0) / kk;
                p0 = p1;
                p1 = p2;
            }
            derivative = order * (z * p1 - p0) / (z * z - 1);
            const double step = p1 / derivative;
            z -= step;
            if (std::abs(step) < 1e-16)
                break;
        }
        const double w = 2 / ((1 - z * z) * derivative * derivative);
        nodes[i] = z;
        nodes[n - 1 - i] = -z;
        weights[i] = weights[n - 1 - i] = w;
    }
    if (n % 2 == 1)
        nodes[n / 2] = 0;
}

DebyeEfficiencies debyeEfficiencies(const DebyeSeriesInput& in, const DebyeHooks& hooks)
{
    DebyeSeriesInput e = in;
    e.convergence = false;
    std::vector<double> nodes, weights;
    gaussLegendre(std::max(in.termCount, 1) + 2, nodes, weights);
    // 0 and 180 degrees first, then the nodes.
    e.cosines.assign({1.0, -1.0});
    e.cosines.insert(e.cosines.end(), nodes.begin(), nodes.end());
    const DebyeSeriesResult r = SumDebyeSeries(e, hooks);
    DebyeEfficiencies out;
    out.status = r.status;
    if (r.status != DebyeStatus::Complete || r.s1.size() < e.cosines.size() || r.s2.size() < e.cosines.size())
        return out;
    const double scale = 4 / (in.x * in.x);
    out.qext = scale * r.s1[0].real();
    // Backscattering per unit solid angle, as the Mie series gives it (Qradar is 4 pi times it).
    out.qback = std::norm(r.s1[1]) / (kPi * in.x * in.x);
    double sum = 0, cosineSum = 0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const double intensity = std::norm(r.s1[k + 2]) + std::norm(r.s2[k + 2]);
        sum += weights[k] * intensity;
        cosineSum += weights[k] * nodes[k] * intensity;
    }
    // Csca = (pi / k^2) times the integral of |S1|^2 + |S2|^2 over cos theta from -1 to 1.
    out.qsca = sum / (in.x * in.x);
    out.g = sum > 0 ? cosineSum / sum : 0;
    out.pastTheSphere = orderPastTheSphere(r, r.partialMin, r.partialMax, r.lastRayOrder);
    out.complete = true;
    return out;
}

} // namespace mie
