#pragma once
// The drop-shape dialog of the non-spherical drops ("Burgeroid"): the shape whose outline
// NonSpherical computes. Hidden, not destroyed, by OK and Cancel: the shape stays chosen.
#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/settings.h"

class Form1;

class dlogBurgeroid : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogBurgeroid(Form1& f);

    tk::Label Label1;
    tk::ComboBox cboShape{nullptr, tk::ComboBox::Style::Editable};
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls.
    const settings::DropShapeValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::DropShapeValues>& b);
    tk::Bound<settings::DropShapeValues> bound{[this](tk::Bound<settings::DropShapeValues>& b) { bindValues(b); }};
};
