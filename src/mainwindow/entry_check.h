#pragma once
// Judging the number typed into a box of the main window or of a dialog (getval), and our one
// message for a refused entry. Dialogs, the input checks and the index sources all judge their
// boxes this way; it calls nothing above the window's controls, so each of them can.

#include <cstdint>
#include <string>

#include "mainwindow/number_entry.h"

namespace tk {
class ComboBox;
class Control;
class TextBox;
} // namespace tk

namespace input_rules {
struct EntryRule;
} // namespace input_rules

class Form1;

// Tidies the text of a number box, judges it and hands back its value. On entry `value`
// is the mode (1: refuse every negative entry while the sphere is lit by a plane wave) and
// `errorFlag` a sign rule (100 > 0, 101 >= 0, 102 <= 0, 103 < 0, other: none); on return
// `errorFlag` is 0 when the entry was accepted and `value` its value, 1 when it was refused
// (the box red, the "Input error" message shown).
void getval(Form1& f, tk::TextBox& box, double& value, std::int16_t& errorFlag);
void getval(Form1& f, tk::ComboBox& box, double& value, std::int16_t& errorFlag);

// The same judging without a message, for a dialog that says itself what its box takes: the box
// tidied, red when refused; `value` its value when accepted. Says why it was refused.
number_entry::Judgement judgeQuietly(Form1& f, tk::TextBox& box, double& value, std::int16_t signRule);

// Our one message for a refused number entry, whose box is already red.
void showIncorrectEntryMessage();

// Judges a box New plot reads (a text box or an editable list) by its rule; false after the
// refusal (the box red, the message naming the box by `caption` and what the rule accepts).
bool judgeEntryByRule(Form1& f, tk::Control& box, const input_rules::EntryRule& rule, const std::string& caption);

// The radius in micrometres that the size box means in the chosen size unit (radius, diameter,
// or size parameter at the wavelength of its box in the medium of the last run), as the input
// checks and the size distribution's display read it.
double radiusOfBox(Form1& f);
