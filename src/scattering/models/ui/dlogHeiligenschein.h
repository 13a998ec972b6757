#pragma once
// The Heiligenschein dialog: a sphere above a sloped reflecting surface.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogHeiligenschein : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogHeiligenschein(Form1& f);

    tk::TextBox txtDistance; // L
    tk::TextBox txtSlope;    // degrees
    tk::CommandButton OKButton;
};
