#pragma once
// The multimodal-distribution dialog: up to three modes (median radius, standard deviation,
// relative concentration) of one shape, sampled over a radius range in linear or logarithmic
// steps. Every change redraws the distribution's picture; its sample count is the main
// window's.

#include "platform/bound_value.h"
#include "settings/settings.h"
#include "distributions/samples.h"
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogMultiModal : public tk::Dialog {
public:
    explicit dlogMultiModal(Form1& f);

    tk::CheckBox chkMode1;
    tk::CheckBox chkMode2;
    tk::CheckBox chkMode3;
    tk::Frame Frame1, Frame2, Frame3;  // the modes
    tk::Label Label1[3];               // median radius of each mode
    tk::Label Label2[3];               // standard deviation of each mode
    tk::Label LabelN[3];               // relative concentration of each mode
    tk::TextBox txtMode1R, txtMode1SD, txtMode1N;
    tk::TextBox txtMode2R, txtMode2SD, txtMode2N;
    tk::TextBox txtMode3R, txtMode3SD, txtMode3N;
    tk::Frame Frame4;  // "Distribution type"
    tk::OptionButton optDistribNormal;
    tk::OptionButton optDistribLogNormal;
    tk::OptionButton optDistribGamma;
    tk::Frame Frame5;  // "Calculations"
    tk::Label Label3;
    tk::ComboBox cboN;
    tk::Label Label4;
    tk::TextBox txtMinRadius;
    tk::Label Label5;
    tk::TextBox txtMaxRadius;
    tk::OptionButton optBinLog;
    tk::OptionButton optBinLinear;
    tk::CommandButton OKButton;

    // Passes the chosen count to the main window's sample list.
    void cboN_Change();
    void cboN_Click();
    void chkMode2_Click();
    void chkMode3_Click();
    void optBinLog_Click();
    void txtMinRadius_Change();
    void txtMaxRadius_Change();
    // A mode box redraws when its value is above 0.
    void modeBox_Change(const tk::TextBox& box);

    // The settings as the boxes hold them.
    distributions::MultimodalSettings settings() const;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::MultiModalValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::MultiModalValues>& b);
    tk::Bound<settings::MultiModalValues> bound{[this](tk::Bound<settings::MultiModalValues>& b) { bindValues(b); }};

private:
    void redraw();
    Form1& f_;
};
