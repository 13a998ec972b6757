// Graph size and window resize: the plot rectangle, the polar circle and the width of a map
// panel in twips, for the fixed sizes, the size fitted to the screen and window, and the
// special size.
#include <initializer_list>

#include "control/commands.h"
#include "graph/display_options.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"

namespace {

struct Geometry {
    float left, right, top, bottom;
    std::int16_t scaleLength;
    double centreX, centreY;
    float panelWidth;
};

// After a new size: the next New plot uses it when the inputs changed, otherwise the stored
// results are drawn again.
void redrawOrWait(Form1& f)
{
    if (f.InputsChanged == 1) {
        if (!CalculationIsRunning(f))
            f.cmdNewPlot.setDefault(true);
    } else {
        cmdReplot_Click(f);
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
    for (tk::MenuItem* i : {&f.mnuVLarge, &f.mnuLarge, &f.mnuMedium, &f.mnuSmall})
        i->setChecked(i == &item);
    f.mnuSizeVariable.setVisible(false);
    redrawOrWait(f);
}

double informationFrameLeft(double width, double limit)
{
    return width > limit ? 16000 : 11760;
}

}  // namespace

void mnuSmall_Click(Form1& f) { pickFixedSize(f, f.mnuSmall, {1000, 6000, 3400, 6800, 1700, 3500, 5100, 3000}); }
void mnuMedium_Click(Form1& f) { pickFixedSize(f, f.mnuMedium, {1000, 13150, 3400, 9580, 2250, 3500, 5650, 5000}); }
void mnuLarge_Click(Form1& f) { pickFixedSize(f, f.mnuLarge, {1000, 15000, 3400, 9800, 3200, 5200, 6600, 5000}); }

void mnuVLarge_Click(Form1& f)
{
    const tk::ScreenInfo screen = tk::screen();
    const double windowWidth = tk::windowWidth(f);
    const double windowHeight = tk::windowHeight(f);
    f.PlotLeft = 1000;
    f.PlotBottom = static_cast<float>(0.84 * screen.heightTwips);
    f.PlotRight = static_cast<float>(0.97 * screen.widthTwips);
    f.PlotTop = 3400;
    if (kinds::isPictureFamily(f.GraphType))
        f.MapPanelWidth = static_cast<float>(windowWidth / 3.1);
    f.Frame6.setLeft(informationFrameLeft(f.ScreenWidthPx, 1400));
    f.mnuVLarge.setChecked(true);
    for (tk::MenuItem* i : {&f.mnuMedium, &f.mnuLarge, &f.mnuSmall})
        i->setChecked(false);
    f.mnuSizeVariable.setVisible(true);
    f.PolarCentreX = 0.3 * windowHeight + 1000;
    f.PolarCentreY = 0.3 * windowHeight + f.PlotTop;
    f.GraphScaleLength = toInt16(0.3 * windowHeight).value_or(f.GraphScaleLength);
    redrawOrWait(f);
}

void mnuSizeVariable_Click(Form1& f)
{
    if (!f.mnuSizeVariable.checked()) {
        f.mnuSizeVariable.setChecked(true);
        mnuVLarge_Click(f);
        return;
    }
    f.mnuSizeVariable.setChecked(false);
    if (f.ScreenWidthPx > 1024)
        mnuVLarge_Click(f);
    else
        mnuLarge_Click(f);
}

void Form_Resize(Form1& f)
{
    // Only the variable size follows the window.
    if (!f.mnuSizeVariable.checked() || f.InputsChanged != 0 || !f.mnuVLarge.checked() || f.ScreenWidthPx <= 1024)
        return;
    const double windowWidth = tk::windowWidth(f);
    f.Frame6.setLeft(informationFrameLeft(windowWidth, 19850));
    f.PlotRight = static_cast<float>((f.mnuSizeSpecial.checked() ? 0.95 : 0.97) * windowWidth);
    f.PlotBottom = static_cast<float>(0.86 * tk::windowHeight(f));
    cmdReplot_Click(f);
}

void mnuSizeSpecial_Click(Form1& f)
{
    f.mnuHideLogo.setChecked(true);
    f.mnuSizeSpecial.setChecked(!f.mnuSizeSpecial.checked());
    if (!f.mnuPolarPlot.checked())
        mnuWhite_Click(f);
    else
        mnuDefault_Click(f);
    f.PlotLeft = 1000;
    f.PlotRight = 13150;
    f.PlotTop = 3400;
    f.PlotBottom = 9580;
    for (tk::MenuItem* i : {&f.mnuVLarge, &f.mnuLarge, &f.mnuMedium, &f.mnuSmall})
        i->setChecked(false);
    if (f.InputsChanged == 1) {
        if (!CalculationIsRunning(f))
            f.cmdNewPlot.setDefault(true);
    } else {
        ArmReplot(f);
    }
}
