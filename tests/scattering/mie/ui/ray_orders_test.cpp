// The ray-order box, the dialog "Multiple ray paths" and RaysCheck: the flags, count and
// highest order each choice leaves.
#include <gtest/gtest.h>

#include <set>

#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/ray_orders.h"
#include "support/ui_test.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/mnuHidden.h"

using kinds::Method;

namespace {

// The form starts each test with the Debye method and RunState at kRunNewPlot, so a refusal shows
// as a change to kRunStop. Most tests set the text of cboRays, which runs the selection at once,
// and then read the flags, RayOrderCount and RayOrderMax it leaves on the form.
class RayOrders : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        f->show();
        f->CalcMethod = Method::Debye;
        f->RunState = kRunNewPlot;
    }
    void TearDown() override
    {
        f.reset();
        UiTest::TearDown();
    }
    // This is the form's own instance, so boxes ticked here are the ones the selection reads.
    dlogP& d() { return f->dialog<dlogP>(); }

    // Gathers the orders whose flag is 1. upper() is the last valid index and not a count, hence
    // the inclusive loop.
    std::set<int> flagged() const
    {
        std::set<int> out;
        for (int p = 0; p <= f->RayOrderFlags.upper(); ++p)
            if (f->RayOrderFlags[p] == 1)
                out.insert(p);
        return out;
    }
    // The user chooses "Multiple" and works in the dialog, which must end hidden.
    void chooseMultiple(std::function<void()> inDialog)
    {
        // The steps must be registered before the text is set, because setText("Multiple") opens
        // the dialog within that call. inDialog has to end with a click that closes the dialog, or
        // the visibility check fails.
        script().expectDialog("dlogP", [inDialog](QWidget& dialog) {
            inDialog();
            EXPECT_FALSE(dialog.isVisible());
        });
        cboRays(*f).setText("Multiple");
    }
    std::unique_ptr<Form1> f;
};

// The last order is included only if a step lands on it: range(2, 998, 4) ends at 998, and a first
// order above the last gives an empty set.
std::set<int> range(int first, int last, int step = 1)
{
    std::set<int> out;
    for (int p = first; p <= last; p += step)
        out.insert(p);
    return out;
}

} // namespace

TEST_F(RayOrders, TypedOrders)
{
    // A plain number selects that one order, and a negative one selects 0 up to its magnitude, so
    // "-3" flags 0 to 3 and counts 4. The flag array reaches at least 50 and grows with the order,
    // to 60 for "-60". Text that is no number counts as 0, and halves round to even: 2.5 gives 2,
    // 3.5 gives 4.
    const struct {
        const char* text;
        std::set<int> flags;
        int upper, count, max;
    } cases[] = {
        {"0", {0}, 50, 1, 0},          {"2", {2}, 50, 1, 2},          {"-3", range(0, 3), 50, 4, 3},
        {"-4", range(0, 4), 50, 5, 4}, {"-60", range(0, 60), 60, 61, 60}, {"75", {75}, 75, 1, 75},
        {"abc", {0}, 50, 1, 0},        {"2.5", {2}, 50, 1, 2},        {"3.5", {4}, 50, 1, 4},
        {"-100000", range(0, 100000), 100000, 100001, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Order 9 is no case's result, so flags left over from the previous case cannot satisfy
        // the checks. The counter and the colour are reset after it, so that what they show below
        // comes from the text under test alone.
        cboRays(*f).setText("9");
        f->InputsChanged = 0;
        cboRays(*f).setBackColor(tk::kWhite);
        cboRays(*f).setText(c.text);
        EXPECT_EQ(flagged(), c.flags);
        EXPECT_EQ(f->RayOrderFlags.upper(), c.upper);
        EXPECT_EQ(f->RayOrderCount, c.count);
        EXPECT_EQ(f->RayOrderMax, c.max);
        EXPECT_EQ(f->InputsChanged, 1);
        EXPECT_TRUE(cboRays(*f).visible());
        EXPECT_EQ(cboRays(*f).backColor(), tk::kYellow);
        // RaysCheck alone keeps the flags and counts the orders the same way.
        RaysCheck(*f);
        EXPECT_EQ(f->RayOrderCount, c.count);
        EXPECT_EQ(flagged(), c.flags);
    }
    // None of the texts, not even "abc", has stopped the run.
    EXPECT_EQ(f->RunState, kRunNewPlot);
}

TEST_F(RayOrders, OrdersBeyondTheLimitAreRefused)
{
    // The values just past the limit on either side stand beside ones far beyond it; 1e999 is too
    // large even for a double.
    for (const char* text : {"-2000000000", "1e10", "100001", "-100001", "1e999"}) {
        SCOPED_TRACE(text);
        // The refusal before left kRunStop, which would let the check below pass without a new
        // refusal.
        f->RunState = kRunNewPlot;
        script().expectMessage("Input error", "The ray order p must lie between -100000 and 100000", tk::Ok);
        cboRays(*f).setText(text);
        // A refused entry leaves no order selected, rather than the previous selection, and the
        // flag array back at its smallest size.
        EXPECT_EQ(f->RayOrderCount, 0);
        EXPECT_EQ(f->RayOrderFlags.upper(), 50);
        EXPECT_TRUE(flagged().empty());
        EXPECT_EQ(f->RunState, kRunStop);
        EXPECT_EQ(cboRays(*f).backColor(), tk::kRed);
    }
    // Inside a calculation the refusal is shown once and the run stops.
    f->RunState = kRunNewPlot;
    f->CalculationRunning = true;
    script().expectMessage("Input error", tk::Ok);
    // Two calls face a single expected message, so the second must stop the run silently.
    RaysCheck(*f);
    RaysCheck(*f);
    EXPECT_EQ(f->RunState, kRunStop);
    // Five refused texts and the one message from inside the calculation.
    EXPECT_EQ(script().shown().size(), 6u);
    f->CalculationRunning = false;
}

TEST_F(RayOrders, TheDialogAndItsBoxes)
{
    EXPECT_EQ(d().windowTitle(), "Multiple ray paths");
    for (int p = 0; p < dlogP::kBoxes; ++p) {
        EXPECT_EQ(d().chkp[p].caption(), "p = " + QString::number(p));
        // The boxes stand in columns of ten: p = 23 is in the fourth row of its column, at 120 +
        // 360 * 3 = 1200.
        EXPECT_EQ(d().chkp[p].top(), 120 + 360 * (p % 10));
    }
    EXPECT_EQ(d().chkp[50].left(), d().chkp[40].left() + 1080);
    const std::pair<tk::ButtonControl*, const char*> captions[] = {
        {&d().chkDiffraction, "Diffraction"}, {&d().chkMultStep, "Step"}, {&d().cmdSelectAll, "Select All"},
        {&d().cmdSelectNone, "Select None"}, {&d().OKButton, "OK"}, {&d().CancelButton, "Cancel"}};
    for (const auto& [c, caption] : captions)
        EXPECT_EQ(c->caption(), caption);
    EXPECT_FALSE(d().chkMultStep.visible());
    EXPECT_EQ(d().lblPmin.caption(), "Pmin");
    EXPECT_EQ(d().lblPstep.caption(), "Step");
    EXPECT_EQ(d().lblPmax.caption(), "Pmax");
    EXPECT_EQ(d().txtPmin.text(), "2");
    EXPECT_EQ(d().txtPstep.text(), "4");
    EXPECT_EQ(d().txtPmax.text(), "1000");
    EXPECT_FALSE(d().txtPmin.visible());
    // The range entries follow the value of the Step box, even while that box itself is hidden.
    d().chkMultStep.setValue(1);
    EXPECT_TRUE(d().txtPmin.visible());
    EXPECT_TRUE(d().lblPmax.visible());
    d().chkMultStep.setValue(0);
    EXPECT_FALSE(d().txtPstep.visible());
}

TEST_F(RayOrders, MultipleWithBoxesTicked)
{
    chooseMultiple([this] {
        for (int p : {0, 2, 50})
            d().chkp[p].userClick();
        d().OKButton.userClick();
    });
    EXPECT_EQ(flagged(), (std::set<int>{0, 2, 50}));
    EXPECT_EQ(f->RayOrderCount, 3);
    EXPECT_EQ(f->RayOrderMax, 50);
    EXPECT_EQ(f->RayOrderFlags.upper(), 50);

    // A single order afterwards clears the boxes and the diffraction term.
    d().chkDiffraction.setValue(1);
    cboRays(*f).setText("3");
    EXPECT_EQ(flagged(), std::set<int>{3});
    EXPECT_EQ(f->RayOrderCount, 1);
    EXPECT_EQ(f->RayOrderMax, 3);
    for (int p : {0, 2, 50})
        EXPECT_EQ(d().chkp[p].value(), 0);
    EXPECT_EQ(d().chkDiffraction.value(), 0);
}

TEST_F(RayOrders, MultipleWithNothingTickedIsRefusedOncePerChoice)
{
    chooseMultiple([this] {
        d().OKButton.userClick();
        // Registered after the click on OK, since this message comes from the selection once the
        // dialog has closed and not from the button.
        script().expectMessage("Error", "No rays selected", tk::Ok);
    });
    EXPECT_EQ(f->RayOrderCount, 0);
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(script().shown().size(), 1u);

    // In step mode an empty range is no refusal.
    f->RunState = kRunNewPlot;
    d().chkMultStep.setVisible(true);
    d().chkMultStep.setValue(1);
    // Pmin above Pmax is an empty range: no order is flagged, yet no message appears and the run
    // state stays as it was.
    d().txtPmin.setText("30");
    d().txtPmax.setText("20");
    // A single order in between makes "Multiple" a real change of text, so the dialog opens again.
    cboRays(*f).setText("0");
    chooseMultiple([this] { d().OKButton.userClick(); });
    EXPECT_EQ(f->RayOrderCount, 0);
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(script().shown().size(), 1u);
}

TEST_F(RayOrders, StepMode)
{
    d().chkMultStep.setVisible(true);
    chooseMultiple([this] {
        d().chkMultStep.userClick();
        d().OKButton.userClick();
    });
    // From 2 in steps of 4 the last order within 1000 is 998, which makes (998 - 2) / 4 + 1 = 250
    // orders. RayOrderMax nevertheless takes Pmax, 1000, and not the highest order flagged.
    EXPECT_EQ(flagged(), range(2, 998, 4));
    EXPECT_EQ(f->RayOrderCount, 250);
    EXPECT_EQ(f->RayOrderMax, 1000);
    EXPECT_EQ(f->RayOrderFlags.upper(), 1000);

    d().txtPmax.setText("20");
    // RaysCheck reads the dialog's entries afresh without opening it. The orders now end at 18,
    // RayOrderMax is 20, and the flag array shrinks back to 50.
    RaysCheck(*f);
    EXPECT_EQ(flagged(), (std::set<int>{2, 6, 10, 14, 18}));
    EXPECT_EQ(f->RayOrderCount, 5);
    EXPECT_EQ(f->RayOrderMax, 20);
    EXPECT_EQ(f->RayOrderFlags.upper(), 50);
}

TEST_F(RayOrders, StepEntriesThatCannotBeARangeAreRefusedAtOkAndInRaysCheck)
{
    const struct {
        const char *pmin, *step, *pmax;
        // The entry that must turn red. In the last row Pmin also lies above Pmax, but the limit
        // is judged first and Pmin is blamed, instead of the range passing as empty.
        tk::TextBox dlogP::*culprit;
        const char* message;
    } cases[] = {
        {"2", "0", "1000", &dlogP::txtPstep, "Step must be a whole number from 1 to 100000"},
        {"2", "0.4", "1000", &dlogP::txtPstep, "Step must be a whole number from 1 to 100000"},
        {"60", "-2", "10", &dlogP::txtPstep, "Step must be a whole number from 1 to 100000"},
        {"-3", "1", "10", &dlogP::txtPmin, "Pmin must not be negative"},
        {"2", "4", "1e10", &dlogP::txtPmax, "Ray orders must not exceed 100000"},
        {"2000000", "4", "10", &dlogP::txtPmin, "Ray orders must not exceed 100000"},
    };
    d().chkMultStep.setVisible(true);
    d().chkMultStep.setValue(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pmin) + " " + c.step + " " + c.pmax);
        d().txtPmin.setText(c.pmin);
        d().txtPstep.setText(c.step);
        d().txtPmax.setText(c.pmax);
        cboRays(*f).setText("0");
        // At OK: the message, the entry red, the dialog still open; Cancel then leaves it and
        // the selection refuses the same entries.
        f->RunState = kRunNewPlot;
        chooseMultiple([this, &c] {
            // Here the message belongs to the click on OK, so it is registered before it. The
            // second one is registered before Cancel because it follows once the dialog has
            // closed.
            script().expectMessage("Input error", c.message, tk::Ok);
            d().OKButton.userClick();
            EXPECT_TRUE(d().isVisible());
            EXPECT_EQ((d().*(c.culprit)).backColor(), tk::kRed);
            script().expectMessage("Input error", c.message, tk::Ok);
            d().CancelButton.userClick();
        });
        EXPECT_EQ(f->RayOrderCount, 0);
        EXPECT_EQ(f->RayOrderFlags.upper(), 50);
        EXPECT_EQ(f->RunState, kRunStop);
    }
    // Good entries again: accepted.
    d().txtPmin.setText("1");
    d().txtPstep.setText("1");
    d().txtPmax.setText("3");
    cboRays(*f).setText("0");
    chooseMultiple([this] { d().OKButton.userClick(); });
    EXPECT_EQ(flagged(), range(1, 3));
    // An accepted entry is white again after the refusals that marked it red.
    EXPECT_EQ(d().txtPstep.backColor(), tk::kWhite);
}

TEST_F(RayOrders, SelectAllAndNone)
{
    d().show();
    // Select All passes over the diffraction box while it is hidden and ticks it once it is
    // visible.
    d().chkDiffraction.setVisible(false);
    d().cmdSelectAll.userClick();
    EXPECT_EQ(d().chkDiffraction.value(), 0);
    for (const auto& box : d().chkp)
        EXPECT_EQ(box.value(), 1);
    d().chkDiffraction.setVisible(true);
    d().cmdSelectAll.userClick();
    EXPECT_EQ(d().chkDiffraction.value(), 1);
    d().chkMultStep.setValue(1);
    d().cmdSelectNone.userClick();
    EXPECT_EQ(d().chkDiffraction.value(), 0);
    for (const auto& box : d().chkp)
        EXPECT_EQ(box.value(), 0);
    // Select None clears the orders and the diffraction term but leaves step mode on.
    EXPECT_EQ(d().chkMultStep.value(), 1);
    // The dialog was opened with show() and not modally, so the test has to hide it itself.
    d().hide();
}

TEST_F(RayOrders, CancelKeepsWhatWasChanged)
{
    chooseMultiple([this] {
        d().cmdSelectAll.userClick();
        d().OKButton.userClick();
    });
    EXPECT_EQ(f->RayOrderCount, 51);
    // The single order clears all 51 boxes, so the ticks counted next come from the second visit
    // alone.
    cboRays(*f).setText("0");
    chooseMultiple([this] {
        d().cmdSelectAll.userClick();
        d().chkp[7].userClick();
        d().chkp[8].userClick();
        d().CancelButton.userClick();
    });
    // Cancel closes the dialog without undoing anything: 51 boxes ticked, less 7 and 8, leave 49
    // orders.
    EXPECT_EQ(f->RayOrderCount, 49);
    EXPECT_EQ(flagged().count(7), 0u);
}

TEST_F(RayOrders, TheMieMethodNeverShowsTheDialog)
{
    f->CalcMethod = Method::Mie;
    // Made visible first, so that the check below shows the selection hiding the box under the Mie
    // method.
    cboRays(*f).setVisible(true);
    cboRays(*f).setText("4");
    EXPECT_FALSE(cboRays(*f).visible());
    EXPECT_EQ(flagged(), std::set<int>{4});
    // Only a message is expected here and no dialog: with no box ticked, "Multiple" is refused
    // directly.
    script().expectMessage("Error", "No rays selected", tk::Ok);
    cboRays(*f).setText("Multiple");
    EXPECT_EQ(f->RunState, kRunStop);
}

TEST_F(RayOrders, DiffractionIsOfferedForYoungModInExpertModeOnly)
{
    const struct {
        std::int16_t method;
        bool expert, offered;
    } cases[] = {{8, true, true}, {8, false, false}, {7, true, false}, {2, true, false}};
    for (const auto& c : cases) {
        // The trace number joins both inputs: method 8 in expert mode reads 81, method 8 without
        // it 80.
        SCOPED_TRACE(c.method * 10 + c.expert);
        f->CalcMethod = testkinds::method(c.method);
        mnuHidden(*f).setVisible(c.expert);
        cboRays(*f).setText("1");
        // Set after the single order, which would clear it. Where diffraction is not offered,
        // opening the dialog must then remove the tick as well as hide the box.
        d().chkDiffraction.setValue(1);
        chooseMultiple([this, &c] {
            EXPECT_EQ(d().chkDiffraction.visible(), c.offered);
            EXPECT_EQ(d().chkDiffraction.value(), c.offered ? 1 : 0);
            // One order is ticked so that OK does not end in the "No rays selected" refusal.
            d().chkp[1].userClick();
            d().OKButton.userClick();
        });
    }
}

TEST_F(RayOrders, WhileAFileIsLoadedTheBoxDoesNothingByItself)
{
    cboRays(*f).setText("5");
    f->LoadingFile = 1;
    cboRays(*f).setText("7");
    // Order 5 from before the load still stands, as the new text was not acted on.
    EXPECT_EQ(f->RayOrderMax, 5);
    // A click from the reader's code shows no dialog and takes the boxes as they are.
    d().chkp[3].setValue(1);
    cboRays(*f).setText("Multiple");
    // The text alone starts nothing during a load, so the handler is called directly, as the
    // reader would.
    cborays_Click(*f);
    EXPECT_EQ(flagged(), std::set<int>{3});
    EXPECT_EQ(f->RayOrderCount, 1);
    f->LoadingFile = 0;
}
