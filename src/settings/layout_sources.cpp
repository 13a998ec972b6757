// The captions that name the index sources, as the window's state holds them: the Information
// panel's rows of the sphere and the medium and the index items that name their parameters.
#include "settings/layout_steps_model.h"
#include "settings/window_layout.h"

namespace window_layout {

using enum ControlId;
using enum MenuId;

void sourceCaptions(WindowLayout& l, const LayoutState& s)
{
    const SourceCaptions& n = s.sources;
    for (const auto& [id, caption] : {std::pair{lblSphere, &n.sphere}, std::pair{lblRI_Medium, &n.medium}})
        if (*caption) {
            l[id].caption = **caption;
            l[id].decided |= kCaption;
        }
    for (const auto& [id, caption] :
         {std::pair{mnuRI_Air1, &n.sphereAir}, std::pair{mnuRI_Air2, &n.mediumAir}, std::pair{mnuRI_IAPWS, &n.sphereWater},
          std::pair{mnuRI_IAPWS2, &n.mediumWater}, std::pair{mnuRI_Segelstein, &n.segelstein}, std::pair{mnuRI_Ray, &n.ray}})
        if (*caption) {
            l[id].caption = **caption;
            l[id].decided |= kCaption;
        }
}

} // namespace window_layout
