#pragma once
// mnuMieDebye alone (Advanced > Hidden): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUMIEDEBYE(X) \
    X(tk::MenuItem, mnuMieDebye)

FORM1_CONTROL_MNUMIEDEBYE(FORM1_CONTROL)
