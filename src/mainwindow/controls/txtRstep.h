#pragma once
// txtRstep alone (Frame3): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_TXTRSTEP(X) \
    X(tk::TextBox, txtRstep)

FORM1_CONTROL_TXTRSTEP(FORM1_CONTROL)
