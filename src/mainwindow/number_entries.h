#pragma once
// The main window's number boxes: judging an entry (getval) and the change handlers that
// record which inputs changed since the last graph and which command is offered.

#include <cstdint>

namespace tk {
class ComboBox;
class TextBox;
} // namespace tk

class Form1;

// Tidies the text of a number box, judges it and hands back its value. On entry `value`
// is the mode (1: refuse every negative entry while the sphere is lit by a plane wave) and
// `errorFlag` a sign rule (100 > 0, 101 >= 0, 102 <= 0, 103 < 0, other: none); on return
// `errorFlag` is 0 when the entry was accepted and `value` its value, 1 when it was refused
// (the box red, the "Input error" message shown).
void getval(Form1& f, tk::TextBox& box, double& value, std::int16_t& errorFlag);
void getval(Form1& f, tk::ComboBox& box, double& value, std::int16_t& errorFlag);

// Our one message for a refused number entry, whose box is already red.
void showIncorrectEntryMessage();

void txtAngle_Change(Form1& f);
void txtF9_min_Change(Form1& f);
void txtF9_max_Change(Form1& f);
void txtF9_step_Change(Form1& f);
void txtF9_fixed_Change(Form1& f);
void txtRefractMedium_Change(Form1& f);
void txtRefractReal_Change(Form1& f);
void txtRefractImag_Change(Form1& f);
void txtRadius_Change(Form1& f);
void txtRmax_Change(Form1& f);
void txtRstep_Change(Form1& f);
void txtXmin_Change(Form1& f);
void txtXmax_Change(Form1& f);

// The command offered after a change: Replot (shown, enabled, default) for a change of the
// display only, New plot (default, Replot hidden) for a change of an input.
void offerReplot(Form1& f);
void offerNewPlot(Form1& f);
