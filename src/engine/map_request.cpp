// The angle maps' part of a request: the second axis from the map's boxes.
#include "engine/request_of.h"

#include "platform/core/numbers.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

void mapRangeOf(const settings::Settings& s, RunRequest& r)
{
    const settings::WindowValues& w = s.window;
    r.map.min = textValue(w.f9min);
    r.map.max = textValue(w.f9max);
    r.map.steps = clampedInt32(textValue(w.f9step));
    r.map.fixed = textValue(w.f9fixed);
    // The columns give the radius of a map against radius; against wavelength the angle box holds
    // the drop's radius.
    if (r.graph == kinds::Graph::MapAngleRadius)
        r.sphere.radius = 0;
    else if (kinds::radiusInAngleBox(kinds::rowOf(r.graph).family))
        r.sphere.radius = textValue(w.angle);
}

} // namespace engine
