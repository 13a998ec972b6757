#pragma once
// The beam dialog: centre, width and tilt of a Gaussian or top-hat beam.
#include <QDialog>

#include "platform/controls.h"

class Form1;

class dlogGaussianBeam : public QDialog {
    Q_OBJECT
public:
    explicit dlogGaussianBeam(Form1& f);

    tk::Label Label4;
    tk::TextBox txtPhi;
    tk::CheckBox chkLock;
    tk::CommandButton OKButton;
};
