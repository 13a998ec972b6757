#pragma once
// The plot-colour dialog: 49 fixed colours for the line colour "More colours ...". The picked
// button's index is kept in a hidden box; the colour itself is that button's back colour.

#include <array>
#include <cstdint>

#include "platform/colour.h"
#include "platform/controls.h"
#include "platform/dialog.h"

class Form1;

class dlogPlotColour : public tk::Dialog {
public:
    explicit dlogPlotColour(Form1& f);

    std::array<tk::CommandButton, 49> cmdColour;
    tk::TextBox txtIndex;
    tk::CommandButton OKButton;

    void cmdColour_Click(std::int16_t index);
    void OKButton_Click();

    // The colour of button `index` (0 .. 48).
    static tk::Colour colourOf(int index);

private:
    Form1& f_;
};
