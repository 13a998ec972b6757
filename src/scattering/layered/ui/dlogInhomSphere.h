#pragma once
// The inhomogeneous-sphere dialog: the profile of the index n(r) and its coefficients, the
// number of layers and the series' variant. It draws the chosen profile below its frames and
// redraws it as a profile or a coefficient changes. It computes no scattering: the series and
// the other subsystems read its controls each time they run.

#include "platform/bound_value.h"
#include "settings/settings.h"
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "scattering/layered/index_profiles.h"

class Form1;

class dlogInhomSphere : public tk::Dialog {
    Q_OBJECT
public:
    explicit dlogInhomSphere(Form1& f);

    tk::Frame Frame1; // "Refractive index equation"
    tk::OptionButton optLinear;
    tk::OptionButton optCosine;
    tk::OptionButton opt3Layer;
    tk::OptionButton optLuneburg;
    tk::OptionButton OptModLuneburg;
    tk::OptionButton optPolynomial;
    tk::OptionButton optExponential;
    tk::OptionButton optSinusoidal;
    tk::Frame Frame3; // "No. of layers"
    tk::ComboBox cboLayers;
    tk::CheckBox chkGraphUpdate;

    // The labels beside the coefficient boxes, frame by frame.
    std::array<tk::Label, 28> boxLabel;

    tk::Frame Frame2; // linear and cosine transition
    tk::TextBox txtR1, txtN1, txtR2, txtN2;
    tk::Frame Frame9; // three layers
    tk::TextBox txt3R1, txt3R2, txt3R3, txt3R4, txt3N1, txt3N2, txt3N3, txt3N4;
    tk::Frame Frame7; // modified Luneburg
    tk::TextBox txtF;
    tk::Label Label17;
    tk::Frame Frame8; // Luneburg
    tk::TextBox txtLB, txtLC;
    tk::Label Label18;
    tk::Frame Frame5; // polynomial
    tk::TextBox txtJ1, txtK1, txtL1, txtM1;
    tk::Label Label10;
    tk::Frame Frame4; // exponential
    tk::TextBox txtJ, txtK, txtL, txtnMax;
    tk::Label Label9;
    tk::Frame Frame10; // sinusoidal
    tk::TextBox txtJ2, txtK2, txtL2, txtM2;

    tk::Frame Frame6; // "Version"
    tk::OptionButton optNewCode;
    tk::OptionButton optOldCode;
    tk::CheckBox chkOverwrite;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    void OKButton_Click();
    void CancelButton_Click();
    // The equation labels of the exponential, polynomial, modified Luneburg and Luneburg
    // profiles; each redraws the graph.
    void Equation1();
    void Equation2();
    void Equation3();
    void Equation4();
    // The profile graph.
    void GraphPlot();

    // The profile and coefficients as the boxes hold them now.
    layered::ProfileSettings settings() const;
    // The whole number in the text of cboLayers (0 beyond the 16-bit range).
    std::int16_t layerCount() const;
    // A coefficient box by its name ("txtN1", "txt3R2", ...); null for no such box.
    tk::TextBox* box(std::string_view name);

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls (ARCHITECTURE.md, "Settings values").
    const settings::InhomogeneousValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::InhomogeneousValues>& b);
    tk::Bound<settings::InhomogeneousValues> bound{[this](tk::Bound<settings::InhomogeneousValues>& b) { bindValues(b); }};

private:
    Form1& f_;
    void showProfile(tk::Frame& frame);
    // The constructor's parts: the frames and boxes in their places, and the handlers of the
    // profile's options and coefficients.
    void placeControls();
    void connectProfileHandlers();
};
