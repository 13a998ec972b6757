#pragma once
// Frame2: the horizontal range and its step.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_RANGE_CONTROLS(X) \
    X(tk::Frame, Frame2) \
    X(tk::Label, Label3) \
    X(tk::TextBox, txtXmin) \
    X(tk::Label, Label2) \
    X(tk::TextBox, txtXmax) \
    X(tk::Label, Label5) \
    X(tk::ComboBox, cboStep)

FORM1_RANGE_CONTROLS(FORM1_CONTROL)
