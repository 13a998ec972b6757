#pragma once
// The parameter dialogs of the spectrum menu's light sources, and the question whether a
// spectrum file is read again. Each keeps its boxes while the program runs (hidden, not
// destroyed): they are the stored form of the parameters, read again by every spectral set-up.

#include "platform/bound_value.h"
#include "settings/settings.h"
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

// The temperature of the black body, in kelvin.
class dlogBlackBody : public tk::Dialog {
public:
    explicit dlogBlackBody(Form1& f);

    tk::Label Label1;
    tk::TextBox txtBlackBody;
    tk::CommandButton OKButton;

    // Names the temperature in the menu and on the main window.
    void OKButton_Click();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::BlackBodyValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::BlackBodyValues>& b);
    tk::Bound<settings::BlackBodyValues> bound{[this](tk::Bound<settings::BlackBodyValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};

// The sun's elevation in degrees, for the sunlight through the air mass.
class dlogWernand : public tk::Dialog {
public:
    explicit dlogWernand(Form1& f);

    tk::Label Label1;
    tk::TextBox txtElevation;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    void OKButton_Click();
    // Closes the dialog and puts back the elevation it was opened with.
    void CancelButton_Click();

    // Shows the dialog; when it is left by Cancel the box gets back its text from before.
    void ask();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::ElevationValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::ElevationValues>& b);
    tk::Bound<settings::ElevationValues> bound{[this](tk::Bound<settings::ElevationValues>& b) { bindValues(b); }};

private:
};

// Whether "Spectrum from file" reads a new file or keeps the samples read earlier.
class dlogSpectrumFile : public tk::Dialog {
public:
    explicit dlogSpectrumFile(Form1& f);

    tk::Label Label1;
    tk::CommandButton OKButton;      // "New file"
    tk::CommandButton CancelButton;  // "Existing data"

    void OKButton_Click();
    void CancelButton_Click();

private:
    Form1& f_;
};
