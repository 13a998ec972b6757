#pragma once
// The incident-intensity dialog: distance of the observer and incident power density of the
// graphs in watts per square metre and of the scattered-power graphs.
#include "platform/bound_value.h"
#include "settings/settings.h"
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogIncident : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogIncident(Form1& f);

    tk::Label Label1;
    tk::TextBox txtDistance;   // metres
    tk::Label lblIncidentPD;
    tk::TextBox txtIncidentPD; // watts per square metre
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    void OKButton_Click();
    void CancelButton_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::IncidentValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::IncidentValues>& b);
    tk::Bound<settings::IncidentValues> bound{[this](tk::Bound<settings::IncidentValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};
