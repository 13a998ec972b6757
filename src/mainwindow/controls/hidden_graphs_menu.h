#pragma once
// Advanced > Hidden: the GO-Debye, amplitude and S1 + S2 graphs.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_HIDDEN_GRAPHS_MENU(X) \
    X(tk::MenuItem, mnuGODebye) \
    X(tk::MenuItem, mnuAmplitude) \
    X(tk::MenuItem, mnuS1S2)

FORM1_HIDDEN_GRAPHS_MENU(FORM1_CONTROL)
