#pragma once
// The coated-sphere dialog: radii, materials and indices of core and coating, how the radii
// follow a scan over radius, the recursion of the series, and the Debye ray paths (one path,
// or a range of paths) with their counts. It computes no scattering: the calculation and the
// other subsystems read its controls each time they run.
//
// The lower frames ("Recursion type", "Variation of radius") and the lower part of "Ray paths"
// lie below the dialog's edge until the expert view makes the dialog and the frame taller
// (expertView); what lies out of view is not shown.

#include <cstdint>

#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogCoatedSphere : public tk::Dialog {
public:
    explicit dlogCoatedSphere(Form1& f);

    tk::Label Label2;  // column headings
    tk::Label lblCore;
    tk::TextBox txtCoreRadius;   // core radius r1, micrometres
    tk::ComboBox cboRIcore;      // material of the core
    tk::TextBox txtRIcore;       // real index of the core
    tk::Label lblShell;
    tk::TextBox txtMantleRadius; // overall radius r2 of core and coating, micrometres
    tk::ComboBox cboRIshell;
    tk::TextBox txtRIshell;
    tk::Label lblMedium;
    tk::ComboBox cboRImedium;    // never shown
    tk::TextBox txtRImedium;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;
    tk::CheckBox chkDebye;       // Debye ray paths instead of the whole series

    tk::Frame Frame2;            // "Ray paths"
    tk::Label Label1;
    tk::ComboBox cboRAB;         // the 259 paths N-A-B
    tk::Label Label3;
    tk::TextBox txtDegen;        // distinct ray paths of the chosen N, A, B
    tk::CheckBox chkDegeneracy;  // never shown, ticked: the terms are multiplied by txtDegen
    tk::CheckBox chkMult;        // a range of paths, orders cboMin to cboMax
    tk::ComboBox cboMin;
    tk::ComboBox cboMax;
    tk::OptionButton optRAB;     // never shown: selected by choosing a path
    tk::ComboBox cboR;           // N
    tk::ComboBox cboA;           // A
    tk::ComboBox cboB;           // B
    tk::OptionButton optPQ;
    tk::ComboBox cboP;
    tk::ComboBox cboQ;
    tk::OptionButton optPQR;
    tk::ComboBox cboRays;        // a path by its reflections, "p1r1"

    tk::Frame Frame1;            // "Recursion type"
    tk::OptionButton optCoatMie;
    tk::OptionButton optCoatMie2;
    tk::OptionButton optAuto;

    tk::Frame Frame3;            // "Variation of radius"
    tk::OptionButton optFixedShell;
    tk::OptionButton optFixedRatio;
    tk::OptionButton optFixedCore;

    // Refuses an overall radius not above the core radius (the dialog stays open); otherwise
    // describes the sphere in the main window, sets its radius box and hides the dialog.
    void OKButton_Click();
    void CancelButton_Click();
    // "Fixed" shows the layer's index box; a material puts its index at the main window's
    // wavelength into the box for one wavelength, and hides the box for several.
    void cboRIcore_Click();
    void cboRIshell_Click();
    void cboRImedium_Click();
    void chkDebye_Click();
    // The path chosen in cboRAB goes into cboR, cboA and cboB, with its count.
    void cboRAB_Click();
    // An entry of N, A or B: the path they name, with its count.
    void cboR_Click();
    void cboP_Click();
    void optPQ_Click();
    void optPQR_Click();
    void cborays_Click();
    void chkMult_Click();
    // The highest N follows the lowest when it would fall below it.
    void cboMin_Click();
    // The number of distinct ray paths of the path in cboR, cboA and cboB, into txtDegen; a
    // path that is not one of the table's (as exact numerals) writes nothing.
    void Degeneracy();

    // The expert view: the dialog 7500 twips high and "Ray paths" 3250, everything in view.
    void expertView();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layerMaterialChosen(std::int16_t layer, const tk::ComboBox& material, tk::TextBox& index);
    // Shows the controls that are visible and lie inside their container's height.
    void fitToView();
    Form1& f_;
};
