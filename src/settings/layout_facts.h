#pragma once
// What a settings value kept without a window takes from the layout of its choices (layout_of.h),
// for code that names no control: the members that follow the menus the layout decides, whether
// the radius box shows, which size units its menu offers, the captions of the x range.
#include <string>

#include "settings/choices.h"
#include "settings/settings.h"

namespace window_layout {

struct LayoutFacts {
    bool radiusShown = true;
    bool sizeMenuShown = false;         // the menu of the size unit (radius, diameter)
    bool sizeParameterOffered = false;  // its item "size parameter"
    // The captions of the x range's boxes (minimum, maximum, step), as a refusal names them: the
    // label beside each without its closing colon.
    std::string xminCaption = {}, xmaxCaption = {}, stepCaption = {};
};
LayoutFacts layoutFactsOf(const Choices& c);

// The members of the value that follow the menus the layout decides: the items offered (their
// visibility) and the tick of the logarithmic steps, which an item taken away loses.
void followLayout(settings::WindowValues& v, const Choices& c);

} // namespace window_layout
