#pragma once
// The multiple-ray-paths dialog: the ray orders p of the ray methods as a box per order
// (p = 0 .. 50), or in step mode (offered in the expert mode) as a range Pmin, Pmin + Step,
// ... up to Pmax; and the diffraction term of the geometrical-optics methods. Its controls
// keep their state while it is hidden and are read by RaysCheck and the caption.
#include "platform/bound_value.h"
#include "settings/settings.h"
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogP : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogP(Form1& f);

    static constexpr int kBoxes = 51;
    tk::CheckBox chkp[kBoxes];  // chkp[p]: "p = p"
    tk::CheckBox chkDiffraction;
    tk::CheckBox chkMultStep;   // step mode, offered in the expert mode
    tk::Label lblPmin;
    tk::TextBox txtPmin;
    tk::Label lblPstep;
    tk::TextBox txtPstep;
    tk::Label lblPmax;
    tk::TextBox txtPmax;
    tk::CommandButton cmdSelectAll;
    tk::CommandButton cmdSelectNone;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    // Step mode: entries that cannot be a range of orders are refused with a message and
    // the dialog stays open. Then the selection is recomputed.
    void OKButton_Click();
    void CancelButton_Click();
    void chkMultStep_Click();
    void cmdSelectAll_Click();
    void cmdSelectNone_Click();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::RayOrderValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::RayOrderValues>& b);
    tk::Bound<settings::RayOrderValues> bound{[this](tk::Bound<settings::RayOrderValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};
