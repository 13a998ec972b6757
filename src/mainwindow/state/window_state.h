#pragma once
// The window-level values of the main window. Each subsystem keeps its values in a group of
// its own (a struct in this folder, named after the subsystem); the window state joins the
// groups, so that the window code names each value as the program does: state.RunState,
// state.AmplitudeS1. Form1 owns the one instance.

#include "mainwindow/state/control_state.h"
#include "mainwindow/state/graph_state.h"

struct WindowState : ControlState, ResultArrays, GraphState {};
