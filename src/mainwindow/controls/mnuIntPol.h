#pragma once
// mnuIntPol alone (Advanced): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUINTPOL(X) \
    X(tk::MenuItem, mnuIntPol)

FORM1_CONTROL_MNUINTPOL(FORM1_CONTROL)
