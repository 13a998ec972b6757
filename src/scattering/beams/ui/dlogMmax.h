#pragma once
// The series-limits dialog of the beam calculations: the highest partial wave Lmax, the highest
// azimuthal order Mmax, the order Mmax1 from which the angular functions are exponent-scaled,
// the last index Jmax1 of the power series of the beam-shape coefficients and their stopping
// threshold ("Error"). A calculation fills the first four and takes back what the user changed.

#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/settings.h"

class Form1;

class dlogMmax : public tk::Dialog {
public:
    explicit dlogMmax(Form1& f);

    tk::Label Label1;
    tk::Label lblLmax;
    tk::TextBox txtLmax;
    tk::Label lblMmax;
    tk::TextBox txtMmax;
    tk::Label Label2;
    tk::TextBox txtMmax1;
    tk::Label Label3;
    tk::TextBox txtJmax1;
    tk::Label Label4;
    tk::TextBox txtError;
    tk::CommandButton OKButton;

    // Its settings value (settings/settings.h), following its controls; the beam's series
    // reads it here, never the controls.
    const settings::BeamLimitsValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::BeamLimitsValues>& b);
    tk::Bound<settings::BeamLimitsValues> bound{[this](tk::Bound<settings::BeamLimitsValues>& b) { bindValues(b); }};
};
