#pragma once
// cmdOverPlot alone (The command buttons, the progress box and the logo): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_CMDOVERPLOT(X) \
    X(tk::CommandButton, cmdOverPlot)

FORM1_CONTROL_CMDOVERPLOT(FORM1_CONTROL)
