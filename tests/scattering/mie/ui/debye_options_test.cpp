// The Debye options: the recursion and comparison menu items, "Full or partial wave" and
// "Debye analysis".
#include <gtest/gtest.h>

#include "mainwindow/method_caption.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "scattering/mie/ui/debye_options.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "support/ui_test.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuMieDebye.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/form1_controls.h"

using kinds::Method;

namespace {

// Each test gets a freshly built and shown Form1 and reaches the dialogs through f->dialog<...>(),
// so it works on the same instances the form's own code reads. What a user does inside a modal
// dialog is handed to script(), inherited from UiTest, before the dialog is opened.
class DebyeOptions : public UiTest {
protected:
    void SetUp() override
    {
        // The size is set before the form is constructed, so that both the constructor and show()
        // already run with it.
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        f->show();
    }
    void TearDown() override
    {
        // The form goes first, so that no window of this test is still alive while the base class
        // tears down.
        f.reset();
        UiTest::TearDown();
    }
    std::unique_ptr<Form1> f;
};

} // namespace

TEST_F(DebyeOptions, MenuItems)
{
    EXPECT_EQ(mnuDebyeRecursion(*f).caption(), "Debye recursion");
    EXPECT_EQ(mnuMieDebye(*f).caption(), "Mie - Debye");
    EXPECT_EQ(mnuGODebye(*f).caption(), "GO-Debye");
    // The click sequences below count on this start: each click toggles, so an item already ticked
    // would turn every later expectation round.
    for (tk::MenuItem* item : {&mnuDebyeRecursion(*f), &mnuMieDebye(*f), &mnuGODebye(*f)})
        EXPECT_FALSE(item->checked());

    mnuDebyeRecursion(*f).click();
    EXPECT_TRUE(mnuDebyeRecursion(*f).checked());
    mnuDebyeRecursion(*f).click();
    EXPECT_FALSE(mnuDebyeRecursion(*f).checked());

    // The two comparisons exclude each other; a second click clears the one ticked.
    const struct {
        // A pointer to member lets the table name a menu item without a form;
        // f->controls().*(s.click) binds it to this test's form.
        tk::MenuItem Form1Controls::*click;
        bool mieDebye, goDebye;
    } steps[] = {{&Form1Controls::mnuGODebye, false, true},
                 {&Form1Controls::mnuMieDebye, true, false},
                 {&Form1Controls::mnuMieDebye, false, false},
                 {&Form1Controls::mnuGODebye, false, true},
                 {&Form1Controls::mnuGODebye, false, false}};
    // All steps act on one form, so each expected pair builds on the click before it and the rows
    // cannot be reordered. The second row, for example, shows the tick moving from GO-Debye to Mie
    // - Debye only because the first row set it.
    for (const auto& s : steps) {
        (f->controls().*(s.click)).click();
        EXPECT_EQ(mnuMieDebye(*f).checked(), s.mieDebye);
        EXPECT_EQ(mnuGODebye(*f).checked(), s.goDebye);
    }
}

TEST_F(DebyeOptions, MieMinusDebyeIsCaptioned)
{
    f->CalcMethod = Method::Debye;
    cboRays(*f).setText("1");
    mnuMieDebye(*f).click();
    // indexOf gives -1 when the text is absent, so the words may stand anywhere in the caption.
    EXPECT_NE(nextMethodCaption(*f).indexOf("Mie - Debye series"), -1) << nextMethodCaption(*f).toStdString();
}

TEST_F(DebyeOptions, FullOrPartialWave)
{
    auto& d = f->dialog<dlogPartial>();
    EXPECT_EQ(d.windowTitle(), "Full or partial wave");
    EXPECT_EQ(d.optFull.caption(), "Full");
    EXPECT_EQ(d.optPartial.caption(), "Partial");
    EXPECT_EQ(d.lblMin0.caption(), "Minimum");
    EXPECT_EQ(d.lblMin1.caption(), "Maximum");
    // The two limit boxes take input only under Partial. The switch is checked in both directions,
    // and either box may stand for the pair.
    EXPECT_TRUE(d.optFull.value());
    EXPECT_FALSE(d.txtMin.enabled());
    d.optPartial.setValue(true);
    EXPECT_TRUE(d.txtMin.enabled());
    EXPECT_TRUE(d.txtMax.enabled());
    d.optFull.setValue(true);
    EXPECT_FALSE(d.txtMax.enabled());
}

// The series sums the partial waves the dialog's value gives (fractions of x, rounded half to
// even); Cancel gives back what the dialog opened with, OK keeps the choice.
TEST_F(DebyeOptions, PartialWavesComeFromTheDialogsValue)
{
    auto& d = f->dialog<dlogPartial>();
    auto range = [&](double x, std::int32_t terms) {
        // The outputs start at -9, which no expectation holds, so a call that leaves one of them
        // unwritten fails the comparison.
        std::int32_t first = -9, last = -9;
        PartialWaveRange(*f, x, terms, first, last);
        return std::pair{first, last};
    };
    // With Full chosen the range runs from 0 to the term count passed in, whatever x is.
    EXPECT_EQ(range(10, 30), (std::pair<std::int32_t, std::int32_t>{0, 30}));

    const settings::PartialWaveValues opened = d.values();
    // The steps are registered before showModal, which does not return until one of them has
    // closed the dialog.
    script().expectDialog("dlogPartial", [&](QWidget&) {
        d.optPartial.userClick();
        d.txtMin.userType("0.5");
        // The edit must have reached values() by now; otherwise the equality after Cancel would
        // also hold for typing that never took effect.
        EXPECT_FALSE(d.values() == opened);
        d.CancelButton.userClick();
    });
    tk::showModal(d);
    EXPECT_TRUE(d.values() == opened);
    EXPECT_TRUE(d.optFull.value());
    // Cancel has to put back the controls themselves, text and enabled state included, and not
    // just the value reported.
    EXPECT_EQ(d.txtMin.text(), "0.2");
    EXPECT_FALSE(d.txtMin.enabled());
    EXPECT_EQ(range(10, 30), (std::pair<std::int32_t, std::int32_t>{0, 30}));

    script().expectDialog("dlogPartial", [&](QWidget&) {
        d.optPartial.userClick();
        d.txtMin.userType("0.25");
        d.OKButton.userClick();
    });
    tk::showModal(d);
    EXPECT_EQ(d.values().waves, settings::PartialWaves::Partial);
    // The limit is kept as the text typed, not as a number.
    EXPECT_EQ(d.values().min, "0.25");
    struct Case {
        const char *min, *max;
        double x;
        std::int32_t first, last;
    };
    // 2.5 -> 2 and 4.5 -> 4 (half to even), 3.5 -> 4.
    for (const Case c : {Case{"0.25", "0.4", 10, 2, 4}, Case{"0.35", "0.45", 10, 4, 4}, Case{"0.1", "1", 50, 5, 50}}) {
        // The 999 terms lie above every upper limit here, so both ends come from the fractions
        // alone: 0.1 and 1 of x = 50 give 5 and 50, while 0.35 and 0.45 of x = 10 both round to 4
        // and leave a single wave.
        SCOPED_TRACE(c.min);
        // restore() sets the value without opening the dialog, and PartialWaveRange picks it up on
        // its next call.
        d.bound.restore({settings::PartialWaves::Partial, c.min, c.max});
        EXPECT_EQ(range(c.x, 999), (std::pair<std::int32_t, std::int32_t>{c.first, c.last}));
    }
}

TEST_F(DebyeOptions, DebyeAnalysis)
{
    auto& d = f->dialog<dlogDebyeSeq>();
    EXPECT_EQ(d.windowTitle(), "Debye analysis");
    const std::pair<tk::TextBox*, const char*> boxes[] = {
        {&d.txtSizeX, "100"}, {&d.txtRIreal, "1.3333"}, {&d.txtRIimag, "0"},  {&d.txtWavelength, "650"},
        {&d.txtAngle, "177"}, {&d.txtN1, "0"},          {&d.txtN2, "500"},    {&d.txtLabelN, "50"},
        {&d.txtDegMin, "0"},  {&d.txtDegMax, "360"}};
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), text);
    EXPECT_EQ(d.Label1.caption(), "Size parameter x");
    EXPECT_EQ(d.Label2.caption(), "Refractive index");
    EXPECT_EQ(d.Label3.caption(), "Wavelength (nm)");
    EXPECT_EQ(d.Label4.caption(), "Scattering angle");
    EXPECT_EQ(d.Frame1.caption(), "Debye limits");
    EXPECT_EQ(d.Frame2.caption(), "Labels");
    EXPECT_EQ(d.Frame3.caption(), "Graph");
    EXPECT_EQ(d.optIntensity.caption(), "Intensity");
    EXPECT_EQ(d.optN.caption(), "N");
    EXPECT_TRUE(d.optN.value());
    EXPECT_FALSE(d.optIntensity.value());
    EXPECT_EQ(d.chkLabels.caption(), "Labels?");
    EXPECT_EQ(d.chkLabels.value(), 1);

    script().expectDialog("dlogDebyeSeq", [&d](QWidget&) {
        // A value other than the default 100, so that the check on the main form's box below shows
        // the typed entry being carried over.
        d.txtSizeX.userType("250");
        d.OKButton.userClick();
    });
    tk::showModal(d);
    EXPECT_EQ(txtRadius(*f).text(), "250");
    EXPECT_FALSE(d.isVisible());
}
