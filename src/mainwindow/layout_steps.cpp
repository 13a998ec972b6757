#include "mainwindow/layout_steps.h"

#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/core/numbers.h"
#include "settings/kinds.h"
#include "settings/kinds_rows.h"

namespace selection {

void waterAndVacuum(Form1& f)
{
    Services& s = services();
    if (kinds::hasRadialProfile(f.CalcMethod))
        return;
    if (f.values().sphereIndex != settings::SphereIndex::IAPWS && f.values().sphereIndex != settings::SphereIndex::Segelstein)
        s.waterByFormula(f);
    if (f.values().mediumIndex != settings::MediumIndex::Vacuum)
        s.mnuRI_Vacuum2_Click(f);
}

void defaultWavelength(Form1& f)
{
    f.boundValues().change(&settings::WindowValues::lambda, "0.65");
    f.Wavelength = textValue(f.values().lambda);
    services().txtLambda_change(f);
}

void radiusUnit(Form1& f)
{
    if (f.values().sizeUnit != settings::SizeUnit::Radius)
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
    const settings::LineColour colour = f.values().lineColour;
    if (colour == settings::LineColour::False || colour == settings::LineColour::None) {
        services().PlotLineColour(f);
        f.boundValues().change(&settings::WindowValues::lineColour, settings::LineColour::TrueColour);
    }
}

void falseColours(Form1& f)
{
    services().PlotLineColour(f);
    f.boundValues().change(&settings::WindowValues::lineColour, settings::LineColour::False);
}

void mieMethod(Form1& f)
{
    f.boundValues().change(&settings::WindowValues::method, std::string(kinds::methodEntries().front().name));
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
    showOverplot(f, same);
    enableOverplot(f, same);
}

} // namespace selection
