#pragma once
// txtRadius alone (Frame3): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_TXTRADIUS(X) \
    X(tk::TextBox, txtRadius)

FORM1_CONTROL_TXTRADIUS(FORM1_CONTROL)
