#pragma once
// mnuKeepParameters alone (Advanced): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUKEEPPARAMETERS(X) \
    X(tk::MenuItem, mnuKeepParameters)

FORM1_CONTROL_MNUKEEPPARAMETERS(FORM1_CONTROL)
