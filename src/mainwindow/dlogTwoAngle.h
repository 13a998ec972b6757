#pragma once
// The two-angle dialog of the contour graph: two angle ranges, the sphere's index range and
// the radius range, a row each. Its buttons only hide it; the texts are read by the contour
// calculation, which refuses entries it cannot compute before the run.
#include "platform/bound_value.h"
#include "settings/settings.h"
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogTwoAngle : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogTwoAngle(Form1& f);

    // Row titles: "Angle range 1", "Angle range 2", "Refractive index", "Radius".
    tk::Label lblRow[4];
    tk::TextBox txtAngle1min, txtAngle1max;
    tk::TextBox txtAngle2min, txtAngle2max;
    tk::TextBox txtRImin, txtRImax, txtRIstep;
    tk::TextBox txtRmin, txtRmax, txtRstep;
    // "Minimum", "Maximum" or "Step size" to the left of each box, in the order of the boxes.
    tk::Label lblBox[10];
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::TwoAngleValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::TwoAngleValues>& b);
    tk::Bound<settings::TwoAngleValues> bound{[this](tk::Bound<settings::TwoAngleValues>& b) { bindValues(b); }};
};
