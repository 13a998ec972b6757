/*
 * Connects number boxes to the judging in number_entry. The entry points wrap their box in an
 * EntryBox, set the conditions that depend on the window or the rule, and pass on the verdict.
 * getval and judgeEntryByRule show a message on refusal, while judgeQuietly leaves that to its
 * caller. radiusOfBox instead hands the window's values to input_rules.
 */
#include "mainwindow/entry_check.h"

#include "mainwindow/form1.h"
#include "mainwindow/input_rules.h"
#include "mainwindow/number_entry.h"
#include "platform/messages.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/cboWave.h"

namespace {

// A number box as the judging sees it: its text in UTF-8 and its back colour.
template <class Box>
struct EntryBox {
    // A reference, so that the tidied text and the colour reach the control itself; the box must
    // outlive this wrapper.
    Box& box;
    std::string text() const { return box.text().toStdString(); }
    void setText(const std::string& s) { box.setText(QString::fromStdString(s)); }
    void setBackColor(tk::Colour c) { box.setBackColor(c); }
};

// Counts the window keeps in 16 bits must not overflow when they are read.
bool count16(Form1& f, const tk::Control& box)
{
    // Boxes are told apart by address, so a box of a dialog does not match.
    return &box == &cboWave(f) || &box == &cboQmin(f) || &box == &cboQmax(f);
}

template <class Box>
void judgeEntry(Form1& f, Box& box, double& value, std::int16_t& errorFlag)
{
    // Both arguments carry a request in and a result out: the sign rule is saved before the flag
    // is cleared, and value is still the caller's mode when refuseNegative is set from it below,
    // before the judging can overwrite it.
    const std::int16_t signRule = errorFlag;
    errorFlag = 0;
    number_entry::Conditions conditions;
    conditions.refuseNegative = value == 1 && f.values().illumination == kinds::Illumination::PlaneWave;
    conditions.count16 = count16(f, box);
    EntryBox<Box> entry{box};
    if (!number_entry::judge(entry, value, signRule, conditions)) {
        showIncorrectEntryMessage();
        errorFlag = 1;
    }
}

template <class Box>
bool judgeByRule(Form1& f, Box& box, const input_rules::EntryRule& rule, const std::string& caption)
{
    number_entry::Conditions conditions;
    conditions.refuseNegative = rule.refuseNegative;
    conditions.count16 = count16(f, box);
    EntryBox<Box> entry{box};
    double value = 0;
    const number_entry::Judgement why = number_entry::judgement(entry, value, rule.signRule, conditions);
    if (why == number_entry::Judgement::Accepted)
        return true;
    const std::string prompt = input_rules::entryRefusal(why, caption, entry.text(), rule);
    tk::MsgBox(QString::fromStdString(prompt), tk::OkOnly, "Input error");
    return false;
}

} // namespace

void showIncorrectEntryMessage()
{
    tk::MsgBox(QString::fromStdString(input_rules::incorrectEntryPrompt()), tk::OkOnly, "Input error");
}

bool judgeEntryByRule(Form1& f, tk::Control& box, const input_rules::EntryRule& rule, const std::string& caption)
{
    if (auto* text = dynamic_cast<tk::TextBox*>(&box))
        return judgeByRule(f, *text, rule, caption);
    // The reference cast throws std::bad_cast for a control that is neither a text box nor a combo
    // box.
    return judgeByRule(f, dynamic_cast<tk::ComboBox&>(box), rule, caption);
}

number_entry::Judgement judgeQuietly(Form1& f, tk::TextBox& box, double& value, std::int16_t signRule)
{
    // refuseNegative is not set here, since value carries no mode in; signRule is the caller's
    // only say on the sign.
    number_entry::Conditions conditions;
    conditions.count16 = count16(f, box);
    EntryBox<tk::TextBox> entry{box};
    return number_entry::judgement(entry, value, signRule, conditions);
}

void getval(Form1& f, tk::TextBox& box, double& value, std::int16_t& errorFlag)
{
    judgeEntry(f, box, value, errorFlag);
}

void getval(Form1& f, tk::ComboBox& box, double& value, std::int16_t& errorFlag)
{
    judgeEntry(f, box, value, errorFlag);
}

double radiusOfBox(Form1& f)
{
    return input_rules::radiusOfBox({.w = f.values(), .lastMediumIndex = f.RefractMedium});
}
