#pragma once
// The Debye-analysis dialog: size parameter, relative index, wavelength and angle of the
// Debye-analysis graph, the range of partial waves it sums, and how its points are labelled.
// The calculation and the drawing read its boxes while it is hidden.
#include "platform/controls.h"
#include "platform/dialog.h"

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

private:
    Form1& f_;
};
