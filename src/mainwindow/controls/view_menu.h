#pragma once
// The View menu.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_VIEW_MENU(X) \
    X(tk::MenuItem, mnuView) \
    X(tk::MenuItem, mnuGraph) \
    X(tk::MenuItem, mnuSizeVariable) \
    X(tk::MenuItem, mnuVLarge) \
    X(tk::MenuItem, mnuLarge) \
    X(tk::MenuItem, mnuMedium) \
    X(tk::MenuItem, mnuSmall) \
    X(tk::MenuItem, mnuSizeSpecial) \
    X(tk::MenuItem, mnuPolarPlot) \
    X(tk::MenuItem, mnuPlotLine) \
    X(tk::MenuItem, mnuTrueColour) \
    X(tk::MenuItem, mnuBlackLine) \
    X(tk::MenuItem, mnuGreyLine) \
    X(tk::MenuItem, mnuRedLine) \
    X(tk::MenuItem, mnuGreenLine) \
    X(tk::MenuItem, mnuBlueLine) \
    X(tk::MenuItem, mnuYellowLine) \
    X(tk::MenuItem, mnuCyanLine) \
    X(tk::MenuItem, mnuMagentaLine) \
    X(tk::MenuItem, mnuMoreColours) \
    X(tk::MenuItem, mnuFalseColours) \
    X(tk::MenuItem, mnuBackground) \
    X(tk::MenuItem, mnuDefault) \
    X(tk::MenuItem, mnuWhite) \
    X(tk::MenuItem, mnuGrey) \
    X(tk::MenuItem, mnuBlack) \
    X(tk::MenuItem, mnuMajorGridX) \
    X(tk::MenuItem, mnuMinorGridX) \
    X(tk::MenuItem, mnuMajorGridY) \
    X(tk::MenuItem, mnuMinorGridY) \
    X(tk::MenuItem, mnuSaturation) \
    X(tk::MenuItem, mnuPhoto) \
    X(tk::MenuItem, mnuFreeze) \
    X(tk::MenuItem, mnuPeakWhite) \
    X(tk::MenuItem, mnuDataVisible)

FORM1_VIEW_MENU(FORM1_CONTROL)
