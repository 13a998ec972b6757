#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include "platform/menu.h"
#include "mainwindow/form1.h"
#include "platform/controls.h"
#include "platform/environment.h"
#include "platform/keys.h"
#include "support/ui_test.h"

class FormShell : public UiTest {};

TEST_F(FormShell, ControlsStandOnTheDrawingSurfaceAtTwipsPositions)
{
    Form1 form;
    tk::CommandButton cmdNewPlot;
    cmdNewPlot.place(form.client(), 1200, 600, 1500, 375);
    form.show();
    EXPECT_TRUE(cmdNewPlot.seen());
    EXPECT_EQ(cmdNewPlot.widget()->parentWidget(), &form.surface());
    EXPECT_EQ(cmdNewPlot.widget()->geometry(), QRect(80, 40, 100, 25));
    EXPECT_NE(form.menuBar(), nullptr);
}

TEST_F(FormShell, DrawingStartsBeforeTheWindowIsShownAndCoversTheScreen)
{
    tk::setScreenSize(1024, 768);
    Form1 form;
    form.surface().line(0, 11000, 15300, 11000, 0x0000FF);   // near the bottom right
    EXPECT_EQ(form.surface().point(15000, 11000), int64_t(0x0000FF));
}

TEST_F(FormShell, KeysReachTheWindowAndEnterPressesTheDefaultButton)
{
    Form1 form;
    tk::TextBox txtLambda;
    tk::CommandButton cmdNewPlot, cmdReplot;
    txtLambda.place(form.client(), 0, 0, 1000, 285);
    cmdNewPlot.place(form.client(), 0, 600, 1000, 375);
    cmdReplot.place(form.client(), 0, 1200, 1000, 375);
    form.show();
    std::vector<std::pair<int, int>> keys;
    form.onKeyDown() = [&](int code, int shift) { keys.emplace_back(code, shift); };
    int newPlots = 0, replots = 0;
    cmdNewPlot.onClick = [&] { ++newPlots; };
    cmdReplot.onClick = [&] { ++replots; };
    cmdNewPlot.setDefault(true);
    cmdReplot.setDefault(true);          // one default per window
    EXPECT_FALSE(cmdNewPlot.isDefault());

    txtLambda.setFocus();
    tk::KeyPreview::userKey(&form, Qt::Key_F11);
    tk::KeyPreview::userKey(&form, Qt::Key_Return);
    tk::KeyPreview::userKey(&form, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{122, 0}, {13, 0}, {65, 1}}));
    EXPECT_EQ(replots, 1);
    EXPECT_EQ(newPlots, 0);
}

TEST_F(FormShell, ClosingRunsUnload)
{
    Form1 form;
    form.show();
    int unloads = 0;
    form.onUnload = [&] { ++unloads; };
    EXPECT_FALSE(tk::endRequested());
    form.close();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(tk::endRequested());
}

TEST_F(FormShell, MenuShortcutBeatsTheTextBoxUseOfTheKey)
{
    QMainWindow form;
    auto* client = new QWidget(&form);
    form.setCentralWidget(client);
    tk::KeyPreview preview(&form);
    tk::MenuItem mnuFile(form.menuBar(), "&File");
    tk::MenuItem mnuExit(mnuFile, "E&xit");
    mnuExit.setShortcut("Ctrl+X");
    tk::TextBox txtLambda;
    txtLambda.place(client, 0, 0, 1000, 285);
    form.show();
    int exits = 0;
    mnuExit.onClick = [&] { ++exits; };
    txtLambda.setText("0.65");
    txtLambda.setFocus();

    // The text box would take Ctrl+X as Cut; the window leaves it to the menu.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_X, Qt::ControlModifier);
    override.ignore();
    QApplication::sendEvent(txtLambda.widget(), &override);
    EXPECT_FALSE(override.isAccepted());

    tk::KeyPreview::userKey(&form, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(txtLambda.text(), "0.65");

    // A key that no menu claims still reaches the text box.
    QKeyEvent home(QEvent::ShortcutOverride, Qt::Key_Home, Qt::NoModifier);
    home.ignore();
    QApplication::sendEvent(txtLambda.widget(), &home);
    EXPECT_TRUE(home.isAccepted());
}
