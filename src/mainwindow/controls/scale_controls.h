#pragma once
// Frame1: the vertical scale.
// The much used controls of the group have headers of their own: cboYmax.h, cboYmin.h,
// optLinear.h, OptLog.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SCALE_CONTROLS(X) \
    X(tk::Frame, Frame1) \
    X(tk::Label, Label15) \
    X(tk::Label, Label16)

FORM1_SCALE_CONTROLS(FORM1_CONTROL)
