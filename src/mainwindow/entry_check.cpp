#include "mainwindow/entry_check.h"

#include "mainwindow/form1.h"
#include "mainwindow/input_rules.h"
#include "mainwindow/number_entry.h"
#include "platform/messages.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/mnuPlaneWave.h"

namespace {

// A number box as the judging sees it: its text in UTF-8 and its back colour.
template <class Box>
struct EntryBox {
    Box& box;
    std::string text() const { return box.text().toStdString(); }
    void setText(const std::string& s) { box.setText(QString::fromStdString(s)); }
    void setBackColor(tk::Colour c) { box.setBackColor(c); }
};

template <class Box>
void judgeEntry(Form1& f, Box& box, double& value, std::int16_t& errorFlag)
{
    const std::int16_t signRule = errorFlag;
    errorFlag = 0;
    number_entry::Conditions conditions;
    conditions.refuseNegative = value == 1 && mnuPlaneWave(f).checked();
    // Counts the window keeps in 16 bits must not overflow when they are read.
    conditions.count16 = static_cast<const void*>(&box) == &cboWave(f) ||
                         static_cast<const void*>(&box) == &cboQmin(f) ||
                         static_cast<const void*>(&box) == &cboQmax(f);
    EntryBox<Box> entry{box};
    if (!number_entry::judge(entry, value, signRule, conditions)) {
        showIncorrectEntryMessage();
        errorFlag = 1;
    }
}

} // namespace

void showIncorrectEntryMessage()
{
    tk::MsgBox("    The red highlighted data entry is incorrect.    ", tk::OkOnly, "Input error");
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
