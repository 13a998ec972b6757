#pragma once
// The band dialog of the spectrum menu. It keeps its boxes while the program runs (hidden, not
// destroyed): they are the stored band, read again by every spectral set-up.

#include "platform/bound_value.h"
#include "settings/settings.h"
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

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::BandValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::BandValues>& b);
    tk::Bound<settings::BandValues> bound{[this](tk::Bound<settings::BandValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};
