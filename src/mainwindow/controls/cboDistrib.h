#pragma once
// cboDistrib alone (Frame3): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_CBODISTRIB(X) \
    X(tk::ComboBox, cboDistrib)

FORM1_CONTROL_CBODISTRIB(FORM1_CONTROL)
