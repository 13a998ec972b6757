#pragma once
// The axis of a size distribution read from a file, linear or logarithmic; opened by a click on
// the distribution's picture.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogDistDisplay : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogDistDisplay(Form1& f);

    tk::OptionButton optLinearX;
    tk::OptionButton optLogX;
    tk::CommandButton OKButton;

    // A choice closes the dialog and draws the picture again.
    void optLinearX_Click();
    void optLogX_Click();

private:
    Form1& f_;
};
