#pragma once
// The incident-intensity dialog: distance of the observer and incident power density of the
// graphs in watts per square metre and of the scattered-power graphs.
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

private:
    Form1& f_;
};
