#pragma once
// mnuMultBeams alone (Advanced > Illumination): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUMULTBEAMS(X) \
    X(tk::MenuItem, mnuMultBeams)

FORM1_CONTROL_MNUMULTBEAMS(FORM1_CONTROL)
