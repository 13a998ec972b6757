#pragma once
// The beam dialog: centre, width and tilt of a Gaussian or top-hat beam.

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogGaussianBeam : public tk::Dialog {
public:
    explicit dlogGaussianBeam(Form1& f);

    tk::Label Label4;
    tk::TextBox txtPhi;
    tk::CheckBox chkLock;
    tk::CommandButton OKButton;
};
