#pragma once
// Frame6: the information frame.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_INFORMATION_CONTROLS(X) \
    X(tk::Frame, Frame6) \
    X(tk::Label, lblSphere) \
    X(tk::Label, lblRI_Medium) \
    X(tk::Label, lblSpectrum) \
    X(tk::Label, lblSpectrumBand) \
    X(tk::Label, lblAverage) \
    X(tk::Label, lblCubic) \
    X(tk::Label, lblWatts) \
    X(tk::Label, lblDistance) \
    X(tk::Label, lblDebyeRays)

FORM1_INFORMATION_CONTROLS(FORM1_CONTROL)
