#pragma once
// Frame9: the second parameter of maps, the time axis, the angle range of power graphs.
// The much used controls of the group have headers of their own: txtF9_min.h, txtF9_max.h,
// txtF9_step.h, txtF9_fixed.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SECOND_RANGE_CONTROLS(X) \
    X(tk::Frame, Frame9) \
    X(tk::Label, Label32) \
    X(tk::Label, Label35) \
    X(tk::Label, Label30)

FORM1_SECOND_RANGE_CONTROLS(FORM1_CONTROL)
