#pragma once
// The averaging dialog: the width of the running average of the series plot, in units of the
// x axis.

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogAverage : public tk::Dialog {
public:
    explicit dlogAverage(Form1& f);

    tk::Label Label1;
    tk::TextBox txtAverage;
    tk::CommandButton OKButton;

    void txtAverage_Change();
    void OKButton_Click();

private:
    Form1& f_;
};
