// The brightness scale of a map ("Normalised" or "Absolute"): false colours always scale the
// whole map by its brightest cell, so a "Normalised" the user picks is replaced by "Absolute"
// with a message that says why and how to get it; in true colours the choice is kept.
#include <gtest/gtest.h>

#include "mainwindow/main_window_fixture.h"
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

} // namespace
