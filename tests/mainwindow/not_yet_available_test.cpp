// Menu items and options whose routines are not in the program yet say so when chosen.
#include <gtest/gtest.h>

#include <QImage>

#include "mainwindow/main_window_fixture.h"

namespace {

class NotYetAvailable : public StartedWindow {};

TEST_F(NotYetAvailable, ItemsWithoutTheirRoutineSaySo)
{
    Form1& w = *f;
    const struct {
        tk::MenuItem* item;
        const char* prompt;
    } items[] = {
        {&w.mnuBatchFile, "Running a batch file is not available in this version."},
    };
    const QImage graph = w.surface().image();
    for (const auto& i : items) {
        SCOPED_TRACE(i.prompt);
        // Items hidden or disabled in some states are chosen here as they would be when offered.
        i.item->setVisible(true);
        i.item->setEnabled(true);
        script().expectMessage("Option not available", i.prompt, tk::Ok);
        i.item->userClick();
        EXPECT_TRUE(script().pending().isEmpty());
    }
    EXPECT_TRUE(w.surface().image() == graph);
}

} // namespace
