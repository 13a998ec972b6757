#pragma once
// The coated-sphere dialog: ray paths, orders and materials of a sphere with a core.

#include <cstdint>

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogCoatedSphere : public tk::Dialog {
public:
    explicit dlogCoatedSphere(Form1& f);

    tk::Frame Frame1;      // the ray paths
    tk::OptionButton optRays;
    tk::ComboBox cboRays;
    tk::OptionButton optPQ;
    tk::Label Label1;
    tk::ComboBox cboP;
    tk::ComboBox cboQ;
    tk::OptionButton optRAB;
    tk::Label Label2;
    tk::ComboBox cboRAB;
    tk::ComboBox cboR;
    tk::ComboBox cboA;
    tk::ComboBox cboB;
    tk::TextBox txtDegen;
    tk::CheckBox chkMult;
    tk::ComboBox cboMin;
    tk::ComboBox cboMax;
    tk::Frame Frame3;      // the materials
    tk::Frame Frame2;      // the Debye terms, below the dialog's lower edge until the expert mode
    tk::Label Label3;
    tk::ComboBox cboRIcore;
    tk::TextBox txtRIcore;
    tk::Label Label4;
    tk::ComboBox cboRIshell;
    tk::TextBox txtRIshell;
    tk::Label Label5;
    tk::ComboBox cboRImedium;
    tk::TextBox txtRImedium;
    tk::TextBox txtCoreRadius;    // core radius r1, micrometres
    tk::TextBox txtMantleRadius;  // overall radius r2 of core and coating, micrometres
    tk::CommandButton OKButton;

    // The class N-A-B chosen in cboRAB goes into cboR, cboA and cboB.
    void cboRAB_Click();
    // The number of distinct ray paths of the class in cboR, cboA and cboB.
    void Degeneracy();
    // The highest N follows the lowest when it would fall below it.
    void cboMin_Click();
    // "Fixed" shows the layer's index box; a material puts its index at the main window's
    // wavelength into the box for one wavelength, and hides the box for several.
    void cboRIcore_Click();
    void cboRIshell_Click();
    void cboRImedium_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layerMaterialChosen(std::int16_t layer, const tk::ComboBox& material, tk::TextBox& index);
    Form1& f_;
};
