#pragma once
// cboSD alone (Frame3): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_CBOSD(X) \
    X(tk::ComboBox, cboSD)

FORM1_CONTROL_CBOSD(FORM1_CONTROL)
