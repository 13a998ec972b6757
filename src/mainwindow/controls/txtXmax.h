#pragma once
// txtXmax alone (Frame2): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_TXTXMAX(X) \
    X(tk::TextBox, txtXmax)

FORM1_CONTROL_TXTXMAX(FORM1_CONTROL)
