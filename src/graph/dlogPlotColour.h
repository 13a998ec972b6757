#pragma once
// The plot-colour dialog: 49 fixed colours for the line colour "More colours ...". The picked
// button's index is kept in a hidden box; the colour itself is that button's back colour.

#include <array>
#include <cstdint>

#include "platform/colour.h"
#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/settings.h"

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

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls.
    const settings::PlotColourValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::PlotColourValues>& b);
    tk::Bound<settings::PlotColourValues> bound{[this](tk::Bound<settings::PlotColourValues>& b) { bindValues(b); }};

private:
    Form1& f_;
};
