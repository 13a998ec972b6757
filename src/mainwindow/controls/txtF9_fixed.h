#pragma once
// txtF9_fixed alone (Frame9): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_TXTF9_FIXED(X) \
    X(tk::TextBox, txtF9_fixed)

FORM1_CONTROL_TXTF9_FIXED(FORM1_CONTROL)
