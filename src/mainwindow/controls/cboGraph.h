#pragma once
// cboGraph alone (The choices above the graph): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_CBOGRAPH(X) \
    X(tk::ComboBox, cboGraph)

FORM1_CONTROL_CBOGRAPH(FORM1_CONTROL)
