// A method that takes a real index meets the start-up water (IAPWS, complex): its refusal says
// what would do and offers it with one click, opens no dialog behind it (where the next keys
// would land), and declined changes nothing.
#include <gtest/gtest.h>

#include <QApplication>

#include "control/commands.h"
#include "main_window_fixture.h"
#include "refractive/ui/refractive_dialogs.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace {

const QString kTitle = "Real refractive index";

TEST_F(StartedWindow, AiryOffersTheRealPartOfTheWaterIndex)
{
    Form1& w = *f;
    ASSERT_TRUE(mnuRI_IAPWS(w).checked());
    const QString imaginary = txtRefractImag(w).text();
    ASSERT_NE(tk::valueOf(txtRefractImag(w)), 0);
    const QString real = txtRefractReal(w).text();
    chooseMethod("Airy");
    auto& water = w.dialog<dlogTemp>();
    const QString temperature = water.txtTemp.text();

    // Declined: nothing changes, no dialog opens.
    script().expectMessage(kTitle,
                           "Airy theory takes a real refractive index. The imaginary part of the water index, " +
                               imaginary + ", is far below what it can show.\r\rUse the real part of the water index?",
                           tk::No);
    EXPECT_EQ(cmdNewPlot_Click(w), RunOutcome::Refused);
    EXPECT_TRUE(script().pending().isEmpty());
    EXPECT_FALSE(water.isVisible());
    EXPECT_EQ(water.chkRI_Complex.value(), 1);
    EXPECT_EQ(txtRefractImag(w).text(), imaginary);
    EXPECT_EQ(water.txtTemp.text(), temperature);

    // Accepted: the water without its imaginary part, at its temperature, and the run goes on.
    script().expectMessage(kTitle, tk::Yes);
    EXPECT_EQ(cmdNewPlot_Click(w), RunOutcome::Completed);
    EXPECT_TRUE(script().pending().isEmpty());
    EXPECT_FALSE(water.isVisible());
    EXPECT_EQ(water.chkRI_Complex.value(), 0);
    EXPECT_EQ(water.txtTemp.text(), temperature);
    EXPECT_EQ(txtRefractImag(w).text(), "0");
    EXPECT_EQ(txtRefractReal(w).text(), real);
    EXPECT_EQ(lblSphere(w).caption(), "Sphere: Water (IAPWS " + temperature + "C)");
    // The next New plot asks nothing.
    const auto shown = script().shown().size();
    EXPECT_EQ(cmdNewPlot_Click(w), RunOutcome::Completed);
    EXPECT_EQ(script().shown().size(), shown);
}

// The water dialog shows the density in the unit of its caption.
TEST_F(StartedWindow, TheWaterDensityIsInTheUnitOfItsCaption)
{
    auto& water = f->dialog<dlogTemp>();
    EXPECT_EQ(water.Label2.caption(), "Density (g/cm3)");
    EXPECT_GT(tk::valueOf(water.txtDensity), 0.99);
    EXPECT_LT(tk::valueOf(water.txtDensity), 1.01);
}

} // namespace
