#pragma once
// The Window and Help menus.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_WINDOW_HELP_MENUS(X) \
    X(tk::MenuItem, mnuWindow) \
    X(tk::MenuItem, mnuWindowSimulation) \
    X(tk::MenuItem, mnuHelp) \
    X(tk::MenuItem, mnuHelp1) \
    X(tk::MenuItem, mnuHelpContents) \
    X(tk::MenuItem, mnuAbout)

FORM1_WINDOW_HELP_MENUS(FORM1_CONTROL)
