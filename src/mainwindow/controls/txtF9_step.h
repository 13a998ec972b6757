#pragma once
// txtF9_step alone (Frame9): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_TXTF9_STEP(X) \
    X(tk::TextBox, txtF9_step)

FORM1_CONTROL_TXTF9_STEP(FORM1_CONTROL)
