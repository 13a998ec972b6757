#pragma once
// The View menu (its graph size, plot line colours and background colour: graph_size_menu.h,
// plot_line_menu.h, background_menu.h).
// The much used controls of the group have headers of their own: mnuPolarPlot.h, mnuFalseColours.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_VIEW_MENU(X) \
    X(tk::MenuItem, mnuView) \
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
