#pragma once
// The Heiligenschein dialog: a drop in front of a sloped reflecting surface. Its controls keep
// the settings; the calculation reads them at every run.
#include "platform/bound_value.h"
#include "settings/settings.h"
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogHeiligenschein : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogHeiligenschein(Form1& f);

    tk::Frame Frame1, Frame2;  // empty
    tk::TextBox txtDistance;   // gap between drop and surface along the light, drop radii
    tk::TextBox txtSlope;      // degrees from the plane perpendicular to the light
    tk::Frame Frame3;          // "Type of reflection"
    tk::OptionButton optSpecular, optIsotropic, optGaussian, optBackscatter;
    tk::TextBox txtN;          // intervals of the fan of rays of the diffuse types
    tk::TextBox txtBeamWidth;  // degrees
    tk::CheckBox chkZoneA, chkZoneB1, chkZoneC1, chkZoneB2, chkZoneC2, chkZoneC3;
    tk::CommandButton OKButton, CancelButton;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::HeiligenscheinValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::HeiligenscheinValues>& b);
    tk::Bound<settings::HeiligenscheinValues> bound{[this](tk::Bound<settings::HeiligenscheinValues>& b) { bindValues(b); }};
};
