#include "graph/dlogIncident.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "mainwindow/number_entries.h"

using namespace layout;

namespace {

// A number above 0 in the box; otherwise the box turns red with the input-error message.
bool positive(Form1& f, tk::TextBox& box)
{
    double value = 0;
    std::int16_t mustBePositive = 100;
    getval(f, box, value, mustBePositive);
    if (mustBePositive == 0)
        return true;
    box.setBackColor(tk::kRed);
    return false;
}

}  // namespace

dlogIncident::dlogIncident(Form1& f) : tk::Dialog("dlogIncident", &f), f_(f)
{
    setWindowTitle("Calculation of Watts/sq m ");
    setSize(5400, 2700);
    label(Label1, client(), 120, 180, 3495, 480, "Distance of measurement from scattering sphere (m)");  // two lines
    text(txtDistance, client(), 3720, 150, 1095, "1");
    label(lblIncidentPD, client(), 120, 660, 3495, 255, "Incident intensity (Watts/sq m)");
    text(txtIncidentPD, client(), 3720, 630, 1095, "1");
    closeButton(OKButton, *this, client(), 1200, 1560, 1215, false, [this] { OKButton_Click(); });
    closeButton(CancelButton, *this, client(), 2760, 1560, 1215, true, [this] { CancelButton_Click(); });
}

void dlogIncident::OKButton_Click()
{
    // Both numbers divide the scattered intensity (the distance squared), so both must be above
    // 0; a refused box stays red and the dialog open for a new entry. A graph that hides the
    // distance does not use it.
    if (!positive(f_, txtIncidentPD))
        return;
    if (txtDistance.visible() && !positive(f_, txtDistance))
        return;
    f_.lblWatts.setCaption("Incident intensity = " + txtIncidentPD.text() + " Watts/sq m");
    hide();
}

void dlogIncident::CancelButton_Click()
{
    txtDistance.setText("1");
    txtIncidentPD.setText("1");
    OKButton_Click();
}
