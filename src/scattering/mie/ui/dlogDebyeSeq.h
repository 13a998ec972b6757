#pragma once
// The Debye-analysis dialog: size parameter, relative index, wavelength and angle of the
// Debye-analysis graph, the range of partial waves it sums, and how its points are labelled.
// The calculation and the drawing read its settings value while it is hidden.
#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/settings.h"

class Form1;

class dlogDebyeSeq : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogDebyeSeq(Form1& f);

    tk::Label Label1;
    tk::TextBox txtSizeX;
    tk::Label Label2;
    tk::TextBox txtRIreal;
    tk::TextBox txtRIimag;
    tk::Label Label3;
    tk::TextBox txtWavelength;  // nanometres
    tk::Label Label4;
    tk::TextBox txtAngle;       // degrees
    tk::Frame Frame1;           // "Debye limits"
    tk::TextBox txtN1;
    tk::TextBox txtN2;
    tk::Frame Frame2;           // "Labels"
    tk::OptionButton optIntensity;
    tk::OptionButton optN;
    tk::TextBox txtLabelN;
    tk::CheckBox chkLabels;
    tk::Frame Frame3;           // "Graph"
    tk::TextBox txtDegMin;
    tk::TextBox txtDegMax;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    // Hides the dialog; the size parameter goes into the main window's size box.
    void OKButton_Click();
    // Gives back what the dialog showed when it opened, and hides it.
    void CancelButton_Click();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls.
    const settings::DebyeAnalysisValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::DebyeAnalysisValues>& b);
    tk::Bound<settings::DebyeAnalysisValues> bound{[this](tk::Bound<settings::DebyeAnalysisValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};
