#pragma once
// The progress box and the logo.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_PROGRESS_CONTROLS(X) \
    X(tk::TextBox, txtProgress) \
    X(tk::Label, lblLogo)

FORM1_PROGRESS_CONTROLS(FORM1_CONTROL)
