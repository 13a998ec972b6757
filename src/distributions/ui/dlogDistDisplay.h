#pragma once
// The axis of a size distribution read from a file, linear or logarithmic; opened by a click on
// the distribution's picture.
#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/settings.h"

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

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls.
    const settings::DistributionAxisValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::DistributionAxisValues>& b);
    tk::Bound<settings::DistributionAxisValues> bound{[this](tk::Bound<settings::DistributionAxisValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};
