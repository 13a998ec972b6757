// Graph size and window resize: the plot rectangle, the polar circle and the width of a map
// panel in twips, for the fixed sizes, the size fitted to the screen and window, and the
// special size.
#include <algorithm>
#include <initializer_list>

#include "mainwindow/selection_services.h"
#include "control/commands.h"
#include "graph/display_options.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "mainwindow/run_display.h"
#include "mainwindow/apply_layout.h"
#include "settings/kind_traits.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/graph_size_menu.h"

namespace {

struct Geometry {
    float left, right, top, bottom;
    std::int16_t scaleLength;
    double centreX, centreY;
    float panelWidth;
};

// The graph on show drawn again at the new size, with every curve on show and its legend.
void redrawShown(Form1& f)
{
    beginRedrawOfShownGraph(f);
    selection::services().cmdReplot_Click(f);
    endRedrawOfShownGraph(f);
}

// After a new size: the next New plot uses it when the inputs changed, otherwise the graph on
// show is drawn again.
void redrawOrWait(Form1& f)
{
    if (f.InputsChanged == 1) {
        if (!CalculationIsRunning(f))
            cmdNewPlot(f).setDefault(true);
    } else {
        redrawShown(f);
    }
}

void pickFixedSize(Form1& f, tk::MenuItem& item, const Geometry& g)
{
    f.PlotLeft = g.left;
    f.PlotRight = g.right;
    f.PlotTop = g.top;
    f.PlotBottom = g.bottom;
    f.GraphScaleLength = g.scaleLength;
    f.PolarCentreX = g.centreX;
    f.PolarCentreY = g.centreY;
    if (kinds::isColourImage(f.GraphType))
        f.MapPanelWidth = g.panelWidth;
    for (tk::MenuItem* i : {&mnuVLarge(f), &mnuLarge(f), &mnuMedium(f), &mnuSmall(f)})
        i->setChecked(i == &item);
    // Variable is offered with Very large only.
    layoutWindow(f);
    redrawOrWait(f);
}

// The window (or, for Very large, the screen) leaves the Information frame room further right.
bool roomOnTheRight(double width, double limit) { return width > limit; }

// The room a graph takes below and right of its plot rectangle (twips): the x axis's numbers
// and title, the last number's overhang.
constexpr double kRoomBelow = 1000;
constexpr double kRoomRight = 500;

// The plot rectangle of the sizes fitted to the window: 0.97 of its width (0.95 with the special
// size) and 0.86 of its height, each held inside the drawing area the window has, so that the
// axes and their titles are never cut.
void fitToWindow(Form1& f)
{
    const double width = tk::windowWidth(f), height = tk::windowHeight(f);
    const double innerWidth = f.surface().width() * tk::kTwipsPerPixel;
    const double innerHeight = f.surface().height() * tk::kTwipsPerPixel;
    const double right = (f.values().sizeSpecial ? 0.95 : 0.97) * width;
    const double bottom = 0.86 * height;
    f.PlotRight = static_cast<float>(innerWidth > 0 ? std::min(right, innerWidth - kRoomRight) : right);
    f.PlotBottom = static_cast<float>(innerHeight > 0 ? std::min(bottom, innerHeight - kRoomBelow) : bottom);
}

// The polar circle of those sizes: a radius of 0.3 of the window's height, below the top of the
// plot rectangle and held inside the drawing area with the room under it.
void fitPolarCircle(Form1& f)
{
    const double height = tk::windowHeight(f);
    const double innerHeight = f.surface().height() * tk::kTwipsPerPixel;
    double radius = 0.3 * height;
    if (innerHeight > 0)
        radius = std::max(0.0, std::min(radius, (innerHeight - f.PlotTop - kRoomBelow) / 2));
    f.PolarCentreX = radius + 1000;
    f.PolarCentreY = radius + f.PlotTop;
    f.GraphScaleLength = toInt16(radius).value_or(f.GraphScaleLength);
}

}  // namespace

void mnuSmall_Click(Form1& f) { pickFixedSize(f, mnuSmall(f), {1000, 6000, 3400, 6800, 1700, 3500, 5100, 3000}); }
void mnuMedium_Click(Form1& f) { pickFixedSize(f, mnuMedium(f), {1000, 13150, 3400, 9580, 2250, 3500, 5650, 5000}); }
void mnuLarge_Click(Form1& f) { pickFixedSize(f, mnuLarge(f), {1000, 15000, 3400, 9800, 3200, 5200, 6600, 5000}); }

void mnuVLarge_Click(Form1& f)
{
    const double windowWidth = tk::windowWidth(f);
    // Fitted to the window as it is, not to the screen: a window smaller than the screen shows
    // the whole graph.
    f.PlotLeft = 1000;
    fitToWindow(f);
    f.PlotTop = 3400;
    if (kinds::isPictureFamily(f.GraphType))
        f.MapPanelWidth = static_cast<float>(windowWidth / 3.1);
    placeInformationFarRight(f, roomOnTheRight(f.ScreenWidthPx, 1400));
    mnuVLarge(f).setChecked(true);
    for (tk::MenuItem* i : {&mnuMedium(f), &mnuLarge(f), &mnuSmall(f)})
        i->setChecked(false);
    layoutWindow(f);
    fitPolarCircle(f);
    redrawOrWait(f);
}

void mnuSizeVariable_Click(Form1& f)
{
    if (!f.values().sizeVariable) {
        mnuSizeVariable(f).setChecked(true);
        mnuVLarge_Click(f);
        return;
    }
    mnuSizeVariable(f).setChecked(false);
    if (f.ScreenWidthPx > 1024)
        mnuVLarge_Click(f);
    else
        mnuLarge_Click(f);
}

void Form_Resize(Form1& f)
{
    // The sizes fitted to the window follow it: Very large (the size start-up takes on a wide
    // screen) as well as Variable. A calculation keeps the rectangle it draws in; with inputs
    // changed the next New plot takes the new one.
    if (f.values().graphSize != settings::GraphSize::VeryLarge || f.ScreenWidthPx <= 1024 || CalculationIsRunning(f))
        return;
    const double windowWidth = tk::windowWidth(f);
    // The Information panel moves with the window's width under Variable; Very large keeps the
    // place the screen gave it.
    if (f.values().sizeVariable)
        placeInformationFarRight(f, roomOnTheRight(windowWidth, 19850));
    fitToWindow(f);
    if (kinds::isPictureFamily(f.GraphType))
        f.MapPanelWidth = static_cast<float>(windowWidth / 3.1);
    fitPolarCircle(f);
    if (f.InputsChanged == 0)
        redrawShown(f);
}

void mnuSizeSpecial_Click(Form1& f)
{
    mnuHideLogo(f).setChecked(true);
    mnuSizeSpecial(f).setChecked(!f.values().sizeSpecial);
    if (!f.values().polarPlot)
        mnuWhite_Click(f);
    else
        mnuDefault_Click(f);
    f.PlotLeft = 1000;
    f.PlotRight = 13150;
    f.PlotTop = 3400;
    f.PlotBottom = 9580;
    for (tk::MenuItem* i : {&mnuVLarge(f), &mnuLarge(f), &mnuMedium(f), &mnuSmall(f)})
        i->setChecked(false);
    if (f.InputsChanged == 1) {
        if (!CalculationIsRunning(f))
            cmdNewPlot(f).setDefault(true);
    } else {
        ArmReplot(f);
    }
}
