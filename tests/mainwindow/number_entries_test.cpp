// The number boxes of the main window: what an edit records and offers, and how a refused
// entry is shown.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "mainwindow/number_entries.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/form1_controls.h"

namespace {

using tk::kYellow;
using tk::kRed;

// The tests drive the real boxes of the started window, so a text written to one runs its change
// handler. The handler's work shows in the box's colour, in InputsChanged and in the plot buttons.
class NumberEntries : public StartedWindow {};

TEST_F(NumberEntries, TypingAnInputTurnsItsBoxYellowAndOffersNewPlot)
{
    struct Case {
        const char* name;
        // A pointer to member, so one loop can reach a different box of the same window in each
        // row.
        tk::TextBox Form1Controls::*box;
        bool turnsYellow;
    };
    const Case cases[] = {
        {"txtRefractReal", &Form1Controls::txtRefractReal, true},
        {"txtRefractImag", &Form1Controls::txtRefractImag, true},
        {"txtRefractMedium", &Form1Controls::txtRefractMedium, true},
        {"txtRadius", &Form1Controls::txtRadius, false}, // keeps its colour
    };
    for (const auto& c : cases) {
        tk::TextBox& box = f->controls().*(c.box);
        // White, a cleared InputsChanged and an offered replot are set again for each row, as the
        // edit of the row before has changed them.
        box.setBackColor(tk::kWhite);
        f->InputsChanged = 0;
        f->Qsca = 2.1;
        offerReplot(*f);
        box.setText("1.5");
        EXPECT_EQ(box.backColor(), c.turnsYellow ? kYellow : tk::kWhite) << c.name;
        EXPECT_EQ(f->InputsChanged, 1) << c.name;
        EXPECT_EQ(f->Qsca, 2.1) << c.name;  // the results' own, typed inputs or not
        EXPECT_FALSE(cmdReplot(*f).visible()) << c.name;
        EXPECT_TRUE(cmdOverPlot(*f).enabled()) << c.name;
        EXPECT_TRUE(cmdNewPlot(*f).isDefault()) << c.name;
    }
}

TEST_F(NumberEntries, IndexBoxesIgnoreEditsWhileAFileIsRead)
{
    f->LoadingFile = 1;
    txtRefractReal(*f).setBackColor(tk::kWhite);
    txtRefractReal(*f).setText("1.6");
    EXPECT_EQ(txtRefractReal(*f).backColor(), tk::kWhite);
    // The test never clears InputsChanged itself, so this also relies on a started window having
    // none recorded.
    EXPECT_EQ(f->InputsChanged, 0);
    f->LoadingFile = 0;
}

TEST_F(NumberEntries, AnXLimitInsideTheResultsIsAnsweredByReplot)
{
    // The results span 0 to 180. A limit of 150 lies within them and can be redrawn; 190 lies
    // beyond and needs a new calculation.
    f->CalcXMin = 0;
    f->CalcXMax = 180;
    f->InputsChanged = 0;
    txtXmax(*f).userType("150");
    EXPECT_EQ(txtXmax(*f).backColor(), kYellow);
    EXPECT_TRUE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdReplot(*f).isDefault());
    EXPECT_FALSE(cmdOverPlot(*f).visible());

    // The edit to 150 left the box yellow; without this reset the check after 190 would fail.
    txtXmax(*f).setBackColor(tk::kWhite);
    txtXmax(*f).setText("190");
    EXPECT_EQ(txtXmax(*f).backColor(), tk::kWhite);
    EXPECT_FALSE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdNewPlot(*f).isDefault());
}

TEST_F(NumberEntries, RefusedEntryIsRedWithOneMessage)
{
    const QString prompt = "    The red highlighted data entry is incorrect.    ";
    struct Case {
        const char* typed;
        // Handed to getval in value, which returns the number read: with 1, -0.5 is refused under
        // the plane wave, with 0 it is accepted.
        double mode;
        // Handed in through flag, which comes back as 1 for a refusal and 0 otherwise.
        std::int16_t rule;
        bool refused;
    };
    // "0,65" must stay last, because the final check reads its tidied text: the comma becomes a
    // point and the leading zero goes, giving ".65".
    const Case cases[] = {
        {"000", 0, 0, true},       {"-0.5", 1, 0, true}, {"-0.5", 0, 0, false},
        {"1e999", 0, 0, true},     {"0", 0, 100, true},  {"0,65", 1, 0, false},
    };
    for (const auto& c : cases) {
        // Empties the record of messages, so that the count below is this row's own.
        script().clear();
        if (c.refused)
            script().expectMessage("Input error", prompt, tk::Ok);
        txtLambda(*f).setText(c.typed);
        double value = c.mode;
        std::int16_t flag = c.rule;
        getval(*f, txtLambda(*f), value, flag);
        EXPECT_EQ(flag, c.refused ? 1 : 0) << c.typed;
        EXPECT_EQ(txtLambda(*f).backColor(), c.refused ? kRed : tk::kWhite) << c.typed;
        EXPECT_EQ(script().shown().size(), c.refused ? 1u : 0u) << c.typed;
    }
    EXPECT_EQ(txtLambda(*f).text(), ".65");
}

TEST_F(NumberEntries, NegativesAreRefusedOnlyUnderAPlaneWave)
{
    txtRadius(*f).setText("-.5");
    // A shaped beam ticked: its menu holds one tick, so the plane wave is no longer ticked.
    mnuGaussian(*f).setChecked(true);
    // Mode 1 would refuse -.5 under a plane wave, so acceptance here comes from the beam.
    double value = 1;
    std::int16_t flag = 0;
    getval(*f, txtRadius(*f), value, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(value, -0.5);
}

TEST_F(NumberEntries, AWavelengthCountBeyond16BitsIsRefused)
{
    script().expectMessage("Input error", tk::Ok);
    // 40000 is above 32767, the largest 16-bit count; with mode and rule both 0, its size is the
    // ground for refusal.
    cboWave(*f).setText("40000");
    double value = 0;
    std::int16_t flag = 0;
    getval(*f, cboWave(*f), value, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(cboWave(*f).backColor(), kRed);
}

} // namespace
