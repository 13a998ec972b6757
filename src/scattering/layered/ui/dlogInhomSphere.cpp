#include "scattering/layered/ui/dlogInhomSphere.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogInhomSphere::dlogInhomSphere(Form1& f) : tk::Dialog("dlogInhomSphere", &f)
{
    setWindowTitle("Inhomogeneous sphere");
    setSize(6000, 5400);
    editable(cboLayers, client(), 120, 120, 1095);
    for (int n = 2; n <= 8192; n *= 2)
        cboLayers.addItem(QString::number(n));
    const std::pair<tk::OptionButton*, const char*> options[] = {
        {&optLinear, "Coated sphere (linear transition)"},
        {&optCosine, "Coated sphere (sinusoidal transition)"},
        {&optExponential, "Exponential"},
        {&optPolynomial, "Polynomial"},
        {&opt3Layer, "3 layers"},
        {&optLuneburg, "Luneburg lens"},
        {&OptModLuneburg, "Modified Luneburg lens"},
        {&optSinusoidal, "Sinusoidal"}};
    double top = 600;
    for (const auto& [button, caption] : options) {
        option(*button, client(), 120, top, 3495, caption);
        top += 360;
    }
    text(txtF, client(), 3720, 2040, 735, "1");
    text(txtLB, client(), 3720, 2400, 735, "1");
    text(txtLC, client(), 3720, 2760, 735, "0.7");
    label(Label9, client(), 3720, 1320, 2175, 255, "");
    label(Label10, client(), 3720, 1680, 2175, 255, "");
    closeButton(OKButton, *this, client(), 2400, 4440, 1215);
}
