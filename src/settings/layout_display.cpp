// The display options the window's menus and Information panel follow: the minor grids of a
// logarithmic axis, the Fourier display beside the two-panel layouts, the rows naming the cubic
// interpolation and the average, and the data window's item on a small screen.
#include "settings/layout_steps_model.h"
#include "settings/window_layout.h"

#include "settings/settings.h"

namespace window_layout {

using enum ControlId;
using enum MenuId;

namespace {

// A screen smaller than the window is designed for, but still usable, has no room for the data
// window.
bool smallScreen(const Choices& c, const LayoutState& s)
{
    return c.screenWidthPx < 1024 && c.screenWidthPx >= 800 && s.screenHeightPx >= 600;
}

} // namespace

void displayOptions(WindowLayout& l, const Choices& c, const LayoutState& s)
{
    // A minor grid divides the decades of a logarithmic axis only.
    l[mnuMinorGridX].enabled = c.logX;
    l[mnuMinorGridY].enabled = c.logY;
    l[mnuMinorGridX].decided |= kEnabled;
    l[mnuMinorGridY].decided |= kEnabled;

    // The Fourier display replaces the single angle curve: not offered while a two-panel layout
    // (which the graph offers) is ticked.
    const bool twoPanels = amplitudeMenusOffered(c) && (c.intensityPhase || c.intensityPolarisation);
    l[mnuFFT].offer(!twoPanels);
    l[mnuFFT].decided |= kVisible | kEnabled;

    l[mnuDataVisible].visible = !smallScreen(c, s);
    l[mnuDataVisible].decided |= kVisible;

    if (s.interpolationNamed) {
        l[lblCubic].caption = c.interpolation ? "Cubic interpolation ON" : "Cubic interpolation OFF";
        l[lblCubic].decided |= kCaption;
    }
    switch (s.average) {
    case OptionRow::On:
        l[lblAverage].caption = "Average ON:  " + s.averageWidth;
        l[lblAverage].decided |= kCaption;
        break;
    case OptionRow::Off:
        l[lblAverage].caption = "Average OFF";
        l[lblAverage].decided |= kCaption;
        break;
    case OptionRow::Unnamed: break;
    }
    l[mnuAverage].caption = s.averageWidth.empty() ? "Average  " + settings::AverageValues{}.width
                                                   : "Average over " + s.averageWidth + " units";
    l[mnuAverage].decided |= kCaption;
}

} // namespace window_layout
