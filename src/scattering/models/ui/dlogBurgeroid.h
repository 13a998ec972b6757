#pragma once
// The drop-shape dialog of the non-spherical drops.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogBurgeroid : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogBurgeroid(Form1& f);

    tk::CommandButton OKButton;
};
