#pragma once
// The command buttons (the progress box and the logo: progress_controls.h).
// The much used controls of the group have headers of their own: cmdNewPlot.h, cmdOverPlot.h,
// cmdReplot.h, cmdStop.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_COMMAND_CONTROLS(X) \
    X(tk::CommandButton, cmdDefault) \
    X(tk::CommandButton, cmdExit) \
    X(tk::CommandButton, cmdSimulation) \
    X(tk::CommandButton, cmdInfo)

FORM1_COMMAND_CONTROLS(FORM1_CONTROL)
