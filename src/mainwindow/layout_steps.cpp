#include "mainwindow/layout_steps.h"

#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/xscale_controls.h"

namespace selection {

bool layoutWritesDefaults(const Form1& f)
{
    return (f.LoadingFile == 0 || f.BatchRunning) && !mnuKeepParameters(f).checked();
}

void waterAndVacuum(Form1& f)
{
    Services& s = services();
    if (!mnuRI_IAPWS(f).checked() && !mnuRI_Segelstein(f).checked())
        s.mnuRI_IAPWS_Click(f);
    if (!mnuRI_Vacuum2(f).checked())
        s.mnuRI_Vacuum2_Click(f);
}

void defaultWavelength(Form1& f)
{
    txtLambda(f).setText("0.65");
    f.Wavelength = valueOf(txtLambda(f));
    services().txtLambda_change(f);
}

void radiusUnit(Form1& f)
{
    if (!mnuRadius(f).checked())
        services().mnuRadius_Click(f);
}

void angleScaleCaptions(Form1& f)
{
    Frame2(f).setCaption("Angle scale");
    Frame2(f).setToolTipText("Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    Label5(f).setCaption("Angular resolution");
    Label2(f).setCaption("Maximum angle");
    Label3(f).setCaption("Minimum angle");
}

void angleFrame(Form1& f)
{
    Frame1(f).setVisible(false);
    angleScaleCaptions(f);
}

void colourImageSize(Form1& f)
{
    if (f.OverplotFromFile != 0)
        return;
    if (f.ScreenWidthPx <= 1024)
        services().mnuLarge_Click(f);
    else
        services().mnuVLarge_Click(f);
}

void colourImageControls(Form1& f)
{
    const auto t = f.GraphType;
    if (!kinds::isPictureFamily(t))
        return;
    // The light source ends the row of command buttons: in its place under the light frame it
    // lies over the second panel's caption on a wide screen, and over the colour scale's left
    // end on a screen of 1024 pixels.
    auto to = [](tk::Control& c, double left, double top) { c.move(left, top, c.width(), c.height()); };
    to(Frame5(f), cmdInfo(f).left() + cmdInfo(f).width(), Frame5(f).top());
    if (!kinds::isMap(t))
        return;
    // The maps draw their colour scale from the top of the third panel up to where the colour
    // scale and intensity map lists stand on a screen of 1024 pixels (the efficiency maps their
    // legend too): the lists, and a map's vertical scale, go to the room between the range frame
    // and the second parameter's frame, which the maps leave empty.
    const double left = 2040, list = 3240;
    to(Label18(f), left, 720);
    to(cboBright(f), list, 690);
    to(Label26(f), left, 1140);
    to(cboLee(f), list, 1110);
    to(Frame8(f), left, 1560);
}

void trueColours(Form1& f)
{
    if (mnuFalseColours(f).checked()) {
        services().PlotLineColour(f);
        hideAndClear(mnuFalseColours(f));
        mnuTrueColour(f).setChecked(true);
    }
}

void wattsIncidentDialog(Form1& f)
{
    dlogIncident& d = f.dialog<dlogIncident>();
    d.txtDistance.setEnabled(true);
    d.txtDistance.setVisible(true);
    d.Label1.setVisible(true);
    d.setWindowTitle("Calculation of Watts/sq m ");
}

void overplotOverTheSameGraph(Form1& f)
{
    const bool same = f.GraphType == f.PrevGraphType && f.GraphSubtype == f.PrevGraphSubtype;
    cmdOverPlot(f).setVisible(same);
    cmdOverPlot(f).setEnabled(same);
}

void secondParameterFrame(Form1& f, double left, double width, const QString& caption, double boxWidth,
                          bool mapBoxes, const QString& lowerCaption)
{
    Frame9(f).setLeft(left);
    Frame9(f).setWidth(width);
    Frame9(f).setCaption(caption);
    txtF9_min(f).setWidth(boxWidth);
    txtF9_max(f).setWidth(boxWidth);
    show({&txtF9_fixed(f), &txtF9_step(f), &Label35(f), &Label30(f)}, mapBoxes);
    Label32(f).setCaption(lowerCaption);
}

} // namespace selection
