#pragma once
// The simulation window: how the scattered light looks in the sky.

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/picturebox.h"

class Form1;

class Form2 : public tk::Dialog {
public:
    explicit Form2(Form1& f);

    tk::PictureBox Picture1;
    tk::TextBox txtX1; // green until the window has been prepared for the current graph
    tk::CommandButton cmdSimLee;  // offered in the expert mode
    tk::CommandButton cmdAnalyse; // offered in the expert mode
    tk::TextBox txtN1;            // offered in the expert mode
};
