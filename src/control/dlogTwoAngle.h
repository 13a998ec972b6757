#pragma once
// The two-angle dialog of the contour graph: two angle ranges, the sphere's index range and
// the radius range. Its buttons only hide it; the texts are read by the contour calculation.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogTwoAngle : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogTwoAngle(Form1& f);

    tk::Frame Frame1; // "Angle range 1"
    tk::TextBox txtAngle1min, txtAngle1max;
    tk::Frame Frame2; // "Angle range 2"
    tk::TextBox txtAngle2min, txtAngle2max;
    tk::Frame Frame3; // "Refractive index"
    tk::TextBox txtRImin, txtRImax, txtRIstep;
    tk::Frame Frame4; // "Radius"
    tk::TextBox txtRmin, txtRmax, txtRstep;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;
};
