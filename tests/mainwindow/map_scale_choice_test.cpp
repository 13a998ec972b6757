// The brightness scale of a map ("Normalised" or "Absolute"): false colours always scale the
// whole map by its brightest cell, so a "Normalised" the user picks is replaced by "Absolute"
// with a message that says why and how to get it; in true colours the choice is kept.
#include <gtest/gtest.h>

#include <cstdlib>

#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "support/scratch.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/plot_line_menu.h"

namespace {

class MapScaleChoice : public StartedWindow {};

const QString kWhy = "False colours scale the whole map by its brightest cell, so \"Absolute\" stays chosen. For "
                     "\"Normalised\" (each column set to its own maximum brightness) choose View > Plot line "
                     "colours > True colour.";

TEST_F(MapScaleChoice, NormalisedIsReplacedInFalseColoursWithAWordAndKeptInTrueColour)
{
    choose("Map: angle v. radius");
    ASSERT_EQ(Label26(*f).caption(), "Intensity map");
    ASSERT_TRUE(mnuFalseColours(*f).checked());
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    ASSERT_EQ(cboLee(*f).text(), "Absolute");
    ASSERT_TRUE(cboLee(*f).enabled());

    // Picked in false colours: replaced, with the message, and the list locked.
    script().expectMessage("Intensity map", kWhy, tk::Ok);
    pick(cboLee(*f), "Normalised");
    EXPECT_EQ(cboLee(*f).text(), "Absolute");
    EXPECT_FALSE(cboLee(*f).enabled());
    f->grab().save(picturePath("map_scale_false_colours.png"));

    // In true colour the list opens again and the choice stays.
    mnuTrueColour(*f).userClick();
    ASSERT_TRUE(cboLee(*f).enabled());
    pick(cboLee(*f), "Normalised");
    EXPECT_EQ(cboLee(*f).text(), "Normalised");
    EXPECT_TRUE(cboLee(*f).enabled());

    // False colours ticked over "Normalised" replace it with the same word; over "Absolute" they
    // have nothing to say.
    script().expectMessage("Intensity map", kWhy, tk::Ok);
    mnuFalseColours(*f).userClick();
    EXPECT_EQ(cboLee(*f).text(), "Absolute");
    EXPECT_FALSE(cboLee(*f).enabled());
    mnuTrueColour(*f).userClick();
    mnuFalseColours(*f).userClick();
    EXPECT_EQ(cboLee(*f).text(), "Absolute");
}

const QString kRunReplaced = "The new map is drawn with \"Absolute\" (the whole map scaled by its brightest cell). "
                             "Pick \"Normalised\" again to redraw it with each column set to its own maximum "
                             "brightness.";

// A map run writes "Absolute" over the list. When the list held a "Normalised" the user picked,
// the run says so once the map is drawn; a "Normalised" the layout wrote is replaced quietly.
// Unexpected message boxes fail the test.
TEST_F(MapScaleChoice, MapRunOverTheUsersNormalisedSaysSoOnce)
{
    choose("Map: angle v. radius");
    mnuTrueColour(*f).userClick();
    ASSERT_EQ(cboLee(*f).text(), "Normalised");  // written by the layout
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(cboLee(*f).text(), "Absolute");

    // Picked by the user after the run: redrawn column by column, nothing to say.
    const QImage absolute = f->grab().toImage();
    pick(cboLee(*f), "Normalised");
    EXPECT_EQ(cboLee(*f).text(), "Normalised");
    EXPECT_NE(f->grab().toImage(), absolute);

    // The next run replaces the user's pick and says so, once.
    script().expectMessage("Intensity map", kRunReplaced, tk::Ok);
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(cboLee(*f).text(), "Absolute");
    const QImage replaced = f->grab().toImage();
    f->grab().save(picturePath("map_scale_run_replaced.png"));
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(cboLee(*f).text(), "Absolute");

    // Picking "Normalised" after the message redraws the map as it says.
    pick(cboLee(*f), "Normalised");
    EXPECT_EQ(cboLee(*f).text(), "Normalised");
    EXPECT_NE(f->grab().toImage(), replaced);
    f->grab().save(picturePath("map_scale_normalised_again.png"));

    // Picked and taken back: nothing of the user's is replaced.
    pick(cboLee(*f), "Absolute");
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(cboLee(*f).text(), "Absolute");
}

// A map stopped before its end draws nothing new, so it has nothing to report: the user's pick is
// kept and the next run that draws the map says it was replaced.
TEST_F(MapScaleChoice, StoppedMapKeepsTheUsersPickForTheNextRunToReport)
{
    choose("Map: angle v. radius");
    mnuTrueColour(*f).userClick();
    pick(cboLee(*f), "Absolute");
    pick(cboLee(*f), "Normalised");
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 3)
            cmdStop(*f).userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    setenv("ARCOLUX_THREADS", "1", 1);  // the events run between the cells
    cmdNewPlot(*f).userClick();
    unsetenv("ARCOLUX_THREADS");
    tk::setDoEventsHook({});
    // (The events go on running while the series off the window thread wind down.)
    ASSERT_GE(pumps, 3);
    ASSERT_FALSE(f->CalculationRunning);
    EXPECT_EQ(cboLee(*f).text(), "Absolute");

    script().expectMessage("Intensity map", kRunReplaced, tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(cboLee(*f).text(), "Absolute");
}

} // namespace
