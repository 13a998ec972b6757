#pragma once
// The band dialog of the spectrum menu. It keeps its boxes while the program runs (hidden, not
// destroyed): they are the stored band, read again by every spectral set-up.

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

// The ends of the wavelength band of white-light calculations, in nm.
class dlogSpectrumBand : public tk::Dialog {
public:
    explicit dlogSpectrumBand(Form1& f);

    tk::Label Label1;
    tk::TextBox txtSpectrumMin;
    tk::Label Label2;
    tk::TextBox txtSpectrumMax;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    // Names the band in the menu and on the main window, and clears the marks of the input
    // check. Cancel only hides: what was typed is used by the next calculation all the same.
    void OKButton_Click();
    void CancelButton_Click();

private:
    Form1& f_;
};
