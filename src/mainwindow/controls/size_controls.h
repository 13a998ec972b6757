#pragma once
// Frame3: the drop size and its distribution.
// The much used controls of the group have headers of their own: txtRadius.h, txtRmax.h,
// txtRstep.h, optMono.h, optDisp.h, cboDistrib.h, cboSD.h, cboN.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SIZE_CONTROLS(X) \
    X(tk::Frame, Frame3) \
    X(tk::Label, Label7) \
    X(tk::Label, Label24) \
    X(tk::Label, Label25) \
    X(tk::Label, Label11) \
    X(tk::Label, Label13) \
    X(tk::Label, lblRadiusDisp)

FORM1_SIZE_CONTROLS(FORM1_CONTROL)
