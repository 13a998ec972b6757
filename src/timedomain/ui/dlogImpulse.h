#pragma once
// The impulse-response dialog: the incident pulse of the impulse response (wavelength,
// duration, envelope, transform size, cut-off and sampling factor). Every change of a setting
// computes the pulse again and draws it and its spectrum on the dialog (ImpulseCalc).
#include "platform/bound_value.h"
#include "settings/settings.h"
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogImpulse : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogImpulse(Form1& f);

    tk::Label Label1, Label2, Label3, Label4, Label9, lblSample;
    tk::TextBox txtWavelength;  // micrometres
    tk::ComboBox cboPulseDuration;
    tk::ComboBox cboPulseShape{nullptr, tk::ComboBox::Style::ListOnly};
    tk::ComboBox cboFFT{nullptr, tk::ComboBox::Style::ListOnly};
    tk::ComboBox cbodB;
    tk::ComboBox cboN;  // sampling factor
    tk::Frame Frame1;
    tk::OptionButton optLog, optLinear;
    tk::CommandButton OKButton;
    // Offered in the expert mode only.
    tk::CheckBox chkTimeDelay;  // "Time plot": Replot of the map opens the time-plot dialog
    tk::CheckBox chkSave;       // "Save all?": the text export lists every angle
    tk::CheckBox chkTimeRef;    // "Time reference = 0": the pulse centre at time 0

    std::int16_t FormReady = 0;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::ImpulseValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::ImpulseValues>& b);
    tk::Bound<settings::ImpulseValues> bound{[this](tk::Bound<settings::ImpulseValues>& b) { bindValues(b); }};

private:
    void Form_Load();
    void cboPulseShape_Change();
    void recalculateIfPositive(const tk::Control& box);
    Form1& f_;
};

// Computes the incident pulse from the dialog's settings: its samples and spectrum, the band of
// frequency samples above the cut-off, the time scale, the captions; draws both on the dialog.
void ImpulseCalc(Form1& f);
