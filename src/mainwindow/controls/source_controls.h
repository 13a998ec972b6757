#pragma once
// Frame5: the light source.
// The much used controls of the group have headers of their own: optSun.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SOURCE_CONTROLS(X) \
    X(tk::Frame, Frame5) \
    X(tk::OptionButton, optPoint)

FORM1_SOURCE_CONTROLS(FORM1_CONTROL)
