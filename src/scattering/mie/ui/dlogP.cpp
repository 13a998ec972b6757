#include "scattering/mie/ui/dlogP.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogP::dlogP(Form1& f) : tk::Dialog("dlogP", &f)
{
    setWindowTitle("Multiple ray paths");
    setSize(6570, 5205);
    check(chkDiffraction, client(), 120, 3840, 1455, 255, "Diffraction");
    check(chkMultStep, client(), 1680, 3840, 975, 255, "Step");
    chkMultStep.setVisible(false);
    closeButton(OKButton, *this, client(), 3600, 4440);
    closeButton(CancelButton, *this, client(), 5040, 4440, true);
}
