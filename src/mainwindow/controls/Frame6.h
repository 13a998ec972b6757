#pragma once
// Frame6 alone (Frame6): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_FRAME6(X) \
    X(tk::Frame, Frame6)

FORM1_CONTROL_FRAME6(FORM1_CONTROL)
