#pragma once
// A request by the Debye series of the ray orders first .. last, the rest as given; compared with
// geometrical optics.
#include <algorithm>
#include <cstdint>

#include "engine/request.h"

inline engine::RunRequest debyeOf(engine::RunRequest r, int first, int last)
{
    r.method = kinds::Method::Debye;
    r.debye.orders.assign(static_cast<std::size_t>(std::max(last, 50)) + 1, 0);
    std::fill(r.debye.orders.begin() + first, r.debye.orders.begin() + last + 1, std::int16_t{1});
    r.debye.highestOrder = last;
    return r;
}

// The orders compared with geometrical optics: Young's modified ray sums of the same orders.
inline engine::RunRequest comparedWithRaysOf(engine::RunRequest r)
{
    r.debye.comparison = engine::DebyeComparison::GeometricOptics;
    r.rays.orders = r.debye.orders;
    r.rays.highestOrder = r.debye.highestOrder;
    return r;
}
