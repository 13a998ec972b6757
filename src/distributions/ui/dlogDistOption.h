#pragma once
// How the numbers of a size-distribution file are taken, asked before the file is chosen:
// normalised to one equivalent particle or as the numbers of particles, and for a file of size
// classes whether the numbers become numbers per micrometre of radius.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogDistOption : public tk::Dialog {
public:
    explicit dlogDistOption(Form1& f);

    tk::OptionButton optNormalise;
    tk::OptionButton optActual;
    tk::CheckBox chkNormalise;
    tk::CommandButton OKButton;
};
