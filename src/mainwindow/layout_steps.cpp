#include "mainwindow/layout_steps.h"

#include "mainwindow/form1.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"

namespace selection {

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
