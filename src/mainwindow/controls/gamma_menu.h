#pragma once
// Advanced > Special > Gamma.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_GAMMA_MENU(X) \
    X(tk::MenuItem, mnuGamma) \
    X(tk::MenuItem, mnuGammaNone) \
    X(tk::MenuItem, mnuGammaA) \
    X(tk::MenuItem, mnuGammaB)

FORM1_GAMMA_MENU(FORM1_CONTROL)
