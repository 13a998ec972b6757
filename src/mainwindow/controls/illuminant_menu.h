#pragma once
// Advanced > Spectrum: the illuminant, the light's spectrum.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_SPECTRUM_MENU(X) \
    X(tk::MenuItem, mnuSpectrum) \
    X(tk::MenuItem, mnuSpectrumLee) \
    X(tk::MenuItem, mnuSpectrumWernand2) \
    X(tk::MenuItem, mnuSpectrumWernand) \
    X(tk::MenuItem, mnuSpectrumFlat) \
    X(tk::MenuItem, mnuBlackBody) \
    X(tk::MenuItem, mnuSpectrumFile) \
    X(tk::MenuItem, mnuSpectrumBand)

FORM1_SPECTRUM_MENU(FORM1_CONTROL)
