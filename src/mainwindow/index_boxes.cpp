/*
 * Writes the three index texts into its own copy of the window's values, leaving the other values
 * as they were.
 */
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

} // namespace index_boxes
