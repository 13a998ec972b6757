/*
 * Checks that repeated requests to a form for one dialog type return the same object, that text
 * typed into it survives hiding, and that sibling dialogs hold their own starting values.
 */
#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "refractive/ui/refractive_dialogs.h"
#include "support/ui_test.h"

class RefractiveDialogs : public UiTest {};

TEST_F(RefractiveDialogs, CreatedOnFirstUseAndKeptWithTheirValues)
{
    Form1 f;
    dlogTemp& d = f.dialog<dlogTemp>();
    EXPECT_EQ(&d, &f.dialog<dlogTemp>());
    EXPECT_EQ(d.objectName(), "dlogTemp");
    EXPECT_EQ(d.txtTemp.text(), "5");
    EXPECT_EQ(d.chkRI_Complex.value(), 1);
    d.txtTemp.setText("20");
    d.hide();
    EXPECT_EQ(f.dialog<dlogTemp>().txtTemp.text(), "20");
    // Each dialog is its own.
    EXPECT_EQ(f.dialog<dlogTemp2>().txtTemp.text(), "5");
    EXPECT_EQ(f.dialog<dlogSegelstein>().chkRI_Complex.value(), 0);
}
