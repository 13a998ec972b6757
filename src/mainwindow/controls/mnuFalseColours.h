#pragma once
// mnuFalseColours alone (The View menu): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUFALSECOLOURS(X) \
    X(tk::MenuItem, mnuFalseColours)

FORM1_CONTROL_MNUFALSECOLOURS(FORM1_CONTROL)
