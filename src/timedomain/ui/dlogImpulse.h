#pragma once
// The impulse-response dialog: pulse shape and time window of the impulse responses.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogImpulse : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogImpulse(Form1& f);

    tk::TextBox txtWavelength; // micrometres
    tk::CheckBox chkTimeDelay;
    tk::CheckBox chkTimeRef;
    tk::CheckBox chkSave;
    tk::CommandButton OKButton;
};
