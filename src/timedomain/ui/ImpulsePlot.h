#pragma once
// The impulse-response window: the response at one scattering angle against time.
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class ImpulsePlot : public tk::Dialog {
    Q_OBJECT
public:
    explicit ImpulsePlot(Form1& f);

    tk::TextBox txtXmin; // time axis, femtoseconds
    tk::TextBox txtXmax;
    tk::ComboBox cboTheta{nullptr, tk::ComboBox::Style::ListOnly};
    tk::CommandButton cmdReplot;

    // Draws the impulse response at the angle chosen in cboTheta.
    void cmdReplot_Click();
};
