#pragma once
// The Debye-analysis dialog: wavelength, relative index, size parameter and the range of
// Debye orders of the Debye-analysis graph.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogDebyeSeq : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogDebyeSeq(Form1& f);

    tk::TextBox txtWavelength; // nanometres
    tk::TextBox txtRIreal;
    tk::TextBox txtRIimag;
    tk::TextBox txtAngle;      // degrees
    tk::TextBox txtSizeX;
    tk::TextBox txtN1;
    tk::TextBox txtN2;
    tk::CommandButton OKButton;
};
