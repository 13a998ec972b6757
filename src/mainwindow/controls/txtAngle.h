#pragma once
// txtAngle alone (The choices above the graph): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_TXTANGLE(X) \
    X(tk::TextBox, txtAngle)

FORM1_CONTROL_TXTANGLE(FORM1_CONTROL)
