// The command row and the colour swatch as the window's state leaves them: Replot and Overplot
// offered for the drawing on show, the swatch naming a wavelength outside the visible band.
#include "settings/layout_steps_model.h"
#include "settings/window_layout.h"

namespace window_layout {

using enum ControlId;

void commandRow(WindowLayout& l, const LayoutState& s)
{
    const CommandOffer& o = s.commands;
    l[cmdReplot].visible = o.replotShown;
    l[cmdReplot].enabled = o.replotEnabled;
    l[cmdOverPlot].visible = o.overplotShown;
    l[cmdOverPlot].enabled = o.overplotEnabled;
    for (ControlId c : {cmdReplot, cmdOverPlot})
        l[c].decided |= kVisible | kEnabled;
}

void colourSwatch(WindowLayout& l, const LayoutState& s)
{
    if (!s.swatchWavelength)
        return;
    // Its back colour shows a visible wavelength; the ultra-violet and the infra-red are named.
    const double w = *s.swatchWavelength;
    l[Label4].caption = w < 0.38 ? "Ultra-violet" : w > 0.7 ? "Infra-red" : "     ";
    l[Label4].decided |= kCaption;
}

} // namespace window_layout
