#pragma once
// The band dialog: the ends of the wavelength band of white-light calculations, in nm.
#include <QDialog>

#include "platform/controls.h"

class Form1;

class dlogSpectrumBand : public QDialog {
    Q_OBJECT
public:
    explicit dlogSpectrumBand(Form1& f);

    tk::Label Label1;
    tk::TextBox txtSpectrumMin;
    tk::Label Label2;
    tk::TextBox txtSpectrumMax;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;
};
