#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenuBar>
#include "platform/menu.h"
#include "mainwindow/form1.h"
#include "platform/controls.h"
#include "platform/dialog.h"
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

// The window and each dialog it owns have a default button each: choosing one in the window
// leaves the dialog's, and the other way round; Enter in either presses its own.
TEST_F(FormShell, TheWindowAndItsDialogsKeepADefaultButtonEach)
{
    Form1 form;
    tk::CommandButton cmdNewPlot, cmdReplot, ok, cancel;
    cmdNewPlot.place(form.client(), 0, 600, 1000, 375);
    cmdReplot.place(form.client(), 0, 1200, 1000, 375);
    tk::Dialog dialog("dlogShell", &form);
    ok.place(dialog.client(), 0, 0, 1000, 375);
    cancel.place(dialog.client(), 0, 600, 1000, 375);
    form.show();
    dialog.show();
    ok.setDefault(true);
    cmdNewPlot.setDefault(true);
    EXPECT_TRUE(ok.isDefault());
    cmdReplot.setDefault(true);
    EXPECT_TRUE(ok.isDefault());
    EXPECT_FALSE(cmdNewPlot.isDefault());
    cancel.setDefault(true);
    EXPECT_FALSE(ok.isDefault());
    EXPECT_TRUE(cmdReplot.isDefault());
    EXPECT_EQ(tk::defaultButtonOf(&form), &cmdReplot);
    EXPECT_EQ(tk::defaultButtonOf(&dialog), &cancel);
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

TEST_F(FormShell, TextBoxKeepsItsEditingKeysAndTheMenuTakesTheRest)
{
    QMainWindow form;
    auto* client = new QWidget(&form);
    form.setCentralWidget(client);
    tk::KeyPreview preview(&form);
    tk::MenuItem mnuFile(form.menuBar(), "&File");
    tk::MenuItem mnuSave(mnuFile, "&Save");
    tk::MenuItem mnuExit(mnuFile, "E&xit");
    tk::MenuItem mnuCut(mnuFile, "Cu&t");
    mnuSave.setShortcut("Ctrl+S");
    mnuExit.setShortcut("Ctrl+Q");
    // A menu item that asks for a key a text box uses for itself does not get it from the box.
    mnuCut.setShortcut("Ctrl+X");
    tk::TextBox txtLambda;
    txtLambda.place(client, 0, 0, 1000, 285);
    tk::TextBox txtRadius;
    txtRadius.place(client, 0, 400, 1000, 285);
    form.show();
    QApplication::setActiveWindow(&form);
    int saves = 0, exits = 0, cuts = 0, changes = 0;
    mnuSave.onClick = [&] { ++saves; };
    mnuExit.onClick = [&] { ++exits; };
    mnuCut.onClick = [&] { ++cuts; };
    txtLambda.setText("0.65");
    txtRadius.setText("10");
    txtLambda.onChange = [&] { ++changes; };
    QApplication::clipboard()->clear();

    // Ctrl+A, Ctrl+X: the whole text goes to the clipboard, and the box tells of its change.
    txtLambda.setFocus();
    tk::KeyPreview::userKey(&form, Qt::Key_A, Qt::ControlModifier);
    tk::KeyPreview::userKey(&form, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(txtLambda.text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "0.65");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cuts, 0);
    // Ctrl+V puts it back; Ctrl+C in the other box copies that box's text.
    tk::KeyPreview::userKey(&form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txtLambda.text(), "0.65");
    EXPECT_EQ(changes, 2);
    txtRadius.setFocus();
    tk::KeyPreview::userKey(&form, Qt::Key_A, Qt::ControlModifier);
    tk::KeyPreview::userKey(&form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "10");
    EXPECT_EQ(txtRadius.text(), "10");

    // The keys no text box claims reach the menu from the box.
    tk::KeyPreview::userKey(&form, Qt::Key_S, Qt::ControlModifier);
    tk::KeyPreview::userKey(&form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(txtRadius.text(), "10");
    EXPECT_EQ(cuts, 0);
}
