#pragma once
// The band dialog: the ends of the wavelength band of white-light calculations, in nm.

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogSpectrumBand : public tk::Dialog {
public:
    explicit dlogSpectrumBand(Form1& f);

    tk::Label Label1;
    tk::TextBox txtSpectrumMin;
    tk::Label Label2;
    tk::TextBox txtSpectrumMax;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;
};
