#pragma once
// The choices above the graph: graph type, method, ray orders, angle, brightness,
// Lee normalisation, the Q range and the surface-wave factor.
// The much used controls of the group have headers of their own: cboGraph.h, cboType.h, cboRays.h,
// txtAngle.h, cboBright.h, cboLee.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_CHOICE_CONTROLS(X) \
    X(tk::Label, Label19) \
    X(tk::Label, Label18) \
    X(tk::Label, Label26) \
    X(tk::Label, Label21) \
    X(tk::Label, lblQminQmax) \
    X(tk::Label, lblQmax) \
    X(tk::ComboBox, cboQmin) \
    X(tk::ComboBox, cboQmax) \
    X(tk::Label, lblSWFactor) \
    X(tk::TextBox, txtSWAmp)

FORM1_CHOICE_CONTROLS(FORM1_CONTROL)
