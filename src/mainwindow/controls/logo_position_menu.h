#pragma once
// Advanced > Hidden > Logo position.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_LOGO_POSITION_MENU(X) \
    X(tk::MenuItem, mnuLogoPosition) \
    X(tk::MenuItem, mnuLogoPositionTL) \
    X(tk::MenuItem, mnuLogoPositionTR) \
    X(tk::MenuItem, mnuLogoPositionBL) \
    X(tk::MenuItem, mnuLogoPositionBR)

FORM1_LOGO_POSITION_MENU(FORM1_CONTROL)
