#pragma once
// cboStep alone (Frame2): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_CBOSTEP(X) \
    X(tk::ComboBox, cboStep)

FORM1_CONTROL_CBOSTEP(FORM1_CONTROL)
