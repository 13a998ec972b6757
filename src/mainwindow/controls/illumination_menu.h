#pragma once
// Advanced > Illumination.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_ILLUMINATION_MENU(X) \
    X(tk::MenuItem, mnuIllumination) \
    X(tk::MenuItem, mnuPlaneWave) \
    X(tk::MenuItem, mnuGaussian) \
    X(tk::MenuItem, mnuMultBeams) \
    X(tk::MenuItem, mnuCentralBeam) \
    X(tk::MenuItem, mnuTopHat)

FORM1_ILLUMINATION_MENU(FORM1_CONTROL)
