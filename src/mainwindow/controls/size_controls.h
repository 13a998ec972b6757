#pragma once
// Frame3: the drop size and its distribution.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SIZE_CONTROLS(X) \
    X(tk::Frame, Frame3) \
    X(tk::Label, Label7) \
    X(tk::TextBox, txtRadius) \
    X(tk::Label, Label24) \
    X(tk::TextBox, txtRmax) \
    X(tk::Label, Label25) \
    X(tk::TextBox, txtRstep) \
    X(tk::OptionButton, optMono) \
    X(tk::OptionButton, optDisp) \
    X(tk::ComboBox, cboDistrib) \
    X(tk::Label, Label11) \
    X(tk::ComboBox, cboSD) \
    X(tk::Label, Label13) \
    X(tk::ComboBox, cboN) \
    X(tk::Label, lblRadiusDisp)

FORM1_SIZE_CONTROLS(FORM1_CONTROL)
