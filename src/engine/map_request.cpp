// The angle maps' part of a request: the second axis from the map's boxes.
#include "engine/request_of.h"

#include "platform/core/numbers.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

MapRange mapBoxesOf(const settings::WindowValues& w)
{
    return {textValue(w.f9min), textValue(w.f9max), clampedInt32(textValue(w.f9step)), textValue(w.f9fixed)};
}

void mapRangeOf(const settings::Settings& s, RunRequest& r)
{
    const settings::WindowValues& w = s.window;
    r.map = mapBoxesOf(w);
    // The columns give the radius of a map against radius; the other angle maps hold the drop's
    // radius in the angle box.
    if (kinds::radiusInAngleBox(kinds::rowOf(r.graph).family))
        r.sphere.radius = textValue(w.angle);
    else
        r.sphere.radius = 0;
    // The columns give the part of the index they step, the fixed box the other part: the request
    // holds the first column's index (the boxes of the stepped index are not read).
    if (r.sphere.index.empty() || r.sphere.medium.empty())
        return;
    switch (kinds::axesOf(r.graph).x) {
    case kinds::XTitle::RefractiveIndex:
        if (kinds::indexAxisOf(r.graph) == kinds::IndexAxis::Sphere)
            r.sphere.index.front() = {r.map.min, r.map.fixed};
        else
            r.sphere.medium.front() = r.map.min;
        break;
    case kinds::XTitle::ImaginaryIndex: r.sphere.index.front() = {r.map.fixed, r.map.min}; break;
    default: break;
    }
}

} // namespace engine
