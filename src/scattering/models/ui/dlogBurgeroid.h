#pragma once
// The drop-shape dialog of the non-spherical drops ("Burgeroid"): the shape whose outline
// NonSpherical computes. Hidden, not destroyed, by OK and Cancel: the shape stays chosen.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogBurgeroid : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogBurgeroid(Form1& f);

    tk::Label Label1;
    tk::ComboBox cboShape{nullptr, tk::ComboBox::Style::Editable};
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;
};
