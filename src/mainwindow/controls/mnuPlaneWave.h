#pragma once
// mnuPlaneWave alone (Advanced > Illumination): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUPLANEWAVE(X) \
    X(tk::MenuItem, mnuPlaneWave)

FORM1_CONTROL_MNUPLANEWAVE(FORM1_CONTROL)
