#pragma once
// mnuMieGConv2 alone (Advanced > Hidden): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUMIEGCONV2(X) \
    X(tk::MenuItem, mnuMieGConv2)

FORM1_CONTROL_MNUMIEGCONV2(FORM1_CONTROL)
