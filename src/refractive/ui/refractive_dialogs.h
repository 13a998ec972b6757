#pragma once
// The dialogs whose controls the refractive-index calculation reads each time it runs: the
// water, air, user-table, dielectric-function and Sellmeier dialogs. Each holds its controls
// with their design state and its handlers; the window owns one of each (Form1::dialog),
// created on first use and hidden when closed, so the controls keep what was last entered.
// The OK buttons relabel the main window's captions and recompute the indices.

#include "platform/bound_value.h"
#include "settings/settings.h"
#include <initializer_list>
#include <tuple>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"

class Form1;

// Water of the sphere.
class dlogTemp : public tk::Dialog {
public:
    explicit dlogTemp(Form1& f);
    tk::Label Label1;
    tk::TextBox txtTemp;
    tk::Label Label2;
    tk::TextBox txtDensity;
    tk::CheckBox chkRI_Complex;
    tk::CommandButton OKButton;

    void txtTemp_Change();
    void chkRI_Complex_Click();
    void OKButton_Click();
    // Whether OK accepted the dialog since the sphere's water item last showed it.
    bool confirmed = false;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::WaterValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::WaterValues>& b);
    tk::Bound<settings::WaterValues> bound{[this](tk::Bound<settings::WaterValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};

// Water as the medium.
class dlogTemp2 : public tk::Dialog {
public:
    explicit dlogTemp2(Form1& f);
    tk::Label Label1;
    tk::TextBox txtTemp;
    tk::Label Label2;
    tk::TextBox txtDensity;
    tk::CommandButton OKButton;

    void txtTemp_Change();
    void OKButton_Click();
    // Whether OK accepted the dialog since the medium's water item last showed it.
    bool confirmed = false;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::MediumWaterValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::MediumWaterValues>& b);
    tk::Bound<settings::MediumWaterValues> bound{[this](tk::Bound<settings::MediumWaterValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};

class dlogAir : public tk::Dialog {
public:
    explicit dlogAir(Form1& f);
    tk::Label Label1;
    tk::TextBox txtAirTemp;
    tk::CommandButton OKButton;

    void txtAirTemp_Change();
    void OKButton_Click();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::AirValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::AirValues>& b);
    tk::Bound<settings::AirValues> bound{[this](tk::Bound<settings::AirValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};

// The four rows of (wavelength, index) pairs that the two user-table dialogs share.
struct UserTableRows {
    tk::Label Label2;
    tk::Label lblRI1;
    tk::Label Label1;
    tk::TextBox txtRI_lambda1_1, txtRI_lambda1_2, txtRI_lambda1_3, txtRI_lambda1_4;
    tk::TextBox txtRI_1_1, txtRI_1_2, txtRI_1_3, txtRI_1_4;
    // The pairs as typed, following the boxes; what the index look-up reads.
    const settings::UserTableValues& tableValues() const { return table_.value(); }

private:
    tk::Bound<settings::UserTableValues> table_{[this](tk::Bound<settings::UserTableValues>& b) {
        using V = settings::UserTableValues;
        b.text("txtRI_lambda1_1", &V::lambda1, txtRI_lambda1_1);
        b.text("txtRI_lambda1_2", &V::lambda2, txtRI_lambda1_2);
        b.text("txtRI_lambda1_3", &V::lambda3, txtRI_lambda1_3);
        b.text("txtRI_lambda1_4", &V::lambda4, txtRI_lambda1_4);
        b.text("txtRI_1_1", &V::index1, txtRI_1_1);
        b.text("txtRI_1_2", &V::index2, txtRI_1_2);
        b.text("txtRI_1_3", &V::index3, txtRI_1_3);
        b.text("txtRI_1_4", &V::index4, txtRI_1_4);
    }};
};

// Four (wavelength, index) pairs of the sphere.
class dlogRI_User1 : public tk::Dialog, public UserTableRows {
public:
    explicit dlogRI_User1(Form1& f);
    tk::TextBox txtMaterial1;
    tk::CommandButton CancelButton;
    tk::CommandButton OKButton;

    void CancelButton_Click();
    void OKButton_Click();

private:
    Form1& f_;
};

// Four (wavelength, index) pairs of the medium.
class dlogRI_User2 : public tk::Dialog, public UserTableRows {
public:
    explicit dlogRI_User2(Form1& f);
    tk::TextBox txtMaterial2;
    tk::CommandButton cmdCancel;
    tk::CommandButton OKButton;

    void cmdCancel_Click();
    void OKButton_Click();

private:
    Form1& f_;
};

class dlogSegelstein : public tk::Dialog {
public:
    explicit dlogSegelstein(Form1& f);
    tk::CheckBox chkRI_Complex;
    tk::Label Label1;
    tk::CommandButton OKButton;

    void chkRI_Complex_Click();
    void OKButton_Click();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::TableValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::TableValues>& b);
    tk::Bound<settings::TableValues> bound{[this](tk::Bound<settings::TableValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};

class dlogRay : public tk::Dialog {
public:
    explicit dlogRay(Form1& f);
    tk::CheckBox chkRI_Complex;
    tk::Label Label1;
    tk::CommandButton OKButton;

    void chkRI_Complex_Click();
    void OKButton_Click();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::TableValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::TableValues>& b);
    tk::Bound<settings::TableValues> bound{[this](tk::Bound<settings::TableValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};

// Dielectric function of the sphere.
class dlogDielectric : public tk::Dialog {
public:
    explicit dlogDielectric(Form1& f);
    tk::Label Label1;
    tk::TextBox txtDFreal;
    tk::TextBox txtDFimag;
    tk::CommandButton OKButton;

    void OKButton_Click();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::DielectricValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::DielectricValues>& b);
    tk::Bound<settings::DielectricValues> bound{[this](tk::Bound<settings::DielectricValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};

// Dielectric function of the medium.
class dlogDielectric2 : public tk::Dialog {
public:
    explicit dlogDielectric2(Form1& f);
    tk::Label Label1;
    tk::TextBox txtDFreal2;
    tk::CommandButton OKButton;

    void OKButton_Click();

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::MediumDielectricValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::MediumDielectricValues>& b);
    tk::Bound<settings::MediumDielectricValues> bound{[this](tk::Bound<settings::MediumDielectricValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};

// Coefficients and wavelength range of the Sellmeier equation.
class dlogRI_Formula : public tk::Dialog {
public:
    explicit dlogRI_Formula(Form1& f);
    tk::Label Label1;
    tk::ComboBox cboMaterial;
    tk::Label Label2, Label3, Label4, Label5, Label6, Label7;
    tk::TextBox txtB1, txtB2, txtB3, txtC1, txtC2, txtC3;
    tk::Frame Frame1;
    tk::Label Label8;
    tk::TextBox txtLambdaMin;
    tk::Label Label9;
    tk::TextBox txtLambdaMax;
    tk::CheckBox chkIgnore;
    tk::CommandButton cmdSave;
    tk::CommandButton cmdRemove;
    tk::CommandButton cmdRestore;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    // Handlers; the file work is in sellmeier_dialog.cpp.
    void cboMaterial_Change();
    void cboMaterial_Click();
    void cmdSave_Click();
    void cmdRemove_Click();
    void cmdRestore_Click();
    void Frame1_Click();
    void OKButton_Click();
    // Cancel, Escape and the close box: the entries go back to what they were when the dialog
    // was shown (the changes to the materials file stay), and the dialog closes.
    void CancelButton_Click();
    // Whether the dialog was last left by Cancel: the menu item that opened it then keeps the
    // sphere it had.
    bool cancelled() const { return cancelled_; }

    // Its settings value (settings/settings.h), following its controls; the index calculation
    // and the checks read it here, never the controls.
    const settings::SellmeierValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::SellmeierValues>& b);
    tk::Bound<settings::SellmeierValues> bound{[this](tk::Bound<settings::SellmeierValues>& b) { bindValues(b); }};

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<tk::Control*> rangeControls();
    Form1& f_;
    // What the dialog showed when it opened: its value, and whether the wavelength range and
    // "Add item" were offered.
    settings::SellmeierValues shown_;
    std::vector<bool> shownEnabled_;
    bool cancelled_ = false;
};
