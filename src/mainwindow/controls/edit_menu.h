#pragma once
// The Edit menu.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_EDIT_MENU(X) \
    X(tk::MenuItem, mnuEdit) \
    X(tk::MenuItem, mnuCopyGraph) \
    X(tk::MenuItem, mnuCopyCurves) \
    X(tk::MenuItem, mnuMaxima)

FORM1_EDIT_MENU(FORM1_CONTROL)
