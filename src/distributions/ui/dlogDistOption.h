#pragma once
// How the numbers of a size-distribution file are taken, asked before the file is chosen:
// normalised to one equivalent particle or as the numbers of particles, and for a file of size
// classes whether the numbers become numbers per micrometre of radius.
#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/settings.h"

class Form1;

class dlogDistOption : public tk::Dialog {
public:
    explicit dlogDistOption(Form1& f);

    tk::OptionButton optNormalise;
    tk::OptionButton optActual;
    tk::CheckBox chkNormalise;
    tk::CommandButton OKButton;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls.
    const settings::DistributionFileValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::DistributionFileValues>& b);
    tk::Bound<settings::DistributionFileValues> bound{[this](tk::Bound<settings::DistributionFileValues>& b) { bindValues(b); }};
};
