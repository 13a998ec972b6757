#pragma once
// Advanced > Illumination.
// The much used controls of the group have headers of their own: mnuPlaneWave.h, mnuGaussian.h,
// mnuMultBeams.h, mnuCentralBeam.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_ILLUMINATION_MENU(X) \
    X(tk::MenuItem, mnuIllumination) \
    X(tk::MenuItem, mnuTopHat)

FORM1_ILLUMINATION_MENU(FORM1_CONTROL)
