/*
 * Drives the window's own controls through their user actions, so that each change takes the path
 * a real click or key takes. Most changes end in replotIfOffered, which makes the new setting
 * reach the graph.
 */
#include "support/display_changes.h"

#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "platform/keys.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/optLinear.h"

void replotIfOffered(Form1& f)
{
    // A hidden or disabled button is passed over silently, so callers need not know whether a
    // replot is due.
    if (cmdReplot(f).visible() && cmdReplot(f).enabled())
        cmdReplot(f).userClick();
}

namespace {

// The y scale not chosen now, logarithmic or linear.
void otherYScale(Form1& f)
{
    // The choice is read at each call, so two calls in a row go from logarithmic to linear and
    // back.
    if (OptLog(f).value())
        optLinear(f).userClick();
    else
        OptLog(f).userClick();
    replotIfOffered(f);
}

} // namespace

std::vector<DisplayChange> displayChanges()
{
    // Order matters: "y_scale_back" restores the first scale only when it follows "other_y_scale".
    return {
        {"replot", replotIfOffered},
        {"other_y_scale", otherYScale, false, true},
        {"y_scale_back", otherYScale, false, true},
        {"special",
         [](Form1& f) {
             for (int key : {Qt::Key_K, Qt::Key_W})
                 tk::KeyPreview::userKey(&f, key, Qt::ShiftModifier);
             // A failed ASSERT leaves only this lambda, so the caller goes on unless it checks for
             // the failure.
             ASSERT_TRUE(mnuSizeSpecial(f).visible() && mnuSizeSpecial(f).enabled());
             mnuSizeSpecial(f).userClick();
             replotIfOffered(f);
         },
         false, true},
        {"parallel",
         [](Form1& f) {
             const int i = cboPol(f).items().indexOf("Parallel");
             ASSERT_GE(i, 0);
             cboPol(f).userSelect(i);
             replotIfOffered(f);
         },
         true, true},
    };
}
