#pragma once
// The time-plot dialog: the ray path of the arrival-time curves (p, q and b; for the coated
// sphere its N, A and B, which the coated sphere's calculation and dialog write) and the marking
// interval of the time axis.

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogTimePlot : public tk::Dialog {
public:
    explicit dlogTimePlot(Form1& f);

    tk::TextBox txtRaysGO;   // p (N of a coated sphere's path)
    tk::TextBox txtQ;        // q (A), offered for the coated sphere only
    tk::TextBox txtB;        // b (B), offered for the coated sphere only
    tk::Label Label1;
    tk::ComboBox cboStep;
    tk::CheckBox chkValues;  // enabled in the expert mode
    tk::CommandButton cmdSW; // offered in the expert mode
    tk::CommandButton OKButton;
};
