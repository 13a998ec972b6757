#pragma once
// View > Plot line colours.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_PLOT_LINE_MENU(X) \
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
    X(tk::MenuItem, mnuMoreColours)

FORM1_PLOT_LINE_MENU(FORM1_CONTROL)
