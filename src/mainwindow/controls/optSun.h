#pragma once
// optSun alone (Frame5): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_OPTSUN(X) \
    X(tk::OptionButton, optSun)

FORM1_CONTROL_OPTSUN(FORM1_CONTROL)
