#pragma once
// The multiple-ray-paths dialog: the ray orders p of the ray methods, or a range of them in
// step mode, and the diffraction term of the geometrical-optics methods.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogP : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogP(Form1& f);

    tk::CheckBox chkDiffraction;
    tk::CheckBox chkMultStep; // step mode, offered in the expert mode
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;
};
