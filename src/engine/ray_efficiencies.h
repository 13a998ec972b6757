#pragma once
// Which efficiencies a ray or approximation method forms (settings/ray_efficiencies.h), asked of
// every drop of a request's graph against an x quantity before it runs.
#include <optional>

#include "engine/request.h"
#include "settings/ray_efficiencies.h"

namespace engine {

// The first drop, in point and sample order, whose efficiencies the request's ray or approximation
// method does not form on its graph (or the graph's quantity, which it forms for no drop), in the
// rule's words; nothing where it forms every one, or the method is no ray method, or the graph
// reads no efficiencies. The drops are each point's sphere, or a size distribution's samples at
// each point, with the point's wavelength and indices; those of the efficiencies' impulse response
// the drop at each frequency sample of the pulse's band, with that sample's indices.
std::optional<settings::RayEfficiencyRefusal> rayEfficiencyRefusalOf(const RunRequest& r);

} // namespace engine
