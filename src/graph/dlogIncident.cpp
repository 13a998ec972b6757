#include "graph/dlogIncident.h"

#include "mainwindow/form1.h"

dlogIncident::dlogIncident(Form1& f) : tk::Dialog("dlogIncident", &f)
{
    setWindowTitle("Calculation of Watts/sq m");
    setSize(5400, 2700);
    Label1.place(client(), 120, 180, 3495, 255);
    Label1.setCaption("Distance of measurement from scattering sphere (m)");
    txtDistance.place(client(), 3720, 150, 1095, 285);
    txtDistance.setText("1");
    Label2.place(client(), 120, 660, 3495, 255);
    Label2.setCaption("Incident intensity (Watts/sq m)");
    txtIncidentPD.place(client(), 3720, 630, 1095, 285);
    txtIncidentPD.setText("1");
    OKButton.place(client(), 1200, 1560, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { hide(); };
    CancelButton.place(client(), 2760, 1560, 1215, 375);
    CancelButton.setCaption("Cancel");
    CancelButton.setCancel(true);
    CancelButton.onClick = [this] {
        txtDistance.setText("1");
        txtIncidentPD.setText("1");
        hide();
    };
}
