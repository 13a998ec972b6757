#pragma once
// Advanced > Hidden.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_HIDDEN_MENU(X) \
    X(tk::MenuItem, mnuHidden) \
    X(tk::MenuItem, mnuMieDebye) \
    X(tk::MenuItem, mnuGODebye) \
    X(tk::MenuItem, mnuAmplitude) \
    X(tk::MenuItem, mnuInvWavelength) \
    X(tk::MenuItem, mnuSun) \
    X(tk::MenuItem, mnuS1S2) \
    X(tk::MenuItem, mnuMieGConv) \
    X(tk::MenuItem, mnuMieGConv2) \
    X(tk::MenuItem, mnuConstantVolume) \
    X(tk::MenuItem, mnuSaturated) \
    X(tk::MenuItem, mnuPlotLineStyle) \
    X(tk::MenuItem, mnuSolid) \
    X(tk::MenuItem, mnuDot) \
    X(tk::MenuItem, mnuDash) \
    X(tk::MenuItem, mnudrawwidth) \
    X(tk::MenuItem, mnuDrawWidth0) \
    X(tk::MenuItem, mnuDrawWidth1) \
    X(tk::MenuItem, mnuDrawWidth2) \
    X(tk::MenuItem, mnuLogoPosition) \
    X(tk::MenuItem, mnuLogoPositionTL) \
    X(tk::MenuItem, mnuLogoPositionTR) \
    X(tk::MenuItem, mnuLogoPositionBL) \
    X(tk::MenuItem, mnuLogoPositionBR)

FORM1_HIDDEN_MENU(FORM1_CONTROL)
