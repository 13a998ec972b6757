#pragma once
// The beam dialog: centre, half-width and tilt of a Gaussian or top-hat beam, and Lock's
// definition of polarisation. Its texts are the master copy of the beam: every calculation,
// the caption and the duration estimate read them again. A beam calculation shows it in its
// warning layout (frame, warning, Cancel) when the beam is narrow or the sphere lies outside
// its Rayleigh range, and gives it back in its entry layout.

#include "platform/bound_value.h"
#include "settings/settings.h"
#include <QString>

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogGaussianBeam : public tk::Dialog {
public:
    explicit dlogGaussianBeam(Form1& f);

    tk::Frame Frame1;
    tk::Label lblWarning;
    tk::CommandButton cmdCancel;
    tk::CheckBox chkLock;
    tk::TextBox txtBeamZF;
    tk::TextBox txtBeamYF;
    tk::TextBox txtPhi;
    tk::TextBox txtBeamWo;
    tk::TextBox txtBeamXF;
    tk::CommandButton OKButton;
    tk::Label Label5;
    tk::Label Label4;
    tk::Label lblBeamZF;
    tk::Label Label3;
    tk::Label Label2;
    tk::Label Label1;

    // Unchecked: the tilt goes back to 90 degrees and is read-only; checked: it is free.
    void chkLock_Click();
    // Hides the dialog and captions the main window with the values just typed.
    void OKButton_Click();
    // Hides the dialog and stops the calculation that waits on it; the texts stay as typed.
    void cmdCancel_Click();

    // The layout of the entries (the design), and the layout of a warning of a running
    // calculation with its text; `centreToo` marks the box of z0 as well.
    void EntryLayout();
    void WarningLayout(const QString& warning, bool centreToo);

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::BeamValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::BeamValues>& b);
    tk::Bound<settings::BeamValues> bound{[this](tk::Bound<settings::BeamValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};
