#include "scattering/beams/ui/dlogGaussianBeam.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogGaussianBeam::dlogGaussianBeam(Form1& f) : tk::Dialog("dlogGaussianBeam", &f)
{
    setWindowTitle("Gaussian beam");
    setSize(4800, 2400);
    label(Label4, client(), 120, 180, 1095, 255, "Tilt");
    text(txtPhi, client(), 1320, 120, 975, "0");
    check(chkLock, client(), 120, 600, 4455, 255, "Use Lock's definition of polarisation?");
    closeButton(OKButton, *this, client(), 1800, 1560, 1095);
}
