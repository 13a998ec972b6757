#pragma once
// The picture boxes of the colour images.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_PICTURE_CONTROLS(X) \
    X(tk::PictureBox, Picture1) \
    X(tk::PictureBox, Picture2) \
    X(tk::PictureBox, Picture3) \
    X(tk::PictureBox, Picture1a) \
    X(tk::PictureBox, Picture2a) \
    X(tk::PictureBox, Picture3a) \
    X(tk::PictureBox, Picture1b) \
    X(tk::PictureBox, Picture2b) \
    X(tk::PictureBox, Picture3b)

FORM1_PICTURE_CONTROLS(FORM1_CONTROL)
