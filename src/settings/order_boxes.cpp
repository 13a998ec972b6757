/*
 * Edits a copy of the window's values and returns it, so the caller's own boxes stay as they were.
 */
#include "settings/order_boxes.h"

namespace settings {

WindowValues orderBoxesChosen(const WindowValues& v, kinds::Method previous, kinds::Method m)
{
    using kinds::Method;
    WindowValues next = v;
    if (m == Method::SurfaceWave) {
        // After any other method the order boxes keep what they hold.
        if (previous == Method::VanDeHulst) {
            next.qmin = "1";
            next.qmax = "10";
        }
        next.surfacePaths = SurfacePaths::Both;
    } else {
        next.surfaceWaveFactor = "1";
    }
    if (m == Method::VanDeHulst) {
        next.qmin = "-0.3";
        next.qmax = "1";
    }
    return next;
}

} // namespace settings
