#pragma once
// Frame4: the light (wavelength, refractive indices, polarisation).
// The much used controls of the group have headers of their own: txtLambda.h, txtRefractReal.h,
// txtRefractImag.h, txtRefractMedium.h, cboWave.h, cboPol.h, chkComponents.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_LIGHT_CONTROLS(X) \
    X(tk::Frame, Frame4) \
    X(tk::Label, Label6) \
    X(tk::Label, Label4) \
    X(tk::Label, Label8) \
    X(tk::Label, Label9) \
    X(tk::Label, Label10) \
    X(tk::Label, Label14) \
    X(tk::Label, Label27) \
    X(tk::Label, Label12)

FORM1_LIGHT_CONTROLS(FORM1_CONTROL)
