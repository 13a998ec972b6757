#pragma once
// mnuXStepLog alone (Advanced): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUXSTEPLOG(X) \
    X(tk::MenuItem, mnuXStepLog)

FORM1_CONTROL_MNUXSTEPLOG(FORM1_CONTROL)
