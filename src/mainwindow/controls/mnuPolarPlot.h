#pragma once
// mnuPolarPlot alone (The View menu): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_MNUPOLARPLOT(X) \
    X(tk::MenuItem, mnuPolarPlot)

FORM1_CONTROL_MNUPOLARPLOT(FORM1_CONTROL)
