#pragma once
// lblSphere alone (Frame6): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_LBLSPHERE(X) \
    X(tk::Label, lblSphere)

FORM1_CONTROL_LBLSPHERE(FORM1_CONTROL)
