#include "colour/sun_disc.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"

namespace colour {

std::int16_t sunDiscSteps(double step)
{
    if (!(step > 0))
        return 0;
    return clampedInt16(0.25 / step, Rounding::Floor);
}

SunDiscWeights sunDiscWeights(double step, bool rectangular)
{
    SunDiscWeights w;
    w.steps = sunDiscSteps(step);
    w.weights.assign(static_cast<std::size_t>(w.steps) + 2, 0.0);
    for (std::int32_t k = 1; k <= w.steps; ++k) {
        const double r = k * step / 0.25;
        // k step never passes the radius; a root's argument that rounding leaves a hair below 0
        // counts as 0 (the rim).
        w.weights[static_cast<std::size_t>(k)] = rectangular ? 1.0 : std::sqrt(std::max(0.0, 1 - r * r));
        w.weightSum += 2 * w.weights[static_cast<std::size_t>(k)];
    }
    return w;
}

} // namespace colour
