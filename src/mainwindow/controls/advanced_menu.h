#pragma once
// Advanced: radius or diameter, normalisation, interpolation, surface wave, averaging,
// steps, intensity with phase or polarisation, FFT.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_ADVANCED_MENU(X) \
    X(tk::MenuItem, mnuRadiusDiameter) \
    X(tk::MenuItem, mnuRadius) \
    X(tk::MenuItem, mnuDiameter) \
    X(tk::MenuItem, mnuRadiusX) \
    X(tk::MenuItem, mnuSizeDist) \
    X(tk::MenuItem, mnuNormalised) \
    X(tk::MenuItem, mnuMapNormalise) \
    X(tk::MenuItem, mnuKeepParameters) \
    X(tk::MenuItem, mnuInterpolate) \
    X(tk::MenuItem, mnuSurfaceWave) \
    X(tk::MenuItem, mnuSurfaceShort) \
    X(tk::MenuItem, mnuSurfaceLong) \
    X(tk::MenuItem, mnuSurfaceBoth) \
    X(tk::MenuItem, mnuSWPhase) \
    X(tk::MenuItem, mnuKhare) \
    X(tk::MenuItem, mnuLock) \
    X(tk::MenuItem, mnuNussenzveig) \
    X(tk::MenuItem, mnuSW_Exp) \
    X(tk::MenuItem, mnuAverage) \
    X(tk::MenuItem, mnuXStepLog) \
    X(tk::MenuItem, mnuAmpPhase) \
    X(tk::MenuItem, mnuIntPol) \
    X(tk::MenuItem, mnuFFT)

FORM1_ADVANCED_MENU(FORM1_CONTROL)
