#pragma once
// Advanced > Hidden (the line style and width: line_style_menu.h; the logo position:
// logo_position_menu.h; the GO-Debye, amplitude and S1 + S2 graphs: hidden_graphs_menu.h).
// The much used controls of the group have headers of their own: mnuHidden.h, mnuMieDebye.h,
// mnuInvWavelength.h, mnuMieGConv.h, mnuMieGConv2.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_HIDDEN_MENU(X) \
    X(tk::MenuItem, mnuSun) \
    X(tk::MenuItem, mnuConstantVolume) \
    X(tk::MenuItem, mnuSaturated)

FORM1_HIDDEN_MENU(FORM1_CONTROL)
