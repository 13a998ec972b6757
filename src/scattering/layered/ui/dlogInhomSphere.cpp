#include "scattering/layered/ui/dlogInhomSphere.h"

#include "mainwindow/form1.h"

dlogInhomSphere::dlogInhomSphere(Form1& f) : tk::Dialog("dlogInhomSphere", &f)
{
    setWindowTitle("Inhomogeneous sphere");
    setSize(6000, 5400);
    cboLayers.place(client(), 120, 120, 1095, 315);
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
    for (const auto& [option, caption] : options) {
        option->place(client(), 120, top, 3495, 255);
        option->setCaption(caption);
        top += 360;
    }
    Label9.place(client(), 3720, 1320, 2175, 255);
    Label10.place(client(), 3720, 1680, 2175, 255);
    OKButton.place(client(), 2400, 4440, 1215, 375);
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { hide(); };
}
