#pragma once
// Advanced: radius or diameter, normalisation, steps, intensity with phase or polarisation, FFT
// (interpolation and averaging: interpolation_menu.h; surface wave: surface_wave_menu.h).
// The much used controls of the group have headers of their own: mnuRadius.h, mnuDiameter.h,
// mnuRadiusX.h, mnuKeepParameters.h, mnuXStepLog.h, mnuAmpPhase.h, mnuIntPol.h, mnuFFT.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_ADVANCED_MENU(X) \
    X(tk::MenuItem, mnuRadiusDiameter) \
    X(tk::MenuItem, mnuSizeDist) \
    X(tk::MenuItem, mnuNormalised) \
    X(tk::MenuItem, mnuMapNormalise)

FORM1_ADVANCED_MENU(FORM1_CONTROL)
