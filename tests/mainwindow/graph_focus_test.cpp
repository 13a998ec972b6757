// A click on the graph takes the focus from the box that had it: the letters typed next are the
// window's (E X P T opens the expert mode, as the README says), not the box's. A number of
// wavelengths the list does not offer is refused by New plot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>

#include "control/commands.h"
#include "main_window_fixture.h"
#include "platform/keys.h"
#include "platform/user_click.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuHidden.h"

namespace {

TEST_F(StartedWindow, KeysTypedAfterAClickOnTheGraphAreTheWindows)
{
    Form1& w = *f;
    QApplication::setActiveWindow(&w);
    // The user types a count into "Number of wavelengths", then clicks the graph and types EXPT.
    auto* line = cboWave(w).widget()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->selectAll();
    tk::KeyPreview::userType(&w, "30");
    ASSERT_EQ(cboWave(w).text(), "30");
    tk::userClickAt(&w.surface(), QPoint(w.surface().width() / 2, w.surface().height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), &w.surface());
    for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(&w, key);
    EXPECT_EQ(cboWave(w).text(), "30");
    EXPECT_EQ(w.ExpertMode, 2);
    EXPECT_TRUE(mnuHidden(w).visible());
    w.grab().save(picturePath("graph_focus_expert.png"));
}

TEST_F(StartedWindow, ACountTheListDoesNotOfferIsRefused)
{
    Form1& w = *f;
    QApplication::setActiveWindow(&w);
    for (const char* typed : {"1expt", "30expt", "2.5"}) {
        cboWave(w).userType(typed);
        script().expectMessage("Input error",
                               "\"" + QString(typed) +
                                   "\" is not a number of wavelengths: choose one from the list, or type a whole "
                                   "number from 1 to 2000",
                               tk::Ok);
        // Clicked as the user does: the button takes the focus from the box first.
        tk::userClickAt(cmdNewPlot(w).widget(), QPoint(5, 5));
        EXPECT_TRUE(script().pending().isEmpty()) << typed;
        EXPECT_FALSE(w.RunStopped) << typed;
        script().clear();
        // The refused box is marked red, as every refused input is, and shows it.
        EXPECT_EQ(cboWave(w).backColor(), tk::kRed) << typed;
        QWidget* box = cboWave(w).widget();
        const QImage shown = box->grab().toImage();
        const QColor inside = shown.pixelColor(shown.width() * 3 / 5, shown.height() / 2);
        EXPECT_TRUE(inside.red() > 200 && inside.green() < 60 && inside.blue() < 60) << typed << " " << inside.name().toStdString();
    }
    w.grab().save(picturePath("graph_focus_refused_count.png"));
    // The list's own choices, and a whole number typed, go on and take the mark away.
    for (const char* typed : {"30", "RGB", "25"}) {
        cboWave(w).userType(typed);
        EXPECT_NE(cboWave(w).backColor(), tk::kRed) << typed;
        EXPECT_EQ(cmdNewPlot_Click(w), RunOutcome::Completed) << typed;
    }
}

} // namespace
