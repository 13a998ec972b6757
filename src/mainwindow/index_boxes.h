#pragma once
// The index boxes and the wavelength box as a look-up of the indices leaves them, apart from the
// window: the window's look-up (refractive/ui/refrel.h) and a batch without a window write them
// alike. Qt-free.
#include "settings/settings.h"

namespace index_boxes {

// The boxes showing the sphere's index n + i k and the medium's: each as the box shows an index
// (refractive::index_box_text), an imaginary part of 0 as "0".
settings::WindowValues withIndices(settings::WindowValues v, double n, double k, double medium);

} // namespace index_boxes
