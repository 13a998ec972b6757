#pragma once
// cboRays alone (The choices above the graph): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_CBORAYS(X) \
    X(tk::ComboBox, cboRays)

FORM1_CONTROL_CBORAYS(FORM1_CONTROL)
