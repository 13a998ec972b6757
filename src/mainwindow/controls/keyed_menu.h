#pragma once
// Advanced > Special, the menu its keys show (its Gamma: gamma_menu.h).
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SPECIAL_MENU(X) \
    X(tk::MenuItem, mnuSpecial) \
    X(tk::MenuItem, mnuDebyeRecursion) \
    X(tk::MenuItem, mnuSize) \
    X(tk::MenuItem, mnuSetNormal) \
    X(tk::MenuItem, mnuHideLogo) \
    X(tk::MenuItem, mnuShowData) \
    X(tk::MenuItem, mnuSWsub)

FORM1_SPECIAL_MENU(FORM1_CONTROL)
