#pragma once
// mnuHidden alone (Advanced > Hidden): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUHIDDEN(X) \
    X(tk::MenuItem, mnuHidden)

FORM1_CONTROL_MNUHIDDEN(FORM1_CONTROL)
