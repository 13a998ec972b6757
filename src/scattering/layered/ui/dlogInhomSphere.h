#pragma once
// The inhomogeneous-sphere dialog: the number of layers and the profile of the index.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogInhomSphere : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogInhomSphere(Form1& f);

    tk::ComboBox cboLayers;
    tk::OptionButton optLinear;
    tk::OptionButton optCosine;
    tk::OptionButton optExponential;
    tk::OptionButton optPolynomial;
    tk::OptionButton opt3Layer;
    tk::OptionButton optLuneburg;
    tk::OptionButton OptModLuneburg;
    tk::OptionButton optSinusoidal;
    tk::TextBox txtF;   // modified Luneburg: F of sqrt(1 + F - F r^2)
    tk::TextBox txtLB;  // Luneburg: J of sqrt(2 J - K r^2)
    tk::TextBox txtLC;  // Luneburg: K
    tk::Label Label9;  // the exponential profile's formula
    tk::Label Label10; // the polynomial profile's formula
    tk::CommandButton OKButton;
};
