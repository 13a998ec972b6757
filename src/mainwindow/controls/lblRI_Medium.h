#pragma once
// lblRI_Medium alone (Frame6): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_LBLRI_MEDIUM(X) \
    X(tk::Label, lblRI_Medium)

FORM1_CONTROL_LBLRI_MEDIUM(FORM1_CONTROL)
