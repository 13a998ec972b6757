#pragma once
// Frame2: the horizontal range and its step.
// The much used controls of the group have headers of their own: txtXmin.h, txtXmax.h, cboStep.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_RANGE_CONTROLS(X) \
    X(tk::Frame, Frame2) \
    X(tk::Label, Label3) \
    X(tk::Label, Label2) \
    X(tk::Label, Label5)

FORM1_RANGE_CONTROLS(FORM1_CONTROL)
