#pragma once
// mnuRI_Fixed1 alone (Advanced > Refractive index (sphere and surrounding medium); the Advanced menu itself): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNURI_FIXED1(X) \
    X(tk::MenuItem, mnuRI_Fixed1)

FORM1_CONTROL_MNURI_FIXED1(FORM1_CONTROL)
