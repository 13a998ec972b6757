#pragma once
// mnuRadius alone (Advanced): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNURADIUS(X) \
    X(tk::MenuItem, mnuRadius)

FORM1_CONTROL_MNURADIUS(FORM1_CONTROL)
