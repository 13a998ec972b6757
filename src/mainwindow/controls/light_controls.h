#pragma once
// Frame4: the light (wavelength, refractive indices, polarisation).
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_LIGHT_CONTROLS(X) \
    X(tk::Frame, Frame4) \
    X(tk::Label, Label6) \
    X(tk::TextBox, txtLambda) \
    X(tk::Label, Label4) \
    X(tk::Label, Label8) \
    X(tk::Label, Label9) \
    X(tk::Label, Label10) \
    X(tk::TextBox, txtRefractReal) \
    X(tk::TextBox, txtRefractImag) \
    X(tk::Label, Label14) \
    X(tk::TextBox, txtRefractMedium) \
    X(tk::Label, Label27) \
    X(tk::ComboBox, cboWave) \
    X(tk::Label, Label12) \
    X(tk::ComboBox, cboPol) \
    X(tk::CheckBox, chkComponents)

FORM1_LIGHT_CONTROLS(FORM1_CONTROL)
