#pragma once
// The window-level values of the main window. Each subsystem keeps its values in a group of
// its own (a struct in this folder, named after the subsystem); the window state joins the
// groups, so that the window code names each value as Arcolux does: state.RunState,
// state.AmplitudeS1. Form1 owns the one instance. A name must be declared by one group only.

#include "mainwindow/state/beam_state.h"
#include "mainwindow/state/colour_state.h"
#include "mainwindow/state/control_state.h"
#include "mainwindow/state/distribution_state.h"
#include "mainwindow/state/files_state.h"
#include "mainwindow/state/graph_state.h"
#include "mainwindow/state/layered_state.h"
#include "mainwindow/state/mainwindow_state.h"
#include "mainwindow/state/mie_state.h"
#include "mainwindow/state/models_state.h"
#include "mainwindow/state/ray_state.h"
#include "mainwindow/state/refractive_state.h"
#include "mainwindow/state/shown_graph_state.h"
#include "mainwindow/state/timedomain_state.h"

struct WindowState : ControlState,
                     ResultArrays,
                     GraphState,
                     MieState,
                     RefractiveState,
                     MainWindowState,
                     DistributionState,
                     ColourState,
                     BeamState,
                     FilesState,
                     TimeDomainState,
                     LayeredState,
                     RayState,
                     ModelsState,
                     ShownGraphState {};
