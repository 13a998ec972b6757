#pragma once
// View > Background colour.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_BACKGROUND_MENU(X) \
    X(tk::MenuItem, mnuBackground) \
    X(tk::MenuItem, mnuDefault) \
    X(tk::MenuItem, mnuWhite) \
    X(tk::MenuItem, mnuGrey) \
    X(tk::MenuItem, mnuBlack)

FORM1_BACKGROUND_MENU(FORM1_CONTROL)
