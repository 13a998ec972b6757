#pragma once
// txtRefractImag alone (Frame4): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_TXTREFRACTIMAG(X) \
    X(tk::TextBox, txtRefractImag)

FORM1_CONTROL_TXTREFRACTIMAG(FORM1_CONTROL)
