#pragma once
// The command buttons, the progress box and the logo.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_COMMAND_CONTROLS(X) \
    X(tk::CommandButton, cmdNewPlot) \
    X(tk::CommandButton, cmdOverPlot) \
    X(tk::CommandButton, cmdReplot) \
    X(tk::CommandButton, cmdDefault) \
    X(tk::CommandButton, cmdExit) \
    X(tk::CommandButton, cmdSimulation) \
    X(tk::CommandButton, cmdStop) \
    X(tk::CommandButton, cmdInfo) \
    X(tk::TextBox, txtProgress) \
    X(tk::Label, lblLogo)

FORM1_COMMAND_CONTROLS(FORM1_CONTROL)
