/*
 * Builds the main window, shows it, checks its title and closes it.
 */
#include <gtest/gtest.h>
#include "mainwindow/form1.h"

TEST(MainWindow, StartsAndCloses)
{
    Form1 form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QString("Arcolux"));
    form.close();
}
