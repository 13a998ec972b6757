#pragma once
// The dialog "Full or partial wave": whether the Debye series sums every partial wave or only
// the orders n from Minimum x to Maximum x.

#include <cstdint>

#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/settings.h"

class Form1;

class dlogPartial : public tk::Dialog {
public:
    explicit dlogPartial(Form1& owner);

    tk::OptionButton optFull;
    tk::OptionButton optPartial;
    tk::Label lblMin0;
    tk::TextBox txtMin;
    tk::Label lblMin1;
    tk::TextBox txtMax;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    void optFull_Click();
    void optPartial_Click();

    // Its settings value (settings/settings.h), following its controls; the series and its
    // caption read it here, never the controls.
    const settings::PartialWaveValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::PartialWaveValues>& b);
    tk::Bound<settings::PartialWaveValues> bound{[this](tk::Bound<settings::PartialWaveValues>& b) { bindValues(b); }};
};

// The partial waves the Debye series sums, as the dialog holds them (every wave 0 .. termCount
// while "Full" is selected, as it is until the user changes it); typed fractions of x rounded to
// whole orders, halves to even. Orders outside 0 .. termCount are left to the series to clamp.
void PartialWaveRange(Form1& f, double x, std::int32_t termCount, std::int32_t& first, std::int32_t& last);
