#pragma once
// The choices above the graph: graph type, method, ray orders, angle, brightness,
// Lee normalisation, the Q range and the surface-wave factor.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_CHOICE_CONTROLS(X) \
    X(tk::ComboBox, cboGraph) \
    X(tk::ComboBox, cboType) \
    X(tk::ComboBox, cboRays) \
    X(tk::Label, Label19) \
    X(tk::TextBox, txtAngle) \
    X(tk::Label, Label18) \
    X(tk::ComboBox, cboBright) \
    X(tk::Label, Label26) \
    X(tk::ComboBox, cboLee) \
    X(tk::Label, Label21) \
    X(tk::Label, lblQminQmax) \
    X(tk::Label, lblQmax) \
    X(tk::ComboBox, cboQmin) \
    X(tk::ComboBox, cboQmax) \
    X(tk::Label, lblSWFactor) \
    X(tk::TextBox, txtSWAmp)

FORM1_CHOICE_CONTROLS(FORM1_CONTROL)
