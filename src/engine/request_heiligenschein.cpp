// The request of the Heiligenschein: its dialog's values as the model reads them.
#include "engine/request_of.h"
#include "platform/core/numbers.h"
#include "scattering/models/reflection_of.h"

namespace engine {

void heiligenscheinOf(const settings::Settings& s, RunRequest& r)
{
    if (r.method != kinds::Method::Heiligenschein)
        return;
    const settings::HeiligenscheinValues& v = s.heiligenschein;
    HeiligenscheinModel& h = r.heiligenschein;
    h.gap = textValue(v.distance);
    h.slope = textValue(v.slope);
    h.reflection = models::reflectionOf(v.reflection);
    // In the order of the model's zones: A, B1, C1, C2, C3, B2.
    const int zones[] = {v.zoneA, v.zoneB1, v.zoneC1, v.zoneC2, v.zoneC3, v.zoneB2};
    for (std::size_t z = 0; z < h.zones.size(); ++z)
        h.zones[z] = zones[z] == 1;
    h.intervals = textValue(v.intervals);
    h.beamWidth = textValue(v.beamWidth);
}

} // namespace engine
