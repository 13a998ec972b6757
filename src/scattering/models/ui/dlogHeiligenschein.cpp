#include "scattering/models/ui/dlogHeiligenschein.h"

#include "mainwindow/form1.h"

dlogHeiligenschein::dlogHeiligenschein(Form1& f) : tk::Dialog("dlogHeiligenschein", &f)
{
    setWindowTitle("Heiligenschein");
    setSize(4800, 2400);
    txtDistance.place(client(), 2400, 120, 1095, 285);
    txtSlope.place(client(), 2400, 540, 1095, 285);
    OKButton.place(client(), 1800, 1440, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { hide(); };
}
