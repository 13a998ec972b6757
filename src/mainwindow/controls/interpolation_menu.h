#pragma once
// Advanced: cubic interpolation and averaging.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_INTERPOLATION_MENU(X) \
    X(tk::MenuItem, mnuInterpolate) \
    X(tk::MenuItem, mnuAverage)

FORM1_INTERPOLATION_MENU(FORM1_CONTROL)
