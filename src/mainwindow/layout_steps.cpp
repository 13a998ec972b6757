#include "mainwindow/layout_steps.h"

#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "settings/kinds.h"

namespace selection {

void waterAndVacuum(Form1& f)
{
    Services& s = services();
    if (f.CalcMethod == kinds::Method::Inhomogeneous)
        return;
    if (!f.mnuRI_IAPWS.checked() && !f.mnuRI_Segelstein.checked())
        s.waterByFormula(f);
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

void colourImageSize(Form1& f)
{
    if (f.OverplotFromFile != 0)
        return;
    if (f.ScreenWidthPx <= 1024)
        services().mnuLarge_Click(f);
    else
        services().mnuVLarge_Click(f);
}

void trueColours(Form1& f)
{
    // The layout takes the false colours' tick away with the item, which may leave no line colour
    // ticked: true colours come back then too.
    bool anyColour = false;
    for (const tk::MenuItem* m : {&f.mnuTrueColour, &f.mnuBlackLine, &f.mnuRedLine, &f.mnuBlueLine, &f.mnuGreenLine,
                                  &f.mnuGreyLine, &f.mnuCyanLine, &f.mnuMagentaLine, &f.mnuYellowLine,
                                  &f.mnuMoreColours})
        anyColour = anyColour || m->checked();
    if (f.mnuFalseColours.checked() || !anyColour) {
        services().PlotLineColour(f);
        f.mnuFalseColours.setChecked(false);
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

} // namespace selection
