#pragma once
// Frame9: the second parameter of maps, the time axis, the angle range of power graphs.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SECOND_RANGE_CONTROLS(X) \
    X(tk::Frame, Frame9) \
    X(tk::Label, Label32) \
    X(tk::TextBox, txtF9_min) \
    X(tk::TextBox, txtF9_max) \
    X(tk::Label, Label35) \
    X(tk::TextBox, txtF9_step) \
    X(tk::Label, Label30) \
    X(tk::TextBox, txtF9_fixed)

FORM1_SECOND_RANGE_CONTROLS(FORM1_CONTROL)
