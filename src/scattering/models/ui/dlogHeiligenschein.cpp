#include "scattering/models/ui/dlogHeiligenschein.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogHeiligenschein::dlogHeiligenschein(Form1& f) : tk::Dialog("dlogHeiligenschein", &f)
{
    setWindowTitle("Heiligenschein");
    setSize(4800, 2400);
    text(txtDistance, client(), 2400, 120, 1095);
    text(txtSlope, client(), 2400, 540, 1095);
    closeButton(OKButton, *this, client(), 1800, 1440, 1215);
}
