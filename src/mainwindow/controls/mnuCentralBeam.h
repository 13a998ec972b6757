#pragma once
// mnuCentralBeam alone (Advanced > Illumination): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUCENTRALBEAM(X) \
    X(tk::MenuItem, mnuCentralBeam)

FORM1_CONTROL_MNUCENTRALBEAM(FORM1_CONTROL)
