#pragma once
// Advanced > Surface wave.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SURFACE_WAVE_MENU(X) \
    X(tk::MenuItem, mnuSurfaceWave) \
    X(tk::MenuItem, mnuSurfaceShort) \
    X(tk::MenuItem, mnuSurfaceLong) \
    X(tk::MenuItem, mnuSurfaceBoth) \
    X(tk::MenuItem, mnuSWPhase) \
    X(tk::MenuItem, mnuKhare) \
    X(tk::MenuItem, mnuLock) \
    X(tk::MenuItem, mnuNussenzveig) \
    X(tk::MenuItem, mnuSW_Exp)

FORM1_SURFACE_WAVE_MENU(FORM1_CONTROL)
