#pragma once
// Frame8: the horizontal scale.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_XSCALE_CONTROLS(X) \
    X(tk::Frame, Frame8) \
    X(tk::OptionButton, OptXLinear) \
    X(tk::OptionButton, optXLog)

FORM1_XSCALE_CONTROLS(FORM1_CONTROL)
