#pragma once
// cboYmin alone (Frame1): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_CBOYMIN(X) \
    X(tk::ComboBox, cboYmin)

FORM1_CONTROL_CBOYMIN(FORM1_CONTROL)
