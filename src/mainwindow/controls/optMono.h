#pragma once
// optMono alone (Frame3): a control that many files use has a header of its own, so that
// adding a control to its group recompiles only the files that use the group.
#include "mainwindow/controls/control_access.h"

#define FORM1_CONTROL_OPTMONO(X) \
    X(tk::OptionButton, optMono)

FORM1_CONTROL_OPTMONO(FORM1_CONTROL)
