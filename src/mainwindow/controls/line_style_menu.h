#pragma once
// Advanced > Hidden: the plot line style and width.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_LINE_STYLE_MENU(X) \
    X(tk::MenuItem, mnuPlotLineStyle) \
    X(tk::MenuItem, mnuSolid) \
    X(tk::MenuItem, mnuDot) \
    X(tk::MenuItem, mnuDash) \
    X(tk::MenuItem, mnudrawwidth) \
    X(tk::MenuItem, mnuDrawWidth0) \
    X(tk::MenuItem, mnuDrawWidth1) \
    X(tk::MenuItem, mnuDrawWidth2)

FORM1_LINE_STYLE_MENU(FORM1_CONTROL)
