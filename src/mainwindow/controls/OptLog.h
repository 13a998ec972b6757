#pragma once
// OptLog alone (Frame1): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_OPTLOG(X) \
    X(tk::OptionButton, OptLog)

FORM1_CONTROL_OPTLOG(FORM1_CONTROL)
