#pragma once
// The coated-sphere dialog: radii, materials and complex indices of core and coating, how the
// radii follow a scan over radius, the recursion of the series, and the Debye ray paths (one
// path, or a range of paths) with their counts. It computes no scattering. Its settings are
// one value (settings/coated_values.h), which the calculation and the other subsystems read
// through values() each time they run; Cancel puts back the value the dialog opened with.
//
// The lower frames ("Recursion type", "Variation of radius") and the lower part of "Ray paths"
// lie below the dialog's edge until the expert view makes the dialog and the frame taller
// (expertView); what lies out of view is not shown.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "refractive/layer_index.h"
#include "refractive/sellmeier_file.h"
#include "settings/coated_values.h"

class Form1;

class dlogCoatedSphere : public tk::Dialog {
public:
    explicit dlogCoatedSphere(Form1& f);

    tk::Label Label2;  // column headings
    tk::Label lblReal; // headings of the index's parts
    tk::Label lblImag;
    tk::Label lblCore;
    tk::TextBox txtCoreRadius;   // core radius r1, micrometres
    tk::ComboBox cboRIcore;      // material of the core
    tk::TextBox txtRIcore;       // real part of the core's index
    tk::TextBox txtRIcoreImag;   // imaginary part of the core's index (absorption)
    tk::Label lblShell;
    tk::TextBox txtMantleRadius; // overall radius r2 of core and coating, micrometres
    tk::ComboBox cboRIshell;
    tk::TextBox txtRIshell;
    tk::TextBox txtRIshellImag;
    tk::Label lblMedium;
    tk::ComboBox cboRImedium;    // never shown: the medium's name
    tk::TextBox txtRImedium;     // the medium's index the run takes (locked: the main window sets it)
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;
    tk::CheckBox chkDebye;       // Debye ray paths instead of the whole series
    tk::Label lblAbsorbing;      // shown while a layer may absorb: the paths need real indices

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

    // The dialog's settings as they stand.
    layered::CoatedValues values() const;
    // Writes a whole value into the controls. The handlers do not run while it is written;
    // what they would show or hide follows the value afterwards.
    void setValues(const layered::CoatedValues& v);
    // The medium the layers lie in, as a run takes it: the main window's medium (its menus) at
    // `wavelength` (micrometres), shown in the dialog and kept in its value.
    void showMedium(double wavelength);

    // The source of a layer's index (1 core, 2 coating) as the value holds it; nothing for a
    // material the list does not know.
    std::optional<refractive::LayerSource> layerSource(const layered::CoatedValues& v, int layer) const;
    // Whether a layer may absorb: a typed imaginary part other than 0, or a material with one.
    bool absorbing(const layered::CoatedValues& v) const;
    // The range (um) the materials file states for a Sellmeier material of the layer lists; 0
    // and 0 for any other name.
    std::pair<double, double> sellmeierRange(const std::string& material) const;
    // The Sellmeier materials the layer lists offer.
    const std::vector<refractive::SellmeierMaterial>& sellmeierMaterials() const { return sellmeier_; }

    // Refuses an overall radius not above the core radius (the dialog stays open); otherwise
    // describes the sphere in the main window, sets its radius box and hides the dialog.
    void OKButton_Click();
    // Puts back the value the dialog opened with and hides it.
    void CancelButton_Click();
    // Whether the dialog was last closed by Cancel (or its close box) since it was shown.
    bool cancelled() const { return cancelled_; }
    // What OK writes into the main window: the rows of the layers, the title, the radius box
    // (the overall radius) and the count of the ray path.
    void describeInWindow();
    // "Fixed" shows the layer's index boxes; a material puts its index (real and imaginary
    // parts) at the main window's wavelength into the boxes for one wavelength, and hides them
    // for several; "Data file..." asks for a file first (refused or cancelled: the material
    // chosen before stays).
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

    // The materials of the Sellmeier equation, offered in both layers' lists after the
    // materials of their own (added to the lists by listSellmeierMaterials, once those are
    // filled).
    void offerSellmeierMaterials(const std::vector<refractive::SellmeierMaterial>& materials);
    void listSellmeierMaterials();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layerMaterialChosen(std::int16_t layer, tk::ComboBox& material, tk::TextBox& index, tk::TextBox& imag);
    // A data file for a layer: asks for it and reads it; false when cancelled or refused.
    bool readLayerFile(std::int16_t layer, tk::ComboBox& material);
    // The note on absorbing layers, shown or hidden as the layers stand.
    void showAbsorbing();
    // Shows the controls that are visible and lie inside their container's height.
    void fitToView();
    Form1& f_;
    // The data files of the layers (core, coating): not held by any control.
    layered::CoatedLayerValues files_[2];
    // The value the dialog opened with (Cancel puts it back), and the guard under which a
    // whole value is written.
    layered::CoatedValues opened_;
    bool cancelled_ = false;
    bool writing_ = false;
    std::vector<refractive::SellmeierMaterial> sellmeier_;
    QString chosen_[2] = {"Fixed", "Fixed"}; // the material of each layer before the last choice
};

// Writes a coated sphere's lines (layered::CoatedCaptions) into the main window's Information
// panel: the core's on the sphere's line, the coating's on the medium's. The dialog's OK and
// every run describe the sphere through this one routine.
void showCoatedCaptions(Form1& f, const layered::CoatedValues& v);
