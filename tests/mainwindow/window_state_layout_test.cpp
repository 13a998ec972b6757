// The pieces of the window's state that no setting holds (the commands offered for the drawing on
// show, the captions naming the index sources, the colour swatch, the Information panel's rows of
// the display options) laid out by the one layout step: a handler changes the state, and any
// later laying out of the whole window shows the same, whatever else it lays out.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "main_window_fixture.h"
#include "control/commands.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/number_entries.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/interpolation_menu.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"

namespace {

class WindowStateLayout : public StartedWindow {
protected:
    // The window laid out whole again, as a change of graph, method or size unit lays it out.
    void layOutAgain() { layoutWindow(*f); }
};

TEST_F(WindowStateLayout, TheCommandsOfferedOutliveAWholeLayout)
{
    // After start-up the first graph is drawn and nothing changed: the limits redraw it.
    cboYmax(*f).userType("500");
    EXPECT_TRUE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdReplot(*f).enabled());
    EXPECT_FALSE(cmdOverPlot(*f).enabled());
    layOutAgain();
    EXPECT_TRUE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdReplot(*f).enabled());
    EXPECT_FALSE(cmdOverPlot(*f).enabled());

    // A new radius needs New plot: Replot goes, Overplot may draw over the graph.
    txtRadius(*f).userType("20");
    EXPECT_FALSE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdOverPlot(*f).enabled());
    layOutAgain();
    EXPECT_FALSE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdOverPlot(*f).enabled());
}

// The layout writes what the window shows and runs no handler. An editable list greyed by the
// lock of a run while it holds the focus hands the focus on, and the toolkit then reports a line
// that reads as one of the list's entries as that entry picked: the list's handler would run
// (marking the inputs changed, so that Replot no longer redraws after the run).
TEST_F(WindowStateLayout, ALockGreyingTheFocusedListRunsNoHandler)
{
    ASSERT_EQ(f->InputsChanged, 0);
    QApplication::setActiveWindow(f.get());
    for (tk::ComboBox* list : {&cboYmax(*f), &cboYmin(*f)}) {
        SCOPED_TRACE(list == &cboYmax(*f) ? "cboYmax" : "cboYmin");
        auto* combo = static_cast<QComboBox*>(list->widget());
        // The line reads as an entry other than the one the list holds.
        const QStringList entries = list->items();
        const auto other = std::find_if(entries.begin(), entries.end(), [&](const QString& e) { return e != list->text(); });
        ASSERT_NE(other, entries.end());
        {
            const QSignalBlocker quiet(combo);
            combo->setEditText(*other);
        }
        int picks = 0;
        const auto handler = list->onClick;
        list->onClick = [&] {
            ++picks;
            if (handler)
                handler();
        };
        combo->lineEdit()->setFocus();
        const auto holdsFocus = [&] {
            QWidget* w = QApplication::focusWidget();
            return w == combo || combo->isAncestorOf(w);
        };
        ASSERT_TRUE(holdsFocus());
        LockON(*f);
        EXPECT_FALSE(list->enabled());
        EXPECT_FALSE(holdsFocus());
        EXPECT_EQ(picks, 0);
        LockOFF(*f);
        EXPECT_TRUE(list->enabled());
        EXPECT_EQ(picks, 0);
        EXPECT_EQ(f->InputsChanged, 0);
        list->onClick = handler;
    }
}

TEST_F(WindowStateLayout, TheSourceCaptionsOutliveAWholeLayout)
{
    mnuRI_Au(*f).userClick();
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Gold");
    layOutAgain();
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Gold");
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Vacuum");
    mnuRI_Segelstein2(*f).userClick();
    layOutAgain();
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Water (Segelstein)");
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Gold");
}

TEST_F(WindowStateLayout, TheColourSwatchNamesTheBandOfTheWavelength)
{
    struct Case {
        const char* wavelength;
        const char* caption;
    };
    for (const Case& c : {Case{"0.3", "Ultra-violet"}, Case{"0.55", "     "}, Case{"0.9", "Infra-red"}}) {
        txtLambda(*f).userType(c.wavelength);
        EXPECT_EQ(Label4(*f).caption(), c.caption) << c.wavelength;
        layOutAgain();
        EXPECT_EQ(Label4(*f).caption(), c.caption) << c.wavelength;
    }
}

TEST_F(WindowStateLayout, TheDisplayOptionsFollowTheirChoicesThroughAWholeLayout)
{
    // The start: a logarithmic y axis and a linear x axis; no average named yet.
    EXPECT_TRUE(mnuMinorGridY(*f).enabled());
    EXPECT_FALSE(mnuMinorGridX(*f).enabled());
    EXPECT_EQ(mnuAverage(*f).caption(), "Average  5");
    EXPECT_EQ(lblAverage(*f).caption(), "");
    optLinear(*f).userClick();
    EXPECT_FALSE(mnuMinorGridY(*f).enabled());
    layOutAgain();
    EXPECT_FALSE(mnuMinorGridY(*f).enabled());
    mnuInterpolate(*f).userClick();
    layOutAgain();
    EXPECT_EQ(lblCubic(*f).caption(), "Cubic interpolation ON");
}

} // namespace
