#pragma once
// Frame6: the information frame.
// The much used controls of the group have headers of their own: Frame6.h, lblSphere.h,
// lblRI_Medium.h, lblDistance.h, lblDebyeRays.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_INFORMATION_CONTROLS(X) \
    X(tk::Label, lblSpectrum) \
    X(tk::Label, lblSpectrumBand) \
    X(tk::Label, lblAverage) \
    X(tk::Label, lblCubic) \
    X(tk::Label, lblWatts)

FORM1_INFORMATION_CONTROLS(FORM1_CONTROL)
