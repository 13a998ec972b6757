#include "graph/dlogIncident.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogIncident::dlogIncident(Form1& f) : tk::Dialog("dlogIncident", &f)
{
    setWindowTitle("Calculation of Watts/sq m");
    setSize(5400, 2700);
    label(Label1, client(), 120, 180, 3495, 255, "Distance of measurement from scattering sphere (m)");
    text(txtDistance, client(), 3720, 150, 1095, "1");
    label(Label2, client(), 120, 660, 3495, 255, "Incident intensity (Watts/sq m)");
    text(txtIncidentPD, client(), 3720, 630, 1095, "1");
    closeButton(OKButton, *this, client(), 1200, 1560);
    closeButton(CancelButton, *this, client(), 2760, 1560, true);
    CancelButton.onClick = [this] {
        txtDistance.setText("1");
        txtIncidentPD.setText("1");
        hide();
    };
}
