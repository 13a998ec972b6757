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
    tk::Label Label9;  // the exponential profile's formula
    tk::Label Label10; // the polynomial profile's formula
    tk::CommandButton OKButton;
};
