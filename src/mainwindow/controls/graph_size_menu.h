#pragma once
// View > Graph size.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_GRAPH_SIZE_MENU(X) \
    X(tk::MenuItem, mnuGraph) \
    X(tk::MenuItem, mnuSizeVariable) \
    X(tk::MenuItem, mnuVLarge) \
    X(tk::MenuItem, mnuLarge) \
    X(tk::MenuItem, mnuMedium) \
    X(tk::MenuItem, mnuSmall) \
    X(tk::MenuItem, mnuSizeSpecial)

FORM1_GRAPH_SIZE_MENU(FORM1_CONTROL)
