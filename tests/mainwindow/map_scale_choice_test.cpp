// The brightness scale of a map ("Normalised" or "Absolute"): false colours always scale the
// whole map by its brightest cell, so a "Normalised" the user picks is replaced by "Absolute"
// with a message that says why and how to get it; in true colours the choice is kept.
#include <gtest/gtest.h>

#include <cstdlib>

#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "support/scratch.h"

namespace {

class MapScaleChoice : public StartedWindow {};

const QString kWhy = "False colours scale the whole map by its brightest cell, so \"Absolute\" stays chosen. For "
                     "\"Normalised\" (each column set to its own maximum brightness) choose View > Plot line "
                     "colours > True colour.";

TEST_F(MapScaleChoice, NormalisedIsReplacedInFalseColoursWithAWordAndKeptInTrueColour)
{
    choose("Map: angle v. radius");
    ASSERT_EQ(f->Label26.caption(), "Intensity map");
    ASSERT_TRUE(f->mnuFalseColours.checked());
    f->cmdNewPlot.userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    ASSERT_EQ(f->cboLee.text(), "Absolute");
    ASSERT_TRUE(f->cboLee.enabled());

    // Picked in false colours: replaced, with the message, and the list locked.
    script().expectMessage("Intensity map", kWhy, tk::Ok);
    pick(f->cboLee, "Normalised");
    EXPECT_EQ(f->cboLee.text(), "Absolute");
    EXPECT_FALSE(f->cboLee.enabled());
    f->grab().save(picturePath("map_scale_false_colours.png"));

    // In true colour the list opens again and the choice stays.
    f->mnuTrueColour.userClick();
    ASSERT_TRUE(f->cboLee.enabled());
    pick(f->cboLee, "Normalised");
    EXPECT_EQ(f->cboLee.text(), "Normalised");
    EXPECT_TRUE(f->cboLee.enabled());

    // False colours ticked over "Normalised" replace it with the same word; over "Absolute" they
    // have nothing to say.
    script().expectMessage("Intensity map", kWhy, tk::Ok);
    f->mnuFalseColours.userClick();
    EXPECT_EQ(f->cboLee.text(), "Absolute");
    EXPECT_FALSE(f->cboLee.enabled());
    f->mnuTrueColour.userClick();
    f->mnuFalseColours.userClick();
    EXPECT_EQ(f->cboLee.text(), "Absolute");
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
    f->mnuTrueColour.userClick();
    ASSERT_EQ(f->cboLee.text(), "Normalised");  // written by the layout
    f->cmdNewPlot.userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(f->cboLee.text(), "Absolute");

    // Picked by the user after the run: redrawn column by column, nothing to say.
    const QImage absolute = f->grab().toImage();
    pick(f->cboLee, "Normalised");
    EXPECT_EQ(f->cboLee.text(), "Normalised");
    EXPECT_NE(f->grab().toImage(), absolute);

    // The next run replaces the user's pick and says so, once.
    script().expectMessage("Intensity map", kRunReplaced, tk::Ok);
    f->cmdNewPlot.userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(f->cboLee.text(), "Absolute");
    const QImage replaced = f->grab().toImage();
    f->grab().save(picturePath("map_scale_run_replaced.png"));
    f->cmdNewPlot.userClick();
    EXPECT_EQ(f->cboLee.text(), "Absolute");

    // Picking "Normalised" after the message redraws the map as it says.
    pick(f->cboLee, "Normalised");
    EXPECT_EQ(f->cboLee.text(), "Normalised");
    EXPECT_NE(f->grab().toImage(), replaced);
    f->grab().save(picturePath("map_scale_normalised_again.png"));

    // Picked and taken back: nothing of the user's is replaced.
    pick(f->cboLee, "Absolute");
    f->cmdNewPlot.userClick();
    EXPECT_EQ(f->cboLee.text(), "Absolute");
}

// A map stopped before its end draws nothing new, so it has nothing to report: the user's pick is
// kept and the next run that draws the map says it was replaced.
TEST_F(MapScaleChoice, StoppedMapKeepsTheUsersPickForTheNextRunToReport)
{
    choose("Map: angle v. radius");
    f->mnuTrueColour.userClick();
    pick(f->cboLee, "Absolute");
    pick(f->cboLee, "Normalised");
    int pumps = 0;
    tk::setDoEventsHook([&] {
        if (++pumps == 3)
            f->cmdStop.userClick();
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    setenv("ARCOLUX_THREADS", "1", 1);  // the events run between the cells
    f->cmdNewPlot.userClick();
    unsetenv("ARCOLUX_THREADS");
    tk::setDoEventsHook({});
    ASSERT_EQ(pumps, 3);
    ASSERT_FALSE(f->CalculationRunning);
    EXPECT_EQ(f->cboLee.text(), "Absolute");

    script().expectMessage("Intensity map", kRunReplaced, tk::Ok);
    f->cmdNewPlot.userClick();
    EXPECT_EQ(f->cboLee.text(), "Absolute");
}

} // namespace
