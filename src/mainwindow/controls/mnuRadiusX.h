#pragma once
// mnuRadiusX alone (Advanced): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNURADIUSX(X) \
    X(tk::MenuItem, mnuRadiusX)

FORM1_CONTROL_MNURADIUSX(FORM1_CONTROL)
