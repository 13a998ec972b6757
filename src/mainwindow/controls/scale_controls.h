#pragma once
// Frame1: the vertical scale.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SCALE_CONTROLS(X) \
    X(tk::Frame, Frame1) \
    X(tk::Label, Label15) \
    X(tk::ComboBox, cboYmax) \
    X(tk::Label, Label16) \
    X(tk::ComboBox, cboYmin) \
    X(tk::OptionButton, optLinear) \
    X(tk::OptionButton, OptLog)

FORM1_SCALE_CONTROLS(FORM1_CONTROL)
