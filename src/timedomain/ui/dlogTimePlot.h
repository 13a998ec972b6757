#pragma once
// The time-plot dialog: the marking interval of the time axis.

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogTimePlot : public tk::Dialog {
public:
    explicit dlogTimePlot(Form1& f);

    tk::Label Label1;
    tk::ComboBox cboStep;
    tk::CheckBox chkValues;  // enabled in the expert mode
    tk::CommandButton cmdSW; // offered in the expert mode
    tk::CommandButton OKButton;
};
