#pragma once
// txtRmax alone (Frame3): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_TXTRMAX(X) \
    X(tk::TextBox, txtRmax)

FORM1_CONTROL_TXTRMAX(FORM1_CONTROL)
