#include "mainwindow/layout_steps.h"

#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"

namespace selection {

bool layoutWritesDefaults(const Form1& f)
{
    return (f.LoadingFile == 0 || f.BatchRunning) && !f.mnuKeepParameters.checked();
}

void waterAndVacuum(Form1& f)
{
    Services& s = services();
    if (!f.mnuRI_IAPWS.checked() && !f.mnuRI_Segelstein.checked())
        s.mnuRI_IAPWS_Click(f);
    if (!f.mnuRI_Vacuum2.checked())
        s.mnuRI_Vacuum2_Click(f);
}

void defaultWavelength(Form1& f)
{
    f.txtLambda.setText("0.65");
    f.Wavelength = valueOf(f.txtLambda);
    services().txtLambda_change(f);
}

void radiusUnit(Form1& f)
{
    if (!f.mnuRadius.checked())
        services().mnuRadius_Click(f);
}

void angleScaleCaptions(Form1& f)
{
    f.Frame2.setCaption("Angle scale");
    f.Frame2.setToolTipText("Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    f.Label5.setCaption("Angular resolution");
    f.Label2.setCaption("Maximum angle");
    f.Label3.setCaption("Minimum angle");
}

void angleFrame(Form1& f)
{
    f.Frame1.setVisible(false);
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
    to(f.Frame5, f.cmdInfo.left() + f.cmdInfo.width(), f.Frame5.top());
    if (!kinds::isMap(t))
        return;
    // The maps draw their colour scale from the top of the third panel up to where the colour
    // scale and intensity map lists stand on a screen of 1024 pixels (the efficiency maps their
    // legend too): the lists, and a map's vertical scale, go to the room between the range frame
    // and the second parameter's frame, which the maps leave empty.
    const double left = 2040, list = 3240;
    to(f.Label18, left, 720);
    to(f.cboBright, list, 690);
    to(f.Label26, left, 1140);
    to(f.cboLee, list, 1110);
    to(f.Frame8, left, 1560);
}

void trueColours(Form1& f)
{
    if (f.mnuFalseColours.checked()) {
        services().PlotLineColour(f);
        hideAndClear(f.mnuFalseColours);
        f.mnuTrueColour.setChecked(true);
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
    f.cmdOverPlot.setVisible(same);
    f.cmdOverPlot.setEnabled(same);
}

void secondParameterFrame(Form1& f, double left, double width, const QString& caption, double boxWidth,
                          bool mapBoxes, const QString& lowerCaption)
{
    f.Frame9.setLeft(left);
    f.Frame9.setWidth(width);
    f.Frame9.setCaption(caption);
    f.txtF9_min.setWidth(boxWidth);
    f.txtF9_max.setWidth(boxWidth);
    show({&f.txtF9_fixed, &f.txtF9_step, &f.Label35, &f.Label30}, mapBoxes);
    f.Label32.setCaption(lowerCaption);
}

} // namespace selection
