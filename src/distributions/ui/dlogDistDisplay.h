#pragma once
// The display of a "Special" size distribution, opened by a click on its drawing.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogDistDisplay : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogDistDisplay(Form1& f);

    tk::CommandButton OKButton;
};
