#include "mainwindow/index_boxes.h"

#include "refractive/relative_index.h"

namespace index_boxes {

settings::WindowValues withIndices(settings::WindowValues v, double n, double k, double medium)
{
    v.refractReal = refractive::index_box_text(n);
    v.refractImag = k == 0 ? std::string("0") : refractive::index_box_text(k);
    v.refractMedium = refractive::index_box_text(medium);
    return v;
}

bool sphereSourceCovers(settings::SphereIndex source, double w)
{
    using settings::SphereIndex;
    if (source == SphereIndex::IAPWS && (w < 0.2 || w > 1.9))
        return false;
    const bool metal = source == SphereIndex::Gold || source == SphereIndex::Silver || source == SphereIndex::Copper;
    return !(metal && (w < 0.188 || w > 1.934));
}

} // namespace index_boxes
