#pragma once
// The averaging dialog: the width of the running average of the series plot, in units of the
// x axis.

#include "platform/bound_value.h"
#include "settings/settings.h"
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

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::AverageValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::AverageValues>& b);
    tk::Bound<settings::AverageValues> bound{[this](tk::Bound<settings::AverageValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};
